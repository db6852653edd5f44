#include "family/Beel_Cach.h"

#include "family/Duim_Cach.h"
#include "family/Lees_Jpeg.h"

#include <QCache>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>
#include <atomic>
#include <memory>
#include <sys/stat.h>

namespace {

const qint64 MAX_CACH = 32000000; // bytes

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

struct Beel_Staat {
    QMutex slot;
    QCache<Beel_Sleu, QImage> cach{MAX_CACH};
    std::atomic_int deco{0};
    QThreadPool werk; // the pictures of a display
    QThreadPool voor; // prefetching, at the lowest priority
    std::shared_ptr<std::atomic_bool> voor_stop = std::make_shared<std::atomic_bool>(false);

    Beel_Staat()
    {
        werk.setMaxThreadCount(QThread::idealThreadCount());
        voor.setMaxThreadCount(QThread::idealThreadCount());
    }
    ~Beel_Staat()
    {
        voor_stop->store(true);
        voor.clear();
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

QImage Schaal(const QImage &beel, QSize maat)
{
    if (!beel.isNull() && (beel.width() > maat.width() || beel.height() > maat.height()))
        return beel.scaled(maat, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return beel;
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
        const QImage duim = Lees_Duim(best, n, maat);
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
    const QImage duim = beel.scaled(afm, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    Schr_Duim(best, n, duim);
    return Schaal(duim, maat);
}

QImage Haal(const Beel_Vraa &vraa, const std::atomic_bool *stop)
{
    Beel_Sleu sleu;
    if (!Lees_Stat(vraa.pad, sleu))
        return QImage();
    sleu.maat = vraa.maat;
    Beel_Staat &staat = Staat();
    {
        QMutexLocker slot(&staat.slot);
        if (const QImage *beel = staat.cach.object(sleu))
            return *beel;
    }
    const QImage beel = Maak(sleu, stop);
    if (beel.isNull() && stop && stop->load())
        return beel; // abandoned, not known to be bad
    // Also a picture that cannot be shown is kept, so that a bad file costs
    // its time once.
    QMutexLocker slot(&staat.slot);
    staat.cach.insert(sleu, new QImage(beel), qMax<qsizetype>(1, beel.sizeInBytes()));
    return beel;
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
    QList<Beel_Vraa> abso;
    QList<int> eers, zelf(vraag.size());
    QHash<QPair<QString, QSize>, int> gezien;
    for (int i = 0; i < vraag.size(); ++i) {
        abso << Abso(vraag[i]);
        const auto sleu = qMakePair(abso[i].pad, abso[i].maat);
        zelf[i] = gezien.value(sleu, i);
        if (zelf[i] == i) {
            gezien.insert(sleu, i);
            eers << i;
        }
    }
    QList<QImage> uit(vraag.size());
    QImage *beel = uit.data();
    const auto haal = [&abso, beel](int i) { beel[i] = Haal(abso[i], nullptr); };
    if (eers.size() == 1)
        haal(eers[0]);
    else if (eers.size() > 1)
        QtConcurrent::blockingMap(&Staat().werk, eers, haal);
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
            if (stop->load())
                return;
            QThread::currentThread()->setPriority(QThread::IdlePriority);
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
