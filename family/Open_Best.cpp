#include "family/Open_Best.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int Open_Best_Fd(const QString &pad, QString &fout)
{
    const QByteArray naam = QFile::encodeName(pad);
    struct stat st;
    if (naam.isEmpty() || ::stat(naam.constData(), &st) != 0) {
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
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        fout = QStringLiteral("geen gewoon bestand");
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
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
