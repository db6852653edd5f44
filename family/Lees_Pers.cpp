/*
 * Loads Pers.txt into the person table: each line is cut into twelve trimmed fields in one shared
 * buffer, and a record is known by where its first field starts. Lines are gathered first, then
 * sorted, and only then given slots, so a person's index follows the sort order and not the file.
 * Slot 0 is the empty record and a closing record "Z9999" follows the last person; the code lookup
 * is built last, over the finished slots.
 */
#include "common/Unit_Glob.h"
#include "family/Fami_Bouw.h"
#include "family/Fami_Grns.h"
#include "family/Lees_Fami.h"
#include "family/Lees_Regl.h"
#include "family/Unit_Fami.h"

#include <cstring>

static const int PERS_LANG = 225;

// The fields at their columns, in the order of the record.
static const struct {
    // First and last column, counted from 1 and both included: {7, 26} is 20 wide, with the comma
    // before it in column 6.
    int van, tot;
} ar_kolm_pers[] = {{1, 5},     {7, 26},    {28, 57},   {59, 78},   {80, 80},   {82, 91},
                    {93, 112},  {114, 133}, {135, 144}, {146, 165}, {167, 182}, {184, 223}};

static const Komm_Kolm ar_komm_pers[] = {
    {6, "Geen komma voor Achternaam -- "},
    {27, "Geen komma voor Doopnamen  -- "},
    {58, "Geen komma voor Roepnaam   -- "},
    {79, "Geen komma voor Geslacht   -- "},
    {81, "Geen komma voor Geboren    -- "},
    {92, "Geen komma voor Geb.plaats -- "},
    {113, "Geen komma voor Woonplaats -- "},
    {134, "Geen komma voor Overleden  -- "},
    {145, "Geen komma voor Ovl.plaats -- "},
    {166, "Geen komma voor Telefoon   -- "},
    {183, "Geen komma voor E-mail     -- "},
    {224, "Geen komma voor E          -- "},
};

// Older layouts end earlier; each step inserts the missing field in front
// of the closing "E", so a line of 135 grows step by step to 225.
static const struct {
    // Must stay in ascending order: 135 + 10 blanks + a comma gives 146, the length the next entry
    // looks for.
    int lang;
    int blnk;
} ar_hers[] = {{135, 10}, {146, 20}, {167, 16}, {184, 40}};

static void Hers_Regl(QString &regl)
{
    // Without the closing "E" the place to insert is unknown; the line stays as it is and fails
    // the length test in Lees_Pers.
    if (!regl.endsWith(QLatin1String(",E")))
        return;
    for (const auto &h : ar_hers)
        if (regl.size() == h.lang)
            regl.insert(h.lang - 1, QString(h.blnk, QLatin1Char(' ')) + QLatin1Char(','));
}

QString Pers_Regl(const rd_pers &p)
{
    // These widths must match ar_kolm_pers: together 212, plus 12 commas and the "E" makes
    // PERS_LANG.
    static const int ar_bree[] = {5, 20, 30, 20, 1, 10, 20, 20, 10, 20, 16, 40};
    QString regl;
    regl.reserve(PERS_LANG);
    for (int k = 0; k < 12; ++k)
        regl += Vast_Lang(p.veld.Text(k), uint8_t(ar_bree[k])) + QLatin1Char(',');
    return regl + QLatin1Char('E');
}

bool Fami_Bouw::Lees_Pers(const Meld_Plek &meld_plek)
{
    const Meld_Best meld{meld_plek, QStringLiteral("Pers.txt")};
    Lees_Regl lezr;
    if (!Open_Fami(lezr, fa.st_map, meld))
        return false;

    Pers_Tabl &tabl = fa.ar_pers;
    Veld_Buf &buf = tabl.m_veld;
    // The trimmed fields take no more than the file.
    buf.Reserve(size_t(qBound<qint64>(0, lezr.Grot(), Lees_Regl::Max_Best())));
    // The empty record of "no person" comes first.
    const uint64_t leeg = buf.Begn();
    for (int k = 0; k < 12; ++k)
        buf.Voeg_Veld(QString());

    std::vector<Regl_Plek> lijs;
    // The first line is skipped unread, whatever it holds.
    if (!lezr.atEnd())
        lezr.readLine();
    while (!lezr.atEnd()) {
        QString regl = Trim_Rech(lezr.readLine());
        Hers_Regl(regl);
        // The length is tested first, so that at() stays within the line. A line refused here is
        // reported and left out; one with a missing comma is reported but kept.
        if (regl.size() != PERS_LANG || regl.at(PERS_LANG - 1) != QLatin1Char('E')) {
            Meld_Over(meld, lezr.nr(), regl, lezr.ruw(), lezr.utf8(), PERS_LANG);
            continue;
        }
        Test_Komm(regl, lezr.nr(), ar_komm_pers, meld);
        // The start is taken before the fields go in, so that it points at the code.
        lijs.push_back({buf.Begn(), lezr.nr()});
        for (const auto &k : ar_kolm_pers)
            buf.Voeg_Veld(Kolm(regl, k.van, k.tot));
    }
    Test_Afgk(lezr, meld);

    // The lines themselves are not kept, so messages rebuild them from the stored fields.
    const auto regl = [&buf](const Regl_Plek &r) {
        rd_pers p;
        p.veld = buf.Reek(r.veld);
        return Pers_Regl(p);
    };
    Sorteer_Regl(lijs, buf, regl, Max_Pers(), meld, "personen");

    // Comparing neighbours is enough once equal codes stand together; three persons with one code
    // give two messages.
    for (size_t i = 0; i + 1 < lijs.size(); ++i) {
        int la = 0, lb = 0;
        const char *a = buf.Reek(lijs[i].veld).Data(0, la);
        const char *b = buf.Reek(lijs[i + 1].veld).Data(0, lb);
        if (la == lb && std::memcmp(a, b, size_t(la)) == 0)
            meld(lijs[i].nr, QStringLiteral("Tweemaal dezelfde code, maar niet gelijk ") + regl(lijs[i]));
    }
    if (lijs.empty())
        meld(0, QStringLiteral("Geen Personen gevonden"));

    // This is the index of the closing record, not the number of persons: three persons take slots
    // 1 to 3 and the value is 4.
    fa.wd_aant_pers = uint32_t(lijs.size() + 1);
    tabl.m_slot.reserve(lijs.size() + 2);
    tabl.m_slot.push_back({leeg, 0, 0, 0});
    for (const Regl_Plek &r : lijs)
        tabl.m_slot.push_back({r.veld, 0, 0, r.nr});
    tabl.m_slot.push_back({buf.Begn(), 0, 0, 0});
    buf.Voeg_Veld(QStringLiteral("Z9999"));
    buf.Voeg_Veld(QStringLiteral("Xx"));
    for (int k = 2; k < 12; ++k)
        buf.Voeg_Veld(QString());
    buf.Krimp();

    // Several persons may share a code: the highest index wins.
    fa.m_pers_code.Bouw(
        lijs.size(),
        [](const void *t, uint32_t w, int &lang) {
            return static_cast<const Pers_Tabl *>(t)->operator[](w).veld.Data(0, lang);
        },
        &tabl);
    for (uint32_t i = 1; i <= fa.wd_aant_pers; ++i)
        fa.m_pers_code.Voeg_Toe(i, false);
    return true;
}
