#include "lists/Unit_Lijs.h"

#include "common/Sort_Lijs.h"
#include "common/Unit_Glob.h"
#include "family/Unit_Fami.h"
#include "family/Unit_Zoek.h"
#include "widgets/Pers_Keus.h"

#include <QHeaderView>
#include <QKeyEvent>

TStGr::TStGr(QWidget *ouder, std::vector<rd_kolm> kolm)
    : QTableWidget(ouder), m_kolm(std::move(kolm))
{
    setObjectName(QStringLiteral("StGr_Pers"));
    setEditTriggers(NoEditTriggers);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setWordWrap(false);
    // Cells keep the padding of their columns: an ellipsis would follow
    // every short name, so a long text is cut off instead.
    setTextElideMode(Qt::ElideNone);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    setColumnCount(int(m_kolm.size()));
    QStringList kop;
    for (size_t k = 0; k < m_kolm.size(); ++k) {
        kop << Kop_Text(m_kolm[k]);
        setColumnWidth(int(k), m_kolm[k].bree);
    }
    setHorizontalHeaderLabels(kop);
    // Tab leaves the grid; the arrow keys move between its cells.
    setTabKeyNavigation(false);
    connect(this, &QTableWidget::cellDoubleClicked, this, &TStGr::kies);
}

void TStGr::Vul(const Sort_Lijs &lijs)
{
    clearContents();
    setRowCount(lijs.count());
    for (int j = 0; j < lijs.count(); ++j) {
        const QString &regl = lijs.at(j);
        for (size_t k = 0; k < m_kolm.size(); ++k)
            setItem(j, int(k), new QTableWidgetItem(Cel_Text(regl, m_kolm[k], k == 0)));
    }
}

QString TStGr::Code() const
{
    const QTableWidgetItem *cel = item(currentRow(), columnCount() - 1);
    return cel ? cel->text() : QString();
}

void TStGr::keyPressEvent(QKeyEvent *event)
{
    // Enter chooses the row here rather than pressing the window's default
    // button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        if (currentRow() >= 0)
            emit kies();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

bool Geef_Pers(Pers_Keus *keus, const QString &st_code)
{
    bool bl_vind = false;
    for (unsigned i = 1; keus && i <= wd_aant_pers; ++i)
        if (ar_pers[i].st_code == st_code) {
            keus->Naar_Pers(uint16_t(i));
            bl_vind = true;
        }
    return bl_vind;
}
