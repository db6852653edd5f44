/*
 * Looks up a chart's box by its button's name and adds the four segments that join two parents to
 * a child.
 */
#include "chart/Kaar_Geom.h"

const rd_vak *rd_kaar::Vak(const QByteArray &st_naam) const
{
    // The first match wins; the pointer goes into ar_vak, so it holds only until that vector
    // grows.
    for (const rd_vak &v : ar_vak)
        if (v.st_naam == st_naam)
            return &v;
    return nullptr;
}

void Lijn_Gezn(rd_kaar &kaar, const QRect &p1, const QRect &p2, const QRect &c)
{
    const int x1 = p1.x() + p1.width() / 2, x2 = p2.x() + p2.width() / 2, xm = (x1 + x2) / 2;
    // The crossbar lies halfway between yb and yc, rounded to whole pixels.
    const int yb = p1.y() + p1.height(), yc = c.y(), ym = (yb + yc) / 2;
    kaar.ar_lijn.emplace_back(x1, yb, x1, ym);
    kaar.ar_lijn.emplace_back(x2, yb, x2, ym);
    kaar.ar_lijn.emplace_back(x1, ym, x2, ym);
    kaar.ar_lijn.emplace_back(xm, ym, xm, yc);
}
