// File names as the family's Windows machine wrote them ("Foto\A0001.jpg"),
// relative to the family's folder, turned into paths of this platform.
#pragma once

#include <QString>

class Fami;

// The path of the existing file that the Windows name names inside the
// folder st_map, that folder's path in front. When the exact name does not exist, a folder or
// file whose name differs only in letter case is taken (the family's files
// come from a case-insensitive file system). Empty when there is no such
// regular file, or when the name could lead out of the working directory (an
// absolute name, a drive, "." or "..", a "/" inside a part). A file in other
// letter case whose name, before its extension, the family's codes name
// exactly (a code, a code and a letter, two codes, two codes and a letter)
// belongs to that person or couple and is never taken for another:
// "A0003.jpg" is not a0003's photograph when A0003 is in the family fa too.
QString Best_Pad(const QString &st_map, const QString &st_naam, const Fami *fa = nullptr);

// True when no part of the Windows name could lead out of its folder (see
// Best_Pad).
bool Best_Veil(const QString &st_naam);

// The same for a folder ("Hist").
QString Best_Map(const QString &st_map, const QString &st_naam);

// Forgets the folder listings kept for the letter-case search (each is
// also renewed when its folder changes).
void Wis_Best_Cach();

inline bool Best_Bsta(const QString &st_map, const QString &st_naam)
{
    return !Best_Pad(st_map, st_naam).isEmpty();
}
