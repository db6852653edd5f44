// F5 on a family of 1000 persons and 450 partnerships, with a history of
// 200 persons: the files read again and the same persons found by code,
// against its floor, the loaders and one display of the same person.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_herl
#include "family/Lees_Fami.h"
#include "family/Unit_Fami.h"
#include "main/UnFo_Hoof.h"
#include "tests/Fixt.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

static const int RONDEN = 21;

static QString Code(int i)
{
    return QStringLiteral("A%1").arg(i, 4, 10, QLatin1Char('0'));
}

// Couple k is persons 2k - 1 and 2k, with the next two persons of the
// family as their children.
static void Schr_Fami(const Fixt_Dir &dir)
{
    QStringList pers{QStringLiteral("Personen")}, part{QStringLiteral("Partners")};
    for (int i = 1; i <= 1000; ++i)
        pers << Pers_Regl({Code(i), QStringLiteral("Berg, van den"), QStringLiteral("Jan Piet"),
                           QStringLiteral("Jan"), i % 2 ? QStringLiteral("M") : QStringLiteral("V"),
                           QStringLiteral("01-01-1950"), QStringLiteral("Zwolle"),
                           QStringLiteral("Kampen"), QString(), QString(), QString(), QString()});
    for (int k = 1; k <= 450; ++k) {
        QStringList kind;
        for (int c = 2 * k + 1; c <= 2 * k + 2 && c <= 1000; ++c)
            kind << Code(c);
        part << Part_Regl(Code(2 * k - 1), Code(2 * k), QStringLiteral("01-01-1975"),
                          QStringLiteral("Zwolle"), QString(), QString(), kind);
    }
    dir.Schr(QStringLiteral("Pers.txt"), pers);
    dir.Schr(QStringLiteral("Part.txt"), part);
}

static double Mediaan(std::vector<qint64> ns)
{
    std::nth_element(ns.begin(), ns.begin() + RONDEN / 2, ns.end());
    return ns[RONDEN / 2] / 1e6;
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Fixt_Dir dir;
    Schr_Fami(dir);
    TForm_Hoof hoof(dir.pad());
    hoof.meld = [](const QString &st) { qFatal("%s", qPrintable(st)); };
    hoof.show();
    if (!QTest::qWaitFor([&] { return hoof.Gestart(); }))
        qFatal("the main window did not start");
    for (int i = 1; i <= 200; ++i)
        hoof.Naar_Pers(uint32_t(i * 5 % 999 + 1));
    const uint32_t wd_pers = hoof.wd_pers_link;

    // The two in turn, so that a machine slower for a while slows both.
    std::vector<qint64> herl, vloer;
    const Meld_Func meld = hoof.meld;
    for (int r = 0; r < RONDEN; ++r) {
        QElapsedTimer klok;
        klok.start();
        hoof.Herl_Fami();
        QCoreApplication::sendPostedEvents();
        herl.push_back(klok.nsecsElapsed());
        if (hoof.wd_pers_link != wd_pers)
            qFatal("F5 moved to another person");

        klok.start();
        const Fami_Ptr fami = Lees_Fami(dir.pad(), meld);
        if (!fami)
            qFatal("cannot read the family");
        hoof.Zet_Fami(fami);
        hoof.Naar_Pers(wd_pers);
        QCoreApplication::sendPostedEvents();
        vloer.push_back(klok.nsecsElapsed());
    }
    std::printf("F5, %u persons, %u partnerships, history of 200: %6.2f ms   "
                "floor (loaders and one display) %6.2f ms   (median of %d)\n",
                1000u, 450u, Mediaan(herl),
                Mediaan(vloer), RONDEN);
    return 0;
}
