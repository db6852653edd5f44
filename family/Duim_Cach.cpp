#include "family/Duim_Cach.h"

#include "family/Lees_Png.h"
#include "family/Open_Best.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QUrl>
#include <QtEndian>
#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

namespace {

// Bytes: an xx-large thumbnail stored without compression is about 3 MB.
const qint64 MAX_DUIM = 16 << 20;

const char *Map_Naam(int n)
{
    switch (n) {
    case 128:
        return "normal";
    case 256:
        return "large";
    case 512:
        return "x-large";
    default:
        return "xx-large";
    }
}

QString Cach_Map()
{
    const QString xdg = qEnvironmentVariable("XDG_CACHE_HOME");
    // A relative XDG_CACHE_HOME is to be ignored.
    return !xdg.isEmpty() && QDir::isAbsolutePath(xdg) ? xdg : QDir::homePath() + QStringLiteral("/.cache");
}

// Makes the folder, and any missing one above it, private to the user.
bool Maak_Map(const QString &map)
{
    QString pad;
    for (const QString &deel : QDir::cleanPath(map).split(QLatin1Char('/'))) {
        pad += deel;
        if (!pad.isEmpty() && ::mkdir(QFile::encodeName(pad).constData(), 0700) != 0 && errno != EEXIST)
            return false;
        pad += QLatin1Char('/');
    }
    return QFileInfo(map).isDir();
}

} // namespace

QSize Duim_Afm(QSize beel, int n)
{
    if (beel.width() <= n && beel.height() <= n)
        return beel;
    if (beel.width() >= beel.height())
        return QSize(n, qMax(1, int((qint64(beel.height()) * n + beel.width() / 2) / beel.width())));
    return QSize(qMax(1, int((qint64(beel.width()) * n + beel.height() / 2) / beel.height())), n);
}

int Duim_Kies(QSize beel, QSize doel)
{
    for (int n : DUIM_MAAT) {
        const QSize afm = Duim_Afm(beel, n);
        if (afm == beel)
            return 0;
        if (afm.width() >= doel.width() && afm.height() >= doel.height())
            return n;
    }
    return 0;
}

QString Duim_Uri(const QString &pad)
{
    return QString::fromLatin1(QUrl::fromLocalFile(pad).toEncoded());
}

QString Duim_Pad(const QString &uri, int n)
{
    const QByteArray md5 = QCryptographicHash::hash(uri.toLatin1(), QCryptographicHash::Md5);
    return Cach_Map() + QStringLiteral("/thumbnails/") + QLatin1String(Map_Naam(n)) + QLatin1Char('/')
           + QString::fromLatin1(md5.toHex()) + QStringLiteral(".png");
}

QImage Lees_Duim(const Duim_Best &best, int n, QSize doel)
{
    QByteArray data;
    if (!Lees_Best(Duim_Pad(best.uri, n), MAX_DUIM, data) || data.size() < 24)
        return QImage();
    // The size from the header, which comes first in every PNG: a thumbnail
    // that does not cover the control is not decoded. One smaller than its
    // standard size on both sides holds the whole picture.
    const auto *kop = reinterpret_cast<const uchar *>(data.constData());
    const QSize maat(int(qFromBigEndian<quint32>(kop + 16) & 0x7fffffff),
                     int(qFromBigEndian<quint32>(kop + 20) & 0x7fffffff));
    const bool heel = maat.width() < n && maat.height() < n;
    if (!heel && (maat.width() < doel.width() || maat.height() < doel.height()))
        return QImage();
    QImage duim;
    QHash<QString, QString> tekst;
    if (!Lees_Png(data, n, duim, tekst))
        return QImage();
    bool ok = false;
    const QString grot = tekst.value(QStringLiteral("Thumb::Size"));
    if (tekst.value(QStringLiteral("Thumb::URI")) != best.uri
        || tekst.value(QStringLiteral("Thumb::MTime")).toLongLong(&ok) != best.mtim || !ok
        || (!grot.isEmpty() && grot.toLongLong() != best.grot))
        return QImage();
    return duim;
}

bool Schr_Duim(const Duim_Best &best, int n, const QImage &duim)
{
    const QString doel = Duim_Pad(best.uri, n);
    const QString map = QFileInfo(doel).path();
    if (duim.isNull() || !Maak_Map(map))
        return false;
    QTemporaryFile tijd(map + QStringLiteral("/telgboek-XXXXXX.png")); // made 0600
    if (!tijd.open())
        return false;
    // Stored without filters or compression, a file two or three times as
    // large as a default PNG: written in a fraction of its time and read in
    // less than half the time even an uncompressed filtered one takes.
    const QByteArray data = Png_Data(duim, {{"Thumb::URI", best.uri.toLatin1()},
                                            {"Thumb::MTime", QByteArray::number(best.mtim)},
                                            {"Thumb::Size", QByteArray::number(best.grot)},
                                            {"Software", "Telgboek"}});
    if (data.isEmpty() || tijd.write(data) != data.size() || !tijd.flush())
        return false;
    if (std::rename(QFile::encodeName(tijd.fileName()).constData(), QFile::encodeName(doel).constData()) != 0)
        return false;
    tijd.setAutoRemove(false);
    return true;
}
