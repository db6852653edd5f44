/*
 * Gives the fuzz targets one temporary folder per process, made on first use by whichever call
 * needs a path, and ends the run when it cannot be made or written.
 */
#include "Fuzz_Map.h"

#include "common/Unit_Glob.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

const QString &Fuzz_Map()
{
    static QTemporaryDir *map = nullptr;
    static QString pad;
    if (map)
        return pad;
    // Memory-backed when the machine has it: every input is written there.
    const QString basis = QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                              ? QStringLiteral("/dev/shm")
                              : QDir::tempPath();
    map = new QTemporaryDir(basis + QStringLiteral("/telgboek-fuzz-XXXXXX"));
    if (!map->isValid())
        Fuzz_Fout("no family folder");
    pad = QDir(map->path()).absolutePath();
    // Runs at a normal exit only: abort() skips atexit handlers, so after a finding the folder and
    // its last input stay on disk.
    std::atexit([] { delete map; });
    Zet_Vand(QDate(2024, 6, 15));
    return pad;
}

QString Fuzz_Pad(const char *naam)
{
    return Fuzz_Map() + QLatin1Char('/') + QString::fromLatin1(naam);
}

void Fuzz_Schr(const char *naam, const QByteArray &data)
{
    QFile file(Fuzz_Pad(naam));
    // naam may hold subfolders, as in Foto/A0001.jpg, and open() does not create them.
    QDir().mkpath(QFileInfo(file).path());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size())
        Fuzz_Fout("cannot write the input");
}

void Fuzz_Fout(const char *wat)
{
    std::fprintf(stderr, "==FUZZ== broken: %s\n", wat);
    std::abort();
}
