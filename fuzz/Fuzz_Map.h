// What every fuzz target shares: a family folder of its own as working
// directory, files written into it, and a check that ends the run with a
// finding when a promise of the code is broken.
#pragma once

#include <QByteArray>
#include <cstddef>
#include <cstdint>

// Makes the folder (once) and moves into it; today is fixed, so that a
// finding replays the same way on any day.
void Fuzz_Map();

// Writes the bytes to the file at the platform path naam in the folder.
void Fuzz_Schr(const char *naam, const QByteArray &data);

// A broken promise: report it and stop, as a sanitizer would.
[[noreturn]] void Fuzz_Fout(const char *wat);
#define FUZZ_TEST(cond)                                                                  \
    do {                                                                                 \
        if (!(cond))                                                                     \
            Fuzz_Fout(#cond);                                                            \
    } while (0)
