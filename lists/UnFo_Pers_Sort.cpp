/*
 * Sorts the family's persons by the order given to the constructor when the window is first shown,
 * and closes with an accepted result once Geef_Pers has handed over the chosen row's person.
 */
#include "lists/UnFo_Pers_Sort.h"

#include "common/Sort_Lijs.h"
#include "common/Unit_Glob.h"
#include "family/Unit_Fami.h"
#include "family/Sort_Text.h"
#include "lists/Unit_Lijs.h"
#include "widgets/Druk_Menu.h"
#include "widgets/Vens_Past.h"
#include "widgets/Pers_Keus.h"

TForm_Pers_Sort::TForm_Pers_Sort(QWidget *ouder, Fami_Ptr fami, Pers_Keus *keus, uint8_t by_sort)
    : QDialog(ouder), Fami_Houd(std::move(fami)), m_keus(keus), m_sort(by_sort)
{
    setObjectName(QStringLiteral("Form_Pers_Sort"));
    if (ouder)
        setFont(ouder->font());
    resize(855, 636);
    StGr_Pers = new TStGr(this, Kolm_Sort());
    StGr_Pers->setGeometry(24, 8, 823, 601);
    Houd_Rand(StGr_Pers); // a smaller window keeps the whole grid, scrolled
    connect(StGr_Pers, &TStGr::kies, this, &TForm_Pers_Sort::StGr_PersDblClick);
    // Passed as a function because the title is still unset here; FormShow sets it.
    Druk_Grid(fa, this, StGr_Pers, [this] { return windowTitle(); });
}

void TForm_Pers_Sort::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Show events return after every hide, so the flag keeps the sorting to the first one.
    if (!bl_toon) {
        bl_toon = true;
        FormShow();
    }
}

void TForm_Pers_Sort::FormShow()
{
    const uint8_t by_sort = m_sort;
    // Orders 1 to 5 take Text_Paar 19 to 23.
    setWindowTitle(by_sort >= 1 && by_sort <= 5 ? Text_Paar(18 + by_sort) : QString());
    StGr_Pers->setAccessibleName(windowTitle());
    StGr_Pers->Vul(Lijs_Sort(fa, by_sort));
}

void TForm_Pers_Sort::StGr_PersDblClick()
{
    if (Geef_Pers(fa, m_keus, StGr_Pers->Code()))
        accept();
}
