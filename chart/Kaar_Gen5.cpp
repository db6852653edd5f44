/*
 * Lays out five generations as 31 boxes at fixed places. Ancestors are numbered with the father of
 * n at 2n and the mother at 2n + 1; that one number gives the person, the place, the button's name
 * and the index in ar_vak, so all must change together.
 */
#include "chart/Kaar_Geom.h"

#include "family/Unit_Fami.h"
#include "family/Unit_Zoek.h"

// The name of ancestor n's button; the eighth great-great-grandparent's is
// spelled with a capital V.
static QByteArray Naam_Voor(int n)
{
    static const char *const naam[] = {"", "Butn_Pers", "Butn_Vadr", "Butn_Moed", "Butn_Opaa_01",
                                       "Butn_Omaa_01", "Butn_Opaa_02", "Butn_Omaa_02"};
    if (n < 8)
        return naam[n];
    if (n == 23)
        return "Butn_OvOV_08";
    // Both rows count from 01: 8 to 15 become 01 to 08, and 16 to 31 become 01 to 16.
    const QByteArray nr = QByteArray::number(n < 16 ? n - 7 : n - 15).rightJustified(2, '0');
    return (n < 16 ? "Butn_Over_" : "Butn_OvOv_") + nr;
}

static QRect Plek_Voor(int n)
{
    static const int over_x[] = {16, 168, 312, 456, 600, 744, 888, 1032};
    static const int opaa_x[] = {88, 376, 666, 952};
    if (n >= 16)
        return QRect(16 + 72 * (n - 16), 24, 70, 50);
    if (n >= 8)
        return QRect(over_x[n - 8], 128, 120, 25);
    if (n >= 4)
        return QRect(opaa_x[n - 4], 208, 140, 25);
    if (n == 3)
        return QRect(810, 288, 140, 25);
    if (n == 2)
        return QRect(232, 272, 140, 25);
    return QRect(528, 368, 120, 25);
}

rd_kaar Kaar_Gen5(const Fami &fa, uint32_t wd_pers)
{
    // A fixed number of lookups: a person recorded as their own ancestor
    // only repeats names. Person 0 has no parents.
    uint32_t voor[32] = {};
    voor[1] = wd_pers;
    // Rising n matters: voor[n] is filled before its parents are looked up. The last step writes
    // 30 and 31, the end of the array.
    for (int n = 1; n <= 15; ++n) {
        voor[2 * n] = fa.Pers_Rec(voor[n]).wd_vadr;
        voor[2 * n + 1] = fa.Pers_Rec(voor[n]).wd_moed;
    }
    rd_kaar k;
    k.maat = QSize(1184, 429);
    // Unknown ancestors get a box too, or the later indexes would shift.
    for (int n = 1; n <= 31; ++n) {
        rd_vak v;
        v.rect = Plek_Voor(n);
        v.wd_pers = voor[n];
        v.ar_regl = Naam_Pers(fa, voor[n], n >= 16 ? 2 : 1).split(QStringLiteral("\r\n"));
        v.st_naam = Naam_Voor(n);
        v.st_jaar = Jaar_Pers(fa, voor[n]).trimmed();
        k.ar_vak.push_back(v);
    }
    // For n = 5 the parents 10 and 11 are ar_vak[9] and ar_vak[10], the child ar_vak[4].
    for (size_t n = 1; n <= 15; ++n)
        Lijn_Gezn(k, k.ar_vak[2 * n - 1].rect, k.ar_vak[2 * n].rect, k.ar_vak[n - 1].rect);
    return k;
}
