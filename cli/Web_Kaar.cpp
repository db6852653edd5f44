// The 5-generation and 2-1-2 charts of the site: the geometry of the
// desktop's charts drawn as inline SVG, every box of a person a link to
// their page.
#include "cli/Web_Site.h"

#include "chart/Kaar_Geom.h"
#include "common/Unit_Glob.h"
#include "family/Unit_Fami.h"
#include "family/Unit_Zoek.h"

#include <charconv>

// The windows' font is 11 pixels; a line estimated wider than its box is
// squeezed into it, as no font is measured here.
constexpr int LETR = 11;

// Without a string of its own for each of the many numbers.
static void Getl(QString &h, int n)
{
    // The longest 32-bit number, -2147483648, takes 11 characters, so the conversion cannot run
    // out of room. to_chars writes no closing NUL; the length comes from its end pointer.
    char buf[16];
    const auto r = std::to_chars(buf, buf + sizeof buf, n);
    h += QLatin1String(buf, int(r.ptr - buf));
}

static void Tekst_Svg(QString &h, const QString &regl, const QRect &r, int y)
{
    // Leaves 3 units free at either side of the box.
    const int ruim = r.width() - 6;
    h += QLatin1String("<text x=\"");
    Getl(h, r.x() + r.width() / 2);
    h += QLatin1String("\" y=\"");
    Getl(h, y);
    h += QLatin1Char('"');
    // A character is taken as 0.55 of the letter size, 6.05 units. In a box 150 wide 144 are free:
    // 23 characters (139) are left alone, 24 (145.2) are squeezed to 144. The count is of the
    // plain text, before Html lengthens it with entities.
    if (regl.size() * LETR * 0.55 > ruim) {
        h += QLatin1String(" textLength=\"");
        Getl(h, ruim);
        h += QLatin1String("\" lengthAdjust=\"spacingAndGlyphs\"");
    }
    h += QLatin1Char('>');
    h += Html(regl);
    h += QLatin1String("</text>");
}

// Builds the markup of one chart in one language. The members starting with m_svg_ carry pieces
// over from one call to the next, so calls on one Web_Site must not overlap.
QString Web_Site::Kaar_Svg(const rd_kaar &kaar, uint8_t taal, const QString &titl)
{
    QString h;
    h.reserve(8192);
    h += QLatin1String("<div class=\"kaar\"><svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 ");
    Getl(h, kaar.maat.width());
    h += QLatin1Char(' ');
    Getl(h, kaar.maat.height());
    h += QLatin1String("\" width=\"");
    Getl(h, kaar.maat.width());
    h += QLatin1String("\" height=\"");
    Getl(h, kaar.maat.height());
    h += QLatin1String("\" aria-label=\"") + Html(titl) + QLatin1String("\">\n<path d=\"");
    // All connectors as one path. Many charts have the lines and boxes of
    // the chart before (all 5-generation charts do): their markup is kept.
    if (kaar.ar_lijn != m_svg_lijn) {
        // The lines and their markup are replaced together; if only one were, a later chart would
        // get connectors that are not its own.
        m_svg_lijn = kaar.ar_lijn;
        m_svg_pad.clear();
        for (const QLine &l : kaar.ar_lijn) {
            m_svg_pad += QLatin1Char('M');
            Getl(m_svg_pad, l.x1());
            m_svg_pad += QLatin1Char(' ');
            Getl(m_svg_pad, l.y1());
            m_svg_pad += QLatin1Char('L');
            Getl(m_svg_pad, l.x2());
            m_svg_pad += QLatin1Char(' ');
            Getl(m_svg_pad, l.y2());
        }
    }
    h += m_svg_pad;
    h += QLatin1String("\"/>\n");
    // Only grows: after a smaller chart the entries beyond its boxes stay for a larger one to use.
    if (m_svg_vak.size() < kaar.ar_vak.size())
        m_svg_vak.resize(kaar.ar_vak.size());
    for (size_t n = 0; n < kaar.ar_vak.size(); ++n) {
        const rd_vak &v = kaar.ar_vak[n];
        // The text is made here, not taken from the box: it follows what
        // may be shown of each person.
        QStringList regl;
        QString doel;
        // The rest of the name after these 8 characters links the two boxes: "Butn_Kkn3" belongs
        // to "Butn_Kin3".
        if (v.st_naam.startsWith("Butn_Kkn")) {
            // The grandchildren under a child: the child's first partnership.
            const rd_vak *kind = kaar.Vak("Butn_Kin" + v.st_naam.mid(8));
            const uint32_t c = kind ? kind->wd_pers : 0;
            const rd_part &t = fa.Part_Rec(m_paar[c].part);
            // ar_kind is counted from 1, and the second test keeps the index within MAX_KIND
            // whatever by_telk says.
            for (int i = 1; i <= t.by_telk && i <= MAX_KIND; ++i)
                regl << Roep(t.ar_kind[size_t(i)], taal);
            // Without a page there is no target, and the box becomes a plain group instead of a
            // link. The "../" climbs out of the chart's own folder, g5 or g212.
            if (!Blad(c).isEmpty())
                doel = QStringLiteral("../") + Blad(c);
        } else if (v.wd_pers == 0) {
            // An unknown person still gets a box, but no link.
            regl << QStringLiteral("??");
        } else {
            const rd_pers &p = fa.Pers_Rec(v.wd_pers);
            // A box for one person, if at least 40 high, has room for two lines, with the surname
            // on the second; lower boxes and those of couples take one line for each person.
            if (v.rect.height() >= 40 && v.wd_part == 0)
                regl << Roep(v.wd_pers, taal) << Naam_Disp(p.st_naam());
            else
                regl << Naam(v.wd_pers, taal);
            if (v.wd_part != 0)
                regl << Naam(v.wd_part, taal);
            // A couple's box has a single link, to the page of wd_pers, with the fragment naming
            // that person on it.
            if (!Blad(v.wd_pers).isEmpty())
                doel = QStringLiteral("../") + Blad(v.wd_pers) + QStringLiteral("#p-") + Code_Best(p.st_code());
        }
        h += doel.isEmpty() ? QStringLiteral("<g>") : QStringLiteral("<a href=\"") + doel + QStringLiteral("\">");
        auto &[rect, st_rect] = m_svg_vak[n];
        // Markup is reused by position in the list, so it is made anew when the box at n has
        // another rectangle. The test for empty covers an entry not yet filled, whose default
        // rectangle could equal the box's.
        if (st_rect.isEmpty() || rect != v.rect) {
            rect = v.rect;
            st_rect = QLatin1String("<rect x=\"");
            Getl(st_rect, rect.x());
            st_rect += QLatin1String("\" y=\"");
            Getl(st_rect, rect.y());
            st_rect += QLatin1String("\" width=\"");
            Getl(st_rect, rect.width());
            st_rect += QLatin1String("\" height=\"");
            Getl(st_rect, rect.height());
            st_rect += QLatin1String("\" rx=\"3\"/>");
        }
        h += st_rect;
        // The baseline of the first line, with the block of lines centred. For two lines in a box
        // 50 high: (50 - 28.6) / 2 gives 10, plus 11 is 21 below the top; the second line comes 14
        // lower.
        const int boven = v.rect.y() + int((v.rect.height() - LETR * 1.3 * regl.size()) / 2) + LETR;
        for (int i = 0; i < regl.size(); ++i)
            Tekst_Svg(h, regl.at(i), v.rect, boven + int(i * LETR * 1.3));
        // Uses the same test as the opening tag, so that the two match; doel must not change in
        // between.
        h += doel.isEmpty() ? QLatin1String("</g>\n") : QLatin1String("</a>\n");
    }
    h += QLatin1String("</svg></div>\n");
    return h;
}

void Web_Site::Maak_Gen5(uint32_t p)
{
    // The geometry is worked out once for all languages, as Kaar_Svg makes the texts itself.
    const rd_kaar kaar = Kaar_Gen5(fa, p);
    const QString pad = QStringLiteral("g5/") + Code_Best(fa.Pers_Rec(p).st_code()) + QStringLiteral(".html");
    for (uint8_t taal : m_opti.talen) {
        const QString titl = Text_Paar(8, taal) + QStringLiteral(": ") + Naam(p, taal);
        const Web_Blad b = Blad_Info(taal, pad, titl + QStringLiteral(" - ") + m_opti.titl);
        QString h = QStringLiteral("<h1>") + Html(titl) + QStringLiteral("</h1>\n<p>")
                    + Link(p, Naam(p, taal), QStringLiteral("../")) + QStringLiteral("</p>\n");
        h += Kaar_Svg(kaar, taal, titl);
        // The path within a language's folder is the same for each language; only the folder in
        // front differs.
        m_schr.Schr(Taal_Code(taal) + QLatin1Char('/') + b.pad, Blad_Html(b, h));
    }
}

void Web_Site::Maak_G212(uint32_t p)
{
    const rd_paar &r = m_paar[p];
    // p is an index into m_paar; the chart is built around both partners of that entry and their
    // partnership.
    const rd_kaar kaar = Kaar_G212(fa, r.link, r.rech, r.part);
    for (uint8_t taal : m_opti.talen) {
        // Both names go in with one call of arg, so that a "%2" inside the first name is not taken
        // for a place to fill.
        const QString paar = Web_Text(WW_PAAR, taal).arg(Naam(r.link, taal), Naam(r.rech, taal));
        const QString titl = Web_Text(WW_G212, taal) + QStringLiteral(": ") + paar;
        // The chart takes the file name of the couple's page: the first two characters of
        // m_blad[p] make way for "g212/". That entry therefore has to hold a path; an empty one
        // would leave no file name, and the link below would lead nowhere.
        const Web_Blad b = Blad_Info(taal, QStringLiteral("g212/") + m_blad[p].mid(2),
                                     titl + QStringLiteral(" - ") + m_opti.titl);
        QString h = QStringLiteral("<h1>") + Html(titl) + QStringLiteral("</h1>\n<p><a href=\"../") + m_blad[p]
                    + QStringLiteral("\">") + Html(paar) + QStringLiteral("</a></p>\n");
        h += Kaar_Svg(kaar, taal, titl);
        m_schr.Schr(Taal_Code(taal) + QLatin1Char('/') + b.pad, Blad_Html(b, h));
    }
}
