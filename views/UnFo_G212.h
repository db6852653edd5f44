// The 2-1-2 generations view: the couple on display with both sets of
// parents and grandparents above, the couple's children (each with the
// child's first partner) below, and under each child the call names of that
// child's own children. A click on a relative shows that relative's couple
// in the main window.
#pragma once

#include "views/Teke_Lijn.h"

#include <array>

struct rd_vak;

class TForm_G212 : public TForm_Lijn
{
    Q_OBJECT
public:
    // The couple wd_link, wd_rech of partnership wd_part.
    TForm_G212(QWidget *ouder, Fami_Ptr fami, Pers_Keus *keus, uint32_t wd_link, uint32_t wd_rech,
               uint32_t wd_part);

    void Display() override;

    // The person on each grandparent button, in the order of Butn_Grot.
    std::array<uint32_t, 8> wd_grot{};

    // Butn_VaVa_Link, Butn_VaMo_Link, Butn_MoVa_Link, Butn_MoMo_Link and the
    // four _Rech twins.
    std::array<TButn *, 8> Butn_Grot{};
    // Butn_Vadr_Link, Butn_Moed_Link, Butn_Vadr_Rech, Butn_Moed_Rech.
    std::array<TButn *, 4> Butn_Oudr{};
    TButn *Butn_Pers_Link, *Butn_Pers_Rech;
    std::array<TButn *, 11> Butn_Kin{}; // 1..10: Butn_Kin1 .. Butn_KinA
    std::array<TButn *, 11> Butn_Kkn{}; // 1..10: Butn_Kkn1 .. Butn_KknA

private:
    const uint32_t m_link, m_rech, m_part;
    // A pair of buttons hands back its first person: "Moeder" the father.
    void Butn_Vadr_LinkClick();
    void Butn_Vadr_RechClick();
    void Butn_GrotClick(int i);
    void Butn_KinClick(int k);
    // What a click on button k, showing box v, does.
    QString Tip_Klik(const TButn *k, const rd_vak &v) const;
};
