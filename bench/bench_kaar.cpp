// The descendants chart of one person with 20,000 descendants in a family of
// 65,000 persons: laid out, and saved as PDF on one poster sheet, against
// its floor measured in the same run: writing the PDF of the same boxes,
// already laid out. Where the family tables hold fewer persons, both
// numbers shrink in the same proportion and the run says so.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_kaar [persons [descendants]]
#include "chart/Blad_Bron.h"
#include "chart/Schr_Blad.h"
#include "family/Unit_Fami.h"
#include "tests/Fixt.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <vector>

static const int RONDEN = 5;

static QString Code(int i)
{
    return QChar(u'A' + i / 10000) + QStringLiteral("%1").arg(i % 10000, 4, 10, QLatin1Char('0'));
}

// Person 1 and a partner at the root; every descendant with children has a
// partner from outside the line and 1 to 5 children, breadth first, until
// there are afst descendants; the rest of the family are persons outside
// the line.
static void Maak(int aant, int afst, QStringList &pers, QStringList &part)
{
    pers.clear();
    part.clear();
    int n = 0;
    auto nieuw = [&](const char *gesl) {
        ++n;
        pers << Pers_Regl({Code(n), QStringLiteral("Naam%1").arg(n % 500),
                           QStringLiteral("Roep%1").arg(n), QStringLiteral("Roep%1").arg(n),
                           QLatin1String(gesl), QStringLiteral("01-01-%1").arg(1700 + n % 300), "",
                           "", "", "", "", ""});
        return Code(n);
    };
    std::vector<QString> rij{nieuw("M")};
    int desc = 0;
    for (size_t i = 0; i < rij.size() && desc < afst; ++i) {
        const QString ptnr = nieuw("V");
        QStringList kind;
        for (int k = 0; k < 1 + int(i * 7 % 5) && desc < afst; ++k, ++desc)
            kind << nieuw("M");
        part << Part_Regl(rij[i], ptnr, "", "", "", "", kind);
        rij.insert(rij.end(), kind.begin(), kind.end());
    }
    while (n < aant)
        nieuw("V");
}

template <class F> static double Mediaan(F f)
{
    std::vector<double> t;
    for (int r = 0; r < RONDEN; ++r) {
        QElapsedTimer k;
        k.start();
        f();
        t.push_back(k.nsecsElapsed() / 1e6);
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    int aant = argc > 1 ? atoi(argv[1]) : 65000, afst = argc > 2 ? atoi(argv[2]) : 20000;
    Fixt_Dir dir;
    QStringList pers, part;
    Maak(aant, afst, pers, part);
    Laad_Fami(dir, pers, part);
    Fami_Ptr fami = Fixt_Fami();
    // Tables smaller than the family: the largest family they hold, in the
    // same proportion.
    if (fami->wd_aant_pers - 1 < uint32_t(aant) || fami->wd_aant_part - 2 < uint32_t(part.size())) {
        const double s = std::min(double(fami->wd_aant_pers - 1) / aant,
                                  double(fami->wd_aant_part - 2) / part.size());
        std::printf("the tables hold %u persons and %u partnerships: measured at %d persons, %d "
                    "descendants\n",
                    fami->wd_aant_pers - 1, fami->wd_aant_part - 2, int(aant * s), int(afst * s));
        aant = int(aant * s);
        afst = int(afst * s);
        Wis_Stat();
        Maak(aant, afst, pers, part);
        Laad_Fami(dir, pers, part);
        fami = Fixt_Fami();
    }
    const Fami &fa = *fami;

    rd_kaar kaar;
    const double t_zet = Mediaan([&] { kaar = Kaar_Pare(fa, 1, 1000); });
    const QPageLayout blad =
        Papr_Blad(QStringLiteral("poster"), kaar.maat.width() > kaar.maat.height());
    const QString pad = dir.pad() + QStringLiteral("/parenteel.pdf");
    const double t_kaal = Mediaan([&] {
        Kaar_Bron bron(fa, kaar, QStringLiteral("Parenteel"), QString(), false, false);
        Schr_Pdf(bron, pad, blad);
    });
    const double t_heel = Mediaan([&] {
        Kaar_Bron bron(fa, Kaar_Pare(fa, 1, 1000), QStringLiteral("Parenteel"), QString(), false, false);
        Schr_Pdf(bron, pad, blad);
    });
    const qint64 groo = QFileInfo(pad).size();
    const double t_tegl = Mediaan([&] {
        Kaar_Bron bron(fa, Kaar_Pare(fa, 1, 1000), QStringLiteral("Parenteel"), QString(), false, true);
        Schr_Pdf(bron, pad, Papr_Blad(QStringLiteral("A4"), false));
    });
    std::printf("descendants chart: %zu boxes, %d x %d pt, in a family of %u persons\n",
                kaar.ar_vak.size(), kaar.maat.width(), kaar.maat.height(), fa.wd_aant_pers - 1);
    std::printf("layout                      %9.1f ms   goal <= 100 ms\n", t_zet);
    std::printf("layout and PDF, one sheet   %9.1f ms   floor: PDF of the same boxes %9.1f ms, "
                "ratio %.2f, goal <= 2\n",
                t_heel, t_kaal, t_heel / t_kaal);
    std::printf("PDF file size               %9.1f KiB\n", groo / 1024.0);
    std::printf("layout and PDF, tiled on A4 with index %9.1f ms, %.1f KiB\n", t_tegl,
                QFileInfo(pad).size() / 1024.0);
    return 0;
}
