#include "family/Fami_Grns.h"

namespace {
// A partnership's lookup keeps its index doubled beside which partner.
const uint32_t MAX_PERS = 0xFFFFFFF0u, MAX_PART = 0x7FFFFFF0u;
uint32_t g_max_pers = 0, g_max_part = 0;
} // namespace

uint32_t Max_Pers()
{
    return g_max_pers ? g_max_pers : MAX_PERS;
}

uint32_t Max_Part()
{
    return g_max_part ? g_max_part : MAX_PART;
}

void Zet_Max_Fami(uint32_t pers, uint32_t part)
{
    g_max_pers = pers;
    g_max_part = part;
}
