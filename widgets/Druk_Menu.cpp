/*
 * Gives a window its print and save commands. Each command asks the window's callback for a fresh
 * Blad_Bron, takes the paper from Blad, and passes both on to the preview or the file writer, so
 * nothing drawn is kept between commands. The name callback supplies the document name, which
 * Veil_Naam turns into a file name for the save dialog. For windows that show a grid, Druk_Grid
 * supplies a callback that copies the grid through Tabl_Grid.
 */
#include "widgets/Druk_Menu.h"

#include "chart/Kaar_Blad.h"
#include "chart/Schr_Blad.h"
#include "common/Text_Kaar.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QBrush>
#include <QFont>
#include <QTableView>

Druk_Menu::Druk_Menu(QWidget *vens, Maak maak, bool bl_kaar, std::function<QString()> naam)
    : QObject(vens), m_vens(vens), m_maak(std::move(maak)), m_kaar(bl_kaar), m_naam(std::move(naam))
{
    Act_Druk = new QAction(vens);
    Act_Druk->setObjectName(QStringLiteral("Act_Druk"));
    Act_Druk->setShortcut(QKeySequence::Print);
    connect(Act_Druk, &QAction::triggered, this, &Druk_Menu::Druk);
    Act_Opsl = new QAction(vens);
    Act_Opsl->setObjectName(QStringLiteral("Act_Opsl"));
    Act_Opsl->setShortcut(QKeySequence::Save);
    connect(Act_Opsl, &QAction::triggered, this, &Druk_Menu::Opsl);
    // A shortcut works only once its action belongs to a widget; the same list of actions fills
    // the context menu set below.
    vens->addAction(Act_Druk);
    vens->addAction(Act_Opsl);
    if (m_kaar) {
        Act_Foto = new QAction(vens);
        Act_Foto->setObjectName(QStringLiteral("Act_Foto"));
        Act_Foto->setCheckable(true);
        vens->addAction(Act_Foto);
    }
    vens->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Comes last because it sets the texts of the actions, Act_Foto included if there is one.
    Taal();
}

std::unique_ptr<Blad_Bron> Druk_Menu::Bron() const
{
    // Without bl_kaar, Act_Foto stays null and the callback gets false. The caller owns the
    // result.
    return m_maak(Act_Foto && Act_Foto->isChecked());
}

void Druk_Menu::Taal()
{
    Act_Druk->setText(Kaar_Text(KAAR_DRUK));
    Act_Opsl->setText(Kaar_Text(KAAR_OPSL));
    if (Act_Foto)
        Act_Foto->setText(Kaar_Text(KAAR_FOTO));
}

QPageLayout Druk_Menu::Blad(Blad_Bron &bron) const
{
    // A default QPageLayout is not valid, so this holds only after Zet_Blad has given a paper,
    // which then overrides the A4 rule below.
    if (m_blad.isValid())
        return m_blad;
    const QSizeF heel = bron.Heel();
    return Papr_Blad(QStringLiteral("A4"), m_kaar && heel.width() > heel.height());
}

void Druk_Menu::Druk()
{
    // Must outlive dlg: the preview asks for painting again whenever its settings change and when
    // it prints, each time from this same source.
    std::unique_ptr<Blad_Bron> bron = Bron();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(Blad(*bron));
    printer.setDocName(m_naam());
    QPrintPreviewDialog dlg(&printer, m_vens);
    dlg.setObjectName(QStringLiteral("Form_Druk"));
    connect(&dlg, &QPrintPreviewDialog::paintRequested, this,
            [&bron](QPrinter *p) { Druk_Blad(*bron, *p); });
    dlg.exec();
}

QString Veil_Naam(const QString &naam)
{
    QString uit;
    uit.reserve(naam.size());
    for (qsizetype i = 0; i < naam.size(); ++i) {
        const QChar c = naam.at(i);
        if (c == QLatin1Char(':'))
            // "Gezinsblad: Gerrit Jansen" reads on as "Gezinsblad - Gerrit Jansen".
            uit += QStringLiteral(" -");
        else if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char('|'))
            uit += QLatin1Char('-');
        else if (c == QLatin1Char('"'))
            uit += QLatin1Char('\'');
        else if (c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('<')
                 || c == QLatin1Char('>'))
            continue;
        else if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Separator_Line
                 || c.category() == QChar::Separator_Paragraph)
            uit += QLatin1Char(' ');
        else
            uit += c;
    }
    // Joins the runs of blanks left by dropped or replaced characters: "a * b" has become "a", two
    // blanks and "b", and ends as "a b".
    uit = uit.simplified();
    // Whole characters only, a surrogate pair never split.
    while (uit.toUtf8().size() > 200)
        uit.chop(uit.size() > 1 && uit.at(uit.size() - 1).isLowSurrogate() ? 2 : 1);
    // Follows the cut, which can itself leave a dot or blank at the end.
    while (!uit.isEmpty() && (uit.endsWith(QLatin1Char('.')) || uit.endsWith(QLatin1Char(' '))))
        uit.chop(1);
    if (uit.isEmpty())
        return QStringLiteral("Telgboek");
    // CON, NUL, COM1 ... are devices on Windows, with any extension.
    static const QStringList apps = {QStringLiteral("CON"), QStringLiteral("PRN"),
                                     QStringLiteral("AUX"), QStringLiteral("NUL")};
    // Tested last, since the steps above can produce such a name: "CON?" has become "CON". Only
    // the part before the first dot counts, so "con.test" becomes "_con.test", while "COM10" has
    // five characters and stays.
    const QString romp = uit.section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
    const bool poort = romp.size() == 4
                       && (romp.startsWith(QLatin1String("COM")) || romp.startsWith(QLatin1String("LPT")))
                       && romp.at(3) >= QLatin1Char('1') && romp.at(3) <= QLatin1Char('9');
    if (apps.contains(romp) || poort)
        uit.prepend(QLatin1Char('_'));
    return uit;
}

QString Druk_Menu::Opsl_Naam() const
{
    return QDir::home().filePath(Veil_Naam(m_naam()) + QStringLiteral(".pdf"));
}

void Druk_Menu::Opsl()
{
    const QString pad = QFileDialog::getSaveFileName(
        m_vens, Kaar_Text(KAAR_OPSL).remove(QStringLiteral("...")), Opsl_Naam(),
        Kaar_Text(KAAR_FILT));
    // An empty path means the dialog was cancelled.
    if (!pad.isEmpty())
        Opsl_Best(pad);
}

bool Druk_Menu::Opsl_Best(const QString &pad)
{
    // One source serves both the choice of paper and the writing, so the orientation fits the very
    // chart that is saved.
    std::unique_ptr<Blad_Bron> bron = Bron();
    if (Schr_Best(*bron, pad, Blad(*bron), m_naam()))
        return true;
    QMessageBox::warning(m_vens, QStringLiteral("Telgboek"), Kaar_Text(KAAR_FOUT).arg(pad));
    return false;
}

Druk_Menu *Druk_Grid(const Fami &fa, QWidget *vens, const QTableView *grid, std::function<QString()> titl)
{
    // The callback holds fa by reference and grid as a pointer, so both must stay alive as long as
    // the menu can be used.
    return new Druk_Menu(
        vens,
        [&fa, grid, titl](bool) {
            return std::make_unique<Tabl_Bron>(titl(), Voet_Text(fa),
                                               std::vector<rd_tabl>{Tabl_Grid(grid)});
        },
        false, titl);
}

// Read through the model, so that a grid whose rows are made only when shown
// prints the same as one filled cell by cell.
rd_tabl Tabl_Grid(const QTableView *grid)
{
    rd_tabl t;
    const QAbstractItemModel *mode = grid->model();
    if (!mode)
        return t;
    const int kolm = mode->columnCount();
    for (int k = 0; k < kolm; ++k) {
        // isHidden, not isVisible, which would also be false for a header whose window is not
        // shown. Without headers ar_kolm stays empty, but the widths are still filled.
        if (!grid->horizontalHeader()->isHidden())
            t.ar_kolm << mode->headerData(k, Qt::Horizontal).toString();
        t.ar_bree.push_back(grid->columnWidth(k));
    }
    const int rijn = mode->rowCount();
    t.ar_rij.reserve(size_t(rijn));
    t.ar_merk.reserve(size_t(rijn));
    for (int r = 0; r < rijn; ++r) {
        QStringList rij;
        bool merk = false;
        for (int k = 0; k < kolm; ++k) {
            const QModelIndex cel = mode->index(r, k);
            rij << cel.data().toString();
            const QVariant font = cel.data(Qt::FontRole);
            const QVariant back = cel.data(Qt::BackgroundRole);
            // One bold or filled cell marks the whole row; ar_merk gets one entry for each entry
            // in ar_rij.
            merk = merk || (font.isValid() && font.value<QFont>().bold()) ||
                   (back.isValid() && back.value<QBrush>().style() != Qt::NoBrush);
        }
        t.ar_rij.push_back(rij);
        t.ar_merk.push_back(merk);
    }
    return t;
}
