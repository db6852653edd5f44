// Loaders of the two family files, "Pers.txt" and "Part.txt", and the pass
// that gives every person a father and a mother. Faults in the files are
// reported line by line through meld and loading goes on; the viewer shows
// each message in a modal box, telgboek-check prints them with their file
// and line, tests collect them.
#pragma once

#include "common/Sort_Lijs.h"
#include "family/Unit_Fami.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

using Meld_Func = std::function<void(const QString &)>;

// One message about a file of the family: the file, the line as an editor
// numbers it (0 when the message is about the whole file), and the text
// the viewer shows. Information (bl_info) is no mistake.
struct Meld_Regl {
    QString best;
    int nr = 0;
    QString text;
    bool bl_info = false;
    // A line the loader skipped as no line of the family: the viewer does
    // not show these, the checker does.
    bool bl_over = false;
};
using Meld_Plek = std::function<void(const Meld_Regl &)>;

// The message as compilers write theirs: "Pers.txt:12: text", or
// "Pers.txt: text" for the file as a whole; information as "info: text".
QString Plek_Text(const Meld_Regl &meld);

// Reads "Pers.txt" and "Part.txt" of the folder st_map into a family and
// gives every person a father and a mother. Null when either file is
// missing or unreadable (one message says which and why): start-up stops.
// Every message reaches meld.
std::shared_ptr<Fami> Lees_Fami(const QString &st_map, const Meld_Plek &meld);
// The same with the texts alone, without skipped lines: at most MAX_MELD
// of Meld_Perk for each file, then how many more there were.
std::shared_ptr<Fami> Lees_Fami(const QString &st_map, const Meld_Func &meld);

// A person's or partnership's line made again from its fields, as the file
// holds it when its separators are right; the start marker as the loader
// adds it.
QString Pers_Regl(const rd_pers &p);
QString Part_Regl(const rd_part &p);

// The messages about one file: the first MAX_MELD are passed on one by one,
// the rest only counted, and Slot then tells how many more there were, so
// that a file of a hundred thousand faulty lines costs one more box, not
// a hundred thousand.
class Meld_Perk
{
public:
    static constexpr int MAX_MELD = 20;
    Meld_Perk(const Meld_Func &meld, const QString &st_naam);
    Meld_Perk(const Meld_Perk &) = delete;
    Meld_Perk &operator=(const Meld_Perk &) = delete;
    const Meld_Func &func() const { return m_func; }
    void Slot();

private:
    Meld_Func m_meld;
    QString m_naam;
    int m_aant = 0;
    Meld_Func m_func;
};

// The messages of one loader about its file.
struct Meld_Best {
    const Meld_Plek &meld;
    QString best;
    void operator()(int nr, const QString &text) const { meld({best, nr, text}); }
    void Over(int nr, const QString &text) const { meld({best, nr, text, false, true}); }
};

// Opens the file for reading; on failure tells "Kan <naam> niet lezen".
class Lees_Regl;
bool Open_Fami(Lees_Regl &lezr, const QString &st_map, const Meld_Best &meld);
// Tells when the file was too large to be read to its end.
void Test_Afgk(const Lees_Regl &lezr, const Meld_Best &meld);

// The separator test both loaders apply: for every column (1-based) that
// holds no ",", its message followed by the line, named by its number nr.
struct Komm_Kolm {
    int kolm;
    const char *meld;
};
template <size_t N>
void Test_Komm(const QString &regl, int nr, const Komm_Kolm (&kolm)[N], const Meld_Best &meld)
{
    for (const Komm_Kolm &k : kolm)
        if (regl.at(k.kolm - 1) != QLatin1Char(','))
            meld(nr, QString::fromLatin1(k.meld) + regl);
}

// The messages about lines a loader skips because they are no person or
// partnership line: the viewer passes over them in silence, as it always
// has; telgboek-check reports them. st_ruw is the line as it stands in the
// file, lang the expected length.
void Meld_Over(const Meld_Best &meld, int nr, const QString &regl, const QByteArray &st_ruw,
               bool bl_utf8, int lang);

// Field at 1-based columns van..tot, trailing spaces removed.
QString Kolm(const QString &regl, int van, int tot);

// The groups of five characters of a partnership's children field (its
// st_kind), in order, as the loader counts them (a blank group too).
QStringList Kind_Code(const QString &st_kind);
