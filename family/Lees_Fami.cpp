// What the two loaders of the family files share.
#include "family/Lees_Fami.h"

#include "common/Unit_Glob.h"
#include "family/Lees_Regl.h"
#include "family/Unit_Fami.h"

QString Kolm(const QString &regl, int van, int tot)
{
    return Trim_Rech(regl.mid(van - 1, tot - van + 1));
}

QStringList Kind_Code(const QString &regl)
{
    QStringList code;
    QString kind = Kolm(regl, 99, 157);
    while (!kind.isEmpty() && code.size() < MAX_KIND) {
        code << kind.left(5);
        kind.remove(0, 6);
    }
    return code;
}

QString Plek_Text(const Meld_Regl &meld)
{
    QString plek = meld.best + QLatin1Char(':');
    if (meld.nr > 0)
        plek += QString::number(meld.nr) + QLatin1Char(':');
    return plek + (meld.bl_info ? QStringLiteral(" info: ") : QStringLiteral(" ")) + meld.text;
}

bool Open_Fami(Lees_Regl &lezr, const Meld_Best &meld)
{
    if (lezr.open(meld.best))
        return true;
    meld(0, QStringLiteral("Kan \"%1\" niet lezen: %2").arg(meld.best, lezr.errorString()));
    return false;
}

void Test_Afgk(const Lees_Regl &lezr, const Meld_Best &meld)
{
    if (lezr.Afgk())
        meld(0, QStringLiteral("\"%1\" is groter dan %2 MiB; de rest is niet gelezen")
                    .arg(meld.best)
                    .arg(Lees_Regl::MAX_BEST >> 20));
}

void Regl_Lijs::Voeg_Toe(const QString &regl, int nr)
{
    if (m_lijs.Voeg_Toe(regl))
        m_nr.insert(regl, nr);
}

int Regl_Lijs::count() const
{
    return m_lijs.count();
}

const QString &Regl_Lijs::at(int i) const
{
    return m_lijs.at(i);
}

int Regl_Lijs::nr(int i) const
{
    return m_nr.value(m_lijs.at(i));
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

// The viewer's form of a loader: the texts alone, capped for the file.
static bool Lees_Perk(bool (*lees)(const Meld_Plek &), const char *st_naam, const Meld_Func &meld)
{
    Meld_Perk perk(meld, QLatin1String(st_naam));
    const bool goed = lees([&perk](const Meld_Regl &m) { perk.func()(m.text); });
    perk.Slot();
    return goed;
}

bool Lees_Pers(const Meld_Func &meld)
{
    return Lees_Perk(Lees_Pers, "Pers.txt", meld);
}

bool Lees_Part(const Meld_Func &meld)
{
    return Lees_Perk(Lees_Part, "Part.txt", meld);
}
