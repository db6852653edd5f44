#include "family/Beel_Cach.h"

#include "family/Duim_Cach.h"
#include "family/Lees_Jpeg.h"

#include <QCache>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSemaphore>
#include <QSet>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <memory>
#include <sys/stat.h>
#include <vector>

namespace {

// Bytes: the pictures of the couple on display and of the twelve or so
// couples one click away, four times over at a device pixel ratio of 2.
const qint64 MAX_CACH = 16000000;
// Bytes of thumbnails waiting to be written; beyond it (the machine is
// never idle) a thumbnail is written at once.
const qint64 MAX_WACHT = 4000000;

// A picture file at one moment, and the size it is wanted in.
struct Beel_Sleu {
    QString pad;
    qint64 grot = 0, mtim_ns = 0;
    quint64 inod = 0, apar = 0;
    QSize maat;
    bool operator==(const Beel_Sleu &b) const
    {
        return pad == b.pad && grot == b.grot && mtim_ns == b.mtim_ns && inod == b.inod
               && apar == b.apar && maat == b.maat;
    }
};

size_t qHash(const Beel_Sleu &s, size_t seed = 0)
{
    return qHashMulti(seed, s.pad, s.grot, s.mtim_ns, s.inod, s.maat.width(), s.maat.height());
}

// A thumbnail made and not yet written.
struct Duim_Wacht {
    Duim_Best best;
    QImage duim;
};

struct Beel_Staat {
    QMutex slot; // guards cach and wacht
    QCache<Beel_Sleu, QImage> cach{MAX_CACH};
    QHash<QPair<QString, int>, Duim_Wacht> wacht;
    qint64 wacht_grot = 0;
    std::atomic_int deco{0};
    QThreadPool werk; // helpers with the pictures of a display
    QThreadPool voor; // prefetching, at the lowest priority
    QThreadPool schr; // writing thumbnails, at the lowest priority
    std::shared_ptr<std::atomic_bool> voor_stop = std::make_shared<std::atomic_bool>(false);

    Beel_Staat()
    {
        werk.setMaxThreadCount(qMax(1, QThread::idealThreadCount() - 1)); // and the caller
        voor.setMaxThreadCount(QThread::idealThreadCount());
        schr.setMaxThreadCount(1);
        voor.setThreadPriority(QThread::IdlePriority);
        schr.setThreadPriority(QThread::IdlePriority);
    }
    // At the end of the program what is still to do is dropped.
    ~Beel_Staat()
    {
        voor_stop->store(true);
        voor.clear();
        schr.clear();
    }
};

Beel_Staat &Staat()
{
    static Beel_Staat staat;
    return staat;
}

// The regular file at the absolute path pad, with its size and times.
bool Lees_Stat(const QString &pad, Beel_Sleu &sleu)
{
    struct stat st{};
    if (::stat(QFile::encodeName(pad).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    sleu.pad = pad;
    sleu.grot = st.st_size;
    sleu.mtim_ns = qint64(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    sleu.inod = st.st_ino;
    sleu.apar = st.st_dev;
    return true;
}

// For each target index: the first source index, the number of source
// pixels it takes and their shares (all shares one after another) in the
// area the target pixel covers.
struct Delen {
    std::vector<int> begn, aant;
    std::vector<float> gew;
};

Delen Maak_Delen(int bron, int doel)
{
    Delen uit;
    const double stap = double(bron) / doel;
    for (int d = 0; d < doel; ++d) {
        const double a = d * stap, b = (d + 1) * stap;
        uit.begn.push_back(int(a));
        int i = int(a);
        for (; i < bron && i < b; ++i)
            uit.gew.push_back(float((std::min(b, i + 1.0) - std::max(a, double(i))) / stap));
        uit.aant.push_back(i - int(a));
    }
    return uit;
}

// Brings a picture down to maat, no larger on either side, by averaging
// the area each target pixel covers. Qt's smooth scaling does the same but
// hands large pictures to threads of its own, which, when a prefetching
// thread happened to start them, share its idle priority and keep the
// next display waiting.
template <int STAP>
QImage Verklein(const QImage &bron, QSize maat)
{
    // Byte offsets of red, green and blue in a pixel.
    constexpr bool LE = Q_BYTE_ORDER == Q_LITTLE_ENDIAN;
    constexpr int R = STAP == 3 ? 0 : LE ? 2 : 1, G = STAP == 3 ? 1 : LE ? 1 : 2,
                  B = STAP == 3 ? 2 : LE ? 0 : 3;
    const Delen kol = Maak_Delen(bron.width(), maat.width());
    const Delen rij = Maak_Delen(bron.height(), maat.height());
    const size_t bree = size_t(maat.width()) * 3;
    // A source row brought to the target width; the last one is kept, as
    // it mostly serves the next target row too.
    std::vector<float> horz(bree), som(bree);
    int horz_rij = -1;
    const auto maak_horz = [&](int j) {
        if (j == horz_rij)
            return;
        const uchar *lijn = bron.constScanLine(j);
        const float *g = kol.gew.data();
        float *h = horz.data();
        for (size_t x = 0; x < kol.begn.size(); ++x) {
            const uchar *p = lijn + STAP * kol.begn[x];
            float rood = 0, groen = 0, blauw = 0;
            for (int i = 0; i < kol.aant[x]; ++i, p += STAP, ++g) {
                rood += *g * p[R];
                groen += *g * p[G];
                blauw += *g * p[B];
            }
            *h++ = rood;
            *h++ = groen;
            *h++ = blauw;
        }
        horz_rij = j;
    };
    QImage uit(maat, QImage::Format_RGB32);
    const float *g = rij.gew.data();
    for (int y = 0; y < maat.height(); ++y) {
        std::fill(som.begin(), som.end(), 0.0f);
        for (int j = 0; j < rij.aant[size_t(y)]; ++j, ++g) {
            maak_horz(rij.begn[size_t(y)] + j);
            for (size_t x = 0; x < bree; ++x)
                som[x] += *g * horz[x];
        }
        auto *doel = reinterpret_cast<QRgb *>(uit.scanLine(y));
        const auto kleur = [](float v) { return qBound(0, int(v + 0.5f), 255); };
        for (size_t x = 0; x < size_t(maat.width()); ++x)
            doel[x] = qRgb(kleur(som[3 * x]), kleur(som[3 * x + 1]), kleur(som[3 * x + 2]));
    }
    return uit;
}

QImage Schaal(const QImage &beel, QSize maat)
{
    if (beel.isNull() || (beel.width() <= maat.width() && beel.height() <= maat.height()))
        return beel;
    if (beel.width() >= maat.width() && beel.height() >= maat.height()) {
        if (beel.format() == QImage::Format_RGB888)
            return Verklein<3>(beel, maat);
        if (beel.format() == QImage::Format_RGB32 || beel.format() == QImage::Format_ARGB32)
            return Verklein<4>(beel, maat);
    }
    // Only a small picture is enlarged on one side.
    return beel.scaled(maat, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// A thumbnail is written once the pictures on display are done; until then
// it serves from memory.
void Bewaar(const Duim_Best &best, int n, const QImage &duim)
{
    Beel_Staat &staat = Staat();
    const auto sleu = qMakePair(best.pad, n);
    {
        QMutexLocker slot(&staat.slot);
        if (staat.wacht_grot + duim.sizeInBytes() > MAX_WACHT) {
            slot.unlock();
            Schr_Duim(best, n, duim);
            return;
        }
        staat.wacht.insert(sleu, {best, duim});
        staat.wacht_grot += duim.sizeInBytes();
    }
    staat.schr.start([best, n, duim, sleu] {
        Schr_Duim(best, n, duim);
        Beel_Staat &staat = Staat();
        QMutexLocker slot(&staat.slot);
        staat.wacht_grot -= duim.sizeInBytes();
        const auto it = staat.wacht.constFind(sleu);
        if (it != staat.wacht.cend() && it->duim.cacheKey() == duim.cacheKey())
            staat.wacht.erase(it);
    });
}

QImage Wacht_Duim(const Duim_Best &best, int n, QSize maat)
{
    Beel_Staat &staat = Staat();
    QMutexLocker slot(&staat.slot);
    const auto it = staat.wacht.constFind(qMakePair(best.pad, n));
    if (it == staat.wacht.cend() || it->best.mtim != best.mtim || it->best.grot != best.grot
        || it->duim.width() < maat.width() || it->duim.height() < maat.height())
        return QImage();
    return it->duim;
}

QImage Deco(const QString &pad, int deel, const std::atomic_bool *stop)
{
    Staat().deco.fetch_add(1, std::memory_order_relaxed);
    return Lees_Jpeg(pad, deel, stop);
}

// The picture from a thumbnail, else decoded (making the thumbnail).
QImage Maak(const Beel_Sleu &sleu, const std::atomic_bool *stop)
{
    const QSize maat = sleu.maat;
    if (maat.isEmpty())
        return Deco(sleu.pad, 1, stop);
    const Duim_Best best{sleu.pad, sleu.grot, sleu.mtim_ns / 1000000000LL};
    for (int n : DUIM_MAAT) {
        if (n < qMax(maat.width(), maat.height()))
            continue;
        QImage duim = Wacht_Duim(best, n, maat);
        if (duim.isNull())
            duim = Lees_Duim(best, n, maat);
        if (!duim.isNull())
            return Schaal(duim, maat);
    }
    const QSize oors = Jpeg_Maat(sleu.pad);
    if (!oors.isValid())
        return QImage();
    const int n = Duim_Kies(oors, maat);
    if (n == 0)
        return Schaal(Deco(sleu.pad, Kies_Deel(oors, maat), stop), maat);
    const QSize afm = Duim_Afm(oors, n);
    const QImage beel = Deco(sleu.pad, Kies_Deel(oors, afm), stop);
    if (beel.isNull())
        return QImage();
    const QImage duim = Schaal(beel, afm);
    Bewaar(best, n, duim);
    return Schaal(duim, maat);
}

// True with the picture when the memory cache has it, or with a null image
// when there is no such file; else false, with sleu filled for Maak_Haal.
bool Zoek(const Beel_Vraa &vraa, Beel_Sleu &sleu, QImage &beel)
{
    if (!Lees_Stat(vraa.pad, sleu)) {
        beel = QImage();
        return true;
    }
    sleu.maat = vraa.maat;
    Beel_Staat &staat = Staat();
    QMutexLocker slot(&staat.slot);
    const QImage *gevn = staat.cach.object(sleu);
    if (gevn)
        beel = *gevn;
    return gevn;
}

QImage Maak_Haal(const Beel_Sleu &sleu, const std::atomic_bool *stop)
{
    const QImage beel = Maak(sleu, stop);
    if (beel.isNull() && stop && stop->load())
        return beel; // abandoned, not known to be bad
    // Also a picture that cannot be shown is kept, so that a bad file costs
    // its time once.
    Beel_Staat &staat = Staat();
    QMutexLocker slot(&staat.slot);
    staat.cach.insert(sleu, new QImage(beel), qMax<qsizetype>(1, beel.sizeInBytes()));
    return beel;
}

QImage Haal(const Beel_Vraa &vraa, const std::atomic_bool *stop)
{
    Beel_Sleu sleu;
    QImage beel;
    return Zoek(vraa, sleu, beel) ? beel : Maak_Haal(sleu, stop);
}

// Relative paths are taken in the current folder of the calling thread, so
// that work done later finds the same files.
Beel_Vraa Abso(const Beel_Vraa &vraa)
{
    return {vraa.pad.isEmpty() ? vraa.pad : QFileInfo(vraa.pad).absoluteFilePath(), vraa.maat};
}

} // namespace

QImage Haal_Beel(const Beel_Vraa &vraa)
{
    return Haal(Abso(vraa), nullptr);
}

QList<QImage> Haal_Beel_Lijs(const QList<Beel_Vraa> &vraag)
{
    // What the memory cache holds is taken here; the rest, each picture
    // at each size once, goes to the workers.
    QList<QImage> uit(vraag.size());
    QImage *beel = uit.data();
    QList<Beel_Sleu> sleu(vraag.size());
    QList<int> zelf(vraag.size()), werk;
    QHash<QPair<QString, QSize>, int> gezien;
    for (int i = 0; i < vraag.size(); ++i) {
        const Beel_Vraa abso = Abso(vraag[i]);
        zelf[i] = gezien.value(qMakePair(abso.pad, abso.maat), i);
        if (zelf[i] != i)
            continue;
        gezien.insert(qMakePair(abso.pad, abso.maat), i);
        if (!Zoek(abso, sleu[i], beel[i]))
            werk << i;
    }
    // The calling thread works along with the helpers and takes over what
    // a helper that starts late has not begun.
    std::atomic_int volg{0};
    const auto maak = [&] {
        for (int j; (j = volg.fetch_add(1)) < werk.size();)
            beel[werk[j]] = Maak_Haal(sleu[werk[j]], nullptr);
    };
    QThreadPool &pool = Staat().werk;
    const int hulp = qMin(int(werk.size()) - 1, pool.maxThreadCount());
    QSemaphore klaar;
    for (int h = 0; h < hulp; ++h)
        pool.start([&] {
            maak();
            klaar.release();
        });
    maak();
    klaar.acquire(qMax(hulp, 0));
    for (int i = 0; i < vraag.size(); ++i)
        beel[i] = beel[zelf[i]];
    return uit;
}

void Voor_Beel(const QList<Beel_Vraa> &vraag)
{
    Stop_Voor();
    Beel_Staat &staat = Staat();
    const std::shared_ptr<std::atomic_bool> stop = staat.voor_stop;
    QSet<QPair<QString, QSize>> gezien;
    for (const Beel_Vraa &vraa : vraag) {
        const Beel_Vraa abso = Abso(vraa);
        if (abso.pad.isEmpty() || gezien.contains(qMakePair(abso.pad, abso.maat)))
            continue;
        gezien.insert(qMakePair(abso.pad, abso.maat));
        staat.voor.start([abso, stop] {
            if (!stop->load())
                Haal(abso, stop.get());
        });
    }
}

void Stop_Voor()
{
    Beel_Staat &staat = Staat();
    staat.voor_stop->store(true);
    staat.voor.clear();
    staat.voor_stop = std::make_shared<std::atomic_bool>(false);
}

void Wach_Voor()
{
    Staat().voor.waitForDone();
    Staat().schr.waitForDone();
}

void Wis_Beel_Cach()
{
    Beel_Staat &staat = Staat();
    QMutexLocker slot(&staat.slot);
    staat.cach.clear();
}

int Beel_Deco_Tel()
{
    return Staat().deco.load();
}
