/*
 * Holds the overrides in plain variables shared by the whole process, so a test that lowers them
 * must set 0, 0 again afterwards.
 */
#include "family/Fami_Grns.h"

namespace {

const uint32_t MAX_ECHT = 0xFFFFFFF0u;
uint32_t wd_max_pers = 0, wd_max_part = 0; // 0: the real limit

} // namespace

uint32_t Max_Pers()
{
    return wd_max_pers ? wd_max_pers : MAX_ECHT;
}

uint32_t Max_Part()
{
    return wd_max_part ? wd_max_part : MAX_ECHT;
}

void Zet_Max_Fami(uint32_t pers, uint32_t part)
{
    wd_max_pers = pers;
    wd_max_part = part;
}
