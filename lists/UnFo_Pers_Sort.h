// The person list: every person in a grid, sorted by surname, baptismal name,
// date of birth, age or birthday (the main window's by_sort, 1 to 5). A
// double-click or Enter on a row shows that person in the main window.
#pragma once

#include "common/Sort_Lijs.h"
#include "lists/Unit_Lijs.h"

#include <QDialog>
#include <cstdint>

class TForm_Hoof;
class TStGr;

// The row text of person i in list mode by_sort: the sort key (30), the
// person row line and the age (4), joined by ","; empty when the mode leaves
// the person out.
QString Sort_Text(uint16_t wd_pers, uint8_t by_sort);

// The columns of the list; the person list and its print share them.
std::vector<rd_kolm> Kolm_Sort();
// The rows of list mode by_sort (1 to 5), in their order.
Sort_Lijs Lijs_Sort(uint8_t by_sort);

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
