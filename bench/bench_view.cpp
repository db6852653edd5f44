// The generation views on a full family: the 2-1-2 view of a couple with
// ten children who each have a partner and ten children, and the
// 5-generation view of a person with all 30 ancestors known. Each is timed
// from creating the window until it is filled and painted, beside its floor:
// a bare window with the same buttons, shown and painted. The view's own
// 100 ms timer is not waited for; a user sees the view that much later.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_view
#include "family/Unit_Fami.h"
#include "main/UnFo_Hoof.h"
#include "tests/Fixt.h"
#include "tests/Maak_Vens.h"
#include "views/UnFo_G212.h"
#include "views/UnFo_Gen5.h"
#include "widgets/TButn.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

static QString Code(char letter, int i)
{
    return QLatin1Char(letter) + QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'));
}

static QString P(const QString &code, const QString &gesl)
{
    return Pers_Regl({code, QStringLiteral("Berg, van den"), QStringLiteral("Johannes Petrus"),
                      QStringLiteral("Jan ") + code, gesl, QStringLiteral("12-03-1950"),
                      QString(), QStringLiteral("Kampen"), QString(), QString(), QString(),
                      QString()});
}

// A0001 and A0002 are the couple. A0001's ancestor n (2..31) is B000n; the
// partner's parents and grandparents are C0001 .. C0006. Child k is D000k
// with partner E000k and the ten children F0k01 .. F0k10.
static void Maak_Fami(const Fixt_Dir &dir)
{
    QStringList pers{P(Code('A', 1), "M"), P(Code('A', 2), "V")}, part;
    const auto voor = [](int n) { return n == 1 ? Code('A', 1) : Code('B', n); };
    for (int n = 2; n <= 31; ++n)
        pers << P(voor(n), n % 2 ? "V" : "M");
    for (int n = 1; n <= 15; ++n)
        part << Part_Regl(voor(2 * n), voor(2 * n + 1), {}, {}, {}, {}, {voor(n)});
    for (int i = 1; i <= 6; ++i)
        pers << P(Code('C', i), i % 2 ? "M" : "V");
    part << Part_Regl(Code('C', 1), Code('C', 2), {}, {}, {}, {}, {Code('A', 2)});
    part << Part_Regl(Code('C', 3), Code('C', 4), {}, {}, {}, {}, {Code('C', 1)});
    part << Part_Regl(Code('C', 5), Code('C', 6), {}, {}, {}, {}, {Code('C', 2)});
    QStringList kind;
    for (int k = 1; k <= 10; ++k) {
        kind << Code('D', k);
        pers << P(Code('D', k), "M") << P(Code('E', k), "V");
        QStringList klein;
        for (int j = 1; j <= 10; ++j) {
            klein << Code('F', 100 * k + j);
            pers << P(klein.last(), "M");
        }
        part << Part_Regl(Code('D', k), Code('E', k), {}, {}, {}, {}, klein);
    }
    part << Part_Regl(Code('A', 1), Code('A', 2), {}, {}, {}, {}, kind);
    const QStringList meld = Laad_Fami(dir, pers, part);
    if (!meld.isEmpty())
        qFatal("family did not load cleanly: %s", qPrintable(meld.join(QLatin1Char(' '))));
}

// A window with copies of the view's buttons: place, caption, word wrap.
static QDialog *Kale_Vens(const QDialog &vens)
{
    auto *kaal = new QDialog(vens.parentWidget());
    kaal->setFont(vens.font());
    kaal->resize(vens.size());
    for (const TButn *k : vens.findChildren<TButn *>()) {
        auto *kopie = new TButn(k->text(), kaal);
        kopie->setGeometry(k->geometry());
        kopie->setWordWrap(k->wordWrap());
        kopie->setAutoDefault(false);
        kopie->setVisible(k->isVisibleTo(&vens));
    }
    return kaal;
}

// Mean milliseconds of one round: create, show, fill, paint, release.
static double Meet(const std::function<QDialog *()> &maak, bool vul)
{
    const int ronden = 50;
    QElapsedTimer klok;
    klok.start();
    for (int r = 0; r < ronden; ++r) {
        QDialog *vens = maak();
        vens->show();
        QCoreApplication::processEvents();
        if (vul)
            static_cast<TForm_Lijn *>(vens)->Display();
        vens->repaint();
        delete vens;
    }
    return klok.nsecsElapsed() / 1e6 / ronden;
}

template <class TForm>
static void Vergelijk(TForm_Hoof &hoof, const char *wat)
{
    // The floor copies the buttons as the filled view shows them.
    std::unique_ptr<TForm> voorbeeld(Maak_Vens<TForm>(&hoof));
    voorbeeld->Display();
    const QDialog *vb = voorbeeld.get();
    // Alternating batches, the best of each: other work on the machine only
    // ever adds time.
    double vens = 1e9, kaal = 1e9;
    for (int b = 0; b < 5; ++b) {
        kaal = std::min(kaal, Meet([vb] { return Kale_Vens(*vb); }, false));
        vens = std::min(vens, Meet([&hoof] { return Maak_Vens<TForm>(&hoof); }, true));
    }
    // Display alone, on a window already shown.
    const int ronden = 1000;
    QElapsedTimer klok;
    klok.start();
    for (int r = 0; r < ronden; ++r)
        voorbeeld->Display();
    std::printf("%s: open to filled %.2f ms; floor (the same buttons alone) %.2f ms; "
                "Display alone %.1f us\n",
                wat, vens, kaal, klok.nsecsElapsed() / 1e3 / ronden);
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Fixt_Dir dir;
    Maak_Fami(dir);
    TForm_Hoof hoof(dir.pad());
    Fixt_Hoof(&hoof);
    hoof.Naar_Pers(1);
    hoof.wd_pers_gen5 = hoof.wd_pers_link;
    const Fami &fa = *hoof.Fami_Nu();
    const rd_part midd = fa.ar_part[hoof.wd_part_midd];
    std::printf("%u persons; the couple has %d children\n", fa.wd_aant_pers - 1, int(midd.by_telk));
    Vergelijk<TForm_G212>(hoof, "2-1-2 generations");
    Vergelijk<TForm_Gen5>(hoof, "5 generations, 30 ancestors");
    return 0;
}
