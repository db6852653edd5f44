// The couple on which each person is shown, for all persons at once: the
// person's first partnership in table order, the woman on the right, as the
// main window chooses it one person at a time.
#pragma once

#include <cstdint>
#include <vector>

struct rd_paar {
    uint16_t part = 0; // 0: no partnership, the person is shown alone
    uint16_t link = 0;
    uint16_t rech = 0;
};

// One entry per person index 0..wd_aant_pers, in one pass over the
// partnerships.
std::vector<rd_paar> Paar_Tabl();
