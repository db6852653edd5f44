/*
 * Lists the events of a life in a two-column grid, with a row of tick boxes that add themes of
 * history. On the first showing, FormShow sets the captions, reads the themes, restores the
 * remembered choice and fills the grid. From then on a changed box rereads the ticked themes into
 * ar_hist, Vuln_Levn merges them with the life into rd_rijn, and Toon_Levn writes those rows to
 * the grid. Closing saves the ticked captions through the pointer received from the caller.
 */
#include "views/UnFo_Levn.h"

#include "chart/Kaar_Blad.h"
#include "chart/Tabl_Lijs.h"
#include "common/Unit_Glob.h"
#include "common/Unit_Toeg.h"
#include "family/Unit_Zoek.h"
#include "widgets/Druk_Menu.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The position table in Bouw and the array ChBx_His, which has nine slots with index 0 unused,
// both have to grow along with this number.
const int MAX_HIST = 8;

// A caption is shown as it is written: "&" is no mnemonic here.
void Zet_Capt(QCheckBox *box, const QString &st)
{
    // A theme "A & B" is stored as "A && B", which Qt draws with a single ampersand.
    box->setText(QString(st).replace(QLatin1Char('&'), QLatin1String("&&")));
}

// Undoes Zet_Capt, so comparing and saving work with the theme's own name. The replacement acts on
// the copy that text() returns and leaves the box unchanged.
QString Capt(const QCheckBox *box)
{
    return box->text().replace(QLatin1String("&&"), QLatin1String("&"));
}

} // namespace

TForm_Levn::TForm_Levn(QWidget *ouder, Fami_Ptr fami, const rd_levn &levn) : QDialog(ouder), Fami_Houd(std::move(fami)), m_levn(levn)
{
    setObjectName(QStringLiteral("Form_Levn"));
    setAttribute(Qt::WA_WindowPropagation); // the main window's font
    Bouw();
}

void TForm_Levn::Bouw()
{
    resize(801, 636);
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);

    StGr_Levn = new QTableWidget(this);
    StGr_Levn->setObjectName(QStringLiteral("StGr_Levn"));
    StGr_Levn->setColumnCount(2);
    StGr_Levn->horizontalHeader()->hide();
    StGr_Levn->verticalHeader()->hide();
    StGr_Levn->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The row height follows the font: a font 14 pixels high gives rows of 20.
    StGr_Levn->verticalHeader()->setDefaultSectionSize(StGr_Levn->fontMetrics().height() + 6);
    StGr_Levn->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StGr_Levn->setSelectionMode(QAbstractItemView::ContiguousSelection);
    StGr_Levn->setWordWrap(false);
    StGr_Levn->setTextElideMode(Qt::ElideNone); // the frame runs off the edge
    StGr_Levn->setTabKeyNavigation(false); // Tab goes on to the themes
    lay->addWidget(StGr_Levn);
    // On paper from the rows rather than the grid, whose framed rows run
    // off its edge.
    const auto titl = [this] {
        // Evaluated when the title is asked for, as the window title is not set until FormShow.
        return windowTitle() + QStringLiteral(": ") + Naam_Pers(fa, rd_rijn.wd_levn_pers, 1);
    };
    new Druk_Menu(
        this,
        [this, titl](bool) {
            return std::make_unique<Tabl_Bron>(titl(), Voet_Text(fa),
                                               std::vector<rd_tabl>{Tabl_Levn(rd_rijn, by_taal)});
        },
        false, titl);

    GrBx_Hist = new QGroupBox(QStringLiteral("Historie"), this);
    GrBx_Hist->setObjectName(QStringLiteral("GrBx_Hist"));
    GrBx_Hist->setFixedHeight(60);
    lay->addWidget(GrBx_Hist);
    static const int links[MAX_HIST + 1] = {0, 16, 96, 184, 272, 352, 432, 512, 600};
    for (int n = 1; n <= MAX_HIST; ++n) {
        auto *box = new QCheckBox(GrBx_Hist);
        box->setObjectName(QStringLiteral("ChBx_His%1").arg(n));
        Zet_Capt(box, QStringLiteral("H%1").arg(n));
        box->setGeometry(links[n], 24, 72, 17);
        // Ticked before the signal is connected, so building the window does not set off a refill.
        box->setChecked(true);
        box->hide();
        // Every change of state counts, by mouse, keyboard or set-up.
        connect(box, &QCheckBox::toggled, this, &TForm_Levn::ChBx_His1Click);
        ChBx_His[size_t(n)] = box;
    }
}

void TForm_Levn::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A window that is hidden and shown again keeps its rows and ticks.
    if (bl_toon)
        return;
    bl_toon = true;
    FormShow();
}

void TForm_Levn::FormShow()
{
    setWindowTitle(Text_Paar(7));
    StGr_Levn->setAccessibleName(Text_Paar(7));
    GrBx_Hist->setAccessibleName(Toeg_Text(TOEG_HIST));
    // Has to run before Vuln_Levn, which takes the history entries from ar_hist.
    Inst_Hist();
    Vuln_Levn();
    Toon_Levn();
}

void TForm_Levn::Inst_Hist()
{
    ar_hist.clear();
    const QStringList bstn = Hist_Bstn(fa);
    QStringList rijen;
    for (int n = 1; n <= bstn.size(); ++n) {
        if (n <= MAX_HIST) {
            // Boxes start hidden, so those beyond the number of themes stay out of sight.
            ChBx_His[size_t(n)]->show();
            Zet_Capt(ChBx_His[size_t(n)], Hist_Naam(bstn.at(n - 1)));
        }
        Lees_Hist(fa, bstn.at(n - 1), rijen);
    }
    ar_hist.Voeg_Toe(rijen);
    // The remembered choice, box by box; a box that changes rebuilds at
    // once, before the next one is looked at.
    const QString keus = m_levn.st_hist ? *m_levn.st_hist : QString();
    for (int n = 1; n <= MAX_HIST; ++n) {
        QCheckBox *box = ChBx_His[size_t(n)];
        const QString capt = Capt(box);
        // With no remembered choice the string is empty and nothing is wanted. The boxes, ticked
        // since Bouw, are then cleared one after another, each with its own refill, until no theme
        // is left.
        const bool wens = !capt.isEmpty() && keus.contains(capt);
        if (box->isChecked() != wens)
            box->setChecked(wens);
    }
}

void TForm_Levn::ChBx_His1Click()
{
    // Starts from an empty list, so clearing a box removes its entries. Box n belongs to theme n -
    // 1 of the list, the same pairing as in Inst_Hist.
    ar_hist.clear();
    const QStringList bstn = Hist_Bstn(fa);
    QStringList rijen;
    for (int n = 1; n <= MAX_HIST && n <= bstn.size(); ++n)
        if (ChBx_His[size_t(n)]->isChecked())
            Lees_Hist(fa, bstn.at(n - 1), rijen);
    ar_hist.Voeg_Toe(rijen);
    Vuln_Levn();
    Toon_Levn();
}

void TForm_Levn::Vuln_Levn()
{
    rd_rijn.Vuln(m_levn, ar_hist);
}

void TForm_Levn::Toon_Levn()
{
    StGr_Levn->setColumnCount(2);
    // The rows have to exist before setItem can place anything in them.
    StGr_Levn->setRowCount(rd_rijn.count());
    StGr_Levn->setColumnWidth(0, 80);
    StGr_Levn->setColumnWidth(1, 650);
    // The main person's framed rows are bold as well, as on paper.
    QFont vet = StGr_Levn->font();
    vet.setBold(true);
    for (int r = 0; r < rd_rijn.count(); ++r) {
        // The grid takes ownership of both items at setItem and deletes those they replace, so
        // refilling does not pile them up.
        auto *datm = new QTableWidgetItem(rd_rijn.Datm(r));
        auto *text = new QTableWidgetItem(rd_rijn.Text(r, by_taal));
        if (rd_rijn.Kade(r)) {
            datm->setFont(vet);
            text->setFont(vet);
        }
        StGr_Levn->setItem(r, 0, datm);
        StGr_Levn->setItem(r, 1, text);
    }
}

// Accepting, rejecting and closing the dialog by its title bar or Escape all come through here, so
// the choice is saved whichever way it ends.
void TForm_Levn::done(int r)
{
    FormClose();
    QDialog::done(r);
}

void TForm_Levn::FormClose()
{
    // A caller that gave no string has nothing remembered.
    if (!m_levn.st_hist)
        return;
    // Each ticked caption is followed by a comma, so boxes H1 and H3 give "H1,H3,". Although
    // m_levn is const, the string it points to can still be written.
    QString keus;
    for (int n = 1; n <= MAX_HIST; ++n)
        if (ChBx_His[size_t(n)]->isChecked())
            keus += Capt(ChBx_His[size_t(n)]) + QLatin1Char(',');
    *m_levn.st_hist = keus;
}
