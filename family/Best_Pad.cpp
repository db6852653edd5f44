#include "family/Best_Pad.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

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
    const QFileInfo info(pad);
    return laatste ? info.isFile() : info.isDir();
}

// The entry of folder map named deel, exactly or else in other letter case.
static QString Zoek_Deel(const QString &map, const QString &deel, bool laatste)
{
    const QString pad = map.isEmpty() ? deel : map + QLatin1Char('/') + deel;
    if (Soort_Goed(pad, laatste))
        return pad;
    const QDir dir(map.isEmpty() ? QStringLiteral(".") : map);
    const QDir::Filters soort = (laatste ? QDir::Files : QDir::Dirs) | QDir::Hidden
                                | QDir::NoDotAndDotDot;
    const QStringList namen = dir.entryList(soort, QDir::Name);
    for (const QString &naam : namen) {
        const QString kand = map.isEmpty() ? naam : map + QLatin1Char('/') + naam;
        if (naam.compare(deel, Qt::CaseInsensitive) == 0 && Soort_Goed(kand, laatste))
            return kand;
    }
    return QString();
}

static QString Zoek_Pad(const QString &st_naam, bool bl_map)
{
    const QStringList delen = st_naam.split(QLatin1Char('\\'));
    for (const QString &deel : delen)
        if (!Deel_Veil(deel))
            return QString();
    QString pad;
    for (int i = 0; i < delen.size(); ++i) {
        pad = Zoek_Deel(pad, delen.at(i), !bl_map && i == delen.size() - 1);
        if (pad.isEmpty())
            return QString();
    }
    return pad;
}

QString Best_Pad(const QString &st_naam)
{
    return Zoek_Pad(st_naam, false);
}

QString Best_Map(const QString &st_naam)
{
    return Zoek_Pad(st_naam, true);
}
