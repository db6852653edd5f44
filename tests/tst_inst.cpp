// The settings file "Telgboek.ini".
#include "Fixt.h"
#include "family/Unit_Fami.h"
#include "family/Unit_Inst.h"

#include <QFile>
#include <QTest>
#include <memory>

// Tests how Lees_Inst and Schr_Inst read and write the settings file, and how Test_Begn limits the
// first person to those present. The tests that touch the file first make a Fixt_Dir and then use
// relative names and QDir::currentPath(), so both must point at the folder that Fixt_Dir fills.
// Some tests put raw bytes there and check the parsed fields, others write a record and check the
// bytes or read it back. Inho fetches those bytes without going through the code under test.
static QByteArray Inho()
{
    // isFile() follows links and is false for a folder, pipe, device or dangling link. Without it,
    // reading "/dev/zero" would not end and opening a pipe could block.
    if (!QFileInfo("Telgboek.ini").isFile())
        return QByteArray();
    QFile file("Telgboek.ini");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QtTest runs each private slot as a test, except that a slot ending in _data fills the table for
// its namesake, which then runs once per row.
class Tst_Inst : public QObject
{
    Q_OBJECT
private slots:
    void geen_bestand();
    void lezen_data();
    void lezen();
    void rondgang();
    void onbekend_blijft();
    void andere_letters();
    void begn_bereik();
    void vreemd_data();
    void vreemd();
    void vast_data();
    void vast();
    void hist_data();
    void hist();
};

void Tst_Inst::geen_bestand()
{
    Fixt_Dir dir;
    const rd_inst inst = Lees_Inst(QDir::currentPath());
    QCOMPARE(inst.wd_topp, 0);
    QCOMPARE(inst.wd_link, 0);
    QCOMPARE(inst.wd_bree, 792);
    QCOMPARE(inst.wd_hoog, 444);
    QCOMPARE(inst.wd_pers_link, 1);
    QCOMPARE(inst.by_taal, 1);
    QCOMPARE(inst.st_levn_hist, QString());
    // Reading must not create the file as a side effect.
    QVERIFY(!QFile::exists("Telgboek.ini"));
}

void Tst_Inst::lezen_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("bree");
    QTest::addColumn<int>("pers");
    QTest::addColumn<int>("taal");
    QTest::newRow("values") << QByteArray("[Form]\r\nHoofBree=900\r\n[Begn]\r\nPersBegn=17\r\nTaal=2\r\n")
                            << 900 << 17 << 2;
    QTest::newRow("letters") << QByteArray("[Form]\nHoofBree=abc\n[Begn]\nTaal=en\nPersBegn=x1\n")
                             << 792 << 1 << 1;
    QTest::newRow("zero person") << QByteArray("[Begn]\nPersBegn=0\n") << 792 << 1 << 1;
    // 5000000000 does not fit in 32 bits, so it must fall back to 1 and not wrap around to some
    // other person.
    QTest::newRow("out of range") << QByteArray("[Form]\nHoofBree=999999999\n[Begn]\nPersBegn=5000000000\nTaal=3\n")
                                  << 792 << 1 << 1;
    QTest::newRow("negative") << QByteArray("[Form]\nHoofBree=-5\n[Begn]\nTaal=-1\n") << 792 << 1 << 1;
    // Numbers are decimal only: with base detection this would give 16.
    QTest::newRow("hex") << QByteArray("[Begn]\nPersBegn=0x10\n") << 792 << 1 << 1;
    QTest::newRow("spaces") << QByteArray("[Begn]\nPersBegn = 12 \n") << 792 << 12 << 1;
    // A line that opens with a bracket but never closes it does not end the section, so HoofBree
    // still counts as part of [Form] and gives 899.
    QTest::newRow("section line without ]")
        << QByteArray("[Form]\r\n[Forink=30\r\nHoofBree=899\r\n[Begn]\r\nPersBegn=17\r\n") << 899 << 17 << 1;
    // The length is given because the data starts with a NUL, where a plain C string would end.
    QTest::newRow("garbage") << QByteArray("\x00\xff\x01[[[==\n\n\xfe", 10) << 792 << 1 << 1;
}

void Tst_Inst::lezen()
{
    QFETCH(QByteArray, data);
    QFETCH(int, bree);
    QFETCH(int, pers);
    QFETCH(int, taal);
    Fixt_Dir dir;
    dir.Schr_Data("Telgboek.ini", data);
    const rd_inst inst = Lees_Inst(QDir::currentPath());
    QCOMPARE(inst.wd_bree, bree);
    QCOMPARE(int(inst.wd_pers_link), pers);
    QCOMPARE(int(inst.by_taal), taal);
}

void Tst_Inst::rondgang()
{
    Fixt_Dir dir;
    rd_inst inst;
    inst.wd_topp = -20;
    inst.wd_link = 30;
    inst.wd_bree = 1000;
    inst.wd_hoog = 700;
    inst.wd_pers_link = 17;
    inst.by_taal = 2;
    inst.st_levn_hist = QString::fromUtf8("Nederland,Wereld,Oorlog, één,");
    QVERIFY(Schr_Inst(QDir::currentPath(), inst));
    // The raw bytes are checked as well as the values read back, since a mistake shared by reader
    // and writer would cancel out in the round trip.
    const QByteArray data = Inho();
    QVERIFY(data.contains("[Begn]"));
    QVERIFY(data.contains("PersBegn=17"));
    QVERIFY(data.contains("Taal=2"));
    // A negative position is kept, unlike a negative width, which is replaced by the default.
    QVERIFY(data.contains("HoofTopp=-20"));
    QVERIFY(data.contains("Hist=Nederland,Wereld,Oorlog, \xc3\xa9\xc3\xa9n,"));
    const rd_inst terug = Lees_Inst(QDir::currentPath());
    QCOMPARE(terug.wd_topp, -20);
    QCOMPARE(terug.wd_link, 30);
    QCOMPARE(terug.wd_bree, 1000);
    QCOMPARE(terug.wd_hoog, 700);
    QCOMPARE(terug.wd_pers_link, 17);
    QCOMPARE(terug.by_taal, 2);
    QCOMPARE(terug.st_levn_hist, inst.st_levn_hist);
}

void Tst_Inst::onbekend_blijft()
{
    Fixt_Dir dir;
    dir.Schr_Data("Telgboek.ini", "; remark\r\n[Andere]\r\nSleutel=waarde\r\n"
                                  "[Begn]\r\nPersBegn=4\r\nExtra=1\r\n[Hist]\r\nHist=A,B,\r\n");
    rd_inst inst = Lees_Inst(QDir::currentPath());
    QCOMPARE(inst.st_levn_hist, "A,B,");
    // Only the language changes, so everything else in the file has to survive the rewrite.
    inst.by_taal = 2;
    QVERIFY(Schr_Inst(QDir::currentPath(), inst));
    const QByteArray data = Inho();
    QVERIFY(data.contains("[Andere]"));
    QVERIFY(data.contains("Sleutel=waarde"));
    QVERIFY(data.contains("Extra=1"));
    QVERIFY(data.contains("PersBegn=4"));
    QVERIFY(data.contains("Hist=A,B,"));
    QVERIFY(!data.contains(" = "));
    // Replaced in one step: no temporary file is left behind.
    QCOMPARE(QDir(".").entryList(QDir::Files | QDir::Hidden), QStringList{"Telgboek.ini"});
}

void Tst_Inst::andere_letters()
{
    // Written on Windows: another letter case and the 8-bit code page.
    Fixt_Dir dir;
    // The byte e9 followed by a comma is not valid UTF-8, so the reader has to fall back to the
    // 8-bit code page to get the accented letter.
    dir.Schr_Data("TELGBOEK.INI", "[hist]\r\nhist=Caf\xe9,\r\n");
    rd_inst inst = Lees_Inst(QDir::currentPath());
    QCOMPARE(inst.st_levn_hist, QString::fromUtf8("Café,"));
    QVERIFY(Schr_Inst(QDir::currentPath(), inst));
    // The existing file is rewritten under its own spelling; a second file beside it would show up
    // here on a case-sensitive file system.
    QCOMPARE(QDir(".").entryList(QDir::Files), QStringList{"TELGBOEK.INI"});
}

// With a count of 11, persons 1 to 10 are valid. The end marker 11, zero and the largest 16-bit
// value all fall back to 1.
void Tst_Inst::begn_bereik()
{
    Fami fa;
    fa.wd_aant_pers = 11; // ten persons and the end marker
    QCOMPARE(Test_Begn(fa, 10), 10);
    QCOMPARE(Test_Begn(fa, 11), 1);
    QCOMPARE(Test_Begn(fa, 0), 1);
    QCOMPARE(Test_Begn(fa, 65535), 1);
}

void Tst_Inst::vreemd_data()
{
    // What stands under the settings file's name, what is read from it,
    // and whether closing the window may write it.
    QTest::addColumn<QString>("soort");
    QTest::addColumn<int>("pers");
    QTest::addColumn<bool>("schr");
    QTest::newRow("link to a file elsewhere is read, not written") << "link" << 5 << false;
    QTest::newRow("dangling link is not written through") << "dangling" << 1 << false;
    QTest::newRow("link to an endless device") << "device" << 1 << false;
    QTest::newRow("folder") << "folder" << 1 << false;
    QTest::newRow("named pipe") << "pipe" << 1 << false;
    QTest::newRow("over 1 MiB is ignored and kept") << "large" << 1 << false;
    QTest::newRow("1 MiB is read and written") << "limit" << 5 << true;
}

void Tst_Inst::vreemd()
{
    QFETCH(QString, soort);
    QFETCH(int, pers);
    QFETCH(bool, schr);
    Fixt_Dir dir;
    QTemporaryDir buiten; // another folder of the user's
    const QString doel = buiten.filePath("eigen.ini");
    const QByteArray inho = "[Begn]\nPersBegn=5\n";
    // Declared outside the branches so that the pipe lives until the last check.
    std::unique_ptr<Fixt_Pijp> pijp;
    if (soort == "link" || soort == "dangling") {
        if (soort == "link") {
            QFile file(doel);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(inho);
        }
        QVERIFY(QFile::link(doel, "Telgboek.ini"));
    } else if (soort == "device") {
        QVERIFY(QFile::link("/dev/zero", "Telgboek.ini"));
    } else if (soort == "folder") {
        QVERIFY(QDir().mkdir("Telgboek.ini"));
    } else if (soort == "pipe") {
        pijp.reset(new Fixt_Pijp(dir, "Telgboek.ini"));
    } else {
        const int lang = 1024 * 1024 + (soort == "large" ? 1 : 0);
        // Pads with one comment line to the exact length: the settings take 18 bytes and the signs
        // around the filler 3, so the limit of 1048576 needs 1048555 times x.
        dir.Schr_Data("Telgboek.ini", inho + "; " + QByteArray(lang - inho.size() - 3, 'x') + "\n");
    }
    // Empty for the dangling link, device, folder and pipe, so for those the comparison below says
    // little and the link and target checks carry the test.
    const QByteArray voor = Inho();
    rd_inst inst = Lees_Inst(QDir::currentPath());
    QCOMPARE(int(inst.wd_pers_link), pers);
    // Differs from every value read, so that a write would be visible.
    inst.wd_pers_link = 9;
    QCOMPARE(Schr_Inst(QDir::currentPath(), inst), schr);
    if (schr) {
        QVERIFY(Inho().contains("PersBegn=9"));
    } else {
        QCOMPARE(Inho(), voor);
        // A link must remain a link: replacing it with a regular file also counts as writing.
        QCOMPARE(QFileInfo("Telgboek.ini").isSymLink(),
                 soort == "link" || soort == "dangling" || soort == "device");
        // For the dangling link this shows that no file was created at its target.
        QCOMPARE(QFile::exists(doel), soort == "link");
    }
    if (soort == "link") {
        QFile file(doel);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), inho);
    }
    // Checked last, so that it covers both the read and the attempted write.
    if (pijp)
        QVERIFY(!pijp->Geopend());
}

void Tst_Inst::vast_data()
{
    // Damaged files found by fuzzing: what is read, written and read again
    // stays the same, and a second write changes nothing.
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("control character in a value")
        << QByteArray("\x1b writ@te=m]\r\nTaal=2\r\n[Hist]\r\nHist=KJ\vKK[B\r\negKK[B\r\negn y] bnhal\nd");
    // The byte d5 would start a two-byte UTF-8 character, but the data ends there.
    QTest::newRow("8-bit character as the last byte") << QByteArray(".riewBg=kUje\xd5");
    QTest::newRow("section line without ]")
        << QByteArray("[Form]derland,Wereld,\n[Forink=30\r\nHoofBree=899\r\nHoofHoog=600\r\n"
                      "[Begn]\r\nPersBegn=17\r\nTaal=2\r\n[Hist]\r\nHist=Techniek-\r\n");
}

void Tst_Inst::vast()
{
    QFETCH(QByteArray, data);
    Fixt_Dir dir;
    dir.Schr_Data("Telgboek.ini", data);
    const rd_inst inst = Lees_Inst(QDir::currentPath());
    QVERIFY(Schr_Inst(QDir::currentPath(), inst));
    // Taken after the first write, which may still tidy up the damaged input; from then on the
    // bytes must not change.
    const QByteArray een = Inho();
    const rd_inst terug = Lees_Inst(QDir::currentPath());
    QCOMPARE(terug.wd_topp, inst.wd_topp);
    QCOMPARE(terug.wd_link, inst.wd_link);
    QCOMPARE(terug.wd_bree, inst.wd_bree);
    QCOMPARE(terug.wd_hoog, inst.wd_hoog);
    QCOMPARE(terug.wd_pers_link, inst.wd_pers_link);
    QCOMPARE(terug.by_taal, inst.by_taal);
    QCOMPARE(terug.st_levn_hist, inst.st_levn_hist);
    QVERIFY(Schr_Inst(QDir::currentPath(), terug));
    QCOMPARE(Inho(), een);
}

void Tst_Inst::hist_data()
{
    // The chosen themes are captions from file names: on this platform
    // these may hold line breaks, which must not split the entry or add
    // entries of their own. Blanks around the value are not kept.
    QTest::addColumn<QString>("hist");
    QTest::addColumn<QString>("terug");
    // Each line break character becomes one blank, so the CR LF pair leaves two. Written
    // unchanged, the text would add a second PersBegn entry with value 3.
    QTest::newRow("line breaks") << "A\n[Begn]\r\nPersBegn=3\n," << "A [Begn]  PersBegn=3 ,";
    // Joined from parts because a C string literal would end at the NUL.
    QTest::newRow("NUL and tab") << QString("A") + QChar(0) + "B\t," << "A B ,";
    QTest::newRow("blanks around") << "  Oorlog, " << "Oorlog,";
    QTest::newRow("signs of the format") << "[x];#=\"y\"," << "[x];#=\"y\",";
}

void Tst_Inst::hist()
{
    QFETCH(QString, hist);
    QFETCH(QString, terug);
    Fixt_Dir dir;
    rd_inst inst;
    // Differs from the 3 inside the first row's text, so the check at the end shows whether that
    // text was taken for an entry.
    inst.wd_pers_link = 5;
    inst.st_levn_hist = hist;
    QVERIFY(Schr_Inst(QDir::currentPath(), inst));
    const rd_inst lees = Lees_Inst(QDir::currentPath());
    QCOMPARE(lees.st_levn_hist, terug);
    QCOMPARE(lees.wd_pers_link, 5);
}

QTEST_GUILESS_MAIN(Tst_Inst)
#include "tst_inst.moc"
