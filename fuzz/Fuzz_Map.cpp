#include "Fuzz_Map.h"

#include "common/Unit_Glob.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

void Fuzz_Map()
{
    static QTemporaryDir *map = nullptr;
    if (map)
        return;
    // Memory-backed when the machine has it: every input is written there.
    const QString basis = QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                              ? QStringLiteral("/dev/shm")
                              : QDir::tempPath();
    map = new QTemporaryDir(basis + QStringLiteral("/telgboek-fuzz-XXXXXX"));
    if (!map->isValid() || !QDir::setCurrent(map->path()))
        Fuzz_Fout("no working folder");
    std::atexit([] { delete map; });
    Zet_Vand(QDate(2024, 6, 15));
}

void Fuzz_Schr(const char *naam, const QByteArray &data)
{
    QFile file(QString::fromLatin1(naam));
    QDir().mkpath(QFileInfo(file).path());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size())
        Fuzz_Fout("cannot write the input");
}

void Fuzz_Fout(const char *wat)
{
    std::fprintf(stderr, "==FUZZ== broken: %s\n", wat);
    std::abort();
}
