/*
 * Reads the viewer's arguments and decides whether the program goes on. Vraa_Hulp is a plain scan
 * of the list that needs no parser; Lees_Args does the full reading and returns false with a
 * status wherever the program must stop. Failures pass through Fout, which prints the message and
 * sets status 2.
 */
#include "main/Lees_Args.h"

#include "common/Hulp_Text.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>

// Returns false in every case, so that a caller can report and stop in one statement.
static bool Fout(const QString &st, int &stat)
{
    std::fputs(("telgboek: " + st + QLatin1Char('\n')).toUtf8().constData(), stderr);
    stat = 2;
    return false;
}

bool Vraa_Hulp(const QStringList &args)
{
    // Starts past the program name and stops at "--", after which "-h" would be a folder name.
    for (int i = 1; i < args.size() && args.at(i) != QLatin1String("--"); ++i)
        if (QStringList{QStringLiteral("-h"), QStringLiteral("--help"), QStringLiteral("-v"),
                        QStringLiteral("--version")}
                .contains(args.at(i)))
            return true;
    return false;
}

bool Lees_Args(const QStringList &args, int &stat, QString *st_map)
{
    by_hulp = Omgv_Taal();
    QCommandLineParser pars;
    pars.setApplicationDescription(Hulp(
        "Toont de familie in FOLDER (Pers.txt, Part.txt, Foto, Text, Hist, Telgboek.ini);\n"
        "zonder FOLDER die in de huidige map. Staat daar geen familie, dan toont het\n"
        "startvenster de onlangs geopende families.",
        "Shows the family in FOLDER (Pers.txt, Part.txt, Foto, Text, Hist, Telgboek.ini);\n"
        "without FOLDER the one in the current folder. Without a family there, the start\n"
        "window offers the recently opened families."));
    Hulp_Opti(pars);
    pars.addPositionalArgument(QStringLiteral("FOLDER"),
                               Hulp("de map van de familie", "the family's folder"),
                               QStringLiteral("[FOLDER]"));
    stat = 0;
    // parse() leaves errors to the caller, where process() would end the program itself.
    if (!pars.parse(args))
        return Fout(Hulp_Fout(pars), stat);
    // Tested before the folders are counted: "--help a b" still prints the help with status 0.
    if (pars.isSet(QStringLiteral("help")) || pars.isSet(QStringLiteral("version"))) {
        const QByteArray uit =
            pars.isSet(QStringLiteral("help"))
                ? Hulp_Text(pars, QStringLiteral("telgboek")).toUtf8()
                : ("telgboek " + QCoreApplication::applicationVersion() + '\n').toUtf8();
        // Buffered output may fail only at the flush; either failure turns status 0 into 2.
        if (std::fwrite(uit.constData(), 1, size_t(uit.size()), stdout) != size_t(uit.size())
            || std::fflush(stdout) != 0)
            Fout(Hulp("kan de standaarduitvoer niet schrijven: ",
                      "cannot write standard output: ")
                     + QString::fromLocal8Bit(std::strerror(errno)),
                 stat);
        return false;
    }
    const QStringList map = pars.positionalArguments();
    if (map.size() > 1)
        return Fout(Hulp("één map tegelijk", "one folder at a time"), stat);
    // Without a folder st_map keeps its old value.
    if (map.isEmpty())
        return true;
    if (!QFileInfo(map[0]).isDir())
        return Fout(Hulp("\"%1\" is geen map", "\"%1\" is no folder").arg(map[0]), stat);
    if (st_map)
        *st_map = QFileInfo(map[0]).absoluteFilePath();
    return true;
}
