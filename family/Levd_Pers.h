// Who may still be alive, for what is published outside the family.
#pragma once

#include "family/Unit_Fami.h"

#include <vector>

// One entry per person index 0..wd_aant_pers: true unless a death date is
// recorded, the person was born too long ago to be alive (Verm_Over), or
// has a child born more than MAX_LEVN_JAAR years ago. A person of whom
// nothing says so counts as living.
std::vector<bool> Levd_Pers(const Fami &fa);
