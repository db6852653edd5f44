#include "family/Impo_Datm.h"

#include "common/Unit_Glob.h"

#include <QCalendar>
#include <QDate>
#include <QStringList>

namespace {

const char *const ar_maan[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                 "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

enum class Kale { Greg, Juli, Fran, Ande };

// The months of the French republic, and its five or six days at the end.
const char *const ar_fran[13] = {"VEND", "BRUM", "FRIM", "NIVO", "PLUV", "VENT", "GERM",
                                 "FLOR", "PRAI", "MESS", "THER", "FRUC", "COMP"};

struct Deel {
    int dag = 0, maan = 0, jaar = 0;
    bool bl_dubb = false;
};

bool Getl(const QString &st, int max_lang, int &uit)
{
    if (st.isEmpty() || st.size() > max_lang)
        return false;
    for (const QChar c : st)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    uit = st.toInt();
    return true;
}

// "1750/51", "1699/00": the later year.
bool Jaar(const QString &st, int &jaar, bool &bl_dubb)
{
    const int stre = int(st.indexOf(QLatin1Char('/')));
    if (stre < 0)
        return Getl(st, 4, jaar) && jaar > 0;
    int tweede = 0;
    if (!Getl(st.left(stre), 4, jaar) || jaar <= 0 || !Getl(st.mid(stre + 1), 2, tweede))
        return false;
    const int deel = st.size() - stre - 1 == 1 ? 10 : 100;
    int later = jaar - jaar % deel + tweede;
    if (later < jaar)
        later += deel;
    if (later > 9999)
        return false;
    jaar = later;
    bl_dubb = true;
    return true;
}

// A calendar escape or name in front of the date.
bool Lees_Kale(QStringList &woord, Kale &kale)
{
    kale = Kale::Greg;
    if (woord.isEmpty())
        return true;
    const QString w = woord.first();
    if (w == QLatin1String("@#DGREGORIAN@") || w == QLatin1String("GREGORIAN")) {
        woord.removeFirst();
    } else if (w == QLatin1String("@#DJULIAN@") || w == QLatin1String("JULIAN")) {
        woord.removeFirst();
        kale = Kale::Juli;
    } else if (w == QLatin1String("@#DFRENCH") || w == QLatin1String("FRENCH_R")) {
        woord.removeFirst();
        kale = Kale::Fran;
    } else if (w.startsWith(QLatin1String("@#D")) || w == QLatin1String("HEBREW")) {
        kale = Kale::Ande;
    }
    return true;
}

// [day] [month] year, all of the words; false when they are no such date.
bool Lees_Deel(const QStringList &woord, Deel &d, const char *const *ar_naam = ar_maan,
               int aant_maan = 12)
{
    if (woord.isEmpty() || woord.size() > 3)
        return false;
    if (!Jaar(woord.last(), d.jaar, d.bl_dubb))
        return false;
    if (woord.size() >= 2) {
        const QString &m = woord.at(woord.size() - 2);
        for (int i = 0; i < aant_maan; ++i)
            if (m == QLatin1String(ar_naam[i]))
                d.maan = i + 1;
        if (d.maan == 0)
            return false;
    }
    if (woord.size() == 3 && (!Getl(woord.first(), 2, d.dag) || d.dag == 0))
        return false;
    return true;
}

QString Schr(const Deel &d)
{
    return (d.dag ? Nul_Getl(d.dag, 2) : QStringLiteral("??")) + QLatin1Char('-')
           + (d.maan ? Nul_Getl(d.maan, 2) : QStringLiteral("??")) + QLatin1Char('-')
           + Nul_Getl(d.jaar, 4);
}

// A Julian date in the Gregorian calendar, when its whole span falls in one
// day, month or year of the precision it was given in.
bool Naar_Greg(Deel &d)
{
    const QCalendar juli(QCalendar::System::Julian);
    const int m1 = d.maan ? d.maan : 1, m2 = d.maan ? d.maan : 12;
    const int dag1 = d.dag ? d.dag : 1;
    const int dag2 = d.dag ? d.dag : juli.daysInMonth(m2, d.jaar);
    const QDate begn(d.jaar, m1, dag1, juli), eind(d.jaar, m2, dag2, juli);
    if (!begn.isValid() || !eind.isValid())
        return false;
    if (begn.year() != eind.year() || (d.maan && begn.month() != eind.month())
        || (d.dag && begn.day() != eind.day()))
        return false;
    d = Deel{d.dag ? begn.day() : 0, d.maan ? begn.month() : 0, begn.year(), d.bl_dubb};
    return true;
}

// A day of the French republic in the Gregorian calendar. Its years began
// at the autumn equinox; years III, VII and XI had a sixth extra day, and
// the calendar ended with year XIV, so only those years are known for sure.
bool Fran_Naar_Greg(Deel &d)
{
    static const QDate ar_begn[14] = {
        {1792, 9, 22}, {1793, 9, 22}, {1794, 9, 22}, {1795, 9, 23}, {1796, 9, 22},
        {1797, 9, 22}, {1798, 9, 22}, {1799, 9, 23}, {1800, 9, 23}, {1801, 9, 23},
        {1802, 9, 23}, {1803, 9, 24}, {1804, 9, 23}, {1805, 9, 23}};
    if (d.bl_dubb || d.dag == 0 || d.maan == 0 || d.jaar < 1 || d.jaar > 14)
        return false;
    const QDate greg = ar_begn[d.jaar - 1].addDays((d.maan - 1) * 30 + d.dag - 1);
    d = Deel{greg.day(), greg.month(), greg.year(), false};
    return true;
}

// "12 MAR 1850", "MAR 1850", "1850" as written by nearly every program,
// read without splitting into words; false for anything else, which the
// whole reading then takes.
bool Snel_Datm(const QString &st, QString &uit)
{
    const QChar *c = st.constData();
    const qsizetype lang = st.size();
    qsizetype i = 0;
    const auto cijf = [&](int max, int &getl) {
        const qsizetype begn = i;
        getl = 0;
        while (i < lang && i - begn < max && c[i] >= QLatin1Char('0') && c[i] <= QLatin1Char('9'))
            getl = getl * 10 + (c[i++].unicode() - '0');
        return i > begn;
    };
    int dag = 0, maan = 0, jaar = 0;
    const qsizetype begn = i;
    if (cijf(2, dag) && i < lang && c[i] == QLatin1Char(' ')) {
        if (dag == 0)
            return false;
        ++i;
    } else {
        i = begn;
        dag = 0;
    }
    if (i + 3 < lang && c[i + 3] == QLatin1Char(' ')) {
        for (int m = 0; m < 12 && maan == 0; ++m)
            if (c[i] == QLatin1Char(ar_maan[m][0]) && c[i + 1] == QLatin1Char(ar_maan[m][1])
                && c[i + 2] == QLatin1Char(ar_maan[m][2]))
                maan = m + 1;
        if (maan == 0)
            return false;
        i += 4;
    } else if (dag != 0 || i != begn) {
        return false; // a day without its month
    }
    if (!cijf(4, jaar) || i != lang || jaar == 0)
        return false;
    if (!QDate(jaar, maan ? maan : 1, dag ? dag : 1).isValid())
        return false;
    char ar[10] = {'?', '?', '-', '?', '?', '-'};
    if (dag) {
        ar[0] = char('0' + dag / 10);
        ar[1] = char('0' + dag % 10);
    }
    if (maan) {
        ar[3] = char('0' + maan / 10);
        ar[4] = char('0' + maan % 10);
    }
    for (int k = 9; k >= 6; --k, jaar /= 10)
        ar[k] = char('0' + jaar % 10);
    uit = QString::fromLatin1(ar, 10);
    return true;
}

} // namespace

Impo_Datm Lees_Datm(const QString &st_gedc)
{
    if (QString st; Snel_Datm(st_gedc, st))
        return {st, Datm_Wijz::Geen};
    const QString st = st_gedc.simplified().toUpper();
    if (st.isEmpty())
        return {};
    if (st.startsWith(QLatin1Char('(')))
        return {QString(), Datm_Wijz::Frase};
    QStringList woord = st.split(QLatin1Char(' '));
    // "@#DFRENCH R@" is one escape in two words, also behind a qualifier.
    for (int i = 0; i + 1 < woord.size(); ++i)
        if (woord.at(i) == QLatin1String("@#DFRENCH") && woord.at(i + 1) == QLatin1String("R@"))
            woord.removeAt(i + 1);

    Datm_Wijz wijz = Datm_Wijz::Geen;
    const QString eers = woord.first();
    if (eers == QLatin1String("ABT") || eers == QLatin1String("CAL") || eers == QLatin1String("EST"))
        wijz = Datm_Wijz::Ongeveer;
    else if (eers == QLatin1String("BEF") || eers == QLatin1String("AFT"))
        wijz = Datm_Wijz::Grens;
    else if (eers == QLatin1String("BET") || eers == QLatin1String("FROM") || eers == QLatin1String("TO"))
        wijz = Datm_Wijz::Tussen;
    else if (eers == QLatin1String("INT"))
        wijz = Datm_Wijz::Uitleg;
    if (wijz != Datm_Wijz::Geen)
        woord.removeFirst();
    // The first date of a range, the date before an interpretation's phrase.
    for (int i = 0; i < woord.size(); ++i)
        if ((wijz == Datm_Wijz::Tussen
             && (woord.at(i) == QLatin1String("AND") || woord.at(i) == QLatin1String("TO")))
            || (wijz == Datm_Wijz::Uitleg && woord.at(i).startsWith(QLatin1Char('(')))) {
            woord = woord.mid(0, i);
            break;
        }

    Kale kale;
    Lees_Kale(woord, kale);
    if (kale == Kale::Ande)
        return {QString(), Datm_Wijz::Kale_Niet};
    Deel d;
    if (kale == Kale::Fran) {
        if (!Lees_Deel(woord, d, ar_fran, 13))
            return {QString(), Datm_Wijz::Ongeldig};
        // Twelve months of thirty days, then five extra days, six in a leap
        // year (after year XIV: which ones is not known, so six may be).
        const bool bl_sext = d.jaar == 3 || d.jaar == 7 || d.jaar == 11 || d.jaar > 14;
        if (d.dag > (d.maan < 13 ? 30 : bl_sext ? 6 : 5))
            return {QString(), Datm_Wijz::Ongeldig};
        if (!Fran_Naar_Greg(d))
            return {QString(), Datm_Wijz::Kale_Niet};
        return {Schr(d), wijz == Datm_Wijz::Geen ? Datm_Wijz::Kalender : wijz};
    }
    if (!Lees_Deel(woord, d))
        return {QString(), Datm_Wijz::Ongeldig};
    if (kale == Kale::Juli) {
        if (!Naar_Greg(d))
            return {QString(), Datm_Wijz::Kale_Niet};
        if (wijz == Datm_Wijz::Geen)
            wijz = Datm_Wijz::Kalender;
    } else if (!QDate(d.jaar, d.maan ? d.maan : 1, d.dag ? d.dag : 1).isValid()) {
        return {QString(), Datm_Wijz::Ongeldig};
    }
    if (d.bl_dubb && wijz == Datm_Wijz::Geen)
        wijz = Datm_Wijz::Dubbel;
    return {Schr(d), wijz};
}
