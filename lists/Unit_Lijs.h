// What the person list and the search window share: a read-only grid of
// person rows made from a sorted list of fixed-layout texts, and the hand-over
// of the chosen person to the main window.
#pragma once

#include "family/Unit_Fami.h"

#include "chart/Tabl_Lijs.h"
#include "common/Sort_Lijs.h"

#include <QAbstractTableModel>
#include <QTableView>
#include <vector>

class Pers_Keus;

// The rows of a grid: each cell is cut from its row text only when the view
// asks for it, so that a list of a million persons costs no more to open
// than its sorting.
class Lijs_Mode : public QAbstractTableModel
{
    Q_OBJECT
public:
    Lijs_Mode(QObject *ouder, std::vector<rd_kolm> kolm);

    void Vul(Sort_Lijs lijs);
    const std::vector<rd_kolm> &Kolm() const { return m_kolm; }

    int rowCount(const QModelIndex &ouder = {}) const override;
    int columnCount(const QModelIndex &ouder = {}) const override;
    QVariant data(const QModelIndex &cel, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int k, Qt::Orientation rich, int rol = Qt::DisplayRole) const override;

private:
    std::vector<rd_kolm> m_kolm;
    Sort_Lijs m_lijs;
};

// The grid: a header row, one row per person, column 0 the display surname,
// the last column the person's code. Double-click on a row, or Enter on the
// current row, signals kies.
class TStGr : public QTableView
{
    Q_OBJECT
public:
    TStGr(QWidget *ouder, std::vector<rd_kolm> kolm);

    // One row per text of the list, in its order; the header alone when empty.
    void Vul(Sort_Lijs lijs);
    int rowCount() const { return m_mode->rowCount(); }
    int columnCount() const { return m_mode->columnCount(); }
    // The text of a cell, as shown.
    QString Cel(int r, int k) const;
    void setCurrentCell(int r, int k) { setCurrentIndex(m_mode->index(r, k)); }
    // The code cell of the current row; empty when no row is current.
    QString Code() const;

signals:
    void kies();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    Lijs_Mode *m_mode;
};

// Hands the person whose code equals st_code exactly (the last one, should
// two share it) back through keus; false when nobody has it.
bool Geef_Pers(const Fami &fa, Pers_Keus *keus, const QString &st_code);
