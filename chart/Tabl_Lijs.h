// The tables of the lists, the lineage and the life course, made from the
// family: the same cells in the windows' grids, on paper and in files.
#pragma once

#include "family/Unit_Fami.h"

#include "chart/Blad_Bron.h"

#include <cstdint>
#include <vector>

class Levn_Rijn;
class Sort_Lijs;

// One grid column: its header (pair of ar_text, 0 for the literal "Code"),
// the characters of a row text it shows (1-based first position, length, -1
// up to the end) and its width in pixels.
struct rd_kolm {
    int paar, begn, lang, bree;
};

QString Kop_Text(const rd_kolm &k);
// The cell of column k of a row text; bl_naam for the display surname.
QString Cel_Text(const QString &regl, const rd_kolm &k, bool bl_naam);

// The columns of the person lists.
std::vector<rd_kolm> Kolm_Sort();
// The headers and cells a grid with these columns shows for the list.
rd_tabl Tabl_Lijs(const Sort_Lijs &lijs, const std::vector<rd_kolm> &kolm);
// The father line of wd_pers.
rd_tabl Tabl_Reek(const Fami &fa, uint32_t wd_pers);
// The rows of a life course, the main person's framed rows marked.
rd_tabl Tabl_Levn(const Levn_Rijn &rijn, uint8_t taal);
