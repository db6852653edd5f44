/*
 * Searches the surnames for a typed text and lists the persons found. The button, or Enter in the
 * text field, makes a new Sort_Lijs of matching row texts and replaces the grid's content with it.
 * Choosing a row sends its code through Geef_Pers, and the window closes only if that finds a
 * person.
 */
#include "lists/UnFo_Zoek.h"

#include "common/Sort_Lijs.h"
#include "common/Unit_Glob.h"
#include "common/Unit_Toeg.h"
#include "family/Unit_Fami.h"
#include "family/Unit_Zoek.h"
#include "lists/Unit_Lijs.h"
#include "widgets/Pers_Keus.h"
#include "widgets/Druk_Menu.h"
#include "widgets/Vens_Past.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Only a to z are made upper case: the family files are Windows-1252 and
// their accented letters are compared as written.
static QString Hoof_Lett(QString st)
{
    // Works on the by-value copy, so the caller's text is unchanged: "Miré" becomes "MIRé".
    for (QChar &c : st)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - ('a' - 'A'));
    return st;
}

TForm_Zoek::TForm_Zoek(QWidget *ouder, Fami_Ptr fami, Pers_Keus *keus) : QDialog(ouder), Fami_Houd(std::move(fami)), m_keus(keus)
{
    setObjectName(QStringLiteral("Form_Zoek"));
    if (ouder)
        setFont(ouder->font());
    resize(801, 636);
    setWindowTitle(Text_Paar(17));

    Labl_Zoek = new QLabel(Text_Paar(14), this);
    Labl_Zoek->setObjectName(QStringLiteral("Labl_Zoek"));
    Labl_Zoek->move(16, 16);
    Labl_Zoek->adjustSize();
    Edit_Zoek = new QLineEdit(this);
    Edit_Zoek->setObjectName(QStringLiteral("Edit_Zoek"));
    Edit_Zoek->setGeometry(80, 12, 121, 21);
    Edit_Zoek->setAccessibleName(Text_Paar(14));
    Butn_Zoek = new QPushButton(Text_Paar(17), this);
    Butn_Zoek->setObjectName(QStringLiteral("Butn_Zoek"));
    Butn_Zoek->setGeometry(216, 8, 75, 25);
    Butn_Zoek->setDefault(true);
    // Positions in the person row line.
    StGr_Pers = new TStGr(this, {{24, 7, 20, 100},
                                 {25, 28, 30, 100},
                                 {26, 59, 20, 100},
                                 {27, 80, 1, 20},
                                 {28, 82, 10, 100},
                                 {29, 135, 10, 100},
                                 {0, 1, 5, 64}});
    // The code column comes last in the list above because TStGr::Code reads the choice from the
    // last column.
    StGr_Pers->setGeometry(24, 48, 769, 569);
    Houd_Rand(StGr_Pers); // a smaller window keeps the whole grid, scrolled
    // Replaces the single selection set by TStGr: a run of rows can be selected, while Code still
    // looks at the current row alone.
    StGr_Pers->setSelectionMode(QAbstractItemView::ContiguousSelection);
    StGr_Pers->setAccessibleName(Toeg_Text(TOEG_VOND));

    setTabOrder(Edit_Zoek, StGr_Pers);
    setTabOrder(StGr_Pers, Butn_Zoek);
    Edit_Zoek->setFocus();

    connect(Butn_Zoek, &QPushButton::clicked, this, &TForm_Zoek::Butn_ZoekClick);
    connect(StGr_Pers, &TStGr::kies, this, &TForm_Zoek::StGr_PersDblClick);
    Druk_Grid(fa, this, StGr_Pers, [this] { return windowTitle() + QStringLiteral(": ") + Edit_Zoek->text(); });
}

void TForm_Zoek::Butn_ZoekClick()
{
    // Every string contains the empty string, so the loop tests for an empty search text;
    // otherwise it would list everybody. With wd_aant_pers 5 the loop visits 1 to 4; slot 0 is
    // skipped because index 0 means nobody in Geef_Pers.
    const QString st_zoek = Hoof_Lett(Edit_Zoek->text());
    QStringList rijen;
    // The end-marker person in the last slot is no one to find.
    for (unsigned i = 1; !st_zoek.isEmpty() && i + 1 <= fa.wd_aant_pers; ++i)
        if (Hoof_Lett(fa.ar_pers[i].st_naam()).contains(st_zoek))
            rijen << Regl_Pers(fa, uint32_t(i));
    Sort_Lijs lijs;
    lijs.Voeg_Toe(rijen);
    // Also done when nothing was found, so that the rows of an earlier search disappear.
    StGr_Pers->Vul(std::move(lijs));
}

void TForm_Zoek::StGr_PersDblClick()
{
    if (Geef_Pers(fa, m_keus, StGr_Pers->Code()))
        accept();
}
