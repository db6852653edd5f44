/*
 * Shows a person's father line as a read-only grid with four columns. The constructor builds the
 * empty grid and its print menu; the first showing calls FormShow, which gets the finished table
 * from Tabl_Reek and copies it cell by cell. Showing the window again does not refill it.
 */
#include "views/UnFo_Reek.h"

#include "chart/Tabl_Lijs.h"
#include "common/Unit_Glob.h"
#include "family/Unit_Fami.h"
#include "family/Unit_Zoek.h"
#include "widgets/Druk_Menu.h"
#include "widgets/Vens_Past.h"

#include <QHeaderView>
#include <QTableWidget>
#include <cstdint>
#include <vector>

TForm_Reek::TForm_Reek(QWidget *ouder, Fami_Ptr fami, uint32_t wd_pers) : QDialog(ouder), Fami_Houd(std::move(fami)), m_pers(wd_pers)
{
    setObjectName(QStringLiteral("Form_Reek"));
    if (ouder)
        setFont(ouder->font());
    resize(484, 621);
    StGr_Reek = new QTableWidget(this);
    StGr_Reek->setObjectName(QStringLiteral("StGr_Reek"));
    StGr_Reek->setGeometry(16, 8, 460, 609);
    Houd_Rand(StGr_Reek); // a smaller window keeps the whole grid, scrolled
    StGr_Reek->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StGr_Reek->setSelectionMode(QAbstractItemView::ContiguousSelection);
    StGr_Reek->verticalHeader()->hide();
    StGr_Reek->verticalHeader()->setDefaultSectionSize(18);
    StGr_Reek->setTabKeyNavigation(false); // the arrow keys move between cells
    const uint32_t p = m_pers;
    // The title is put together when it is asked for, since the window title is not set until
    // FormShow.
    Druk_Grid(fa, this, StGr_Reek, [this, p] { return windowTitle() + QStringLiteral(": ") + Naam_Pers(fa, p, 1); });
}

void TForm_Reek::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!bl_vuln)
        FormShow();
    bl_vuln = true;
}

void TForm_Reek::FormShow()
{
    setWindowTitle(Text_Paar(9));
    StGr_Reek->setAccessibleName(Text_Paar(9));

    const rd_tabl tabl = Tabl_Reek(fa, m_pers);
    StGr_Reek->setColumnCount(4);
    // One grid row per table row; a cell can be set once its row and column exist.
    StGr_Reek->setRowCount(int(tabl.ar_rij.size()));
    StGr_Reek->setHorizontalHeaderLabels(tabl.ar_kolm);
    for (int c = 0; c < 4; ++c)
        StGr_Reek->setColumnWidth(c, 100);
    // Each table row must hold at least four texts, as at() does not allow an index beyond the
    // end. The grid owns the items it is given.
    for (size_t k = 0; k < tabl.ar_rij.size(); ++k)
        for (int c = 0; c < 4; ++c)
            StGr_Reek->setItem(int(k), c, new QTableWidgetItem(tabl.ar_rij[k].at(c)));
}
