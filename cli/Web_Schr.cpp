#include "cli/Web_Schr.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <csignal>
#include <signal.h>
#include <functional>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The list of the files a run made, with the source of each picture.
static const QString st_lijs = QStringLiteral(".telgboek-web");
// The files a run began to make beyond that list, one a line, each written
// before its file; gone when the run has ended.
static const QString st_bezg = QStringLiteral(".telgboek-web-bezig");
static const QString st_tijd = QStringLiteral(".tmp");
// Pages waiting to be written at most: the memory a large family needs
// stays small.
constexpr size_t MAX_RIJ = 256;

Web_Schr::Web_Schr(const QString &uit) : m_uit(QDir::cleanPath(uit))
{
    bool ok = false;
    const int stop = qEnvironmentVariableIntValue("TELGBOEK_WEB_STOP", &ok);
    m_stop = ok && stop >= 0 ? stop : -1;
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
    if (m_bezg_fd >= 0)
        ::close(m_bezg_fd);
}

// The data into a file that open made; false with errno set.
static bool Schr_Alle(int fd, const QByteArray &data)
{
    const char *d = data.constData();
    for (qsizetype rest = data.size(); rest > 0;) {
        const ssize_t n = ::write(fd, d, size_t(rest));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        d += n;
        rest -= n;
    }
    return true;
}

// A regular file of ours in the folder, never through a link; false when
// there is none.
static bool Lees_Eige(const QString &pad, QByteArray &data)
{
    const int fd = ::open(QFile::encodeName(pad).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    QFile file;
    const bool goed = file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    data = goed ? file.readAll() : QByteArray();
    if (!goed)
        ::close(fd);
    return goed;
}

// Only names that stay inside the folder are ever removed.
static bool Rel_Goed(const QString &rel)
{
    return !rel.isEmpty() && !rel.startsWith(QLatin1Char('/')) && !rel.split(QLatin1Char('/')).contains(QStringLiteral(".."))
           && !rel.contains(QChar(0));
}

bool Web_Schr::Begn(QString &fout, bool force)
{
    if (!QDir().mkpath(m_uit)) {
        fout = QStringLiteral("kan de map niet maken");
        return false;
    }
    QByteArray data;
    const bool lijs = Lees_Eige(Pad(st_lijs), data);
    for (const QByteArray &regl : data.split('\n')) {
        const QList<QByteArray> deel = regl.split('\t');
        if (deel.size() != 3)
            continue;
        const QString rel = QString::fromUtf8(deel.at(0));
        if (rel == QLatin1String("#"))
            m_ving_oud = deel.at(1);
        else if (Rel_Goed(rel))
            m_oud.insert(rel, {QString::fromUtf8(deel.at(1)), deel.at(2).toLongLong()});
    }
    // What a stopped run began is to be made again or removed; what it
    // changed may be of other options than the list's, so the list does not
    // tell that all is as it should be.
    m_bl_onaf = Lees_Eige(Pad(st_bezg), data);
    if (m_bl_onaf) {
        m_ving_oud.clear();
        const QList<QByteArray> regls = data.split('\n');
        // A last line without its end was cut off before its file was begun.
        for (qsizetype i = 0; i + 1 < regls.size(); ++i) {
            const QString rel = QString::fromUtf8(regls.at(i));
            if (Rel_Goed(rel))
                m_oud.insert(rel, {QString(), -1});
        }
    }
    if (!lijs && !m_bl_onaf && !force
        && !QDir(m_uit).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        fout = QStringLiteral("de map is niet leeg en er staat geen website van telgboek-web in; "
                              "met --force wordt er toch in geschreven");
        return false;
    }
    Ruim_Tijd();
    return true;
}

// Temporary files of a run that was stopped or failed to remove them.
void Web_Schr::Ruim_Tijd()
{
    std::vector<QString> namn{st_lijs};
    if (m_bl_onaf)
        for (auto i = m_oud.constBegin(); i != m_oud.constEnd(); ++i)
            namn.push_back(i.key());
    for (const QString &rel : namn) {
        struct stat st;
        const QByteArray tijd = QFile::encodeName(Pad(rel + st_tijd));
        if (Map_Veil(rel, false) == 0 && ::lstat(tijd.constData(), &st) == 0 && S_ISREG(st.st_mode)) {
            Bezg(QString());
            Stap();
            ::unlink(tijd.constData());
        }
    }
}

// 0 when every folder on the way to the file rel is a real folder inside
// the site, made where missing when maak; else the reason.
int Web_Schr::Map_Veil(const QString &rel, bool maak)
{
    const QStringList delen = rel.split(QLatin1Char('/'));
    QString map;
    for (int i = 0; i + 1 < delen.size(); ++i) {
        map += (i ? QStringLiteral("/") : QString()) + delen.at(i);
        {
            std::lock_guard<std::mutex> slot(m_slot);
            if (m_map_veil.contains(map))
                continue;
        }
        const QByteArray pad = QFile::encodeName(Pad(map));
        struct stat st;
        if (::lstat(pad.constData(), &st) != 0) {
            if (errno != ENOENT || !maak)
                return errno;
            if (::mkdir(pad.constData(), 0777) != 0 && errno != EEXIST)
                return errno;
            if (::lstat(pad.constData(), &st) != 0)
                return errno;
        }
        if (S_ISLNK(st.st_mode))
            return ELOOP;
        if (!S_ISDIR(st.st_mode))
            return ENOTDIR;
        std::lock_guard<std::mutex> slot(m_slot);
        m_map_veil.insert(map);
    }
    return 0;
}

// Before any change the run is marked as begun, and a file beyond the
// earlier list is named before it is made. False when that cannot be
// written: then nothing is made.
bool Web_Schr::Bezg(const QString &rel)
{
    std::lock_guard<std::mutex> slot(m_bezg_slot);
    if (m_bezg_fd < 0) {
        const QByteArray pad = QFile::encodeName(Pad(st_bezg));
        m_bezg_fd = ::open(pad.constData(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (m_bezg_fd < 0) {
            Meld(Pad(st_bezg), errno);
            return false;
        }
        // A line cut off by a stop is ended, so that it joins no other.
        struct stat st;
        char laat = '\n';
        if (::fstat(m_bezg_fd, &st) == 0 && st.st_size > 0)
            ::pread(m_bezg_fd, &laat, 1, st.st_size - 1);
        if (laat != '\n' && !Schr_Alle(m_bezg_fd, QByteArray("\n"))) {
            Meld(Pad(st_bezg), errno);
            return false;
        }
    }
    if (rel.isEmpty() || m_oud.contains(rel))
        return true;
    if (!Schr_Alle(m_bezg_fd, rel.toUtf8() + '\n')) {
        Meld(Pad(st_bezg), errno);
        return false;
    }
    return true;
}

void Web_Schr::Stap()
{
    if (m_stop >= 0 && m_stap++ >= m_stop)
        ::kill(::getpid(), SIGKILL);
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

void Web_Schr::Meld(const QString &pad, int fout)
{
    Meld(QStringLiteral("%1: kan niet schrijven: %2").arg(pad, qt_error_string(fout)));
}

void Web_Schr::Meld(const QString &text)
{
    std::lock_guard<std::mutex> slot(m_slot);
    m_fout.append(text);
}

// A file replaced by one written beside it, so that a page is never seen
// half written; without a sync to disk for each of the many files. 0 or
// the reason.
static int Vervang(const QByteArray &naam, const QByteArray &tijd, const QByteArray &data,
                   const std::function<void()> &stap)
{
    stap();
    const int fd = ::open(tijd.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno;
    bool goed = Schr_Alle(fd, data);
    int fout = goed ? 0 : errno;
    if (::close(fd) != 0 && goed) {
        goed = false;
        fout = errno;
    }
    if (goed) {
        stap();
        if (std::rename(tijd.constData(), naam.constData()) == 0)
            return 0;
        fout = errno;
    }
    ::unlink(tijd.constData());
    return fout;
}

// On the writing thread.
void Web_Schr::Schr_Best(const QString &rel, const QByteArray &data)
{
    const QString pad = Pad(rel);
    if (const int fout = Map_Veil(rel, true)) {
        Meld(pad, fout);
        return;
    }
    // A file that is not there yet, as all are in a first run, is made
    // straight away, without a look beforehand.
    const QByteArray naam = QFile::encodeName(pad);
    if (!Bezg(rel))
        return;
    Stap();
    int fd = ::open(naam.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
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
    struct stat st{};
    if (::lstat(naam.constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
        Meld(pad, S_ISLNK(st.st_mode) ? ELOOP : EISDIR);
        return;
    }
    QByteArray oud;
    if (st.st_size == data.size() && Lees_Eige(pad, oud) && oud == data) {
        std::lock_guard<std::mutex> slot(m_slot);
        ++m_stat.gelk;
        return;
    }
    const int fout = Vervang(naam, QFile::encodeName(pad + st_tijd), data, [this] { Stap(); });
    std::lock_guard<std::mutex> slot(m_slot);
    if (fout == 0)
        ++m_stat.schr;
    else
        m_fout.append(QStringLiteral("%1: kan niet schrijven: %2").arg(pad, qt_error_string(fout)));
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
    if (Map_Veil(rel, false) != 0 || !info.isFile() || info.isSymLink() || info.size() != oud->maat)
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
                && (::fstatat(map, QFile::encodeName(i.key()).constData(), &info, AT_SYMLINK_NOFOLLOW) != 0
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

// Removes the file rel of an earlier run; link tells that it, or a folder
// on its way, is a link and was left alone.
bool Web_Schr::Weg(const QString &rel, bool &link)
{
    link = false;
    const QByteArray naam = QFile::encodeName(Pad(rel));
    int fout = Map_Veil(rel, false);
    struct stat st{};
    if (fout == 0 && ::lstat(naam.constData(), &st) != 0)
        fout = errno;
    if (fout == ENOENT)
        return false;
    link = fout == ELOOP || (fout == 0 && S_ISLNK(st.st_mode));
    if (fout != 0 || !S_ISREG(st.st_mode)) {
        Meld(QStringLiteral("%1: niet verwijderd: %2")
                 .arg(Pad(rel), link   ? QStringLiteral("een symbolische koppeling")
                                : fout ? qt_error_string(fout)
                                       : QStringLiteral("geen gewoon bestand")));
        return false;
    }
    Stap();
    if (::unlink(naam.constData()) == 0)
        return true;
    Meld(QStringLiteral("%1: kan niet verwijderen: %2").arg(Pad(rel), qt_error_string(errno)));
    return false;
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
        bool link = false;
        if (!Bezg(QString()))
            break;
        if (Weg(i.key(), link))
            ++m_stat.weg;
        // What could not be removed is tried again by the next run; a link
        // put in its place is the owner's own.
        else if (!link && QFileInfo(Pad(i.key())).isFile())
            m_nieu.insert(i.key(), {QString(), -1});
    }
    QStringList namn = m_nieu.keys();
    std::sort(namn.begin(), namn.end());
    // After a failure the next run makes everything again.
    QByteArray lijs = "#\t" + (m_fout.isEmpty() ? m_ving : QByteArray("-")) + "\t0\n";
    for (const QString &rel : namn) {
        const rd_best &b = m_nieu[rel];
        lijs += rel.toUtf8() + '\t' + b.sleu.toUtf8() + '\t' + QByteArray::number(b.maat) + '\n';
    }
    m_stat.byte += lijs.size();
    // Written whole before it replaces the earlier list; only then is the
    // list of files begun let go.
    struct stat st{};
    const QByteArray naam = QFile::encodeName(Pad(st_lijs));
    QByteArray oud;
    if (::lstat(naam.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == lijs.size()
        && Lees_Eige(Pad(st_lijs), oud) && oud == lijs) {
        ++m_stat.gelk;
    } else if (!Bezg(QString())) {
        return false;
    } else if (const int fout = Vervang(naam, QFile::encodeName(Pad(st_lijs + st_tijd)), lijs, [this] { Stap(); })) {
        Meld(Pad(st_lijs), fout);
        return false;
    } else {
        ++m_stat.schr;
    }
    if (m_bezg_fd >= 0 || m_bl_onaf) {
        if (m_bezg_fd >= 0)
            ::close(m_bezg_fd);
        m_bezg_fd = -1;
        Stap();
        ::unlink(QFile::encodeName(Pad(st_bezg)).constData());
    }
    return m_fout.isEmpty();
}
