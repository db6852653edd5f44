// What the loaders of the two family files share while they fill a Fami:
// the accepted lines of a file, put in order once (sorting a whole family
// at the end costs n log n, inserting each line at its place n squared).
#pragma once

#include "family/Lees_Fami.h"
#include "family/Unit_Fami.h"

#include <functional>
#include <vector>

class Fami_Bouw
{
public:
    explicit Fami_Bouw(Fami &fa) : fa(fa) {}
    bool Lees_Pers(const Meld_Plek &meld);
    bool Lees_Part(const Meld_Plek &meld);
    // Sets wd_vadr and wd_moed of every person from the partnerships.
    void Vuln_Oudr();

private:
    void Bouw_Zoek();
    Fami &fa;
};

// A file's accepted lines in the order of the file: where each one's
// fields start in the table's buffer, and its line number.
struct Regl_Plek {
    uint64_t veld;
    int nr;
};

// Puts the lines, whose fields stand in buf, in the order the family's
// lists have always had: by the whole line, compared the Dutch way without
// regard to letter case, the first of lines that compare equal kept.
// regl(r) makes line r's text again. When every leading code (field 0) is
// made of digits, capitals and spaces, the codes' bytes decide and the
// collator only between lines of one code. When more than max lines
// remain, those furthest down the file are dropped and meld says how many
// st_wat ("personen", "partners") were left out, then where.
void Sorteer_Regl(std::vector<Regl_Plek> &lijs, const Veld_Buf &buf,
                  const std::function<QString(const Regl_Plek &)> &regl, uint32_t max,
                  const Meld_Best &meld, const char *st_wat);
