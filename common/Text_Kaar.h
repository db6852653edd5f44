// The texts of printing and saving, Dutch and English, chosen by by_taal
// like the captions of ar_text.
#pragma once

#include "common/Unit_Glob.h"

enum Kaar_Nr {
    KAAR_DRUK, // "Afdrukvoorbeeld..." (Ctrl+P)
    KAAR_OPSL, // "Opslaan als PDF, SVG of PNG..." (Ctrl+S)
    KAAR_FOTO, // "met foto's"
    KAAR_KWAR, // "Kwartierstaat"
    KAAR_PARE, // "Parenteel"
    KAAR_INDX, // the heading of a wall chart's index
    KAAR_BLAD, // the index's page column
    KAAR_NAAM, // the index's name column
    KAAR_JARE, // the index's years column
    KAAR_GEZN, // "Gezinsblad", the couple on paper
    KAAR_KIND, // "Kinderen"
    KAAR_VADR, // "Vader"
    KAAR_MOED, // "Moeder"
    KAAR_GBPL, // "Geboorteplaats"
    KAAR_OVPL, // "Plaats van overlijden"
    KAAR_TEKS, // "Tekst"
    KAAR_GENR, // "Generaties" (the number of a wall chart)
    KAAR_FILT, // the save dialog's file types
    KAAR_FOUT, // "%1 kan niet worden geschreven."
    KAAR_WAND, // "Wandkaart over pagina's" (tiled)
    KAAR_VEL,  // "Op één vel" (a print shop's large sheet)
    KAAR_EIGE, // "Eigen breedte (mm)"
    KAAR_SLUI, // "Sluiten"
    KAAR_OPSN, // "Opslaan...", the wall chart window's button
    KAAR_PAPR, // "Papier"
    KAAR_KLEI, // a chart on one sheet would be too small to read
    KAAR_PIXL, // a PNG of the chart would be too large
    KAAR_AANT
};

// Text n in language taal; empty for any other language.
QString Kaar_Text(Kaar_Nr n, uint8_t taal = by_taal);
