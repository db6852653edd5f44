// What every fuzz target shares: a family folder of its own, files written
// into it, and a check that ends the run with a finding when a promise of
// the code is broken.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

// Makes the folder (once) and returns its absolute path; today is fixed, so
// that a finding replays the same way on any day.
const QString &Fuzz_Map();

// The path of the file at the platform path naam in the folder.
QString Fuzz_Pad(const char *naam);

// Writes the bytes to the file at the platform path naam in the folder.
void Fuzz_Schr(const char *naam, const QByteArray &data);

// A broken promise: report it and stop, as a sanitizer would.
[[noreturn]] void Fuzz_Fout(const char *wat);
#define FUZZ_TEST(cond)                                                                  \
    do {                                                                                 \
        if (!(cond))                                                                     \
            Fuzz_Fout(#cond);                                                            \
    } while (0)
