// A GEDCOM file as a new family folder: "Pers.txt", "Part.txt", "Foto\",
// "Text\". Everything that is not carried over as it is, is named in the
// report; nothing is dropped without a word. The files are written into a
// temporary folder beside the new one and moved into place at the end, so
// that an interrupted import leaves no half family, and nothing is ever
// overwritten.
#pragma once

#include "family/Lees_Fami.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

struct Impo_Uitk {
    int aant_pers = 0, aant_part = 0, aant_foto = 0, aant_text = 0;
    int aant_datm = 0, aant_knip = 0, aant_plts = 0;
    QMap<QString, int> ar_tag; // tags not carried over, by tag
    int aant_meld = 0;         // messages other than the summary
    bool bl_gedn = false;      // the new folder is there
};

// Where pictures may come from besides the GEDCOM file's folder and below
// (ar_media), and a question for more when the file names pictures
// elsewhere: given those FILE names, it returns further folders.
struct Impo_Opti {
    QStringList ar_media;
    std::function<QStringList(const QStringList &)> vraag_media;
};

// Imports st_in into the folder st_map (made when missing; refused when it
// holds "Pers.txt" or "Part.txt"). Every message reaches meld in line
// order as {st_in as given, line, text}, in Dutch (by_taal 1) or English
// (2); the summary follows as information (bl_info). With bl_rapp the
// report is also written into the new folder as "Import.txt". Every file
// taken in is named in the report as information.
Impo_Uitk Impo_Gedc(const QString &st_in, const QString &st_map, uint8_t by_taal,
                    const Meld_Plek &meld, bool bl_rapp = false, const Impo_Opti &opti = {});

// For tests: the import's writes fail as on a full disk once this many
// bytes are written (-1: never).
extern qint64 impo_vol_na;
