#include "family/Sort_Text.h"

#include "common/Unit_Glob.h"
#include "family/Unit_Fami.h"
#include "family/Unit_Zoek.h"

// Age in whole years, right-aligned in 4; "   0" when the dates give none
// or less than a year, blank for someone taken to have died on an unknown
// date long ago.
static QString Lftd_Text(const Fami &fa, uint32_t i)
{
    const QString over = Over_Datm(fa, i);
    if (fa.Pers_Rec(i).st_over().isEmpty() && !over.isEmpty())
        return QString(4, QLatin1Char(' '));
    uint32_t wd_jaar = 0;
    Bere_Lftd(over, fa.Pers_Rec(i).st_gebo(), by_taal, &wd_jaar);
    return Str_Getl(wd_jaar, 4);
}

QString Sort_Text(const Fami &fa, uint32_t i, uint8_t by_sort)
{
    const rd_pers &p = fa.Pers_Rec(i);
    const QString st_lftd = Lftd_Text(fa, i);
    const bool bl_open = p.st_gebo().contains(QLatin1String("??"));
    QString k;
    switch (by_sort) {
    case 1:
        k = p.st_naam() == QLatin1String("Xx") ? QStringLiteral(" ") : p.st_naam();
        break;
    case 2:
        k = p.st_doop().isEmpty() ? p.st_roep() : p.st_doop();
        if (k == QLatin1String("Xx") || k == QLatin1String("NN"))
            k = QStringLiteral(" ");
        break;
    case 3:
        k = bl_open ? QStringLiteral(" ")
                    : p.st_gebo().mid(6, 4) + p.st_gebo().mid(3, 2) + p.st_gebo().mid(0, 2);
        break;
    case 4:
        if (st_lftd.trimmed().isEmpty() || st_lftd == QLatin1String("   0"))
            return QString();
        k = st_lftd;
        break;
    case 5:
        k = bl_open ? QStringLiteral(" ") : p.st_gebo().mid(3, 2) + p.st_gebo().mid(0, 2);
        break;
    default:
        return QString();
    }
    // Ages begin with blanks; any other key that does is empty.
    k = Vast_Lang(k, 30);
    if (by_sort != 4 && k.startsWith(QLatin1String("  ")))
        return QString();
    return k + QLatin1Char(',') + Regl_Pers(fa, i) + QLatin1Char(',') + st_lftd;
}

Sort_Lijs Lijs_Sort(const Fami &fa, uint8_t by_sort)
{
    Sort_Lijs lijs;
    QStringList regl;
    for (unsigned i = 1; i <= fa.wd_aant_pers; ++i) {
        const QString st = Sort_Text(fa, uint32_t(i), by_sort);
        if (!st.isEmpty())
            regl << st;
    }
    lijs.Voeg_Toe(regl);
    return lijs;
}
