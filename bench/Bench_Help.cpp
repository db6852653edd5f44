/*
 * Measures memory, start-up and the person lists, and moves the figures between processes as text.
 * A child process prints its results through Geef; Kind starts the same executable again with
 * other arguments and parses those lines into a map. Meet_Lijs fills real windows through Meet and
 * pairs each time with Meet_Sort on the same texts, so a window and its floor can be compared. A
 * failed child, an unfinished start-up or a wrong row count ends the program through qFatal
 * instead of yielding a figure.
 */
#include "bench/Bench_Help.h"

#include "common/Sort_Lijs.h"
#include "family/Unit_Fami.h"
#include "family/Unit_Zoek.h"
#include "lists/UnFo_Pers_Sort.h"
#include "lists/UnFo_Zoek.h"
#include "lists/Unit_Lijs.h"
#include "main/UnFo_Hoof.h"
#include "tests/Maak_Vens.h"

#include <memory>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

long Stat_Kb(const char *veld)
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // For "VmHWM:   51234 kB" the field name is cut off, the rest trimmed to "51234 kB" and its
    // first word gives 51234. veld must include the colon, or the first word is no number and the
    // result is 0.
    for (const QByteArray &regl : file.readAll().split('\n'))
        if (regl.startsWith(veld))
            return regl.mid(int(qstrlen(veld))).trimmed().split(' ').value(0).toLong();
    return 0;
}

long Piek_Kb()
{
    return Stat_Kb("VmHWM:");
}

void Geef(const char *naam, double waarde)
{
    std::printf("=%s %.3f\n", naam, waarde);
    // Into a pipe stdout is buffered in blocks; flushing hands the figure over even if the process
    // aborts later. naam must hold no space, because Kind splits the line there.
    std::fflush(stdout);
}

QMap<QString, double> Kind(const QStringList &args)
{
    QProcess proc;
    proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    proc.start(QCoreApplication::applicationFilePath(), args);
    // -1 waits without a time limit; a child that could not be started also ends up here.
    if (!proc.waitForFinished(-1) || proc.exitCode() != 0)
        qFatal("%s %s failed", qPrintable(QCoreApplication::applicationName()), qPrintable(args.join(' ')));
    QMap<QString, double> uit;
    for (const QByteArray &regl : proc.readAllStandardOutput().split('\n')) {
        if (regl.startsWith('=')) {
            // "=W 812.500" becomes the key W with 812.5. A name printed twice keeps its last
            // value.
            const QList<QByteArray> deel = regl.mid(1).split(' ');
            uit.insert(QString::fromLatin1(deel.value(0)), deel.value(1).toDouble());
        } else if (!regl.isEmpty()) {
            std::printf("  %s\n", regl.constData());
        }
    }
    return uit;
}

TForm_Hoof *Open_Hoof(const QString &map)
{
    auto *hoof = new TForm_Hoof(map);
    hoof->meld = [](const QString &st) { std::printf("message: %s\n", qPrintable(st)); };
    hoof->show();
    // Runs the event loop while it polls, for at most two minutes. The caller owns the window
    // returned.
    if (!QTest::qWaitFor([hoof] { return hoof->Gestart(); }, 120000))
        qFatal("start-up did not finish");
    return hoof;
}

int Kale_Vens(double ms_sinds_begn)
{
    QElapsedTimer klok;
    klok.start();
    QMainWindow leeg;
    leeg.resize(792, 444);
    leeg.show();
    if (!QTest::qWaitForWindowExposed(&leeg))
        qFatal("the window was never shown");
    // Handles what is still queued before the clock is read, so that this work counts in W.
    QCoreApplication::processEvents();
    Geef("W", ms_sinds_begn + klok.nsecsElapsed() / 1e6);
    Geef("W_kb", Piek_Kb());
    return 0;
}

// Median milliseconds of one run of werk on a fresh window (the machine is
// shared, the median shrugs off the runs another process slowed); the
// window is made and released outside the clock. Every run must fill the
// grid with rijn rows, the count of the floor's rows.
template <class TForm>
static double Meet(TForm_Hoof &hoof, int rijn, int ronden, const std::function<void(TForm &)> &werk)
{
    std::vector<qint64> ns;
    for (int r = 0; r < ronden; ++r) {
        std::unique_ptr<TForm> maak(Maak_Vens<TForm>(&hoof));
        TForm &vens = *maak;
        QElapsedTimer klok;
        klok.start();
        werk(vens);
        ns.push_back(klok.nsecsElapsed());
        if (vens.StGr_Pers->rowCount() != rijn)
            qFatal("%d rows where %d were expected", vens.StGr_Pers->rowCount(), rijn);
    }
    // Only the middle element needs its sorted place: with 5 runs that is index 2, with 4 the
    // upper of the two middle ones. ronden must be at least 1.
    std::nth_element(ns.begin(), ns.begin() + ronden / 2, ns.end());
    return ns[size_t(ronden / 2)] / 1e6;
}

// Opens the window's grid at its last row, painted, as a person who pages
// to the end of the list sees it.
static void Naar_Eind(TStGr *grid)
{
    grid->scrollToBottom();
    // repaint draws at once, where update would only queue it, so the painting falls within Meet's
    // clock.
    grid->viewport()->repaint();
}

// Median milliseconds of sorting the texts, as the lists sort their rows.
static double Meet_Sort(const QStringList &regels, int ronden)
{
    std::vector<qint64> ns;
    for (int r = 0; r < ronden; ++r) {
        QElapsedTimer klok;
        klok.start();
        Sort_Lijs lijs;
        lijs.Voeg_Toe(regels);
        // Making and filling the list is timed; its release comes after this reading.
        ns.push_back(klok.nsecsElapsed());
    }
    std::nth_element(ns.begin(), ns.begin() + ronden / 2, ns.end());
    return ns[size_t(ronden / 2)] / 1e6;
}

QList<Lijs_Meet> Meet_Lijs(TForm_Hoof &hoof, const QString &st_zoek, int ronden)
{
    static const char *const modus[] = {"", "surname", "baptismal name", "date of birth", "age",
                                        "birthday"};
    const Fami &fa = *hoof.Fami_Nu();
    QList<Lijs_Meet> uit;
    // by_sort also indexes modus, whose entry 0 is a filler. The main window is left at 5
    // afterwards.
    for (uint8_t by_sort = 1; by_sort <= 5; ++by_sort) {
        hoof.by_sort = by_sort;
        QStringList regels;
        for (uint32_t i = 1; i <= fa.wd_aant_pers; ++i) {
            const QString st = Sort_Text(fa, i, by_sort);
            if (!st.isEmpty())
                regels << st;
        }
        // Filled only to learn how many rows the grid must show; Meet_Sort sorts the texts again
        // under its own clock.
        Sort_Lijs rijen;
        rijen.Voeg_Toe(regels);
        const double lijs = Meet<TForm_Pers_Sort>(hoof, rijen.count(), ronden, [](TForm_Pers_Sort &v) {
            v.FormShow();
            Naar_Eind(v.StGr_Pers);
        });
        uit << Lijs_Meet{QStringLiteral("list by %1").arg(QLatin1String(modus[by_sort])), rijen.count(),
                         lijs, Meet_Sort(regels, ronden)};
    }

    // Builds the rows the search should find, so "berg" keeps "Berg, van den". If the window
    // selects differently in number, Meet stops the program.
    QStringList regels;
    for (uint32_t i = 1; i < fa.wd_aant_pers; ++i)
        if (fa.ar_pers[i].st_naam().contains(st_zoek, Qt::CaseInsensitive))
            regels << Regl_Pers(fa, i);
    Sort_Lijs rijen;
    rijen.Voeg_Toe(regels);
    const double zoek = Meet<TForm_Zoek>(hoof, rijen.count(), ronden, [&st_zoek](TForm_Zoek &v) {
        v.Edit_Zoek->setText(st_zoek);
        v.Butn_ZoekClick();
        Naar_Eind(v.StGr_Pers);
    });
    uit << Lijs_Meet{QStringLiteral("search for \"%1\"").arg(st_zoek), rijen.count(), zoek,
                     Meet_Sort(regels, ronden)};
    return uit;
}

void Tabl_Kop()
{
    std::printf("| %-62s | %-16s | %-34s | %-24s | %-3s |\n", "what", "figure", "floor", "goal", "met");
}

void Tabl_Rij(const QString &wat, const QString &fig, const QString &vloer, const QString &doel, bool ok)
{
    // The widths must equal those in Tabl_Kop; a longer text is not cut but shifts the columns
    // after it.
    std::printf("| %-62s | %-16s | %-34s | %-24s | %-3s |\n", qPrintable(wat), qPrintable(fig),
                qPrintable(vloer), qPrintable(doel), ok ? "yes" : "NO");
}

QString Ms(double ms)
{
    // The limit is tested before rounding: 12.34 gives "12.3 ms", 9.996 gives "10.00 ms".
    return QStringLiteral("%1 ms").arg(ms, 0, 'f', qAbs(ms) < 10 ? 2 : 1);
}
