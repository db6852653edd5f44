// telgboek-web FOLDER OUT [--lang nl|en|both] [--living hide|names|show]
// [--title TEXT] [--force]: the family in FOLDER as a static web site in
// OUT. Only files whose content changed are written; a folder that holds
// other files and no site of ours is written into only with --force. Exit status: 0 written, 1
// written with messages on standard error, 2 nothing written.
#include "cli/Cli_Map.h"
#include "common/Hulp_Text.h"
#include "cli/Web_Site.h"
#include "family/Lees_Fami.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

// Settles the options and both folders before the family is read, and has the output folder
// accepted before the first page is made. Messages about the family and failures in writing come
// together in the exit status.
int main(int argc, char *argv[])
{
    Cli_Begn(argc, argv);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("telgboek-web"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TELGBOEK_VERSIE));

    QCommandLineParser pars;
    pars.setApplicationDescription(Hulp(
        "Maakt van de familie in FOLDER een website van vaste pagina's in OUT, te openen\n"
        "vanaf een USB-stick of elke webserver. Wie nog kan leven, wordt standaard\n"
        "verborgen; telefoon en e-mail komen er nooit op.",
        "Makes the family in FOLDER a web site of static pages in OUT, to be opened from\n"
        "a USB stick or any web server. Whoever may still be alive is hidden by default;\n"
        "telephone and e-mail never go on it."));
    pars.addPositionalArgument(QStringLiteral("FOLDER"),
                               Hulp("de map van de familie", "the family's folder"));
    pars.addPositionalArgument(QStringLiteral("OUT"),
                               Hulp("de map van de website", "the web site's folder"));
    const QCommandLineOption taal(QStringLiteral("lang"),
                                  Hulp("nl, en of both (standaard nl)", "nl, en or both (default nl)"),
                                  QStringLiteral("nl|en|both"), QStringLiteral("nl"));
    const QCommandLineOption levd(QStringLiteral("living"),
                                  Hulp("levenden: hide (standaard), names of show",
                                       "the living: hide (default), names or show"),
                                  QStringLiteral("hide|names|show"), QStringLiteral("hide"));
    const QCommandLineOption titl(QStringLiteral("title"),
                                  Hulp("de titel van de website", "the web site's title"),
                                  QStringLiteral("TEXT"));
    const QCommandLineOption forc(QStringLiteral("force"),
                                  Hulp("ook schrijven in een map die niet leeg is en geen website "
                                       "van telgboek-web bevat; bestanden met dezelfde naam "
                                       "worden overschreven",
                                       "writes into a folder too that is not empty and holds no "
                                       "site of telgboek-web; files of the same name are "
                                       "overwritten"));
    pars.addOptions({taal, levd, titl, forc});
    if (!Lees_Opti(pars))
        return 2;
    const QStringList args = pars.positionalArguments();
    if (args.size() != 2) {
        Fout(QStringLiteral("gebruik: telgboek-web FOLDER OUT [--lang nl|en|both] "
                            "[--living hide|names|show] [--title TEXT] [--force]"));
        return 2;
    }
    // nl and hide are accepted below without setting anything, so they mean whatever Web_Opti
    // starts with. A change of its defaults changes these two options and the help text has to
    // follow.
    Web_Opti opti;
    const QString st_taal = pars.value(taal), st_levd = pars.value(levd);
    if (st_taal == QLatin1String("en"))
        opti.talen = {2};
    else if (st_taal == QLatin1String("both"))
        opti.talen = {1, 2};
    else if (st_taal != QLatin1String("nl")) {
        Fout(QStringLiteral("telgboek-web: --lang is nl, en of both, niet \"%1\"").arg(st_taal));
        return 2;
    }
    // The same pattern as for the language: a known word sets the value, hide leaves the default,
    // and anything else is refused before a folder is touched.
    if (st_levd == QLatin1String("names"))
        opti.toon = Levd_Toon::Naam;
    else if (st_levd == QLatin1String("show"))
        opti.toon = Levd_Toon::Alle;
    else if (st_levd != QLatin1String("hide")) {
        Fout(QStringLiteral("telgboek-web: --living is hide, names of show, niet \"%1\"").arg(st_levd));
        return 2;
    }

    // The output is named from where the program was started; the family's
    // files are read from inside its folder.
    const QString uit = QFileInfo(args.at(1)).absoluteFilePath();
    QString voor;
    if (!Test_Map(args.at(0), voor))
        return 2;
    const QDir fami_map(args.at(0));
    // Compared as folders and not as typed text, so a relative FOLDER and the absolute uit are
    // recognised as the same place. A folder inside the family's folder passes this test.
    if (QDir(uit) == fami_map) {
        Fout(QStringLiteral("telgboek-web: OUT mag niet de map van de familie zelf zijn"));
        return 2;
    }
    // Without --title the name of the family's folder becomes the title. The absolute path makes
    // this work for a FOLDER given as a dot: started in /data/familie, it gives familie. An empty
    // --title counts as given and leaves the title empty.
    opti.titl = pars.isSet(titl) ? pars.value(titl) : QFileInfo(fami_map.absolutePath()).fileName();
    int aant = 0;
    // Messages are in English only when the site is in English alone; with both they are in Dutch.
    // Each one counts towards exit status 1.
    const Meld_Plek meld = [&](const Meld_Regl &m) {
        Meld_Regl t = m;
        t.text = Toon_Regl(Meld_Taal(m.text, opti.talen == std::vector<uint8_t>{2} ? 2 : 1));
        Fout(voor + Plek_Text(t));
        ++aant;
    };
    const Fami_Ptr fami = Lees_Fami(args.at(0), meld);
    if (!fami)
        return 2;
    const Fami &fa = *fami;

    Web_Schr schr(uit);
    QString fout;
    // Must come before the site is made: here the output folder is accepted or refused, with
    // --force passed along, and the reason for a refusal comes back in fout.
    if (!schr.Begn(fout, pars.isSet(forc))) {
        Fout(QStringLiteral("telgboek-web: \"%1\": %2").arg(args.at(1), fout));
        return 2;
    }
    Web_Site site(fa, opti, schr);
    // The pages go out through schr, so Slot has to wait until Maak is done. Its result says
    // whether the writing went well as a whole.
    site.Maak();
    const bool goed = schr.Slot();
    // schr.Fout() gives the failures that the writer gathered; the plain Fout prints each of them
    // on standard error.
    for (const QString &f : schr.Fout())
        Fout(f);
    const Web_Stat &s = schr.Stat();
    // A failure gives 2 only if no file was written and none was found unchanged. With three files
    // written and one failed, the summary is still printed and the status is 1.
    if (!goed && s.schr == 0 && s.gelk == 0)
        return 2;
    // The cast makes the number fit %lld whatever integer type s.byte has.
    std::printf("%d geschreven, %d ongewijzigd, %d verwijderd, %lld bytes\n", s.schr, s.gelk, s.weg,
                static_cast<long long>(s.byte));
    return aant > 0 || !goed ? 1 : 0;
}
