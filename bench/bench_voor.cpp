// Quick moves through a family with photographs, each click made soon after
// the display before it, while the pictures one click away are still being
// fetched: once on a quiet machine and once with a busy thread on every
// core. Each figure is printed beside its floor T, the same moves in a copy
// of the family without pictures made in turn with them under the same
// load, and with the number of pictures decoded twice.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_voor
#include "family/Beel_Cach.h"
#include "family/Lees_Fami.h"
#include "family/Unit_Fami.h"
#include "main/UnFo_Hoof.h"
#include "tests/Fixt.h"
#include "tools/Schr_Jpeg.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

const int PAAR = 24;    // couples in a line, each the child of the one before
const int KIND = 4;     // children of a couple, the next couple's man among them
const int KLIK_MS = 30; // a quick click after the display it answers
const int RUNS = 3;     // of the whole line; the best median is kept
const int BEZIG_MAX_S = 300; // the busy threads end by themselves after this

QString Code(char soort, int k, int i = 0)
{
    return QStringLiteral("%1%2").arg(QLatin1Char(soort)).arg(k * 10 + i, 4, 10, QLatin1Char('0'));
}

// Couple k is A(k) and B(k); its children are A(k+1) and C(k,1..3).
void Schr_Fami(const QString &map, bool foto)
{
    QDir().mkpath(map + "/Foto");
    QStringList pers{"Personen"}, part{"Partners"};
    QStringList codes;
    for (int k = 1; k <= PAAR + 1; ++k) {
        pers << Pers_Regl({Code('A', k), "Berg", "Jan", "Jan", "M", "01-01-1950", "", "", "", "", "", ""});
        pers << Pers_Regl({Code('B', k), "Dijk", "Anna", "Anna", "V", "01-01-1952", "", "", "", "", "", ""});
        codes << Code('A', k) << Code('B', k) << Code('A', k) + Code('B', k);
        QStringList kind{Code('A', k + 1)};
        for (int i = 1; i < KIND; ++i) {
            pers << Pers_Regl({Code('C', k, i), "Berg", "Kees", "Kees", "M", "01-01-1975", "", "", "", "",
                               "", ""});
            kind << Code('C', k, i);
            codes << Code('C', k, i);
        }
        part << Part_Regl(Code('A', k), Code('B', k), "", "", "", "", kind);
    }
    for (const auto &[naam, regels] : {std::pair("Pers.txt", pers), std::pair("Part.txt", part)}) {
        QFile file(map + "/" + QString::fromLatin1(naam));
        QStringEncoder code("windows-1252");
        if (!file.open(QIODevice::WriteOnly) || file.write(code.encode(regels.join("\r\n") + "\r\n")) < 0)
            qFatal("cannot write %s", naam);
    }
    if (foto) {
        // Photographs of 2000 x 1500 pixels, each its own file.
        QImage beel(2000, 1500, QImage::Format_RGB888);
        quint32 ruis = 1;
        for (int n = 0; n < codes.size(); ++n) {
            for (int y = 0; y < beel.height(); ++y) {
                uchar *rij = beel.scanLine(y);
                for (int x = 0; x < beel.width(); ++x, rij += 3) {
                    ruis = ruis * 1664525u + 1013904223u;
                    rij[0] = uchar(x / 8 + n * 7 + (ruis >> 29));
                    rij[1] = uchar(y / 6 + (ruis >> 28));
                    rij[2] = uchar(128 + n * 3);
                }
            }
            if (!Schr_Jpeg(map + "/Foto/" + codes[n] + ".jpg", beel, 85))
                qFatal("cannot write a photograph");
        }
    }
}

struct Uitk {
    double ms = 1e9, vloer_ms = 1e9;
    int dubb = 0;
};

double Mediaan(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The line of moves from couple 1 down, a click KLIK_MS after each
// display; the median of the moves.
double Lijn(TForm_Hoof &hoof, const QString &map)
{
    Stop_Voor();
    Wach_Voor();
    Wis_Beel_Cach();
    const Fami_Ptr fami = Lees_Fami(map, hoof.meld);
    if (!fami)
        qFatal("cannot read the family");
    hoof.Zet_Fami(fami);
    const Fami &fa = *fami;
    std::vector<double> ms;
    for (int k = 1; k <= PAAR; ++k) {
        QElapsedTimer klok;
        klok.start();
        for (uint32_t i = 1; i <= fa.wd_aant_pers; ++i)
            if (fa.ar_pers[i].st_code() == Code('A', k)) {
                hoof.Naar_Pers(i);
                break;
            }
        QCoreApplication::sendPostedEvents(); // painted, as after a click
        if (k > 1)
            ms.push_back(klok.nsecsElapsed() / 1e6);
        // The fetching ahead starts from the event loop after the display.
        QElapsedTimer pauze;
        pauze.start();
        while (pauze.elapsed() < KLIK_MS)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return Mediaan(ms);
}

Uitk Meet(TForm_Hoof &hoof, const QString &fami, const QString &leeg)
{
    Uitk uit;
    for (int run = 0; run < RUNS; ++run) {
        QTemporaryDir cach;
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cach.path()));
        uit.vloer_ms = std::min(uit.vloer_ms, Lijn(hoof, leeg));
        Wis_Deco_Tel();
        uit.ms = std::min(uit.ms, Lijn(hoof, fami));
        Stop_Voor();
        Wach_Voor();
        uit.dubb = std::max(uit.dubb, Beel_Deco_Dubb());
    }
    return uit;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir map;
    const QString fami = map.filePath("fami"), leeg = map.filePath("leeg");
    Schr_Fami(fami, true);
    Schr_Fami(leeg, false);
    TForm_Hoof hoof(leeg);
    hoof.meld = [](const QString &st) { std::printf("message: %s\n", qPrintable(st)); };
    hoof.resize(1206, 717);
    hoof.show();
    if (!QTest::qWaitFor([&hoof] { return hoof.Gestart(); }, 60000))
        qFatal("start-up did not finish");

    const int kern = std::max(1, QThread::idealThreadCount());
    std::printf("quick moves: %d couples, a click %d ms after each display, best median of %d runs\n",
                PAAR, KLIK_MS, RUNS);
    const Uitk stil = Meet(hoof, fami, leeg);
    std::printf("  quiet:                 %7.2f ms   floor T %6.2f ms   decoded twice: %d\n", stil.ms,
                stil.vloer_ms, stil.dubb);

    std::atomic_bool stop{false};
    std::vector<std::thread> bezig;
    QElapsedTimer sinds;
    sinds.start();
    for (int i = 0; i < kern; ++i)
        bezig.emplace_back([&stop, &sinds] {
            volatile unsigned long n = 0;
            while (!stop.load(std::memory_order_relaxed) && sinds.elapsed() < BEZIG_MAX_S * 1000)
                ++n;
        });
    const Uitk vol = Meet(hoof, fami, leeg);
    stop.store(true);
    for (std::thread &t : bezig)
        t.join();
    std::printf("  busy thread per core:  %7.2f ms   floor T %6.2f ms   decoded twice: %d\n", vol.ms,
                vol.vloer_ms, vol.dubb);
    std::printf("  loaded / quiet: %.2f (goal: at most 2)\n", vol.ms / stil.ms);
    hoof.close();
    return 0;
}
