// How two persons are related, in a family of 65,000 persons with heavy
// pedigree collapse: 26 generations of 2,500 persons, every couple of a
// generation the parents of two persons of the next one, chosen at random
// (fixed seed), so that from about the 11th generation up everybody's
// ancestors are the whole generation. Measured: a pair 15 generations
// apart, and the worst and the median of 1,000 random pairs (by blood, and
// also by marriage), each beside the floor of the same run, two bare
// breadth-first walks up from both persons; the search's peak memory per
// ancestor visited.
// The family is written as files and read by the loaders, so it is as
// large as the tables take: where they hold fewer persons the family is
// made smaller (fewer generations, narrower) and the run says so.
//
//   build/bench/bench_verw [PERSONS]
#include "family/Lees_Fami.h"
#include "family/Unit_Fami.h"
#include "family/Zoek_Verw.h"
#include "tests/Fixt.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <random>

// The heap in use and its peak, for the memory of one search.
static std::atomic<size_t> g_nu{0}, g_piek{0};

void *operator new(size_t n)
{
    auto *p = static_cast<size_t *>(std::malloc(n + sizeof(size_t) * 2));
    if (!p)
        throw std::bad_alloc();
    p[0] = n;
    const size_t nu = g_nu += n;
    size_t piek = g_piek;
    while (nu > piek && !g_piek.compare_exchange_weak(piek, nu)) {
    }
    return p + 2;
}

void operator delete(void *v) noexcept
{
    if (!v)
        return;
    auto *p = static_cast<size_t *>(v) - 2;
    g_nu -= p[0];
    std::free(p);
}

void operator delete(void *v, size_t) noexcept
{
    operator delete(v);
}

namespace {

struct rd_vorm {
    int gene, bree; // generations, persons per generation
};

QString Code(int i)
{
    return QLatin1Char(char('A' + (i + 1) / 10000)) +
           QStringLiteral("%1").arg((i + 1) % 10000, 4, 10, QLatin1Char('0'));
}

// Writes the family: person g * bree + k is person k of generation g, men
// at even k; couple c of generation g is persons 2c and 2c + 1.
void Schr_Fami(const Fixt_Dir &dir, rd_vorm v)
{
    QStringList pers, part;
    for (int i = 0; i < v.gene * v.bree; ++i)
        pers << Pers_Regl({Code(i), QStringLiteral("Berg"), QString(),
                           QStringLiteral("P%1").arg(i), i % 2 ? QStringLiteral("V") : QStringLiteral("M"),
                           QString(), QString(), QString(), QString(), QString(), QString(),
                           QString()});
    std::mt19937 rng(27);
    for (int g = 0; g + 1 < v.gene; ++g) {
        std::vector<int> kind(size_t(v.bree));
        for (int k = 0; k < v.bree; ++k)
            kind[size_t(k)] = (g + 1) * v.bree + k;
        std::shuffle(kind.begin(), kind.end(), rng);
        for (int c = 0; c < v.bree / 2; ++c)
            part << Part_Regl(Code(g * v.bree + 2 * c), Code(g * v.bree + 2 * c + 1), QString(),
                              QString(), QString(), QString(),
                              {Code(kind[size_t(2 * c)]), Code(kind[size_t(2 * c + 1)])});
    }
    QStringList meld;
    meld = Laad_Fami(dir, pers, part);
    Q_UNUSED(meld);
}

// The largest family of this shape that the loaded tables took.
rd_vorm Past(int pers, int part)
{
    const int gene = pers >= 20000 ? 26 : 20;
    int bree = std::min(pers / gene, 2 * part / (gene - 1)) / 2 * 2;
    return {gene, bree};
}

// The floor: both persons' ancestors walked once each, marked in a plain
// table.
size_t Kaal(const Fami &fa, uint32_t a, uint32_t b, std::vector<uint8_t> &merk)
{
    std::fill(merk.begin(), merk.end(), 0);
    size_t aant = 0;
    std::vector<uint32_t> rij;
    for (const auto &[p, bit] : {std::pair<uint32_t, uint8_t>{a, 1}, {b, 2}}) {
        rij.assign(1, p);
        merk[p] |= bit;
        for (size_t i = 0; i < rij.size(); ++i)
            for (uint32_t o : {fa.ar_pers[rij[i]].wd_vadr, fa.ar_pers[rij[i]].wd_moed})
                if (o && !(merk[o] & bit)) {
                    merk[o] |= bit;
                    rij.push_back(o);
                }
        aant += rij.size();
    }
    return aant;
}

template <class F>
double Ms(F doe, int keer = 1)
{
    std::vector<double> ms;
    for (int i = 0; i < keer; ++i) {
        QElapsedTimer t;
        t.start();
        doe();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::nth_element(ms.begin(), ms.begin() + keer / 2, ms.end());
    return ms[size_t(keer / 2)];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int wens = argc > 1 ? std::atoi(argv[1]) : 65000;
    Fixt_Dir dir;

    rd_vorm vorm = Past(wens, wens / 2);
    Schr_Fami(dir, vorm);
    const int pers = int(Fa().wd_aant_pers - 1), part = int(Fa().wd_aant_part - 2);
    if (pers < vorm.gene * vorm.bree) {
        vorm = Past(pers, part);
        std::printf("the tables took %d persons and %d partnerships: measured at %d persons "
                    "(%d generations of %d) instead of %d\n",
                    pers, part, vorm.gene * vorm.bree, vorm.gene, vorm.bree, wens);
        Schr_Fami(dir, vorm);
    }
    const Fami_Ptr houd = Fixt_Fami();
    const Fami &fa = *houd;
    std::printf("family: %u persons, %u partnerships, %d generations of %d\n", fa.wd_aant_pers - 1,
                fa.wd_aant_part - 2, vorm.gene, vorm.bree);
    auto pers_van = [&](int g, int k) { return uint32_t(1 + g * vorm.bree + k); };

    // The partners come from the family's index of each person's
    // partnerships, which the loader builds as part of reading the family.

    const Verw_Fami fami(fa);
    std::vector<uint8_t> merk(size_t(fa.wd_aant_pers) + 1);
    const int onde = vorm.gene - 1;
    const uint32_t a15 = pers_van(onde, 0), b15 = pers_van(onde - 15, 7);
    std::vector<rd_verw> ar;
    const double ms15 = Ms([&] { ar = Zoek_Verw(fami, a15, b15, false); }, 21);
    size_t bezo = 0;
    const double kaal15 = Ms([&] { bezo = Kaal(fa, a15, b15, merk); }, 21);
    std::printf("pair 15 generations apart:   %8.3f ms   floor %8.3f ms   goal 20 ms   "
                "(%zu ancestors visited, %zu relationships, nearest degree %d)\n",
                ms15, kaal15, bezo, ar.size(), ar.empty() ? -1 : ar[0].graad);
    g_piek = g_nu.load();
    const size_t voor = g_nu;
    ar = Zoek_Verw(fami, a15, b15, false);
    const size_t piek = g_piek - voor;
    std::printf("its peak memory:             %8zu bytes, %.0f per ancestor visited\n", piek,
                double(piek) / double(bezo));

    // 1,000 pairs at random over the whole family: by blood, then also by
    // marriage (three searches: the pair, and each with the other's partner).
    for (const bool aang : {false, true}) {
        std::mt19937 rng(1000);
        std::uniform_int_distribution<int> kies(1, int(fa.wd_aant_pers - 1));
        std::vector<double> ms;
        double slecht = -1;
        uint32_t sa = 0, sb = 0;
        for (int i = 0; i < 1000; ++i) {
            const uint32_t a = uint32_t(kies(rng)), b = uint32_t(kies(rng));
            const double t = Ms([&] { ar = Zoek_Verw(fami, a, b, aang); }, 3);
            ms.push_back(t);
            if (t > slecht) {
                slecht = t;
                sa = a;
                sb = b;
            }
        }
        std::sort(ms.begin(), ms.end());
        const double kaal_slecht = Ms([&] { bezo = Kaal(fa, sa, sb, merk); }, 21);
        const double weer = Ms([&] { ar = Zoek_Verw(fami, sa, sb, aang); }, 21);
        const char *soort = aang ? "with marriage" : "by blood";
        std::printf("1000 random pairs %-13s worst: %8.3f ms   floor %8.3f ms   goal 20 ms   "
                    "(%s and %s, %zu ancestors visited, %zu relationships; the same pair "
                    "again, median of 21: %.3f ms)\n",
                    soort, slecht, kaal_slecht, qPrintable(fa.ar_pers[sa].st_code()),
                    qPrintable(fa.ar_pers[sb].st_code()), bezo, ar.size(), weer);
        std::printf("1000 random pairs %-13s median: %7.3f ms\n", soort, ms[ms.size() / 2]);
    }
    return 0;
}
