#include "cli/Web_Schr.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The list of the files a run made, with the source of each picture.
static const QString st_lijs = QStringLiteral(".telgboek-web");
// Pages waiting to be written at most: the memory a large family needs
// stays small.
constexpr size_t MAX_RIJ = 256;

Web_Schr::Web_Schr(const QString &uit) : m_uit(QDir::cleanPath(uit))
{
    m_schr = std::thread([this] {
        std::unique_lock<std::mutex> slot(m_slot);
        for (;;) {
            m_wekr.wait(slot, [this] { return m_klaar || !m_rij.empty(); });
            if (m_rij.empty())
                return;
            // Wakes the pages' side only when it may be waiting: for room,
            // or for the end of the writing.
            if (m_rij.size() == MAX_RIJ)
                m_wekr.notify_all();
            const auto best = std::move(m_rij.front());
            m_rij.pop_front();
            ++m_bezg;
            slot.unlock();
            Schr_Best(best.first, best.second);
            slot.lock();
            --m_bezg;
            if (m_rij.empty())
                m_wekr.notify_all();
        }
    });
}

Web_Schr::~Web_Schr()
{
    {
        std::lock_guard<std::mutex> slot(m_slot);
        m_klaar = true;
    }
    m_wekr.notify_all();
    m_schr.join();
}

bool Web_Schr::Begn(QString &fout)
{
    if (!QDir().mkpath(m_uit)) {
        fout = QStringLiteral("kan de map niet maken");
        return false;
    }
    QFile lijs(Pad(st_lijs));
    if (lijs.open(QIODevice::ReadOnly)) {
        for (const QByteArray &regl : lijs.readAll().split('\n')) {
            const QList<QByteArray> deel = regl.split('\t');
            if (deel.size() != 3)
                continue;
            const QString rel = QString::fromUtf8(deel.at(0));
            if (rel == QLatin1String("#"))
                m_ving_oud = deel.at(1);
            // Only names that stay inside the folder are ever removed.
            else if (!rel.isEmpty() && !rel.startsWith(QLatin1Char('/')) && !rel.contains(QLatin1String("..")))
                m_oud.insert(rel, {QString::fromUtf8(deel.at(1)), deel.at(2).toLongLong()});
        }
    }
    return true;
}

bool Web_Schr::Maak_Map(const QString &rel)
{
    return QDir(m_uit).mkpath(rel.section(QLatin1Char('/'), 0, -2));
}

void Web_Schr::Schr(const QString &rel, const QByteArray &data, const QString &sleu)
{
    m_nieu.insert(rel, {sleu, data.size()});
    m_stat.byte += data.size();
    if (rel.endsWith(QLatin1String(".html")) && data.size() > m_stat.groot) {
        m_stat.groot = data.size();
        m_stat.st_groot = rel;
    }
    std::unique_lock<std::mutex> slot(m_slot);
    m_wekr.wait(slot, [this] { return m_rij.size() < MAX_RIJ; });
    m_rij.emplace_back(rel, data);
    // The writing thread sleeps only when there is nothing to write.
    if (m_rij.size() == 1)
        m_wekr.notify_all();
}

// The data into a new file that open made; false with errno set.
static bool Schr_Alle(int fd, const QByteArray &data)
{
    const char *d = data.constData();
    for (qsizetype rest = data.size(); rest > 0;) {
        const ssize_t n = ::write(fd, d, size_t(rest));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        d += n;
        rest -= n;
    }
    return true;
}

void Web_Schr::Meld(const QString &pad, int fout)
{
    const QString reden = qt_error_string(fout);
    std::lock_guard<std::mutex> slot(m_slot);
    m_fout.append(QStringLiteral("%1: kan niet schrijven: %2").arg(pad, reden));
}

// On the writing thread.
void Web_Schr::Schr_Best(const QString &rel, const QByteArray &data)
{
    const QString pad = Pad(rel);
    // A file that is not there yet, as all are in a first run, is made
    // straight away: no look beforehand, and the folder only when missing.
    const QByteArray naam = QFile::encodeName(pad);
    const auto Open = [&naam] { return ::open(naam.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666); };
    int fd = Open();
    if (fd < 0 && errno == ENOENT && Maak_Map(rel))
        fd = Open();
    if (fd < 0 && errno != EEXIST) {
        Meld(pad, errno);
        return;
    }
    if (fd >= 0) {
        bool goed = Schr_Alle(fd, data);
        const int fout = goed ? 0 : errno;
        goed = ::close(fd) == 0 && goed;
        if (!goed) {
            Meld(pad, fout ? fout : errno);
            ::unlink(naam.constData());
            return;
        }
        std::lock_guard<std::mutex> slot(m_slot);
        ++m_stat.schr;
        return;
    }
    QFile oud(pad);
    if (oud.size() == data.size() && oud.open(QIODevice::ReadOnly) && oud.readAll() == data) {
        std::lock_guard<std::mutex> slot(m_slot);
        ++m_stat.gelk;
        return;
    }
    oud.close();
    // A file that is there is replaced by one written beside it, so that a
    // page is never seen half written; without a sync to disk for each of
    // the many files.
    const QString tijd = pad + QStringLiteral(".tmp");
    QFile file(tijd);
    const bool goed = file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size()
                      && file.flush()
                      && std::rename(QFile::encodeName(tijd).constData(), naam.constData()) == 0;
    std::lock_guard<std::mutex> slot(m_slot);
    if (goed) {
        ++m_stat.schr;
    } else {
        m_fout.append(QStringLiteral("%1: kan niet schrijven: %2").arg(pad, file.errorString()));
        file.remove();
    }
}

void Web_Schr::Wach()
{
    std::unique_lock<std::mutex> slot(m_slot);
    m_wekr.wait(slot, [this] { return m_rij.empty() && m_bezg == 0; });
}

bool Web_Schr::Hou(const QString &rel, const QString &sleu)
{
    const auto oud = m_oud.constFind(rel);
    if (oud == m_oud.constEnd() || oud->sleu != sleu)
        return false;
    const QFileInfo info(Pad(rel));
    if (!info.isFile() || info.size() != oud->maat)
        return false;
    m_nieu.insert(rel, *oud);
    m_stat.byte += info.size();
    std::lock_guard<std::mutex> slot(m_slot);
    ++m_stat.gelk;
    return true;
}

bool Web_Schr::Zelfde(const QByteArray &ving)
{
    m_ving = ving;
    if (m_ving_oud != ving || m_oud.isEmpty())
        return false;
    // Looked at from the folder, by the plain call, half of them on a
    // second thread: these are all the files of the site.
    const int map = ::open(QFile::encodeName(m_uit).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (map < 0)
        return false;
    std::atomic<bool> goed{true};
    const auto Kijk = [&](size_t helf) {
        size_t n = 0;
        for (auto i = m_oud.constBegin(); goed && i != m_oud.constEnd(); ++i) {
            struct stat info;
            if (n++ % 2 == helf
                && (::fstatat(map, QFile::encodeName(i.key()).constData(), &info, 0) != 0
                    || !S_ISREG(info.st_mode) || info.st_size != i->maat))
                goed = false;
        }
    };
    std::thread ande(Kijk, 1);
    Kijk(0);
    ande.join();
    ::close(map);
    if (!goed)
        return false;
    m_bl_zelf = true;
    m_nieu = m_oud;
    m_stat.gelk = int(m_oud.size());
    for (const rd_best &b : m_oud)
        m_stat.byte += b.maat;
    return true;
}

bool Web_Schr::Slot()
{
    Wach();
    // All is as the list says: it stays as it is, the list too.
    if (m_bl_zelf) {
        ++m_stat.gelk;
        m_stat.byte += QFileInfo(Pad(st_lijs)).size();
        return m_fout.isEmpty();
    }
    for (auto i = m_oud.constBegin(); i != m_oud.constEnd(); ++i) {
        if (m_nieu.contains(i.key()))
            continue;
        if (QFile::remove(Pad(i.key())))
            ++m_stat.weg;
        else if (QFileInfo::exists(Pad(i.key())))
            m_fout.append(QStringLiteral("%1: kan niet verwijderen").arg(Pad(i.key())));
    }
    QStringList namn = m_nieu.keys();
    std::sort(namn.begin(), namn.end());
    QByteArray lijs = "#\t" + m_ving + "\t0\n";
    for (const QString &rel : namn) {
        const rd_best &b = m_nieu[rel];
        lijs += rel.toUtf8() + '\t' + b.sleu.toUtf8() + '\t' + QByteArray::number(b.maat) + '\n';
    }
    Schr(st_lijs, lijs);
    Wach();
    return m_fout.isEmpty();
}
