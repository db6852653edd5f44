// The checker: the loaders' messages with the file and line an editor
// shows, the checks of what the loaders accept but a reader would call a
// mistake, and the program telgboek-check itself.
#include "Fixt.h"
#include "common/Unit_Glob.h"
#include "family/Lees_Fami.h"
#include "family/Test_Fami.h"
#include "family/Unit_Fami.h"
#include "family/Unit_Zoek.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QStringDecoder>
#include <QTest>

namespace {

QString P(const QString &code, const QString &gesl, const QString &gebo = QString(),
          const QString &over = QString())
{
    return Pers_Regl({code, QStringLiteral("Berg"), QStringLiteral("Jan"), QStringLiteral("Jan"),
                      gesl, gebo, {}, {}, over, {}, {}, {}});
}

QString K(const QString &cod1, const QString &cod2, const QStringList &kind,
          const QString &trbg = QString())
{
    return Part_Regl(cod1, cod2, trbg, {}, {}, {}, kind);
}

// A family with one of each mistake, in file order; the expected findings
// are in Tst_Cont::fouten_data and Tst_Cont::programma_data.
const QStringList ar_fout_pers = {
    P("A0001", "M", "01-01-1900", "01-01-1960"), P("A0002", "V", "01-01-1902", "01-01-1940"),
    P("A0003", "M", "01-01-1930"),               P("A0004", "V", "01-01-1945"),
    P("A0005", "M", "31-02-1950"),               P("A0006", "V", "01-01-1960", "01-01-1950"),
    P("A0007", "M", "01-01-1920", "01-01-1950"), P("A0008", "V", "01-01-1915"),
    P("A0009", "M", "01-06-1952"),               P("A0010", "V", "01-01-1935"),
    P("A0011", "M", "01-01-1940"),               P("A0012", "V", "01-01-1910", "01-01-1936"),
    P("A0013", "M", "01-01-1990"),               P("A0014", "V", "01-01-1975"),
    P("A0015", "M", "01-01-1980"),               P("A0016", "V"),
    P("A0017", "V"),                             P("A0018", "M"),
    P("A0019", "M"),                             P("A0020", "V"),
};
const QStringList ar_fout_part = {
    K("A0016", "A0017", {"A0010"}), // before the other line that lists A0010
    K("A0001", "A0002", {"A0003", "A0004", "X0009"}, "01-01-1925"),
    K("A0005", "X0001", {}, "00-13-1900"),
    K("A0007", "A0008", {"A0009", "A0010"}, "01-01-1945"),
    K("A0011", "A0012", {}, "01-01-1938"),
    K("A0013", "A0014", {"A0015"}),
    K("A0018", "A0020", {"A0019"}),
    K("A0019", "A0020", {"A0018"}),
};
// Photographs and texts, beside the family's own.
const QStringList ar_fout_best = {"Foto/A0001.jpg",    "Foto/a0002.jpg",
                                  "Foto/A0001A0002.jpg", "Foto/A0001X0002B.jpg",
                                  "Foto/Vlag Canada.jpg", "Text/A0001.txt",
                                  "Text/X0003.txt",    "Text/leesmij.txt"};

void Schr_Fami(const Fixt_Dir &dir, const QString &map, const QStringList &pers,
               const QStringList &part, const QStringList &best)
{
    dir.Schr(map + "Pers.txt", QStringList{"Personen"} + pers);
    dir.Schr(map + "Part.txt", QStringList{"Partners"} + part);
    for (const QString &naam : best)
        dir.Schr_Data(map + naam, "x");
}

// Loads the family in the working directory and checks it, as telgboek-check
// does; every message as the program prints it, the skipped lines only when
// asked for.
QStringList Test(uint8_t taal = 1, bool bl_over = true)
{
    QStringList uit;
    const Meld_Plek meld = [&](const Meld_Regl &m) {
        if (bl_over || !m.bl_over)
            uit << Plek_Text(m);
    };
    if (const Fami_Ptr fami = Laad_Map(QDir::currentPath(), meld))
        Test_Fami(*fami, taal, meld);
    return uit;
}

} // namespace

class Tst_Cont : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        Wis_Stat();
    }

    void regels_data();
    void regels();
    void overgeslagen_data();
    void overgeslagen();
    void fouten_data();
    void fouten();
    void voorbeeld();
    void voorbeeld_codes_data();
    void voorbeeld_codes();
    void programma_data();
    void programma();
    void volle_uitvoer_data();
    void volle_uitvoer();
};

void Tst_Cont::regels_data()
{
    QTest::addColumn<QByteArray>("pers");
    QTest::addColumn<QByteArray>("part");
    QTest::addColumn<QStringList>("meld");
    const QByteArray a = P("A0001", "M").toLatin1(), b = P("A0002", "V").toLatin1();
    QByteArray komm = P("A0003", "M").toLatin1();
    komm[5] = ';';
    const QByteArray part = "Partners\r\n" + K("A0001", "", {}).toLatin1() + "\r\n";
    const QString st_komm = "Geen komma voor Achternaam -- " + QString::fromLatin1(komm);
    const QStringList een = {"Pers.txt:5: " + st_komm};

    // The faulty line is line 5 for an editor each time.
    QTest::newRow("CR LF") << "kop\r\n" + a + "\r\n\r\nnotitie\r\n" + komm + "\r\n" << part
                           << een;
    QTest::newRow("LF") << "kop\n" + a + "\n\nnotitie\n" + komm << part << een;
    QTest::newRow("CR alone") << "kop\r\n" + a + "\r\nnotitie\rnog een\r\n" + komm + "\r\n"
                              << part << een;
    QTest::newRow("CR CR LF is two line ends")
        << "kop\r\n" + a + "\r\nnotitie\r\r\n" + komm + "\r\n" << part << een;
    // A line longer than the reader keeps: its CRs past the cap still count,
    // and a CR LF split where the reader cuts is one line end.
    QTest::newRow("CR in the rest of an overlong line")
        << "kop\r\n" + a + "\r\n" + QByteArray(70000, 'x') + "\rx\r\n" + komm + "\r\n" << part
        << een;
    QTest::newRow("CR LF at the cap")
        << "kop\r\n" + a + "\r\n" + QByteArray(65536, 'x') + "\r\nnotitie\r\n" + komm + "\r\n"
        << part << een;

    // The first of two lines with one code in sorted order: its own line.
    const QByteArray dijk =
        Pers_Regl({"A0001", "Dijk", "Jan", "Jan", "M", "", "", "", "", "", "", ""}).toLatin1();
    QTest::newRow("same code twice")
        << "kop\r\n" + dijk + "\r\n" + a + "\r\n" + b + "\r\n" << part
        << QStringList{"Pers.txt:3: Tweemaal dezelfde code, maar niet gelijk "
                       + QString::fromLatin1(a)};
    const QString nul = K("A0000", "A0000", {}, "01-01-1900");
    QTest::newRow("the start marker and its code")
        << "kop\r\n" + a + "\r\n" << "kop\r\n\r\n" + nul.toLatin1() + "\r\n"
        << QStringList{"Part.txt:3: Tweemaal dezelfde code, maar niet gelijk "
                       "A0000,          ,A0000,",
                       "Part.txt:3: A0000 en A0000: partnercode \"A0000\" noemt niemand",
                       "Part.txt:3: A0000 en A0000: partnercode \"A0000\" noemt niemand"};
    QTest::newRow("whole files") << QByteArray("kop\r\n") << QByteArray("kop\r\n")
                                 << QStringList{"Pers.txt: Geen Personen gevonden",
                                                "Part.txt: Geen Partners gevonden"};
}

void Tst_Cont::regels()
{
    QFETCH(QByteArray, pers);
    QFETCH(QByteArray, part);
    QFETCH(QStringList, meld);
    Fixt_Dir dir;
    dir.Schr_Data("Pers.txt", pers);
    dir.Schr_Data("Part.txt", part);
    QCOMPARE(Test(1, false), meld);
}

void Tst_Cont::overgeslagen_data()
{
    QTest::addColumn<QByteArray>("pers");
    QTest::addColumn<QByteArray>("part");
    QTest::addColumn<QStringList>("meld");
    QTest::addColumn<int>("aant_pers");
    const QByteArray a = P("A0001", "M").toLatin1();
    const QByteArray part = "Partners\r\n" + K("A0001", "", {}).toLatin1() + "\r\n";
    // "Zoë" in UTF-8 in a file whose "é" is Windows-1252: the file is read
    // as Windows-1252, and the UTF-8 line is one character too long.
    QByteArray utf8 = Pers_Regl({"A0002", QString::fromUtf8("Zo\u00eb"), "Jan", "Jan", "M", "", "",
                                 "", "", "", "", ""})
                          .toUtf8();
    const QByteArray cp1252 = Pers_Regl({"A0003", "Caf\u00e9", "Jan", "Jan", "M", "", "", "", "",
                                         "", "", ""})
                                  .toLatin1();
    QTest::newRow("a UTF-8 line in a Windows-1252 file")
        << "kop\r\n" + a + "\r\n" + utf8 + "\r\n" + cp1252 + "\r\n" << part
        << QStringList{"Pers.txt:3: regel van 226 tekens overgeslagen, verwacht 225 "
                       "(opgeslagen als UTF-8?)"}
        << 2;
    QByteArray scheef = a;
    scheef.replace(6, 4, "Bergh"); // a surname one letter too long
    QTest::newRow("columns shifted by one")
        << "kop\r\n" + scheef + "\r\n" << part
        << QStringList{"Pers.txt:2: regel van 226 tekens overgeslagen, verwacht 225 "
                       "(kolommen verschoven)",
                       "Pers.txt: Geen Personen gevonden",
                       "Part.txt:2: A0001 en : partnercode \"A0001\" noemt niemand"}
        << 0;
    // An older layout without e-mail is repaired, and so not reported; an
    // empty line is not reported either.
    QTest::newRow("an older layout, an empty line, a short partnership line")
        << "kop\r\n" + a.left(183) + "E\r\n\r\n" << part + "notitie\r\n"
        << QStringList{"Part.txt:3: regel van 7 tekens overgeslagen, verwacht 159"} << 1;
    const QString utf16 = QChar(0xfeff) + QString::fromLatin1("kop\r\n" + a);
    QTest::newRow("a file in UTF-16")
        << QByteArray(reinterpret_cast<const char *>(utf16.utf16()), utf16.size() * 2) << part
        << QStringList{"Pers.txt:3: regel van 451 tekens overgeslagen, verwacht 225 "
                       "(opgeslagen als UTF-16?)",
                       "Pers.txt: Geen Personen gevonden",
                       "Part.txt:2: A0001 en : partnercode \"A0001\" noemt niemand"}
        << 0;
}

void Tst_Cont::overgeslagen()
{
    QFETCH(QByteArray, pers);
    QFETCH(QByteArray, part);
    QFETCH(QStringList, meld);
    QFETCH(int, aant_pers);
    Fixt_Dir dir;
    dir.Schr_Data("Pers.txt", pers);
    dir.Schr_Data("Part.txt", part);
    QCOMPARE(Test(), meld);
    QCOMPARE(Fa().wd_aant_pers - 1, aant_pers);
}

void Tst_Cont::fouten_data()
{
    QTest::addColumn<QStringList>("pers");
    QTest::addColumn<QStringList>("part");
    QTest::addColumn<QStringList>("best");
    QTest::addColumn<QStringList>("meld");
    QTest::newRow("one of each mistake")
        << ar_fout_pers << ar_fout_part << ar_fout_best
        << QStringList{
               "Pers.txt:6: A0005: geboortedatum \"31-02-1950\" is geen datum",
               "Pers.txt:7: A0006: overleden op 01-01-1950, voor de geboorte op 01-01-1960",
               "Pers.txt:19: A0018: de vaderlijn is een kring: A0018 > A0019 > A0018",
               "Part.txt:2: info: A0016 en A0017: partners van hetzelfde geslacht (V)",
               "Part.txt:3: A0001 en A0002: kind A0004, geboren op 01-01-1945, kwam na het "
               "overlijden van moeder A0002 op 01-01-1940",
               "Part.txt:3: A0001 en A0002: kindcode \"X0009\" noemt niemand",
               "Part.txt:4: A0005 en X0001: partnercode \"X0001\" noemt niemand",
               "Part.txt:4: A0005 en X0001: trouwdatum \"00-13-1900\" is geen datum",
               "Part.txt:5: A0007 en A0008: kind A0009, geboren op 01-06-1952, kwam meer dan "
               "een jaar na het overlijden van vader A0007 op 01-01-1950",
               "Part.txt:5: A0007 en A0008: kind A0010 staat ook als kind van A0016 en A0017 "
               "op regel 2",
               "Part.txt:6: A0011 en A0012: getrouwd op 01-01-1938, voor de geboorte van A0011 "
               "op 01-01-1940",
               "Part.txt:6: A0011 en A0012: getrouwd op 01-01-1938, na het overlijden van A0012 "
               "op 01-01-1936",
               "Part.txt:7: A0013 en A0014: ouder A0013, geboren op 01-01-1990, is jonger dan "
               "kind A0015, geboren op 01-01-1980",
               "Part.txt:7: A0013 en A0014: kind A0015, geboren op 01-01-1980, kwam voordat "
               "ouder A0014 (geboren op 01-01-1975) 12 jaar was",
               "Foto/A0001X0002B.jpg: de foto noemt X0002, die niet in de familie is",
               "Text/X0003.txt: de tekst noemt X0003, die niet in de familie is"};

    // What may be true is no mistake: a date known in part covers all its
    // days, a child may come on the day its mother dies or months after its
    // father died, a parent may be just 12.
    QTest::newRow("nothing sure")
        << QStringList{P("A0001", "M", "??-??-1900", "05-05-1900"),
                       P("A0002", "V", "??-05-1888", "31-05-1912"),
                       P("A0003", "M", "31-05-1912"), P("A0004", "V", "??-??-1912"),
                       P("A0005", "M", "??-??-????", "4-7-1872"),
                       P("A0006", "", "01-01-1890", "01-09-1911"),
                       P("A0007", "M", "31-05-1900", "01-08-1911")}
        << QStringList{K("A0007", "A0002", {"A0003", "A0004"}, "??-??-1900"),
                       K("A0006", "A0001", {}, "??-??-1900")}
        << QStringList() << QStringList();
    QTest::newRow("parent of unknown sex, a year and a day after the death")
        << QStringList{P("A0001", "", "01-01-1900", "01-01-1930"), P("A0002", "M", "02-01-1931"),
                       P("A0003", "V")}
        << QStringList{K("A0001", "A0003", {"A0002"})} << QStringList()
        << QStringList{"Part.txt:2: A0001 en A0003: kind A0002, geboren op 02-01-1931, kwam meer "
                       "dan een jaar na het overlijden van ouder A0001 op 01-01-1930"};
    QTest::newRow("codes: a blank group, the end marker")
        << QStringList{P("A0001", "M"), P("A0002", "V")}
        << QStringList{K("A0001", "Z9999", {"A0002", "", "Z9999"})} << QStringList()
        << QStringList{"Part.txt:2: A0001 en Z9999: partnercode \"Z9999\" noemt niemand",
                       "Part.txt:2: A0001 en Z9999: kindcode \"Z9999\" noemt niemand"};
    // The viewer would look for "Foto\..\x01.jpg" or "Foto\A/..1.jpg".
    QTest::newRow("codes that can name no file")
        << QStringList{P("..\\x1", "M"), P("A/..1", "V"), P("A0003", "M")}
        << QStringList{K("..\\x1", "A/..1", {"A0003"})} << QStringList()
        << QStringList{"Pers.txt:2: ..\\x1: de code kan geen foto of tekst noemen: er staat \\, / of "
                       "een stuurteken in",
                       "Pers.txt:3: A/..1: de code kan geen foto of tekst noemen: er staat \\, / of "
                       "een stuurteken in"};
    // Where letter case counts, as on Linux, these are two persons' files.
    QTest::newRow("codes that differ only in letter case")
        << QStringList{P("A0003", "M"), P("B0001", "V"), P("a0003", "V"), P("b0001", "M")}
        << QStringList{K("A0003", "B0001", {})} << QStringList()
        << QStringList{"Pers.txt:4: a0003: de code verschilt alleen in hoofdletters van A0003 op regel 2",
                       "Pers.txt:5: b0001: de code verschilt alleen in hoofdletters van B0001 op regel 3"};
    // A0001 is no part of the ring that its line of fathers runs into.
    QTest::newRow("own father, a ring named once")
        << QStringList{P("A0003", "M"), P("A0001", "M"), P("A0002", "M"), P("A0009", "M")}
        << QStringList{K("A0009", "", {"A0009"}), K("A0003", "", {"A0001", "A0002"}),
                       K("A0002", "", {"A0003"})}
        << QStringList()
        << QStringList{"Pers.txt:4: A0002: de vaderlijn is een kring: A0002 > A0003 > A0002",
                       "Pers.txt:5: A0009: de vaderlijn is een kring: A0009 > A0009"};
}

void Tst_Cont::fouten()
{
    QFETCH(QStringList, pers);
    QFETCH(QStringList, part);
    QFETCH(QStringList, best);
    QFETCH(QStringList, meld);
    Fixt_Dir dir;
    Schr_Fami(dir, QString(), pers, part, best);
    QCOMPARE(Test(), meld);
}

void Tst_Cont::voorbeeld()
{
    const QString oud = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QStringLiteral(TELGBOEK_VOORBEELD)));
    const QStringList meld = Test();
    QDir::setCurrent(oud);
    QCOMPARE(meld, QStringList());
    QVERIFY(Fa().wd_aant_pers > 40);
}

// The sample family and its texts as the viewer reads them: every field of
// every person and partnership, the texts in both languages, the checker's
// messages.
static QStringList Lees_Alles()
{
    QStringList uit = Test();
    for (unsigned i = 1; i <= Fa().wd_aant_pers; ++i) {
        const rd_pers &p = Fa().ar_pers[i];
        uit << QStringList{p.st_code(), p.st_naam(), p.st_doop(), p.st_roep(), p.st_gesl(), p.st_gebo(),
                           p.st_gbpl(), p.st_wnpl(), p.st_over(), p.st_ovpl(), p.st_telf(), p.st_mail(),
                           QString::number(p.wd_vadr), QString::number(p.wd_moed)}
                   .join('|');
        for (uint8_t taal : {1, 2}) {
            QString text;
            Lees_Sect(Fa(), "Text\\" + p.st_code() + ".txt", taal, text);
            uit << text;
        }
    }
    for (unsigned k = 1; k < Fa().wd_aant_part; ++k) {
        const rd_part &p = Fa().ar_part[k];
        QString st = QStringList{p.st_cod1(), p.st_cod2(), p.st_trbg(), p.st_trpl(), p.st_tren(), p.st_wnpl()}.join('|');
        for (int c = 1; c <= p.by_telk; ++c)
            st += ' ' + QString::number(p.ar_kind[size_t(c)]);
        uit << st;
    }
    return uit;
}

void Tst_Cont::voorbeeld_codes_data()
{
    QTest::addColumn<QByteArray>("begn"); // before the text
    QTest::addColumn<bool>("utf8");
    QTest::newRow("Windows-1252, as kept") << QByteArray() << false;
    QTest::newRow("UTF-8") << QByteArray() << true;
    QTest::newRow("UTF-8 with a byte order mark") << QByteArray("\xef\xbb\xbf") << true;
}

void Tst_Cont::voorbeeld_codes()
{
    QFETCH(QByteArray, begn);
    QFETCH(bool, utf8);
    const QString oud = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QStringLiteral(TELGBOEK_VOORBEELD)));
    const QStringList verw = Lees_Alles();
    QVERIFY(QDir::setCurrent(oud));
    QVERIFY(verw.size() > 100);

    Fixt_Dir dir;
    QDirIterator it(QStringLiteral(TELGBOEK_VOORBEELD), {"*.txt"}, QDir::Files,
                    QDirIterator::Subdirectories);
    int aant = 0;
    while (it.hasNext()) {
        QFile best(it.next());
        QVERIFY(best.open(QIODevice::ReadOnly));
        QByteArray data = best.readAll();
        if (utf8)
            data = QString(QStringDecoder("windows-1252").decode(data)).toUtf8();
        dir.Schr_Data(QDir(TELGBOEK_VOORBEELD).relativeFilePath(best.fileName()), begn + data);
        ++aant;
    }
    QVERIFY(aant >= 5);
    QCOMPARE(Lees_Alles(), verw);
}

void Tst_Cont::programma_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("fami"); // "fout", "nul", "goed", "info" or "zonder Part.txt"
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("uit");
    QTest::addColumn<QStringList>("fout");
    QString komm = ar_fout_pers.at(0);
    komm[5] = ';';
    const QStringList en_uit{
               "fam/Pers.txt:2: No comma before Achternaam -- " + komm,
               "fam/Pers.txt:6: A0005: date of birth \"31-02-1950\" is not a date",
               "fam/Pers.txt:7: A0006: died on 01-01-1950, before being born on 01-01-1960",
               "fam/Pers.txt:19: A0018: the line of fathers goes round: A0018 > A0019 > A0018",
               "fam/Part.txt:2: info: A0016 and A0017: partners of the same sex (V)",
               "fam/Part.txt:3: A0001 and A0002: child A0004, born on 01-01-1945, came after "
               "mother A0002 died on 01-01-1940",
               "fam/Part.txt:3: A0001 and A0002: child code \"X0009\" names nobody",
               "fam/Part.txt:4: A0005 and X0001: partner code \"X0001\" names nobody",
               "fam/Part.txt:4: A0005 and X0001: date of marriage \"00-13-1900\" is not a date",
               "fam/Part.txt:5: A0007 and A0008: child A0009, born on 01-06-1952, came more than "
               "a year after father A0007 died on 01-01-1950",
               "fam/Part.txt:5: A0007 and A0008: child A0010 is also listed as a child of A0016 "
               "and A0017 on line 2",
               "fam/Part.txt:6: A0011 and A0012: married on 01-01-1938, before A0011 was born on "
               "01-01-1940",
               "fam/Part.txt:6: A0011 and A0012: married on 01-01-1938, after A0012 died on "
               "01-01-1936",
               "fam/Part.txt:7: A0013 and A0014: parent A0013, born on 01-01-1990, is younger "
               "than child A0015, born on 01-01-1980",
               "fam/Part.txt:7: A0013 and A0014: child A0015, born on 01-01-1980, came before "
               "parent A0014 (born on 01-01-1975) was 12",
               "fam/Foto/A0001X0002B.jpg: the photograph names X0002, who is not in the family",
               "fam/Text/X0003.txt: the text names X0003, who is not in the family"};
    QTest::newRow("one of each mistake, in English")
        << QStringList{"--lang", "en", "fam"} << "fout" << 1 << en_uit
        << QStringList{"20 persons and 8 partnerships read, 0 lines skipped, 16 findings"};
    // A NUL in a line shows, and does not cut the message short.
    QStringList nul_uit = en_uit;
    nul_uit[0] = "fam/Pers.txt:2: No comma before Achternaam -- " + komm.left(5) + "\\x00"
                 + komm.mid(6);
    QTest::newRow("a NUL in a line")
        << QStringList{"--lang", "en", "fam"} << "nul" << 1 << nul_uit
        << QStringList{"20 persons and 8 partnerships read, 0 lines skipped, 16 findings"};
    QTest::newRow("only the count; information is no mistake")
        << QStringList{"--quiet", "fam"} << "fout" << 1 << QStringList{"16"} << QStringList();
    QTest::newRow("nothing") << QStringList{"-q", "fam"} << "goed" << 0 << QStringList{"0"}
                             << QStringList();
    QTest::newRow("information only, from the folder itself")
        << QStringList{"."} << "info" << 0
        << QStringList{"Part.txt:2: info: A0001 en A0002: partners van hetzelfde geslacht (M)"}
        << QStringList{"2 personen en 1 partnerschappen gelezen, 0 regels overgeslagen, 0 meldingen"};
    QTest::newRow("no partnership file")
        << QStringList{"fam"} << "zonder Part.txt" << 2
        << QStringList{"fam/Part.txt: Kan \"Part.txt\" niet lezen: bestand niet gevonden"}
        << QStringList();
    QTest::newRow("no partnership file, in English")
        << QStringList{"--lang", "en", "fam"} << "zonder Part.txt" << 2
        << QStringList{"fam/Part.txt: Cannot read \"Part.txt\": file not found"} << QStringList();
    QTest::newRow("no folder") << QStringList{"geen"} << "goed" << 2 << QStringList()
                               << QStringList{"telgboek-check: \"geen\" is geen map"};
    QTest::newRow("unknown language")
        << QStringList{"--lang", "de", "fam"} << "goed" << 2 << QStringList()
        << QStringList{"gebruik: telgboek-check [--lang nl|en] [--quiet] FOLDER"};
}

void Tst_Cont::programma()
{
    QFETCH(QStringList, args);
    QFETCH(QString, fami);
    QFETCH(int, status);
    QFETCH(QStringList, uit);
    QFETCH(QStringList, fout);
    Fixt_Dir dir;
    if (fami == "fout" || fami == "nul") {
        QStringList pers = ar_fout_pers;
        pers[0][5] = fami == "nul" ? QChar(0) : QLatin1Char(';');
        Schr_Fami(dir, "fam/", pers, ar_fout_part, ar_fout_best);
    } else {
        const QString gesl = fami == "info" ? "M" : "V";
        Schr_Fami(dir, "fam/", {P("A0001", "M"), P("A0002", gesl)},
                  {K("A0001", "A0002", {}, "01-06-1975")}, {"Foto/A0001.jpg"});
    }
    if (fami == "zonder Part.txt")
        QVERIFY(QFile::remove(dir.pad() + "/fam/Part.txt"));
    const auto inho = [&dir] {
        QStringList best;
        for (QDirIterator it(dir.pad(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                             QDirIterator::Subdirectories);
             it.hasNext();) {
            const QFileInfo info(it.next());
            best << info.filePath() + QString::number(info.size())
                        + info.lastModified().toString(Qt::ISODateWithMs);
        }
        best.sort();
        return best;
    };
    const QStringList voor = inho();

    QProcess proc;
    proc.setWorkingDirectory(args.last() == "." ? dir.pad() + "/fam" : dir.pad());
    proc.start(QStringLiteral(TELGBOEK_CHECK), args);
    QVERIFY(proc.waitForFinished(30000));
    QCOMPARE(proc.exitStatus(), QProcess::NormalExit);
    QCOMPARE(QString::fromUtf8(proc.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts), uit);
    QCOMPARE(QString::fromUtf8(proc.readAllStandardError()).split('\n', Qt::SkipEmptyParts), fout);
    QCOMPARE(proc.exitCode(), status);
    QCOMPARE(inho(), voor); // nothing written
}

void Tst_Cont::volle_uitvoer_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("melding");
    QTest::newRow("findings") << QStringList{"fam"}
                              << "telgboek-check: kan de standaarduitvoer niet schrijven: ";
    QTest::newRow("the count") << QStringList{"-q", "fam"}
                               << "telgboek-check: kan de standaarduitvoer niet schrijven: ";
    QTest::newRow("in English") << QStringList{"--lang", "en", "fam"}
                                << "telgboek-check: cannot write standard output: ";
}

// Findings that cannot be written are no check done: exit status 2, with
// the system's reason.
void Tst_Cont::volle_uitvoer()
{
    QFETCH(QStringList, args);
    QFETCH(QString, melding);
    Fixt_Dir dir;
    Schr_Fami(dir, "fam/", ar_fout_pers, ar_fout_part, ar_fout_best);
    QProcess proc;
    proc.setWorkingDirectory(dir.pad());
    proc.setStandardOutputFile(QStringLiteral("/dev/full"));
    proc.start(QStringLiteral(TELGBOEK_CHECK), args);
    QVERIFY(proc.waitForFinished(30000));
    QCOMPARE(proc.exitStatus(), QProcess::NormalExit);
    const QString fout = QString::fromUtf8(proc.readAllStandardError());
    QVERIFY2(fout.contains(melding + "No space left on device"), qPrintable(fout));
    QCOMPARE(proc.exitCode(), 2);
}

QTEST_GUILESS_MAIN(Tst_Cont)
#include "tst_cont.moc"
