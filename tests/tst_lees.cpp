// The loaders of "Pers.txt" and "Part.txt" and the parent pass.
#include "Fixt.h"
#include "common/Unit_Glob.h"
#include "family/Fami_Grns.h"
#include "family/Lees_Fami.h"
#include "family/Unit_Fami.h"

#include <QRandomGenerator>
#include <QTest>

static QString P(const QString &code, const QString &naam = "Berg", const QString &gesl = "M",
                 const QString &roep = "Jan")
{
    return Pers_Regl({code, naam, "Johannes", roep, gesl, "01-02-1950", "Zwolle", "Kampen",
                      "", "", "", ""});
}

// A code for person or partnership number i: "A0000" up to "Z9999".
static QString Code(int i)
{
    return QChar('A' + i / 10000) + QString("%1").arg(i % 10000, 4, 10, QChar('0'));
}

// Small limits through the test hook: the messages past them without a
// family of millions.
const int MAX_PERS = 3000, MAX_PART = 1000;

QString Niet_Gelz(const char *wat, int aant, int max)
{
    return QString("%1 %2 niet gelezen: Telgboek leest er hoogstens %3").arg(aant).arg(wat).arg(max);
}

class Tst_Lees : public QObject
{
    Q_OBJECT
private slots:
    void init() { Zet_Max_Fami(MAX_PERS, MAX_PART); }
    void cleanup()
    {
        Zet_Max_Fami(0, 0);
        Wis_Stat();
    }

    void twee_fami();
    void pers_velden();
    void pers_leeg();
    void pers_herstel_data();
    void pers_herstel();
    void pers_genegeerd();
    void pers_komma();
    void pers_dubbel();
    void pers_volgorde();
    void grootte_data();
    void grootte();
    void pers_ontbreekt();
    void part_velden();
    void part_leeg();
    void part_kinderen_data();
    void part_kinderen();
    void part_komma();
    void part_dubbel();
    void part_code_hoogste();
    void ouders();
    void rommel();
    void meld_perk_data();
    void meld_perk();
};

void Tst_Lees::pers_velden()
{
    Fixt_Dir dir;
    const QString regl = Pers_Regl({"A0001", "Berg, van den", "Johannes Petrus", "Jan", "M",
                                    "12-03-1950", "Groningen", "Zwolle", "??-05-2020",
                                    "Kampen", "06-12345678", "jan@example.nl"})
                         + "   ";
    QCOMPARE(Laad_Fami(dir, {regl}, {}), QStringList{"Geen Partners gevonden"});
    QCOMPARE(Fa().wd_aant_pers, 2);
    const rd_pers &p = Fa().ar_pers[1];
    QCOMPARE(p.st_code(), "A0001");
    QCOMPARE(p.st_naam(), "Berg, van den");
    QCOMPARE(p.st_doop(), "Johannes Petrus");
    QCOMPARE(p.st_roep(), "Jan");
    QCOMPARE(p.st_gesl(), "M");
    QCOMPARE(p.st_gebo(), "12-03-1950");
    QCOMPARE(p.st_gbpl(), "Groningen");
    QCOMPARE(p.st_wnpl(), "Zwolle");
    QCOMPARE(p.st_over(), "??-05-2020");
    QCOMPARE(p.st_ovpl(), "Kampen");
    QCOMPARE(p.st_telf(), "06-12345678");
    QCOMPARE(p.st_mail(), "jan@example.nl");
    QCOMPARE(Fa().ar_pers[2].st_code(), "Z9999");
    QCOMPARE(Fa().ar_pers[2].st_naam(), "Xx");
    QVERIFY(Fa().ar_pers[0].st_code().isEmpty());
}

void Tst_Lees::pers_leeg()
{
    Fixt_Dir dir;
    const QStringList meld = Laad_Fami(dir, {}, {});
    QCOMPARE(meld, (QStringList{"Geen Personen gevonden", "Geen Partners gevonden"}));
    QCOMPARE(Fa().wd_aant_pers, 1);
    QCOMPARE(Fa().ar_pers[1].st_code(), "Z9999");
    QCOMPARE(Fa().wd_aant_part, 2);
    QCOMPARE(Fa().ar_part[1].st_cod1(), "A0000");
    QCOMPARE(Fa().ar_part[1].st_cod2(), "A0000");
}

void Tst_Lees::pers_herstel_data()
{
    // Older layouts stop after residence, death date, death place or phone.
    QTest::addColumn<int>("lang");
    QTest::addColumn<QString>("over");
    QTest::addColumn<QString>("ovpl");
    QTest::addColumn<QString>("telf");
    QTest::newRow("135") << 135 << "" << "" << "";
    QTest::newRow("146") << 146 << "02-03-1990" << "" << "";
    QTest::newRow("167") << 167 << "02-03-1990" << "Ede" << "";
    QTest::newRow("184") << 184 << "02-03-1990" << "Ede" << "0123";
}

void Tst_Lees::pers_herstel()
{
    QFETCH(int, lang);
    QFETCH(QString, over);
    QFETCH(QString, ovpl);
    QFETCH(QString, telf);
    Fixt_Dir dir;
    const QString vol = Pers_Regl({"A0001", "Berg", "Jan", "Jan", "M", "01-01-1950", "Ede",
                                   "Ede", "02-03-1990", "Ede", "0123", "x@y"});
    const QString kort = vol.left(lang - 2) + ",E";
    Laad_Fami(dir, {kort, kort.left(lang - 1) + "X"}, {});
    QCOMPARE(Fa().wd_aant_pers, 2);
    QCOMPARE(Fa().ar_pers[1].st_wnpl(), "Ede");
    QCOMPARE(Fa().ar_pers[1].st_over(), over);
    QCOMPARE(Fa().ar_pers[1].st_ovpl(), ovpl);
    QCOMPARE(Fa().ar_pers[1].st_telf(), telf);
    QCOMPARE(Fa().ar_pers[1].st_mail(), "");
}

void Tst_Lees::pers_genegeerd()
{
    Fixt_Dir dir;
    const QString regl = P("A0001");
    const QStringList meld =
        Laad_Fami(dir, {regl.left(223) + "E", regl.left(224) + "X", "", "E", regl + "E"}, {});
    QCOMPARE(meld, (QStringList{"Geen Personen gevonden", "Geen Partners gevonden"}));
}

void Tst_Lees::pers_komma()
{
    Fixt_Dir dir;
    QString regl = P("A0001", "Berg", "M", "Jan");
    regl[26] = 'x';
    regl[223] = ';';
    QString lf = P("A0002");
    lf[5] = ' ';
    const QStringList meld = Laad_Fami(dir, {regl, lf}, {});
    QCOMPARE(meld, (QStringList{"Geen komma voor Doopnamen  -- " + regl,
                                "Geen komma voor E          -- " + regl,
                                "Geen komma voor Achternaam -- " + lf.left(5) + " " + lf.mid(6),
                                "Geen Partners gevonden"}));
    // Accepted all the same, each field from its own columns.
    QCOMPARE(Fa().wd_aant_pers, 3);
    QCOMPARE(Fa().ar_pers[1].st_naam(), "Berg");
    QCOMPARE(Fa().ar_pers[1].st_doop(), "Johannes");
}

void Tst_Lees::pers_dubbel()
{
    Fixt_Dir dir;
    const QString a = P("A0001", "Berg"), b = P("A0001", "Dijk"), c = P("A0001", "Veen");
    // An equal line, and one that differs in letter case only, load once.
    QStringList meld = Laad_Fami(dir, {a, a.toLower(), b, c, P("a0002", "Aa"), P("A0002", "Bb")}, {});
    meld.removeLast();
    QCOMPARE(meld, (QStringList{"Tweemaal dezelfde code, maar niet gelijk " + a,
                                "Tweemaal dezelfde code, maar niet gelijk " + b}));
    QCOMPARE(Fa().wd_aant_pers, 6);
    QCOMPARE(Fa().ar_pers[1].st_naam(), "Berg");
    QCOMPARE(Fa().ar_pers[3].st_naam(), "Veen");
    QCOMPARE(Fa().ar_pers[4].st_code(), "a0002");
    QCOMPARE(Fa().ar_pers[5].st_code(), "A0002");
}

void Tst_Lees::pers_volgorde()
{
    Fixt_Dir dir;
    Laad_Fami(dir, {P("C0001"), P("B0001"), P("A0009")}, {});
    QCOMPARE(Fa().ar_pers[1].st_code(), "A0009");
    QCOMPARE(Fa().ar_pers[2].st_code(), "B0001");
    QCOMPARE(Fa().ar_pers[3].st_code(), "C0001");
}

// Two families side by side in one process: each keeps its own persons,
// lookups and folder, and one outlives the other's going.
void Tst_Lees::twee_fami()
{
    Fixt_Dir a, b;
    a.Schr("Pers.txt", {"kop", P("A0001", "Berg"), P("A0002", "Dijk")});
    a.Schr("Part.txt", {"kop", Part_Regl("A0001", "A0002", "", "", "", "", {"A0003"})});
    b.Schr("Pers.txt", {"kop", P("A0001", "Vos"), P("A0003", "Vos"), P("B0001", "Zee")});
    b.Schr("Part.txt", {"kop"});
    const Meld_Func stil = [](const QString &) {};
    Fami_Ptr fa = Lees_Fami(a.pad(), stil);
    const Fami_Ptr fb = Lees_Fami(b.pad(), stil);
    QVERIFY(fa && fb);
    QCOMPARE(fa->wd_aant_pers, 3);
    QCOMPARE(fb->wd_aant_pers, 4);
    QCOMPARE(fa->ar_pers[1].st_naam(), "Berg");
    QCOMPARE(fb->ar_pers[1].st_naam(), "Vos");
    // The same code names another index in each; A0003 is a child only in b.
    QCOMPARE(fa->Pers_Code("A0003"), 0);
    QCOMPARE(fb->Pers_Code("A0003"), 2);
    QCOMPARE(fa->wd_aant_part, 3);
    QCOMPARE(fb->wd_aant_part, 2);
    QCOMPARE(fa->Pers_Part(1).end() - fa->Pers_Part(1).begin(), 1);
    QCOMPARE(fb->Pers_Part(1).end() - fb->Pers_Part(1).begin(), 0);
    QCOMPARE(QDir(fa->st_map).canonicalPath(), QDir(a.pad()).canonicalPath());
    QCOMPARE(QDir(fb->st_map).canonicalPath(), QDir(b.pad()).canonicalPath());
    fa.reset();
    QCOMPARE(fb->ar_pers[3].st_naam(), "Zee");
}

void Tst_Lees::pers_ontbreekt()
{
    Fixt_Dir dir;
    QStringList meld;
    QVERIFY(!Lees_Fami(dir.pad(), [&](const QString &st) { meld << st; }));
    QCOMPARE(meld.size(), 1);
    QVERIFY(meld[0].startsWith("Kan \"Pers.txt\" niet lezen: "));
    dir.Schr("Pers.txt", {"kop", P("A0001")});
    QVERIFY(!Lees_Fami(dir.pad(), [&](const QString &st) { meld << st; }));
    QVERIFY(meld.last().startsWith("Kan \"Part.txt\" niet lezen: "));
}

void Tst_Lees::part_velden()
{
    Fixt_Dir dir;
    const QStringList meld =
        Laad_Fami(dir, {P("A0001"), P("A0002", "Dijk", "V")},
                  {Part_Regl("A0001", "A0002", "??-??-1970", "Ede", "01-01-1980", "Kampen",
                             {"A0002", "X9999"})});
    QVERIFY(meld.isEmpty());
    QCOMPARE(Fa().wd_aant_part, 3);
    QCOMPARE(Fa().ar_part[1].st_cod1(), "A0000");
    QCOMPARE(Fa().ar_part[1].wd_cod1, 0);
    const rd_part &p = Fa().ar_part[2];
    QCOMPARE(p.st_cod1(), "A0001");
    QCOMPARE(p.wd_cod1, 1);
    QCOMPARE(p.st_cod2(), "A0002");
    QCOMPARE(p.wd_cod2, 2);
    QCOMPARE(p.st_trbg(), "??-??-1970");
    QCOMPARE(p.st_trpl(), "Ede");
    QCOMPARE(p.st_tren(), "01-01-1980");
    QCOMPARE(p.st_wnpl(), "Kampen");
    QCOMPARE(p.by_telk, 2);
    QCOMPARE(p.ar_kind[1], 2);
    QCOMPARE(p.ar_kind[2], 0);
    QCOMPARE(p.ar_kind[3], 0);
}

void Tst_Lees::part_leeg()
{
    Fixt_Dir dir;
    QCOMPARE(Laad_Fami(dir, {P("A0001")}, {"kort"}), QStringList{"Geen Partners gevonden"});
    QCOMPARE(Fa().wd_aant_part, 2);
    QCOMPARE(Fa().ar_pers[1].wd_vadr, 0);
    QCOMPARE(Fa().ar_pers[1].wd_moed, 0);
}

void Tst_Lees::part_kinderen_data()
{
    QTest::addColumn<QString>("veld");
    QTest::addColumn<QList<int>>("kind");
    QTest::newRow("blank group") << "A0001,     ,A0002" << QList<int>{1, 0, 2};
    QTest::newRow("trailing comma") << "A0001,A0002," << QList<int>{1, 2};
    QTest::newRow("ten") << "A0001,A0001,A0001,A0001,A0001,A0001,A0001,A0001,A0001,A0002"
                         << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 2};
    QTest::newRow("none") << "" << QList<int>{};
    QTest::newRow("short last code") << "A0001,A000" << QList<int>{1, 0};
}

void Tst_Lees::part_kinderen()
{
    QFETCH(QString, veld);
    QFETCH(QList<int>, kind);
    Fixt_Dir dir;
    const QString regl = Part_Regl("B0001", "B0002").left(98) + veld.leftJustified(59) + ",E";
    Laad_Fami(dir, {P("A0001"), P("A0002")}, {regl});
    const rd_part &p = Fa().ar_part[2];
    QCOMPARE(int(p.by_telk), kind.size());
    for (int k = 1; k <= MAX_KIND; ++k)
        QCOMPARE(int(p.ar_kind[k]), k <= kind.size() ? kind[k - 1] : 0);
}

void Tst_Lees::part_komma()
{
    Fixt_Dir dir;
    QString regl = Part_Regl("A0001", "A0002");
    for (int kolm : {6, 17, 23, 34, 45, 66, 98, 77, 158})
        regl[kolm - 1] = '#';
    const QStringList meld = Laad_Fami(dir, {P("A0001")}, {regl});
    QCOMPARE(meld, (QStringList{"Geen komma voor Naam1       -- " + regl,
                                "Geen komma voor Code2       -- " + regl,
                                "Geen komma voor Naam2       -- " + regl,
                                "Geen komma voor Trouw begin -- " + regl,
                                "Geen komma voor Plaats      -- " + regl,
                                "Geen komma voor Trouw eind  -- " + regl,
                                "Geen komma voor Kinderen    -- " + regl}));
    QCOMPARE(Fa().wd_aant_part, 3);
}

void Tst_Lees::part_dubbel()
{
    Fixt_Dir dir;
    const QString a = Part_Regl("A0001", "A0002", "01-01-1970");
    const QString b = Part_Regl("A0001", "A0002", "02-01-1970");
    const QStringList meld =
        Laad_Fami(dir, {P("A0001")}, {b, a, a, Part_Regl("A0001", "A0003")});
    QCOMPARE(meld, QStringList{"Tweemaal dezelfde code, maar niet gelijk " + a});
    QCOMPARE(Fa().wd_aant_part, 5);
}

void Tst_Lees::grootte_data()
{
    // Persons come in reverse code order, each the child of a partnership
    // of ten children; past the limit, the lines furthest down the file go.
    QTest::addColumn<int>("pers");
    QTest::addColumn<int>("part"); // partnership lines beyond those of the children
    QTest::addColumn<int>("weg_pers");
    QTest::addColumn<int>("weg_part");
    QTest::newRow("just over the old limits") << 2157 << 300 << 0 << 0;
    QTest::newRow("at the limits") << MAX_PERS << MAX_PART - 1 - (MAX_PERS + 9) / 10 << 0 << 0;
    QTest::newRow("past the limits") << MAX_PERS + 5 << MAX_PART + 2 - (MAX_PERS + 14) / 10 << 5 << 3;
}

void Tst_Lees::grootte()
{
    QFETCH(int, pers);
    QFETCH(int, part);
    QFETCH(int, weg_pers);
    QFETCH(int, weg_part);
    Fixt_Dir dir;
    QStringList pers_regl, part_regl;
    for (int i = pers; i >= 1; --i)
        pers_regl << P(Code(i), "Berg", i % 2 ? "M" : "V");
    // Children 1..pers in groups of ten, each group's parents a couple from
    // the top of the file, which is always read; the extra partnerships
    // have no children.
    for (int i = 1, g = 0; i <= pers; i += 10, ++g) {
        QStringList kind;
        for (int k = i; k < i + 10 && k <= pers; ++k)
            kind << Code(k);
        part_regl << Part_Regl(Code(pers - g), Code(pers - g - 1), {}, {}, {}, {}, kind);
    }
    for (int i = 1; i <= part; ++i)
        part_regl << Part_Regl("Z" + Code(i).mid(1), Code(i % 9999 + 1));
    const QStringList meld = Laad_Fami(dir, pers_regl, part_regl);

    const int lees_pers = pers - weg_pers;
    // First how many were left out and why, then where.
    QCOMPARE(meld.contains(Niet_Gelz("personen", weg_pers, MAX_PERS)), weg_pers > 0);
    QCOMPARE(meld.contains(Niet_Gelz("partners", weg_part, MAX_PART)), weg_part > 0);
    QCOMPARE(meld.count(QString("Meer dan %1 personen").arg(MAX_PERS)), weg_pers);
    QCOMPARE(meld.count(QString("Meer dan %1 partners").arg(MAX_PART)), weg_part);
    QCOMPARE(int(Fa().wd_aant_pers), lees_pers + 1);
    QCOMPARE(Fa().ar_pers.size(), size_t(lees_pers + 2));
    QCOMPARE(Fa().ar_pers[Fa().wd_aant_pers].st_code(), "Z9999");
    // The file's first lines are kept: its last lines hold the lowest codes.
    QCOMPARE(Fa().ar_pers[1].st_code(), Code(weg_pers + 1));
    QCOMPARE(Fa().ar_pers[size_t(lees_pers)].st_code(), Code(pers));
    QCOMPARE(int(Fa().wd_aant_part), pers / 10 + (pers % 10 != 0) + part + 2 - weg_part);
    QCOMPARE(Fa().ar_part[1].st_cod1(), "A0000");
    // Every person who is left has both parents.
    for (unsigned i = 1; Fa().Pers_Echt(i); ++i)
        if (Fa().ar_pers[i].wd_vadr == 0 || Fa().ar_pers[i].wd_moed == 0)
            QFAIL(qPrintable("no parents: " + Fa().ar_pers[i].st_code()));
}

void Tst_Lees::part_code_hoogste()
{
    Fixt_Dir dir;
    // Two persons with one code: the partnership takes the later one; the
    // end marker and a person "A0000" resolve like any other person.
    Laad_Fami(dir, {P("A0000"), P("A0001", "Berg"), P("A0001", "Dijk")},
              {Part_Regl("A0001", "Z9999", "", "", "", "", {"A0001"})});
    QCOMPARE(Fa().wd_aant_pers, 4);
    QCOMPARE(Fa().ar_part[1].wd_cod1, 1);
    QCOMPARE(Fa().ar_part[1].wd_cod2, 1);
    QCOMPARE(Fa().ar_part[2].wd_cod1, 3);
    QCOMPARE(Fa().ar_part[2].wd_cod2, 4);
    QCOMPARE(Fa().ar_part[2].ar_kind[1], 3);
}

void Tst_Lees::ouders()
{
    Fixt_Dir dir;
    Laad_Fami(dir,
              {P("A0001", "Man", "M"), P("A0002", "Vrouw", "V"), P("A0003", "Kind1"),
               P("A0004", "Kind2"), P("A0005", "Vrouw2", "V"), P("A0006", "Kind3"),
               P("A0007", "Kind4"), P("A0008", "Kind5")},
              {// woman first: the second partner is the father
               Part_Regl("A0002", "A0001", "", "", "", "", {"A0003", "A0004"}),
               // A0004 also sorts later here: these parents win
               Part_Regl("A0005", "A0001", "", "", "", "", {"A0004"}),
               // unknown first partner: the second is the father, whatever the sex
               Part_Regl("X0001", "A0005", "", "", "", "", {"A0006"}),
               // man first
               Part_Regl("A0001", "A0005", "", "", "", "", {"A0007", "     "})});
    const auto ouders = [](int i) { return QPair<int, int>(Fa().ar_pers[i].wd_vadr, Fa().ar_pers[i].wd_moed); };
    QCOMPARE(ouders(3), qMakePair(1, 2));
    QCOMPARE(ouders(4), qMakePair(1, 5));
    QCOMPARE(ouders(6), qMakePair(5, 0));
    QCOMPARE(ouders(7), qMakePair(1, 5));
    QCOMPARE(ouders(8), qMakePair(0, 0));
    QCOMPARE(ouders(1), qMakePair(0, 0));
    QCOMPARE(Fa().ar_pers[0].wd_vadr, 0);
}

void Tst_Lees::rommel()
{
    // Binary garbage, NUL bytes, a megabyte line, only CR and many lines load
    // without a crash or hang and find no person.
    Fixt_Dir dir;
    QByteArray rommel(1 << 16, '\0');
    QRandomGenerator gen(7);
    for (char &c : rommel)
        c = char(gen.bounded(256));
    QByteArray veel;
    for (int i = 0; i < 100000; ++i)
        veel += "regel " + QByteArray::number(i) + "\r\n";
    const QList<QByteArray> data = {rommel, QByteArray(1 << 20, 'x'), QByteArray(4096, '\r'),
                                    QByteArray(1000, '\0'), veel};
    for (const QByteArray &d : data) {
        dir.Schr_Data("Pers.txt", d);
        dir.Schr_Data("Part.txt", d);
        QStringList meld;
        const Meld_Func func = [&](const QString &st) { meld << st; };
        const Fami_Ptr fami = Lees_Fami(dir.pad(), func);
        QVERIFY(fami);
        QCOMPARE(fami->wd_aant_pers, 1);
        QCOMPARE(fami->wd_aant_part, 2);
        QCOMPARE(meld, (QStringList{"Geen Personen gevonden", "Geen Partners gevonden"}));
    }
}

void Tst_Lees::meld_perk_data()
{
    // Up to 20 messages about one file come one by one, as ever; the rest
    // are told in one message, so a hundred thousand lines do not bring a
    // hundred thousand boxes.
    QTest::addColumn<int>("pers");  // person lines, all codes different
    QTest::addColumn<int>("komma"); // of them, lines without "," in column 6
    QTest::addColumn<int>("dubl");  // pairs of lines sharing a code, besides
    QTest::addColumn<int>("part");  // partnership lines
    QTest::addColumn<QStringList>("verw");
    const QString meer_pers = QString("Meer dan %1 personen").arg(MAX_PERS);
    const QString meer_part = QString("Meer dan %1 partners").arg(MAX_PART);
    const QString geen = "Geen Partners gevonden";
    QTest::newRow("20 about a file") << MAX_PERS + 19 << 0 << 0 << 0
                                     << QStringList{Niet_Gelz("personen", 19, MAX_PERS)} + QStringList(19, meer_pers)
                                            + QStringList{geen};
    QTest::newRow("21 about a file")
        << MAX_PERS + 20 << 0 << 0 << 0
        << QStringList{Niet_Gelz("personen", 20, MAX_PERS)} + QStringList(19, meer_pers)
               + QStringList{"Nog 1 melding over \"Pers.txt\" niet getoond", geen};
    QTest::newRow("100000 person lines")
        << 100000 << 0 << 0 << 0
        << QStringList{Niet_Gelz("personen", 100000 - MAX_PERS, MAX_PERS)} + QStringList(19, meer_pers)
               + QStringList{QString("Nog %1 meldingen over \"Pers.txt\" niet getoond").arg(100000 - MAX_PERS - 19), geen};
    // The start marker counts among the partnerships: 22 too many.
    QTest::newRow("each file counts its own")
        << MAX_PERS + 10 << 0 << 0 << MAX_PART + 21
        << QStringList{Niet_Gelz("personen", 10, MAX_PERS)} + QStringList(10, meer_pers)
               + QStringList{Niet_Gelz("partners", 22, MAX_PART)} + QStringList(19, meer_part)
               + QStringList{"Nog 3 meldingen over \"Part.txt\" niet getoond"};
    QStringList komma;
    for (int i = 1; i <= 16; ++i)
        komma << "Geen komma voor Achternaam -- " + P(QString("B%1").arg(i, 4, 10, QChar('0'))).replace(5, 1, ";");
    for (int i = 1; i <= 4; ++i)
        komma << "Tweemaal dezelfde code, maar niet gelijk " + P(QString("C%1").arg(i, 4, 10, QChar('0')), "Aa");
    QTest::newRow("every kind of message counts")
        << 16 << 16 << 5 << 0 << komma + QStringList{"Nog 1 melding over \"Pers.txt\" niet getoond", geen};
}

void Tst_Lees::meld_perk()
{
    QFETCH(int, pers);
    QFETCH(int, komma);
    QFETCH(int, dubl);
    QFETCH(int, part);
    QFETCH(QStringList, verw);
    Fixt_Dir dir;
    QStringList regels, part_regels;
    for (int i = 1; i <= pers; ++i) {
        QString regl = P(Code(10000 + i));
        if (i <= komma)
            regl[5] = ';';
        regels << regl;
    }
    for (int i = 1; i <= dubl; ++i)
        regels << P(QString("C%1").arg(i, 4, 10, QChar('0')), "Aa")
               << P(QString("C%1").arg(i, 4, 10, QChar('0')), "Bb");
    for (int i = 1; i <= part; ++i)
        part_regels << Part_Regl(Code(10000 + i), "B0001");
    QCOMPARE(Laad_Fami(dir, regels, part_regels), verw);
}

QTEST_GUILESS_MAIN(Tst_Lees)
#include "tst_lees.moc"
