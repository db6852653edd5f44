#include "family/Open_Best.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool Open_Best(QFile &file, const QString &pad, QString &fout)
{
    file.close();
    // Without O_NONBLOCK a pipe would wait here for a writer. The type is
    // tested on what was opened, so nothing can be swapped in between.
    const int fd = ::open(QFile::encodeName(pad).constData(),
                          O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        fout = qt_error_string(errno);
        return false;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        fout = QStringLiteral("geen gewoon bestand");
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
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
    QFile file;
    QString fout;
    if (!Open_Best(file, pad, fout))
        return false;
    // The size the file system reports is not trusted: read in pieces and
    // stop one byte past the cap.
    const qint64 stuk = 64 * 1024;
    char buf[stuk];
    while (data.size() <= max) {
        const qint64 n = file.read(buf, qMin(stuk, max + 1 - data.size()));
        if (n < 0) {
            data.clear();
            return false;
        }
        if (n == 0)
            return true;
        data.append(buf, n);
    }
    data.clear();
    return false;
}
