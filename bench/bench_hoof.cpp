// Start-up and navigation of the main window on a large family: 1000
// persons and 500 partnerships, every person and couple with a photograph
// of 4000 x 3000 pixels. "--leeg" measures a bare window that only shows
// itself, the floor any start-up stands on.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_hoof [--leeg] [folder]
#include "common/Sort_Lijs.h"
#include "common/Unit_Glob.h"
#include "family/Lees_Fami.h"
#include "family/Unit_Fami.h"
#include "main/UnFo_Hoof.h"
#include "tests/Fixt.h"
#include "tools/Schr_Jpeg.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QPainter>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

static long Piek_Kb()
{
    rusage gebr{};
    getrusage(RUSAGE_SELF, &gebr);
    return gebr.ru_maxrss;
}

static QString Code(int i)
{
    return QStringLiteral("A%1").arg(i, 4, 10, QLatin1Char('0'));
}

// A photograph-like picture: gradients and noise, so that it compresses
// like a real one rather than like a flat colour.
static QByteArray Foto_Data()
{
    QImage beel(4000, 3000, QImage::Format_RGB888);
    QPainter painter(&beel);
    QLinearGradient grad(0, 0, 4000, 3000);
    grad.setColorAt(0, QColor(90, 120, 160));
    grad.setColorAt(1, QColor(200, 170, 120));
    painter.fillRect(beel.rect(), grad);
    painter.setBrush(QColor(230, 190, 160));
    painter.drawEllipse(QPoint(2000, 1300), 700, 900);
    painter.end();
    QRandomGenerator gen(1);
    for (int y = 0; y < beel.height(); ++y) {
        uchar *rij = beel.scanLine(y);
        for (int x = 0; x < beel.width() * 3; ++x)
            rij[x] = uchar(qBound(0, rij[x] + int(gen.bounded(24)) - 12, 255));
    }
    return Jpeg_Data(beel, 85);
}

static void Schr(const QString &naam, const QStringList &regels)
{
    QFile file(naam);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(naam));
    QStringEncoder code("windows-1252");
    file.write(code.encode(regels.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

// Persons 2i-1 and 2i form couple i; couple i has persons 10i+1 .. 10i+10
// as its children, so the first couples have ten each.
static void Maak_Fami()
{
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
    Schr(QStringLiteral("Pers.txt"), pers);
    Schr(QStringLiteral("Part.txt"), part);

    const QByteArray foto = Foto_Data();
    QDir().mkdir(QStringLiteral("Foto"));
    const auto schr_foto = [&foto](const QString &naam) {
        QFile file(QStringLiteral("Foto/") + naam + QStringLiteral(".jpg"));
        if (!file.open(QIODevice::WriteOnly) || file.write(foto) != foto.size())
            qFatal("cannot write a photograph");
    };
    for (int i = 1; i <= 1000; ++i)
        schr_foto(Code(i));
    for (int i = 1; i <= 499; ++i)
        schr_foto(Code(2 * i - 1) + Code(2 * i));
    std::printf("family written: photographs of %lld bytes each\n", qlonglong(foto.size()));
}

// The loaders on their own, and 1000 insertions into a sorted text list.
static void Meet_Lees()
{
    const Meld_Func stil = [](const QString &) {};
    QElapsedTimer klok;
    klok.start();
    Lees_Pers(stil);
    const double pers = klok.nsecsElapsed() / 1e6;
    klok.restart();
    Lees_Part(stil);
    Vuln_Oudr();
    std::printf("Lees_Pers (1000 persons): %.2f ms; Lees_Part + Vuln_Oudr (500): %.2f ms\n", pers,
                klok.nsecsElapsed() / 1e6);

    QStringList regels;
    for (unsigned i = 1; i < wd_aant_pers; ++i)
        regels << ar_pers[i].st_code + QStringLiteral(",") + ar_pers[i].st_naam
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

int main(int argc, char *argv[])
{
    QElapsedTimer klok;
    klok.start();
    QApplication app(argc, argv);
    const QStringList args = app.arguments();

    if (args.contains(QStringLiteral("--leeg"))) {
        QMainWindow leeg;
        leeg.resize(792, 444);
        leeg.show();
        if (!QTest::qWaitForWindowExposed(&leeg))
            qFatal("the window was never shown");
        QCoreApplication::processEvents();
        std::printf("bare window shown: %.1f ms, peak RSS %ld KiB\n", klok.nsecsElapsed() / 1e6,
                    Piek_Kb());
        return 0;
    }

    QTemporaryDir tmp;
    const QString map = args.size() > 1 ? args.last() : tmp.path();
    QDir().mkpath(map);
    QDir::setCurrent(map);
    if (!QFile::exists(QStringLiteral("Pers.txt")))
        Maak_Fami();

    Meet_Lees();

    klok.restart();
    TForm_Hoof hoof;
    hoof.meld = [](const QString &st) { std::printf("message: %s\n", qPrintable(st)); };
    hoof.show();
    if (!QTest::qWaitFor([&hoof] { return hoof.Gestart(); }, 60000))
        qFatal("start-up did not finish");
    QCoreApplication::processEvents();
    std::printf("start-up until the first couple is shown: %.1f ms (%d children)\n",
                klok.nsecsElapsed() / 1e6, int(ar_part[size_t(hoof.wd_part_midd)].by_telk));

    hoof.Naar_Pers(600);
    QCoreApplication::processEvents();
    const int ronden = 5;
    klok.restart();
    for (int r = 0; r < ronden; ++r) {
        hoof.wd_pers_link = 1;
        hoof.Verz_Data();
        hoof.Disp_Data();
    }
    std::printf("one navigation to a couple with %d children: %.1f ms (mean of %d)\n",
                int(ar_part[size_t(hoof.wd_part_midd)].by_telk), klok.nsecsElapsed() / 1e6 / ronden,
                ronden);
    std::printf("peak RSS %ld KiB\n", Piek_Kb());
    return 0;
}
