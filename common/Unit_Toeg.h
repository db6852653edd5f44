// Names that screen readers speak for controls whose caption alone says
// too little: whose picture, whose parents, which child. Dutch and English,
// chosen by by_taal like the captions of ar_text.
#pragma once

#include "common/Unit_Glob.h"

enum Toeg_Nr {
    TOEG_FOTO, // "Foto van %1"
    TOEG_PAAR, // "%1 en %2"
    TOEG_OUDR, // "Ouders: %1"
    TOEG_KIND, // "Kind: %1"
    TOEG_KLKN, // "Kleinkinderen: %1"
    TOEG_TEKS, // "Tekst over %1"
    TOEG_G212, // the 2-1-2 button, whose caption stays Dutch
    TOEG_VORI, // the photo window's "<"
    TOEG_VOLG, // the photo window's ">"
    TOEG_HIST, // the history themes of the life course
    TOEG_VOND, // the search window's grid
    // Tooltips: what a click does.
    TOEG_WISL, // the flag, in the language it switches to: "Switch to English"
    TOEG_GROO, // a photograph: "Klik om de foto groot te zien"
    TOEG_NAAR, // a person's name: "Klik om naar %1 te gaan"
    TOEG_TERG, // a view's own person: "Klik om terug te gaan"
    TOEG_DICH, // the large photograph: "Klik om de foto te sluiten"
    TOEG_VERH, // the photo window's context menu: keep the proportions
    TOEG_AANT
};

// Text n in language taal; empty for any other language.
QString Toeg_Text(Toeg_Nr n, uint8_t taal = by_taal);
