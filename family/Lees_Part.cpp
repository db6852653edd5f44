/*
 * Loads the couples of Part.txt into compact tables and derives the lookups between persons and
 * partnerships. Lees_Part cuts each fixed-width line into nine fields in one shared buffer, sorts
 * the line positions, then builds slots whose person codes have become indexes. It ends by calling
 * Bouw_Zoek, which derives its indexes from those slots. Vuln_Oudr writes fathers and mothers into
 * the person slots and needs the same finished tables. The persons must be loaded before any of
 * this, and index 0 stands for nobody throughout.
 */
#include "common/Unit_Glob.h"
#include "family/Fami_Bouw.h"
#include "family/Fami_Grns.h"
#include "family/Lees_Fami.h"
#include "family/Lees_Regl.h"
#include "family/Unit_Fami.h"


// Nine fields of 149 characters together, a comma after each, and the closing E: 149 + 9 + 1 =
// 159.
static const int PART_LANG = 159;

static const Komm_Kolm ar_komm_part[] = {
    {6, "Geen komma voor Naam1       -- "},
    {17, "Geen komma voor Code2       -- "},
    {23, "Geen komma voor Naam2       -- "},
    {34, "Geen komma voor Trouw begin -- "},
    {45, "Geen komma voor Plaats      -- "},
    {66, "Geen komma voor Trouw eind  -- "},
    {98, "Geen komma voor Kinderen    -- "},
};

// Every load holds this couple, as if the file had the line.
static const char st_begn_regl[] = "A0000,          ,A0000,";

// The fields at their columns, in the order of the record: the codes, the
// dates and places, then what only the line's text needs.
static const struct {
    // Columns count from 1 and include both ends, so {99, 157} is 59 wide.
    int van, tot;
} ar_kolm_part[] = {{1, 5}, {18, 22}, {35, 44}, {46, 65}, {67, 76}, {78, 97}, {7, 16}, {24, 33}, {99, 157}};

QString Part_Regl(const rd_part &p)
{
    // Line number 0 tells the built-in couple from a line of the file with the same codes.
    if (p.nr == 0 && p.st_cod1() == QLatin1String("A0000") && p.st_cod2() == QLatin1String("A0000"))
        return QString::fromLatin1(st_begn_regl);
    static const int ar_bree[] = {5, 10, 5, 10, 10, 20, 10, 20, 59};
    // Maps the order of the line back to the order of the record: the second field printed,
    // columns 7 to 16, is stored as field 6.
    static const int ar_veld[] = {0, 6, 1, 7, 2, 3, 4, 5, 8};
    QString regl;
    regl.reserve(PART_LANG);
    for (int k = 0; k < 9; ++k)
        regl += Vast_Lang(p.veld.Text(ar_veld[k]), uint8_t(ar_bree[k])) + QLatin1Char(',');
    return regl + QLatin1Char('E');
}

bool Fami_Bouw::Lees_Part(const Meld_Plek &meld_plek)
{
    const Meld_Best meld{meld_plek, QStringLiteral("Part.txt")};
    Lees_Regl lezr;
    if (!Open_Fami(lezr, fa.st_map, meld))
        return false;

    Part_Tabl &tabl = fa.ar_part;
    Veld_Buf &buf = tabl.m_veld;
    const auto voeg_toe = [&buf](const QString &regl) {
        for (const auto &k : ar_kolm_part)
            buf.Voeg_Veld(Kolm(regl, k.van, k.tot));
    };
    buf.Reserve(size_t(qBound<qint64>(0, lezr.Grot(), Lees_Regl::Max_Best())));
    std::vector<Regl_Plek> lijs;
    // The position is taken before the fields are added, so it points at the first of the nine.
    lijs.push_back({buf.Begn(), 0});
    voeg_toe(QString::fromLatin1(st_begn_regl));
    bool bl_gevo = false;
    if (!lezr.atEnd())
        lezr.readLine();
    while (!lezr.atEnd()) {
        const QString regl = Trim_Rech(lezr.readLine());
        if (regl.size() != PART_LANG || regl.at(PART_LANG - 1) != QLatin1Char('E')) {
            Meld_Over(meld, lezr.nr(), regl, lezr.ruw(), lezr.utf8(), PART_LANG);
            continue;
        }
        // A line with a missing comma is reported but still taken, as the fields are cut by
        // column.
        Test_Komm(regl, lezr.nr(), ar_komm_part, meld);
        lijs.push_back({buf.Begn(), lezr.nr()});
        voeg_toe(regl);
        bl_gevo = true;
    }
    Test_Afgk(lezr, meld);

    const auto rec = [&buf](const Regl_Plek &r) {
        rd_part p;
        p.veld = buf.Reek(r.veld);
        p.nr = r.nr;
        return p;
    };
    const auto regl = [&rec](const Regl_Plek &r) { return Part_Regl(rec(r)); };
    Sorteer_Regl(lijs, buf, regl, Max_Part(), meld, "partners");
    // The list itself is no test for this, as it starts with the built-in couple.
    if (!bl_gevo)
        meld(0, QStringLiteral("Geen Partners gevonden"));

    // Compares neighbours only, so it relies on the order left by the sort.
    for (size_t i = 0; i + 1 < lijs.size(); ++i) {
        const rd_part a = rec(lijs[i]), b = rec(lijs[i + 1]);
        // The start marker is no line of the file: then name the other.
        if (a.st_cod1() == b.st_cod1() && a.st_cod2() == b.st_cod2())
            meld(a.nr > 0 ? a.nr : b.nr, QStringLiteral("Tweemaal dezelfde code, maar niet gelijk ") + Part_Regl(a));
    }

    // Couples fill slots 1 to wd_aant_part - 1, with the closing entry at wd_aant_part. Three list
    // entries give a count of 4 and slots 0 to 4.
    fa.wd_aant_part = uint32_t(lijs.size() + 1);
    tabl.m_slot.reserve(lijs.size() + 2);
    // Slot 0 and the closing entry share one position, where the nine empty fields are added after
    // the loop; nothing may be added to the buffer in between.
    tabl.m_slot.push_back({buf.Begn(), 0, 0, 0, 0, 0});
    for (const Regl_Plek &r : lijs) {
        const rd_part p = rec(r);
        const uint32_t kind = uint32_t(tabl.m_kind.size());
        uint8_t telk = 0;
        for (const QString &code : Kind_Code(p.st_kind())) {
            tabl.m_kind.push_back(fa.Pers_Code(code));
            ++telk;
        }
        tabl.m_slot.push_back({r.veld, fa.Pers_Code(p.st_cod1()), fa.Pers_Code(p.st_cod2()), kind, r.nr, telk});
    }
    // The closing entry: every field empty.
    tabl.m_slot.push_back({buf.Begn(), 0, 0, uint32_t(tabl.m_kind.size()), 0, 0});
    for (int k = 0; k < 9; ++k)
        buf.Voeg_Veld(QString());
    buf.Krimp();
    tabl.m_kind.shrink_to_fit();
    Bouw_Zoek();
    return true;
}

void Fami_Bouw::Bouw_Zoek()
{
    const uint32_t aant_pers = fa.wd_aant_pers, aant_part = fa.wd_aant_part;
    const auto &slot = fa.ar_part.m_slot;
    std::vector<uint32_t>(size_t(aant_pers) + 1, 0).swap(fa.m_eerst_pers);
    std::vector<uint32_t>(size_t(aant_pers) + 1, 0).swap(fa.m_oudr_part);
    fa.m_eerst_code.Bouw(
        2 * size_t(aant_part),
        [](const void *t, uint32_t w, int &lang) {
            // An entry is twice the slot plus the side: 7 is the second code of slot 3.
            return static_cast<const Part_Tabl *>(t)->operator[](w / 2).veld.Data(int(w % 2), lang);
        },
        &fa.ar_part);
    for (uint32_t i = 1; i < aant_part; ++i) {
        const auto &p = slot[i];
        fa.m_eerst_code.Voeg_Toe(2 * i, true);
        fa.m_eerst_code.Voeg_Toe(2 * i + 1, true);
        // The lowest slot wins here, while for m_oudr_part below the highest does.
        for (uint32_t w : {p.wd_cod1, p.wd_cod2})
            if (w != 0 && fa.m_eerst_pers[w] == 0)
                fa.m_eerst_pers[w] = i;
        for (uint32_t k = 0; k < p.by_telk; ++k) {
            const uint32_t kind = fa.ar_part.m_kind[p.kind + k];
            if (kind != 0)
                fa.m_oudr_part[kind] = i;
        }
    }

    // Each person's partnerships: counted first, then placed.
    const auto elk = [&](uint32_t i, auto doe) {
        const uint32_t c1 = slot[i].wd_cod1, c2 = slot[i].wd_cod2;
        if (fa.Pers_Echt(c1))
            doe(c1);
        // A person on both sides of a couple is listed once.
        if (fa.Pers_Echt(c2) && c2 != c1)
            doe(c2);
    };
    auto &begn = fa.m_part_begn;
    std::vector<uint32_t>(size_t(aant_pers) + 1, 0).swap(begn);
    // Counting one place further on makes the sums below starting points: with two partnerships
    // for person 1 and one for person 2, begn[1] = 0, begn[2] = 2 and begn[3] = 3.
    for (uint32_t i = 1; i < aant_part; ++i)
        elk(i, [&begn](uint32_t c) { ++begn[size_t(c) + 1]; });
    for (size_t c = 1; c < begn.size(); ++c)
        begn[c] += begn[c - 1];
    std::vector<uint32_t>(begn.back()).swap(fa.m_part);
    // A copy moves along while placing, so that begn keeps the starts.
    std::vector<uint32_t> plek(begn.begin(), begn.end() - 1);
    for (uint32_t i = 1; i < aant_part; ++i)
        elk(i, [&](uint32_t c) { fa.m_part[plek[c]++] = i; });
}

void Fami_Bouw::Vuln_Oudr()
{
    auto &pers = fa.ar_pers.m_slot;
    const auto &part = fa.ar_part.m_slot;
    // Later partnerships overwrite earlier ones: the highest index wins.
    for (uint32_t i = 1; i < fa.wd_aant_part; ++i) {
        const auto &p = part[i];
        int lang = 0;
        const char *gesl = fa.ar_pers[p.wd_cod1].veld.Data(4, lang);
        // Anything but a single M, an empty field included, makes the second partner the father.
        const bool man1 = lang == 1 && gesl[0] == 'M';
        for (uint32_t k = 0; k < p.by_telk; ++k) {
            const uint32_t kind = fa.ar_part.m_kind[p.kind + k];
            if (kind == 0)
                continue; // slot 0 stays the empty record
            pers[kind].wd_vadr = man1 ? p.wd_cod1 : p.wd_cod2;
            pers[kind].wd_moed = man1 ? p.wd_cod2 : p.wd_cod1;
        }
    }
}
