// The loaded family as GEDCOM 5.5.1 in UTF-8, the form every genealogy
// program reads: one INDI per person, one FAM per partnership, with the
// photographs and personal texts below the working directory. It only reads.
#pragma once

#include "family/Unit_Fami.h"

#include "family/Lees_Fami.h"

#include <QByteArray>
#include <QString>

// A date of the family files as a GEDCOM date: "14-03-1842" -> "14 MAR 1842",
// "??-03-1842" -> "MAR 1842", "??-??-1842" -> "1842"; empty for an empty or
// wholly unknown date. A text that is no date comes back as a date phrase,
// "(31-02-1900)", with bl_goed false.
QString Gedc_Datm(const QString &st_datm, bool *bl_goed = nullptr);

// The whole family, from HEAD (source Telgboek, version st_vers) to TRLR.
// What cannot be carried over as it is goes to meld, one message each, with
// the file and line of the person or partnership. The pictures are named
// relative to the folder st_basis, where the GEDCOM file goes, so that an
// import finds them; without it relative to the family folder. Each
// personal text's sections are NOTEs with a _SECT line naming the section.
QByteArray Schr_Gedc(const Fami &fa, const QString &st_vers, const Meld_Plek &meld,
                     const QString &st_basis = QString());
