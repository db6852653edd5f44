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

void Test_Afgk(const Lees_Regl &lezr, const QString &st_naam, const Meld_Func &meld)
{
    if (lezr.Afgk())
        meld(QStringLiteral("\"%1\" is groter dan %2 MiB; de rest is niet gelezen")
                 .arg(st_naam)
                 .arg(Lees_Regl::MAX_BEST >> 20));
}

Meld_Perk::Meld_Perk(const Meld_Func &meld, const QString &st_naam)
    : m_meld(meld), m_naam(st_naam), m_func([this](const QString &st) {
          if (++m_aant <= MAX_MELD)
              m_meld(st);
      })
{
}

void Meld_Perk::Slot()
{
    const int rest = m_aant - MAX_MELD;
    if (rest == 1)
        m_meld(QStringLiteral("Nog 1 melding over \"%1\" niet getoond").arg(m_naam));
    else if (rest > 1)
        m_meld(QStringLiteral("Nog %1 meldingen over \"%2\" niet getoond").arg(rest).arg(m_naam));
}
