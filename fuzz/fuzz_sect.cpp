// The reader of personal texts and the manual: the section of the current
// language of any file. Tag lines are never shown, and a file without the
// opening tag of a language shows nothing in it.
//
// The reader of the history themes of the life course belongs here too,
// with the same input, once the life course reads them.
#include "Fuzz_Map.h"

#include "family/Unit_Zoek.h"

#include <QString>

static void Test_Sect(const QByteArray &inho, uint8_t taal, const char *open)
{
    QString text;
    FUZZ_TEST(Lees_Sect(QStringLiteral("text\\A0001.TXT"), taal, text));
    FUZZ_TEST(!text.startsWith(QLatin1Char('<')) && !text.contains(QLatin1String("\n<")));
    FUZZ_TEST(text.size() <= inho.size());
    if (!open || !inho.contains(open))
        FUZZ_TEST(text.isEmpty());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz_Map();
    const QByteArray inho(reinterpret_cast<const char *>(data), qsizetype(size));
    Fuzz_Schr("Text/A0001.txt", inho);
    Test_Sect(inho, 1, "<nede");
    Test_Sect(inho, 2, "<engl");
    Test_Sect(inho, 3, nullptr);
    return 0;
}
