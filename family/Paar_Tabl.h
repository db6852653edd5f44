// The couple on which a person is shown: the person's first partnership in
// table order, the woman on the right.
#pragma once

#include <cstdint>
#include <vector>

struct rd_paar {
    uint16_t part = 0; // 0: no partnership, the person is shown alone
    uint16_t link = 0;
    uint16_t rech = 0;
};

// The couple of person wd_pers: its left and right person and partnership;
// false, with link the person itself, when the person has none.
bool Zoek_Paar(uint16_t wd_pers, uint16_t &link, uint16_t &rech, uint16_t &part);

// The couples of all persons: one entry per person index 0..wd_aant_pers.
std::vector<rd_paar> Paar_Tabl();
