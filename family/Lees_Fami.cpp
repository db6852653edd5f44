// What the two loaders of the family files share.
#include "family/Lees_Fami.h"

#include "common/Unit_Glob.h"
#include "family/Lees_Regl.h"
#include "family/Unit_Fami.h"

#include <algorithm>

QString Kolm(const QString &regl, int van, int tot)
{
    // The trimmed field made at once, not the columns and then a trimmed
    // copy: a large family has a million fields.
    const qsizetype begn = qBound(qsizetype(0), qsizetype(van - 1), regl.size());
    qsizetype eind = qBound(begn, qsizetype(tot), regl.size());
    while (eind > begn && regl.at(eind - 1) == QLatin1Char(' '))
        --eind;
    return regl.mid(begn, eind - begn);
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
    m_regl.push_back({regl, nr, m_regl.size()});
}

void Regl_Lijs::Sorteer(int max, const std::function<void(int nr)> &te_veel)
{
    QStringList regels;
    regels.reserve(qsizetype(m_regl.size()));
    for (const Regl &r : m_regl)
        regels << r.regl;
    std::vector<Regl> geso;
    geso.reserve(m_regl.size());
    for (size_t k : Sort_Lijs::Volg(regels))
        geso.push_back(std::move(m_regl[k]));
    m_regl.swap(geso);
    if (m_regl.size() <= size_t(max))
        return;
    // The table is full once max lines are taken in the order of the file.
    std::vector<size_t> volg;
    volg.reserve(m_regl.size());
    for (const Regl &r : m_regl)
        volg.push_back(r.volg);
    std::nth_element(volg.begin(), volg.begin() + max, volg.end());
    const size_t grns = volg[size_t(max)];
    std::vector<int> weg;
    auto eind = std::remove_if(m_regl.begin(), m_regl.end(), [&](const Regl &r) {
        if (r.volg < grns)
            return false;
        weg.push_back(r.nr);
        return true;
    });
    m_regl.erase(eind, m_regl.end());
    std::sort(weg.begin(), weg.end());
    for (int nr : weg)
        te_veel(nr);
}

// A line of the right length when its bytes are taken as UTF-8 was most
// likely saved so; a line a few characters off that still ends in "E" has a
// field too long or too short.
void Meld_Over(const Meld_Best &meld, int nr, const QString &regl, const QByteArray &st_ruw,
               bool bl_utf8, int lang)
{
    if (regl.isEmpty())
        return;
    const auto als_utf8 = [&] {
        const QString utf8 = Trim_Rech(QString::fromUtf8(st_ruw));
        return utf8.size() == lang && utf8.endsWith(QLatin1Char('E'));
    };
    QString oors;
    if (st_ruw.contains('\0'))
        oors = QStringLiteral("opgeslagen als UTF-16?");
    else if (!bl_utf8 && als_utf8())
        oors = QStringLiteral("opgeslagen als UTF-8?");
    else if (regl.endsWith(QLatin1Char('E')) && qAbs(regl.size() - lang) <= 5)
        oors = QStringLiteral("kolommen verschoven");
    QString text = QStringLiteral("regel van %1 tekens overgeslagen, verwacht %2")
                       .arg(regl.size())
                       .arg(lang);
    if (!oors.isEmpty())
        text += QStringLiteral(" (") + oors + QLatin1Char(')');
    meld.Over(nr, text);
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
    const bool goed = lees([&perk](const Meld_Regl &m) {
        if (!m.bl_over)
            perk.func()(m.text);
    });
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
