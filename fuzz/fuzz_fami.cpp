// The two family files, one input split at the first form feed (Pers.txt
// before it, Part.txt after it; without one there is no Part.txt), loaded
// as start-up loads them, then every lookup a window makes for every
// person and partnership, and the checks of telgboek-check. The tables must
// keep their invariants and the lookups must agree with the parent pass.
#include "Fuzz_Map.h"

#include "common/Unit_Glob.h"
#include "family/Lees_Fami.h"
#include "family/Test_Fami.h"
#include "family/Unit_Fami.h"
#include "family/Unit_Zoek.h"

#include <QDir>
#include <QFileInfo>

static bool In_Map(const QString &pad)
{
    // A found picture or text lies below the working directory.
    return pad.isEmpty()
           || (QFileInfo(pad).isFile() && !QDir::isAbsolutePath(pad)
               && QDir::cleanPath(pad) == pad && !pad.startsWith(QLatin1String("..")));
}

static void Test_Pers(uint16_t i)
{
    const rd_pers &p = Pers_Rec(i);
    FUZZ_TEST(p.st_code.size() <= 5 && p.st_naam.size() <= 20 && p.st_doop.size() <= 30);
    FUZZ_TEST(p.st_gebo.size() <= 10 && p.st_over.size() <= 10 && p.st_warm.isEmpty());
    Naam_Pers(i, 1);
    Naam_Pers(i, 2);
    const QString jaar = Jaar_Pers(i);
    FUZZ_TEST(jaar.isEmpty() || jaar.startsWith(QLatin1String(" (")));

    // The ages and the death date as the main window and the lists show them.
    QString gebo = p.st_gebo;
    Norm_Datm(gebo);
    QString over = Over_Datm(i);
    FUZZ_TEST(over.isEmpty() == (p.st_over.isEmpty() && !Verm_Over(i)));
    Norm_Datm(over);
    for (uint8_t taal : {1, 2}) {
        uint16_t jr = 0, mnd = 0;
        Bere_Lftd(over, gebo, taal, &jr, &mnd);
        FUZZ_TEST(mnd < 12);
    }

    uint16_t oud1 = 0, oud2 = 0;
    Zoek_Oudr(i, oud1, oud2);
    FUZZ_TEST(oud1 <= wd_aant_pers && oud2 <= wd_aant_pers);
    // Both name the parents of the same partnership, ordered differently.
    if (i >= 1 && i <= wd_aant_pers)
        FUZZ_TEST((p.wd_vadr == oud1 && p.wd_moed == oud2)
                  || (p.wd_vadr == oud2 && p.wd_moed == oud1));

    FUZZ_TEST(In_Map(Foto_Pad(i, 0)));
    QString text;
    Lees_Sect(QStringLiteral("Text\\") + p.st_code + QStringLiteral(".txt"), by_taal, text);
}

static void Test_Part(unsigned i)
{
    const rd_part &p = Part_Rec(i);
    FUZZ_TEST(p.wd_cod1 <= wd_aant_pers && p.wd_cod2 <= wd_aant_pers);
    FUZZ_TEST(p.by_telk <= MAX_KIND && p.ar_kind[0] == 0);
    for (int k = 1; k <= MAX_KIND; ++k) {
        FUZZ_TEST(p.ar_kind[size_t(k)] <= wd_aant_pers);
        FUZZ_TEST(k <= p.by_telk || p.ar_kind[size_t(k)] == 0);
    }
    // The marriage as the couple display shows it.
    QString trbg = p.st_trbg, tren = p.st_tren;
    Norm_Datm(trbg);
    Norm_Datm(tren);
    Bere_Lftd(tren, trbg, by_taal);
    Naam_Pers(p.wd_cod1, 2);
    Naam_Pers(p.wd_cod2, 2);
    FUZZ_TEST(In_Map(Foto_Pad(p.wd_cod1, p.wd_cod2)));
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
        QFile::remove(QStringLiteral("Part.txt"));
    else
        Fuzz_Schr("Part.txt", inho.mid(scheid + 1));

    int aant = 0;
    const Meld_Func meld = [&aant](const QString &st) {
        FUZZ_TEST(!st.isEmpty());
        ++aant;
    };
    by_taal = 1 + (size & 1);
    if (!Lees_Pers(meld))
        return 0;
    FUZZ_TEST(aant <= Meld_Perk::MAX_MELD + 1);
    FUZZ_TEST(wd_aant_pers >= 1 && wd_aant_pers <= MAX_PERS + 1);
    FUZZ_TEST(ar_pers[wd_aant_pers].st_code == QLatin1String("Z9999"));
    aant = 0;
    const bool part = Lees_Part(meld);
    FUZZ_TEST(part == (scheid >= 0) && aant <= Meld_Perk::MAX_MELD + 1);
    if (!part)
        return 0;
    FUZZ_TEST(wd_aant_part >= 2 && wd_aant_part <= MAX_PART + 1);
    Vuln_Oudr();
    FUZZ_TEST(ar_pers[0].st_code.isEmpty() && ar_pers[0].wd_vadr == 0 && ar_pers[0].wd_moed == 0);

    // One past the end on both sides: an index from outside reads as empty.
    for (unsigned i = 0; i <= wd_aant_pers + 1u; ++i)
        Test_Pers(uint16_t(i));
    for (unsigned i = 0; i <= wd_aant_part + 1u; ++i)
        Test_Part(i);
    // Every person and partnership stands on a line behind the header, but
    // the start marker, which no file holds.
    for (unsigned i = 1; i < wd_aant_pers; ++i)
        FUZZ_TEST(ar_pers_bron[i].nr >= 2 && ar_pers_bron[i].regl.size() == 225);
    for (unsigned k = 1; k < wd_aant_part; ++k)
        FUZZ_TEST(ar_part_bron[k].nr >= 2 || ar_part_bron[k].regl.size() == 23);
    // The checker's findings: every one names a file and a text.
    Test_Fami(by_taal, [](const Meld_Regl &m) {
        FUZZ_TEST(!m.best.isEmpty() && !m.text.isEmpty() && m.nr >= 0);
    });
    return 0;
}
