#include "common/Unit_Glob.h"

#include <QStringList>
#include <ctime>

uint8_t by_taal = 1;

const char *const ar_text[62] = {
    "Geboren", "Born",
    "Overleden", "Died",
    "Leeftijd nu", "Age now",
    "Op de leeftijd van", "At the age of",
    "Telefoon", "Telephone",
    "E-mail", "E-mail",
    "Levensloop", "Life cycle",
    "5 Generaties", "5 Generations",
    "Stamreeks", "Lineage",
    "Getrouwd", "Married",
    "Tot en met", "Until",
    "Gedurende", "During",
    "Woonplaats", "Residence",
    "Zoek naar", "Search for",
    " ", " ",
    "English", "Nederlands",
    "Zoek", "Find",
    "Handleiding", "Manual",
    "Personen op Achternaam", "Persons by Surname",
    "Personen op Doopnaam", "Persons by Baptismal Name",
    "Personen op Geboortedatum", "Persons by Birthdate",
    "Personen op Leeftijd", "Persons by Age",
    "Personen op Geboortedag", "Persons by Birthday",
    "Achternaam", "Surname",
    "Doopnamen", "Baptismal name",
    "Roepnaam", "Callname",
    "S", "S",
    "Geboren", "Born",
    "Overleden", "Died",
    "Leeftijd", "Age",
    "Onbekend", "Unknown",
};

QString Text_Paar(int n, uint8_t taal)
{
    if (n < 1 || n > 31 || (taal != 1 && taal != 2))
        return QString();
    return QString::fromLatin1(ar_text[2 * (n - 1) + taal - 1]);
}

// Entry n of a table of Dutch/English pairs with aant entries.
static QString Paar_Uit(const char *const (*tabel)[2], int aant, int n, uint8_t taal)
{
    if (n < 0 || n >= aant || (taal != 1 && taal != 2))
        return QString();
    return QString::fromLatin1(tabel[n][taal - 1]);
}

static const char *const ar_levn_text[LEVN_AANT][2] = {
    {"%1 wordt geboren", "%1 is born"},
    {"%1 wordt %2 jaar", "%1 turns %2"},
    {"%1 overlijdt op de leeftijd van %2 jaar", "%1 dies at the age of %2"},
    {"%1 is nu %2 jaar", "%1 is now %2"},
    {"%1 overlijdt op onbekende datum", "%1 dies on an unknown date"},
};

QString Levn_Text(Levn_Nr n, uint8_t taal)
{
    return Paar_Uit(ar_levn_text, LEVN_AANT, n, taal);
}

static const char *const ar_meld_text[MELD_AANT][2] = {
    {"De foto \"%1\" kan niet getoond worden.", "The photograph \"%1\" cannot be shown."},
    {"%1, regel %2", "%1, line %2"},
    {"Nog %1 meldingen niet getoond.", "%1 more messages not shown."},
    {"Nog 1 melding niet getoond.", "1 more message not shown."},
    {"Alle meldingen tonen", "Show all messages"},
    {"Meldingen", "Messages"},
};

QString Meld_Text(Meld_Nr n, uint8_t taal)
{
    return Paar_Uit(ar_meld_text, MELD_AANT, n, taal);
}

QString Trim_Rech(const QString &st)
{
    int n = st.size();
    while (n > 0 && st.at(n - 1) == QLatin1Char(' '))
        --n;
    return st.left(n);
}

QString Vast_Lang(const QString &st, uint8_t wd_lang)
{
    return Trim_Rech(st).left(wd_lang).leftJustified(wd_lang, QLatin1Char(' '));
}

QString Str_Getl(int32_t getl, uint8_t wd_lang)
{
    return QString::number(getl).rightJustified(wd_lang, QLatin1Char(' '));
}

QString Nul_Getl(int32_t getl, uint8_t wd_lang)
{
    return Str_Getl(getl, wd_lang).replace(QLatin1Char(' '), QLatin1Char('0'));
}

static const QString st_open = QStringLiteral("??-??-????");

static QString Vuln_Vrag(QString st)
{
    if (st.startsWith(QLatin1String("??-??")))
        st = QStringLiteral("01-07") + st.mid(5, 5);
    if (st.startsWith(QLatin1String("??")))
        st = QStringLiteral("16") + st.mid(2, 8);
    return st;
}

QDate Conv_Datm(const QString &st_datm)
{
    const QStringList delen = st_datm.split(QLatin1Char('-'));
    if (delen.size() != 3)
        return QDate();
    int getl[3];
    for (int i = 0; i < 3; ++i) {
        const QString &deel = delen.at(i);
        const int max = i == 2 ? 4 : 2;
        if (deel.isEmpty() || deel.size() > max)
            return QDate();
        for (QChar c : deel)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return QDate();
        getl[i] = deel.toInt();
    }
    if (getl[2] < 1)
        return QDate();
    return QDate(getl[2], getl[1], getl[0]);
}

void Norm_Datm(QString &st_datm)
{
    if (st_datm.isEmpty() || st_datm == st_open)
        return;
    const QString st = Vuln_Vrag(st_datm);
    st_datm = Conv_Datm(st).isValid() ? st : QString();
}

QString Bere_Lftd(const QString &st_eind, const QString &st_begn, uint8_t by_taal_lftd,
                  uint32_t *wd_jaar, uint32_t *wd_mnd)
{
    if (wd_jaar)
        *wd_jaar = 0;
    if (wd_mnd)
        *wd_mnd = 0;

    QString eind = Trim_Rech(st_eind);
    const QString begn = Trim_Rech(st_begn);
    if (eind.isEmpty())
        eind = Vand_Text();
    if (begn.isEmpty() || eind == st_open || begn == st_open)
        return QString();
    const QDate da_eind = Conv_Datm(Vuln_Vrag(eind));
    const QDate da_begn = Conv_Datm(Vuln_Vrag(begn));
    if (!da_eind.isValid() || !da_begn.isValid() || da_eind < da_begn)
        return QString();

    int jaar = da_eind.year() - da_begn.year();
    int mnd = da_eind.month() - da_begn.month();
    if (da_eind.day() < da_begn.day())
        --mnd;
    if (mnd < 0) {
        --jaar;
        mnd += 12;
    }
    if (wd_jaar)
        *wd_jaar = uint32_t(jaar);
    if (wd_mnd)
        *wd_mnd = uint32_t(mnd);

    switch (by_taal_lftd) {
    case 1:
        return jaar < 12 ? QStringLiteral("%1 jr %2 mn").arg(jaar).arg(mnd)
                         : QStringLiteral("%1 jaar").arg(jaar);
    case 2:
        // English counts: "1 yr", "2 yrs"; from 12 on always "years".
        return jaar < 12 ? QStringLiteral("%1 %2 %3 mn")
                               .arg(jaar)
                               .arg(jaar == 1 ? QLatin1String("yr") : QLatin1String("yrs"))
                               .arg(mnd)
                         : QStringLiteral("%1 years").arg(jaar);
    default:
        return QString();
    }
}

static QDate da_vand;

QDate Vand_Datm()
{
    if (da_vand.isValid())
        return da_vand;
    // The system's date costs a reading of its time zone, and a list of a
    // large family asks for it for every person: it is kept for a second.
    thread_local std::time_t tijd = -1;
    thread_local QDate datm;
    const std::time_t nu = std::time(nullptr);
    if (nu != tijd) {
        datm = QDate::currentDate();
        tijd = nu;
    }
    return datm;
}

void Zet_Vand(const QDate &datm)
{
    da_vand = datm;
}

QString Vand_Text()
{
    return Vand_Datm().toString(QStringLiteral("dd-MM-yyyy"));
}
