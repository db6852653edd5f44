#include "family/Verklein.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Vectors of the compiler (GCC and Clang): SSE2 on every x86-64, plain
// instructions where a machine has none.
typedef uint8_t V8_8 __attribute__((vector_size(8)));
typedef uint16_t V8_16 __attribute__((vector_size(16)));
typedef uint16_t V4_16 __attribute__((vector_size(8)));

// For each target index the first source index and the shares, in 256ths,
// of the source pixels from there in the area the target pixel covers;
// every target index has the same number of shares (breed), the last ones
// zero where it covers fewer. The shares of a target pixel add up to
// exactly 256, so a flat colour stays exactly that colour.
struct Delen {
    int breed = 0;
    std::vector<int> begn;
    std::vector<uint16_t> gew;
};

Delen Maak_Delen(int bron, int doel)
{
    Delen uit;
    const double stap = double(bron) / doel;
    uit.breed = int(std::ceil(stap)) + 1;
    uit.gew.assign(size_t(doel) * size_t(uit.breed), 0);
    for (int d = 0; d < doel; ++d) {
        const double a = d * stap, b = (d + 1) * stap;
        uint16_t *gew = uit.gew.data() + size_t(d) * size_t(uit.breed);
        int i = int(a), tot_vorg = 0;
        uit.begn.push_back(i);
        for (; i < bron && i < b; ++i) {
            // The share of all source pixels so far, rounded: the shares
            // themselves then add up to the whole.
            const int tot = int(std::lround(256 * (std::min(b, i + 1.0) - a) / stap));
            *gew++ = uint16_t(tot - tot_vorg);
            tot_vorg = tot;
        }
        gew[-1] = uint16_t(gew[-1] + 256 - tot_vorg);
    }
    return uit;
}

// The source rows of one target row added up with their shares (at most
// 255 * 256 in all, so that 16 bits hold it) and brought back to bytes,
// as 16-bit values in som; eight bytes at a time. AANT is the number of
// rows when known here, so that the loop over them unrolls; 0 when it is
// only known at run time.
template <int AANT>
void Omlaag(const uchar *const *lijn, const V8_16 *gew, int aant_nu, size_t lang, V8_16 *som)
{
    const int aant = AANT ? AANT : aant_nu;
    const auto blok = [&](size_t x, size_t n) {
        V8_16 s = V8_16{} + 128;
#pragma GCC unroll 4
        for (int j = 0; j < aant; ++j) {
            V8_8 v{};
            std::memcpy(&v, lijn[j] + x, n);
            s += __builtin_convertvector(v, V8_16) * gew[j];
        }
        som[x / 8] = s >> 8;
    };
    size_t x = 0;
    for (; x + 8 <= lang; x += 8)
        blok(x, 8);
    if (x < lang) // the end of the row, without reading past it
        blok(x, lang - x);
}

void Omlaag(const uchar *const *lijn, const V8_16 *gew, int aant, size_t lang, V8_16 *som)
{
    switch (aant) {
    case 1: return Omlaag<1>(lijn, gew, aant, lang, som);
    case 2: return Omlaag<2>(lijn, gew, aant, lang, som);
    case 3: return Omlaag<3>(lijn, gew, aant, lang, som);
    case 4: return Omlaag<4>(lijn, gew, aant, lang, som);
    default: return Omlaag<0>(lijn, gew, aant, lang, som);
    }
}

// One target row along the row from som (bytes as 16-bit values), two
// target pixels at a time; gew2 holds the shares of each pair, each one
// four times over for the one pixel and four times for the other. BREED
// is the number of shares when known here, so that the loop over them
// unrolls; 0 when it is only known at run time.
template <int STAP, int BREED>
void Langs(const uint16_t *som, const Delen &kol, const V8_16 *gew2, QRgb *doel, int bree)
{
    // Where red, green and blue are in a source pixel, and the order of a
    // QRgb in memory.
    constexpr bool LE = Q_BYTE_ORDER == Q_LITTLE_ENDIAN;
    constexpr int R = STAP == 3 ? 0 : LE ? 2 : 1, G = STAP == 3 ? 1 : LE ? 1 : 2,
                  B = STAP == 3 ? 2 : LE ? 0 : 3;
    constexpr int Q0 = LE ? B : 3, Q1 = LE ? G : R, Q2 = LE ? R : G, Q3 = LE ? 3 : B, A = LE ? 3 : 0;
    const V8_16 alfa = {A == 0 ? 255 : 0, 0, 0, A == 3 ? 255 : 0, A == 0 ? 255 : 0, 0, 0, A == 3 ? 255 : 0};
    const int breed = BREED ? BREED : kol.breed;
    for (int x = 0; x < bree; x += 2, gew2 += breed) {
        const uint16_t *p = som + STAP * kol.begn[size_t(x)];
        const uint16_t *q = som + STAP * kol.begn[size_t(std::min(x + 1, bree - 1))];
        V8_16 kleur = V8_16{} + 128;
#pragma GCC unroll 8
        for (int i = 0; i < breed; ++i) {
            V4_16 v[2];
            std::memcpy(&v[0], p + STAP * i, sizeof v[0]);
            std::memcpy(&v[1], q + STAP * i, sizeof v[1]);
            V8_16 w;
            std::memcpy(&w, v, sizeof w);
            kleur += w * gew2[i];
        }
        const V8_16 pix = __builtin_shufflevector(kleur >> 8, kleur, Q0, Q1, Q2, Q3, Q0 + 4, Q1 + 4, Q2 + 4,
                                                  Q3 + 4)
                          | alfa;
        const V8_8 data = __builtin_convertvector(pix, V8_8);
        std::memcpy(doel + x, &data, x + 1 < bree ? 8 : 4);
    }
}

// What scaling from one size to another needs besides the picture: the
// shares along both directions, and those along the row in pairs, each
// four times over.
struct Tabel {
    Delen kol, rij;
    std::vector<V8_16> gew2;
};

Tabel Maak_Tabel(QSize bron, QSize maat)
{
    Tabel t{Maak_Delen(bron.width(), maat.width()), Maak_Delen(bron.height(), maat.height()), {}};
    t.gew2.resize(size_t((maat.width() + 1) / 2) * size_t(t.kol.breed));
    for (int x = 0; x < maat.width(); ++x)
        for (int i = 0; i < t.kol.breed; ++i)
            for (int k = 0; k < 4; ++k)
                t.gew2[size_t(x / 2 * t.kol.breed + i)][x % 2 * 4 + k] = t.kol.gew[size_t(x * t.kol.breed + i)];
    return t;
}

// The pictures of a family mostly share a few shapes, and the controls
// have a few sizes: each thread keeps the tables of its last scalings.
const Tabel &Haal_Tabel(QSize bron, QSize maat)
{
    struct Plek {
        QSize bron, maat;
        Tabel tabel;
    };
    thread_local std::vector<Plek> plekken; // the last one used first
    const auto it = std::find_if(plekken.begin(), plekken.end(),
                                 [&](const Plek &p) { return p.bron == bron && p.maat == maat; });
    if (it != plekken.end()) {
        std::rotate(plekken.begin(), it, it + 1);
    } else {
        if (plekken.size() == 8)
            plekken.pop_back();
        plekken.insert(plekken.begin(), Plek{bron, maat, Maak_Tabel(bron, maat)});
    }
    return plekken.front().tabel;
}

template <int STAP>
QImage Verklein_Stap(const QImage &bron, QSize maat)
{
    const Tabel &tabel = Haal_Tabel(bron.size(), maat);
    const Delen &kol = tabel.kol, &rij = tabel.rij;
    const size_t lang = size_t(bron.width()) * STAP;
    // Room behind the row: the last target pixel reads its full number of
    // shares, and a pixel of three bytes is read as four values.
    std::vector<V8_16> som((lang + size_t(kol.breed) * STAP + 1 + 7) / 8);
    QImage uit(maat, QImage::Format_RGB32);
    if (uit.isNull())
        return uit;
    const auto langs = [&]() -> void (*)(const uint16_t *, const Delen &, const V8_16 *, QRgb *, int) {
        switch (kol.breed) {
        case 2: return Langs<STAP, 2>;
        case 3: return Langs<STAP, 3>;
        case 4: return Langs<STAP, 4>;
        case 5: return Langs<STAP, 5>;
        case 6: return Langs<STAP, 6>;
        case 7: return Langs<STAP, 7>;
        case 8: return Langs<STAP, 8>;
        default: return Langs<STAP, 0>;
        }
    }();
    std::vector<const uchar *> lijn(size_t(rij.breed));
    std::vector<V8_16> gew(size_t(rij.breed));
    for (int y = 0; y < maat.height(); ++y) {
        int aant = 0;
        for (int j = 0; j < rij.breed; ++j) {
            const uint16_t g = rij.gew[size_t(y * rij.breed + j)];
            if (g != 0) {
                lijn[size_t(aant)] = bron.constScanLine(rij.begn[size_t(y)] + j);
                gew[size_t(aant++)] = V8_16{} + g;
            }
        }
        Omlaag(lijn.data(), gew.data(), aant, lang, som.data());
        langs(reinterpret_cast<const uint16_t *>(som.data()), kol, tabel.gew2.data(),
              reinterpret_cast<QRgb *>(uit.scanLine(y)), maat.width());
    }
    return uit;
}

} // namespace

QImage Verklein(const QImage &bron, QSize maat)
{
    if (maat.isEmpty() || bron.width() < maat.width() || bron.height() < maat.height())
        return QImage();
    switch (bron.format()) {
    case QImage::Format_RGB888:
        return Verklein_Stap<3>(bron, maat);
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
        return Verklein_Stap<4>(bron, maat);
    default:
        return QImage();
    }
}
