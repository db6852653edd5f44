// The words for how person B is related to person A, in Dutch and English:
// "B is A's ...". The Dutch words and where they come from are described in
// the README under "Verwantschap".
#pragma once

#include <QString>
#include <cstdint>

// What joins A to B.
enum Verw_Soort : uint8_t {
    VERW_ZELF, // A and B are one person
    VERW_BLOE, // blood: a generations from A up to the common ancestor, b from B
    VERW_PART, // B is A's partner
    VERW_PBLO, // B is a blood relative of A's partner: a from the partner up, b from B
    VERW_BPAR, // B is the partner of A's blood relative R: a from A up, b from R
};

// B's sex as the words need it: 0 man ("M"), 1 woman ("V"), 2 unknown.
uint8_t Gesl_Nr(const QString &st_gesl);

// The term in language taal (1 Dutch, 2 English; empty for any other). half:
// blood siblings who share one parent.
QString Verw_Woor(Verw_Soort soort, int a, int b, bool half, uint8_t gesl, uint8_t taal);

// "Anna is de achternicht van Jan" / "Anna is Jan's second cousin".
// For VERW_ZELF: "Jan is dezelfde persoon als Jan".
QString Verw_Zin(Verw_Soort soort, const QString &naam_a, const QString &naam_b,
                 const QString &woor, uint8_t taal);
// "Jan en Anna zijn niet verwant" / "Jan and Anna are not related".
QString Geen_Verw(const QString &naam_a, const QString &naam_b, uint8_t taal);

// The window's own texts, Dutch and English.
enum Verw_Nr {
    VERW_TITE, // "Verwantschap"
    VERW_PERS, // the label before the edit field of person B
    VERW_KIES, // what the window says before B is chosen
    VERW_WISS, // "Wissel"
    VERW_GRAA, // "graad %1"
    VERW_VIA,  // "via %1"
    VERW_EN,   // " en "
    VERW_LIJS, // the spoken name of the list of relationships
    VERW_MEER, // "en nog %1 verwantschappen" below the first sentences
    VERW_AANT
};
QString Verw_Text(Verw_Nr n, uint8_t taal);
