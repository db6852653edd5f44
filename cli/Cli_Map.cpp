#include "cli/Cli_Map.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

void Fout(const QString &st)
{
    std::fputs((st + QLatin1Char('\n')).toUtf8().constData(), stderr);
}

bool Naar_Map(const QString &st_map, QString &voor)
{
    const QString map = QDir::cleanPath(st_map);
    if (!QFileInfo(map).isDir() || !QDir::setCurrent(map)) {
        Fout(QStringLiteral("%1: \"%2\" is geen map")
                 .arg(QCoreApplication::applicationName(), st_map));
        return false;
    }
    voor = map == QLatin1String(".") ? QString() : map + QLatin1Char('/');
    return true;
}

bool Lees_Opti(QCommandLineParser &pars)
{
    pars.addHelpOption();
    pars.addVersionOption();
    if (!pars.parse(QCoreApplication::arguments())) {
        Fout(QCoreApplication::applicationName() + QStringLiteral(": ") + pars.errorText());
        return false;
    }
    if (pars.isSet(QStringLiteral("help")))
        pars.showHelp(0);
    if (pars.isSet(QStringLiteral("version")))
        pars.showVersion();
    return true;
}
