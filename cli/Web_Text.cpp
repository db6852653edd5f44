/*
 * Supplies the fixed words of the site in Dutch and English and puts the frame of head, navigation
 * and scripts around a page's body. Blad_Html builds its links from Naar_Taal and Naar_Wort, which
 * count the slashes in the page's path, so they stay relative at every depth. Titles are escaped
 * here by Html, but the body goes in as it is: whoever makes it must escape its texts first.
 */
#include "cli/Web_Text.h"

#include "common/Unit_Glob.h"

// Web_Text uses the Web_Woor value as the row number, so the rows must keep the order of that
// enum. Some words enter the HTML unescaped; a new text with an ampersand or angle bracket would
// need care at its callers.
static const char *const ar_woor[WW_AANT_WOOR][2] = {
    {"Levend", "Living"},
    {"Foto van %1", "Photo of %1"},
    {"Ouders", "Parents"},
    {"Kinderen", "Children"},
    {"Huwelijk", "Marriage"},
    {"Personen", "Persons"},
    {"Partnerschappen", "Partnerships"},
    {"Periode", "Period"},
    {"Achternamen", "Surnames"},
    {"Lijsten", "Lists"},
    {"Zoeken heeft JavaScript nodig; de lijsten en pagina's werken zonder.",
     "Search needs JavaScript; the lists and pages work without it."},
    {"Naar de inhoud", "Skip to content"},
    {"Startpagina", "Home"},
    {"Aantal", "Count"},
    {"Zoekresultaten", "Search results"},
    {"Niets gevonden", "Nothing found"},
    {"Delen", "Parts"},
    {"Navigatie", "Navigation"},
    {"%1 (deel %2)", "%1 (part %2)"},
    {"%1 en %2", "%1 and %2"},
    {"2-1-2 Generaties", "2-1-2 Generations"},
    {"Datum", "Date"},
    {"Gebeurtenis", "Event"},
};

QString Web_Text(Web_Woor w, uint8_t taal)
{
    // Only 2 gives English; any other value falls back to Dutch, as in Taal_Code, so words and
    // folder agree.
    return QString::fromUtf8(ar_woor[w][taal == 2 ? 1 : 0]);
}

QString Taal_Code(uint8_t taal)
{
    return taal == 2 ? QStringLiteral("en") : QStringLiteral("nl");
}

// An apostrophe is not escaped, so the result fits inside attribute values only when these stand
// in double quotes.
QString Html(const QString &st)
{
    // Most texts have nothing to escape: they are shared, not copied.
    qsizetype i = 0;
    for (const qsizetype n = st.size(); i < n; ++i) {
        const char16_t u = st.at(i).unicode();
        if (u == '&' || u == '<' || u == '>' || u == '"')
            break;
    }
    if (i == st.size())
        return st;
    QString uit;
    uit.reserve(st.size() + 8);
    // For "R&D" i is 1: "R" is copied in one go and the loop goes on at the ampersand.
    uit += QStringView(st).left(i);
    for (const QChar c : QStringView(st).mid(i)) {
        switch (c.unicode()) {
        case '&': uit += QLatin1String("&amp;"); break;
        case '<': uit += QLatin1String("&lt;"); break;
        case '>': uit += QLatin1String("&gt;"); break;
        case '"': uit += QLatin1String("&quot;"); break;
        default: uit += c;
        }
    }
    return uit;
}

QString Naar_Taal(const Web_Blad &b)
{
    // "p/A1.html" holds one slash and gives "../"; "index.html" gives an empty string.
    return QStringLiteral("../").repeated(int(b.pad.count(QLatin1Char('/'))));
}

QString Naar_Wort(const Web_Blad &b)
{
    return Naar_Taal(b) + QStringLiteral("../");
}

// Appends its pieces one by one, without strings in between.
template <typename... Deel>
static void Toe(QString &h, const Deel &...deel)
{
    (h.append(deel), ...);
}

// Made by appending: this frame is around every one of the many pages.
QByteArray Blad_Html(const Web_Blad &b, const QString &body)
{
    using L = QLatin1String;
    const QString wort = Naar_Wort(b), taal = Naar_Taal(b), code = Taal_Code(b.taal);
    // The links to the other language reuse b.pad, so a page needs the same path in both folders.
    const QString ande = Taal_Code(b.taal == 2 ? 1 : 2);
    QString h;
    h.reserve(body.size() + 2048);
    Toe(h, L("<!DOCTYPE html>\n<html lang=\""), code,
        L("\">\n<head>\n<meta charset=\"utf-8\">\n"
          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>"),
        Html(b.titl), L("</title>\n<link rel=\"stylesheet\" href=\""), wort, L("site.css\">\n"));
    if (b.bl_ande)
        Toe(h, L("<link rel=\"alternate\" hreflang=\""), ande, L("\" href=\""), wort, ande, QChar(u'/'), b.pad,
            L("\">\n"));
    Toe(h, L("</head>\n<body>\n<a class=\"sprg\" href=\"#inh\">"), Web_Text(WW_SPRG, b.taal),
        L("</a>\n<header>\n<p class=\"site\"><a href=\""), taal, L("index.html\">"), Html(b.st_site),
        L("</a></p>\n<nav aria-label=\""), Web_Text(WW_NAVI, b.taal), L("\"><ul>\n<li><a href=\""), taal,
        L("index.html\">"), Web_Text(WW_STRT, b.taal), L("</a></li>\n"));
    // The names of lists 1 to 5 are texts 19 to 23; the file name takes a single digit.
    for (int m = 1; m <= 5; ++m)
        Toe(h, L("<li><a href=\""), taal, L("lijst/"), QChar(u'0' + m), L(".html\">"),
            Html(Text_Paar(18 + m, b.taal)), L("</a></li>\n"));
    if (b.bl_ande)
        Toe(h, L("<li><a href=\""), wort, ande, QChar(u'/'), b.pad, L("\" hreflang=\""), ande, L("\" lang=\""),
            ande, L("\">"), Text_Paar(16, b.taal), L("</a></li>\n"));
    Toe(h, L("</ul></nav>\n</header>\n<main id=\"inh\">\n"), body, L("</main>\n"));
    // Without a path in front, zoek.js is looked for beside the page itself, unlike site.js.
    if (b.bl_zoek)
        h += L("<script src=\"zoek.js\"></script>\n");
    Toe(h, L("<script src=\""), wort, L("site.js\"></script>\n</body>\n</html>\n"));
    return h.toUtf8();
}
