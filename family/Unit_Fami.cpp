#include "family/Unit_Fami.h"

std::array<rd_pers, MAX_PERS + 2> ar_pers;
uint16_t wd_aant_pers = 0;
std::array<rd_part, MAX_PART + 2> ar_part;
uint16_t wd_aant_part = 0;
std::array<rd_bron, MAX_PERS + 2> ar_pers_bron;
std::array<rd_bron, MAX_PART + 2> ar_part_bron;

uint16_t wd_pers_reek = 0;
QString st_foto_link;
QString st_foto_rech;

void Wis_Fami()
{
    ar_pers.fill(rd_pers());
    ar_part.fill(rd_part());
    ar_pers_bron.fill(rd_bron());
    ar_part_bron.fill(rd_bron());
    wd_aant_pers = 0;
    wd_aant_part = 0;
    wd_pers_reek = 0;
    st_foto_link.clear();
    st_foto_rech.clear();
}

const rd_pers &Pers_Rec(unsigned i)
{
    return i <= wd_aant_pers ? ar_pers[i] : ar_pers[0];
}

const rd_part &Part_Rec(unsigned i)
{
    static const rd_part leeg;
    return i >= 1 && i < wd_aant_part ? ar_part[i] : leeg;
}
