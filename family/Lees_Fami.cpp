// What the two loaders of the family files share.
#include "family/Lees_Fami.h"

#include "common/Unit_Glob.h"
#include "family/Lees_Regl.h"

QString Kolm(const QString &regl, int van, int tot)
{
    return Trim_Rech(regl.mid(van - 1, tot - van + 1));
}

bool Open_Fami(Lees_Regl &lezr, const QString &st_naam, const Meld_Func &meld)
{
    if (lezr.open(st_naam))
        return true;
    meld(QStringLiteral("Kan \"%1\" niet lezen: %2").arg(st_naam, lezr.errorString()));
    return false;
}
