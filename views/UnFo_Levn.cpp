#include "views/UnFo_Levn.h"

#include "common/Unit_Glob.h"
#include "common/Unit_Toeg.h"
#include "family/Best_Pad.h"
#include "family/Lees_Regl.h"
#include "family/Unit_Zoek.h"
#include "widgets/Druk_Menu.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const int MAX_HIST = 8;

// A caption is shown as it is written: "&" is no mnemonic here.
void Zet_Capt(QCheckBox *box, const QString &st)
{
    box->setText(QString(st).replace(QLatin1Char('&'), QLatin1String("&&")));
}

QString Capt(const QCheckBox *box)
{
    return box->text().replace(QLatin1String("&&"), QLatin1String("&"));
}

// The history files, numbered in name order so that a theme keeps its box
// whatever order the file system lists them in.
QStringList Hist_Bstn()
{
    const QString map = Best_Map(QStringLiteral("Hist"));
    if (map.isEmpty())
        return {};
    QStringList namen = QDir(map).entryList({QStringLiteral("Hist*.txt")},
                                            QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    std::sort(namen.begin(), namen.end(), [](const QString &a, const QString &b) {
        const int c = Sort_Lijs::Verg(a, b);
        return c != 0 ? c < 0 : a < b;
    });
    return namen;
}

// "Hist Wereld.txt" is the theme "Wereld".
QString Hist_Naam(QString naam)
{
    const int blnk = naam.indexOf(QLatin1Char(' '));
    if (blnk >= 0)
        naam.remove(0, blnk + 1);
    const int ext = naam.indexOf(QLatin1String(".txt"));
    if (ext >= 0)
        naam.remove(ext, 4);
    return naam;
}

} // namespace

TForm_Levn::TForm_Levn(QWidget *ouder, const rd_levn &levn) : QDialog(ouder), m_levn(levn)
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
    StGr_Levn->verticalHeader()->setDefaultSectionSize(StGr_Levn->fontMetrics().height() + 6);
    StGr_Levn->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StGr_Levn->setSelectionMode(QAbstractItemView::ContiguousSelection);
    StGr_Levn->setWordWrap(false);
    StGr_Levn->setTextElideMode(Qt::ElideNone); // the frame runs off the edge
    StGr_Levn->setTabKeyNavigation(false); // Tab goes on to the themes
    lay->addWidget(StGr_Levn);
    Druk_Grid(this, StGr_Levn,
              [this] { return windowTitle() + QStringLiteral(": ") + Naam_Pers(wd_levn_pers, 1); });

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
    Inst_Hist();
    Vuln_Levn();
    Toon_Levn();
}

void TForm_Levn::Inst_Hist()
{
    ar_hist.clear();
    const QStringList bstn = Hist_Bstn();
    QStringList rijen;
    for (int n = 1; n <= bstn.size(); ++n) {
        if (n <= MAX_HIST) {
            ChBx_His[size_t(n)]->show();
            Zet_Capt(ChBx_His[size_t(n)], Hist_Naam(bstn.at(n - 1)));
        }
        Lees_Hist(bstn.at(n - 1), rijen);
    }
    ar_hist.Voeg_Toe(rijen);
    // The remembered choice, box by box; a box that changes rebuilds at
    // once, before the next one is looked at.
    const QString keus = m_levn.st_hist ? *m_levn.st_hist : QString();
    for (int n = 1; n <= MAX_HIST; ++n) {
        QCheckBox *box = ChBx_His[size_t(n)];
        const QString capt = Capt(box);
        const bool wens = !capt.isEmpty() && keus.contains(capt);
        if (box->isChecked() != wens)
            box->setChecked(wens);
    }
}

void TForm_Levn::Lees_Hist(const QString &st_bstn, QStringList &rijen)
{
    Lees_Regl lezr;
    if (!lezr.open(QStringLiteral("Hist\\") + st_bstn))
        return;
    while (!lezr.atEnd()) {
        const QString regl = lezr.readLine();
        if (regl.size() >= 10)
            rijen << Regl_Rij(regl);
    }
}

void TForm_Levn::ChBx_His1Click()
{
    ar_hist.clear();
    const QStringList bstn = Hist_Bstn();
    QStringList rijen;
    for (int n = 1; n <= MAX_HIST && n <= bstn.size(); ++n)
        if (ChBx_His[size_t(n)]->isChecked())
            Lees_Hist(bstn.at(n - 1), rijen);
    ar_hist.Voeg_Toe(rijen);
    Vuln_Levn();
    Toon_Levn();
}

void TForm_Levn::Toon_Levn()
{
    StGr_Levn->setColumnCount(2);
    StGr_Levn->setRowCount(ar_levn.count());
    StGr_Levn->setColumnWidth(0, 80);
    StGr_Levn->setColumnWidth(1, 650);
    for (int r = 0; r < ar_levn.count(); ++r) {
        const QString &regl = ar_levn.at(r);
        StGr_Levn->setItem(r, 0, new QTableWidgetItem(regl.mid(9, 10)));
        StGr_Levn->setItem(r, 1, new QTableWidgetItem(m_toon.value(regl, regl.mid(20, 255))));
    }
}

void TForm_Levn::done(int r)
{
    FormClose();
    QDialog::done(r);
}

void TForm_Levn::FormClose()
{
    if (!m_levn.st_hist)
        return;
    QString keus;
    for (int n = 1; n <= MAX_HIST; ++n)
        if (ChBx_His[size_t(n)]->isChecked())
            keus += Capt(ChBx_His[size_t(n)]) + QLatin1Char(',');
    *m_levn.st_hist = keus;
}
