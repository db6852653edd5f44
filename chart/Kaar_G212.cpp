#include "chart/Kaar_Geom.h"

#include <optional>

#include "family/Unit_Fami.h"
#include "family/Unit_Zoek.h"

#include <QtGlobal>

namespace
{

// The generation views are 1200 pixels wide, frame included; the children
// are centred on that width.
constexpr int VENS_BREE = 1200;

rd_vak Vak(const Fami &fa, const char *naam, int x, int y, int b, int h, uint32_t p)
{
    rd_vak v;
    v.rect = QRect(x, y, b, h);
    v.wd_pers = p;
    v.ar_regl << Naam_Pers(fa, p, 1);
    v.st_naam = naam;
    v.st_jaar = Jaar_Pers(fa, p).trimmed();
    return v;
}

// The child's first partnership in table order: the partner and the
// partnership. A child whose code was not found (index 0) has no family:
// searching for 0 would only find some partnership with an unknown partner.
std::optional<rd_part> Eers_Part(const Fami &fa, uint32_t c, uint32_t &wd_part)
{
    wd_part = 0;
    const uint32_t i = c != 0 ? fa.Eerst_Part(unsigned(c)) : 0;
    if (i == 0)
        return std::nullopt;
    const rd_part p = fa.ar_part[i];
    wd_part = p.wd_cod1 == c ? p.wd_cod2 : p.wd_cod1;
    return p;
}

} // namespace

rd_kaar Kaar_G212(const Fami &fa, uint32_t wd_link, uint32_t wd_rech, uint32_t wd_part)
{
    static const char *const eind[] = {"", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A"};
    rd_kaar k;
    k.maat = QSize(1184, 546);

    // Grandparents in the order of their partnership record, whatever
    // their sex: VaVa, VaMo, MoVa, MoMo of the left person, then the right.
    const uint32_t oudr[] = {fa.Pers_Rec(wd_link).wd_vadr, fa.Pers_Rec(wd_link).wd_moed,
                             fa.Pers_Rec(wd_rech).wd_vadr, fa.Pers_Rec(wd_rech).wd_moed};
    static const char *const grot[] = {"Butn_VaVa_Link", "Butn_VaMo_Link", "Butn_MoVa_Link",
                                       "Butn_MoMo_Link", "Butn_VaVa_Rech", "Butn_VaMo_Rech",
                                       "Butn_MoVa_Rech", "Butn_MoMo_Rech"};
    for (int i = 0; i < 4; ++i) {
        uint32_t g1 = 0, g2 = 0;
        Zoek_Oudr(fa, oudr[i], g1, g2);
        k.ar_vak.push_back(Vak(fa, grot[2 * i], 8 + 146 * 2 * i, 8, 140, 25, g1));
        k.ar_vak.push_back(Vak(fa, grot[2 * i + 1], 8 + 146 * (2 * i + 1), 8, 140, 25, g2));
    }
    static const char *const naam_oudr[] = {"Butn_Vadr_Link", "Butn_Moed_Link", "Butn_Vadr_Rech",
                                            "Butn_Moed_Rech"};
    static const int oudr_x[] = {58, 354, 650, 936};
    for (int i = 0; i < 4; ++i)
        k.ar_vak.push_back(Vak(fa, naam_oudr[i], oudr_x[i], 88, 180, 25, oudr[i]));
    k.ar_vak.push_back(Vak(fa, "Butn_Pers_Link", 204, 168, 180, 25, wd_link));
    k.ar_vak.push_back(Vak(fa, "Butn_Pers_Rech", 794, 168, 180, 25, wd_rech));
    for (int i = 0; i < 4; ++i)
        Lijn_Gezn(k, k.ar_vak[size_t(2 * i)].rect, k.ar_vak[size_t(2 * i + 1)].rect,
                  k.ar_vak[size_t(8 + i)].rect);
    Lijn_Gezn(k, k.ar_vak[8].rect, k.ar_vak[9].rect, k.ar_vak[12].rect);
    Lijn_Gezn(k, k.ar_vak[10].rect, k.ar_vak[11].rect, k.ar_vak[13].rect);

    // The couple line, drawn also without children.
    const QRect L = k.ar_vak[12].rect, R = k.ar_vak[13].rect;
    const int xL = L.x() + L.width() / 2, xR = R.x() + R.width() / 2;
    const int yB = L.y() + L.height(), yC = 232, yM = (yB + yC) / 2;
    k.ar_lijn.emplace_back(xL, yB, xL, yM);
    k.ar_lijn.emplace_back(xR, yB, xR, yM);
    k.ar_lijn.emplace_back(xL, yM, xR, yM);

    // The children's row, centred under the couple.
    const rd_part &midd = fa.Part_Rec(wd_part);
    const int n = wd_part ? qMin<int>(midd.by_telk, MAX_KIND) : 0;
    const int h = 55, s = 118;
    const int x0 = VENS_BREE / 2 - 40 - n * h;
    k.ar_lijn.emplace_back(x0 + h + 8, yM, n * s + x0 - h + 8, yM);
    for (int j = 1; j <= n; ++j) {
        const int x = x0 + (j - 1) * s;
        k.ar_lijn.emplace_back(x + h + 8, yM, x + h + 8, yC);
        const uint32_t c = midd.ar_kind[size_t(j)];
        uint32_t wd_ptnr = 0;
        const std::optional<rd_part> fami = Eers_Part(fa, c, wd_ptnr);
        rd_vak kind = Vak(fa, nullptr, x, yC, 110, 51, c);
        kind.st_naam = QByteArray("Butn_Kin") + eind[j];
        if (wd_ptnr != 0) {
            kind.wd_part = wd_ptnr;
            kind.ar_regl << Naam_Pers(fa, wd_ptnr, 1);
        }
        k.ar_vak.push_back(kind);

        const int g = fami ? qMin<int>(fami->by_telk, MAX_KIND) : 0;
        rd_vak kkn;
        for (int i = 1; i <= g; ++i)
            kkn.ar_regl << fa.Pers_Rec(fami->ar_kind[size_t(i)]).st_roep();
        if (g == 0)
            continue;
        kkn.rect = QRect(x, 328, 110, 15 * g + 10);
        kkn.st_naam = QByteArray("Butn_Kkn") + eind[j];
        k.ar_vak.push_back(kkn);
        k.ar_lijn.emplace_back(x + h, yC + 51, x + h, 328);
    }
    return k;
}
