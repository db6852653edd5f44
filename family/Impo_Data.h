// What the GEDCOM import gathers before it writes: the persons and
// partnerships as the family files hold them, the texts, the pictures, and
// the messages in line order. Shared by its reading and its writing half.
#pragma once

#include "family/Unit_Fami.h"

#include <QByteArray>
#include <QHash>
#include <QIODevice>
#include <QMap>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

struct Impo_Foto {
    QString st_file; // FILE as written
    int nr = 0;
};

struct Impo_Pers {
    int nr = 0; // the INDI line
    QString refn, code;
    int nr_refn = 0;
    QString naam, doop, roep, gesl, gebo, gbpl, wnpl, over, ovpl, telf, mail;
    QStringList nede, engl, tijd; // the sections of "Text\<code>.txt"
    QList<Impo_Foto> foto;
};

struct Impo_Part {
    int nr = 0; // the FAM line
    int husb = -1, wife = -1; // person indexes, -1 for none
    std::vector<int> kind;
    QString trbg, trpl, tren, wnpl;
    QList<Impo_Foto> foto;
};

struct Impo_Uitg {
    int nr = 0;
    int pers = -1; // the message is about this person: its code goes in front
    QString text;
};

class Impo_Fami
{
public:
    explicit Impo_Fami(uint8_t by_taal) : taal(by_taal) {}
    uint8_t taal;
    std::vector<Impo_Pers> pers;
    std::vector<Impo_Part> part;
    std::vector<Impo_Uitg> uitg;
    int aant_datm = 0, aant_knip = 0;
    int aant_plts = 0; // places shortened to their town

    QString T(const char *nl, const char *en) const { return QString::fromUtf8(taal == 2 ? en : nl); }
    void Meld(int nr, const QString &text, int wd_pers = -1) { uitg.push_back({nr, wd_pers, text}); }
};

// The fixed columns of the family files.
enum : uint8_t {
    LANG_CODE = 5, LANG_NAAM = 20, LANG_DOOP = 30, LANG_ROEP = 20, LANG_DATM = 10,
    LANG_PLTS = 20, LANG_TELF = 16, LANG_MAIL = 40, LANG_PNAM = 10, LANG_KIND = 59,
};

// Reads every record of the GEDCOM file into fami: persons, partnerships,
// texts and pictures, pointers resolved, codes given, messages gathered. The
// tags not carried over, each with its count and first line.
QMap<QString, QPair<int, int>> Impo_Lees(QIODevice &dev, Impo_Fami &fami);

// Windows-1252 when every character fits, else UTF-8 with a byte order mark.
QByteArray Impo_Codr(const QString &text);

// Writes the family into the folder map (which exists and is empty): the
// files and pictures, each write or picture that fails reported. The
// pictures' FILE names are looked up from the GEDCOM's folder ged_map.
struct Impo_Tel {
    int aant_foto = 0, aant_text = 0;
};
bool Impo_Schr(Impo_Fami &fami, const QString &map, const QString &ged_map, Impo_Tel &tel);

// Moves the written family from the temporary folder temp into map: a
// rename when map does not exist, else file by file, "Pers.txt" last and
// nothing overwritten. The error when that fails, else empty.
QString Impo_Zet(const QString &temp, const QString &map);
