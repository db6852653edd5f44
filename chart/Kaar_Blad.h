// What the views without a chart put on paper, made from the family alone
// so that the windows and the command line print the same.
#pragma once

#include "family/Unit_Fami.h"

#include "chart/Blad_Bron.h"

#include <cstdint>

// The family group sheet of a couple: both persons side by side with their
// parents, the marriage, the children with their years, and the texts of
// both persons in the current language. wd_part 0: a person alone.
std::vector<rd_tabl> Tabl_Gezn(const Fami &fa, uint32_t wd_link, uint32_t wd_rech, uint32_t wd_part);

// The footer of every page: the family's folder name and today's date.
QString Voet_Text(const Fami &fa);
