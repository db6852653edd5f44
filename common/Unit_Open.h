// The texts of opening a family: the start window, the folder chooser and
// reading the family again. Dutch and English, chosen by by_taal like the
// captions of ar_text.
#pragma once

#include "common/Unit_Glob.h"

enum Open_Nr {
    OPEN_ONLA, // the list of recently opened families
    OPEN_MAP,  // "Open a family folder…"
    OPEN_GEDC, // "Import a GEDCOM file…"
    OPEN_KIES, // the folder chooser's caption
    OPEN_PERS, // a person count in the list: "%1 persons"
    OPEN_WEG,  // a family that has gone, shown in the list
    OPEN_WEGM, // the message when one that has gone is chosen
    OPEN_GEEN, // the message when a chosen folder holds no family
    OPEN_SLUI, // closes the start window
    OPEN_GEDK, // the GEDCOM file chooser's caption
    OPEN_IMPF, // nothing imported: the file and the first message
    OPEN_IMPM, // imported, with messages in the folder's Import.txt
    OPEN_MEDV, // the GEDCOM names pictures outside its folder: choose a folder?
    OPEN_MEDK, // the chooser of that folder's caption
    OPEN_AANT
};

// Text n in language taal; empty for any other language.
QString Open_Text(Open_Nr n, uint8_t taal = by_taal);
