// The life course of a person of 100 years in a family of 1000 persons,
// with parents, partner and ten children, all with dates, a time line of
// 100 lines and eight history themes of 2000 lines each. Measured: the
// fill and show of the rows (Vuln_Levn + Toon_Levn) with all themes
// ticked, against the floor of the same run: putting the same rows into a
// grid alone; then the whole opening, with the themes remembered and on a
// first run (set-up clears all eight boxes, each a rebuild).
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_levn
#include "common/Unit_Glob.h"
#include "family/Unit_Fami.h"
#include "main/UnFo_Hoof.h"
#include "tests/Fixt.h"
#include "views/UnFo_Levn.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>

static QString Code(int i)
{
    return QStringLiteral("A%1").arg(i, 4, 10, QLatin1Char('0'));
}

static QString Datm(int dag, int mnd, int jaar)
{
    return QStringLiteral("%1-%2-%3")
        .arg(dag, 2, 10, QLatin1Char('0'))
        .arg(mnd, 2, 10, QLatin1Char('0'))
        .arg(jaar, 4, 10, QLatin1Char('0'));
}

// A0001 lives 1900-2000; A0002 is the partner, A0003 and A0004 the parents,
// A0005 .. A0014 the children. Everybody has a birth date, the older ones
// a death date.
static void Maak_Fami(const Fixt_Dir &dir)
{
    QStringList pers, part;
    for (int i = 1; i <= 1000; ++i) {
        int gebo = 1900 + i % 90, over = gebo + 60 + i % 40;
        if (i == 1) {
            gebo = 1900;
            over = 2000;
        } else if (i == 3 || i == 4) {
            gebo = 1870 + i;
            over = 1940 + i;
        } else if (i >= 5 && i <= 14) {
            gebo = 1925 + i;
        }
        pers << Pers_Regl({Code(i), QStringLiteral("Berg, van den"), QStringLiteral("Johannes Petrus"),
                           QStringLiteral("Jan%1").arg(i), i % 2 ? QStringLiteral("M") : QStringLiteral("V"),
                           Datm(1 + i % 28, 1 + i % 12, gebo), QStringLiteral("Zwolle"),
                           QStringLiteral("Kampen"), over < 2026 ? Datm(1 + i % 27, 1 + i % 11, over) : QString(),
                           QString(), QString(), QString()});
    }
    QStringList kind;
    for (int i = 5; i <= 14; ++i)
        kind << Code(i);
    part << Part_Regl(Code(1), Code(2), QStringLiteral("15-06-1924"), QString(), QString(), QString(), kind)
         << Part_Regl(Code(3), Code(4), QStringLiteral("15-06-1898"), QString(), QString(), QString(),
                      {Code(1)});
    const QStringList meld = Laad_Fami(dir, pers, part);
    if (!meld.isEmpty())
        qFatal("family: %s", qPrintable(meld.first()));

    // Events from 1800 to 2099, a little over a third inside the life.
    for (int t = 1; t <= 8; ++t) {
        QStringList regels;
        for (int r = 0; r < 2000; ++r)
            regels << Datm(1 + (r * 7 + t) % 28, 1 + (r + t) % 12, 1800 + (r * 3 + t) % 300)
                          + QStringLiteral(" Gebeurtenis %1 van thema %2, met een beschrijving van gewone lengte")
                                .arg(r)
                                .arg(t);
        dir.Schr(QStringLiteral("Hist/Hist Thema %1.txt").arg(t), regels);
    }
    QStringList tijd{QStringLiteral("<historie>")};
    for (int r = 0; r < 100; ++r)
        tijd << Datm(1 + r % 28, 1 + r % 12, 1900 + r) + QStringLiteral(" Iets uit het eigen leven");
    tijd << QStringLiteral("</historie>");
    dir.Schr(QStringLiteral("Text/") + Code(1) + QStringLiteral(".txt"), tijd);
}

// Mean milliseconds of ronden runs of werk.
static double Meet(int ronden, const std::function<void()> &werk)
{
    QElapsedTimer klok;
    klok.start();
    for (int r = 0; r < ronden; ++r)
        werk();
    return klok.nsecsElapsed() / 1e6 / ronden;
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Fixt_Dir dir;
    Maak_Fami(dir);

    TForm_Hoof hoof(dir.pad());
    Fixt_Hoof(&hoof);
    const Fami &fa = *hoof.Fami_Nu();
    hoof.st_levn_pers = Code(1);
    hoof.st_levn_rela = Code(2);
    hoof.st_levn_vadr = Code(3);
    hoof.st_levn_moed = Code(4);
    hoof.bl_vind_part = true;
    for (uint32_t i = 1; i < fa.wd_aant_part; ++i)
        if (fa.ar_part[i].st_cod1() == Code(1))
            hoof.wd_part_midd = i;
    QString alle;
    for (int t = 1; t <= 8; ++t)
        alle += QStringLiteral("Thema %1,").arg(t);

    // The whole opening until the window is on the screen.
    const auto open = [&](const QString &keus) {
        hoof.st_levn_hist = keus;
        TForm_Levn levn(&hoof, hoof.Fami_Nu(), hoof.Levn_Vraa());
        levn.show();
        if (!QTest::qWaitForWindowExposed(&levn))
            qFatal("the window was never shown");
        QCoreApplication::processEvents();
    };
    const double open_alle = Meet(5, [&] { open(alle); });
    const double open_eerst = Meet(5, [&] { open(QString()); });

    hoof.st_levn_hist = alle;
    TForm_Levn levn(&hoof, hoof.Fami_Nu(), hoof.Levn_Vraa());
    levn.show();
    if (!QTest::qWaitForWindowExposed(&levn))
        qFatal("the window was never shown");
    const double vuln = Meet(10, [&] {
        levn.Vuln_Levn();
        levn.Toon_Levn();
    });
    const int rijen = levn.rd_rijn.ar_levn.count();
    QStringList regels;
    for (int r = 0; r < rijen; ++r)
        regels << levn.rd_rijn.ar_levn.at(r);

    // The floor: the same rows put into a grid of the same make.
    QTableWidget grid;
    grid.horizontalHeader()->hide();
    grid.verticalHeader()->hide();
    grid.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid.resize(801, 576);
    grid.show();
    const double vloer = Meet(10, [&] {
        grid.setColumnCount(2);
        grid.setRowCount(regels.size());
        grid.setColumnWidth(0, 80);
        grid.setColumnWidth(1, 650);
        for (int r = 0; r < regels.size(); ++r) {
            grid.setItem(r, 0, new QTableWidgetItem(regels.at(r).mid(9, 10)));
            grid.setItem(r, 1, new QTableWidgetItem(regels.at(r).mid(20, 255)));
        }
    });

    std::printf("%d rows (%d history entries read)\n", rijen, levn.ar_hist.count());
    std::printf("fill and show (Vuln_Levn + Toon_Levn): %.1f ms; floor, the same rows into a grid: %.1f ms\n",
                vuln, vloer);
    std::printf("opening until shown, eight themes remembered: %.1f ms; first run, eight rebuilds: %.1f ms\n",
                open_alle, open_eerst);
    return 0;
}
