// Fixed-width texts, dates with unknown parts, ages, the text pairs and the
// sorted text list.
#include "common/Sort_Lijs.h"
#include "common/Unit_Glob.h"

#include <QTest>

class Tst_Glob : public QObject
{
    Q_OBJECT
private slots:
    void init() { Zet_Vand(QDate(2026, 12, 15)); }
    void cleanup() { Zet_Vand(QDate()); by_taal = 1; }

    void tekst_data();
    void tekst();
    void norm_datm_data();
    void norm_datm();
    void bere_lftd_data();
    void bere_lftd();
    void lftd_tot_vandaag();
    void text_paar();
    void sort_lijs();
};

void Tst_Glob::tekst_data()
{
    QTest::addColumn<QString>("uit");
    QTest::addColumn<QString>("verw");
    QTest::newRow("trim spaces") << Trim_Rech("  ab c  ") << "  ab c";
    QTest::newRow("trim keeps tab") << Trim_Rech("ab\t") << "ab\t";
    QTest::newRow("trim empty") << Trim_Rech("") << "";
    QTest::newRow("trim only spaces") << Trim_Rech("    ") << "";
    QTest::newRow("vast cut") << Vast_Lang("Abcdefghijklmnopqrstuvwxy", 20) << "Abcdefghijklmnopqrst";
    QTest::newRow("vast pad") << Vast_Lang("", 5) << "     ";
    QTest::newRow("vast trims first") << Vast_Lang("ab   ", 4) << "ab  ";
    QTest::newRow("vast cut keeps inner space") << Vast_Lang("ab cd", 3) << "ab ";
    QTest::newRow("vast zero") << Vast_Lang("abc", 0) << "";
    QTest::newRow("str longer") << Str_Getl(123, 2) << "123";
    QTest::newRow("str zero") << Str_Getl(0, 4) << "   0";
    QTest::newRow("str negative") << Str_Getl(-5, 4) << "  -5";
    QTest::newRow("nul zero") << Nul_Getl(0, 2) << "00";
    QTest::newRow("nul seven") << Nul_Getl(7, 2) << "07";
    QTest::newRow("nul year") << Nul_Getl(1923, 4) << "1923";
    QTest::newRow("nul negative") << Nul_Getl(-5, 4) << "00-5";
}

void Tst_Glob::tekst()
{
    QFETCH(QString, uit);
    QFETCH(QString, verw);
    QCOMPARE(uit, verw);
}

void Tst_Glob::norm_datm_data()
{
    QTest::addColumn<QString>("datm");
    QTest::addColumn<QString>("verw");
    QTest::newRow("year only") << "??-??-1920" << "01-07-1920";
    QTest::newRow("month and year") << "??-05-1920" << "16-05-1920";
    QTest::newRow("no such day") << "31-02-1950" << "";
    QTest::newRow("open") << "??-??-????" << "??-??-????";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("valid") << "29-02-1904" << "29-02-1904";
    QTest::newRow("day without month") << "12-??-1950" << "";
    QTest::newRow("part of year") << "??-??-19??" << "";
    QTest::newRow("letters") << "abcdefghij" << "";
    QTest::newRow("one-digit parts") << "1-2-1950" << "1-2-1950";
}

void Tst_Glob::norm_datm()
{
    QFETCH(QString, datm);
    QFETCH(QString, verw);
    Norm_Datm(datm);
    QCOMPARE(datm, verw);
}

void Tst_Glob::bere_lftd_data()
{
    QTest::addColumn<QString>("eind");
    QTest::addColumn<QString>("begn");
    QTest::addColumn<int>("taal");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("jaar");
    QTest::addColumn<int>("mnd");
    QTest::newRow("years only known") << "??-??-1990" << "??-??-1920" << 1 << "70 jaar" << 70 << 0;
    QTest::newRow("day smaller") << "28-02-2000" << "31-01-2000" << 1 << "0 jr 0 mn" << 0 << 0;
    QTest::newRow("eleven years") << "14-06-1962" << "15-06-1950" << 1 << "11 jr 11 mn" << 11 << 11;
    QTest::newRow("twelve years") << "15-06-1962" << "15-06-1950" << 1 << "12 jaar" << 12 << 0;
    QTest::newRow("english none") << "20-09-1950" << "15-06-1950" << 2 << "0 yrs 3 mn" << 0 << 3;
    QTest::newRow("english one") << "20-09-1951" << "15-06-1950" << 2 << "1 yr 3 mn" << 1 << 3;
    QTest::newRow("english two") << "20-09-1952" << "15-06-1950" << 2 << "2 yrs 3 mn" << 2 << 3;
    QTest::newRow("english short") << "20-09-1955" << "15-06-1950" << 2 << "5 yrs 3 mn" << 5 << 3;
    QTest::newRow("english fifty") << "15-06-2000" << "15-06-1950" << 2 << "50 years" << 50 << 0;
    QTest::newRow("equal") << "15-06-1950" << "15-06-1950" << 1 << "0 jr 0 mn" << 0 << 0;
    QTest::newRow("end before start") << "14-06-1950" << "15-06-1950" << 1 << "" << 0 << 0;
    QTest::newRow("empty start") << "14-06-1950" << "" << 1 << "" << 0 << 0;
    QTest::newRow("open start") << "14-06-1950" << "??-??-????" << 1 << "" << 0 << 0;
    QTest::newRow("open end") << "??-??-????" << "14-06-1950" << 1 << "" << 0 << 0;
    QTest::newRow("invalid end") << "31-02-1960" << "14-06-1950" << 1 << "" << 0 << 0;
    QTest::newRow("other language") << "15-06-1962" << "15-06-1950" << 3 << "" << 12 << 0;
    QTest::newRow("month unknown day") << "??-05-1921" << "??-05-1920" << 1 << "1 jr 0 mn" << 1 << 0;
    QTest::newRow("trailing spaces") << "15-06-1962  " << "15-06-1950 " << 1 << "12 jaar" << 12 << 0;
}

void Tst_Glob::bere_lftd()
{
    QFETCH(QString, eind);
    QFETCH(QString, begn);
    QFETCH(int, taal);
    QFETCH(QString, text);
    QFETCH(int, jaar);
    QFETCH(int, mnd);
    uint32_t wd_jaar = 99, wd_mnd = 99;
    QCOMPARE(Bere_Lftd(eind, begn, uint8_t(taal), &wd_jaar, &wd_mnd), text);
    QCOMPARE(int(wd_jaar), jaar);
    QCOMPARE(int(wd_mnd), mnd);
}

void Tst_Glob::lftd_tot_vandaag()
{
    // An empty end date counts to today, fixed at 15-12-2026 here.
    QCOMPARE(Vand_Text(), QStringLiteral("15-12-2026"));
    QCOMPARE(Bere_Lftd("", "16-12-2016", 1), QStringLiteral("9 jr 11 mn"));
    QCOMPARE(Bere_Lftd("  ", "15-12-2016", 2), QStringLiteral("10 yrs 0 mn"));
}

void Tst_Glob::text_paar()
{
    by_taal = 1;
    QCOMPARE(Text_Paar(19), QStringLiteral("Personen op Achternaam"));
    QCOMPARE(Text_Paar(1), QStringLiteral("Geboren"));
    QCOMPARE(Text_Paar(31), QStringLiteral("Onbekend"));
    by_taal = 2;
    QCOMPARE(Text_Paar(19), QStringLiteral("Persons by Surname"));
    QCOMPARE(Text_Paar(29), QStringLiteral("Died"));
    QCOMPARE(Text_Paar(31), QStringLiteral("Unknown"));
    for (uint8_t taal : {1, 2}) {
        QCOMPARE(Text_Paar(6, taal), QStringLiteral("E-mail"));
        QCOMPARE(Text_Paar(27, taal), QStringLiteral("S"));
    }
    QCOMPARE(Text_Paar(1, 3), QString());
    QCOMPARE(Text_Paar(32, 1), QString());
}

void Tst_Glob::sort_lijs()
{
    Sort_Lijs lijs;
    const QStringList in = {"Zee", "appel", "Éclair", "eclair", "1x", "-y", "Appel", "zee",
                            "Berg", "ijs", "Ålborg", "  voor", "appel2"};
    for (const QString &st : in)
        lijs.Voeg_Toe(st);
    QStringList uit;
    for (int i = 0; i < lijs.count(); ++i)
        uit << lijs.at(i);
    // Letter case makes no difference (the first one stays), accents do;
    // spaces and punctuation before digits, digits before letters.
    QCOMPARE(uit, (QStringList{"  voor", "-y", "1x", "Ålborg", "appel", "appel2", "Berg",
                               "eclair", "Éclair", "ijs", "Zee"}));
    QVERIFY(!lijs.Voeg_Toe("ZEE"));
    QVERIFY(lijs.Voeg_Toe("zeeën"));
    QCOMPARE(lijs.count(), 12);

    // Many at once end as one by one: onto a list that holds some already,
    // with equals among the new ones and against the old ones.
    Sort_Lijs los, saam;
    for (const QString &st : in.mid(0, 5)) {
        los.Voeg_Toe(st);
        saam.Voeg_Toe(st);
    }
    const QStringList rest = in.mid(5) + QStringList{"ZEE", "APPEL2", "berg", "0", "zz"};
    for (const QString &st : rest)
        los.Voeg_Toe(st);
    saam.Voeg_Toe(rest);
    QStringList a, b;
    for (int i = 0; i < los.count(); ++i)
        a << los.at(i);
    for (int i = 0; i < saam.count(); ++i)
        b << saam.at(i);
    QCOMPARE(b, a);
}

QTEST_GUILESS_MAIN(Tst_Glob)
#include "tst_glob.moc"
