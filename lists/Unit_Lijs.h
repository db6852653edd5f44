// What the person list and the search window share: a read-only grid of
// person rows made from a sorted list of fixed-layout texts, and the hand-over
// of the chosen person to the main window.
#pragma once

#include "chart/Tabl_Lijs.h"

#include <QTableWidget>
#include <vector>

class Sort_Lijs;
class Pers_Keus;

// The grid: a header row, one row per person, column 0 the display surname,
// the last column the person's code. Double-click on a row, or Enter on the
// current row, signals kies.
class TStGr : public QTableWidget
{
    Q_OBJECT
public:
    TStGr(QWidget *ouder, std::vector<rd_kolm> kolm);

    // One row per text of the list, in its order; the header alone when empty.
    void Vul(const Sort_Lijs &lijs);
    // The code cell of the current row; empty when no row is current.
    QString Code() const;

signals:
    void kies();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::vector<rd_kolm> m_kolm;
};

// Hands every person whose code equals st_code exactly back through keus, in
// table order (so the last one stays on display); false when nobody has it.
bool Geef_Pers(Pers_Keus *keus, const QString &st_code);
