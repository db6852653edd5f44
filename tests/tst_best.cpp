// Windows-style file names and the line reader of the family's text files.
#include "Fixt.h"
#include "family/Best_Naam.h"
#include "family/Best_Pad.h"
#include "family/Lees_Regl.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <memory>
#include <vector>

// A path the finder gives, without the folder it was asked in.
static QString Rel(const QString &pad)
{
    // The prefix ends in a slash, so "<folder>/Foto/A0001.jpg" becomes "Foto/A0001.jpg" with no
    // slash in front. A path outside the folder comes back whole and would fail the comparison; an
    // empty one stays empty, which the tables use for "not found".
    const QString map = QDir::currentPath() + QLatin1Char('/');
    return pad.startsWith(map) ? pad.mid(map.size()) : pad;
}

// Qt Test runs a slot once per row of the table that its namesake with _data fills, and open_fout
// and te_groot, which have none, once. The slots share no fields: each row that needs files builds
// its own Fixt_Dir.
class Tst_Best : public QObject
{
    Q_OBJECT
private slots:
    void pad_data();
    void pad();
    void naam_data();
    void naam();
    void wijziging_data();
    void wijziging();
    void regels_data();
    void regels();
    void open_fout();
    void gewoon_data();
    void gewoon();
    void te_groot();
    void ander_code_data();
    void ander_code();
};

// The names asked for are held against the four files that pad() writes. An empty verw means that
// no path may come back.
void Tst_Best::pad_data()
{
    QTest::addColumn<QString>("naam");
    QTest::addColumn<QString>("verw");
    QTest::newRow("exact") << "Foto\\A0001.jpg" << "Foto/A0001.jpg";
    QTest::newRow("file case") << "Foto\\a0001.JPG" << "Foto/A0001.jpg";
    QTest::newRow("folder case") << "foto\\A0002.jpg" << "Foto/a0002.jpg";
    QTest::newRow("top level") << "pers.TXT" << "Pers.txt";
    QTest::newRow("missing") << "Foto\\A0003.jpg" << "";
    QTest::newRow("folder is no file") << "Foto" << "";
    // Pers.txt does exist at the place this name leads to, so an empty answer shows that the name
    // was refused and not merely missed.
    QTest::newRow("parent") << "Foto\\..\\Pers.txt" << "";
    QTest::newRow("dot") << ".\\Pers.txt" << "";
    // Split at the backslash this gives "Foto" and "../Pers.txt". The second part still holds a
    // separator of the system itself and would climb out of Foto.
    QTest::newRow("slash in a part") << "Foto\\../Pers.txt" << "";
    QTest::newRow("absolute") << "\\etc\\passwd" << "";
    QTest::newRow("drive") << "C:\\Pers.txt" << "";
    QTest::newRow("empty") << "" << "";
    // A name that is nothing but an extension is a dot file on Unix, which many folder listings
    // leave out. Best_Naam makes this very name for an empty code.
    QTest::newRow("hidden file") << "Foto\\.jpg" << "Foto/.jpg";
}

void Tst_Best::pad()
{
    QFETCH(QString, naam);
    QFETCH(QString, verw);
    Fixt_Dir dir;
    dir.Schr_Data("Foto/A0001.jpg", "x");
    dir.Schr_Data("Foto/a0002.jpg", "x");
    dir.Schr_Data("Foto/.jpg", "x");
    dir.Schr_Data("Pers.txt", "x");
    QCOMPARE(Rel(Best_Pad(QDir::currentPath(), naam)), verw);
    // The yes-or-no question must agree with the path lookup for each row, so both are judged by
    // the same verw.
    QCOMPARE(Best_Bsta(QDir::currentPath(), naam), !verw.isEmpty());
}

void Tst_Best::naam_data()
{
    // The kind travels as a plain int, and naam() casts it back to Best_Soor.
    QTest::addColumn<int>("soor");
    QTest::addColumn<QString>("cod1");
    QTest::addColumn<QString>("cod2");
    QTest::addColumn<QString>("lett");
    QTest::addColumn<QString>("verw"); // empty: refused

    QTest::newRow("person") << int(BEST_FOTO) << "A0001" << "" << "" << "Foto\\A0001.jpg";
    QTest::newRow("couple") << int(BEST_FOTO) << "A0001" << "A0002" << "" << "Foto\\A0001A0002.jpg";
    QTest::newRow("further photo") << int(BEST_FOTO) << "A0001" << "A0002" << "B" << "Foto\\A0001A0002B.jpg";
    QTest::newRow("text") << int(BEST_TEXT) << "A0001" << "" << "" << "Text\\A0001.txt";
    QTest::newRow("no person") << int(BEST_FOTO) << "" << "" << "" << "Foto\\.jpg";
    // The code's own two dots are followed by the dot of the extension: "A 0.." and ".txt" give "A
    // 0...txt".
    QTest::newRow("blank and dots stay") << int(BEST_TEXT) << "A 0.." << "" << "" << "Text\\A 0...txt";
    QTest::newRow("backslash in a code") << int(BEST_TEXT) << "..\\Pe" << "" << "" << "";
    QTest::newRow("slash in a code") << int(BEST_FOTO) << "A0001" << "../A1" << "" << "";
    QTest::newRow("backslash as letter") << int(BEST_FOTO) << "A0001" << "" << "\\" << "";
    QTest::newRow("slash as letter") << int(BEST_FOTO) << "A0001" << "" << "/" << "";
    // The NUL is joined on as a QChar, because a string literal converted to QString would end at
    // it.
    QTest::newRow("control character") << int(BEST_FOTO) << QString("A0") + QChar(0) + "01" << "" << "" << "";
    QTest::newRow("tab") << int(BEST_TEXT) << "A0001" << "" << "\t" << "";
}

void Tst_Best::naam()
{
    QFETCH(int, soor);
    QFETCH(QString, cod1);
    QFETCH(QString, cod2);
    QFETCH(QString, lett);
    QFETCH(QString, verw);
    QCOMPARE(Best_Naam(Best_Soor(soor), cod1, cod2, lett), verw);
}

// Sets the folder's modification time to secs seconds ago.
static bool Zet_Tijd(const char *map, int secs)
{
    // The nanoseconds are zero, so secs = 0 gives the start of the current second, not this very
    // moment.
    const timespec nu = {time(nullptr) - secs, 0};
    // utimensat takes the access time first and the modification time second; both get the same
    // value.
    const timespec tijd[2] = {nu, nu};
    return ::utimensat(AT_FDCWD, map, tijd, 0) == 0;
}

void Tst_Best::wijziging_data()
{
    // A name in other letter case is looked up once, then the photograph
    // is renamed, added or removed. oud: the folder last changed an hour
    // ago (its listing may be kept), else just now. zelfde: the change
    // leaves the folder's time as it was, as on file systems that keep
    // times to two seconds.
    QTest::addColumn<QString>("wijz");
    QTest::addColumn<bool>("oud");
    QTest::addColumn<bool>("zelfde");
    QTest::addColumn<QString>("verw");
    QTest::newRow("renamed") << "hernoem" << true << false << "Foto/A0001.Jpg";
    QTest::newRow("removed") << "weg" << true << false << "";
    // Afterwards two files match and neither is spelled as asked. An answer from the listing kept
    // before the change would still be a0001.jpg.
    QTest::newRow("another added") << "erbij" << true << false << "Foto/A0001.JPG";
    // The folder's time can't betray this rename, as it is the same before and after. The row
    // passes only if a listing of a folder changed so recently is not relied on.
    QTest::newRow("renamed just after a change, time kept") << "hernoem" << false << true << "Foto/A0001.Jpg";
    QTest::newRow("nothing changed") << "" << true << false << "Foto/a0001.jpg";
}

void Tst_Best::wijziging()
{
    QFETCH(QString, wijz);
    QFETCH(bool, oud);
    QFETCH(bool, zelfde);
    QFETCH(QString, verw);
    Fixt_Dir dir;
    dir.Schr_Data("Foto/a0001.jpg", "x");
    dir.Schr_Data("Foto/B0001.jpg", "x");
    // This must come after the files are written, since adding an entry sets the folder's time to
    // now.
    QVERIFY(Zet_Tijd("Foto", oud ? 3600 : 0));
    struct stat voor{};
    QCOMPARE(::stat("Foto", &voor), 0);
    // The first lookup gives the finder the chance to keep a listing, which the second one at the
    // end then puts to the test.
    QCOMPARE(Rel(Best_Pad(QDir::currentPath(), "Foto\\A0001.jpg")), QString("Foto/a0001.jpg"));

    if (wijz == "hernoem")
        QVERIFY(QFile::rename("Foto/a0001.jpg", "Foto/A0001.Jpg"));
    else if (wijz == "weg")
        QVERIFY(QFile::remove("Foto/a0001.jpg"));
    else if (wijz == "erbij")
        dir.Schr_Data("Foto/A0001.JPG", "x");
    if (zelfde) {
        // Renaming has just changed the folder's time; both times are put back to the nanosecond
        // from the stat taken before the first lookup.
        const timespec tijd[2] = {voor.st_atim, voor.st_mtim};
        QCOMPARE(::utimensat(AT_FDCWD, "Foto", tijd, 0), 0);
    } else if (!wijz.isEmpty()) {
        QVERIFY(Zet_Tijd("Foto", 0)); // a change within the same second
    }
    QCOMPARE(Rel(Best_Pad(QDir::currentPath(), "Foto\\A0001.jpg")), verw);
}

void Tst_Best::regels_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QStringList>("verw");
    QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("lf, last without end") << QByteArray("a\nb") << QStringList{"a", "b"};
    QTest::newRow("empty lines") << QByteArray("\r\n\r\nc") << QStringList{"", "", "c"};
    // One CR at the end of the data is dropped as part of a line end, and the two before it stay
    // in the text.
    QTest::newRow("only CR") << QByteArray("\r\r\r") << QStringList{"\r\r"};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    // Twelve characters are lost here, ten x and "yz", and the next line must still start cleanly
    // at "b".
    QTest::newRow("overlong line, rest skipped")
        << QByteArray(Lees_Regl::MAX_REGL + 10, 'x') + "yz\r\nb"
        << QStringList{QString(Lees_Regl::MAX_REGL, 'x'), "b"};
    // The encoding is chosen once for the whole file.
    QTest::newRow("UTF-8") << QByteArray("Zo\xc3\xab\r\nM\xc3\xbcller")
                           << QStringList{"Zo\u00eb", "M\u00fcller"};
    QTest::newRow("UTF-8 with a byte order mark") << QByteArray("\xef\xbb\xbfZo\xc3\xab\nb")
                                                  << QStringList{"Zo\u00eb", "b"};
    // The literal is in two pieces because a hex escape takes in as many hex digits as follow:
    // "\xbfa" would be read as one escape.
    QTest::newRow("a byte order mark and ASCII") << QByteArray("\xef\xbb\xbf" "a")
                                                 << QStringList{"a"};
    // C3 AB alone would be a valid ë, but the E9 at the end has no continuation bytes. That one
    // byte turns the whole file to Windows-1252, and the first line then reads Ã«.
    QTest::newRow("Windows-1252 that begins like UTF-8")
        << QByteArray("Zo\xc3\xab\r\nCaf\xe9") << QStringList{"Zo\u00c3\u00ab", "Caf\u00e9"};
    QTest::newRow("UTF-8 cut off at the end") << QByteArray("Zo\xc3") << QStringList{"Zo\u00c3"};
    // C0 AF would be a slash (2F) spread over two bytes, a form that UTF-8 forbids.
    QTest::newRow("an overlong form is no UTF-8") << QByteArray("\xc0\xaf") << QStringList{"\u00c0\u00af"};
    // These bytes would give U+D800, half of a surrogate pair. As Windows-1252 the last byte, 80,
    // is the euro sign.
    QTest::newRow("a surrogate is no UTF-8") << QByteArray("\xed\xa0\x80") << QStringList{"\u00ed\u00a0\u20ac"};
    // The encoding is decided over pieces of the file: a letter across the
    // border of two pieces still counts as UTF-8.
    QStringList stuk(4095, QString(63, 'x'));
    // 4095 lines of 64 bytes are 262080 bytes, and 62 x with a line feed make 262143. So C3 is the
    // last byte of the first 256 KiB and AB the first byte after it.
    stuk << QString(62, 'x') << "\u00eb";
    QTest::newRow("UTF-8 across the reader's pieces")
        << QByteArray(63, 'x').append('\n').repeated(4095) + QByteArray(62, 'x') + "\n\xc3\xab"
        << stuk;
    // Bytes above 127 that are no UTF-8: one character each.
    QTest::newRow("windows-1252") << QByteArray("\xe9\x80\x81\x00z\xe9", 6)
                                  << QStringList{QString::fromUtf8("é€\xc2\x81") + QChar(0) + "z\u00e9"};
}

void Tst_Best::regels()
{
    QFETCH(QByteArray, data);
    QFETCH(QStringList, verw);
    Fixt_Dir dir;
    dir.Schr_Data("Text/A.txt", data);
    Lees_Regl lezr;
    // The file is written as Text/A.txt, so opening it also goes through the lookup that ignores
    // letter case.
    QVERIFY(lezr.open(QDir::currentPath(), "text\\a.txt"));
    QStringList uit;
    while (!lezr.atEnd())
        uit << lezr.readLine();
    QCOMPARE(uit, verw);
}

void Tst_Best::open_fout()
{
    // Names that lead out of the folder are not looked at: Qt would warn of
    // the NUL, and /etc/passwd would be "no regular file".
    QTest::failOnWarning(QRegularExpression(".*"));
    Fixt_Dir dir;
    // A folder bearing a file's name: it is found, but can't be read as a file.
    QDir().mkdir("Pers.txt");
    const QList<QPair<QString, QString>> gevallen = {
        {"Pers.txt", "geen gewoon bestand"},
        {"Part.txt", "bestand niet gevonden"},
        {"\\etc\\passwd", "bestand niet gevonden"},
        {QString("Pers") + QChar(0) + ".txt", "bestand niet gevonden"},
    };
    // Each name gets a fresh reader, so no message can be left over from the round before.
    for (const auto &[naam, fout] : gevallen) {
        Lees_Regl lezr;
        QVERIFY(!lezr.open(QDir::currentPath(), naam));
        QCOMPARE(lezr.errorString(), fout);
    }
}

void Tst_Best::gewoon_data()
{
    // Entries of the folder: "p name" a named pipe, "f name" a file,
    // "l name target" a symbolic link.
    QTest::addColumn<QStringList>("inho");
    QTest::addColumn<QString>("naam");
    QTest::addColumn<QString>("verw");
    // Opening a pipe for reading normally blocks until someone writes to it, so the kind of entry
    // has to be known before it is opened.
    QTest::newRow("pipe") << QStringList{"p Pers.txt"} << "Pers.txt" << "";
    QTest::newRow("pipe, other case") << QStringList{"p PERS.TXT"} << "Pers.txt" << "";
    // Both entries match apart from case. The pipe must be passed over without ending the search.
    QTest::newRow("pipe before a file of the same name")
        << QStringList{"p PERS.TXT", "f pers.txt"} << "Pers.txt" << "pers.txt";
    QTest::newRow("pipe in a folder") << QStringList{"p Text/A0001.txt"} << "Text\\A0001.txt" << "";
    // /dev/zero never ends, so the link has to be judged by what it points to.
    QTest::newRow("link to a device") << QStringList{"l Foto/A0002.jpg /dev/zero"}
                                      << "Foto\\A0002.jpg" << "";
    QTest::newRow("link to a device, other case") << QStringList{"l telgboek.ini /dev/zero"}
                                                  << "Telgboek.ini" << "";
    QTest::newRow("dangling link") << QStringList{"l Telgboek.ini nergens.ini"} << "Telgboek.ini" << "";
    // The path found is that of the link, not of its target echt.ini.
    QTest::newRow("link to a file is read")
        << QStringList{"f echt.ini", "l Telgboek.ini echt.ini"} << "Telgboek.ini" << "Telgboek.ini";
    QTest::newRow("folder on the way is a file") << QStringList{"f Foto"} << "Foto\\A0001.jpg" << "";
    // The exact match "Foto" leads nowhere, so the search has to go on to "foto" instead of
    // settling on the first folder name that fits.
    QTest::newRow("folder on the way is a file, the folder in other case")
        << QStringList{"f Foto", "f foto/A0001.jpg"} << "Foto\\A0001.jpg" << "foto/A0001.jpg";
}

void Tst_Best::gewoon()
{
    QFETCH(QStringList, inho);
    QFETCH(QString, naam);
    QFETCH(QString, verw);
    Fixt_Dir dir;
    // Declared after dir, so the pipes are destroyed before the folder they lie in.
    std::vector<std::unique_ptr<Fixt_Pijp>> pijpen;
    for (const QString &regl : inho) {
        // The blank separates the fields, so names in these rows can't contain one.
        const QStringList deel = regl.split(' ');
        if (deel[0] == "p") {
            pijpen.emplace_back(new Fixt_Pijp(dir, deel[1]));
        } else if (deel[0] == "f") {
            dir.Schr_Data(deel[1], "x\n");
        } else {
            QDir().mkpath(QFileInfo(deel[1]).path());
            // QFile::link takes the target first and the link's name second, the reverse of the
            // order in the row. A relative target counts from the link's own folder.
            QVERIFY(QFile::link(deel[2], deel[1]));
        }
    }
    QCOMPARE(Rel(Best_Pad(QDir::currentPath(), naam)), verw);
    Lees_Regl lezr;
    QCOMPARE(lezr.open(QDir::currentPath(), naam), !verw.isEmpty());
    if (!verw.isEmpty())
        QCOMPARE(lezr.readLine(), "x");
    // Asked last, so that it covers both the lookup and the reader's open.
    for (const auto &pijp : pijpen)
        QVERIFY(!pijp->Geopend());
}

void Tst_Best::te_groot()
{
    // A sparse file claims gigabytes without holding them; the reader stops
    // at its cap instead of reading them all.
    Fixt_Dir dir;
    QFile file("Pers.txt");
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The cast comes before the shift because 8 << 30 doesn't fit in an int.
    QVERIFY(file.resize(qint64(8) << 30));
    file.close();
    // The cap, 64 MiB here, belongs to the class and not to one reader, and is set before the file
    // is opened.
    Lees_Regl::Zet_Max_Best(qint64(64) << 20);
    Lees_Regl lezr;
    QVERIFY(lezr.open(QDir::currentPath(), "Pers.txt"));
    qint64 aant = 0;
    while (!lezr.atEnd())
        aant += lezr.readLine().size();
    // Set back ahead of the two checks below: a failing QVERIFY returns at once and would leave
    // the cap in place for later tests.
    Lees_Regl::Zet_Max_Best(0);
    QVERIFY(lezr.Afgk());
    // The file is zeros without a line feed, so it is one line, of which no more than MAX_REGL
    // characters may be kept.
    QVERIFY(aant <= Lees_Regl::MAX_REGL);
}

void Tst_Best::ander_code_data()
{
    // The family's codes, the files in the folder, the name asked for and
    // the file found.
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QStringList>("best");
    QTest::addColumn<QString>("naam");
    QTest::addColumn<QString>("verw");
    // The first two codes differ only in letter case, so a match that ignores case could show one
    // person's file for the other.
    const QStringList twee = {"A0003", "a0003", "B0001"};
    QTest::newRow("another's photograph") << twee << QStringList{"Foto/A0003.jpg"} << "Foto\\a0003.jpg" << "";
    QTest::newRow("another's text") << twee << QStringList{"Text/A0003.txt"} << "Text\\a0003.txt" << "";
    QTest::newRow("another's further photograph")
        << twee << QStringList{"Foto/A0003A.jpg"} << "Foto\\a0003A.jpg" << "";
    QTest::newRow("another couple's photograph")
        << twee << QStringList{"Foto/A0003B0001.jpg"} << "Foto\\a0003B0001.jpg" << "";
    // The code must match to the letter while the extension may still differ, so a0003.JPG is
    // taken and A0003.jpg is not.
    QTest::newRow("the own one beside another's")
        << twee << QStringList{"Foto/A0003.jpg", "Foto/a0003.JPG"} << "Foto\\a0003.jpg" << "Foto/a0003.JPG";
    QTest::newRow("the own one in a folder of other case")
        << twee << QStringList{"foto/A0003.jpg"} << "Foto\\A0003.jpg" << "foto/A0003.jpg";
    // Without a person a0003 the file can't belong to anyone else, and the match that ignores case
    // stands.
    QTest::newRow("no other code in that case")
        << QStringList{"A0003", "B0001"} << QStringList{"Foto/a0003.jpg"} << "Foto\\A0003.jpg" << "Foto/a0003.jpg";
    QTest::newRow("a name no code makes") << twee << QStringList{"Foto/vlag nederland.jpg"}
                                          << "Foto\\Vlag Nederland.jpg" << "Foto/vlag nederland.jpg";
}

// Where the files of two codes that differ only in letter case lie side by
// side, neither is found for the other.
void Tst_Best::ander_code()
{
    QFETCH(QStringList, codes);
    QFETCH(QStringList, best);
    QFETCH(QString, naam);
    QFETCH(QString, verw);
    Fixt_Dir dir;
    for (const QString &b : best)
        dir.Schr_Data(b, "x");
    QStringList pers;
    for (const QString &c : codes)
        pers << Pers_Regl({c, "Naam", "", "", "M", "", "", "", "", "", "", ""});
    Laad_Fami(dir, pers, {});
    // The family passed as third argument supplies the codes to compare with; pad() and
    // wijziging() leave it out and so test the lookup by name alone.
    QCOMPARE(Rel(Best_Pad(QDir::currentPath(), naam, Fixt_Fami().get())), verw);
}

// Makes a main() that needs no display. The moc file is included below it because the Q_OBJECT
// class is declared in this source and not in a header.
QTEST_GUILESS_MAIN(Tst_Best)
#include "tst_best.moc"
