// telgboek-check [--lang en] [--quiet] FOLDER: checks the family in FOLDER
// for the person who edits its files. It prints every message of the
// loaders, then what they accept but a reader of the family would call a
// mistake, one line each as "file:line: message" on standard output, and
// every line it skipped as no person or partnership line; a summary of what
// was read and found goes to standard error. It opens no window and writes
// nothing.
// Exit status: 0 nothing found, 1 messages, 2 a family file cannot be read
// (or no folder, wrong arguments).
#include "cli/Cli_Map.h"
#include "common/Hulp_Text.h"
#include "family/Lees_Fami.h"
#include "family/Test_Fami.h"
#include "family/Unit_Fami.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    Cli_Begn(argc, argv);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("telgboek-check"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TELGBOEK_VERSIE));

    QCommandLineParser pars;
    pars.setApplicationDescription(Hulp(
        "Controleert de familie in FOLDER (Pers.txt, Part.txt, Foto, Text): eerst de meldingen\n"
        "van het inlezen, dan wat het inlezen toelaat maar een lezer een fout zou noemen, elk\n"
        "als 'bestand:regel: melding'. Schrijft niets. Afsluitstatus: 0 niets gevonden,\n"
        "1 meldingen, 2 een familiebestand is niet te lezen.",
        "Checks the family in FOLDER (Pers.txt, Part.txt, Foto, Text): first the messages of\n"
        "reading it, then what reading accepts but a reader would call a mistake, each as\n"
        "'file:line: message'. Writes nothing. Exit status: 0 nothing found, 1 messages,\n"
        "2 a family file cannot be read."));
    const QCommandLineOption taal(QStringLiteral("lang"),
                                  Hulp("taal van de meldingen: nl (standaard) of en",
                                       "language of the messages: nl (default) or en"),
                                  QStringLiteral("nl|en"), QStringLiteral("nl"));
    const QCommandLineOption stil({QStringLiteral("q"), QStringLiteral("quiet")},
                                  Hulp("alleen het aantal meldingen",
                                       "only the number of findings"));
    pars.addOption(taal);
    pars.addOption(stil);
    pars.addPositionalArgument(QStringLiteral("FOLDER"),
                               Hulp("de map van de familie", "the family's folder"));
    if (!Lees_Opti(pars))
        return 2;
    const QString st_taal = pars.value(taal);
    const QStringList args = pars.positionalArguments();
    if (args.size() != 1 || (st_taal != QLatin1String("nl") && st_taal != QLatin1String("en"))) {
        Fout(Hulp("gebruik: ", "usage: ")
             + QStringLiteral("telgboek-check [--lang nl|en] [--quiet] FOLDER"));
        return 2;
    }
    QString voor;
    if (!Test_Map(args.at(0), voor))
        return 2;

    const bool bl_stil = pars.isSet(stil);
    const bool bl_en = st_taal == QLatin1String("en");
    int aant = 0, over = 0;
    const Meld_Plek meld = [&](const Meld_Regl &m) {
        if (!m.bl_info)
            ++aant;
        if (m.bl_over)
            ++over;
        if (bl_stil)
            return;
        Meld_Regl t = m;
        t.text = Toon_Regl(Meld_Taal(m.text, bl_en ? 2 : 1));
        Uit(voor + Plek_Text(t) + QLatin1Char('\n'));
    };
    const Fami_Ptr fami = Lees_Fami(args.at(0), meld);
    const bool bl_gelz = fami != nullptr;
    if (bl_gelz)
        Test_Fami(*fami, bl_en ? 2 : 1, meld);
    if (bl_stil) {
        Uit(QString::number(aant) + QLatin1Char('\n'));
    } else if (bl_gelz) {
        const Fami &fa = *fami;
        int part = 0; // the couple every load adds is no line of the file
        for (unsigned k = 1; k < fa.wd_aant_part; ++k)
            part += fa.ar_part[k].nr > 0;
        const char *st = bl_en ? "%1 persons and %2 partnerships read, %3 lines skipped, %4 findings"
                               : "%1 personen en %2 partnerschappen gelezen, %3 regels "
                                 "overgeslagen, %4 meldingen";
        Fout(QString::fromLatin1(st).arg(fa.wd_aant_pers - 1).arg(part).arg(over).arg(aant - over));
    }
    if (!Slot_Uit())
        return 2;
    return !bl_gelz ? 2 : aant > 0 ? 1 : 0;
}
