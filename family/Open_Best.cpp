/*
 * Opens regular files by path as read-only descriptors, and builds a QFile and a capped whole-file
 * read on top of that. Both go through Open_Best_Fd, whose caller owns the descriptor: Lees_Best
 * closes it after its loop, while Open_Best hands it to the QFile. The reason for a failure
 * travels in fout, which Lees_Best drops.
 */
#include "family/Open_Best.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int Open_Best_Fd(const QString &pad, QString &fout, qint64 *grot)
{
    const QByteArray naam = QFile::encodeName(pad);
    struct stat st;
    if (naam.isEmpty() || ::stat(naam.constData(), &st) != 0) {
        // An empty name skips stat, so errno would be stale; ENOENT takes its place.
        fout = qt_error_string(naam.isEmpty() ? ENOENT : errno);
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        fout = QStringLiteral("geen gewoon bestand");
        return -1;
    }
    // Without O_NONBLOCK a pipe put in its place would wait here for a
    // writer.
    const int fd = ::open(naam.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        fout = qt_error_string(errno);
        return -1;
    }
    // From here st describes the opened file itself, so grot does not depend on the earlier lookup
    // by path.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        fout = QStringLiteral("geen gewoon bestand");
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (grot)
        *grot = st.st_size;
    return fd;
}

bool Open_Best(QFile &file, const QString &pad, QString &fout)
{
    file.close();
    const int fd = Open_Best_Fd(pad, fout);
    if (fd < 0)
        return false;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        fout = file.errorString();
        return false;
    }
    return true;
}

bool Lees_Best(const QString &pad, qint64 max, QByteArray &data)
{
    data.clear();
    QString fout;
    qint64 grot = 0;
    const int fd = Open_Best_Fd(pad, fout, &grot);
    if (fd < 0)
        return false;
    // The size the file system reports only sizes the buffer: the file is
    // read to its end, and one byte past the cap at most.
    data.resize(qBound<qint64>(0, grot, max) + 1);
    qint64 lang = 0;
    bool ok = false;
    for (;;) {
        // With max 100 and a reported size of 0 the buffer starts at 1 byte and grows to 101; once
        // byte 101 is read, the loop ends with ok still false.
        if (lang == data.size()) {
            if (lang > max)
                break;
            data.resize(qMin(max + 1, qMax<qint64>(2 * lang, 64 * 1024)));
        }
        const ssize_t n = ::read(fd, data.data() + lang, size_t(data.size() - lang));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        lang += n;
    }
    ::close(fd);
    if (ok)
        data.resize(lang);
    else
        data.clear();
    return ok;
}
