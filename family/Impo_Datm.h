// A GEDCOM date as a date of the family files: "dd-mm-yyyy", "??-mm-yyyy"
// for a month and year, "??-??-yyyy" for a year. What the family files
// cannot hold as it is comes back with the reason, so that it is reported.
#pragma once

#include <QString>

enum class Datm_Wijz {
    Geen,     // carried over as it is
    Ongeveer, // ABT, CAL, EST: the date kept
    Grens,    // BEF, AFT: the date kept
    Tussen,   // BET/AND, FROM/TO: the first date kept
    Dubbel,   // "1750/51": the later year kept
    Kalender, // another calendar, converted exactly
    Uitleg,   // INT: the date kept, the phrase not
    Kale_Niet, // another calendar, not exactly convertible: left empty
    Frase,    // a date phrase: left empty
    Ongeldig, // no GEDCOM date: left empty
};

struct Impo_Datm {
    QString st_datm;
    Datm_Wijz wijz = Datm_Wijz::Geen;
};

Impo_Datm Lees_Datm(const QString &st_gedc);
