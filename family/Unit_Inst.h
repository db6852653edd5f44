// The settings file "Telgboek.ini" in the family's folder: the main
// window's place and size, the person on display, the language, the
// chosen history themes and how photographs fill their frames, kept from
// one run to the next.
#pragma once

#include "family/Unit_Fami.h"

#include <QString>
#include <cstdint>

struct rd_inst {
    int wd_topp = 0;    // [Form] HoofTopp: top edge of the main window
    int wd_link = 0;    // [Form] HoofLink: left edge
    int wd_bree = 792;  // [Form] HoofBree: width, frame included
    int wd_hoog = 444;  // [Form] HoofHoog: height, frame included
    uint32_t wd_pers_link = 1; // [Begn] PersBegn: left person's index
    uint8_t by_taal = 1;       // [Begn] Taal: 1 Dutch, 2 English
    QString st_levn_hist;      // [Hist] Hist: chosen themes, each followed by ","
    bool bl_verh = false;      // [Foto] Verhouding: 1 keeps photographs' proportions
    bool bl_gelz = false;      // the file was there and read
};

// Reads the settings; missing file, section, key or a value that is no
// whole number of the field's range gives the default, and so does a file
// over 1 MiB or one that is no regular file. Does not create the file.
// PersBegn is checked against the loaded persons by Test_Begn.
rd_inst Lees_Inst(const QString &st_map);

// A start person of 0 or past the loaded persons starts with person 1.
class Fami;
uint32_t Test_Begn(const Fami &fa, uint32_t wd_pers_link);

// Writes the eight entries, keeping every other entry of the file, and
// replaces the file in one step. False when it could not be written, and
// without writing when the name is a link, no regular file, or a file that
// could not be read (too large, unreadable): such a file stays as it is.
bool Schr_Inst(const QString &st_map, const rd_inst &inst);
