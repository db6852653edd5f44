// The couple on which a person is shown: the person's first partnership in
// table order, the woman on the right.
#pragma once

#include "family/Unit_Fami.h"

#include <cstdint>
#include <vector>

struct rd_paar {
    uint32_t part = 0; // 0: no partnership, the person is shown alone
    uint32_t link = 0;
    uint32_t rech = 0;
};

// The couple of person wd_pers: its left and right person and partnership;
// false, with link the person itself, when the person has none.
bool Zoek_Paar(const Fami &fa, uint32_t wd_pers, uint32_t &link, uint32_t &rech, uint32_t &part);

// The couples of all persons: one entry per person index 0..wd_aant_pers.
std::vector<rd_paar> Paar_Tabl(const Fami &fa);
