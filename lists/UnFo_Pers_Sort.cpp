#include "lists/UnFo_Pers_Sort.h"

#include "common/Sort_Lijs.h"
#include "common/Unit_Glob.h"
#include "family/Unit_Fami.h"
#include "family/Unit_Zoek.h"
#include "lists/Unit_Lijs.h"
#include "main/UnFo_Hoof.h"
#include "widgets/Druk_Menu.h"

// Age in whole years, right-aligned in 4; "   0" when the dates give none
// or less than a year, blank for someone taken to have died on an unknown
// date long ago.
static QString Lftd_Text(uint16_t i)
{
    const QString over = Over_Datm(i);
    if (Pers_Rec(i).st_over.isEmpty() && !over.isEmpty())
        return QString(4, QLatin1Char(' '));
    uint16_t wd_jaar = 0;
    Bere_Lftd(over, Pers_Rec(i).st_gebo, by_taal, &wd_jaar);
    return Str_Getl(wd_jaar, 4);
}

QString Sort_Text(uint16_t i, uint8_t by_sort)
{
    const rd_pers &p = Pers_Rec(i);
    const QString st_lftd = Lftd_Text(i);
    const bool bl_open = p.st_gebo.contains(QLatin1String("??"));
    QString k;
    switch (by_sort) {
    case 1:
        k = p.st_naam == QLatin1String("Xx") ? QStringLiteral(" ") : p.st_naam;
        break;
    case 2:
        k = p.st_doop.isEmpty() ? p.st_roep : p.st_doop;
        if (k == QLatin1String("Xx") || k == QLatin1String("NN"))
            k = QStringLiteral(" ");
        break;
    case 3:
        k = bl_open ? QStringLiteral(" ")
                    : p.st_gebo.mid(6, 4) + p.st_gebo.mid(3, 2) + p.st_gebo.mid(0, 2);
        break;
    case 4:
        if (st_lftd.trimmed().isEmpty() || st_lftd == QLatin1String("   0"))
            return QString();
        k = st_lftd;
        break;
    case 5:
        k = bl_open ? QStringLiteral(" ") : p.st_gebo.mid(3, 2) + p.st_gebo.mid(0, 2);
        break;
    default:
        return QString();
    }
    // Ages begin with blanks; any other key that does is empty.
    k = Vast_Lang(k, 30);
    if (by_sort != 4 && k.startsWith(QLatin1String("  ")))
        return QString();
    return k + QLatin1Char(',') + Regl_Pers(i) + QLatin1Char(',') + st_lftd;
}

std::vector<rd_kolm> Kolm_Sort()
{
    // Positions in the row text: key 1-30, then the person row line from 32,
    // the age from 198.
    return {{24, 38, 20, 150}, {25, 59, 30, 150}, {26, 90, 20, 150}, {27, 111, 1, 20},
            {28, 113, 10, 100}, {29, 166, 10, 100}, {30, 198, -1, 64}, {0, 32, 5, 64}};
}

Sort_Lijs Lijs_Sort(uint8_t by_sort)
{
    Sort_Lijs lijs;
    QStringList regl;
    for (unsigned i = 1; i <= wd_aant_pers; ++i) {
        const QString st = Sort_Text(uint16_t(i), by_sort);
        if (!st.isEmpty())
            regl << st;
    }
    lijs.Voeg_Toe(regl);
    return lijs;
}

TForm_Pers_Sort::TForm_Pers_Sort(QWidget *ouder)
    : QDialog(ouder), m_hoof(qobject_cast<TForm_Hoof *>(ouder))
{
    setObjectName(QStringLiteral("Form_Pers_Sort"));
    if (ouder)
        setFont(ouder->font());
    resize(855, 636);
    StGr_Pers = new TStGr(this, Kolm_Sort());
    StGr_Pers->setGeometry(24, 8, 823, 601);
    connect(StGr_Pers, &TStGr::kies, this, &TForm_Pers_Sort::StGr_PersDblClick);
    Druk_Grid(this, StGr_Pers, [this] { return windowTitle(); });
}

void TForm_Pers_Sort::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!bl_toon) {
        bl_toon = true;
        FormShow();
    }
}

void TForm_Pers_Sort::FormShow()
{
    const uint8_t by_sort = m_hoof ? m_hoof->by_sort : 0;
    setWindowTitle(by_sort >= 1 && by_sort <= 5 ? Text_Paar(18 + by_sort) : QString());
    StGr_Pers->setAccessibleName(windowTitle());
    StGr_Pers->Vul(Lijs_Sort(by_sort));
}

void TForm_Pers_Sort::StGr_PersDblClick()
{
    if (Geef_Pers(m_hoof, StGr_Pers->Code()))
        accept();
}
