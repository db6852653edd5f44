// A GEDZIP archive: a zip that holds "gedcom.ged" and the pictures it
// names, by paths inside the archive. It is unpacked into a folder of our
// own and imported from there. An archive that would climb out of that
// folder, holds a link, or unpacks to far more than it holds (a zip bomb)
// is refused whole.
#pragma once

#include <QString>
#include <cstdint>

// A zip archive, known by its first bytes whatever its name: ".gdz" is
// also another program's backup.
bool Is_Zip(const QString &st_pad);

// Unpacks st_zip into the existing empty folder st_map. The path of its
// "gedcom.ged" there, or empty with the reason in fout (in Dutch for
// by_taal 1, English for 2).
QString Gedz_Uitp(const QString &st_zip, const QString &st_map, uint8_t by_taal, QString &fout);
