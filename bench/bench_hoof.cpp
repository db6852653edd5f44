// Start-up and navigation of the main window on two large families of
// 1000 persons and 500 partnerships where every person and couple has a
// photograph: of 4000 x 3000 pixels in the one, of 8000 x 5000 pixels (40
// megapixels, hard links to one file) in the other. Each figure is printed
// with the floor it is held against, measured in the same run:
//   P  decoding the pictures of the navigation with libjpeg at the DCT
//      scale chosen for their controls, one after another on one thread;
//   T  the same navigation in a copy of the family without pictures (for
//      each kind of move its own: from the same couple to the same one),
//      made in turn with the navigation it is the floor of;
//   W  a bare window that only shows itself, in a process of its own;
//   H  the main window started in a folder without a family: its own
//      widgets, fonts and first paint, which no picture can take away.
// Start-ups and the bare window run as processes of their own; the family
// is made on first use in the folder given (or a temporary one).
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_hoof [folder]
#include "bench/Bench_Help.h"
#include "common/Sort_Lijs.h"
#include "common/Unit_Glob.h"
#include "family/Beel_Cach.h"
#include "family/Lees_Fami.h"
#include "family/Lees_Jpeg.h"
#include "family/Unit_Fami.h"
#include "family/Unit_Zoek.h"
#include "main/UnFo_Hoof.h"
#include "tests/Fixt.h"
#include "tools/Schr_Jpeg.h"
#include "widgets/Unit_Toon.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QPainter>
#include <QRandomGenerator>
#include <QSet>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <ctime>
#include <unistd.h>

namespace {

const uint32_t NAVI = 11; // couple 6: both parents' couple above, ten children below
const uint32_t ELDERS = 401; // a couple far from it, where each timed navigation starts
// Runs of each navigation of a few milliseconds and of its floor T, the
// best taken: the same number on both sides, as more runs find a lower best.
const int SNEL = 21;
// A click comes this long after the display it answers, at the soonest.
const int KLIK_MS = 100;

QString Code(int i)
{
    return QStringLiteral("A%1").arg(i, 4, 10, QLatin1Char('0'));
}

// A photograph-like picture: gradients and noise, so that it compresses
// like a real one rather than like a flat colour.
QByteArray Foto_Data(int bree, int hoog)
{
    QImage beel(bree, hoog, QImage::Format_RGB888);
    QPainter painter(&beel);
    QLinearGradient grad(0, 0, bree, hoog);
    grad.setColorAt(0, QColor(90, 120, 160));
    grad.setColorAt(1, QColor(200, 170, 120));
    painter.fillRect(beel.rect(), grad);
    painter.setBrush(QColor(230, 190, 160));
    painter.drawEllipse(QPoint(bree / 2, hoog * 13 / 30), bree * 7 / 40, hoog * 3 / 10);
    painter.end();
    QRandomGenerator gen(1);
    for (int y = 0; y < beel.height(); ++y) {
        uchar *rij = beel.scanLine(y);
        for (int x = 0; x < beel.width() * 3; ++x)
            rij[x] = uchar(qBound(0, rij[x] + int(gen.bounded(24)) - 12, 255));
    }
    return Jpeg_Data(beel, 85);
}

void Schr(const QString &naam, const QStringList &regels)
{
    QFile file(naam);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(naam));
    QStringEncoder code("windows-1252");
    file.write(code.encode(regels.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

void Schr_Vlag(const QString &map)
{
    QImage vlag(114, 50, QImage::Format_RGB888);
    vlag.fill(QColor(200, 30, 40));
    for (const char *naam : {"/Foto/Vlag Nederland.jpg", "/Foto/Vlag Canada.jpg"})
        if (!QFile::exists(map + QLatin1String(naam)) && !Schr_Jpeg(map + QLatin1String(naam), vlag))
            qFatal("cannot write a flag");
}

// Persons 2i-1 and 2i form couple i; couple i has persons 10i+1 .. 10i+10
// as its children, so the first couples have ten each. The window starts
// on person NAVI. Photographs of bree x hoog, none when bree is 0; with
// bl_link they are hard links to one file, which spares the disk and costs
// the decoder the same.
void Maak_Fami(const QString &map, int bree, int hoog, bool bl_link)
{
    if (QFile::exists(map + QStringLiteral("/klaar")))
        return;
    QDir().mkpath(map);
    QStringList pers{QStringLiteral("Personen")}, part{QStringLiteral("Partners")};
    for (int i = 1; i <= 1000; ++i)
        pers << Pers_Regl({Code(i), QStringLiteral("Berg, van den"), QStringLiteral("Johannes Petrus"),
                           QStringLiteral("Jan%1").arg(i), i % 2 ? QStringLiteral("M") : QStringLiteral("V"),
                           QStringLiteral("12-03-1950"), QStringLiteral("Zwolle"),
                           QStringLiteral("Kampen"), QString(), QString(), QString(), QString()});
    for (int i = 1; i <= 499; ++i) {
        QStringList kind;
        for (int k = 10 * i + 1; k <= 10 * i + 10 && k <= 1000; ++k)
            kind << Code(k);
        part << Part_Regl(Code(2 * i - 1), Code(2 * i), QStringLiteral("15-06-1970"),
                          QStringLiteral("Zwolle"), QString(), QStringLiteral("Kampen"), kind);
    }
    Schr(map + QStringLiteral("/Pers.txt"), pers);
    Schr(map + QStringLiteral("/Part.txt"), part);
    Schr(map + QStringLiteral("/Telgboek.ini"),
         {QStringLiteral("[Begn]"), QStringLiteral("PersBegn=%1").arg(NAVI)});

    if (bree > 0) {
        QDir().mkdir(map + QStringLiteral("/Foto"));
        const QByteArray foto = Foto_Data(bree, hoog);
        QString eerst;
        const auto schr_foto = [&](const QString &naam) {
            const QString pad = map + QStringLiteral("/Foto/") + naam + QStringLiteral(".jpg");
            if (bl_link && !eerst.isEmpty()) {
                if (::link(QFile::encodeName(eerst).constData(), QFile::encodeName(pad).constData()) != 0)
                    qFatal("cannot link a photograph");
                return;
            }
            QFile file(pad);
            if (!file.open(QIODevice::WriteOnly) || file.write(foto) != foto.size())
                qFatal("cannot write a photograph");
            eerst = pad;
        };
        Schr_Vlag(map);
        for (int i = 1; i <= 1000; ++i)
            schr_foto(Code(i));
        for (int i = 1; i <= 499; ++i)
            schr_foto(Code(2 * i - 1) + Code(2 * i));
        std::printf("%s written: photographs of %d x %d, %lld bytes each\n", qPrintable(map), bree, hoog,
                    qlonglong(foto.size()));
    }
    Schr(map + QStringLiteral("/klaar"), {});
}

// The loaders on their own, and 1000 insertions into a sorted text list.
void Meet_Lees(const QString &map)
{
    const Meld_Func stil = [](const QString &) {};
    QElapsedTimer klok;
    klok.start();
    const Fami_Ptr fami = Lees_Fami(map, stil);
    Geef("lees", klok.nsecsElapsed() / 1e6);
    if (!fami)
        qFatal("cannot read the family in %s", qPrintable(map));
    const Fami &fa = *fami;

    QStringList regels;
    for (uint32_t i = 1; i < fa.wd_aant_pers; ++i)
        regels << fa.ar_pers[i].st_code() + QStringLiteral(",") + fa.ar_pers[i].st_naam()
                      + QString(200, QLatin1Char(' '));
    std::reverse(regels.begin(), regels.end()); // against the sort order: most shifting
    const int ronden = 20;
    klok.restart();
    for (int r = 0; r < ronden; ++r) {
        Sort_Lijs lijs;
        for (const QString &st : regels)
            lijs.Voeg_Toe(st);
    }
    std::printf("1000 insertions into a sorted text list: %.2f ms (%.2f us each)\n",
                klok.nsecsElapsed() / 1e6 / ronden, klok.nsecsElapsed() / 1e3 / ronden / 1000);
}

// A time taken: wall clock and the processor time of the whole program
// (on a shared machine the share of the cores a run gets varies).
struct Meting {
    double tijd = 0, cpu = 0;
    Meting operator-(const Meting &b) const { return {tijd - b.tijd, cpu - b.cpu}; }
};

Meting Nu()
{
    static QElapsedTimer klok;
    if (!klok.isValid())
        klok.start();
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return {klok.nsecsElapsed() / 1e6, ts.tv_sec * 1e3 + ts.tv_nsec / 1e6};
}

// A move as a click makes it, until the window is painted anew: what the
// move changed, as the event loop paints it after a click. (Painting the
// whole window also repaints its scroll bars, which Qt fills on threads of
// its own, and made the same move cost three times as much in one process
// as in another.)
Meting Navi(TForm_Hoof &hoof, uint32_t wd_pers)
{
    const Meting begn = Nu();
    hoof.wd_pers_link = wd_pers;
    hoof.Verz_Data();
    hoof.Disp_Data();
    QCoreApplication::sendPostedEvents();
    return Nu() - begn;
}

// The best of n runs: the machine is shared, and what a run costs beyond
// the best is other programs' doing. Floors and figures alike.
Meting Best(int n, const std::function<Meting()> &meet)
{
    Meting best = meet();
    for (int i = 1; i < n; ++i) {
        const Meting m = meet();
        if (m.tijd < best.tijd)
            best = m;
    }
    return best;
}

void Zet_Cach(const QString &map)
{
    Stop_Voor();
    Wach_Voor();
    qputenv("XDG_CACHE_HOME", QFile::encodeName(map));
    Wis_Beel_Cach();
}

// A start-up in the family folder with the thumbnail cache the driver gave.
int Start(const QElapsedTimer &klok, const QString &fami, const QString &cach)
{
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cach));
    const std::unique_ptr<TForm_Hoof> hoof(Open_Hoof(fami));
    const int deco = Beel_Deco_Tel();
    // Painted, as the moves are; the fetching ahead that a timer starts
    // next is not part of it.
    QCoreApplication::sendPostedEvents();
    Geef("start", klok.nsecsElapsed() / 1e6);
    QList<Beel_Vraa> vraag{Foto_Vraa(*hoof->Fami_Nu(), by_taal == 1 ? VLAG_CANA : VLAG_NEDE, 0, hoof->Imag_Vlag)};
    hoof->Foto_Paar(hoof->wd_pers_link, vraag);
    QSet<QPair<QString, QSize>> foto;
    for (const Beel_Vraa &vraa : vraag)
        foto.insert(qMakePair(vraa.pad, vraa.maat));
    Geef("start_deco", deco);
    Geef("start_kb", Piek_Kb());
    Geef("start_foto", foto.size());
    return 0;
}

// Everything that runs in one window: the floors P and T and the
// navigations, then a walk over 200 couples.
int Meet(const QString &fami, const QString &leeg)
{
    QTemporaryDir cach;
    Zet_Cach(cach.path());
    Meet_Lees(fami);
    const std::unique_ptr<TForm_Hoof> hoof(Open_Hoof(fami));
    QCoreApplication::processEvents();
    // The copy without picture files: the same persons and couples, which
    // the window shows in turn with its own family.
    const Fami_Ptr fami_foto = hoof->Fami_Nu();
    const Fami_Ptr fami_leeg = Lees_Fami(leeg, Meld_Func([](const QString &) {}));
    if (!fami_leeg)
        qFatal("cannot read the family in %s", qPrintable(leeg));
    // The figures are measured on a quiet machine: what the start-up began
    // to fetch ahead is dropped or finished first.
    Stop_Voor();
    Wach_Voor();

    // Back to a couple just seen.
    const auto terug = [&] {
        Navi(*hoof, 61);
        return Navi(*hoof, NAVI);
    };
    // The children's couples and the parents' couple, once the window had
    // time to fetch them; k counts the moves made. The move is made pauze
    // ms after the display, with pictures and without alike: the processor
    // idles until a click, and a move after an idle spell costs more than
    // one straight after another. Made at once (pauze 0), the move without
    // pictures followed its display straight away, while the one with
    // pictures had waited for the fetching ahead.
    const QList<uint32_t> buur = {61, 64, 1, 67, 70};
    int buur_deco = 0;
    QList<qint64> voor_ms; // how long each fetching ahead took
    const auto naar_buur = [&](int &k, int pauze, bool foto) {
        Navi(*hoof, NAVI);
        QElapsedTimer sinds;
        sinds.start();
        QCoreApplication::processEvents();
        Wach_Voor();
        if (foto)
            voor_ms << sinds.elapsed();
        QThread::msleep(ulong(qMax<qint64>(0, pauze - sinds.elapsed())));
        const int tel = Beel_Deco_Tel();
        const Meting tijd = Navi(*hoof, buur[k++ % buur.size()]);
        buur_deco += Beel_Deco_Tel() - tel;
        return tijd;
    };

    QList<Beel_Vraa> vraag;
    hoof->Foto_Paar(NAVI, vraag);
    QList<QPair<QString, int>> deco;
    QSet<QPair<QString, QSize>> gezien;
    for (const Beel_Vraa &vraa : vraag)
        if (!gezien.contains(qMakePair(vraa.pad, vraa.maat))) {
            gezien.insert(qMakePair(vraa.pad, vraa.maat));
            deco << qMakePair(vraa.pad, Kies_Deel(Jpeg_Maat(vraa.pad), vraa.maat));
        }
    const Meting p = Best(3, [&] {
        const Meting begn = Nu();
        for (const auto &[pad, deel] : deco)
            if (Lees_Jpeg(pad, deel).isNull())
                qFatal("a photograph did not decode");
        return Nu() - begn;
    });
    Geef("P", p.tijd);
    Geef("P_cpu", p.cpu);
    Geef("P_foto", deco.size());

    std::unique_ptr<QTemporaryDir> leeg_cach;
    const Meting koud = Best(3, [&] {
        Navi(*hoof, ELDERS);
        Wach_Voor(); // no thumbnail is still being written into the old cache
        leeg_cach = std::make_unique<QTemporaryDir>();
        Zet_Cach(leeg_cach->path());
        return Navi(*hoof, NAVI);
    });
    Geef("koud", koud.tijd);
    Geef("koud_cpu", koud.cpu);
    Wach_Voor(); // every thumbnail of the move written

    // Each quick move is made in turn in the copy without picture files
    // (its floor T) and here: a machine that is slower for a while slows
    // both alike.
    const auto om_beurt = [&](const char *naam_vloer, const char *naam, const std::function<Meting()> &vloer,
                              const std::function<Meting()> &meet) {
        Meting best_vloer{1e9, 0}, best{1e9, 0};
        for (int i = 0; i < SNEL; ++i) {
            hoof->Zet_Fami(fami_leeg);
            const Meting v = vloer();
            hoof->Zet_Fami(fami_foto);
            const Meting m = meet();
            best_vloer = v.tijd < best_vloer.tijd ? v : best_vloer;
            best = m.tijd < best.tijd ? m : best;
        }
        Geef(naam_vloer, best_vloer.tijd);
        Geef(naam, best.tijd);
    };
    om_beurt("T", "duim", [&] {
        Navi(*hoof, ELDERS);
        return Navi(*hoof, NAVI);
    }, [&] {
        Navi(*hoof, ELDERS);
        Wis_Beel_Cach();
        return Navi(*hoof, NAVI);
    });
    om_beurt("T_terug", "terug", terug, terug);
    for (const auto &[naam, pauze] : {qMakePair(QByteArray("buur"), KLIK_MS),
                                      qMakePair(QByteArray("buur_nu"), 0)}) {
        int k_vloer = 0, k = 0;
        const int p = pauze; // a structured binding cannot be captured
        const auto vloer = [&] { return naar_buur(k_vloer, p, false); };
        om_beurt(("T_" + naam).constData(), naam.constData(), vloer, [&] {
            Wis_Beel_Cach();
            return naar_buur(k, p, true);
        });
    }
    Geef("buur_deco", buur_deco);
    std::sort(voor_ms.begin(), voor_ms.end());
    Geef("voor_ms", voor_ms[voor_ms.size() / 2]);

    QElapsedTimer klok;
    klok.start();
    for (int i = 1; i <= 200; ++i) {
        Navi(*hoof, uint32_t(2 * i - 1));
        QCoreApplication::processEvents();
    }
    Stop_Voor();
    Wach_Voor();
    Geef("wandel_s", klok.nsecsElapsed() / 1e9);
    Geef("wandel_kb", Piek_Kb());
    return 0;
}

// Keeps the run whose time is best.
void Beter(QMap<QString, double> &best, const QMap<QString, double> &nieuw)
{
    const QString tijd = nieuw.contains(QStringLiteral("W")) ? QStringLiteral("W") : QStringLiteral("start");
    const double deco = qMax(best.value(QStringLiteral("start_deco")), nieuw.value(QStringLiteral("start_deco")));
    if (best.isEmpty() || nieuw[tijd] < best[tijd])
        best = nieuw;
    best[QStringLiteral("start_deco")] = deco; // the most any run decoded
}

void Fami_Tabl(const char *naam, const QMap<QString, double> &w, const QMap<QString, double> &h,
               const QMap<QString, double> &s0,
               const QMap<QString, double> &koud,
               const QMap<QString, double> &warm, const QMap<QString, double> &m)
{
    const int kern = QThread::idealThreadCount();
    const double P = m["P"], T = m["T"], T_terug = m["T_terug"], T_buur = m["T_buur"], W = w["W"],
                 lees = m["lees"];
    std::printf("\n%s: P = %s (%d pictures), T = %s, W = %s, loaders = %s, cores = %d\n", naam,
                qPrintable(Ms(P)), int(m["P_foto"]), qPrintable(Ms(T)), qPrintable(Ms(W)),
                qPrintable(Ms(lees)), kern);
    Tabl_Kop();
    const double doel_koud = 1.25 * P / kern;
    Tabl_Rij("navigation, nothing cached", Ms(m["koud"]), QStringLiteral("P / cores = %1").arg(Ms(P / kern)),
        QStringLiteral("<= %1").arg(Ms(doel_koud)), m["koud"] <= doel_koud);
    std::printf("|   (processor time: the navigation %s, P %s)\n", qPrintable(Ms(m["koud_cpu"])),
                qPrintable(Ms(m["P_cpu"])));
    Tabl_Rij("navigation, pictures only in the thumbnail cache", Ms(m["duim"]), QStringLiteral("T = %1").arg(Ms(T)),
        QStringLiteral("<= 3 T = %1").arg(Ms(3 * T)), m["duim"] <= 3 * T);
    Tabl_Rij("navigation back to a couple just seen", Ms(m["terug"]), QStringLiteral("T = %1").arg(Ms(T_terug)),
        QStringLiteral("<= 1.5 T = %1").arg(Ms(1.5 * T_terug)), m["terug"] <= 1.5 * T_terug);
    Tabl_Rij("navigation to a prefetched neighbour, a click's pause after",
        Ms(m["buur"]) + QStringLiteral(", %1 dec.").arg(m["buur_deco"]), QStringLiteral("T = %1").arg(Ms(T_buur)),
        QStringLiteral("<= 1.5 T = %1").arg(Ms(1.5 * T_buur)), m["buur"] <= 1.5 * T_buur);
    std::printf("|   (each move %d ms after the display, with and without pictures; the fetching ahead "
                "took %d ms, the median)\n", KLIK_MS, int(m["voor_ms"]));
    const double T_buur_nu = m["T_buur_nu"];
    Tabl_Rij("  the same, each move as soon as the fetching ahead is done", Ms(m["buur_nu"]),
        QStringLiteral("T = %1").arg(Ms(T_buur_nu)), QStringLiteral("<= 1.5 T = %1").arg(Ms(1.5 * T_buur_nu)),
        m["buur_nu"] <= 1.5 * T_buur_nu);
    const double doel_warm = W + lees + 3 * T, H = h["start"], doel_warm_h = H + lees + 3 * T;
    Tabl_Rij("start-up until the first couple is shown, thumbnails cached", Ms(warm["start"]),
        QStringLiteral("W + loaders + 3 T"), QStringLiteral("<= %1").arg(Ms(doel_warm)),
        warm["start"] <= doel_warm);
    Tabl_Rij("  the same against the main window's own floor H", Ms(warm["start"]),
        QStringLiteral("H = %1, + loaders + 3 T").arg(Ms(H)), QStringLiteral("<= %1").arg(Ms(doel_warm_h)),
        warm["start"] <= doel_warm_h);
    const double foto_deel = warm["start"] - s0["start"];
    Tabl_Rij("  what the pictures add to a start-up without picture files", Ms(foto_deel),
        QStringLiteral("T = %1").arg(Ms(T)), QStringLiteral("<= 3 T = %1").arg(Ms(3 * T)), foto_deel <= 3 * T);
    Tabl_Rij("start-up, nothing cached", Ms(koud["start"]),
        QStringLiteral("%1 pictures shown").arg(koud["start_foto"]),
        QStringLiteral("%1 decoded: none twice").arg(koud["start_deco"]),
        koud["start_deco"] <= koud["start_foto"]);
    const double piek = m["wandel_kb"] / 1024, w_piek = w["W_kb"] / 1024;
    Tabl_Rij("peak memory after walking 200 couples", QStringLiteral("%1 MB").arg(piek, 0, 'f', 1),
        QStringLiteral("W's = %1 MB").arg(w_piek, 0, 'f', 1),
        QStringLiteral("<= %1 MB").arg(w_piek + 50, 0, 'f', 1), piek <= w_piek + 50);
    std::printf("(the walk took %.1f s; a start-up without any picture files takes %s and "
                "%.1f MB)\n",
                m["wandel_s"], qPrintable(Ms(s0["start"])), s0["start_kb"] / 1024);
}

int Stuur(const QString &map)
{
    QTemporaryDir tmp;
    const QString basis = QDir(map.isEmpty() ? tmp.path() : map).absolutePath();
    const QString fami12 = basis + QStringLiteral("/12mp"), fami40 = basis + QStringLiteral("/40mp"),
                  leeg = basis + QStringLiteral("/leeg");
    Maak_Fami(fami12, 4000, 3000, false);
    Maak_Fami(fami40, 8000, 5000, true);
    Maak_Fami(leeg, 0, 0, false);

    QTemporaryDir geen_cach, geen_fami;
    for (const auto &[naam, fami] : {qMakePair("4000 x 3000 (12 MP) for everyone", fami12),
                                     qMakePair("8000 x 5000 (40 MP) for everyone", fami40)}) {
        // Start-ups of some 20 ms vary by several on a shared machine: the
        // best of many, each with its floors in turn, so that a machine
        // that is slower for a while slows them alike.
        QMap<QString, double> w, h, s0, koud, warm;
        for (int i = 0; i < 3; ++i) {
            QTemporaryDir cach;
            Beter(koud, Kind({QStringLiteral("--start"), fami, cach.path()}));
            for (int j = 0; j < 10; ++j) {
                Beter(warm, Kind({QStringLiteral("--start"), fami, cach.path()}));
                Beter(w, Kind({QStringLiteral("--leeg")}));
                Beter(h, Kind({QStringLiteral("--start"), geen_fami.path(), geen_cach.path()}));
                Beter(s0, Kind({QStringLiteral("--start"), leeg, geen_cach.path()}));
            }
        }
        const QMap<QString, double> m = Kind({QStringLiteral("--meet"), fami, leeg});
        Fami_Tabl(naam, w, h, s0, koud, warm, m);
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer klok;
    klok.start();
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString modus = args.value(1);

    if (modus == QLatin1String("--leeg"))
        return Kale_Vens(klok.nsecsElapsed() / 1e6);
    if (modus == QLatin1String("--start"))
        return Start(klok, args.value(2), args.value(3));
    if (modus == QLatin1String("--meet"))
        return Meet(args.value(2), args.value(3));
    return Stuur(modus);
}
