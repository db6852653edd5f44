// The person list: every person in a grid, sorted by surname, baptismal name,
// date of birth, age or birthday (by_sort, 1 to 5). A double-click or Enter
// on a row hands that person back to the window that opened this one.
#pragma once

#include "widgets/Fami_Houd.h"

#include "family/Sort_Text.h"
#include "common/Sort_Lijs.h"
#include "lists/Unit_Lijs.h"

#include <QDialog>
#include <cstdint>

class Pers_Keus;
class TStGr;

class TForm_Pers_Sort : public QDialog, public Fami_Houd
{
    Q_OBJECT
public:
    TForm_Pers_Sort(QWidget *ouder, Fami_Ptr fami, Pers_Keus *keus, uint8_t by_sort);

    // Caption, sorted list and grid for its by_sort.
    void FormShow();
    void StGr_PersDblClick();

    TStGr *StGr_Pers;

protected:
    void showEvent(QShowEvent *event) override;

private:
    Pers_Keus *const m_keus;
    const uint8_t m_sort;
    bool bl_toon = false;
};
