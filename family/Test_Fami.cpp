#include "family/Test_Fami.h"

#include "common/Unit_Glob.h"
#include "family/Best_Naam.h"
#include "family/Best_Pad.h"
#include "family/Unit_Fami.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <iterator>
#include <vector>

namespace {

enum Text_Nr {
    T_PERS, // "A0001: "
    T_PART, // "A0001 en A0002: "
    T_GEBO,
    T_OVER,
    T_TRBG,
    T_TREN,
    T_GEEN_DATM,
    T_OVER_VOOR_GEBO,
    T_TROU_VOOR_GEBO,
    T_TROU_NA_OVER,
    T_OUDR_JONG,
    T_KIND_VOOR_12,
    T_KIND_NA_MOED,
    T_KIND_NA_VADR,
    T_KIND_NA_OUDR,
    T_KIND_TWEE,
    T_PART_NIEM,
    T_KIND_NIEM,
    T_VADR_RING,
    T_GESL,
    T_FOTO,
    T_TEXT,
    T_CODE_BEST,
    T_CODE_KAST,
};

// Dutch and English, in the order of Text_Nr.
const char *const ar_test_text[][2] = {
    {"%1: ", "%1: "},
    {"%1 en %2: ", "%1 and %2: "},
    {"geboortedatum", "date of birth"},
    {"overlijdensdatum", "date of death"},
    {"trouwdatum", "date of marriage"},
    {"einddatum", "end date"},
    {"%1 \"%2\" is geen datum", "%1 \"%2\" is not a date"},
    {"overleden op %1, voor de geboorte op %2", "died on %1, before being born on %2"},
    {"getrouwd op %1, voor de geboorte van %2 op %3", "married on %1, before %2 was born on %3"},
    {"getrouwd op %1, na het overlijden van %2 op %3", "married on %1, after %2 died on %3"},
    {"ouder %1, geboren op %2, is jonger dan kind %3, geboren op %4",
     "parent %1, born on %2, is younger than child %3, born on %4"},
    {"kind %1, geboren op %2, kwam voordat ouder %3 (geboren op %4) 12 jaar was",
     "child %1, born on %2, came before parent %3 (born on %4) was 12"},
    {"kind %1, geboren op %2, kwam na het overlijden van moeder %3 op %4",
     "child %1, born on %2, came after mother %3 died on %4"},
    {"kind %1, geboren op %2, kwam meer dan een jaar na het overlijden van vader %3 op %4",
     "child %1, born on %2, came more than a year after father %3 died on %4"},
    {"kind %1, geboren op %2, kwam meer dan een jaar na het overlijden van ouder %3 op %4",
     "child %1, born on %2, came more than a year after parent %3 died on %4"},
    {"kind %1 staat ook als kind van %2 en %3 op regel %4",
     "child %1 is also listed as a child of %2 and %3 on line %4"},
    {"partnercode \"%1\" noemt niemand", "partner code \"%1\" names nobody"},
    {"kindcode \"%1\" noemt niemand", "child code \"%1\" names nobody"},
    {"de vaderlijn is een kring: %1", "the line of fathers goes round: %1"},
    {"partners van hetzelfde geslacht (%1)", "partners of the same sex (%1)"},
    {"de foto noemt %1, die niet in de familie is",
     "the photograph names %1, who is not in the family"},
    {"de tekst noemt %1, die niet in de familie is", "the text names %1, who is not in the family"},
    {"de code kan geen foto of tekst noemen: er staat \\, / of een stuurteken in",
     "the code cannot name a photograph or text: it holds \\, / or a control character"},
    {"de code verschilt alleen in hoofdletters van %1 op regel %2",
     "the code differs only in letter case from %1 on line %2"},
};
static_assert(std::size(ar_test_text) == T_CODE_KAST + 1, "a text for every Text_Nr");

// The days a date text may mean; both invalid for an empty, unknown or
// invalid date. "??-??-1900" is the whole year, "??-05-1900" all of May.
struct Rand {
    QDate van, tot;
};

Rand Datm_Rand(const QString &st_datm)
{
    QString norm = st_datm;
    Norm_Datm(norm);
    const QDate datm = Conv_Datm(norm);
    if (!datm.isValid())
        return {};
    if (st_datm.startsWith(QLatin1String("??-??")))
        return {QDate(datm.year(), 1, 1), QDate(datm.year(), 12, 31)};
    if (st_datm.startsWith(QLatin1String("??")))
        return {QDate(datm.year(), datm.month(), 1),
                QDate(datm.year(), datm.month(), datm.daysInMonth())};
    return {datm, datm};
}

// Surely before: every day a may mean lies before every day b may mean.
bool Voor(const Rand &a, const Rand &b)
{
    return a.tot.isValid() && b.van.isValid() && a.tot < b.van;
}

bool Geen_Datm(const QString &st_datm)
{
    QString norm = st_datm;
    Norm_Datm(norm);
    return !st_datm.isEmpty() && norm.isEmpty();
}

class Test
{
public:
    Test(const Fami &fa, uint8_t taal) : fa(fa), m_taal(taal == 2 ? 1 : 0) {}
    const Fami &fa;

    void Pers(unsigned i);
    void Part(unsigned k);
    void Vadr_Ring();
    void Code_Kast();
    void Best(const char *st_map, const QString &patr, Text_Nr text);
    void Geef(const Meld_Plek &meld);

private:
    QString T(Text_Nr n) const { return QString::fromUtf8(ar_test_text[n][m_taal]); }
    void Meld_Pers(unsigned i, const QString &text, bool bl_info = false)
    {
        m_meld.push_back({QStringLiteral("Pers.txt"), fa.ar_pers[i].nr,
                          T(T_PERS).arg(fa.ar_pers[i].st_code()) + text, bl_info});
    }
    void Meld_Part(unsigned k, const QString &text, bool bl_info = false)
    {
        const rd_part &p = fa.ar_part[k];
        m_meld.push_back({QStringLiteral("Part.txt"), fa.ar_part[k].nr,
                          T(T_PART).arg(p.st_cod1(), p.st_cod2()) + text, bl_info});
    }
    void Kind(unsigned k, uint32_t kind, uint32_t oudr);

    int m_taal;
    std::vector<Meld_Regl> m_meld;
    QHash<uint32_t, unsigned> m_kind_part; // the partnership that lists a child first
};

void Test::Pers(unsigned i)
{
    const rd_pers &p = fa.ar_pers[i];
    if (Geen_Datm(p.st_gebo()))
        Meld_Pers(i, T(T_GEEN_DATM).arg(T(T_GEBO), p.st_gebo()));
    if (Geen_Datm(p.st_over()))
        Meld_Pers(i, T(T_GEEN_DATM).arg(T(T_OVER), p.st_over()));
    if (Voor(Datm_Rand(p.st_over()), Datm_Rand(p.st_gebo())))
        Meld_Pers(i, T(T_OVER_VOOR_GEBO).arg(p.st_over(), p.st_gebo()));
    // The viewer shows no photograph or text of such a person.
    if (Best_Naam(BEST_FOTO, p.st_code()).isEmpty())
        Meld_Pers(i, T(T_CODE_BEST));
}

void Test::Part(unsigned k)
{
    const rd_part &p = fa.ar_part[k];
    if (p.nr == 0)
        return; // the couple every load adds
    for (const auto &[st_code, wd_code] :
         {std::pair(p.st_cod1(), p.wd_cod1), std::pair(p.st_cod2(), p.wd_cod2)})
        if (!st_code.isEmpty() && !fa.Pers_Echt(wd_code))
            Meld_Part(k, T(T_PART_NIEM).arg(st_code));
    if (fa.Pers_Echt(p.wd_cod1) && fa.Pers_Echt(p.wd_cod2)) {
        const QString &gesl = fa.ar_pers[p.wd_cod1].st_gesl();
        if (!gesl.isEmpty() && gesl == fa.ar_pers[p.wd_cod2].st_gesl())
            Meld_Part(k, T(T_GESL).arg(gesl), true);
    }
    if (Geen_Datm(p.st_trbg()))
        Meld_Part(k, T(T_GEEN_DATM).arg(T(T_TRBG), p.st_trbg()));
    if (Geen_Datm(p.st_tren()))
        Meld_Part(k, T(T_GEEN_DATM).arg(T(T_TREN), p.st_tren()));
    const Rand trbg = Datm_Rand(p.st_trbg());
    for (uint32_t i : {p.wd_cod1, p.wd_cod2}) {
        if (!fa.Pers_Echt(i))
            continue;
        const rd_pers &partner = fa.ar_pers[i];
        if (Voor(trbg, Datm_Rand(partner.st_gebo())))
            Meld_Part(k, T(T_TROU_VOOR_GEBO).arg(p.st_trbg(), partner.st_code(), partner.st_gebo()));
        if (Voor(Datm_Rand(partner.st_over()), trbg))
            Meld_Part(k, T(T_TROU_NA_OVER).arg(p.st_trbg(), partner.st_code(), partner.st_over()));
    }

    const QStringList code = Kind_Code(p.st_kind());
    for (int c = 1; c <= p.by_telk; ++c) {
        const uint32_t kind = p.ar_kind[size_t(c)];
        if (!fa.Pers_Echt(kind)) {
            const QString st_code = Trim_Rech(code.value(c - 1));
            if (!st_code.isEmpty())
                Meld_Part(k, T(T_KIND_NIEM).arg(st_code));
            continue;
        }
        const unsigned eerst = m_kind_part.value(kind, k);
        if (eerst == k) {
            m_kind_part.insert(kind, k);
        } else {
            const rd_part &e = fa.ar_part[eerst];
            Meld_Part(k, T(T_KIND_TWEE).arg(fa.ar_pers[kind].st_code(), e.st_cod1(), e.st_cod2(),
                                            QString::number(fa.ar_part[eerst].nr)));
        }
        for (uint32_t oudr : {p.wd_cod1, p.wd_cod2})
            if (fa.Pers_Echt(oudr))
                Kind(k, kind, oudr);
    }
}

// A child against one of its parents: their ages, and a birth after the
// parent's death (a father's child may come up to a year later).
void Test::Kind(unsigned k, uint32_t kind, uint32_t oudr)
{
    const rd_pers &c = fa.ar_pers[kind], &o = fa.ar_pers[oudr];
    const Rand gebo = Datm_Rand(c.st_gebo()), oudr_gebo = Datm_Rand(o.st_gebo());
    const auto meld = [&](Text_Nr n, const QString &st_datm) {
        Meld_Part(k, T(n).arg(c.st_code(), c.st_gebo(), o.st_code(), st_datm));
    };
    if (Voor(gebo, oudr_gebo))
        Meld_Part(k, T(T_OUDR_JONG).arg(o.st_code(), o.st_gebo(), c.st_code(), c.st_gebo()));
    else if (Voor(gebo, {oudr_gebo.van.addYears(12), oudr_gebo.tot.addYears(12)}))
        meld(T_KIND_VOOR_12, o.st_gebo());

    Rand over = Datm_Rand(o.st_over());
    const bool moed = o.st_gesl() == QLatin1String("V");
    if (!moed)
        over.tot = over.tot.addYears(1);
    if (Voor(over, gebo))
        meld(moed                              ? T_KIND_NA_MOED
             : o.st_gesl() == QLatin1String("M") ? T_KIND_NA_VADR
                                               : T_KIND_NA_OUDR,
             o.st_over());
}

// Every line of fathers that comes back to a person on it, once, named
// from its person with the lowest index.
void Test::Vadr_Ring()
{
    std::vector<uint8_t> staat(fa.wd_aant_pers + 1, 0); // 1 on the path walked now, 2 done
    for (unsigned i = 1; fa.Pers_Echt(i); ++i) {
        std::vector<unsigned> pad;
        unsigned j = i;
        while (fa.Pers_Echt(j) && staat[j] == 0) {
            staat[j] = 1;
            pad.push_back(j);
            j = fa.ar_pers[j].wd_vadr;
        }
        if (fa.Pers_Echt(j) && staat[j] == 1) {
            const auto begn = std::find(pad.begin(), pad.end(), j);
            std::vector<unsigned> ring(begn, pad.end());
            std::rotate(ring.begin(), std::min_element(ring.begin(), ring.end()), ring.end());
            QStringList code;
            for (unsigned r : ring)
                code << fa.ar_pers[r].st_code();
            code << fa.ar_pers[ring.front()].st_code();
            Meld_Pers(ring.front(), T(T_VADR_RING).arg(code.join(QStringLiteral(" > "))));
        }
        for (unsigned p : pad)
            staat[p] = 2;
    }
}

// Codes that differ only in letter case name different persons, but their
// files are told apart only where letter case counts: each is named at its
// line with the first line of another case.
void Test::Code_Kast()
{
    QHash<QString, unsigned> eerst;
    std::vector<unsigned> volg;
    for (unsigned i = 1; fa.Pers_Echt(i); ++i)
        volg.push_back(i);
    std::sort(volg.begin(), volg.end(), [this](unsigned a, unsigned b) {
        return fa.ar_pers[a].nr < fa.ar_pers[b].nr;
    });
    QHash<QString, unsigned> code_eerst;
    for (unsigned i : volg) {
        const QString &code = fa.ar_pers[i].st_code();
        if (!code_eerst.contains(code))
            code_eerst.insert(code, i);
        const auto e = eerst.constFind(code.toCaseFolded());
        if (e == eerst.cend())
            eerst.insert(code.toCaseFolded(), i);
        else if (fa.ar_pers[*e].st_code() != code && code_eerst.value(code) == i)
            Meld_Pers(i, T(T_CODE_KAST).arg(fa.ar_pers[*e].st_code()).arg(fa.ar_pers[*e].nr));
    }
}

// The files of the folder whose names have the form patr and name persons
// by their codes, letter case aside, as the viewer finds them.
void Test::Best(const char *st_map, const QString &patr, Text_Nr text)
{
    const QString map = fa.Map_Pad(QLatin1String(st_map));
    if (map.isEmpty())
        return;
    QSet<QString> ar_code;
    for (unsigned i = 1; fa.Pers_Echt(i); ++i)
        ar_code.insert(fa.ar_pers[i].st_code().toUpper());
    const QRegularExpression re(patr, QRegularExpression::CaseInsensitiveOption);
    for (const QString &naam : QDir(map).entryList(QDir::Files, QDir::Name)) {
        const QRegularExpressionMatch m = re.match(naam);
        if (!m.hasMatch())
            continue;
        const QString codes = m.captured(1);
        for (int c = 0; c < codes.size(); c += 5) {
            const QString code = codes.mid(c, 5);
            if (!ar_code.contains(code.toUpper()))
                m_meld.push_back({QDir(fa.st_map).relativeFilePath(map + QLatin1Char('/') + naam), 0, T(text).arg(code)});
        }
    }
}

void Test::Geef(const Meld_Plek &meld)
{
    const auto rang = [](const Meld_Regl &m) {
        return m.best == QLatin1String("Pers.txt")   ? 0
               : m.best == QLatin1String("Part.txt") ? 1
                                                     : 2;
    };
    std::stable_sort(m_meld.begin(), m_meld.end(), [&](const Meld_Regl &a, const Meld_Regl &b) {
        if (rang(a) != rang(b))
            return rang(a) < rang(b);
        return a.nr < b.nr;
    });
    for (const Meld_Regl &m : m_meld)
        meld(m);
}

} // namespace

void Test_Fami(const Fami &fa, uint8_t taal, const Meld_Plek &meld)
{
    Test test(fa, taal);
    for (unsigned i = 1; fa.Pers_Echt(i); ++i)
        test.Pers(i);
    // In the order of the file, so that of two lines that list one child
    // the later one is named.
    std::vector<unsigned> part;
    for (unsigned k = 1; k < fa.wd_aant_part; ++k)
        part.push_back(k);
    std::stable_sort(part.begin(), part.end(), [&fa](unsigned a, unsigned b) {
        return fa.ar_part[a].nr < fa.ar_part[b].nr;
    });
    for (unsigned k : part)
        test.Part(k);
    test.Vadr_Ring();
    test.Code_Kast();
    // A person's photographs, a couple's, and further ones with a letter.
    test.Best("Foto", QStringLiteral("^((?:[A-Z][0-9]{4}){1,2})[A-Z]?\\.jpg$"), T_FOTO);
    test.Best("Text", QStringLiteral("^([A-Z][0-9]{4})\\.txt$"), T_TEXT);
    test.Geef(meld);
}
