// telgboek-gedcom FOLDER [OUT.ged]: the family in FOLDER as GEDCOM 5.5.1,
// to standard output or written atomically to OUT.ged. It opens no window.
// Exit status: 0 written, 1 written with messages on standard error, 2 not
// written (no family, no output file, wrong arguments).
// telgboek-gedcom --import IN.ged [--media DIR]... FOLDER: the other way (also
// from a GEDZIP archive), into a new family folder, with the same exit status
// for imported. Pictures come only from IN.ged's folder and below, and from
// the DIRs named.
#include "cli/Cli_Map.h"
#include "common/Hulp_Text.h"
#include "family/Impo_Gedc.h"
#include "family/Lees_Fami.h"
#include "family/Schr_Gedc.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>

namespace {

// Handles the --import way after main has parsed the options. FOLDER is the one positional
// argument here, and IN.ged is the value of --import. The options are looked up by name, so these
// names must stay the same as those main adds to the parser.
int Impo(const QCommandLineParser &pars, const QStringList &args)
{
    const QString taal = pars.value(QStringLiteral("lang"));
    // The language is tested here and not in main, because the export does not read --lang.
    if (args.size() != 1 || (taal != QLatin1String("nl") && taal != QLatin1String("en"))) {
        Fout(QStringLiteral("gebruik: telgboek-gedcom --import IN.ged [--lang nl|en] "
                            "[--report FILE] [--media DIR]... FOLDER"));
        return 2;
    }
    Impo_Opti opti;
    for (const QString &map : pars.values(QStringLiteral("media"))) {
        // One DIR that is no folder stops the whole import before Impo_Gedc is called, so a
        // mistyped name leaves no half-filled family folder behind.
        if (!QFileInfo(map).isDir()) {
            Fout(QStringLiteral("telgboek-gedcom: --media \"%1\" is geen map").arg(map));
            return 2;
        }
        opti.ar_media << map;
    }
    // An empty name counts as no report, the same as leaving the option out.
    const QString st_rapp = pars.value(QStringLiteral("report"));
    QStringList rapp;
    // Each message goes to standard error at once and is kept for the report file. The language is
    // handed to Impo_Gedc, so the text is not translated here as main does for the export.
    const Meld_Plek meld = [&](const Meld_Regl &m) {
        Fout(Plek_Text(m));
        rapp << Plek_Text(m);
    };
    const Impo_Uitk uitk = Impo_Gedc(pars.value(QStringLiteral("import")), args.at(0),
                                     taal == QLatin1String("en") ? 2 : 1, meld,
                                     !st_rapp.isEmpty(), opti);
    // Remembers a failed report apart from the import itself. An import that was done then ends
    // with 1 even without messages, while one that was not done gives 2 whatever happened to the
    // report.
    bool bl_fout = false;
    if (!st_rapp.isEmpty()) {
        // Written whether or not the import succeeded. Two messages a and b give two lines, each
        // with its line end; without messages the file holds a single line end.
        QSaveFile file(st_rapp);
        const QByteArray data = (rapp.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
        // The order matters: commit is reached only after a complete write, and it is what puts
        // the file in place. Without it QSaveFile drops what it wrote, and an older report of that
        // name stays as it was.
        if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
            Fout(QStringLiteral("telgboek-gedcom: kan \"%1\" niet schrijven: %2")
                     .arg(st_rapp, file.errorString()));
            bl_fout = true;
        }
    }
    // A report that could not be written is a message too.
    return !uitk.bl_gedn ? 2 : uitk.aant_meld > 0 || bl_fout ? 1 : 0;
}

} // namespace

// Parses the options once for both ways and leaves for Impo as soon as --import is set. The export
// then loads the family, builds the whole GEDCOM text in memory and writes it last, so a family
// that cannot be read leaves an existing OUT.ged untouched.
int main(int argc, char *argv[])
{
    Cli_Begn(argc, argv);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("telgboek-gedcom"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TELGBOEK_VERSIE));

    QCommandLineParser pars;
    pars.setApplicationDescription(Hulp(
        "Schrijft de familie in FOLDER (Pers.txt, Part.txt, Foto, Text) als GEDCOM 5.5.1 in "
        "UTF-8,\nnaar OUT.ged of naar de standaarduitvoer. Wat niet over te nemen is, staat op "
        "de\nstandaardfoutuitvoer als 'bestand:regel: melding'.\n"
        "Met --import IN.ged maakt het van een GEDCOM-bestand of GEDZIP-archief een nieuwe\n"
        "familiemap FOLDER.",
        "Writes the family in FOLDER (Pers.txt, Part.txt, Foto, Text) as GEDCOM 5.5.1 in "
        "UTF-8,\nto OUT.ged or to standard output. What cannot be carried over is told on "
        "standard\nerror as 'file:line: message'.\n"
        "With --import IN.ged it makes a GEDCOM file or GEDZIP archive a new family folder FOLDER."));
    // These descriptions serve the help text. The parser does not enforce how many arguments are
    // given, so the export counts them below and Impo does so for itself.
    pars.addPositionalArgument(QStringLiteral("FOLDER"),
                               Hulp("de map van de familie", "the family's folder"));
    pars.addPositionalArgument(QStringLiteral("OUT.ged"),
                               Hulp("het GEDCOM-bestand; zonder: standaarduitvoer",
                                    "the GEDCOM file; without it: standard output"),
                               QStringLiteral("[OUT.ged]"));
    pars.addOption({QStringLiteral("import"),
                    Hulp("leest IN.ged (GEDCOM of GEDZIP) in een nieuwe familiemap FOLDER; wat "
                         "niet over te nemen is, staat in het verslag",
                         "reads IN.ged (GEDCOM or GEDZIP) into a new family folder FOLDER; what "
                         "cannot be carried over is in the report"),
                    QStringLiteral("IN.ged")});
    pars.addOption({QStringLiteral("lang"),
                    Hulp("taal van het verslag: nl of en", "language of the report: nl or en"),
                    QStringLiteral("nl|en"), QStringLiteral("nl")});
    pars.addOption({QStringLiteral("report"),
                    Hulp("schrijft het verslag ook naar FILE en als Import.txt in de "
                         "nieuwe map",
                         "writes the report to FILE too, and as Import.txt in the new folder"),
                    QStringLiteral("FILE")});
    pars.addOption({QStringLiteral("media"),
                    Hulp("neemt foto's ook uit DIR (herhaalbaar); anders alleen uit de map van "
                         "IN.ged en daaronder",
                         "takes pictures from DIR too (repeatable); otherwise only from IN.ged's "
                         "folder and below"),
                    QStringLiteral("DIR")});
    if (!Lees_Opti(pars))
        return 2;
    const QStringList args = pars.positionalArguments();
    // Has to come before the count of arguments, because the two ways accept different numbers:
    // import takes one, export one or two.
    if (pars.isSet(QStringLiteral("import")))
        return Impo(pars, args);
    if (args.size() < 1 || args.size() > 2) {
        Fout(QStringLiteral("gebruik: telgboek-gedcom FOLDER [OUT.ged]"));
        return 2;
    }

    // The output is named from where the program was started; the family's
    // files are read from inside its folder.
    const QString uit = args.size() == 2 ? QFileInfo(args.at(1)).absoluteFilePath() : QString();
    // Standard output most often goes to a file where the program started.
    const QString basis = uit.isEmpty() ? QDir::currentPath() : QFileInfo(uit).absolutePath();
    QString voor;
    if (!Test_Map(args.at(0), voor))
        return 2;
    int aant = 0;
    // Serves both Lees_Fami and Schr_Gedc, so aant adds up what was told while reading and while
    // converting. The messages are put in the language by_hulp, not in that of --lang.
    const Meld_Plek meld = [&](const Meld_Regl &m) {
        Meld_Regl t = m;
        t.text = Toon_Regl(Meld_Taal(m.text, by_hulp));
        Fout(voor + Plek_Text(t));
        ++aant;
    };
    const Fami_Ptr fami = Lees_Fami(args.at(0), meld);
    if (!fami)
        return 2;
    const Fami &fa = *fami;
    // basis is the folder where the output will lie, or the current folder when the text goes to
    // standard output.
    const QByteArray data = Schr_Gedc(fa, QCoreApplication::applicationVersion(), meld, basis);

    if (uit.isEmpty()) {
        // The flush is part of the test because stdio buffers: on a full disk fwrite can report
        // every byte as taken while the error shows only when the buffer is emptied.
        if (std::fwrite(data.constData(), 1, size_t(data.size()), stdout) != size_t(data.size())
            || std::fflush(stdout) != 0) {
            Fout(QStringLiteral("telgboek-gedcom: kan de standaarduitvoer niet schrijven"));
            return 2;
        }
    } else {
        // The new text replaces OUT.ged at the commit, so after a failure an earlier file is still
        // whole. The message names the file as it was typed, not by its absolute path.
        QSaveFile file(uit);
        if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
            Fout(QStringLiteral("telgboek-gedcom: kan \"%1\" niet schrijven: %2")
                     .arg(args.at(1), file.errorString()));
            return 2;
        }
    }
    return aant > 0 ? 1 : 0;
}
