// Loaders of the two family files, "Pers.txt" and "Part.txt", and the pass
// that gives every person a father and a mother. Faults in the files are
// reported line by line through meld and loading goes on; the program shows
// each message in a modal box, tests collect them.
#pragma once

#include <QString>
#include <functional>

using Meld_Func = std::function<void(const QString &)>;

// Fills ar_pers and wd_aant_pers from "Pers.txt". False when the file is
// missing or unreadable (one message says which and why): start-up stops.
bool Lees_Pers(const Meld_Func &meld);

// Fills ar_part and wd_aant_part from "Part.txt" and resolves every code to
// a person index; needs the persons loaded. False as Lees_Pers.
bool Lees_Part(const Meld_Func &meld);

// Sets wd_vadr and wd_moed of every person from the partnerships.
void Vuln_Oudr();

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

// Opens st_naam for reading; on failure tells meld "Kan <naam> niet lezen".
class Lees_Regl;
bool Open_Fami(Lees_Regl &lezr, const QString &st_naam, const Meld_Func &meld);
// Tells meld when the file was too large to be read to its end.
void Test_Afgk(const Lees_Regl &lezr, const QString &st_naam, const Meld_Func &meld);

// The separator test both loaders apply: for every column (1-based) that
// holds no ",", its message followed by the line.
struct Komm_Kolm {
    int kolm;
    const char *meld;
};
template <size_t N>
void Test_Komm(const QString &regl, const Komm_Kolm (&kolm)[N], const Meld_Func &meld)
{
    for (const Komm_Kolm &k : kolm)
        if (regl.at(k.kolm - 1) != QLatin1Char(','))
            meld(QString::fromLatin1(k.meld) + regl);
}

// Field at 1-based columns van..tot, trailing spaces removed.
QString Kolm(const QString &regl, int van, int tot);
