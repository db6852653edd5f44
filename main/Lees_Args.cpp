#include "main/Lees_Args.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

static bool Fout(const QString &st, int &stat)
{
    std::fputs(("telgboek: " + st + QLatin1Char('\n')).toUtf8().constData(), stderr);
    stat = 2;
    return false;
}

bool Lees_Args(const QStringList &args, int &stat)
{
    QCommandLineParser pars;
    pars.setApplicationDescription(QStringLiteral(
        "Toont de familie in FOLDER (Pers.txt, Part.txt, Foto, Text, Hist, Telgboek.ini);\n"
        "zonder FOLDER die in de huidige map. Staat daar geen familie, dan toont het\n"
        "startvenster de onlangs geopende families.\n"
        "Shows the family in FOLDER, or in the current folder; without a family there,\n"
        "the start window offers the recently opened families."));
    pars.addHelpOption();
    pars.addVersionOption();
    pars.addPositionalArgument(QStringLiteral("FOLDER"),
                               QStringLiteral("de map van de familie / the family's folder"),
                               QStringLiteral("[FOLDER]"));
    stat = 0;
    if (!pars.parse(args))
        return Fout(pars.errorText(), stat);
    if (pars.isSet(QStringLiteral("help"))) {
        std::fputs(pars.helpText().toUtf8().constData(), stdout);
        return false;
    }
    if (pars.isSet(QStringLiteral("version"))) {
        std::printf("telgboek %s\n", qPrintable(QCoreApplication::applicationVersion()));
        return false;
    }
    const QStringList map = pars.positionalArguments();
    if (map.size() > 1)
        return Fout(QStringLiteral("één map tegelijk / one folder at a time"), stat);
    if (map.isEmpty())
        return true;
    if (!QFileInfo(map[0]).isDir() || !QDir::setCurrent(map[0]))
        return Fout(QStringLiteral("\"%1\" is geen map / is no folder").arg(map[0]), stat);
    return true;
}
