// The geometry of a chart as plain data: boxes with their rectangle, the
// person they show and their lines of text, and the connector segments. The
// windows place their buttons from it, the chart writers draw it, and the
// web pages link every box; nothing here knows of widgets.
#pragma once

#include "family/Unit_Fami.h"

#include <QByteArray>
#include <QLine>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <cstdint>
#include <vector>

struct rd_vak {
    QRect rect;
    uint32_t wd_pers = 0; // 0: unknown, or a box of several persons
    QStringList ar_regl;  // the text, one entry a line
    QByteArray st_naam;   // the window's button that stands here
    uint32_t wd_part = 0; // the partner shown in the same box, if any
    QString st_jaar;      // the life years, for paper; the windows leave them out
};

struct rd_kaar {
    QSize maat; // the whole chart, from (0, 0)
    std::vector<rd_vak> ar_vak;
    std::vector<QLine> ar_lijn;

    // The box a window's button stands in; null when it is not shown.
    const rd_vak *Vak(const QByteArray &st_naam) const;
};

// One family connector from the bottom of two parents' boxes down to the
// top of their child's box. The bottom of the first parent serves for both:
// the 5-generation chart sets the mother lower than the father.
void Lijn_Gezn(rd_kaar &kaar, const QRect &p1, const QRect &p2, const QRect &c);

// The 2-1-2 generations of a couple: the persons left and right, both sets
// of parents and grandparents, the couple's children (partnership wd_part,
// 0 for none) each with the child's first partner, and the grandchildren's
// call names under each child.
rd_kaar Kaar_G212(const Fami &fa, uint32_t wd_link, uint32_t wd_rech, uint32_t wd_part);

// A person with the ancestors up to the great-great-grandparents; the box of
// ancestor n (the father of n is 2n, the mother 2n + 1) is ar_vak[n - 1].
rd_kaar Kaar_Gen5(const Fami &fa, uint32_t wd_pers);

// The wall charts' boxes: this wide, this far apart side by side, and the
// rows this far apart.
constexpr int BOOM_BREE = 130, BOOM_TUSS = 10, BOOM_RIJ = 30;

// "Kwartierstaat": the known ancestors of a person to by_gen generations
// (the person counts as the first; 2 to 12), as a tree with the person at
// the bottom and each couple of parents above their child.
rd_kaar Kaar_Kwar(const Fami &fa, uint32_t wd_pers, int by_gen);

// "Parenteel": the descendants of a person to by_gen generations, each box
// with the person's partners, as a tree with each person centred over the
// span of their children. A person met a second time (through a marriage
// within the family) is drawn once, where first met.
rd_kaar Kaar_Pare(const Fami &fa, uint32_t wd_pers, int by_gen);
