// The life course of one person: birth, birthdays and death of the person,
// of the partner, the parents and the couple's children as far as they fall
// in that life, the person's own time line, and the events of the history
// themes the user ticks. One row per event, in date order.
#pragma once

#include "widgets/Fami_Houd.h"

#include "common/Sort_Lijs.h"
#include "family/Levn_Rijn.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QGroupBox;
class QTableWidget;

class TForm_Levn : public QDialog, public Fami_Houd
{
    Q_OBJECT
public:
    // The chosen themes go back into *levn.st_hist when it closes.
    TForm_Levn(QWidget *ouder, Fami_Ptr fami, const rd_levn &levn);

    // Caption, history set-up, fill and show; run on the first showing.
    void FormShow();
    // Builds the rows anew for the four persons it was given.
    void Vuln_Levn();
    // Puts the rows into the grid.
    void Toon_Levn();
    // Reads the ticked themes again and refills; any box's state change.
    void ChBx_His1Click();
    // Remembers the ticked themes for the next opening.
    void FormClose();

    Levn_Rijn rd_rijn{fa}; // the rows shown
    Sort_Lijs ar_hist; // the entries of the themes read

    QTableWidget *StGr_Levn;
    QGroupBox *GrBx_Hist;
    std::array<QCheckBox *, 9> ChBx_His{}; // 1..8: ChBx_His1 .. ChBx_His8

    void done(int r) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Bouw();
    void Inst_Hist();

    const rd_levn m_levn;
    bool bl_toon = false;
};
