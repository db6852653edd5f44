#include "family/Best_Pad.h"
#include "family/Unit_Fami.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <sys/stat.h>

static bool Deel_Veil(const QString &deel)
{
    return !deel.isEmpty() && deel != QLatin1String(".") && deel != QLatin1String("..")
           && !deel.contains(QLatin1Char('/')) && !deel.contains(QLatin1Char(':'))
           && !deel.contains(QChar(0));
}

// Only regular files (and folders on the way) are ever named: a pipe or a
// device under one of our names would block or never end when read.
static bool Soort_Goed(const QString &pad, bool laatste)
{
    struct stat st{};
    if (::stat(QFile::encodeName(pad).constData(), &st) != 0)
        return false;
    return laatste ? S_ISREG(st.st_mode) : S_ISDIR(st.st_mode);
}

namespace {

// A folder's entries by their case-folded names. Listing a folder of a
// thousand photographs for every person without one costs milliseconds, so
// a listing is kept while the folder's modification time stays as it was.
struct Map_Lijs {
    qint64 mtim_ns = 0;
    QHash<QString, QStringList> naam;
};

// Seconds: file systems of memory sticks keep times to two seconds, so a
// listing taken that soon after the folder changed may miss a change that
// leaves the time as it is; such a listing is not kept.
const qint64 ONZEKER_S = 3;

// A folder by its device and inode: the working folder may change.
using Map_Sleu = QPair<quint64, quint64>;

QMutex g_slot; // guards the listings: pictures are read on other threads
QHash<Map_Sleu, Map_Lijs> g_lijs;

// No code is longer than its column.
const int LANG_CODE = 5;

// Whether the codes of fa name st exactly: one or two codes, and perhaps
// the letter of a further photograph.
bool Code_Naam(const Fami &fa, const QString &st)
{
    const auto is_code = [&fa](const QString &c) { return fa.Pers_Code(c) != 0; };
    const bool lett = st.size() > 1 && st.back() >= u'A' && st.back() <= u'Z';
    for (const QString &deel : {st, lett ? st.chopped(1) : QString()}) {
        if (is_code(deel))
            return true;
        for (int i = 1; i < deel.size() && i <= LANG_CODE; ++i)
            if (is_code(deel.left(i)) && is_code(deel.mid(i)))
                return true;
    }
    return false;
}

QString Stam(const QString &naam)
{
    const qsizetype punt = naam.lastIndexOf(QLatin1Char('.'));
    return punt < 0 ? naam : naam.left(punt);
}

// Whether the entry naam, found for the name deel in other letter case,
// is a file of another person or couple.
bool Van_Ander(const Fami *fa, const QString &naam, const QString &deel)
{
    const QString stam = Stam(naam);
    return fa && stam != Stam(deel) && Code_Naam(*fa, stam);
}

bool Map_Stat(const QString &map, Map_Sleu &sleu, qint64 &mtim_ns)
{
    struct stat st{};
    if (::stat(QFile::encodeName(map).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    sleu = qMakePair(quint64(st.st_dev), quint64(st.st_ino));
    mtim_ns = qint64(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    return true;
}

// The names in folder map that equal deel but for letter case, in name
// order; map_goed tells whether the folder is there.
QStringList Zelfde_Naam(const QString &map, const QString &deel, bool *map_goed)
{
    const QString sleu = deel.toCaseFolded();
    Map_Sleu map_sleu;
    qint64 mtim_ns = 0;
    if (!Map_Stat(map, map_sleu, mtim_ns))
        return QStringList();
    if (map_goed)
        *map_goed = true;
    {
        QMutexLocker slot(&g_slot);
        const auto it = g_lijs.constFind(map_sleu);
        if (it != g_lijs.cend() && it->mtim_ns == mtim_ns)
            return it->naam.value(sleu);
    }
    Map_Lijs lijs;
    lijs.mtim_ns = mtim_ns;
    const QDir dir(map);
    for (const QString &naam : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                             QDir::NoSort))
        lijs.naam[naam.toCaseFolded()] << naam;
    for (QStringList &namen : lijs.naam)
        std::sort(namen.begin(), namen.end());
    const QStringList uit = lijs.naam.value(sleu);
    if (mtim_ns / 1000000000LL < QDateTime::currentSecsSinceEpoch() - ONZEKER_S) {
        QMutexLocker slot(&g_slot);
        g_lijs.insert(map_sleu, std::move(lijs));
    }
    return uit;
}

// The entry of folder map named deel, exactly (unless known to be missing)
// or else in other letter case.
QString Zoek_Deel(const Fami *fa, const QString &map, const QString &deel, bool laatste, bool exact_weg,
                  bool *map_goed = nullptr)
{
    const QString pad = map + QLatin1Char('/') + deel;
    if (!exact_weg && Soort_Goed(pad, laatste))
        return pad;
    for (const QString &naam : Zelfde_Naam(map, deel, map_goed)) {
        if (laatste && naam != deel && Van_Ander(fa, naam, deel))
            continue;
        const QString kand = map + QLatin1Char('/') + naam;
        if (Soort_Goed(kand, laatste))
            return kand;
    }
    return QString();
}

} // namespace

// The parts of the Windows name; none when one of them could lead out of
// its folder.
static QStringList Veil_Delen(const QString &st_naam)
{
    const QStringList delen = st_naam.split(QLatin1Char('\\'));
    return std::all_of(delen.cbegin(), delen.cend(), Deel_Veil) ? delen : QStringList();
}

bool Best_Veil(const QString &st_naam)
{
    return !Veil_Delen(st_naam).isEmpty();
}

static QString Zoek_Pad(const QString &st_map, const QString &st_naam, bool bl_map, const Fami *fa)
{
    const QStringList delen = Veil_Delen(st_naam);
    if (delen.isEmpty() || st_map.isEmpty())
        return QString();
    // Nearly always the name is exact: one look at the whole path.
    const QString exact = st_map + QLatin1Char('/') + delen.join(QLatin1Char('/'));
    if (Soort_Goed(exact, !bl_map))
        return exact;
    // When the folders are found as named, the last part is the exact name
    // just missed.
    const QString map_exact = exact.left(qMax(0, exact.lastIndexOf(QLatin1Char('/'))));
    // Its folder there as named, that folder's listing decides: a missing
    // photograph costs no look at every folder on the way.
    if (delen.size() > 1) {
        bool map_goed = false;
        const QString pad = Zoek_Deel(fa, map_exact, delen.last(), !bl_map, true, &map_goed);
        if (!pad.isEmpty() || map_goed)
            return pad;
    }
    QString pad = st_map;
    for (int i = 0; i < delen.size(); ++i) {
        const bool laatste = i == delen.size() - 1;
        pad = Zoek_Deel(fa, pad, delen.at(i), !bl_map && laatste, laatste && pad == map_exact);
        if (pad.isEmpty())
            return QString();
    }
    return pad;
}

QString Best_Pad(const QString &st_map, const QString &st_naam, const Fami *fa)
{
    return Zoek_Pad(st_map, st_naam, false, fa);
}

QString Best_Map(const QString &st_map, const QString &st_naam)
{
    return Zoek_Pad(st_map, st_naam, true, nullptr);
}

void Wis_Best_Cach()
{
    QMutexLocker slot(&g_slot);
    g_lijs.clear();
}
