// What the loaders accept but a reader of the family would call a mistake:
// dates that are no dates or that cannot be, children and parents whose
// ages do not fit, codes that name nobody, a line of fathers that goes
// round, photographs and texts of persons who are not in the family.
#pragma once

#include "family/Unit_Fami.h"

#include "family/Lees_Fami.h"

#include <cstdint>

// Checks the loaded tables and the folders "Foto" and "Text" of the working
// directory. Each finding goes to meld with the file and line of its person
// or partnership (a photograph or text file by its own name), in the order
// of the files and their lines, in language taal (1 Dutch, 2 English).
// Partners of the same sex are information, not a mistake.
void Test_Fami(const Fami &fa, uint8_t taal, const Meld_Plek &meld);
