/*
 * Paints a chart: first the connectors, then the boxes, leaving out what lies outside the wanted
 * area. Teke_Vak draws one box, with the photograph at the left and the text in the room that
 * remains, at a size found by Past. One Lett object serves a whole call of Teke_Kaar, so that
 * boxes share their fonts and metrics. Its sizes come from Kaar_Lett, which ties them to the
 * painter's device.
 */
#include "chart/Teke_Kaar.h"

#include "family/Lees_Jpeg.h"
#include "family/Unit_Zoek.h"

#include <QPaintDevice>
#include <QPainter>
#include <QFontMetricsF>
#include <deque>
#include <utility>

QFont Kaar_Lett(const QPainter &p, qreal ptn, bool bl_vet)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    const int dpi = p.device() ? p.device()->logicalDpiY() : 72;
    // At 300 dots an inch a ptn of 8.5 becomes 2.04 points, which is again 8.5 dots; the painter's
    // scale then enlarges those.
    f.setPointSizeF(ptn * 72.0 / dpi);
    f.setBold(bl_vet);
    return f;
}

namespace
{

// The letters of one drawing, made once for each size: a font made anew
// looks up its glyphs anew, and a large chart has thousands of boxes.
class Lett
{
public:
    explicit Lett(const QPainter &p) : m_p(p) {}

    const QFont &Font(qreal ptn) { return Zoek(ptn).first; }
    const QFontMetricsF &Maat(qreal ptn) { return Zoek(ptn).second; }

private:
    std::pair<QFont, QFontMetricsF> &Zoek(qreal ptn)
    {
        for (auto &m : m_maat)
            if (m.first == ptn)
                return m.second;
        // Kaar_Lett's size makes the device's dots the painter's units.
        const QFont f = Kaar_Lett(m_p, ptn);
        m_maat.emplace_back(ptn, std::make_pair(f, QFontMetricsF(f, m_p.device())));
        return m_maat.back().second;
    }

    const QPainter &m_p;
    // A deque, as appending to it leaves references to its elements valid; Font and Maat hand out
    // such references.
    std::deque<std::pair<qreal, std::pair<QFont, QFontMetricsF>>> m_maat;
};

// The largest size up to ptn at which every line fits the width.
qreal Past(Lett &lett, const QStringList &regl, qreal bree, qreal ptn)
{
    // The size 4 is returned without being measured, so a very long line may still be wider than
    // the box.
    for (; ptn > 4; ptn -= 0.5) {
        const QFontMetricsF &fm = lett.Maat(ptn);
        bool past = true;
        for (const QString &r : regl)
            past = past && fm.horizontalAdvance(r) <= bree;
        if (past)
            break;
    }
    return ptn;
}

void Teke_Vak(const Fami &fa, QPainter &p, Lett &lett, const rd_vak &v, bool bl_foto)
{
    QRectF r(v.rect);
    p.setPen(QPen(Qt::black, 0.75));
    p.setBrush(QColor(0xf4, 0xf1, 0xe8));
    p.drawRect(r);
    if (bl_foto && v.wd_pers != 0) {
        const QString pad = Foto_Pad(fa, v.wd_pers, 0);
        const QImage foto = pad.isEmpty() ? QImage() : Lees_Jpeg(pad);
        if (!foto.isNull()) {
            // The height leaves 2 units above and below, and the width follows the picture's
            // proportions: in a box 50 high, a picture of 300 by 400 becomes 34.5 by 46.
            const qreal h = r.height() - 4, b = h * foto.width() / foto.height();
            p.drawImage(QRectF(r.x() + 2, r.y() + 2, b, h), foto);
            r.setLeft(r.left() + b + 2);
        }
    }
    QStringList regl = v.ar_regl;
    const bool jaar = !v.st_jaar.isEmpty();
    if (jaar)
        regl << v.st_jaar;
    // The minimum of 1 avoids a division by zero for a box without lines.
    const qreal rh = (r.height() - 2) / qMax<qsizetype>(regl.size(), 1);
    // Two lines in a box 20 high get 9 units each, so the letter starts at 7.2; in taller boxes
    // 8.5 is the limit.
    const qreal ptn = Past(lett, regl, r.width() - 4, qMin<qreal>(8.5, rh * 0.8));
    p.setPen(Qt::black);
    qreal y = r.y() + (r.height() - rh * regl.size()) / 2;
    for (qsizetype i = 0; i < regl.size(); ++i, y += rh) {
        const bool bl_jaar = jaar && i == regl.size() - 1;
        p.setFont(lett.Font(bl_jaar ? ptn * 0.85 : ptn));
        p.drawText(QRectF(r.x(), y, r.width(), rh), Qt::AlignCenter, regl.at(i));
    }
}

} // namespace

void Teke_Kaar(const Fami &fa, QPainter &p, const rd_kaar &kaar, bool bl_foto, const QRect &deel)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 0.75));
    Lett lett(p);
    // A line may run leftward or upward, hence the normalized rectangle for the test against deel.
    for (const QLine &l : kaar.ar_lijn)
        if (deel.isEmpty()
            || deel.intersects(QRect(l.p1(), l.p2()).normalized().adjusted(0, 0, 1, 1)))
            p.drawLine(l);
    // The boxes come after the lines, so that their fill covers any connector running beneath
    // them.
    for (const rd_vak &v : kaar.ar_vak)
        if (deel.isEmpty() || deel.intersects(v.rect))
            Teke_Vak(fa, p, lett, v, bl_foto);
    p.restore();
}
