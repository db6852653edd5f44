// The date helpers on any two texts of ten characters, then the sorted
// text list with any texts: it must stay in ascending order and never hold
// two texts that differ only in letter case.
#include "Fuzz_Map.h"

#include "common/Sort_Lijs.h"
#include "common/Unit_Glob.h"

#include <QSet>
#include <QStringList>

static void Test_Datm(const QString &a, const QString &b)
{
    // Normalised: empty, fully unknown, or a real date that stays as it is.
    QString norm = a;
    Norm_Datm(norm);
    FUZZ_TEST(norm.isEmpty() || norm == QLatin1String("??-??-????") || Conv_Datm(norm).isValid());
    QString twee = norm;
    Norm_Datm(twee);
    FUZZ_TEST(twee == norm);
    if (Conv_Datm(a).isValid()) {
        FUZZ_TEST(Conv_Datm(a).year() >= 1 && norm == a);
    }

    for (uint8_t taal : {0, 1, 2}) {
        uint32_t jr = 0xffffffff, mnd = 0xffffffff;
        const QString lftd = Bere_Lftd(b, a, taal, &jr, &mnd);
        FUZZ_TEST(mnd < 12 && jr <= 9999);
        FUZZ_TEST(taal != 0 || lftd.isEmpty());
        if (!lftd.isEmpty())
            FUZZ_TEST(lftd.startsWith(QString::number(jr) + QLatin1Char(' ')));
    }
    FUZZ_TEST(Vast_Lang(a, 10).size() == 10 && !Trim_Rech(a).endsWith(QLatin1Char(' ')));
}

static void Test_Lijs(const QStringList &texten)
{
    Sort_Lijs lijs;
    for (const QString &st : texten) {
        const int voor = lijs.count();
        const bool nieuw = lijs.Voeg_Toe(st);
        FUZZ_TEST(lijs.count() == voor + (nieuw ? 1 : 0));
        bool gevo = false;
        for (int i = 0; i < lijs.count() && !gevo; ++i)
            gevo = Sort_Lijs::Verg(lijs.at(i), st) == 0;
        FUZZ_TEST(gevo);
    }
    QSet<QString> gevouwen;
    for (int i = 0; i < lijs.count(); ++i) {
        if (i > 0)
            FUZZ_TEST(Sort_Lijs::Verg(lijs.at(i - 1), lijs.at(i)) < 0);
        FUZZ_TEST(!gevouwen.contains(lijs.at(i).toCaseFolded()));
        gevouwen.insert(lijs.at(i).toCaseFolded());
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz_Map();
    const QByteArray inho(reinterpret_cast<const char *>(data), qsizetype(size));
    // One byte is one character, as in the family files.
    Test_Datm(QString::fromLatin1(inho.left(10)), QString::fromLatin1(inho.mid(10, 10)));
    Test_Lijs(QString::fromUtf8(inho.mid(20)).split(QLatin1Char('\n')));
    return 0;
}
