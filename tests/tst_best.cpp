// Windows-style file names and the line reader of the family's text files.
#include "Fixt.h"
#include "family/Best_Pad.h"
#include "family/Lees_Regl.h"

#include <QTest>

class Tst_Best : public QObject
{
    Q_OBJECT
private slots:
    void pad_data();
    void pad();
    void regels_data();
    void regels();
    void open_fout();
};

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
    QTest::newRow("parent") << "Foto\\..\\Pers.txt" << "";
    QTest::newRow("dot") << ".\\Pers.txt" << "";
    QTest::newRow("slash in a part") << "Foto\\../Pers.txt" << "";
    QTest::newRow("absolute") << "\\etc\\passwd" << "";
    QTest::newRow("drive") << "C:\\Pers.txt" << "";
    QTest::newRow("empty") << "" << "";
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
    QCOMPARE(Best_Pad(naam), verw);
    QCOMPARE(Best_Bsta(naam), !verw.isEmpty());
}

void Tst_Best::regels_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QStringList>("verw");
    QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("lf, last without end") << QByteArray("a\nb") << QStringList{"a", "b"};
    QTest::newRow("empty lines") << QByteArray("\r\n\r\nc") << QStringList{"", "", "c"};
    QTest::newRow("only CR") << QByteArray("\r\r\r") << QStringList{"\r\r"};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    QTest::newRow("windows-1252") << QByteArray("\xe9\x80\x81\x00z", 5)
                                  << QStringList{QString::fromUtf8("é€\xc2\x81") + QChar(0) + "z"};
}

void Tst_Best::regels()
{
    QFETCH(QByteArray, data);
    QFETCH(QStringList, verw);
    Fixt_Dir dir;
    dir.Schr_Data("Text/A.txt", data);
    Lees_Regl lezr;
    QVERIFY(lezr.open("text\\a.txt"));
    QStringList uit;
    while (!lezr.atEnd())
        uit << lezr.readLine();
    QCOMPARE(uit, verw);
}

void Tst_Best::open_fout()
{
    Fixt_Dir dir;
    QDir().mkdir("Pers.txt");
    Lees_Regl lezr;
    QVERIFY(!lezr.open("Pers.txt"));
    QVERIFY(!lezr.errorString().isEmpty());
    QVERIFY(!lezr.open("Part.txt"));
}

QTEST_GUILESS_MAIN(Tst_Best)
#include "tst_best.moc"
