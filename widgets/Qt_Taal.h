// Qt's own texts (the file dialogs, the print preview, the standard
// buttons) in the interface's language, from the translations Qt ships.
#pragma once

#include <cstdint>

// 1 Dutch, 2 English (Qt's own language). Without Qt's Dutch translations
// installed, its texts stay English. Safe to call on every language switch.
void Zet_Qt_Taal(uint8_t taal);
