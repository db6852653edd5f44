// telgboek-check [--lang en] [--quiet] FOLDER: checks the family in FOLDER
// for the person who edits its files. It prints every message of the
// loaders, then what they accept but a reader of the family would call a
// mistake, one line each as "file:line: message" on standard output. It
// opens no window and writes nothing.
// Exit status: 0 nothing found, 1 messages, 2 a family file cannot be read
// (or no folder, wrong arguments).
#include "cli/Cli_Map.h"
#include "family/Lees_Fami.h"
#include "family/Test_Fami.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("telgboek-check"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TELGBOEK_VERSIE));

    QCommandLineParser pars;
    pars.setApplicationDescription(QStringLiteral(
        "Controleert de familie in FOLDER (Pers.txt, Part.txt, Foto, Text): eerst de meldingen\n"
        "van het inlezen, dan wat het inlezen toelaat maar een lezer een fout zou noemen, elk\n"
        "als 'bestand:regel: melding'. Schrijft niets. Afsluitstatus: 0 niets gevonden,\n"
        "1 meldingen, 2 een familiebestand is niet te lezen."));
    const QCommandLineOption taal(QStringLiteral("lang"),
                                  QStringLiteral("taal van de controles: nl (standaard) of en"),
                                  QStringLiteral("taal"), QStringLiteral("nl"));
    const QCommandLineOption stil({QStringLiteral("q"), QStringLiteral("quiet")},
                                  QStringLiteral("alleen het aantal meldingen"));
    pars.addOption(taal);
    pars.addOption(stil);
    pars.addPositionalArgument(QStringLiteral("FOLDER"), QStringLiteral("de map van de familie"));
    if (!Lees_Opti(pars))
        return 2;
    const QString st_taal = pars.value(taal);
    const QStringList args = pars.positionalArguments();
    if (args.size() != 1 || (st_taal != QLatin1String("nl") && st_taal != QLatin1String("en"))) {
        Fout(QStringLiteral("gebruik: telgboek-check [--lang nl|en] [--quiet] FOLDER"));
        return 2;
    }
    QString voor;
    if (!Naar_Map(args.at(0), voor))
        return 2;

    const bool bl_stil = pars.isSet(stil);
    int aant = 0;
    const Meld_Plek meld = [&](const Meld_Regl &m) {
        if (!m.bl_info)
            ++aant;
        if (!bl_stil)
            std::fputs((voor + Plek_Text(m) + QLatin1Char('\n')).toUtf8().constData(), stdout);
    };
    const bool bl_gelz = Lees_Pers(meld) && Lees_Part(meld);
    if (bl_gelz) {
        Vuln_Oudr();
        Test_Fami(st_taal == QLatin1String("en") ? 2 : 1, meld);
    }
    if (bl_stil)
        std::printf("%d\n", aant);
    std::fflush(stdout);
    return !bl_gelz ? 2 : aant > 0 ? 1 : 0;
}
