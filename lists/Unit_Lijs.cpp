#include "lists/Unit_Lijs.h"

#include "common/Unit_Glob.h"
#include "family/Unit_Fami.h"
#include "family/Unit_Zoek.h"
#include "widgets/Pers_Keus.h"

#include <QHeaderView>
#include <QKeyEvent>

Lijs_Mode::Lijs_Mode(QObject *ouder, std::vector<rd_kolm> kolm)
    : QAbstractTableModel(ouder), m_kolm(std::move(kolm))
{
}

void Lijs_Mode::Vul(Sort_Lijs lijs)
{
    beginResetModel();
    m_lijs = std::move(lijs);
    endResetModel();
}

int Lijs_Mode::rowCount(const QModelIndex &ouder) const
{
    return ouder.isValid() ? 0 : m_lijs.count();
}

int Lijs_Mode::columnCount(const QModelIndex &ouder) const
{
    return ouder.isValid() ? 0 : int(m_kolm.size());
}

QVariant Lijs_Mode::data(const QModelIndex &cel, int rol) const
{
    if (rol != Qt::DisplayRole || !cel.isValid() || cel.row() >= m_lijs.count() ||
        size_t(cel.column()) >= m_kolm.size())
        return {};
    return Cel_Text(m_lijs.at(cel.row()), m_kolm[size_t(cel.column())], cel.column() == 0);
}

QVariant Lijs_Mode::headerData(int k, Qt::Orientation rich, int rol) const
{
    if (rich != Qt::Horizontal || k < 0 || size_t(k) >= m_kolm.size())
        return {};
    if (rol == Qt::DisplayRole)
        return Kop_Text(m_kolm[size_t(k)]);
    if (rol == Qt::TextAlignmentRole)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

TStGr::TStGr(QWidget *ouder, std::vector<rd_kolm> kolm)
    : QTableView(ouder), m_mode(new Lijs_Mode(this, std::move(kolm)))
{
    setObjectName(QStringLiteral("StGr_Pers"));
    setModel(m_mode);
    setEditTriggers(NoEditTriggers);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setWordWrap(false);
    // Cells keep the padding of their columns: an ellipsis would follow
    // every short name, so a long text is cut off instead.
    setTextElideMode(Qt::ElideNone);
    verticalHeader()->hide();
    // Rows of one height let the view place any row without measuring the
    // ones above it.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (size_t k = 0; k < m_mode->Kolm().size(); ++k)
        setColumnWidth(int(k), m_mode->Kolm()[k].bree);
    // Tab leaves the grid; the arrow keys move between its cells.
    setTabKeyNavigation(false);
    connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex &cel) {
        if (cel.isValid())
            emit kies();
    });
}

void TStGr::Vul(Sort_Lijs lijs)
{
    m_mode->Vul(std::move(lijs));
}

QString TStGr::Cel(int r, int k) const
{
    return m_mode->index(r, k).data().toString();
}

QString TStGr::Code() const
{
    const int r = currentIndex().row();
    return r < 0 ? QString() : Cel(r, columnCount() - 1);
}

void TStGr::keyPressEvent(QKeyEvent *event)
{
    // Enter chooses the row here rather than pressing the window's default
    // button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        if (currentIndex().isValid())
            emit kies();
        return;
    }
    QTableView::keyPressEvent(event);
}

bool Geef_Pers(const Fami &fa, Pers_Keus *keus, const QString &st_code)
{
    const uint32_t i = fa.Pers_Code(st_code);
    if (!keus || i == 0)
        return false;
    keus->Naar_Pers(i);
    return true;
}
