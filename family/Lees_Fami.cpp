// What the two loaders of the family files share.
#include "family/Lees_Fami.h"

#include "common/Unit_Glob.h"
#include "family/Lees_Regl.h"
#include "family/Fami_Bouw.h"
#include "family/Unit_Fami.h"

#include <QFileInfo>
#include <numeric>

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

QStringList Kind_Code(const QString &st_kind)
{
    QStringList code;
    QString kind = st_kind;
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

bool Open_Fami(Lees_Regl &lezr, const QString &st_map, const Meld_Best &meld)
{
    if (lezr.open(st_map, meld.best))
        return true;
    meld(0, QStringLiteral("Kan \"%1\" niet lezen: %2").arg(meld.best, lezr.errorString()));
    return false;
}

void Test_Afgk(const Lees_Regl &lezr, const Meld_Best &meld)
{
    if (lezr.Afgk())
        meld(0, QStringLiteral("\"%1\" is groter dan %2 MiB; de rest is niet gelezen")
                    .arg(meld.best)
                    .arg(Lees_Regl::Max_Best() >> 20));
}

// A leading code as bytes, padded to its five columns; false when it holds
// anything but digits, capitals and spaces, or is longer.
static bool Code_Sleu(Veld_Reek veld, uint64_t &sleu)
{
    int lang = 0;
    const char *p = veld.Data(0, lang);
    sleu = 0;
    for (int i = 0; i < 5; ++i) {
        const char c = i < lang ? p[i] : ' ';
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == ' '))
            return false;
        sleu = sleu << 8 | uint8_t(c);
    }
    return lang <= 5;
}

void Sorteer_Regl(std::vector<Regl_Plek> &lijs, const Veld_Buf &buf,
                  const std::function<QString(const Regl_Plek &)> &regl, uint32_t max,
                  const Meld_Best &meld, const char *st_wat)
{
    std::vector<uint64_t> code(lijs.size());
    bool bl_code = true;
    for (size_t i = 0; i < lijs.size() && bl_code; ++i)
        bl_code = Code_Sleu(buf.Reek(lijs[i].veld), code[i]);
    std::vector<size_t> volg(lijs.size());
    std::iota(volg.begin(), volg.end(), size_t(0));
    if (bl_code) {
        // Codes of digits, capitals and spaces sort the same way by their
        // bytes as by the collator, which then only decides between lines
        // of one code. The stable sort keeps the first of equal lines first.
        const auto voor = [&](size_t a, size_t b) {
            if (code[a] != code[b])
                return code[a] < code[b];
            return Sort_Lijs::Verg(regl(lijs[a]), regl(lijs[b])) < 0;
        };
        std::stable_sort(volg.begin(), volg.end(), voor);
        volg.erase(std::unique(volg.begin(), volg.end(),
                               [&](size_t a, size_t b) {
                                   return code[a] == code[b]
                                          && Sort_Lijs::Verg(regl(lijs[a]), regl(lijs[b])) == 0;
                               }),
                   volg.end());
    } else {
        QStringList regels;
        regels.reserve(qsizetype(lijs.size()));
        for (const Regl_Plek &r : lijs)
            regels << regl(r);
        volg = Sort_Lijs::Volg(regels);
    }
    std::vector<uint64_t>().swap(code);
    std::vector<Regl_Plek> geso;
    geso.reserve(volg.size());
    for (size_t k : volg)
        geso.push_back(lijs[k]);
    lijs.swap(geso);
    if (lijs.size() <= size_t(max))
        return;
    // The table is full once max lines are taken in the order of the file.
    std::vector<int> nrs;
    nrs.reserve(lijs.size());
    for (const Regl_Plek &r : lijs)
        nrs.push_back(r.nr);
    std::nth_element(nrs.begin(), nrs.begin() + max, nrs.end());
    const int grns = nrs[size_t(max)];
    std::vector<int> weg;
    auto eind = std::remove_if(lijs.begin(), lijs.end(), [&](const Regl_Plek &r) {
        if (r.nr < grns)
            return false;
        weg.push_back(r.nr);
        return true;
    });
    lijs.erase(eind, lijs.end());
    std::sort(weg.begin(), weg.end());
    // First how many, then where: a viewer shows only the first messages.
    const QString wat = QLatin1String(st_wat);
    meld(0, QStringLiteral("%1 %2 niet gelezen: Telgboek leest er hoogstens %3").arg(weg.size()).arg(wat).arg(max));
    for (int nr : weg)
        meld(nr, QStringLiteral("Meer dan %1 %2").arg(max).arg(wat));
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

std::shared_ptr<Fami> Lees_Fami(const QString &st_map, const Meld_Plek &meld)
{
    auto fa = std::make_shared<Fami>();
    fa->st_map = QFileInfo(st_map).absoluteFilePath();
    Fami_Bouw bouw(*fa);
    if (!bouw.Lees_Pers(meld) || !bouw.Lees_Part(meld))
        return nullptr;
    bouw.Vuln_Oudr();
    return fa;
}

std::shared_ptr<Fami> Lees_Fami(const QString &st_map, const Meld_Func &meld)
{
    // The viewer's form: the texts alone, capped for each file.
    Meld_Perk pers(meld, QStringLiteral("Pers.txt")), part(meld, QStringLiteral("Part.txt"));
    bool bl_pers = true; // the persons' messages are still coming
    const auto slot_pers = [&] {
        if (bl_pers)
            pers.Slot();
        bl_pers = false;
    };
    auto fa = Lees_Fami(st_map, [&](const Meld_Regl &m) {
        if (m.best != QLatin1String("Pers.txt"))
            slot_pers();
        if (!m.bl_over)
            (bl_pers ? pers : part).func()(m.text);
    });
    slot_pers();
    part.Slot();
    return fa;
}
