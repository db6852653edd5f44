/*
 * Lays out tables in pages and paints them. Deel, for pages of a given size, and Heel, for one
 * sheet, both run Zet, which measures the rows and cuts the tables into pieces for each page; Teke
 * and Teke_Heel draw from those stored heights and pieces. Deel has to come before Teke, while
 * Teke_Heel runs Heel itself. Both layouts live in the same members, so after Heel or Teke_Heel
 * the pages of an earlier Deel are gone and Deel must run again before Teke.
 */
#include "chart/Blad_Bron.h"

#include "chart/Teke_Kaar.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

namespace
{

// In points: the strip for the title, the strip for the footer, the letter size of the cells and
// the padding inside each cell edge.
constexpr qreal KOP = 20, VOET = 16, LETT = 8, RAND = 2.5;

// Text is measured at 72 dots an inch: a point is then a dot on every
// device Kaar_Lett is used for.
QPainter &Meet()
{
    static QImage beel = [] {
        QImage b(1, 1, QImage::Format_RGB32);
        // 2835 dots a metre times 0.0254 is 72.009, which counts as 72 dots an inch.
        b.setDotsPerMeterX(2835);
        b.setDotsPerMeterY(2835);
        return b;
    }();
    // The painter stays open on the image, so the image is declared first: statics are destroyed
    // in reverse order, and the painter must end before its device goes.
    static QPainter p(&beel);
    return p;
}

} // namespace

Tabl_Bron::Tabl_Bron(QString st_titl, QString st_voet, std::vector<rd_tabl> ar_tabl)
    : m_titl(std::move(st_titl)), m_voet(std::move(st_voet)), m_tabl(std::move(ar_tabl))
{
}

qreal Tabl_Bron::Hoog_Rij(const QFontMetricsF &fm, const rd_tabl &t,
                          const QStringList &rij) const
{
    // The column widths are shares, not points. With shares 80 and 650 on a sheet 538.6 wide, the
    // first column gets 538.6 * 80 / 730 = 59 points, of which 54 are left for text.
    qreal som = 0;
    for (qreal b : t.ar_bree)
        som += b;
    qreal h = fm.height();
    for (qsizetype k = 0; k < rij.size() && size_t(k) < t.ar_bree.size(); ++k) {
        const qreal b = m_bree * t.ar_bree[size_t(k)] / som - 2 * RAND;
        // Only a text wider than its cell is wrapped, in a rectangle high enough never to limit
        // it; the tallest cell sets the height of the row.
        if (fm.horizontalAdvance(rij.at(k)) > b)
            h = qMax(h, fm.boundingRect(QRectF(0, 0, b, 1e6),
                                        Qt::TextWordWrap | Qt::TextWrapAnywhere, rij.at(k))
                            .height());
    }
    return h + 2 * RAND;
}

void Tabl_Bron::Zet(qreal bree, qreal hoog)
{
    // A hoog of 0 means no page breaks. Rows are measured in bold, as header and marked rows are
    // drawn, so a plain row gets the height of its bold form.
    m_bree = bree;
    m_hoog.assign(m_tabl.size(), {});
    m_kolm.assign(m_tabl.size(), 0);
    // One page exists from the start, so back() is valid below and a source without tables still
    // has a page.
    m_blad.assign(1, {});
    // Every row measured once, here; drawing takes the heights found.
    const QFontMetricsF fm(Kaar_Lett(Meet(), LETT, true), Meet().device());
    qreal y = 0;
    for (size_t t = 0; t < m_tabl.size(); ++t) {
        const rd_tabl &tabl = m_tabl[t];
        std::vector<qreal> &h = m_hoog[t];
        h.reserve(tabl.ar_rij.size());
        for (const QStringList &rij : tabl.ar_rij)
            h.push_back(Hoog_Rij(fm, tabl, rij));
        const qreal kolm = tabl.ar_kolm.isEmpty() ? 0 : Hoog_Rij(fm, tabl, tabl.ar_kolm);
        m_kolm[t] = kolm;
        const qreal kop = (tabl.st_kop.isEmpty() ? 0 : 1.6 * LETT + 2 * RAND) + kolm;
        // A table starts where its heading and first row still fit.
        const qreal eers = kop + (h.empty() ? 0 : h[0]);
        // On a page still empty (y is 0) the table is not moved, however tall its start: a new
        // page would give it no more room.
        if (hoog > 0 && y > 0 && y + eers > hoog) {
            m_blad.emplace_back();
            y = 0;
        }
        y += kop + LETT;
        m_blad.back().push_back({t, 0, 0});
        // With hoog 100, a column header of 15, no heading and three rows of 30, y runs 23, 53,
        // 83; the third row would reach 113, so it opens a page. The pieces are rows 0 to 2 and 2
        // to 3, the end not included.
        for (int r = 0; r < int(h.size()); ++r) {
            // Each piece keeps at least one row: without the test on van, a row taller than the
            // page would leave an empty piece behind.
            if (hoog > 0 && y + h[size_t(r)] > hoog && r > m_blad.back().back().van) {
                m_blad.emplace_back();
                m_blad.back().push_back({t, r, r});
                // A continued table repeats its column header but not its heading.
                y = kolm;
            }
            y += h[size_t(r)];
            m_blad.back().back().tot = r + 1;
        }
    }
}

int Tabl_Bron::Deel(const QSizeF &blad)
{
    // Kept for Teke, which needs it to place the footer.
    m_blad_hoog = blad.height() - KOP - VOET;
    Zet(blad.width(), m_blad_hoog);
    return int(m_blad.size());
}

QSizeF Tabl_Bron::Heel()
{
    // A sheet as wide as an A4 page's printable part (190 mm), as long as
    // it needs.
    Zet(538.6, 0);
    // Adds up the same steps Teke_Blad takes down the sheet; a change in spacing there has to be
    // made here too, or the footer falls off the sheet.
    qreal h = 0;
    for (size_t t = 0; t < m_tabl.size(); ++t) {
        h += (m_tabl[t].st_kop.isEmpty() ? 0 : 1.6 * LETT + 2 * RAND) + LETT + m_kolm[t];
        for (qreal r : m_hoog[t])
            h += r;
    }
    return QSizeF(m_bree, KOP + h + VOET);
}

qreal Tabl_Bron::Teke_Rij(QPainter &p, const rd_tabl &t, const QStringList &rij, qreal y,
                          qreal h, bool kop, bool merk) const
{
    qreal som = 0;
    for (qreal b : t.ar_bree)
        som += b;
    if (kop || merk) {
        p.fillRect(QRectF(0, y, m_bree, h),
                   kop ? QColor(0xdd, 0xdd, 0xdd) : QColor(0xff, 0xf2, 0xb3));
    }
    p.setFont(Kaar_Lett(p, LETT, kop || merk));
    p.setPen(Qt::black);
    qreal x = 0;
    for (size_t k = 0; k < t.ar_bree.size(); ++k) {
        // The same width, padding and wrap flags as in Hoog_Rij, otherwise the text would not fit
        // the height measured for it.
        const qreal b = m_bree * t.ar_bree[k] / som;
        if (qsizetype(k) < rij.size())
            p.drawText(QRectF(x + RAND, y + RAND, b - 2 * RAND, h - 2 * RAND),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextWrapAnywhere,
                       rij.at(qsizetype(k)));
        x += b;
    }
    p.setPen(QPen(QColor(0x99, 0x99, 0x99), 0.4));
    p.drawLine(QPointF(0, y + h), QPointF(m_bree, y + h));
    return y + h;
}

void Tabl_Bron::Teke_Blad(QPainter &p, int nr, qreal hoog) const
{
    p.save();
    p.setPen(Qt::black);
    p.setFont(Kaar_Lett(p, 11, true));
    p.drawText(QRectF(0, 0, m_bree, KOP), Qt::AlignLeft | Qt::AlignTop, m_titl);
    qreal y = KOP;
    for (const rd_stuk &s : m_blad[size_t(nr)]) {
        const rd_tabl &t = m_tabl[s.tabl];
        // Row 0 marks the start of a table; a piece continued from the page before gets no
        // heading.
        if (s.van == 0 && !t.st_kop.isEmpty()) {
            p.setPen(Qt::black);
            p.setFont(Kaar_Lett(p, LETT * 1.2, true));
            p.drawText(QRectF(0, y, m_bree, 1.6 * LETT + 2 * RAND), Qt::AlignLeft | Qt::AlignBottom,
                       t.st_kop);
            y += 1.6 * LETT + 2 * RAND;
        }
        if (!t.ar_kolm.isEmpty())
            y = Teke_Rij(p, t, t.ar_kolm, y, m_kolm[s.tabl], true, false);
        // ar_merk may be shorter than the rows, or empty: a row beyond its end is unmarked.
        for (int r = s.van; r < s.tot; ++r)
            y = Teke_Rij(p, t, t.ar_rij[size_t(r)], y, m_hoog[s.tabl][size_t(r)], false,
                         size_t(r) < t.ar_merk.size() && t.ar_merk[size_t(r)]);
        y += LETT;
    }
    // On a page of fixed height the footer stands at the same place on each page; on one sheet it
    // follows the last table.
    const qreal yv = hoog > 0 ? KOP + hoog : y;
    p.setFont(Kaar_Lett(p, 7));
    p.setPen(Qt::black);
    const QRectF voet(0, yv + 4, m_bree, VOET - 4);
    p.drawText(voet, Qt::AlignLeft | Qt::AlignVCenter, m_voet);
    p.drawText(voet, Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("%1 / %2").arg(nr + 1).arg(m_blad.size()));
    p.restore();
}

void Tabl_Bron::Teke(QPainter &p, int nr)
{
    Teke_Blad(p, nr, m_blad_hoog);
}

void Tabl_Bron::Teke_Heel(QPainter &p)
{
    // Lays out anew, as the members may hold the pages of a Deel, and piece list 0 must hold every
    // table here.
    Heel();
    Teke_Blad(p, 0, 0);
}
