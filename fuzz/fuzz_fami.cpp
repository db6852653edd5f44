// The two family files, one input split at the first form feed (Pers.txt
// before it, Part.txt after it; without one there is no Part.txt), loaded
// as start-up loads them, then every lookup a window makes for every
// person and partnership, and the checks of telgboek-check. The tables must
// keep their invariants and the lookups must agree with the parent pass.
#include "Fuzz_Map.h"

#include "common/Unit_Glob.h"
#include "family/Fami_Grns.h"
#include "family/Lees_Fami.h"
#include "family/Test_Fami.h"
#include "family/Unit_Fami.h"
#include "family/Unit_Zoek.h"

#include <QDir>
#include <QFileInfo>

static bool In_Map(const Fami &fa, const QString &pad)
{
    // A found picture or text lies below the family's folder.
    return pad.isEmpty()
           || (QFileInfo(pad).isFile() && QDir::cleanPath(pad) == pad
               && pad.startsWith(fa.st_map + QLatin1Char('/')));
}

static void Test_Pers(const Fami &fa, uint32_t i)
{
    const rd_pers p = fa.Pers_Rec(i);
    FUZZ_TEST(p.st_code().size() <= 5 && p.st_naam().size() <= 20 && p.st_doop().size() <= 30);
    FUZZ_TEST(p.st_gebo().size() <= 10 && p.st_over().size() <= 10);
    Naam_Pers(fa, i, 1);
    Naam_Pers(fa, i, 2);
    const QString jaar = Jaar_Pers(fa, i);
    FUZZ_TEST(jaar.isEmpty() || jaar.startsWith(QLatin1String(" (")));

    // The ages and the death date as the main window and the lists show them.
    QString gebo = p.st_gebo();
    Norm_Datm(gebo);
    QString over = Over_Datm(fa, i);
    FUZZ_TEST(over.isEmpty() == (p.st_over().isEmpty() && !Verm_Over(fa, i)));
    Norm_Datm(over);
    for (uint8_t taal : {1, 2}) {
        uint32_t jr = 0, mnd = 0;
        Bere_Lftd(over, gebo, taal, &jr, &mnd);
        FUZZ_TEST(mnd < 12);
    }

    uint32_t oud1 = 0, oud2 = 0;
    Zoek_Oudr(fa, i, oud1, oud2);
    FUZZ_TEST(oud1 <= fa.wd_aant_pers && oud2 <= fa.wd_aant_pers);
    // Both name the parents of the same partnership, ordered differently.
    if (i >= 1 && i <= fa.wd_aant_pers)
        FUZZ_TEST((p.wd_vadr == oud1 && p.wd_moed == oud2)
                  || (p.wd_vadr == oud2 && p.wd_moed == oud1));

    FUZZ_TEST(In_Map(fa, Foto_Pad(fa, i, 0)));
    QString text;
    Lees_Sect(fa, QStringLiteral("Text\\") + p.st_code() + QStringLiteral(".txt"), by_taal, text);
}

static void Test_Part(const Fami &fa, uint32_t i)
{
    const rd_part p = fa.Part_Rec(i);
    FUZZ_TEST(p.wd_cod1 <= fa.wd_aant_pers && p.wd_cod2 <= fa.wd_aant_pers);
    FUZZ_TEST(p.by_telk <= MAX_KIND && p.ar_kind[0] == 0);
    for (int k = 1; k <= MAX_KIND; ++k) {
        FUZZ_TEST(p.ar_kind[size_t(k)] <= fa.wd_aant_pers);
        FUZZ_TEST(k <= p.by_telk || p.ar_kind[size_t(k)] == 0);
    }
    // The marriage as the couple display shows it.
    QString trbg = p.st_trbg(), tren = p.st_tren();
    Norm_Datm(trbg);
    Norm_Datm(tren);
    Bere_Lftd(tren, trbg, by_taal);
    Naam_Pers(fa, p.wd_cod1, 2);
    Naam_Pers(fa, p.wd_cod2, 2);
    FUZZ_TEST(In_Map(fa, Foto_Pad(fa, p.wd_cod1, p.wd_cod2)));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool bl_map = [] {
        // A few pictures and a text for codes the fuzzer may come upon.
        Fuzz_Map();
        Fuzz_Schr("Foto/A0001.jpg", "x");
        Fuzz_Schr("foto/a0001A0002.jpg", "x");
        Fuzz_Schr("Text/A0001.txt", "<nederlands>\r\nJan\r\n</nederlands>\r\n");
        return true;
    }();
    (void)bl_map;
    const QByteArray inho(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype scheid = inho.indexOf('\f');
    Fuzz_Schr("Pers.txt", scheid < 0 ? inho : inho.left(scheid));
    if (scheid < 0)
        QFile::remove(Fuzz_Pad("Part.txt"));
    else
        Fuzz_Schr("Part.txt", inho.mid(scheid + 1));

    int aant = 0;
    const Meld_Func meld = [&aant](const QString &st) {
        FUZZ_TEST(!st.isEmpty());
        ++aant;
    };
    by_taal = 1 + (size & 1);
    const Fami_Ptr fami = Lees_Fami(Fuzz_Map(), meld);
    // At most MAX_MELD messages of each file and one that counts the rest.
    FUZZ_TEST(aant <= 2 * (Meld_Perk::MAX_MELD + 1));
    // Without Part.txt start-up stops.
    FUZZ_TEST(scheid >= 0 || !fami);
    if (!fami)
        return 0;
    const Fami &fa = *fami;
    FUZZ_TEST(fa.wd_aant_pers >= 1 && fa.wd_aant_pers <= Max_Pers() + 1);
    FUZZ_TEST(fa.ar_pers[fa.wd_aant_pers].st_code() == QLatin1String("Z9999"));
    FUZZ_TEST(fa.wd_aant_part >= 2 && fa.wd_aant_part <= Max_Part() + 1);
    FUZZ_TEST(fa.ar_pers[0].st_code().isEmpty() && fa.ar_pers[0].wd_vadr == 0 && fa.ar_pers[0].wd_moed == 0);

    // One past the end on both sides: an index from outside reads as empty.
    for (uint32_t i = 0; i <= fa.wd_aant_pers + 1u; ++i)
        Test_Pers(fa, i);
    for (uint32_t i = 0; i <= fa.wd_aant_part + 1u; ++i)
        Test_Part(fa, i);
    // Every person and partnership stands on a line behind the header, but
    // the start marker, which no file holds; the line made again from the
    // fields has the file's length and gives the same fields back, column
    // by column.
    static const struct {
        int van, tot;
    } ar_kolm_pers[] = {{1, 5},     {7, 26},    {28, 57},   {59, 78},   {80, 80},   {82, 91},
                        {93, 112},  {114, 133}, {135, 144}, {146, 165}, {167, 182}, {184, 223}};
    for (uint32_t i = 1; i < fa.wd_aant_pers; ++i) {
        const rd_pers p = fa.ar_pers[i];
        const QString regl = Pers_Regl(p);
        FUZZ_TEST(p.nr >= 2 && regl.size() == 225);
        for (int k = 0; k < 12; ++k)
            FUZZ_TEST(Kolm(regl, ar_kolm_pers[k].van, ar_kolm_pers[k].tot) == Trim_Rech(p.veld.Text(k)));
    }
    for (uint32_t k = 1; k < fa.wd_aant_part; ++k) {
        const rd_part p = fa.ar_part[k];
        FUZZ_TEST(p.nr >= 2 || Part_Regl(p).size() == 23);
    }
    // The checker's findings: every one names a file and a text.
    Test_Fami(fa, by_taal, [](const Meld_Regl &m) {
        FUZZ_TEST(!m.best.isEmpty() && !m.text.isEmpty() && m.nr >= 0);
    });
    return 0;
}
