// The settings file: read whatever the file holds, write it back, read it
// again: the values must come back as written, and a write must keep what
// it does not know. The values written come partly from the input, the
// chosen history themes as any text (its first line).
#include "Fuzz_Map.h"

#include "common/Unit_Glob.h"
#include "family/Unit_Inst.h"

#include <QFile>
#include <SimpleIni.h>
#include <cstdio>
#include <cstring>
#include <strings.h>

static bool Gelijk(const rd_inst &a, const rd_inst &b)
{
    return a.wd_topp == b.wd_topp && a.wd_link == b.wd_link && a.wd_bree == b.wd_bree
           && a.wd_hoog == b.wd_hoog && a.wd_pers_link == b.wd_pers_link
           && a.by_taal == b.by_taal && a.st_levn_hist == b.st_levn_hist;
}

static QByteArray Inho()
{
    QFile file(Fuzz_Pad("Telgboek.ini"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Ours, in any letter case: sections and keys are read without regard to it.
static bool Eige(const char *sect, const char *sleu)
{
    static const char *const ar_eige[][2] = {
        {"Form", "HoofTopp"}, {"Form", "HoofLink"}, {"Form", "HoofBree"}, {"Form", "HoofHoog"},
        {"Begn", "PersBegn"}, {"Begn", "Taal"},     {"Hist", "Hist"}};
    for (const auto &e : ar_eige)
        if (strcasecmp(e[0], sect) == 0 && strcasecmp(e[1], sleu) == 0)
            return true;
    return false;
}

// Every entry of een that is not ours is in twee with the same value.
static bool Behoudt(const QByteArray &een, const QByteArray &twee)
{
    CSimpleIniA a, b;
    a.SetUnicode(true);
    b.SetUnicode(true);
    if (a.LoadData(een.constData(), size_t(een.size())) < 0
        || b.LoadData(twee.constData(), size_t(twee.size())) < 0)
        return false;
    CSimpleIniA::TNamesDepend sects, sleuts;
    a.GetAllSections(sects);
    for (const auto &sect : sects) {
        a.GetAllKeys(sect.pItem, sleuts);
        for (const auto &sleu : sleuts) {
            if (Eige(sect.pItem, sleu.pItem))
                continue;
            const char *w = b.GetValue(sect.pItem, sleu.pItem, nullptr);
            if (!w || std::strcmp(w, a.GetValue(sect.pItem, sleu.pItem, "")) != 0) {
                std::fprintf(stderr, "lost: [%s] %s\n", sect.pItem, sleu.pItem);
                return false;
            }
        }
    }
    return true;
}

static void Test_Bere(const rd_inst &inst)
{
    FUZZ_TEST(inst.wd_bree >= 1 && inst.wd_hoog >= 1 && inst.wd_pers_link >= 1);
    FUZZ_TEST(inst.by_taal == 1 || inst.by_taal == 2);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString &map = Fuzz_Map();
    const QByteArray inho(reinterpret_cast<const char *>(data), qsizetype(size));
    // The first line, when there is one, is the history text to write.
    const qsizetype eind = inho.indexOf('\n');
    const QString hist = eind < 0 ? QString() : QString::fromUtf8(inho.left(eind));
    Fuzz_Schr("Telgboek.ini", eind < 0 ? inho : inho.mid(eind + 1));

    rd_inst inst = Lees_Inst(map);
    Test_Bere(inst);
    FUZZ_TEST(Schr_Inst(map, inst));
    const QByteArray een = Inho();
    const rd_inst terug = Lees_Inst(map);
    FUZZ_TEST(Gelijk(inst, terug));

    inst.wd_topp = -int(size % 5000);
    inst.wd_pers_link = uint32_t(1 + size % 65535);
    inst.by_taal = uint8_t(1 + size % 2);
    inst.st_levn_hist = hist;
    FUZZ_TEST(Schr_Inst(map, inst));
    // An entry is one line without blanks around its value: control
    // characters are written as blanks.
    for (QChar &c : inst.st_levn_hist)
        if (c.unicode() < 0x20)
            c = QLatin1Char(' ');
    inst.st_levn_hist = Trim_Rech(inst.st_levn_hist);
    while (inst.st_levn_hist.startsWith(QLatin1Char(' ')))
        inst.st_levn_hist.remove(0, 1);
    FUZZ_TEST(Gelijk(inst, Lees_Inst(map)));
    FUZZ_TEST(Behoudt(een, Inho()));
    return 0;
}
