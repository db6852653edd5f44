/*
 * Flattens HTML to plain lines and takes control characters out of text. Note_Text is the whole
 * path for a note: it settles whether the text is HTML, lets Html_Text flatten it, drops control
 * characters and last replaces a "<" that opens a line. That order counts, because a decoded
 * entity can itself yield a control character or a "<". Is_Html and Html_Text read tags through
 * the same Tag_Naam, so they agree on what a tag name is. Wis_Stuur and Toon_Stuur stand apart
 * from that path and share only the test for control characters.
 */
#include "family/Impo_Note.h"

#include <QHash>
#include <algorithm>

namespace {

// Tab, CR and LF count here too; a caller that wants to keep them must exempt them itself.
bool Is_Stuur(char16_t u)
{
    return u < 0x20 || (u >= 0x7F && u <= 0x9F);
}

// ASCII only, unlike QChar::isLetterOrNumber: an accented letter ends a tag or entity name.
bool Is_Ascii_Alnum(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9');
}

// Block elements: each begins a new line.
bool Is_Blok(const QString &naam)
{
    // Compared as written, so the name must already be in small letters, as Tag_Naam gives it.
    // Html_Text tests p, headings, li, cells and pre before it asks here.
    static const QStringList ar_blok{
        QStringLiteral("div"),     QStringLiteral("ul"),      QStringLiteral("ol"),
        QStringLiteral("table"),   QStringLiteral("tr"),      QStringLiteral("blockquote"),
        QStringLiteral("hr"),      QStringLiteral("section"), QStringLiteral("article"),
        QStringLiteral("header"),  QStringLiteral("footer"),  QStringLiteral("address"),
        QStringLiteral("dl"),      QStringLiteral("dt"),      QStringLiteral("dd"),
        QStringLiteral("center"),  QStringLiteral("body"),    QStringLiteral("html"),
        QStringLiteral("title"),   QStringLiteral("tbody"),   QStringLiteral("thead")};
    return ar_blok.contains(naam);
}

// h1 to h6. The size is tested first, which keeps at(1) within the name.
bool Is_Kop(const QString &naam)
{
    return naam.size() == 2 && naam.at(0) == QLatin1Char('h') && naam.at(1) >= QLatin1Char('1')
           && naam.at(1) <= QLatin1Char('6');
}

// The HTML 4 names of U+00A0 to U+00FF, in order.
const char *const ar_latn[96] = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",
    "uml",    "copy",   "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",
    "deg",    "plusmn", "sup2",   "sup3",   "acute",  "micro",  "para",   "middot",
    "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12", "frac34", "iquest",
    "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil",
    "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc",  "Iuml",
    "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",   "times",
    "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",  "szlig",
    "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil",
    "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",
    "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide",
    "oslash", "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml",
};

const QHash<QString, char16_t> &Entiteit()
{
    static const QHash<QString, char16_t> ar = [] {
        QHash<QString, char16_t> h;
        // The place in the table gives the character: "copy" is at 9, so 0xA0 + 9 = 0xA9. A name
        // moved or left out would shift the ones after it. The value set here for "nbsp" is
        // replaced below, so that insert must stay behind this loop.
        for (int i = 0; i < 96; ++i)
            h.insert(QLatin1String(ar_latn[i]), char16_t(0xA0 + i));
        const std::pair<const char *, char16_t> ar_meer[] = {
            {"quot", 0x22},     {"amp", 0x26},      {"apos", 0x27},     {"lt", 0x3C},
            {"gt", 0x3E},       {"OElig", 0x152},   {"oelig", 0x153},   {"Scaron", 0x160},
            {"scaron", 0x161},  {"Yuml", 0x178},    {"fnof", 0x192},    {"circ", 0x2C6},
            {"tilde", 0x2DC},   {"ensp", 0x2002},   {"emsp", 0x2003},   {"thinsp", 0x2009},
            {"zwnj", 0x200C},   {"zwj", 0x200D},    {"ndash", 0x2013},  {"mdash", 0x2014},
            {"lsquo", 0x2018},  {"rsquo", 0x2019},  {"sbquo", 0x201A},  {"ldquo", 0x201C},
            {"rdquo", 0x201D},  {"bdquo", 0x201E},  {"dagger", 0x2020}, {"Dagger", 0x2021},
            {"bull", 0x2022},   {"hellip", 0x2026}, {"permil", 0x2030}, {"prime", 0x2032},
            {"Prime", 0x2033},  {"lsaquo", 0x2039}, {"rsaquo", 0x203A}, {"euro", 0x20AC},
            {"trade", 0x2122},  {"larr", 0x2190},   {"rarr", 0x2192},
        };
        for (const auto &[naam, u] : ar_meer)
            h.insert(QLatin1String(naam), u);
        // A no-break space is a blank like any other in a text file.
        h.insert(QStringLiteral("nbsp"), u' ');
        return h;
    }();
    // Built at the first call and shared from then on. Keys keep their case, since "Agrave" and
    // "agrave" are different letters.
    return ar;
}

// The entity at html[i] ('&') as text into uit; its length, 0 when there is
// none (the '&' is then a letter of its own).
qsizetype Lees_Entiteit(QStringView html, qsizetype i, QString &uit)
{
    const qsizetype n = html.size();
    qsizetype j = i + 1;
    if (j < n && html[j] == QLatin1Char('#')) {
        ++j;
        const bool hex = j < n && (html[j] == QLatin1Char('x') || html[j] == QLatin1Char('X'));
        if (hex)
            ++j;
        const qsizetype begn = j;
        char32_t cp = 0;
        // At most eight digits: eight hexadecimal ones just fill the 32 bits of cp, so it cannot
        // overflow. A ninth digit then stands where the ';' must be, and the whole is no entity.
        while (j < n && j - begn < 8) {
            const char16_t u = html[j].unicode();
            int d = -1;
            if (u >= '0' && u <= '9')
                d = u - '0';
            else if (hex && u >= 'a' && u <= 'f')
                d = u - 'a' + 10;
            else if (hex && u >= 'A' && u <= 'F')
                d = u - 'A' + 10;
            if (d < 0)
                break;
            // For "&#xE9;": 0 * 16 + 14 = 14, then 14 * 16 + 9 = 233, which is U+00E9.
            cp = cp * (hex ? 16 : 10) + char32_t(d);
            ++j;
        }
        if (j == begn || j >= n || html[j] != QLatin1Char(';'))
            return 0;
        // Zero, surrogates and numbers past the end of Unicode become the replacement character,
        // so fromUcs4 gets a valid code point.
        if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            cp = 0xFFFD;
        // Above U+FFFF this makes two UTF-16 units, which is why uit is a string and not one
        // QChar.
        uit = QString::fromUcs4(&cp, 1);
        // Counts from the '&' through the ';': for "&#65;" at i = 0, j stops at 4 and the length
        // is 5.
        return j + 1 - i;
    }
    const qsizetype begn = j;
    // Reads nine characters at most, more than the longest name in the table, so a '&' before a
    // very long word costs little.
    while (j < n && j - begn <= 8 && Is_Ascii_Alnum(html[j]))
        ++j;
    if (j == begn || j >= n || html[j] != QLatin1Char(';'))
        return 0;
    const auto it = Entiteit().constFind(html.mid(begn, j - begn).toString());
    if (it == Entiteit().constEnd())
        return 0;
    uit = QChar(*it);
    return j + 1 - i;
}

// The name of the tag at html[i] ('<'), in small letters, with whether it
// closes; empty when no tag name follows.
QString Tag_Naam(QStringView html, qsizetype i, bool &bl_sluit, qsizetype &eind)
{
    // The caller must have seen the '<' at i; it is not tested here. eind is set even when the
    // name comes back empty.
    const qsizetype n = html.size();
    qsizetype j = i + 1;
    bl_sluit = j < n && html[j] == QLatin1Char('/');
    if (bl_sluit)
        ++j;
    const qsizetype begn = j;
    while (j < n && Is_Ascii_Alnum(html[j]))
        ++j;
    eind = j;
    // The name must stop at '>', '/', a blank or the end of the text, so "<a.b>" and "< 5" are no
    // tags. At the end of the text the name is still returned: whether a '>' follows is for the
    // caller to find out.
    if (j == begn || (j < n && html[j] != QLatin1Char('>') && html[j] != QLatin1Char('/')
                      && !html[j].isSpace()))
        return QString();
    return html.mid(begn, j - begn).toString().toLower();
}

} // namespace

bool Is_Html(QStringView text)
{
    // Only these names make a text HTML; a word in angle brackets such as "<unknown>" does not.
    static const QStringList ar_tag{
        QStringLiteral("p"),      QStringLiteral("br"),    QStringLiteral("div"),
        QStringLiteral("span"),   QStringLiteral("b"),     QStringLiteral("i"),
        QStringLiteral("u"),      QStringLiteral("em"),    QStringLiteral("strong"),
        QStringLiteral("ul"),     QStringLiteral("ol"),    QStringLiteral("li"),
        QStringLiteral("a"),      QStringLiteral("font"),  QStringLiteral("table"),
        QStringLiteral("tr"),     QStringLiteral("td"),    QStringLiteral("th"),
        QStringLiteral("html"),   QStringLiteral("body"),  QStringLiteral("sup"),
        QStringLiteral("sub"),    QStringLiteral("blockquote"), QStringLiteral("pre"),
        QStringLiteral("hr"),     QStringLiteral("small"), QStringLiteral("center"),
        QStringLiteral("h1"),     QStringLiteral("h2"),    QStringLiteral("h3"),
        QStringLiteral("h4"),     QStringLiteral("h5"),    QStringLiteral("h6")};
    // A tag needs a '>' after it: the last one says where tags can be.
    const qsizetype laat = text.lastIndexOf(QLatin1Char('>'));
    // Without any '>' laat is -1 and the loop does not run at all.
    for (qsizetype i = text.indexOf(QLatin1Char('<')); i >= 0 && i < laat;
         i = text.indexOf(QLatin1Char('<'), i + 1)) {
        bool bl_sluit = false;
        qsizetype eind = 0;
        const QString naam = Tag_Naam(text, i, bl_sluit, eind);
        // eind <= laat means that a '>' stands at or behind the end of the name. A closing tag
        // alone is enough.
        if (!naam.isEmpty() && eind <= laat && ar_tag.contains(naam))
            return true;
    }
    return false;
}

QString Html_Text(QStringView html)
{
    // Breaks and blanks are not written when met but kept waiting in breuk and spat; zet writes
    // them once text follows. That is how runs collapse and how nothing waiting is put before the
    // first text.
    QString uit;
    uit.reserve(html.size());
    int breuk = 0;     // waiting: 1 a new line, 2 an empty line between
    bool spat = false; // a blank waiting
    bool pre = false;
    bool bl_eind = true; // there may be a '>' further on
    const auto zet = [&](QStringView t) {
        // A waiting break swallows a waiting blank: "a <p>b" gives "a", an empty line, "b", with
        // no blank behind the "a".
        if (breuk > 0) {
            if (!uit.isEmpty())
                uit += breuk > 1 ? QStringLiteral("\n\n") : QStringLiteral("\n");
            breuk = 0;
        } else if (spat && !uit.isEmpty() && !uit.endsWith(QLatin1Char('\n'))) {
            uit += QLatin1Char(' ');
        }
        spat = false;
        uit += t;
    };
    // The larger one wins instead of adding up: "</p><p>" asks for 2 twice and still leaves one
    // empty line.
    const auto breek = [&](int n) { breuk = std::max(breuk, n); };
    const qsizetype n = html.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = html[i];
        // Once bl_eind is false a '<' falls through to the plain letters below. Without that flag
        // each further "<a" would search to the end again, and the time would grow with the square
        // of the length.
        if (c == QLatin1Char('<') && bl_eind) {
            if (html.mid(i).startsWith(QLatin1String("<!--"))) {
                const qsizetype k = html.indexOf(QLatin1String("-->"), i + 4);
                // A comment that is never closed takes the rest of the text with it.
                i = k < 0 ? n : k + 3;
                continue;
            }
            bool bl_sluit = false;
            qsizetype eind = 0;
            const QString naam = Tag_Naam(html, i, bl_sluit, eind);
            const qsizetype k = naam.isEmpty() ? -1 : html.indexOf(QLatin1Char('>'), eind);
            if (k < 0) {
                if (!naam.isEmpty())
                    bl_eind = false; // no tag can end further on: the rest is text
                // Only the '<' itself is put out; what follows is read anew, as it may hold
                // entities or blanks.
                zet(html.mid(i, 1));
                ++i;
                continue;
            }
            i = k + 1;
            if (naam == QLatin1String("br")) {
                // Here breaks do add up, to 2 at most: "a<br>b" gives one new line, "a<br><br>b"
                // an empty line between, and a third <br> changes nothing.
                breuk = uit.isEmpty() ? 0 : std::min(breuk + 1, 2);
            } else if (naam == QLatin1String("p") || Is_Kop(naam)) {
                breek(2);
            } else if (naam == QLatin1String("li")) {
                // Both the opening and the closing tag ask for a new line, but only the opening
                // one writes the dash: "<li>a</li><li>b</li>" gives "- a" and "- b" on two lines.
                breek(1);
                if (!bl_sluit)
                    zet(u"- ");
            } else if (naam == QLatin1String("td") || naam == QLatin1String("th")) {
                // Cells of a row are parted by a blank; the new line between rows comes from tr,
                // which is a block.
                spat = true;
            } else if (naam == QLatin1String("pre")) {
                pre = !bl_sluit;
                breek(1);
            } else if (Is_Blok(naam)) {
                breek(1);
            } else if (!bl_sluit && (naam == QLatin1String("script") || naam == QLatin1String("style"))) {
                // The content is skipped, not read as text. i is left on the "</", so the closing
                // tag goes through the loop as usual and adds nothing.
                const qsizetype k2 = html.indexOf(QLatin1String("</") + naam, i, Qt::CaseInsensitive);
                i = k2 < 0 ? n : k2;
            }
            continue;
        }
        if (c == QLatin1Char('&')) {
            QString ent;
            const qsizetype lang = Lees_Entiteit(html, i, ent);
            if (lang > 0) {
                // Decoded text goes straight to zet and is not read again: "&lt;b&gt;" comes out
                // as the letters "<b>" and not as a tag.
                zet(ent);
                i += lang;
                continue;
            }
        }
        // Inside pre a new line counts as a <br>, and other blanks are kept as plain letters.
        if (pre && c == QLatin1Char('\n')) {
            breuk = uit.isEmpty() ? 0 : std::min(breuk + 1, 2);
            ++i;
            continue;
        }
        if (!pre && c.isSpace()) {
            spat = true;
            ++i;
            continue;
        }
        // A run of plain letters at once.
        qsizetype j = i + 1;
        // The first character is taken untested, so a '&' that begins no entity, or a '<' after
        // bl_eind, still moves i forward.
        while (j < n && html[j] != QLatin1Char('<') && html[j] != QLatin1Char('&')
               && (pre ? html[j] != QLatin1Char('\n') : !html[j].isSpace()))
            ++j;
        zet(html.mid(i, j - i));
        i = j;
    }
    // A break or blank still waiting here is dropped.
    return uit;
}

QString Note_Text(const QString &text, bool bl_html, Note_Wijz &wijz)
{
    // Starts from zero, so the counts are those of this text alone; a caller that wants totals
    // must add them up.
    wijz = Note_Wijz();
    wijz.bl_html = bl_html || Is_Html(text);
    QString uit = wijz.bl_html ? Html_Text(text) : text;
    // Control characters out, in one pass.
    qsizetype k = 0;
    for (qsizetype i = 0; i < uit.size(); ++i) {
        const char16_t u = uit.at(i).unicode();
        // CR is dropped and counted as well, so CR LF becomes a bare LF.
        if (Is_Stuur(u) && u != u'\n' && u != u'\t') {
            ++wijz.aant_stuur;
            continue;
        }
        // k never passes i, so nothing unread is overwritten. When uit still shares its data with
        // text, the first write makes its own copy.
        uit[k++] = uit.at(i);
    }
    uit.truncate(k);
    // A line that begins with "<" (blanks before it or not) is a section
    // marker to the readers of the text files.
    bool bl_begn = true;
    // Must follow the dropping above: a control character before a "<" would count as the line's
    // first letter here, and dropping it later would leave the "<" at the start.
    for (qsizetype i = 0; i < uit.size(); ++i) {
        const QChar c = uit.at(i);
        if (c == QLatin1Char('\n')) {
            bl_begn = true;
        } else if (bl_begn && c == QLatin1Char('<')) {
            // One unit for one, so the places behind it stay right. Only the first "<" of a line
            // is replaced.
            uit[i] = QChar(0x2039);
            ++wijz.aant_mark;
            bl_begn = false;
        } else if (bl_begn && !(c.isSpace() || c.unicode() == 0xFEFF)) {
            // The first visible letter settles the line. U+FEFF is no blank to isSpace, so it is
            // named apart; a "<" behind it is still caught.
            bl_begn = false;
        }
    }
    return uit;
}

int Wis_Stuur(QString &text)
{
    // Nearly every value has none: then it is left as it is, not copied.
    if (std::none_of(text.cbegin(), text.cend(), [](QChar c) { return Is_Stuur(c.unicode()) && !c.isSpace(); }))
        return 0;
    int aant = 0;
    qsizetype k = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // isSpace spares tab, LF, VT, FF, CR and U+0085, so more is kept here than in Note_Text,
        // which spares only tab and LF.
        if (Is_Stuur(c.unicode()) && !c.isSpace()) {
            ++aant;
            continue;
        }
        text[k++] = c;
    }
    text.truncate(k);
    return aant;
}

QString Toon_Stuur(const QString &text)
{
    // Tab and new line are included, so the result stays on one line.
    const auto teken = [](char16_t u) {
        return Is_Stuur(u) || u == 0x2028 || u == 0x2029 || u == 0x200E || u == 0x200F
               || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
    };
    if (std::none_of(text.cbegin(), text.cend(), [&](QChar c) { return teken(c.unicode()); }))
        return text;
    QString uit;
    uit.reserve(text.size() + 16);
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (!teken(u))
            uit += c;
        else if (u < 0x100)
            uit += QStringLiteral("\\x") + QString::number(u, 16).toUpper().rightJustified(2, QLatin1Char('0'));
        else
            uit += QStringLiteral("\\u") + QString::number(u, 16).toUpper().rightJustified(4, QLatin1Char('0'));
    }
    return uit;
}
