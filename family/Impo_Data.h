// What the GEDCOM import gathers before it writes: the persons and
// partnerships as the family files hold them, the texts, the pictures, and
// the messages in line order. Shared by its reading and its writing half.
#pragma once

#include "family/Unit_Fami.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QIODevice>
#include <QMap>
#include <QSet>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

struct Impo_Foto {
    QString st_file; // FILE as written
    int nr = 0;
};

// One note in a section of "Text\<code>.txt", lines apart by '\n'. A note
// record's text is shared by every person who points to it, never copied.
struct Impo_Note {
    QString text;
    int nr = 0;         // the NOTE line
    bool bl_wijs = false; // a pointer whose record has not been found
};

struct Impo_Pers {
    int nr = 0; // the INDI line
    QString refn, code;
    int nr_refn = 0;
    QString naam, doop, roep, gesl, gebo, gbpl, wnpl, over, ovpl, telf, mail;
    // The sections of "Text\<code>.txt": the notes in Dutch and English, the
    // time line's rows, then the notes meant for the time line.
    QList<Impo_Note> nede, engl;
    QStringList tijd;
    QList<Impo_Note> hist;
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
    bool bl_info = false; // for the record, no loss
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
    bool bl_te_veel = false; // more persons or partnerships than the tables take: no codes given

    // A name or place read before gives its letters to the same one read
    // again: a family repeats them, and a million copies cost a million blocks.
    QSet<QString> ar_deel;
    QString Deel(const QString &st)
    {
        if (st.isEmpty())
            return st;
        if (const auto it = ar_deel.constFind(st); it != ar_deel.constEnd())
            return *it;
        if (ar_deel.size() < (1 << 16))
            ar_deel.insert(st);
        return st;
    }

    QString T(const char *nl, const char *en) const { return QString::fromUtf8(taal == 2 ? en : nl); }
    void Meld(int nr, const QString &text, int wd_pers = -1) { uitg.push_back({nr, wd_pers, text}); }
    void Info(int nr, const QString &text, int wd_pers = -1) { uitg.push_back({nr, wd_pers, text, true}); }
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

// The persons' codes: a letter and four digits for as long as those last,
// then five digits and capitals counted in base 36, "00000" to "ZZZZZ".
// A0000 and Z9999 are never given: the readers keep them for themselves.
constexpr uint32_t AANT_CODE36 = 36u * 36u * 36u * 36u * 36u;
// Every five-character code but the two kept back: a person with a REFN
// code takes one of these too, so this many persons always get a code.
constexpr uint32_t AANT_CODE = AANT_CODE36 - 2;
// The most persons an import takes: as many as the tables hold and the
// codes go round.
uint32_t Impo_Max_Pers();
// Code number n of the counting in base 36; empty from AANT_CODE36 on.
QString Code_Volg(uint32_t n);
// The number of a code of five digits and capitals, -1 for any other text.
int64_t Code_Getl(const QString &code);

// Gives the codes, each once: the taken ones are one bit per number, so
// that millions of codes cost a few megabytes, not a set of strings.
class Code_Gene
{
public:
    Code_Gene();
    // Marks a code (a REFN kept) as taken: false when it is no code or was taken.
    bool Neem(const QString &code);
    bool Bezet(const QString &code) const;
    // The next free code for a surname that begins with letter lett (0 for
    // A): that letter's next number, else the next letter's, else the next
    // of the counting in base 36; as its number, -1 when all are taken.
    int64_t Geef_Getl(int lett);
    QString Geef(int lett);

private:
    bool Vrij(uint32_t n) const { return !(m_bezet[n >> 6] >> (n & 63) & 1); }
    void Zet(uint32_t n) { m_bezet[n >> 6] |= uint64_t(1) << (n & 63); }
    std::vector<uint64_t> m_bezet;
    int m_ar_volg[26];
    bool m_bl_lett = true; // some letter has numbers left
    uint32_t m_volg36 = 0;
};

// Windows-1252 when every character fits, else UTF-8 with a byte order mark.
QByteArray Impo_Codr(const QString &text);

// A person's text holds at most this many characters in each section; the
// notes that do not fit are left out, reported.
constexpr qsizetype MAX_SECT = 1 << 20;

// The pictures' FILE names, looked up in the GEDCOM's folder (the first) and
// the other folders pictures may come from, and nowhere else: every path is
// judged after its links are resolved.
class Foto_Zoek
{
public:
    explicit Foto_Zoek(const QStringList &ar_map);
    void Voeg_Toe(const QString &map);
    // The file to take, canonical; empty when there is none inside the
    // folders, whether or not it exists elsewhere.
    QString Zoek(const QString &st_file);
    // A FILE that names a place outside the folders, and is not found inside.
    bool Buiten(const QString &st_file);
    // The path to show: relative to the GEDCOM's folder when inside it.
    QString Toon(const QString &pad) const;

private:
    QString Binn(const QString &pad) const;
    void Lijs();
    QStringList m_map; // canonical
    bool m_bl_lijs = false;
    QHash<QString, QString> m_pad, m_naam;
};

// Writes the family into the folder map (which exists and is empty): the
// files and pictures, each picture that cannot be taken reported. A write
// that fails stops it all with a message that names the file (under the
// folder's shown name st_toon) and the system's reason: false then.
struct Impo_Tel {
    int aant_foto = 0, aant_text = 0;
};
bool Impo_Schr(Impo_Fami &fami, const QString &map, const QString &st_toon, Foto_Zoek &zoek,
               Impo_Tel &tel);

// Writes data as the file pad, checked to its close; the system's reason
// when that fails (the partial file removed), else empty.
QString Impo_Schr_Best(const QString &pad, const QByteArray &data);

// A file of the import, written piece by piece; every write is checked, and
// the close. A file not closed well is removed.
class Impo_Uit
{
public:
    explicit Impo_Uit(const QString &pad);
    ~Impo_Uit();
    bool Schr(const QByteArray &data);
    // Flushes and closes; false (and Fout says why) when anything failed,
    // the partial file then removed.
    bool Sluit();
    QString Fout() const { return m_fout; }

private:
    QFile m_file;
    QString m_fout;
    bool m_bl_dicht = false;
};

// Moves the written family from the temporary folder temp into map: a
// rename when map does not exist, else file by file, "Pers.txt" last and
// nothing overwritten. The error when that fails, else empty.
QString Impo_Zet(const QString &temp, const QString &map);
