// The five person lists and a search for "e" on a family of 1000 persons,
// each opened and scrolled to its last row, against its floor: sorting the
// same rows' texts.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_lijs
#include "bench/Bench_Help.h"
#include "family/Unit_Fami.h"
#include "main/UnFo_Hoof.h"
#include "tests/Fixt.h"

#include <QApplication>
#include <QRandomGenerator>
#include <cstdio>

static const int RONDEN = 21;

// 1000 persons with surnames, some with a prefix, a few dates with unknown
// parts or none, a third of them dead.
static QStringList Maak_Pers()
{
    static const char *const naam[] = {"Berg, van den", "Jansen", "Vries, de", "Dijk, van",
                                       "Bakker",        "Visser", "Smit",      "Meer, van der",
                                       "Boer, de",      "Mulder"};
    static const char *const roep[] = {"Jan", "Anna", "Piet", "Maria",
                                       "Kees", "Els", "Henk", "Truus"};
    QRandomGenerator gen(8);
    QStringList pers;
    for (int i = 1; i <= 1000; ++i) {
        const int jaar = 1850 + int(gen.bounded(175));
        QString gebo = QStringLiteral("%1-%2-%3")
                           .arg(1 + gen.bounded(28), 2, 10, QLatin1Char('0'))
                           .arg(1 + gen.bounded(12), 2, 10, QLatin1Char('0'))
                           .arg(jaar);
        if (i % 17 == 0)
            gebo.replace(0, 2, QStringLiteral("??"));
        if (i % 53 == 0)
            gebo.clear();
        const QString over = i % 3 == 0 ? QStringLiteral("01-01-%1").arg(jaar + 70) : QString();
        const QString rp = QString::fromLatin1(roep[gen.bounded(8)]);
        pers << Pers_Regl({QStringLiteral("A%1").arg(i, 4, 10, QLatin1Char('0')),
                           QString::fromLatin1(naam[gen.bounded(10)]),
                           rp + QStringLiteral(" Johannes"), rp,
                           i % 2 ? QStringLiteral("M") : QStringLiteral("V"), gebo,
                           QStringLiteral("Zwolle"), QStringLiteral("Kampen"), over, QString(),
                           QString(), QString()});
    }
    return pers;
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Fixt_Dir dir;
    Laad_Fami(dir, Maak_Pers(), {});
    TForm_Hoof hoof(dir.pad());
    Fixt_Hoof(&hoof);
    std::printf("%u persons, median of %d runs\n", unsigned(hoof.Fami_Nu()->wd_aant_pers - 1), RONDEN);

    for (const Lijs_Meet &m : Meet_Lijs(hoof, QStringLiteral("e"), RONDEN))
        std::printf("%-22s %4d rows: %6.2f ms   floor (sorting alone) %6.2f ms\n", qPrintable(m.wat), m.rijen,
                    m.ms, m.vloer);
    return 0;
}
