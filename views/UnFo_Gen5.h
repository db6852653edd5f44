// The 5 generations view: one person with the ancestors up to the
// great-great-grandparents, 31 buttons joined by family connectors. A click
// on an ancestor shows that ancestor's couple in the main window; a click
// beside the buttons does nothing.
#pragma once

#include "views/Teke_Lijn.h"

#include <array>

class TForm_Gen5 : public TForm_Lijn
{
    Q_OBJECT
public:
    // The ancestors of person wd_pers.
    TForm_Gen5(QWidget *ouder, Fami_Ptr fami, Pers_Keus *keus, uint32_t wd_pers);

    void Display() override;

    // Ancestor n (1..31) is the person; the father of n is 2n, the mother
    // 2n + 1. Index 0 is unknown.
    std::array<uint32_t, 32> wd_voor{};
    // The button of ancestor n: Butn_Pers, Butn_Vadr, Butn_Moed,
    // Butn_Opaa_01 ... Butn_Omaa_02, Butn_Over_01 ... 08, Butn_OvOv_01 ... 16.
    std::array<TButn *, 32> Butn_Voor{};

private:
    const uint32_t m_pers;
    // A pair of buttons hands back its first (even-numbered) ancestor.
    void Butn_VoorClick(int n);
};
