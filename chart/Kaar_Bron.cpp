/*
 * Lays out a finished chart for paper: scaled onto one page, at full size over tiles with an index
 * of persons behind them, or whole on a sheet of its own size. For tiles, Snee_As places the cuts
 * on each axis, Deel_Tegl builds the grid from them and lists what each tile shows, and Deel turns
 * those lists into the index. Deel must run before Teke, which reads the page size, tiles and
 * index it stored; Heel and Teke_Heel work without it.
 */
#include "chart/Blad_Bron.h"

#include "chart/Teke_Kaar.h"
#include "common/Sort_Lijs.h"
#include "common/Text_Kaar.h"
#include "family/Unit_Fami.h"
#include "family/Unit_Zoek.h"

#include <QPainter>
#include <algorithm>
#include <climits>
#include <map>

namespace
{

// The band above a tile for its label, and the least overlap at a cut that
// falls between boxes, for gluing.
constexpr int BAND = 18, LIJM = 14;

// Row letters as in a spreadsheet: A ... Z, AA, AB ...
QString Rij_Lett(int r)
{
    // The digits run from 1 to 26 with no zero, hence the ++r and the r - 1 in each step: row 25
    // gives Z, and row 26 becomes 27, which gives A, then 27 → 26 / 26 = 1 and A again, so AA.
    QString s;
    for (++r; r > 0; r = (r - 1) / 26)
        s.prepend(QChar(u'A' + (r - 1) % 26));
    return s;
}

} // namespace

// Cuts one axis of length lang into tiles of at most blad. Each entry is a cut and the overlap on
// either side of it; the first is {0, 0} and the last {lang, 0}, so n entries bound n - 1 tiles.
// The boxes iv are half-open: the second number is one past the box.
std::vector<rd_snee> Snee_As(std::vector<std::pair<int, int>> iv, int lang, int blad)
{
    std::sort(iv.begin(), iv.end());
    // The boxes merged where they overlap: a cut between these is free.
    std::vector<std::pair<int, int>> samn;
    // M ends as the widest box, and at least LIJM. The forced cut below steps back by M and
    // searches back by M, so it must cover every box.
    int M = LIJM;
    for (const auto &v : iv) {
        M = std::max(M, v.second - v.first);
        if (!samn.empty() && v.first < samn.back().second)
            samn.back().second = std::max(samn.back().second, v.second);
        else
            samn.push_back(v);
    }
    std::vector<rd_snee> snee{{0, 0}};
    while (true) {
        const rd_snee s = snee.back();
        // The tile starts s.m before its first cut, so that overlap comes off the length the page
        // has left.
        const int grens = s.c - s.m + blad;
        if (grens >= lang) {
            snee.push_back({lang, 0});
            return snee;
        }
        // The last free position at which the tile still fits, if it is
        // past the tile's middle.
        int c = grens - LIJM;
        // INT_MAX puts a box that starts exactly at c before the found place, so std::prev(na) is
        // the last merged box starting at or before c. If it runs past c, the cut goes back to its
        // start and na points at that box.
        auto na = std::upper_bound(samn.begin(), samn.end(), std::make_pair(c, INT_MAX));
        if (na != samn.begin() && std::prev(na)->second > c) {
            c = std::prev(na)->first;
            --na;
        }
        // In the middle of the free stretch, the overlap within it, so that
        // the page's edges do not touch a box either.
        const int g0 = na == samn.begin() ? 0 : std::prev(na)->second;
        const int g1 = na == samn.end() ? lang : na->first;
        // With boxes 130 wide and 10 apart on a page of 500, c = 486 falls in the box 420 to 550
        // and goes back to 420. The free stretch is 410 to 420, so m = 5 and the cut is 415: this
        // tile ends at 420, the next begins at 410.
        int m = std::min(LIJM, (g1 - g0) / 2);
        c = std::min((g0 + g1) / 2, grens - m);
        if (c <= s.c + (grens - s.c) / 2) {
            m = LIJM;
            // No free cut: the overlap holds every box the cut crosses.
            c = std::max(grens - M, s.c + 1);
            // Boxes starting before c - M cannot reach c. With boxes 0 to 130, 100 to 230, 200 to
            // 330 and so on, and a page of 300, c = 170 crosses only 100 to 230: m = max(14, 60,
            // 70) = 70, and both tiles hold that box whole.
            auto van = std::lower_bound(iv.begin(), iv.end(), std::make_pair(c - M, INT_MIN));
            for (; van != iv.end() && van->first < c; ++van)
                if (van->second > c)
                    m = std::max({m, van->second - c, c - van->first});
        }
        snee.push_back({c, m});
    }
}

std::vector<rd_tegl> Deel_Tegl(const rd_kaar &kaar, const QSizeF &blad)
{
    std::vector<std::pair<int, int>> ix, iy;
    ix.reserve(kaar.ar_vak.size());
    iy.reserve(kaar.ar_vak.size());
    for (const rd_vak &v : kaar.ar_vak) {
        // left() + width() is one past the box, as Snee_As expects; QRect::right() would be one
        // less.
        ix.emplace_back(v.rect.left(), v.rect.left() + v.rect.width());
        iy.emplace_back(v.rect.top(), v.rect.top() + v.rect.height());
    }
    const std::vector<rd_snee> sx = Snee_As(ix, kaar.maat.width(), int(blad.width()));
    // The label band comes off the height of every tile page, so a tile drawn below it still fits.
    const std::vector<rd_snee> sy = Snee_As(iy, kaar.maat.height(), int(blad.height()) - BAND);

    // Which tiles show anything: a box, or a line's bounding rectangle.
    std::vector<QRect> inh;
    // Boxes first, then lines: the last loop below finds line k at ar_vak.size() + k.
    inh.reserve(kaar.ar_vak.size() + kaar.ar_lijn.size());
    for (const rd_vak &v : kaar.ar_vak)
        inh.push_back(v.rect);
    for (const QLine &l : kaar.ar_lijn)
        inh.push_back(QRect(l.p1(), l.p2()).normalized().adjusted(0, 0, 1, 1));
    const size_t kolm = sx.size() - 1;
    std::vector<bool> vol((sy.size() - 1) * kolm);
    // The tile whose core holds v. Only the inner cuts are searched, so a position before the
    // chart gives the first tile and one past it the last, and the index stays in range. With cuts
    // 0, 415 and 1000, 414 gives 0 and 415 gives 1.
    auto idx = [](const std::vector<rd_snee> &s, int v) {
        return size_t(std::upper_bound(s.begin() + 1, s.end() - 1, v,
                                       [](int a, const rd_snee &b) { return a < b.c; })
                      - s.begin() - 1);
    };
    for (const QRect &r : inh)
        for (size_t j = idx(sy, r.top()); j <= idx(sy, r.bottom()); ++j)
            for (size_t i = idx(sx, r.left()); i <= idx(sx, r.right()); ++i)
                vol[j * kolm + i] = true;

    std::vector<rd_tegl> tegl;
    // From grid cell to page number, -1 for an empty tile, which gets no page. Names keep the grid
    // position, so leaving out B2 gives B1 and then B3.
    std::vector<int> nr(vol.size(), -1);
    for (size_t j = 0; j + 1 < sy.size(); ++j)
        for (size_t i = 0; i + 1 < sx.size(); ++i) {
            if (!vol[j * kolm + i])
                continue;
            nr[j * kolm + i] = int(tegl.size());
            rd_tegl t;
            // The cores meet without overlapping; the - 1 is there because QRect counts its bottom
            // right corner as inside. rect is the core widened by the overlap at each cut and kept
            // within the chart.
            t.kern = QRect(QPoint(sx[i].c, sy[j].c), QPoint(sx[i + 1].c - 1, sy[j + 1].c - 1));
            t.rect = QRect(QPoint(sx[i].c - sx[i].m, sy[j].c - sy[j].m),
                           QPoint(sx[i + 1].c + sx[i + 1].m - 1, sy[j + 1].c + sy[j + 1].m - 1))
                         .intersected(QRect(QPoint(0, 0), kaar.maat));
            t.st_naam = Rij_Lett(int(j)) + QString::number(i + 1);
            tegl.push_back(t);
        }

    // What each tile shows, from the cuts near it rather than by trying
    // every tile: a tile reaches past its cuts by no more than the widest
    // overlap.
    int mx = 0, my = 0;
    for (const rd_snee &s : sx)
        mx = std::max(mx, s.m);
    for (const rd_snee &s : sy)
        my = std::max(my, s.m);
    // The range is only a first choice, as each cut has its own overlap; intersects() decides.
    // Every tile is tried once for each k and k rises, so a tile's list has no duplicates and
    // keeps the chart's own order.
    auto elk = [&](const QRect &r, std::vector<int> rd_tegl::*lijs, int k) {
        for (size_t j = idx(sy, r.top() - my - 1); j <= idx(sy, r.bottom() + my); ++j)
            for (size_t i = idx(sx, r.left() - mx - 1); i <= idx(sx, r.right() + mx); ++i) {
                const int n = nr[j * kolm + i];
                if (n >= 0 && tegl[size_t(n)].rect.intersects(r))
                    (tegl[size_t(n)].*lijs).push_back(k);
            }
    };
    for (size_t k = 0; k < kaar.ar_vak.size(); ++k)
        elk(kaar.ar_vak[k].rect, &rd_tegl::ar_vak, int(k));
    for (size_t k = 0; k < kaar.ar_lijn.size(); ++k)
        elk(inh[kaar.ar_vak.size() + k], &rd_tegl::ar_lijn, int(k));
    return tegl;
}

Kaar_Bron::Kaar_Bron(const Fami &fa, rd_kaar kaar, QString st_titl, QString st_voet, bool bl_foto, bool bl_tegl)
    : fa(fa), m_kaar(std::move(kaar)), m_titl(std::move(st_titl)), m_voet(std::move(st_voet)),
      m_foto(bl_foto), m_wand(bl_tegl)
{
}

// Null until Deel has made an index. The table belongs to this object and is rebuilt by the next
// Deel.
const rd_tabl *Kaar_Bron::Indx() const
{
    return m_indx ? &m_indx_tabl : nullptr;
}

// Returns the number of pages, tiles first and then the index; Teke counts in the same order. It
// may be called again for another page size, so the earlier tiles and index are dropped first.
int Kaar_Bron::Deel(const QSizeF &blad)
{
    m_blad = blad;
    m_tegl.clear();
    m_indx.reset();
    if (!m_wand)
        return 1;
    m_tegl = Deel_Tegl(m_kaar, blad);

    // The index: each person once, with every page that holds the box whole.
    // The tiles that meet each box, gathered tile by tile, come in page
    // order: op[van[k]] up to op[van[k + 1]] for box k.
    std::vector<int> van(m_kaar.ar_vak.size() + 1, 0), op;
    for (const rd_tegl &t : m_tegl)
        for (int k : t.ar_vak)
            ++van[size_t(k) + 1];
    for (size_t k = 0; k < m_kaar.ar_vak.size(); ++k)
        van[k + 1] += van[k];
    op.assign(size_t(van.back()), -1);
    {
        // A copy of the starts serves as write positions, since van is still needed to read the
        // ranges.
        std::vector<int> vul(van.begin(), van.end() - 1);
        for (size_t n = 0; n < m_tegl.size(); ++n)
            for (int k : m_tegl[n].ar_vak)
                op[size_t(vul[size_t(k)]++)] = int(n);
    }
    std::map<uint32_t, QStringList> blad_pers;
    for (size_t k = 0; k < m_kaar.ar_vak.size(); ++k) {
        const rd_vak &v = m_kaar.ar_vak[k];
        if (v.wd_pers == 0)
            continue;
        // The entry is made before the pages are tested, so a person whose box is whole on no page
        // still gets a row, with an empty page column. Several boxes of one person share the
        // entry, and contains() keeps a page from being named twice.
        QStringList &lijs = blad_pers[v.wd_pers];
        for (int n = van[k]; n < van[k + 1]; ++n) {
            const rd_tegl &t = m_tegl[size_t(op[size_t(n)])];
            if (t.rect.contains(v.rect) && !lijs.contains(t.st_naam))
                lijs << t.st_naam;
        }
    }
    Sort_Lijs lijs;
    QStringList regl;
    for (const auto &b : blad_pers) {
        const rd_pers &p = fa.Pers_Rec(b.first);
        // Tabs part the fields for the split below. The code goes into the list as a fourth field,
        // and mid(0, 3) leaves it out of the printed row.
        regl << Naam_Disp(p.st_naam()) + QStringLiteral(", ") + p.st_roep() + QLatin1Char('\t')
                    + Jaar_Pers(fa, b.first).trimmed() + QLatin1Char('\t')
                    + b.second.join(QStringLiteral(", ")) + QLatin1Char('\t') + p.st_code();
    }
    lijs.Voeg_Toe(regl);
    m_indx_tabl = rd_tabl();
    m_indx_tabl.st_kop = Kaar_Text(KAAR_INDX);
    m_indx_tabl.ar_kolm =
        QStringList{Kaar_Text(KAAR_NAAM), Kaar_Text(KAAR_JARE), Kaar_Text(KAAR_BLAD)};
    m_indx_tabl.ar_bree = {5, 2, 2};
    for (int i = 0; i < lijs.count(); ++i)
        m_indx_tabl.ar_rij.push_back(lijs.at(i).split(QLatin1Char('\t')).mid(0, 3));
    // Made only once the rows are in, because the vector holds a copy of the table.
    m_indx = std::make_unique<Tabl_Bron>(m_titl, m_voet, std::vector<rd_tabl>{m_indx_tabl});
    m_indx_blad = m_indx->Deel(blad);
    return int(m_tegl.size()) + m_indx_blad;
}

void Kaar_Bron::Teke(QPainter &p, int nr)
{
    const int n = m_wand ? int(m_tegl.size()) + m_indx_blad : 1;
    if (!m_wand) {
        // The whole chart, scaled to the page and centred.
        const qreal s = Scha(m_blad);
        p.save();
        p.setFont(Kaar_Lett(p, 11, true));
        p.drawText(QRectF(0, 0, m_blad.width(), BAND), Qt::AlignLeft | Qt::AlignTop, m_titl);
        // Moved before scaling, so the offset counts in page points. The chart is centred across
        // the page only; it starts right under the band.
        p.translate((m_blad.width() - s * m_kaar.maat.width()) / 2, BAND);
        p.scale(s, s);
        Teke_Kaar(fa, p, m_kaar, m_foto);
        p.restore();
        return;
    }
    if (nr >= int(m_tegl.size())) {
        m_indx->Teke(p, nr - int(m_tegl.size()));
        return;
    }
    const rd_tegl &t = m_tegl[size_t(nr)];
    p.save();
    p.setFont(Kaar_Lett(p, 12, true));
    p.drawText(QRectF(0, 0, m_blad.width(), BAND), Qt::AlignLeft | Qt::AlignTop, t.st_naam);
    p.setFont(Kaar_Lett(p, 8));
    // Kept 40 clear of both edges, where the tile's name and the page number stand.
    p.drawText(QRectF(40, 0, m_blad.width() - 80, BAND), Qt::AlignHCenter | Qt::AlignTop, m_titl);
    p.drawText(QRectF(0, 0, m_blad.width(), BAND), Qt::AlignRight | Qt::AlignTop,
               QStringLiteral("%1 / %2").arg(nr + 1).arg(n));
    // Brings the tile's top left corner to (0, BAND): a tile starting at x = 410 moves 410 to the
    // left. From here on the painter counts in chart coordinates, so the clip, the boxes and the
    // marks need no conversion.
    p.translate(-t.rect.x(), BAND - t.rect.y());
    p.setClipRect(t.rect);
    // A smaller chart with just this tile's boxes and lines, so that a page does not go through
    // the whole chart; maat stays that of the whole.
    rd_kaar deel;
    deel.maat = m_kaar.maat;
    deel.ar_vak.reserve(t.ar_vak.size());
    for (int k : t.ar_vak)
        deel.ar_vak.push_back(m_kaar.ar_vak[size_t(k)]);
    deel.ar_lijn.reserve(t.ar_lijn.size());
    for (int k : t.ar_lijn)
        deel.ar_lijn.push_back(m_kaar.ar_lijn[size_t(k)]);
    Teke_Kaar(fa, p, deel, m_foto, t.rect);
    // Crop marks where the overlap begins: short ticks at both ends of
    // every cut inside the chart.
    p.setClipping(false);
    p.setPen(QPen(Qt::black, 0.5));
    const int k = 8;
    const QRect &r = t.rect, &c = t.kern;
    // right() + 1 undoes the - 1 of the core, so neighbouring tiles mark the same chart position,
    // such as 415 on both. At the chart's outer edge core and rect coincide, and the test leaves
    // the tick out.
    for (int x : {c.left(), c.right() + 1})
        if (x > r.left() && x < r.right()) {
            p.drawLine(x, r.top(), x, r.top() + k);
            p.drawLine(x, r.bottom() - k, x, r.bottom());
        }
    for (int y : {c.top(), c.bottom() + 1})
        if (y > r.top() && y < r.bottom()) {
            p.drawLine(r.left(), y, r.left() + k, y);
            p.drawLine(r.right() - k, y, r.right(), y);
        }
    p.restore();
}

// Tiles are drawn at full size, so 1. Otherwise the tighter direction decides: a chart of 1184 x
// 546 on 592 x 564 gives min(0.5, 546 / 546) = 0.5. Nothing holds it at 1, so a small chart is
// enlarged. The page is passed in, so this can be asked before Deel.
qreal Kaar_Bron::Scha(const QSizeF &blad) const
{
    if (m_wand)
        return 1;
    return std::min(blad.width() / m_kaar.maat.width(),
                    (blad.height() - BAND) / m_kaar.maat.height());
}

QSizeF Kaar_Bron::Heel()
{
    // A margin of LIJM on all sides and the title band on top: 1184 x 546 becomes 1212 x 592.
    // Teke_Heel's offsets must match this.
    return QSizeF(m_kaar.maat.width() + 2 * LIJM, m_kaar.maat.height() + BAND + 2 * LIJM);
}

void Kaar_Bron::Teke_Heel(QPainter &p)
{
    p.save();
    p.setFont(Kaar_Lett(p, 11, true));
    p.drawText(QRectF(LIJM, LIJM / 2, m_kaar.maat.width(), BAND), Qt::AlignLeft | Qt::AlignTop,
               m_titl);
    p.translate(LIJM, LIJM + BAND);
    Teke_Kaar(fa, p, m_kaar, m_foto);
    p.restore();
}
