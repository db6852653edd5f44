// The life course of a person on the site: the rows the desktop shows, with
// every history theme of the family. The main person's own rows are marked
// by their look instead of the desktop's frame of "=", which a screen reader
// would read out. Whose dates are not published gives no row.
#include "cli/Web_Site.h"

#include "common/Unit_Glob.h"
#include "family/Levn_Rijn.h"
#include "family/Unit_Fami.h"

QString Web_Site::Levn_Blad(uint32_t p) const
{
    if (p == 0 || p >= fa.wd_aant_pers || !Alle_Vrij(p) || !Levn_Gebo(fa, p))
        return QString();
    return QStringLiteral("lv/") + Code_Best(fa.Pers_Rec(p).st_code()) + QStringLiteral(".html");
}

void Web_Site::Maak_Levn(uint32_t p)
{
    const QString pad = Levn_Blad(p);
    if (pad.isEmpty())
        return;
    Levn_Rijn rijn(fa);
    rijn.Mag = [this](uint32_t q) { return Alle_Vrij(q); };
    rijn.Vuln(Levn_Pers(fa, p), m_hist);
    for (uint8_t taal : m_opti.talen)
        Schr_Levn(p, rijn, pad, taal);
}

void Web_Site::Schr_Levn(uint32_t p, const Levn_Rijn &rijn, const QString &pad, uint8_t taal)
{
    const QString titl = Text_Paar(7, taal) + QStringLiteral(": ") + Naam(p, taal);
    const Web_Blad b = Blad_Info(taal, pad, titl + QStringLiteral(" - ") + m_opti.titl);
    QString h = QStringLiteral("<h1>%1</h1>\n<p>%2</p>\n")
                    .arg(Html(titl), Link(p, Naam(p, taal), QStringLiteral("../")));
    h += QStringLiteral("<div class=\"rol\"><table class=\"levn\">\n<thead><tr><th scope=\"col\">%1</th>"
                        "<th scope=\"col\">%2</th></tr></thead>\n<tbody>\n")
             .arg(Web_Text(WW_DATM, taal), Web_Text(WW_GEBT, taal));
    for (int r = 0; r < rijn.count(); ++r) {
        // Closing tags of cells and rows are left out, as HTML allows: a
        // long life has hundreds of rows.
        h += rijn.Kade(r) ? QLatin1String("<tr class=\"zelf\"><td>") : QLatin1String("<tr><td>");
        h += Html(rijn.Datm(r)) + QLatin1String("<td>") + Html(rijn.Kaal(r, taal)) + QLatin1Char('\n');
    }
    h += QLatin1String("</tbody></table></div>\n");
    m_schr.Schr(Taal_Code(taal) + QLatin1Char('/') + pad, Blad_Html(b, h));
}
