#include "family/Beel_Cach.h"

#include "family/Duim_Cach.h"
#include "family/Lees_Jpeg.h"
#include "family/Verklein.h"

#include <QCache>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QThread>
#include <QThreadPool>
#include <QWaitCondition>
#include <atomic>
#include <memory>
#include <sys/stat.h>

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

// A picture of the memory cache. Evicted under the lock, it leaves its
// image in Beel_Staat::vuil, to be freed (several MB) once the lock is
// given up.
struct Cach_Beel {
    QImage beel;
    ~Cach_Beel();
};

using Voor_Sleu = QPair<QString, QSize>;

// A picture fetched ahead, from its request until it is made. A display
// that needs it takes it over before it has begun, or joins it.
struct Voor_Taak {
    Beel_Vraa vraa;
    std::atomic_bool stop{false};
    bool genomen = false; // taken over by a display before it began
    bool begonnen = false, klaar = false;
    int gedeeld = 0;      // displays waiting for it: it is not stopped
    QImage beel;
};

struct Beel_Staat {
    QMutex slot; // guards cach, vuil, wacht, voor_taak and the tasks' fields
    QCache<Beel_Sleu, Cach_Beel> cach{MAX_CACH};
    QList<QImage> vuil;
    QHash<QPair<QString, int>, Duim_Wacht> wacht;
    qint64 wacht_grot = 0;
    QHash<Voor_Sleu, std::shared_ptr<Voor_Taak>> voor_taak; // not yet made
    QWaitCondition voor_klaar;
    bool bl_dicht = false;
    std::atomic_int deco{0};
    QMutex deco_slot; // guards what is counted of the decodes below
    QSet<QPair<QString, int>> deco_gezien;
    int deco_dubb = 0;
    // The helpers share the lock with the user-interface thread, so none of
    // them runs at a priority that a busy machine could starve while it
    // holds the lock, nor one that a display that joins its work could not
    // undo. Fetching ahead leaves a core free for the window.
    QThreadPool werk; // helpers with the pictures of a display
    QThreadPool voor; // fetching ahead
    QThreadPool schr; // writing thumbnails

    Beel_Staat()
    {
        werk.setMaxThreadCount(qMax(1, QThread::idealThreadCount() - 1)); // and the caller
        voor.setMaxThreadCount(qMax(1, QThread::idealThreadCount() - 1));
        schr.setMaxThreadCount(1);
    }
    ~Beel_Staat() { Sluit(); }

    // The end, in an order that does not hang on the order of the members:
    // nothing new is begun, what is begun is stopped and waited for, and
    // only then are the thumbnails still waiting dropped.
    void Sluit()
    {
        QList<std::shared_ptr<Voor_Taak>> taak;
        {
            QMutexLocker lock(&slot);
            bl_dicht = true;
            taak = voor_taak.values();
        }
        for (const auto &t : taak)
            t->stop.store(true);
        voor.clear();
        werk.clear();
        voor.waitForDone();
        werk.waitForDone();
        schr.clear();
        schr.waitForDone();
        // The cache's images go through vuil: both emptied while both live.
        cach.clear();
        vuil.clear();
    }

    // Stops the fetching ahead of the pictures not in houd, unless a
    // display waits for them; under the lock.
    void Stop_Voor_Behalve(const QSet<Voor_Sleu> &houd)
    {
        for (auto it = voor_taak.begin(); it != voor_taak.end();) {
            if (!houd.contains(it.key()) && it.value()->gedeeld == 0) {
                it.value()->stop.store(true);
                it = voor_taak.erase(it);
            } else {
                ++it;
            }
        }
    }
};

Beel_Staat &Staat()
{
    static Beel_Staat staat;
    return staat;
}

Cach_Beel::~Cach_Beel()
{
    if (!beel.isNull())
        Staat().vuil << std::move(beel);
}

// Inserts into the memory cache; what it evicts is freed after the lock.
void Zet_Cach(const Beel_Sleu &sleu, const QImage &beel)
{
    Beel_Staat &staat = Staat();
    QList<QImage> vuil;
    QMutexLocker slot(&staat.slot);
    staat.cach.insert(sleu, new Cach_Beel{beel}, qMax<qsizetype>(1, beel.sizeInBytes()));
    vuil.swap(staat.vuil);
    slot.unlock();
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
    if (beel.isNull() || (beel.width() <= maat.width() && beel.height() <= maat.height()))
        return beel;
    const QImage klein = Verklein(beel, maat);
    // Only a small picture is enlarged on one side.
    return !klein.isNull() ? klein : beel.scaled(maat, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// A thumbnail is written once the pictures on display are done; until then
// it serves from memory.
void Bewaar(const Duim_Best &best, int n, const QImage &duim)
{
    Beel_Staat &staat = Staat();
    const auto sleu = qMakePair(best.pad, n);
    Duim_Wacht oud; // freed after the lock
    {
        QMutexLocker slot(&staat.slot);
        if (staat.bl_dicht)
            return;
        if (staat.wacht_grot + duim.sizeInBytes() > MAX_WACHT) {
            slot.unlock();
            Schr_Duim(best, n, duim);
            return;
        }
        oud = staat.wacht.take(sleu);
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

QImage Deco(const QString &pad, int deel, const std::atomic_bool *stop, Jpeg_Eind &eind)
{
    Beel_Staat &staat = Staat();
    staat.deco.fetch_add(1, std::memory_order_relaxed);
    {
        QMutexLocker lock(&staat.deco_slot);
        if (staat.deco_gezien.contains(qMakePair(pad, deel)))
            ++staat.deco_dubb;
        else
            staat.deco_gezien.insert(qMakePair(pad, deel));
    }
    return Lees_Jpeg(pad, deel, stop, &eind);
}

// The picture from a thumbnail, else decoded (making the thumbnail); eind
// says why a decode gave none.
QImage Maak(const Beel_Sleu &sleu, const std::atomic_bool *stop, Jpeg_Eind &eind)
{
    eind = Jpeg_Eind::Fout;
    const QSize maat = sleu.maat;
    if (maat.isEmpty())
        return Deco(sleu.pad, 1, stop, eind);
    const Duim_Best best{sleu.pad, sleu.grot, sleu.mtim_ns / 1000000000LL, Duim_Uri(sleu.pad)};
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
        return Schaal(Deco(sleu.pad, Kies_Deel(oors, maat), stop, eind), maat);
    const QSize afm = Duim_Afm(oors, n);
    const QImage beel = Deco(sleu.pad, Kies_Deel(oors, afm), stop, eind);
    if (beel.isNull())
        return QImage();
    const QImage duim = Schaal(beel, afm);
    Bewaar(best, n, duim);
    return Schaal(duim, maat);
}

// True with the picture when the memory cache has it, or with a null image
// when there is no such file; else false, with sleu filled for Maak_Haal.
// With taak, a picture being fetched ahead is taken over when it has not
// begun, or else joined (*taak set; the caller waits for it with Wach_Taak).
// Both are looked at under one lock: a task puts its picture in the cache
// before it stops being a task.
bool Zoek(const Beel_Vraa &vraa, Beel_Sleu &sleu, QImage &beel,
          std::shared_ptr<Voor_Taak> *taak = nullptr)
{
    if (!Lees_Stat(vraa.pad, sleu)) {
        beel = QImage();
        return true;
    }
    sleu.maat = vraa.maat;
    Beel_Staat &staat = Staat();
    QMutexLocker slot(&staat.slot);
    const Cach_Beel *gevn = staat.cach.object(sleu);
    if (gevn) {
        beel = gevn->beel;
        return true;
    }
    if (!taak)
        return false;
    const auto it = staat.voor_taak.constFind(qMakePair(vraa.pad, vraa.maat));
    if (it == staat.voor_taak.cend())
        return false;
    if (!it.value()->begonnen) {
        it.value()->genomen = true;
        staat.voor_taak.erase(it);
        return false;
    }
    ++it.value()->gedeeld;
    *taak = it.value();
    return false;
}

// The picture of a task fetched ahead that a display joined.
QImage Wach_Taak(const std::shared_ptr<Voor_Taak> &taak)
{
    Beel_Staat &staat = Staat();
    QMutexLocker slot(&staat.slot);
    while (!taak->klaar)
        staat.voor_klaar.wait(&staat.slot);
    return taak->beel;
}

QImage Maak_Haal(const Beel_Sleu &sleu, const std::atomic_bool *stop)
{
    Jpeg_Eind eind;
    const QImage beel = Maak(sleu, stop, eind);
    if (beel.isNull() && eind != Jpeg_Eind::Fout)
        return beel; // abandoned or out of time: not known to be bad
    // Also a picture that cannot be shown is kept, so that a bad file costs
    // its time once; a changed file has another key.
    Zet_Cach(sleu, beel);
    return beel;
}

QImage Haal(const Beel_Vraa &vraa, const std::atomic_bool *stop)
{
    Beel_Sleu sleu;
    QImage beel;
    return Zoek(vraa, sleu, beel) ? beel : Maak_Haal(sleu, stop);
}

// Relative paths are taken in the folder map, the current folder when the
// request was made, so that work done later finds the same files.
Beel_Vraa Abso(const Beel_Vraa &vraa)
{
    if (vraa.pad.isEmpty())
        return vraa;
    return {QDir::cleanPath(QFileInfo(vraa.pad).absoluteFilePath()), vraa.maat};
}

} // namespace

QImage Haal_Beel(const Beel_Vraa &vraa)
{
    return Haal(Abso(vraa), nullptr);
}

// The pictures of one display. Requests come in on the user-interface
// thread; what the memory cache does not hold waits in "wacht" for the
// helpers and, once Haal is called, for the calling thread too.
struct Beel_Reek::Gedeeld {
    QMutex slot;
    QWaitCondition klaar;
    QList<QImage> beel;          // per request, once there
    QList<int> zelf;             // the request that makes the same picture
    QList<Beel_Sleu> sleu;       // per request that waits or is made
    QList<int> wacht;            // requests not yet begun
    QList<std::shared_ptr<Voor_Taak>> taak; // per request joined to a fetch ahead
    QHash<QPair<QString, QSize>, int> gezien;
    int bezig = 0, hulp = 0;     // requests being made, helpers running

    // Makes waiting requests until there are none.
    void Werk()
    {
        QMutexLocker lock(&slot);
        while (!wacht.isEmpty()) {
            const int i = wacht.takeFirst();
            const Beel_Sleu vraa = sleu[i];
            ++bezig;
            lock.unlock();
            const QImage gemaakt = Maak_Haal(vraa, nullptr);
            lock.relock();
            beel[i] = gemaakt;
            if (--bezig == 0 && wacht.isEmpty())
                klaar.wakeAll();
        }
    }
};

Beel_Reek::Beel_Reek() : m_staat(std::make_shared<Gedeeld>()) {}

Beel_Reek::~Beel_Reek()
{
    // What a helper still makes lands in the memory cache.
    QMutexLocker lock(&m_staat->slot);
    m_staat->wacht.clear();
}

int Beel_Reek::Vraag(const Beel_Vraa &vraa)
{
    Gedeeld &st = *m_staat;
    const Beel_Vraa abso = Abso(vraa);
    const auto soort = qMakePair(abso.pad, abso.maat);
    QMutexLocker lock(&st.slot);
    const int i = int(st.beel.size());
    st.zelf << st.gezien.value(soort, i);
    st.beel << QImage();
    st.sleu << Beel_Sleu();
    st.taak << nullptr;
    if (st.zelf[i] != i)
        return i;
    st.gezien.insert(soort, i);
    lock.unlock();
    // What the memory cache holds is taken here, the rest goes to a helper
    // at once, while the caller goes on filling its window.
    Beel_Sleu sleu;
    QImage beel;
    std::shared_ptr<Voor_Taak> taak;
    const bool gevn = Zoek(abso, sleu, beel, &taak);
    lock.relock();
    st.beel[i] = beel;
    st.taak[i] = taak;
    if (gevn || taak)
        return i;
    st.sleu[i] = sleu;
    st.wacht << i;
    QThreadPool &pool = Staat().werk;
    if (st.hulp < pool.maxThreadCount()) {
        ++st.hulp;
        pool.start([staat = m_staat] {
            staat->Werk();
            QMutexLocker lock(&staat->slot);
            --staat->hulp;
        });
    }
    return i;
}

QList<QImage> Beel_Reek::Haal()
{
    Gedeeld &st = *m_staat;
    // The calling thread takes what no helper has begun, then waits for
    // what the helpers are making.
    st.Werk();
    QMutexLocker lock(&st.slot);
    while (st.bezig > 0 || !st.wacht.isEmpty())
        st.klaar.wait(&st.slot);
    for (qsizetype i = 0; i < st.taak.size(); ++i)
        if (const std::shared_ptr<Voor_Taak> taak = std::exchange(st.taak[i], nullptr)) {
            lock.unlock();
            const QImage beel = Wach_Taak(taak);
            lock.relock();
            st.beel[i] = beel;
        }
    QList<QImage> uit(st.beel.size());
    for (int i = 0; i < uit.size(); ++i)
        uit[i] = st.beel[st.zelf[i]];
    return uit;
}

void Beel_Begn()
{
    QThreadPool &werk = Staat().werk;
    for (int i = 0; i < werk.maxThreadCount(); ++i)
        werk.start([] {});
}

namespace {

QList<Beel_Vraa> Abso_Lijs(const QList<Beel_Vraa> &vraag, QSet<Voor_Sleu> &sleu)
{
    QList<Beel_Vraa> uit;
    for (const Beel_Vraa &vraa : vraag) {
        const Beel_Vraa abso = Abso(vraa);
        const Voor_Sleu s = qMakePair(abso.pad, abso.maat);
        if (!abso.pad.isEmpty() && !sleu.contains(s)) {
            sleu.insert(s);
            uit << abso;
        }
    }
    return uit;
}

void Voor_Werk(const std::shared_ptr<Voor_Taak> &taak)
{
    Beel_Staat &staat = Staat();
    const Voor_Sleu sleu = qMakePair(taak->vraa.pad, taak->vraa.maat);
    {
        QMutexLocker slot(&staat.slot);
        if (taak->genomen || taak->stop.load() || staat.bl_dicht) {
            if (staat.voor_taak.value(sleu) == taak)
                staat.voor_taak.remove(sleu);
            return;
        }
        taak->begonnen = true;
    }
    const QImage beel = Haal(taak->vraa, &taak->stop);
    {
        QMutexLocker slot(&staat.slot);
        taak->beel = beel;
        taak->klaar = true;
        if (staat.voor_taak.value(sleu) == taak)
            staat.voor_taak.remove(sleu);
    }
    staat.voor_klaar.wakeAll();
}

} // namespace

void Voor_Beel(const QList<Beel_Vraa> &vraag)
{
    Beel_Staat &staat = Staat();
    QSet<Voor_Sleu> sleu;
    const QList<Beel_Vraa> abso = Abso_Lijs(vraag, sleu);
    QList<std::shared_ptr<Voor_Taak>> nieuw;
    {
        QMutexLocker slot(&staat.slot);
        if (staat.bl_dicht)
            return;
        staat.Stop_Voor_Behalve(sleu);
        for (const Beel_Vraa &vraa : abso) {
            const Voor_Sleu s = qMakePair(vraa.pad, vraa.maat);
            if (staat.voor_taak.contains(s))
                continue; // under way already
            auto taak = std::make_shared<Voor_Taak>();
            taak->vraa = vraa;
            staat.voor_taak.insert(s, taak);
            nieuw << taak;
        }
    }
    for (const auto &taak : nieuw)
        staat.voor.start([taak] { Voor_Werk(taak); });
}

void Houd_Voor(const QList<Beel_Vraa> &vraag)
{
    Beel_Staat &staat = Staat();
    QSet<Voor_Sleu> sleu;
    Abso_Lijs(vraag, sleu);
    QMutexLocker slot(&staat.slot);
    staat.Stop_Voor_Behalve(sleu);
}

void Stop_Voor()
{
    Houd_Voor({});
}

void Wach_Voor()
{
    Staat().voor.waitForDone();
    Staat().schr.waitForDone();
}

void Wis_Beel_Cach()
{
    Beel_Staat &staat = Staat();
    QList<QImage> vuil;
    QMutexLocker slot(&staat.slot);
    staat.cach.clear();
    vuil.swap(staat.vuil);
    slot.unlock();
}

void Sluit_Beel()
{
    Staat().Sluit();
}

int Beel_Deco_Tel()
{
    return Staat().deco.load();
}

int Beel_Deco_Dubb()
{
    Beel_Staat &staat = Staat();
    QMutexLocker lock(&staat.deco_slot);
    return staat.deco_dubb;
}

void Wis_Deco_Tel()
{
    Beel_Staat &staat = Staat();
    QMutexLocker lock(&staat.deco_slot);
    staat.deco_gezien.clear();
    staat.deco_dubb = 0;
}
