// telgboek-chart FOLDER --chart KIND --person CODE --out FILE: puts one
// view of the family in FOLDER on paper as PDF, or on one sheet as SVG or
// PNG, with the drawing the windows print with. It opens no window.
// Exit status: 0 written, 1 written with messages (about the family files),
// 2 nothing written.
#include "chart/Blad_Bron.h"
#include "chart/Kaar_Blad.h"
#include "chart/Schr_Blad.h"
#include "chart/Tabl_Lijs.h"
#include "cli/Cli_Map.h"
#include "common/Hulp_Text.h"
#include "common/Text_Kaar.h"
#include "common/Unit_Glob.h"
#include "family/Lees_Fami.h"
#include "family/Levn_Rijn.h"
#include "family/Paar_Tabl.h"
#include "family/Sort_Text.h"
#include "family/Unit_Fami.h"
#include "family/Unit_Zoek.h"

#include <QCommandLineParser>
#include <QDir>
#include <QRegularExpression>
#include <QGuiApplication>
#include <cstdio>

// What goes on paper for chart st of person p; null for an unknown kind.
static std::unique_ptr<Blad_Bron> Maak(const Fami &fa, const QString &st, uint32_t p, int gen, bool foto, bool wand)
{
    const QString voet = Voet_Text(fa);
    // The lists are of the whole family, p may be 0.
    if (st.startsWith(QLatin1String("list")) && st.size() == 5 && st.at(4) >= QLatin1Char('1')
        && st.at(4) <= QLatin1Char('5')) {
        // The digit itself is the sort number: list3 gives by_sort 3 and takes its title from
        // Text_Paar(21). The test above lets 1 to 5 through, so list6 falls on to the end of the
        // function and gives null.
        const uint8_t by_sort = uint8_t(st.at(4).unicode() - '0');
        return std::make_unique<Tabl_Bron>(
            Text_Paar(18 + by_sort), voet,
            std::vector<rd_tabl>{Tabl_Lijs(Lijs_Sort(fa, by_sort), Kolm_Sort())});
    }
    // Zoek_Paar fills these three for the couple and g212 views. When it finds no couple, link is
    // put back to p, whatever the call left in it, so both views start from the person asked for.
    uint32_t link = p, rech = 0, part = 0;
    if (!Zoek_Paar(fa, p, link, rech, part))
        link = p;
    if (st == QLatin1String("couple"))
        return std::make_unique<Tabl_Bron>(Kaar_Text(KAAR_GEZN), voet, Tabl_Gezn(fa, link, rech, part));
    // This chart and gen5 pass false where pedigree and descendants pass wand, so the choice of a
    // poster does not reach these two through that argument.
    if (st == QLatin1String("g212"))
        return std::make_unique<Kaar_Bron>(fa, Kaar_G212(fa, link, rech, part),
                                           QStringLiteral("2-1-2 Generaties"), voet, foto, false);
    if (st == QLatin1String("gen5"))
        return std::make_unique<Kaar_Bron>(fa, Kaar_Gen5(fa, p), Text_Paar(8), voet, foto, false);
    if (st == QLatin1String("lineage"))
        return std::make_unique<Tabl_Bron>(Text_Paar(9), voet, std::vector<rd_tabl>{Tabl_Reek(fa, p)});
    if (st == QLatin1String("life")) {
        // The life course as the main window opens it for this person, with
        // every history theme of the family.
        Levn_Rijn rijn(fa);
        // Vuln has to come before Tabl_Levn, which makes its table from rijn. by_taal is no
        // parameter here: main sets it from --lang before it calls Maak.
        rijn.Vuln(Levn_Pers(fa, p), Hist_Alle(fa));
        return std::make_unique<Tabl_Bron>(Text_Paar(7) + QStringLiteral(": ") + Naam_Pers(fa, p, 1),
                                           voet, std::vector<rd_tabl>{Tabl_Levn(rijn, by_taal)});
    }
    const QString titl = Naam_Pers(fa, p, 1);
    if (st == QLatin1String("pedigree"))
        return std::make_unique<Kaar_Bron>(fa, Kaar_Kwar(fa, p, gen),
                                           Kaar_Text(KAAR_KWAR) + QStringLiteral(": ") + titl, voet,
                                           foto, wand);
    if (st == QLatin1String("descendants"))
        return std::make_unique<Kaar_Bron>(fa, Kaar_Pare(fa, p, gen),
                                           Kaar_Text(KAAR_PARE) + QStringLiteral(": ") + titl, voet,
                                           foto, wand);
    // main does not test the kind beforehand, so a word that matches nothing above ends here after
    // the family has been read, and main turns the null into exit status 2.
    return nullptr;
}

// Works in a fixed order: arguments, folder, family, person, view, paper, file. A step that fails
// returns 2 at once, so a bad number or paper size is refused before the family is read, and the
// file is written last.
int main(int argc, char *argv[])
{
    Cli_Begn(argc, argv);
    // Fonts and pictures need QtGui, not a display: without one, the
    // offscreen platform serves.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform while this object is constructed, so QT_QPA_PLATFORM has to be set
    // before it. The test above leaves a value that the user set as it is.
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("telgboek-chart"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TELGBOEK_VERSIE));

    QCommandLineParser pars;
    pars.setApplicationDescription(Hulp(
        "Zet een overzicht van de familie in FOLDER op papier (PDF) of op een vel (SVG, PNG),\n"
        "gekozen door de extensie van --out. Afsluitstatus: 0 geschreven, 1 geschreven met\n"
        "meldingen over de familiebestanden, 2 niets geschreven.",
        "Puts a view of the family in FOLDER on paper (PDF) or on one sheet (SVG, PNG),\n"
        "chosen by the extension of --out. Exit status: 0 written, 1 written with messages\n"
        "about the family files, 2 nothing written."));
    const QCommandLineOption o_kaar(
        QStringLiteral("chart"),
        Hulp("couple, g212, gen5, lineage, life, list1 ... list5, pedigree of descendants",
             "couple, g212, gen5, lineage, life, list1 ... list5, pedigree or descendants"),
        Hulp("soort", "kind"));
    const QCommandLineOption o_pers(
        QStringLiteral("person"),
        Hulp("code van de persoon (niet bij de lijsten)", "code of the person (not for the lists)"),
        QStringLiteral("CODE"));
    // The default is text and goes through the same toInt as a typed value, so gen is 4 without
    // the option.
    const QCommandLineOption o_gen(
        QStringLiteral("generations"),
        Hulp("generaties van pedigree (2-12) of descendants (standaard 4)",
             "generations of pedigree (2-12) or descendants (default 4)"),
        QStringLiteral("N"), QStringLiteral("4"));
    const QCommandLineOption o_papr(
        QStringLiteral("paper"),
        Hulp("A4 (standaard), A3, A2, A1, A0, letter of poster (alles op een vel A0)",
             "A4 (default), A3, A2, A1, A0, letter or poster (all on one sheet of A0)"),
        Hulp("papier", "paper"), QStringLiteral("A4"));
    const QCommandLineOption o_ligg(QStringLiteral("landscape"), Hulp("liggend", "landscape"));
    // Papr_Blad is told of --landscape but not of this option. It does its work further on, where
    // it stops a wide chart from turning the paper.
    const QCommandLineOption o_staa(
        QStringLiteral("portrait"),
        Hulp("staand (standaard, behalve voor een kaart die breder is dan hoog)",
             "portrait (default, except for a chart wider than high)"));
    const QCommandLineOption o_foto(QStringLiteral("photos"),
                                    Hulp("met foto's", "with photographs"));
    const QCommandLineOption o_taal(QStringLiteral("lang"),
                                    Hulp("nl (standaard) of en", "nl (default) or en"),
                                    QStringLiteral("nl|en"), QStringLiteral("nl"));
    const QCommandLineOption o_bree(
        QStringLiteral("width"),
        Hulp("breedte van een PNG in pixels (standaard 300 dpi)",
             "width of a PNG in pixels (default 300 dpi)"),
        QStringLiteral("px"), QStringLiteral("0"));
    const QCommandLineOption o_uit(QStringLiteral("out"),
                                   Hulp("FILE.pdf, .svg of .png", "FILE.pdf, .svg or .png"),
                                   QStringLiteral("FILE"));
    for (const auto *o :
         {&o_kaar, &o_pers, &o_gen, &o_papr, &o_ligg, &o_staa, &o_foto, &o_taal, &o_bree, &o_uit})
        pars.addOption(*o);
    pars.addPositionalArgument(QStringLiteral("FOLDER"),
                               Hulp("de map van de familie", "the family's folder"));
    if (!Lees_Opti(pars))
        return 2;

    const QStringList args = pars.positionalArguments();
    const QString st_kaar = pars.value(o_kaar), st_taal = pars.value(o_taal);
    const QString st_papr = pars.value(o_papr);
    bool gen_ok = false, bree_ok = false;
    const int gen = pars.value(o_gen).toInt(&gen_ok), bree = pars.value(o_bree).toInt(&bree_ok);
    // Made absolute before the folder is tested and read, so a relative name counts from where the
    // program was started.
    const QString uit = QDir::current().absoluteFilePath(pars.value(o_uit));
    // The part after the last dot in small letters: Boom.v2.PDF gives pdf. A name without a dot
    // gives an empty text, which the check below refuses.
    const QString ext = QFileInfo(uit).suffix().toLower();
    QPageLayout blad = Papr_Blad(st_papr, pars.isSet(o_ligg));
    // A list is of the whole family; every other view is of one person.
    const bool bl_lijs = QRegularExpression(QStringLiteral("^list[1-5]$")).match(st_kaar).hasMatch();
    // The limit of 12 holds for pedigree alone: pedigree with 13 generations is refused,
    // descendants with 13 goes on. The number has to be valid even for a view that does not use
    // it. The paper name is judged by whether blad came out valid.
    if (args.size() != 1 || !pars.isSet(o_kaar) || (!bl_lijs && !pars.isSet(o_pers))
        || !pars.isSet(o_uit)
        || (st_taal != QLatin1String("nl") && st_taal != QLatin1String("en")) || !gen_ok || gen < 1
        || (st_kaar == QLatin1String("pedigree") && (gen < 2 || gen > 12)) || !bree_ok || bree < 0
        || !blad.isValid() || (pars.isSet(o_ligg) && pars.isSet(o_staa))
        || !QStringList{QStringLiteral("pdf"), QStringLiteral("svg"), QStringLiteral("png")}
                .contains(ext)) {
        Fout(Hulp("gebruik: ", "usage: ") + QStringLiteral(
            "telgboek-chart FOLDER --chart couple|g212|gen5|lineage|life|list1..list5|"
            "pedigree|descendants [--person CODE] [--generations N] "
            "[--paper A4|A3|letter|poster] [--landscape|--portrait] [--photos] [--lang en] "
            "--out FILE.pdf|svg|png"));
        return 2;
    }
    QString voor;
    if (!Test_Map(args.at(0), voor))
        return 2;
    // Set before Lees_Fami, because meld reads it for each message, and before Maak, which reads
    // it for the life view.
    by_taal = st_taal == QLatin1String("en") ? 2 : 1;

    int aant = 0;
    // Lees_Fami reports through this. Messages with bl_info are printed but not counted, so a
    // family that gives no others still ends with status 0.
    const Meld_Plek meld = [&](const Meld_Regl &m) {
        if (!m.bl_info)
            ++aant;
        Meld_Regl t = m;
        t.text = Toon_Regl(Meld_Taal(m.text, by_taal));
        Fout(voor + Plek_Text(t));
    };
    const Fami_Ptr fami = Lees_Fami(args.at(0), meld);
    if (!fami)
        return 2;
    const Fami &fa = *fami;

    // Place 0 stands for nobody, so the search starts at 1 and p == 0 doubles as the sign to go
    // on. With wd_aant_pers 4 it tries places 1 to 3. If two persons share a code, the one with
    // the lower place is taken.
    uint32_t p = 0;
    for (unsigned i = 1; i < fa.wd_aant_pers && p == 0; ++i)
        if (fa.ar_pers[i].st_code() == pars.value(o_pers))
            p = uint32_t(i);
    // A list without --person may go on with p 0. A list given a code that names nobody is refused
    // like the other views.
    if (p == 0 && !(bl_lijs && !pars.isSet(o_pers))) {
        Fout(Hulp("telgboek-chart: geen persoon met code \"%1\"",
                  "telgboek-chart: no person with code \"%1\"")
                 .arg(Toon_Regl(pars.value(o_pers))));
        return 2;
    }
    // On a poster the whole chart goes on one sheet; on smaller paper a
    // wall chart is tiled over pages with an index.
    const bool wand = st_papr.compare(QLatin1String("poster"), Qt::CaseInsensitive) != 0;
    std::unique_ptr<Blad_Bron> bron = Maak(fa, st_kaar, p, gen, pars.isSet(o_foto), wand);
    if (!bron) {
        Fout(Hulp("telgboek-chart: onbekende soort \"%1\"", "telgboek-chart: unknown kind \"%1\"")
                 .arg(Toon_Regl(st_kaar)));
        return 2;
    }
    // A chart wider than high goes on landscape paper, as in the windows,
    // unless the orientation is given.
    if (!pars.isSet(o_ligg) && !pars.isSet(o_staa) && dynamic_cast<Kaar_Bron *>(bron.get())) {
        // The cast leaves tables out, so they keep the orientation from Papr_Blad. A chart of 300
        // by 200 turns the paper; one of 200 by 200 does not, since the test is strict.
        const QSizeF heel = bron->Heel();
        if (heel.width() > heel.height())
            blad.setOrientation(QPageLayout::Landscape);
    }
    // A chart too large to read on one sheet is not drawn there at all.
    QString fout = Te_Klei(*bron, uit, blad, bree);
    if (!fout.isEmpty()) {
        Fout(QStringLiteral("telgboek-chart: ") + fout);
        return 2;
    }
    // fout is empty at this point, so any text in it after a failure comes from the writer, and it
    // is added to the message when there is one.
    if (!Schr_Best(*bron, uit, blad, st_kaar, bree, &fout)) {
        Fout(QStringLiteral("telgboek-chart: ") + Kaar_Text(KAAR_FOUT).arg(uit)
             + (fout.isEmpty() ? QString() : QLatin1Char(' ') + fout));
        return 2;
    }
    return aant > 0 ? 1 : 0;
}
