// The rows of the five person lists, shared by the list window and the
// family web site.
#pragma once

#include "family/Unit_Fami.h"

#include "common/Sort_Lijs.h"

#include <QString>
#include <cstdint>

// The row text of person i in list mode by_sort: the sort key (30), the
// person row line and the age (4), joined by ","; empty when the mode leaves
// the person out.
QString Sort_Text(const Fami &fa, uint32_t wd_pers, uint8_t by_sort);
// The rows of list mode by_sort (1 to 5), in their order.
Sort_Lijs Lijs_Sort(const Fami &fa, uint8_t by_sort);
