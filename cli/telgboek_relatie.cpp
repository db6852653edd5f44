// telgboek-relatie [--lang en] [--all] FOLDER CODE1 CODE2: how the person
// with CODE2 is related to the person with CODE1, one line per
// relationship, nearest first: the term, the degree, the codes of the
// common ancestors and the path, separated by tabs.
// Exit status: 0 related, 1 not related, 2 a code that names nobody (or no
// family, wrong arguments).
#include "cli/Cli_Map.h"
#include "common/Hulp_Text.h"
#include "family/Lees_Fami.h"
#include "family/Unit_Fami.h"
#include "family/Zoek_Verw.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

namespace {

// Makes one line of four columns from a relationship whose persons are places in fa.ar_pers.
// ar_pad must hold at least one person, because its front is taken untested, and ar_stap needs one
// step for each person after the first.
QString Regl(const Fami &fa, const rd_verw &v, uint8_t taal)
{
    QStringList voor;
    for (uint32_t x : v.ar_voor)
        voor << fa.ar_pers[x].st_code();
    // Starts with the first code and then adds a step sign and a code per person. Persons A, B and
    // C with the steps > and < give A>B<C: up from A to the parent B, down to B's child C.
    QString pad = fa.ar_pers[v.ar_pad.front()].st_code();
    for (size_t i = 1; i < v.ar_pad.size(); ++i)
        pad += QLatin1Char(v.ar_stap[i - 1]) + fa.ar_pers[v.ar_pad[i]].st_code();
    // The dash keeps the third column filled when there is no common ancestor, so a program that
    // splits on tabs finds the path in the fourth column each time. Ancestors M and V are written
    // as M+V.
    return QStringList{Verw_Term(fa, v, taal), QString::number(v.graad),
                       voor.isEmpty() ? QStringLiteral("-") : voor.join(QLatin1Char('+')), pad}
        .join(QLatin1Char('\t'));
}

} // namespace

// Looks up both codes, has Zoek_Verw search once and prints the answer in one go. Standard output
// carries the answer and standard error the rest, so the output can be read by another program.
int main(int argc, char *argv[])
{
    Cli_Begn(argc, argv);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("telgboek-relatie"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TELGBOEK_VERSIE));

    QCommandLineParser pars;
    pars.setApplicationDescription(Hulp(
        "Hoe de persoon met CODE2 verwant is aan de persoon met CODE1, in de familie in\n"
        "FOLDER: een regel per verwantschap, de naaste eerst, met tabs tussen de term, de\n"
        "graad, de codes van de gemeenschappelijke voorouders (+ tussen een paar, - als er\n"
        "geen zijn) en de weg van CODE1 naar CODE2 (> naar een ouder, < naar een kind,\n"
        "= naar een partner). Afsluitstatus: 0 verwant, 1 niet verwant, 2 een code noemt\n"
        "niemand.",
        "How the person with CODE2 is related to the person with CODE1, in the family in\n"
        "FOLDER: one line per relationship, the nearest first, with tabs between the term,\n"
        "the degree, the codes of the common ancestors (+ between a couple, - when there\n"
        "are none) and the path from CODE1 to CODE2 (> to a parent, < to a child, = to a\n"
        "partner). Exit status: 0 related, 1 not related, 2 a code names nobody."));
    const QCommandLineOption taal(QStringLiteral("lang"),
                                  Hulp("taal van de termen: nl (standaard) of en",
                                       "language of the terms: nl (default) or en"),
                                  QStringLiteral("nl|en"), QStringLiteral("nl"));
    const QCommandLineOption alle(QStringLiteral("all"),
                                  Hulp("ook verwantschap door huwelijk",
                                       "relationships by marriage too"));
    pars.addOption(taal);
    pars.addOption(alle);
    pars.addPositionalArgument(QStringLiteral("FOLDER"),
                               Hulp("de map van de familie", "the family's folder"));
    pars.addPositionalArgument(QStringLiteral("CODE1"),
                               Hulp("de eerste persoon", "the first person"));
    pars.addPositionalArgument(QStringLiteral("CODE2"),
                               Hulp("de tweede persoon", "the second person"));
    if (!Lees_Opti(pars))
        return 2;
    const QString st_taal = pars.value(taal);
    const QStringList args = pars.positionalArguments();
    // The three names are counted here because the parser itself does not enforce their number.
    if (args.size() != 3 || (st_taal != QLatin1String("nl") && st_taal != QLatin1String("en"))) {
        Fout(Hulp("gebruik: ", "usage: ")
             + QStringLiteral("telgboek-relatie [--lang nl|en] [--all] FOLDER CODE1 CODE2"));
        return 2;
    }
    QString voor;
    if (!Test_Map(args.at(0), voor))
        return 2;
    // The loaders' messages are telgboek-check's business; only what stops
    // the search is told here.
    const uint8_t by_taal_uit = st_taal == QLatin1String("en") ? 2 : 1;
    // Passes on a message only when its nr is 0 and it is not marked bl_info. Nothing is counted,
    // so the loaders' messages do not change the exit status.
    const Meld_Plek meld = [&](const Meld_Regl &m) {
        if (m.nr == 0 && !m.bl_info) {
            Meld_Regl t = m;
            t.text = Toon_Regl(Meld_Taal(m.text, by_taal_uit));
            Fout(voor + Plek_Text(t));
        }
    };
    const Fami_Ptr fami = Lees_Fami(args.at(0), meld);
    if (!fami)
        return 2;
    const Fami &fa = *fami;

    // args holds the folder at 0, so i 0 reads CODE1 at 1 and i 1 reads CODE2 at 2. Pers_Code
    // gives 0 for a code that names nobody. If both are wrong, only the first is told.
    uint32_t wd_pers[2];
    for (int i = 0; i < 2; ++i) {
        wd_pers[i] = fa.Pers_Code(args.at(i + 1));
        if (wd_pers[i] == 0) {
            Fout(Hulp("%1Pers.txt: geen persoon met code \"%2\"",
                      "%1Pers.txt: no person with code \"%2\"")
                     .arg(voor, Toon_Regl(args.at(i + 1))));
            return 2;
        }
    }
    // Receives how many relationships the search found but left out of its result.
    size_t meer = 0;
    // The order of the two persons counts: the first is the one the path starts from, and the term
    // says what the second is to the first.
    const std::vector<rd_verw> ar =
        Zoek_Verw(Verw_Fami(fa), wd_pers[0], wd_pers[1], pars.isSet(alle), &meer);
    QString uit;
    for (const rd_verw &v : ar)
        uit += Regl(fa, v, by_taal_uit) + QLatin1Char('\n');
    // No relationship is an answer too: it goes to standard output like the others, and the exit
    // status 1 tells it apart.
    if (ar.empty())
        uit = (by_taal_uit == 1 ? QStringLiteral("niet verwant") : QStringLiteral("not related")) +
              QLatin1Char('\n');
    Uit(uit);
    // Output that could not be completed gives 2, even when relationships were found, so a cut-off
    // list is not taken for a full one.
    if (!Slot_Uit())
        return 2;
    // A note on standard error that leaves the exit status as it is.
    if (meer > 0)
        Fout(Hulp("telgboek-relatie: nog %1 verwantschappen verder weg niet getoond",
                  "telgboek-relatie: %1 more distant relationships not shown")
                 .arg(meer));
    return ar.empty() ? 1 : 0;
}
