// The start page, the five person lists, the surname pages and the search
// data of the site.
#include "cli/Web_Site.h"

#include "common/Sort_Lijs.h"
#include "common/Unit_Glob.h"
#include "family/Sort_Text.h"
#include "family/Unit_Fami.h"
#include "family/Unit_Zoek.h"

#include <QFile>
#include <QLocale>
#include <map>

// A list longer than this is split per letter, decade or month, and a
// group longer than this into parts, so that no page grows past about
// 150 KB however large the family.
constexpr int MAX_RIJN = 500;

namespace {

// One table row: the sort text and the index in fa.ar_pers that belongs to it. Maak_Lijs also cuts
// cells out of st by position, so st has to stay whole.
struct Lijs_Rij {
    QString st;
    uint32_t p;
};

// What goes on one page of a list. An empty naam means that the list is not split; for a later
// part of a group both texts get a part number after the grouping.
struct Lijs_Groe {
    QString naam;  // for the file name
    QString titl;  // as shown
    std::vector<Lijs_Rij> rijn;
};

} // namespace

// Letters by their first letter, dates by decade, birthdays by month.
static void Groe_Sleu(uint8_t by_sort, const QString &st, uint8_t taal, QString &naam, QString &titl)
{
    switch (by_sort) {
    case 3: {
        // The year is cut as text, not counted: a text that begins with 1874 gives "187", so the
        // file name part is 1870 and the title 1870-1879.
        const QString eeuw = st.left(3);
        naam = eeuw + QLatin1Char('0');
        titl = naam + QLatin1Char('-') + eeuw + QLatin1Char('9');
        return;
    }
    case 4: {
        // The whole division rounds down to the ten: 87 gives 80, shown as 80-89. A text that is
        // no number counts as 0 and lands in the group 0-9.
        const int jaar = st.left(4).trimmed().toInt() / 10 * 10;
        naam = QString::number(jaar);
        titl = naam + QLatin1Char('-') + QString::number(jaar + 9);
        return;
    }
    case 5: {
        // Text that is no number gives 0. Outside 1 to 12 there is no month name, so the number
        // itself then serves as the title.
        const int mnd = st.left(2).toInt();
        naam = Nul_Getl(mnd, 2);
        titl = mnd >= 1 && mnd <= 12
                   ? QLocale(taal == 2 ? QLocale::English : QLocale::Dutch).standaloneMonthName(mnd)
                   : naam;
        return;
    }
    default: {
        // An empty text gives the null character, which is no letter and so ends in the group "0".
        const QChar c = st.isEmpty() ? QChar() : st.at(0).toUpper();
        // An accented letter is taken apart and only its base is kept, so É is filed under E. A
        // letter that does not come apart into a plain one, such as Ø, goes to the group "0" with
        // the digits and signs.
        const QChar l = c.decompositionTag() == QChar::NoDecomposition ? c : c.decomposition().at(0);
        if (l.isLetter() && l.unicode() < 128) {
            naam = titl = QString(l);
        } else {
            naam = QStringLiteral("0");
            titl = QStringLiteral("#");
        }
    }
    }
}

// Cuts a field out of a fixed-width text. begn counts from 1, so begn 113 with lang 10 takes the
// characters 113 to 122; a negative lang takes all up to the end.
static QString Veld(const QString &st, int begn, int lang)
{
    return (lang < 0 ? st.mid(begn - 1) : st.mid(begn - 1, lang)).trimmed();
}

// Fills m_lijs with the ordered texts and m_lijs_pers with the way back from a text to its person.
// Maak_Lijs and Maak_Zoek read both, so this has to run before them; no language plays a part, so
// one run serves them all.
void Web_Site::Sorteer()
{
    for (uint8_t m = 1; m <= 5; ++m) {
        // The row texts order as in the viewer; within one key by code, so
        // that a person whose names or dates are not shown gives no sign of
        // them by the place of the row.
        QStringList teks;
        // Index 0 holds no person: the persons run from 1 to wd_aant_pers - 1, here and in the
        // other loops.
        for (unsigned p = 1; p < fa.wd_aant_pers; ++p) {
            // An age counted to the day the site is made would be out of
            // date the day after: the living are not in the list by age.
            const bool vrij = m == 1   ? true
                              : m == 2 ? Naam_Vrij(uint32_t(p))
                              : m == 4 ? !m_levd[p]
                                       : Alle_Vrij(uint32_t(p));
            // List 1 takes everyone, list 2 those whose name may be shown, list 4 those not marked
            // as living, and lists 3 and 5 those of whom everything may be shown.
            if (!vrij)
                continue;
            const QString st = Sort_Text(fa, uint32_t(p), m);
            if (st.isEmpty())
                continue;
            teks.append(st);
            // The text is the key, so two persons in one list must not have the same text: the
            // later would take the place of the earlier, and both rows would lead to one person.
            m_lijs_pers[m].insert(st, uint32_t(p));
        }
        m_lijs[m].Voeg_Toe(teks);
    }
}

// Makes the pages of the five lists in one language. While writing list 1 it also notes in
// m_naam_plek where each surname begins, which Maak_Strt needs for its links, so it has to run
// before Maak_Strt.
void Web_Site::Maak_Lijs(uint8_t taal)
{
    for (uint8_t m = 1; m <= 5; ++m) {
        const Sort_Lijs &lijs = m_lijs[m];
        const QHash<QString, uint32_t> &pers = m_lijs_pers[m];
        std::vector<Lijs_Groe> groe;
        for (int i = 0; i < lijs.count(); ++i) {
            QString naam, titl;
            // Up to 500 rows both texts stay empty, so that all rows fall into one group; from 501
            // on the key splits them.
            if (lijs.count() > MAX_RIJN)
                Groe_Sleu(m, lijs.at(i), taal, naam, titl);
            // The rows come in order, so comparing with the last group is enough. A full group is
            // followed by another of the same name: 1200 rows under one letter become 500, 500 and
            // 200.
            if (groe.empty() || groe.back().naam != naam || int(groe.back().rijn.size()) >= MAX_RIJN)
                groe.push_back({naam, titl, {}});
            groe.back().rijn.push_back({lijs.at(i), pers.value(lijs.at(i))});
        }
        // Parts of one group are numbered from the second on.
        const QString st_lijs = Text_Paar(18 + m, taal);
        std::map<QString, int> deel;
        for (Lijs_Groe &g : groe) {
            // Counted by name over the whole list, so that groups of one name become A, A-2 and
            // A-3 and do not write over each other's file, even if a key should come back after
            // another one.
            const int n = ++deel[g.naam];
            if (n > 1) {
                g.titl = Web_Text(WW_VOLG, taal).arg(g.titl).arg(n);
                g.naam += QLatin1Char('-') + QString::number(n);
            }
        }
        // A split list has files such as lijst/3-1870.html, and its plain lijst/3.html becomes the
        // overview made further down; otherwise lijst/3.html holds the rows themselves.
        const bool gesp = groe.size() > 1 || (groe.size() == 1 && !groe[0].naam.isEmpty());
        // Both are kept across the pages of the list: the anchor numbers run on, and a surname
        // that continues on the next page does not get a second anchor there.
        int naam_nr = 0;
        QString vori;
        for (const Lijs_Groe &g : groe) {
            const QString pad = gesp ? QStringLiteral("lijst/%1-%2.html").arg(m).arg(g.naam)
                                     : QStringLiteral("lijst/%1.html").arg(m);
            Web_Blad b = Blad_Info(taal, pad, QString());
            const QString kop = gesp ? st_lijs + QStringLiteral(": ") + g.titl : st_lijs;
            b.titl = kop + QStringLiteral(" - ") + m_opti.titl;
            QString h = QStringLiteral("<h1>%1</h1>\n").arg(Html(kop));
            if (gesp)
                h += QStringLiteral("<p><a href=\"%1.html\">%2</a></p>\n").arg(m).arg(Html(st_lijs));
            h += QStringLiteral("<div class=\"rol\"><table class=\"sort\">\n<thead><tr>");
            // Seven headings, one for each of the seven cells in the rows below; the two have to
            // change together.
            for (int k = 24; k <= 30; ++k)
                h += QStringLiteral("<th scope=\"col\">%1</th>").arg(Html(Text_Paar(k, taal)));
            h += QStringLiteral("</tr></thead>\n<tbody>\n");
            for (const Lijs_Rij &r : g.rijn) {
                const rd_pers &p = fa.ar_pers[r.p];
                QString id;
                // Rows of one surname lie together, so a change of name marks its first row. An
                // empty surname at the start equals the empty vori and gets no anchor.
                if (m == 1 && p.st_naam() != vori) {
                    vori = p.st_naam();
                    id = QStringLiteral(" id=\"n-%1\"").arg(++naam_nr);
                    // Without the six characters of "lijst/", for example 1-A.html#n-1; Maak_Strt
                    // puts the folder back in front.
                    m_naam_plek.insert(p.st_naam(), pad.mid(6) + QStringLiteral("#n-%1").arg(naam_nr));
                }
                // List 1 also has persons who may not be shown in full, so this is decided again
                // for each row. The surname stays visible; the other cells become blank or get a
                // replacement text.
                const bool alle = Alle_Vrij(r.p), naam = Naam_Vrij(r.p);
                // The three fields are read at the same positions whichever list this is, so they
                // depend on the layout that Sort_Text gives its texts. All values go into one arg
                // call, because with separate calls a percent sign and digit in a name could be
                // taken for a place to fill.
                h += QStringLiteral("<tr%1><td>%2</td><td>%3</td><td>%4</td><td>%5</td><td>%6</td>"
                                    "<td>%7</td><td>%8</td></tr>\n")
                         .arg(id, Link(r.p, Naam_Disp(p.st_naam()), QStringLiteral("../")),
                              Html(naam ? p.st_doop() : Web_Text(WW_LEVD, taal)),
                              Html(naam ? p.st_roep() : QString()), Html(alle ? p.st_gesl() : QString()),
                              Html(alle ? Veld(r.st, 113, 10) : QString()),
                              Html(alle ? Veld(r.st, 166, 10) : QString()),
                              Html(alle && !m_levd[r.p] ? Veld(r.st, 198, -1) : QString()));
            }
            h += QStringLiteral("</tbody>\n</table></div>\n");
            m_schr.Schr(Taal_Code(taal) + QLatin1Char('/') + pad, Blad_Html(b, h));
        }
        // The overview of a split list.
        if (gesp) {
            // It has the same path as an unsplit list would have, so the links to lijst/1.html up
            // to lijst/5.html on the start page hold in both cases.
            Web_Blad b = Blad_Info(taal, QStringLiteral("lijst/%1.html").arg(m), QString());
            b.titl = st_lijs + QStringLiteral(" - ") + m_opti.titl;
            QString h = QStringLiteral("<h1>%1</h1>\n<nav aria-label=\"%2\"><ul class=\"groe\">\n")
                            .arg(Html(st_lijs), Web_Text(WW_DEEL, taal));
            for (const Lijs_Groe &g : groe)
                h += QStringLiteral("<li><a href=\"%1-%2.html\">%3</a> (%4)</li>\n")
                         .arg(QString::number(m), g.naam, Html(g.titl), QString::number(g.rijn.size()));
            h += QStringLiteral("</ul></nav>\n");
            m_schr.Schr(Taal_Code(taal) + QLatin1Char('/') + b.pad, Blad_Html(b, h));
        }
    }
}

namespace {
struct Naam_Telg {
    QString st_naam;
    int aant = 0;
};
} // namespace

// The surnames in the order of the list by surname, with their counts,
// grouped by first letter.
static std::vector<std::pair<QString, std::vector<Naam_Telg>>> Naam_Groe(const Fami &fa)
{
    QHash<QString, int> aant;
    QStringList namn;
    for (unsigned p = 1; p < fa.wd_aant_pers; ++p) {
        const QString &n = fa.ar_pers[p].st_naam();
        // A name of spaces alone counts as no surname.
        if (n.trimmed().isEmpty())
            continue;
        // The first look at a name makes its count 0, so it is added to namn just once: three
        // persons of one surname give one entry with count 3. Persons whose data are not shown
        // count too.
        if (aant[n]++ == 0)
            namn.append(n);
    }
    Sort_Lijs lijs;
    lijs.Voeg_Toe(namn);
    std::vector<std::pair<QString, std::vector<Naam_Telg>>> groe;
    for (int i = 0; i < lijs.count(); ++i) {
        QString naam, titl;
        // For sort 1 the key is the first letter, for which the language makes no difference; only
        // naam is used here.
        Groe_Sleu(1, lijs.at(i), 1, naam, titl);
        if (groe.empty() || groe.back().first != naam)
            groe.push_back({naam, {}});
        groe.back().second.push_back({lijs.at(i), aant.value(lijs.at(i))});
    }
    return groe;
}

// Makes the surname pages and then the start page of one language. The links into list 1 come from
// m_naam_plek, so Maak_Lijs has to have run; without it the names appear as plain text.
void Web_Site::Maak_Strt(uint8_t taal)
{
    const auto groe = Naam_Groe(fa);
    // Surname pages, one per letter; a letter of many surnames in parts,
    // as the lists are.
    for (const auto &g : groe) {
        // In a link a # begins the anchor, so the file is named 0 and only the shown text is #.
        const QString letr = g.first == QLatin1String("0") ? QStringLiteral("#") : g.first;
        // Rounded up: 1200 surnames give 1699 / 500 = 3 parts, and exactly 500 give 1.
        const int aant = int(g.second.size()), delen = (aant + MAX_RIJN - 1) / MAX_RIJN;
        const auto Deel = [&g](int d) {
            return d == 1 ? g.first : g.first + QLatin1Char('-') + QString::number(d);
        };
        for (int d = 1; d <= delen; ++d) {
            Web_Blad b = Blad_Info(taal, QStringLiteral("naam/%1.html").arg(Deel(d)), QString());
            const QString kop = Web_Text(WW_ACHT, taal) + QStringLiteral(": ")
                                + (d == 1 ? letr : Web_Text(WW_VOLG, taal).arg(letr).arg(d));
            b.titl = kop + QStringLiteral(" - ") + m_opti.titl;
            QString h = QStringLiteral("<h1>%1</h1>\n").arg(Html(kop));
            if (delen > 1) {
                h += QStringLiteral("<nav aria-label=\"%1\"><ul class=\"groe\">\n").arg(Web_Text(WW_DEEL, taal));
                for (int e = 1; e <= delen; ++e)
                    h += QStringLiteral("<li><a href=\"%1.html\"%2>%3</a></li>\n")
                             .arg(Deel(e), e == d ? QStringLiteral(" aria-current=\"page\"") : QString(),
                                  e == 1 ? letr : Web_Text(WW_VOLG, taal).arg(letr).arg(e));
                h += QStringLiteral("</ul></nav>\n");
            }
            h += QStringLiteral("<div class=\"rol\"><table class=\"sort\">\n<thead><tr>"
                                "<th scope=\"col\">%1</th><th scope=\"col\">%2</th></tr></thead>\n<tbody>\n")
                     .arg(Html(Text_Paar(24, taal)), Web_Text(WW_AANT, taal));
            // Part 3 of 1200 surnames runs from 1000 to 1199; qMin stops the last part at the end
            // of the group.
            for (int i = (d - 1) * MAX_RIJN; i < qMin(aant, d * MAX_RIJN); ++i) {
                const Naam_Telg &n = g.second[size_t(i)];
                // Empty for a surname that got no anchor in list 1; it is then shown without a
                // link.
                const QString plek = m_naam_plek.value(n.st_naam);
                const QString naam = Html(Naam_Disp(n.st_naam));
                h += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>\n")
                         .arg(plek.isEmpty() ? naam : QStringLiteral("<a href=\"../lijst/%1\">%2</a>").arg(plek, naam),
                              QString::number(n.aant));
            }
            h += QStringLiteral("</tbody>\n</table></div>\n");
            m_schr.Schr(Taal_Code(taal) + QLatin1Char('/') + b.pad, Blad_Html(b, h));
        }
    }

    // The period from the first to the last year that is shown.
    int vroe = 0, laat = 0, part = 0;
    for (unsigned p = 1; p < fa.wd_aant_pers; ++p) {
        if (!Alle_Vrij(uint32_t(p)))
            continue;
        for (const QString &datm : {fa.ar_pers[p].st_gebo(), fa.ar_pers[p].st_over()}) {
            bool goed = false;
            // The year is read from the seventh character on, as in 01-02-1874. A date without a
            // readable year there is passed over.
            const int jaar = datm.mid(6, 4).toInt(&goed);
            if (!goed || jaar <= 0)
                continue;
            // 0 means that no year was found yet, which is why years of 0 and below are passed
            // over above.
            vroe = vroe == 0 ? jaar : qMin(vroe, jaar);
            laat = qMax(laat, jaar);
        }
    }
    // An entry with both codes 0 is not counted; one code that is filled in is enough.
    for (unsigned t = 1; t < fa.wd_aant_part; ++t)
        if (fa.ar_part[t].wd_cod1 != 0 || fa.ar_part[t].wd_cod2 != 0)
            ++part;

    Web_Blad b = Blad_Info(taal, QStringLiteral("index.html"), m_opti.titl);
    b.bl_zoek = true;
    QString h = QStringLiteral("<h1>%1</h1>\n<table class=\"gegv\">\n").arg(Html(m_opti.titl));
    h += QStringLiteral("<tr><th scope=\"row\">%1</th><td>%2</td></tr>\n")
             .arg(Web_Text(WW_PERS, taal))
             .arg(fa.wd_aant_pers > 0 ? fa.wd_aant_pers - 1 : 0);
    h += QStringLiteral("<tr><th scope=\"row\">%1</th><td>%2</td></tr>\n").arg(Web_Text(WW_PART, taal)).arg(part);
    // Without any year that may be shown the whole row is left out.
    if (vroe > 0)
        h += QStringLiteral("<tr><th scope=\"row\">%1</th><td>%2-%3</td></tr>\n")
                 .arg(Web_Text(WW_PERI, taal))
                 .arg(vroe)
                 .arg(laat);
    h += QStringLiteral("</table>\n");
    // The heading is hidden and the result list empty until a script fills them. The text for no
    // result travels in data-geen, since the one site.js is shared by all languages.
    h += QStringLiteral("<search><form id=\"zoek\" role=\"search\" action=\"#\">\n"
                        "<label for=\"zoek-in\">%1</label>\n"
                        "<input id=\"zoek-in\" type=\"search\" autocomplete=\"off\">\n"
                        "<button type=\"submit\">%2</button>\n</form>\n"
                        "<noscript><p>%3</p></noscript>\n"
                        "<h2 id=\"zoek-kop\" hidden>%4</h2>\n"
                        "<p id=\"zoek-stat\" role=\"status\" data-geen=\"%5\"></p>\n<ul id=\"zoek-uit\"></ul>\n"
                        "</search>\n")
             .arg(Html(Text_Paar(14, taal)), Html(Text_Paar(17, taal)), Web_Text(WW_ZNJS, taal),
                  Web_Text(WW_ZRES, taal), Web_Text(WW_GEEN, taal));
    h += QStringLiteral("<h2>%1</h2>\n<ul class=\"groe\">\n").arg(Web_Text(WW_LIJS, taal));
    for (int m = 1; m <= 5; ++m)
        h += QStringLiteral("<li><a href=\"lijst/%1.html\">%2</a></li>\n").arg(m).arg(Html(Text_Paar(18 + m, taal)));
    h += QStringLiteral("</ul>\n<h2>%1</h2>\n<nav aria-label=\"%1\"><ul class=\"groe\">\n")
             .arg(Web_Text(WW_ACHT, taal));
    int aant_naam = 0;
    for (const auto &g : groe) {
        h += QStringLiteral("<li><a href=\"naam/%1.html\">%2</a></li>\n")
                 .arg(g.first, g.first == QLatin1String("0") ? QStringLiteral("#") : g.first);
        aant_naam += int(g.second.size());
    }
    h += QStringLiteral("</ul></nav>\n");
    // Every surname with its count, as long as that keeps the page small;
    // else the letters alone lead to them.
    if (aant_naam <= MAX_RIJN) {
        h += QStringLiteral("<ul class=\"namn\">\n");
        // With at most 500 surnames in all, no letter can have a second part, so the first page of
        // the letter is sure to hold the name.
        for (const auto &g : groe)
            for (const Naam_Telg &n : g.second)
                h += QStringLiteral("<li><a href=\"naam/%1.html\">%2</a> (%3)</li>\n")
                         .arg(g.first, Html(Naam_Disp(n.st_naam)), QString::number(n.aant));
        h += QStringLiteral("</ul>\n");
    }
    m_schr.Schr(Taal_Code(taal) + QStringLiteral("/index.html"), Blad_Html(b, h));
}

// A text as a JavaScript string.
static QString Js(const QString &st)
{
    QString uit = QStringLiteral("\"");
    for (const QChar c : st) {
        // A quote or a backslash would end or change the string, so it gets a backslash before it.
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            uit += QLatin1Char('\\') + c;
        else if (c == QLatin1Char('<'))
            uit += QStringLiteral("\\u003c");
        else if (c.unicode() < 0x20)
            uit += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            uit += c;
    }
    return uit + QLatin1Char('"');
}

// Writes zoek.js with one array, ZOEK, for the search in one language. The order comes from list
// 1, so Sorteer has to have run, and m_blad has to be filled.
void Web_Site::Maak_Zoek(uint8_t taal)
{
    // Read through a script element, so that it also loads from file://:
    // per surname its persons as [name, years, page, code], in the order of
    // the list by surname, those without a surname last.
    std::vector<uint32_t> volg;
    volg.reserve(fa.wd_aant_pers);
    // Marks who was placed from list 1, so that the second loop adds just the persons that list
    // left out.
    std::vector<bool> gehd(size_t(fa.wd_aant_pers) + 1, false);
    for (int i = 0; i < m_lijs[1].count(); ++i) {
        const uint32_t p = m_lijs_pers[1].value(m_lijs[1].at(i));
        volg.push_back(p);
        gehd[p] = true;
    }
    for (unsigned p = 1; p < fa.wd_aant_pers; ++p)
        if (!gehd[p])
            volg.push_back(uint32_t(p));
    QString js = QStringLiteral("var ZOEK=[");
    QString vori;
    bool eers = true;
    for (const uint32_t p : volg) {
        const QString naam = Naam_Disp(fa.ar_pers[p].st_naam());
        // The first person opens an entry whatever the name, since an empty surname would equal
        // the empty vori and the bracket would be missing. The shown form is compared, so adjacent
        // surnames that look the same share one entry.
        if (eers || naam != vori) {
            // A new surname first closes the persons and the entry of the one before. Two persons
            // A and B of one name and C of another give [["X",[A,B]],["Y",[C]]].
            js += eers ? QStringLiteral("[") : QStringLiteral("]],\n[");
            js += Js(naam) + QStringLiteral(",[");
            vori = naam;
        } else {
            js += QLatin1Char(',');
        }
        eers = false;
        // Only the middle of the page path is kept, without its first two and last five
        // characters; whatever reads ZOEK has to put these back.
        QString blad = m_blad[p].mid(2);
        blad.chop(5);
        const QString jaar = Jaar(p).trimmed();
        // The first and last character around the years are dropped, so (1874-1950) becomes
        // 1874-1950; an empty text stays empty. A person whose name may not be shown gets the
        // replacement text instead.
        js += QStringLiteral("[%1,%2,%3,%4]")
                  .arg(Js(Naam_Vrij(p) ? fa.ar_pers[p].st_roep() : Web_Text(WW_LEVD, taal)),
                       Js(jaar.mid(1, jaar.size() - 2)), Js(blad), Js(Code_Best(fa.ar_pers[p].st_code())));
    }
    // With no persons at all no entry was opened, so only the outer bracket is closed and ZOEK is
    // an empty array.
    js += eers ? QStringLiteral("];\n") : QStringLiteral("]]];\n");
    m_schr.Schr(Taal_Code(taal) + QStringLiteral("/zoek.js"), js.toUtf8());
}

static QByteArray Bron(const QString &naam)
{
    // The path begins with a colon, so Qt reads from the resources built into the program and
    // needs no file on disk. If it cannot be opened, the result is empty data without a message.
    QFile f(QStringLiteral(":/web/") + naam);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Makes what the languages share, in the top folder, so one call is enough for the whole site. At
// least one language has to be chosen, because front needs a first element.
void Web_Site::Maak_Best()
{
    m_schr.Schr(QStringLiteral("site.css"), Bron(QStringLiteral("site.css")));
    m_schr.Schr(QStringLiteral("site.js"), Bron(QStringLiteral("site.js")));
    // The folder's own start page leads to the first language.
    const uint8_t eers = m_opti.talen.front();
    QString h = QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n<meta charset=\"utf-8\">\n"
                               "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                               "<meta http-equiv=\"refresh\" content=\"0; url=%1/index.html\">\n"
                               "<title>%2</title>\n<link rel=\"stylesheet\" href=\"site.css\">\n</head>\n"
                               "<body>\n<main>\n<h1>%2</h1>\n<ul>\n")
                    .arg(Taal_Code(eers), Html(m_opti.titl));
    // The links serve a browser that does not follow the refresh, and lead to the other languages;
    // each is written in its own language.
    for (uint8_t taal : m_opti.talen)
        h += QStringLiteral("<li><a href=\"%1/index.html\" lang=\"%1\" hreflang=\"%1\">%2</a></li>\n")
                 .arg(Taal_Code(taal), Html(Web_Text(WW_STRT, taal)));
    h += QStringLiteral("</ul>\n</main>\n</body>\n</html>\n");
    m_schr.Schr(QStringLiteral("index.html"), h.toUtf8());
}
