// The recently opened families, newest first, kept in the user's own
// settings (the XDG config folder), never in a family folder.
#pragma once

#include <QList>
#include <QString>
#include <cstdint>

struct rd_onla {
    QString pad;      // absolute path of the family folder
    int wd_aant = 0;  // persons when it was last opened
    uint8_t by_taal = 1; // its language when it was last left
};

constexpr int MAX_ONLA = 10;

// The list as stored; entries without a path are left out.
QList<rd_onla> Lees_Onla();
// Puts the family in front, drops an older entry of the same folder and
// keeps the newest MAX_ONLA.
void Voeg_Onla(const rd_onla &onla);
// Takes the folder off the list.
void Wis_Onla(const QString &pad);
// True when the folder holds a "Pers.txt" (in any letter case).
bool Fami_Bsta(const QString &pad);
