#include "cli/Web_Text.h"

#include "common/Unit_Glob.h"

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
    return QString::fromUtf8(ar_woor[w][taal == 2 ? 1 : 0]);
}

QString Taal_Code(uint8_t taal)
{
    return taal == 2 ? QStringLiteral("en") : QStringLiteral("nl");
}

QString Html(const QString &st)
{
    QString uit;
    uit.reserve(st.size() + 8);
    for (const QChar c : st) {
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
    return QStringLiteral("../").repeated(int(b.pad.count(QLatin1Char('/'))));
}

QString Naar_Wort(const Web_Blad &b)
{
    return Naar_Taal(b) + QStringLiteral("../");
}

QByteArray Blad_Html(const Web_Blad &b, const QString &body)
{
    const QString wort = Naar_Wort(b), taal = Naar_Taal(b);
    const uint8_t ande = b.taal == 2 ? 1 : 2;
    QString h;
    h.reserve(body.size() + 2048);
    h += QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n<meta charset=\"utf-8\">\n"
                        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                        "<title>%2</title>\n<link rel=\"stylesheet\" href=\"%3site.css\">\n")
             .arg(Taal_Code(b.taal), Html(b.titl), wort);
    if (b.bl_ande)
        h += QStringLiteral("<link rel=\"alternate\" hreflang=\"%1\" href=\"%2%1/%3\">\n")
                 .arg(Taal_Code(ande), wort, b.pad);
    h += QStringLiteral("</head>\n<body>\n<a class=\"sprg\" href=\"#inh\">%1</a>\n<header>\n"
                        "<p class=\"site\"><a href=\"%2index.html\">%3</a></p>\n"
                        "<nav aria-label=\"%4\"><ul>\n<li><a href=\"%2index.html\">%5</a></li>\n")
             .arg(Web_Text(WW_SPRG, b.taal), taal, Html(b.st_site), Web_Text(WW_NAVI, b.taal),
                  Web_Text(WW_STRT, b.taal));
    for (int m = 1; m <= 5; ++m)
        h += QStringLiteral("<li><a href=\"%1lijst/%2.html\">%3</a></li>\n")
                 .arg(taal).arg(m).arg(Html(Text_Paar(18 + m, b.taal)));
    if (b.bl_ande)
        h += QStringLiteral("<li><a href=\"%1%2/%3\" hreflang=\"%2\" lang=\"%2\">%4</a></li>\n")
                 .arg(wort, Taal_Code(ande), b.pad, Text_Paar(16, b.taal));
    h += QStringLiteral("</ul></nav>\n</header>\n<main id=\"inh\">\n");
    h += body;
    h += QStringLiteral("</main>\n");
    if (b.bl_zoek)
        h += QStringLiteral("<script src=\"zoek.js\"></script>\n");
    h += QStringLiteral("<script src=\"%1site.js\"></script>\n</body>\n</html>\n").arg(wort);
    return h.toUtf8();
}
