/*
 * Turns a kinship, given as steps from A up to a common ancestor and from there down to B, into a
 * Dutch or English noun for B, and sets such a noun in a sentence. Verw_Woor checks the language
 * and the steps, then branches on the kind of tie: blood goes through Bloe to Verw_Nl or Verw_En,
 * while a tie through marriage first tries the table in Aang_Eige and otherwise decorates the
 * blood word. The helpers that count steps rely on those checks. The tables are constant and no
 * state is kept between calls; an unsupported language or a negative step gives an empty string.
 */
#include "common/Verw_Woor.h"

#include <QStringList>

namespace {

// A word by sex: man, woman, unknown.
using Drie = const char *const[3];

QString Kies(const Drie &w, uint8_t g)
{
    // A g above 2 counts as unknown, so an odd value picks the third word and does not read past
    // the array.
    return QString::fromUtf8(w[g < 3 ? g : 2]);
}

QString Herh(const char *st, int n)
{
    return QString::fromLatin1(st).repeated(n > 0 ? n : 0);
}

// ---- Dutch ----

// Four generations per series, each series named by its prefix: vader,
// grootvader, overgrootvader, betovergrootvader; then oud-, stam-, edel-,
// voor-, aarts-, opper- and hoog- in front of the same four.
const char *const ar_reek[] = {"oud", "stam", "edel", "voor", "aarts", "opper", "hoog"};
const char *const ar_trap[] = {"", "groot", "overgroot", "betovergroot"};
constexpr int MAX_REEK = 4 + 4 * 7; // hoogbetovergrootvader

// Needs a >= 1, since a = 0 would index ar_trap at -1; Verw_Woor turns away a + b == 0 before it
// gets here.
QString Voor_Nl(int a, uint8_t g)
{
    static Drie basi = {"vader", "moeder", "ouder"};
    if (a <= 4)
        return QLatin1String(ar_trap[a - 1]) + Kies(basi, g);
    // Counting restarts at a = 5: the quotient by 4 picks the series, the remainder the step in
    // it. So a = 5 gives oudvader, a = 10 gives stamgrootvader (5 / 4 = 1, 5 % 4 = 1), and a = 32
    // uses the last entry of both tables.
    if (a <= MAX_REEK)
        return QLatin1String(ar_reek[(a - 5) / 4]) + QLatin1String(ar_trap[(a - 5) % 4]) +
               Kies(basi, g);
    static Drie voor = {"voorvader", "voormoeder", "voorouder"};
    return QStringLiteral("%1 (%2 generaties terug)").arg(Kies(voor, g)).arg(a);
}

QString Nako_Nl(int b, uint8_t g)
{
    static Drie basi = {"zoon", "dochter", "kind"};
    if (b == 1)
        return Kies(basi, g);
    if (b == 2)
        return QStringLiteral("klein") + Kies(basi, g);
    // b = 3 repeats nothing and gives achterkleinzoon; b = 5 gives achter-achter-achterkleinzoon.
    return Herh("achter-", b - 3) + QStringLiteral("achterklein") + Kies(basi, g);
}

// "oom of tante" where Dutch has no word for either.
QString Of_Nl(const QString &m, const QString &v, uint8_t g)
{
    return g == 0 ? m : g == 1 ? v : m + QStringLiteral(" of ") + v;
}

// Needs a >= 2, the parent's sibling, because the table is read at a - 2; Verw_Nl has dealt with a
// = 1, b = 1 by then. a = 3 gives oudoom.
QString Oom_Nl(int a, uint8_t g)
{
    static const char *const voor[] = {"", "oud", "overoud", "betoveroud"};
    if (a <= 5)
        return Of_Nl(QLatin1String(voor[a - 2]) + QStringLiteral("oom"),
                     QLatin1String(voor[a - 2]) + QStringLiteral("tante"), g);
    // Beyond the betoveroudoom: the sibling of an ancestor, said so.
    static Drie brzs = {"broer", "zus", "broer of zus"};
    // The ancestor is one step nearer than the shared one and its sex is not known here, hence a -
    // 1 and 2: a = 6 gives "broer van een oudouder".
    return Kies(brzs, g) + QStringLiteral(" van een ") + Voor_Nl(a - 1, 2);
}

QString Neef_Nl(const QString &voor, uint8_t g)
{
    return Of_Nl(voor + QStringLiteral("neef"), voor + QStringLiteral("nicht"), g);
}

// The order of the tests matters: direct lines go first, then siblings, then b == 1 and a == 1, so
// that the cousin part at the end can count on a and b both being at least 2.
QString Verw_Nl(int a, int b, bool half, uint8_t g)
{
    if (b == 0)
        return Voor_Nl(a, g);
    if (a == 0)
        return Nako_Nl(b, g);
    if (a == 1 && b == 1) {
        static Drie heel = {"broer", "zus", "broer of zus"};
        static Drie hlf = {"halfbroer", "halfzus", "halfbroer of halfzus"};
        return Kies(half ? hlf : heel, g);
    }
    if (b == 1)
        return Oom_Nl(a, g);
    // A sibling's child is a neef, its child an achterneef, and so on.
    if (a == 1)
        return Neef_Nl(b == 2 ? QString() : Herh("achter-", b - 3) + QStringLiteral("achter"), g);
    // Cousins: volle neef, achterneef, achter-achterneef; the generations
    // between them stated.
    const int n = std::min(a, b) - 1, r = std::abs(a - b);
    // n is at least 1 here. a = 2, b = 3 gives n = 1, r = 1: "volle neef (1 generatie lager)"; a =
    // b = 4 gives n = 3: "achter-achterneef".
    QString st = Neef_Nl(n == 1 ? QStringLiteral("volle ")
                                : Herh("achter-", n - 2) + QStringLiteral("achter"),
                         g);
    if (r > 0)
        st += QStringLiteral(" (%1 %2 %3)")
                  .arg(r)
                  .arg(r == 1 ? QStringLiteral("generatie") : QStringLiteral("generaties"))
                  .arg(a > b ? QStringLiteral("hoger") : QStringLiteral("lager"));
    return st;
}

// ---- English ----

QString Rang(int n)
{
    // The last two digits are looked at first because 11, 12 and 13 take "th" despite their last
    // digit: 21st, but 11th and 111th.
    const int tien = n % 100;
    const char *eind = tien >= 11 && tien <= 13 ? "th"
                       : n % 10 == 1            ? "st"
                       : n % 10 == 2            ? "nd"
                       : n % 10 == 3            ? "rd"
                                                : "th";
    return QString::number(n) + QLatin1String(eind);
}

// great-grandfather, great-great-grandfather, then "3rd great-grandfather".
QString Groo(int n, const QString &woor)
{
    if (n <= 0)
        return woor;
    if (n <= 2)
        return Herh("great-", n) + woor;
    return Rang(n) + QStringLiteral(" great-") + woor;
}

// The prefix goes on both words before they are joined, so an unknown sex reads "great-uncle or
// great-aunt".
QString Of_En(int n, const char *m, const char *v, uint8_t g)
{
    const QString wm = Groo(n, QLatin1String(m)), wv = Groo(n, QLatin1String(v));
    return g == 0 ? wm : g == 1 ? wv : wm + QStringLiteral(" or ") + wv;
}

QString Verw_En(int a, int b, bool half, uint8_t g)
{
    if (b == 0) {
        static Drie basi = {"father", "mother", "parent"};
        // "grand" uses up the second generation, so the greats number a - 2: a = 2 gives
        // grandfather, a = 5 gives "3rd great-grandfather".
        return a == 1 ? Kies(basi, g) : Groo(a - 2, QStringLiteral("grand") + Kies(basi, g));
    }
    if (a == 0) {
        static Drie basi = {"son", "daughter", "child"};
        return b == 1 ? Kies(basi, g) : Groo(b - 2, QStringLiteral("grand") + Kies(basi, g));
    }
    if (a == 1 && b == 1) {
        static Drie heel = {"brother", "sister", "sibling"};
        static Drie hlf = {"half-brother", "half-sister", "half-sibling"};
        return Kies(half ? hlf : heel, g);
    }
    if (b == 1)
        return Of_En(a - 2, "uncle", "aunt", g);
    // b = 3 is already grandnephew, so the greats start at b = 4, hence b - 3.
    if (a == 1)
        return b == 2 ? Of_En(0, "nephew", "niece", g)
                      : Of_En(b - 3, "grandnephew", "grandniece", g);
    static const char *const rang[] = {"",      "first",   "second", "third",
                                       "fourth", "fifth",  "sixth",  "seventh",
                                       "eighth", "ninth",  "tenth"};
    const int n = std::min(a, b) - 1, r = std::abs(a - b);
    // n is at least 1, so the empty entry 0 just keeps index and rank equal. a = 3, b = 5 gives n
    // = 2, r = 2: "second cousin twice removed"; from n = 11 the rank is written in digits. The
    // sex plays no part.
    QString st = (n <= 10 ? QLatin1String(rang[n]) : Rang(n)) + QStringLiteral(" cousin");
    if (r == 1)
        st += QStringLiteral(" once removed");
    else if (r == 2)
        st += QStringLiteral(" twice removed");
    else if (r > 2)
        st += QStringLiteral(" %1 times removed").arg(r);
    return st;
}

QString Bloe(int a, int b, bool half, uint8_t g, uint8_t taal)
{
    return taal == 1 ? Verw_Nl(a, b, half, g) : Verw_En(a, b, half, g);
}

// The in-law words that have a name of their own; empty for the rest.
QString Aang_Eige(Verw_Soort soort, int a, int b, uint8_t g, uint8_t taal)
{
    struct rd_eige {
        Verw_Soort soort;
        int a, b;
        const char *nl[3], *en[3];
    };
    // The same steps mean different people by kind: 1, 0 is the partner's parent under VERW_PBLO
    // but a parent's partner under VERW_BPAR. Both kinds have a row for 1, 1, which Verw_Woor
    // relies on.
    static const rd_eige ar_eige[] = {
        {VERW_PBLO, 1, 0, {"schoonvader", "schoonmoeder", "schoonouder"},
         {"father-in-law", "mother-in-law", "parent-in-law"}},
        {VERW_PBLO, 1, 1, {"zwager", "schoonzus", "zwager of schoonzus"},
         {"brother-in-law", "sister-in-law", "sibling-in-law"}},
        {VERW_PBLO, 0, 1, {"stiefzoon", "stiefdochter", "stiefkind"},
         {"stepson", "stepdaughter", "stepchild"}},
        {VERW_BPAR, 1, 0, {"stiefvader", "stiefmoeder", "stiefouder"},
         {"stepfather", "stepmother", "step-parent"}},
        {VERW_BPAR, 1, 1, {"zwager", "schoonzus", "zwager of schoonzus"},
         {"brother-in-law", "sister-in-law", "sibling-in-law"}},
        {VERW_BPAR, 0, 1, {"schoonzoon", "schoondochter", "schoonzoon of schoondochter"},
         {"son-in-law", "daughter-in-law", "child-in-law"}},
    };
    for (const rd_eige &e : ar_eige)
        if (e.soort == soort && e.a == a && e.b == b)
            return Kies(taal == 1 ? e.nl : e.en, g);
    return QString();
}

} // namespace

// The match is exact, so a lower-case "m" or an empty string counts as unknown.
uint8_t Gesl_Nr(const QString &st_gesl)
{
    return st_gesl == QLatin1String("M") ? 0 : st_gesl == QLatin1String("V") ? 1 : 2;
}

QString Verw_Woor(Verw_Soort soort, int a, int b, bool half, uint8_t gesl, uint8_t taal)
{
    if ((taal != 1 && taal != 2) || a < 0 || b < 0)
        return QString();
    switch (soort) {
    case VERW_ZELF:
        return taal == 1 ? QStringLiteral("dezelfde persoon") : QStringLiteral("the same person");
    case VERW_PART: {
        static Drie nl = {"man", "vrouw", "partner"}, en = {"husband", "wife", "partner"};
        return Kies(taal == 1 ? nl : en, gesl);
    }
    case VERW_BLOE:
        // Zero steps would make A and B one person, which is VERW_ZELF; the helpers have no word
        // for it and Voor_Nl would index below its table.
        return a + b == 0 ? QString() : Bloe(a, b, half, gesl, taal);
    case VERW_PBLO:
    case VERW_BPAR:
        if (a + b == 0)
            return QString();
        const QString eige = Aang_Eige(soort, a, b, gesl, taal);
        if (!eige.isEmpty())
            return eige;
        // half can be passed as false because it matters just for 1, 1, which Aang_Eige has
        // answered. Steps 2, 0 end up here as "aangetrouwde grootvader" or "grandfather by
        // marriage".
        const QString bloe = Bloe(a, b, false, gesl, taal);
        return taal == 1 ? QStringLiteral("aangetrouwde ") + bloe
                         : bloe + QStringLiteral(" by marriage");
    }
    return QString();
}

QString Verw_Zin(Verw_Soort soort, const QString &naam_a, const QString &naam_b,
                 const QString &woor, uint8_t taal)
{
    if (taal == 1)
        return soort == VERW_ZELF
                   ? QStringLiteral("%1 is dezelfde persoon als %2").arg(naam_b, naam_a)
                   : QStringLiteral("%1 is de %2 van %3").arg(naam_b, woor, naam_a);
    if (taal == 2)
        return soort == VERW_ZELF
                   ? QStringLiteral("%1 is the same person as %2").arg(naam_b, naam_a)
                   : QStringLiteral("%1 is %2's %3").arg(naam_b, naam_a, woor);
    return QString();
}

// A is named first here, whereas Verw_Zin starts with B.
QString Geen_Verw(const QString &naam_a, const QString &naam_b, uint8_t taal)
{
    if (taal == 1)
        return QStringLiteral("%1 en %2 zijn niet verwant").arg(naam_a, naam_b);
    if (taal == 2)
        return QStringLiteral("%1 and %2 are not related").arg(naam_a, naam_b);
    return QString();
}

QString Verw_Text(Verw_Nr n, uint8_t taal)
{
    // Rows follow the order of Verw_Nr, so a new text needs its row at the same place. Markers
    // such as %1 are returned unfilled, for the caller to replace.
    static const char *const ar[VERW_AANT][2] = {
        {"Verwantschap", "Relationship"},
        {"Tweede persoon", "Second person"},
        {"Typ de naam van de tweede persoon, of zoek die op",
         "Type the name of the second person, or find them"},
        {"Wissel", "Swap"},
        {"graad %1", "degree %1"},
        {"via %1", "through %1"},
        {" en ", " and "},
        {"Verwantschappen", "Relationships"},
        {"en nog %1 verwantschappen", "and %1 more relationships"},
    };
    if (n < 0 || n >= VERW_AANT || (taal != 1 && taal != 2))
        return QString();
    // The texts are read as Latin-1, so they must stay plain ASCII: an accented letter in a UTF-8
    // source would come out as two wrong characters.
    return QString::fromLatin1(ar[n][taal - 1]);
}
