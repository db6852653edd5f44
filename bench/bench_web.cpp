// The family web site of a generated family of 65,000 persons (or as many as
// the family tables hold), in both languages: the first run against its
// floor, writing the same bytes into an empty folder; a second, unchanged
// run against a tenth of the first; the largest page against 200 KB; the
// search data, compressed, against 40 bytes a person.
//
//   build/bench/bench_web [PERSONS]
#include "cli/Web_Site.h"
#include "family/Unit_Fami.h"
#include "tests/Fixt.h"
#include "tests/Web_Link.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <cstdio>
#include <deque>
#include <vector>

namespace {

QString Code(int i)
{
    return QString(QLatin1Char(char('A' + i / 10000))) + QStringLiteral("%1").arg(i % 10000, 4, 10, QLatin1Char('0'));
}

// Couples with one to four children, most of whom marry someone from outside,
// generation after generation from 1700 on; the recent ones alive.
void Maak_Fami(const Fixt_Dir &dir, int aant)
{
    QRandomGenerator gen(29);
    static const char *const lett[] = {"b", "d", "g", "h", "k", "l", "m", "n", "r", "s", "t", "v", "w"};
    static const char *const klin[] = {"a", "e", "i", "o", "u", "aa", "ee", "oo", "ij"};
    static const char *const roep[] = {"Jan", "Anna", "Piet", "Maria", "Kees", "Els", "Henk", "Truus",
                                       "Gerrit", "Aaltje", "Willem", "Geertje", "Sjoerd", "Fenna"};
    const auto Naam = [&] {
        QString n;
        for (int d = 0; d < 2 + int(gen.bounded(2)); ++d)
            n += QLatin1String(lett[gen.bounded(13)]) + QLatin1String(klin[gen.bounded(9)]);
        n[0] = n[0].toUpper();
        return n;
    };
    struct Pers {
        QString naam;
        bool man;
        int jaar;
    };
    std::vector<Pers> pers(1);
    QStringList part;
    const auto Nieu = [&](const QString &naam, bool man, int jaar) {
        pers.push_back({naam, man, jaar});
        return int(pers.size()) - 1;
    };
    std::deque<std::pair<int, int>> rij;
    rij.push_back({Nieu(Naam(), true, 1700), Nieu(Naam(), false, 1702)});
    while (!rij.empty() && int(pers.size()) <= aant) {
        const auto [man, vrou] = rij.front();
        rij.pop_front();
        QStringList kind;
        const int n = 1 + int(gen.bounded(4));
        for (int k = 0; k < n && int(pers.size()) <= aant; ++k) {
            const bool is_man = gen.bounded(2) == 0;
            const int c = Nieu(pers[size_t(man)].naam, is_man, pers[size_t(vrou)].jaar + 22 + k * 2 + int(gen.bounded(5)));
            kind << Code(c);
            if (gen.bounded(10) < 7 && int(pers.size()) <= aant) {
                const int p = Nieu(Naam(), !is_man, pers[size_t(c)].jaar + int(gen.bounded(5)) - 2);
                rij.push_back(is_man ? std::make_pair(c, p) : std::make_pair(p, c));
            }
        }
        part << Part_Regl(Code(man), Code(vrou), QStringLiteral("01-06-%1").arg(pers[size_t(vrou)].jaar + 21),
                          QStringLiteral("Zwolle"), QString(), QStringLiteral("Kampen"), kind);
    }
    QStringList regl;
    for (size_t i = 1; i < pers.size(); ++i) {
        const Pers &p = pers[i];
        const QString gebo = QStringLiteral("%1-%2-%3")
                                 .arg(1 + gen.bounded(28), 2, 10, QLatin1Char('0'))
                                 .arg(1 + gen.bounded(12), 2, 10, QLatin1Char('0'))
                                 .arg(p.jaar);
        const QString over = p.jaar < 1940 ? QStringLiteral("15-03-%1").arg(p.jaar + 60 + gen.bounded(30)) : QString();
        const QString rp = QString::fromLatin1(roep[gen.bounded(14)]);
        regl << Pers_Regl({Code(int(i)), p.naam, rp + QStringLiteral(" Johannes"), rp,
                           p.man ? QStringLiteral("M") : QStringLiteral("V"), gebo, QStringLiteral("Deventer"),
                           QStringLiteral("Zwolle"), over, over.isEmpty() ? QString() : QStringLiteral("Zwolle"),
                           QString(), QString()});
    }
    Laad_Fami(dir, regl, part);
}

double Maak_Site(const Fami &fa, const QString &uit, Web_Stat &stat, Levd_Toon toon)
{
    Web_Opti opti;
    opti.toon = toon;
    opti.talen = {1, 2};
    opti.titl = QStringLiteral("Bench");
    QElapsedTimer klok;
    klok.start();
    Web_Schr schr(uit);
    QString fout;
    if (!schr.Begn(fout))
        qFatal("%s", qPrintable(fout));
    Web_Site site(fa, opti, schr);
    site.Maak();
    schr.Slot();
    stat = schr.Stat();
    return klok.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    int aant = argc > 1 ? QByteArray(argv[1]).toInt() : 65000;
    // "show": the living in full as well, so that every person born
    // before today has a life course page.
    const bool alle = argc > 2 && QByteArray(argv[2]) == "show";
    const Levd_Toon toon = alle ? Levd_Toon::Alle : Levd_Toon::Verb;
    Fixt_Dir dir;
    Maak_Fami(dir, aant);
    // Until the tables grow, a family as large as they hold.
    if (int(Fa().wd_aant_pers) - 1 < aant) {
        std::printf("the family tables hold %d persons: measured at that size\n", int(Fa().wd_aant_pers) - 1);
        aant = int(Fa().wd_aant_pers) - 1;
        Maak_Fami(dir, aant);
    }
    const Fami_Ptr houd = Fixt_Fami();
    const Fami &fa = *houd;
    std::printf("%d persons, %d partnerships, both languages, living %s\n", int(fa.wd_aant_pers) - 1,
                int(fa.wd_aant_part) - 1, alle ? "shown" : "hidden");

    QTemporaryDir uit, vloer_map;
    Web_Stat eers, twee;
    const double t_eers = Maak_Site(fa, uit.path(), eers, toon);
    const double t_twee = Maak_Site(fa, uit.path(), twee, toon);

    // The floor: the same files, read beforehand, written straight into an
    // empty folder.
    std::vector<std::pair<QString, QByteArray>> best;
    for (const QString &rel : Site_Best(uit.path())) {
        QFile f(uit.path() + QLatin1Char('/') + rel);
        f.open(QIODevice::ReadOnly);
        best.emplace_back(rel, f.readAll());
    }
    QElapsedTimer klok;
    klok.start();
    for (const auto &[rel, data] : best) {
        const QString pad = vloer_map.path() + QLatin1Char('/') + rel;
        QDir().mkpath(QFileInfo(pad).path());
        QFile f(pad);
        if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
            qFatal("cannot write %s", qPrintable(pad));
    }
    const double t_vloer = klok.nsecsElapsed() / 1e9;

    QFile zoek(uit.path() + QStringLiteral("/nl/zoek.js"));
    zoek.open(QIODevice::ReadOnly);
    const QByteArray data = zoek.readAll();
    // qCompress is zlib with a 4-byte length in front.
    const double zoek_pers = double(qCompress(data, 9).size() - 4) / (fa.wd_aant_pers - 1);

    std::printf("first run      %8.2f s   floor (writing the same %lld bytes, %zu files) %.2f s, goal <= 2x: %s\n",
                t_eers, static_cast<long long>(eers.byte), best.size(), t_vloer, t_eers <= 2 * t_vloer ? "met" : "MISSED");
    std::printf("second run     %8.2f s   goal <= 10%% of the first (%.2f s): %s; %d files written\n", t_twee,
                t_eers / 10, t_twee <= t_eers / 10 ? "met" : "MISSED", twee.schr);
    std::printf("largest page   %8.1f KB  goal <= 200 KB: %s (%s)\n", eers.groot / 1024.0,
                eers.groot <= 200 * 1024 ? "met" : "MISSED", qPrintable(eers.st_groot));
    std::printf("search data    %8.1f bytes a person compressed (%lld raw)  goal <= 40: %s\n", zoek_pers,
                static_cast<long long>(data.size()), zoek_pers <= 40 ? "met" : "MISSED");
    std::printf("total          %8.1f MB in %zu files\n", eers.byte / 1048576.0, best.size());
    return 0;
}
