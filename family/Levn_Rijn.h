// The rows of a life course: birth, birthdays and death of the person, of
// the partner, the parents and the couple's children as far as they fall in
// that life, the person's own time line, and the events of the history
// themes chosen. One row per event, in date order. The window, the printed
// page and the family web site all show these rows.
#pragma once

#include "family/Unit_Fami.h"

#include "common/Sort_Lijs.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

// Whom the life course is about, by code as the family files name them: the
// person, the partner and the parents; the couple's partnership (0 when the
// person has no partner), whose children it shows; and where the window
// keeps the chosen history themes from one opening to the next.
struct rd_levn {
    QString st_pers, st_rela, st_vadr, st_moed;
    uint32_t wd_part = 0;
    QString *st_hist = nullptr;
};

// The life course of person wd_pers as the main window opens it from the
// couple the person is shown on.
rd_levn Levn_Pers(const Fami &fa, uint32_t wd_pers);

// Whether person wd_pers's birth date is a date (a "??" day or month
// counts), which gives a life course its start.
bool Levn_Gebo(const Fami &fa, uint32_t wd_pers);

// The history files "Hist\Hist *.txt", in name order, so that a theme keeps
// its place whatever order the file system lists them in.
QStringList Hist_Bstn(const Fami &fa);
// "Hist Wereld.txt" is the theme "Wereld".
QString Hist_Naam(QString naam);
// The row line of a line of a time line or history file: its date key, ","
// and the line's first 255 characters.
QString Regl_Rij(const QString &st_regl);
// Adds the row lines of the history file "Hist\" + st_bstn; a line shorter
// than a date adds nothing, an unreadable file nothing at all.
void Lees_Hist(const Fami &fa, const QString &st_bstn, QStringList &rijen);
// The row lines of every history theme of the family, for a life course
// without a chosen set of themes.
Sort_Lijs Hist_Alle(const Fami &fa);

class Levn_Rijn
{
public:
    explicit Levn_Rijn(const Fami &fa) : fa(fa) {}
    const Fami &fa;

    // Whose birth, birthdays and death may be shown; everyone's by default.
    // Someone left out gives no row at all.
    std::function<bool(uint32_t)> Mag;

    // Builds ar_levn anew for the persons of levn, with those of the
    // history rows ar_hist that fall inside the life.
    void Vuln(const rd_levn &levn, const Sort_Lijs &ar_hist);

    int count() const { return ar_levn.count(); }
    // Row r's date as shown, its text in language taal, the same without
    // the frame, and whether it is one of the main person's framed rows.
    QString Datm(int r) const { return ar_levn.at(r).mid(9, 10); }
    QString Text(int r, uint8_t taal) const;
    QString Kaal(int r, uint8_t taal) const;
    bool Kade(int r) const { return m_kade.contains(ar_levn.at(r)); }

    uint32_t wd_levn_pers = 0, wd_levn_rela = 0, wd_levn_vadr = 0, wd_levn_moed = 0;
    QString st_levn_begn, st_levn_eind; // date keys bounding the life
    Sort_Lijs ar_levn;                  // the row lines, kept under their Dutch text

private:
    void Toev_Verj(uint32_t wd_rela, bool bl_zelf);
    void Lees_Tijd(const QString &st_pers);
    // Adds the row st_kop (key, date, separator) + phrase nr of naam and
    // jaar, framed for the main person's birthdays when bl_kade.
    void Voeg_Rij(const QString &st_kop, int nr, const QString &naam, int jaar, bool bl_kade);

    QStringList m_nieu;             // the rows while they are gathered
    QHash<QString, QString> m_enge; // the English text of a family row
    QSet<QString> m_kade;
};
