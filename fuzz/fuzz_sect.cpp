// The readers of the family's free texts, on any file: the section of the
// current language of a personal text or the manual (tag lines are never
// shown, and a file without the opening tag of a language shows nothing in
// it), and a history theme of the life course (every line of at least a
// date's length becomes one row, keyed by its date, kept in order).
#include "Fuzz_Map.h"

#include "common/Sort_Lijs.h"
#include "family/Unit_Zoek.h"
#include "family/Levn_Rijn.h"
#include "family/Unit_Fami.h"

#include <QString>
#include <memory>

// A family without persons in the fuzz folder: the readers only look for
// its files.
static const Fami &Map_Fami()
{
    static const Fami_Ptr fami = [] {
        auto f = std::make_shared<Fami>();
        f->st_map = Fuzz_Map();
        return f;
    }();
    return *fami;
}

static void Test_Sect(const Fami &fa, const QByteArray &inho, uint8_t taal, const char *open)
{
    QString text;
    FUZZ_TEST(Lees_Sect(fa, QStringLiteral("text\\A0001.TXT"), taal, text));
    FUZZ_TEST(!text.startsWith(QLatin1Char('<')) && !text.contains(QLatin1String("\n<")));
    FUZZ_TEST(text.size() <= inho.size());
    if (!open || !inho.contains(open))
        FUZZ_TEST(text.isEmpty());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const Fami &fa = Map_Fami();
    const QByteArray inho(reinterpret_cast<const char *>(data), qsizetype(size));
    Fuzz_Schr("Text/A0001.txt", inho);
    Test_Sect(fa, inho, 1, "<nede");
    Test_Sect(fa, inho, 2, "<engl");
    Test_Sect(fa, inho, 3, nullptr);

    Fuzz_Schr("Hist/Hist Wereld.txt", inho);
    QStringList rijen;
    Lees_Hist(fa, QStringLiteral("HIST WERELD.TXT"), rijen);
    FUZZ_TEST(rijen.size() <= inho.count('\n') + 1);
    for (const QString &rij : rijen)
        FUZZ_TEST(rij.size() <= 8 + 1 + 255 && rij.at(8) == QLatin1Char(','));
    Sort_Lijs lijs;
    lijs.Voeg_Toe(rijen);
    for (int i = 1; i < lijs.count(); ++i)
        FUZZ_TEST(Sort_Lijs::Verg(lijs.at(i - 1), lijs.at(i)) < 0);
    return 0;
}
