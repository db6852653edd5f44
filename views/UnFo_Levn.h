// The life course of one person: birth, birthdays and death of the person,
// of the partner, the parents and the couple's children as far as they fall
// in that life, the person's own time line, and the events of the history
// themes the user ticks. One row per event, in date order.
#pragma once

#include "common/Sort_Lijs.h"
#include "common/Unit_Glob.h"

#include <QDialog>
#include <QHash>
#include <array>
#include <cstdint>

class QCheckBox;
class QGroupBox;
class QTableWidget;

// Whom the life course is about, by code as the family files name them: the
// person, the partner and the parents; the couple's partnership (0 when the
// person has no partner), whose children it shows; and where the chosen
// history themes are kept from one opening to the next.
struct rd_levn {
    QString st_pers, st_rela, st_vadr, st_moed;
    uint16_t wd_part = 0;
    QString *st_hist = nullptr;
};

class TForm_Levn : public QDialog
{
    Q_OBJECT
public:
    // The chosen themes go back into *levn.st_hist when it closes.
    TForm_Levn(QWidget *ouder, const rd_levn &levn);

    // Caption, history set-up, fill and show; run on the first showing.
    void FormShow();
    // Builds ar_levn anew for the four persons it was given.
    void Vuln_Levn();
    // Adds the rows of person wd_rela; bl_zelf for the main person only.
    void Toev_Verj(uint16_t wd_rela, bool bl_zelf);
    // Puts ar_levn into the grid.
    void Toon_Levn();
    // Reads the ticked themes again and refills; any box's state change.
    void ChBx_His1Click();
    // Remembers the ticked themes for the next opening.
    void FormClose();

    uint16_t wd_levn_pers = 0, wd_levn_rela = 0, wd_levn_vadr = 0, wd_levn_moed = 0;
    QString st_levn_begn, st_levn_eind; // date keys bounding the life
    Sort_Lijs ar_levn;                  // the row lines
    Sort_Lijs ar_hist;                  // the entries of the themes read

    QTableWidget *StGr_Levn;
    QGroupBox *GrBx_Hist;
    std::array<QCheckBox *, 9> ChBx_His{}; // 1..8: ChBx_His1 .. ChBx_His8

    // The row line of a line of a time line or history file: its date key,
    // "," and the line's first 255 characters.
    static QString Regl_Rij(const QString &st_regl);
    // Adds the row lines of the history file "Hist\" + st_bstn; a line
    // shorter than a date adds nothing, an unreadable file nothing at all.
    static void Lees_Hist(const QString &st_bstn, QStringList &rijen);

    void done(int r) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Bouw();
    void Inst_Hist();
    void Lees_Tijd();
    // Adds the row st_kop (key, date, separator) + phrase nr of naam and
    // jaar, framed for the main person's birthdays when bl_kade.
    void Voeg_Rij(const QString &st_kop, Levn_Nr nr, const QString &naam, int jaar, bool bl_kade);

    const rd_levn m_levn;
    bool bl_toon = false;
    QHash<QString, QString> m_toon; // the shown text of a family row not in Dutch
};
