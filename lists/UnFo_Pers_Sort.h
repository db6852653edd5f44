// The person list: every person in a grid, sorted by surname, baptismal name,
// date of birth, age or birthday (the main window's by_sort, 1 to 5). A
// double-click or Enter on a row shows that person in the main window.
#pragma once

#include "family/Sort_Text.h"

#include <QDialog>
#include <cstdint>

class TForm_Hoof;
class TStGr;

class TForm_Pers_Sort : public QDialog
{
    Q_OBJECT
public:
    explicit TForm_Pers_Sort(QWidget *ouder);

    // Caption, sorted list and grid for the main window's by_sort.
    void FormShow();
    void StGr_PersDblClick();

    TStGr *StGr_Pers;

protected:
    void showEvent(QShowEvent *event) override;

private:
    TForm_Hoof *m_hoof;
    bool bl_toon = false;
};
