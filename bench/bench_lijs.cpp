// The five person lists and a search for "e" on a family of 1000 persons,
// each against its floor: filling a fresh grid of the same window with the
// same rows, already sorted.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_lijs
#include "common/Sort_Lijs.h"
#include "family/Unit_Fami.h"
#include "family/Unit_Zoek.h"
#include "lists/UnFo_Pers_Sort.h"
#include "lists/UnFo_Zoek.h"
#include "lists/Unit_Lijs.h"
#include "main/UnFo_Hoof.h"
#include "tests/Fixt.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRandomGenerator>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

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

// Median milliseconds of one run of werk on a fresh window (the machine is
// shared, the median shrugs off the runs another process slowed); the
// window is made and released outside the clock. Every run must fill the
// grid with rijn rows, the count of the floor's rows.
template <class TForm>
static double Meet(TForm_Hoof &hoof, int rijn, const std::function<void(TForm &)> &werk)
{
    std::vector<qint64> ns;
    for (int r = 0; r < RONDEN; ++r) {
        std::unique_ptr<TForm> maak;
        if constexpr (std::is_same_v<TForm, TForm_Zoek>)
            maak.reset(new TForm_Zoek(&hoof, &hoof));
        else
            maak.reset(new TForm_Pers_Sort(&hoof, &hoof, hoof.by_sort));
        TForm &vens = *maak;
        QElapsedTimer klok;
        klok.start();
        werk(vens);
        ns.push_back(klok.nsecsElapsed());
        if (vens.StGr_Pers->rowCount() != rijn)
            qFatal("%d rows where %d were expected", vens.StGr_Pers->rowCount(), rijn);
    }
    std::nth_element(ns.begin(), ns.begin() + RONDEN / 2, ns.end());
    return ns[RONDEN / 2] / 1e6;
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Fixt_Dir dir;
    Laad_Fami(dir, Maak_Pers(), {});
    TForm_Hoof hoof;
    std::printf("%u persons, median of %d runs\n", unsigned(wd_aant_pers - 1), RONDEN);

    static const char *const modus[] = {"", "surname", "baptismal name", "date of birth", "age",
                                        "birthday"};
    for (uint8_t by_sort = 1; by_sort <= 5; ++by_sort) {
        hoof.by_sort = by_sort;
        Sort_Lijs rijen;
        for (unsigned i = 1; i <= wd_aant_pers; ++i) {
            const QString st = Sort_Text(uint16_t(i), by_sort);
            if (!st.isEmpty())
                rijen.Voeg_Toe(st);
        }
        const double lijs =
            Meet<TForm_Pers_Sort>(hoof, rijen.count(), [](TForm_Pers_Sort &v) { v.FormShow(); });
        const double vloer = Meet<TForm_Pers_Sort>(
            hoof, rijen.count(), [&rijen](TForm_Pers_Sort &v) { v.StGr_Pers->Vul(rijen); });
        std::printf("list by %-15s %4d rows: %6.2f ms   floor (grid alone) %6.2f ms\n",
                    modus[by_sort], rijen.count(), lijs, vloer);
    }

    Sort_Lijs rijen;
    for (unsigned i = 1; i < wd_aant_pers; ++i)
        if (ar_pers[i].st_naam.contains(QLatin1Char('e'), Qt::CaseInsensitive))
            rijen.Voeg_Toe(Regl_Pers(uint16_t(i)));
    const double zoek = Meet<TForm_Zoek>(hoof, rijen.count(), [](TForm_Zoek &v) {
        v.Edit_Zoek->setText(QStringLiteral("e"));
        v.Butn_ZoekClick();
    });
    const double vloer =
        Meet<TForm_Zoek>(hoof, rijen.count(), [&rijen](TForm_Zoek &v) { v.StGr_Pers->Vul(rijen); });
    std::printf("search for \"e\"        %4d rows: %6.2f ms   floor (grid alone) %6.2f ms\n",
                rijen.count(), zoek, vloer);
    return 0;
}
