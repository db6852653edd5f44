// Names, life years, the parents' couple, photographs and personal texts.
#include "Fixt.h"
#include "common/Unit_Glob.h"
#include "family/Unit_Fami.h"
#include "family/Unit_Zoek.h"
#include "tools/Schr_Jpeg.h"
#include "widgets/TImag.h"
#include "widgets/Unit_Toon.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>

class Tst_Zoek : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        Wis_Stat();
    }

    void naam_data();
    void naam();
    void jaar();
    void oudr();
    void pers_code();
    void foto();
    void vlag();
    void text();
    void verm_over_data();
    void verm_over();
};

void Tst_Zoek::naam_data()
{
    QTest::addColumn<QString>("roep");
    QTest::addColumn<QString>("naam");
    QTest::addColumn<QString>("mode1");
    QTest::addColumn<QString>("mode2");
    QTest::newRow("prefix") << "Jan" << "Berg, van den" << "Jan van den Berg" << "Jan\r\nvan den Berg";
    QTest::newRow("plain") << "Anna" << "Dijk" << "Anna Dijk" << "Anna\r\nDijk";
    QTest::newRow("no blank after comma") << "Piet" << "Hoek,van" << "Piet an Hoek" << "Piet\r\nan Hoek";
    QTest::newRow("no call name") << "" << "Veen" << " Veen" << "\r\nVeen";
    QTest::newRow("comma at the end") << "Kees" << "Berg," << "Kees  Berg" << "Kees\r\n Berg";
    QTest::newRow("blanks after the prefix") << "Kees" << "Berg, van  " << "Kees van Berg"
                                             << "Kees\r\nvan Berg";
}

void Tst_Zoek::naam()
{
    QFETCH(QString, roep);
    QFETCH(QString, naam);
    QFETCH(QString, mode1);
    QFETCH(QString, mode2);
    Fixt_Dir dir;
    Laad_Fami(dir, {Pers_Regl({"A0001", naam, "", roep, "M", "", "", "", "", "", "", ""})}, {});
    QCOMPARE(Naam_Pers(Fa(), 1, 1), mode1);
    QCOMPARE(Naam_Pers(Fa(), 1, 2), mode2);
    QCOMPARE(Naam_Pers(Fa(), 0, 1), "??");
    QCOMPARE(Naam_Pers(Fa(), 0, 2), "??");
}

void Tst_Zoek::jaar()
{
    Fixt_Dir dir;
    const auto p = [](const QString &code, const QString &gebo, const QString &over) {
        return Pers_Regl({code, "X", "", "", "M", gebo, "", "", over, "", "", ""});
    };
    Laad_Fami(dir,
              {p("A0001", "12-03-1901", "01-01-1980"), p("A0002", "12-03-1901", ""),
               p("A0003", "", "01-01-1980"), p("A0004", "??-??-????", "12-5"),
               p("A0005", "1-2-1900", "")},
              {});
    QCOMPARE(Jaar_Pers(Fa(), 1), " (1901-1980)");
    QCOMPARE(Jaar_Pers(Fa(), 2), " (1901)");
    QCOMPARE(Jaar_Pers(Fa(), 3), " ( -1980)");
    QCOMPARE(Jaar_Pers(Fa(), 4), " (????)");
    QCOMPARE(Jaar_Pers(Fa(), 5), " (00)");
    QCOMPARE(Jaar_Pers(Fa(), 0), "");
    QCOMPARE(Jaar_Pers(Fa(), 60000), ""); // past the table: the empty record
}

void Tst_Zoek::oudr()
{
    Fixt_Dir dir;
    const auto p = [](const QString &code, const QString &gesl) {
        return Pers_Regl({code, "X", "", "", gesl, "", "", "", "", "", "", ""});
    };
    Laad_Fami(dir, {p("A0001", "V"), p("A0002", "M"), p("A0003", "M"), p("A0004", "V")},
              {Part_Regl("A0001", "A0002", "", "", "", "", {"A0003"}),
               Part_Regl("A0002", "A0004", "", "", "", "", {"A0003"})});
    uint32_t a = 9, b = 9;
    Zoek_Oudr(Fa(), 3, a, b); // the later partnership, in the order of its line
    QCOMPARE(a, 2);
    QCOMPARE(b, 4);
    Zoek_Oudr(Fa(), 1, a, b);
    QCOMPARE(a, 0);
    QCOMPARE(b, 0);
    Zoek_Oudr(Fa(), 0, a, b);
    QCOMPARE(a, 0);
    QCOMPARE(b, 0);
}

// The lookup by code is made once per family: a family read afterwards
// must not be answered from the one before.
void Tst_Zoek::pers_code()
{
    Fixt_Dir dir;
    const auto p = [](const QString &code) { return Pers_Regl({code, "X", "", "", "M", "", "", "", "", "", "", ""}); };
    Laad_Fami(dir, {p("A0001"), p("A0002"), p("A0003")}, {});
    QCOMPARE(Fa().Pers_Code("A0002"), 2);
    QCOMPARE(Fa().Pers_Code("A0004"), 0);
    QCOMPARE(Fa().Pers_Code(""), 0);
    QCOMPARE(Fa().Pers_Code("a0002"), 0); // the code as written
    Laad_Fami(dir, {p("A0002"), p("A0004")}, {});
    QCOMPARE(Fa().Pers_Code("A0002"), 1);
    QCOMPARE(Fa().Pers_Code("A0004"), 2);
    QCOMPARE(Fa().Pers_Code("A0003"), 0);
}

void Tst_Zoek::foto()
{
    Fixt_Dir dir;
    const auto p = [](const QString &code) {
        return Pers_Regl({code, "X", "", "", "M", "", "", "", "", "", "", ""});
    };
    Laad_Fami(dir, {p("A0001"), p("A0002"), p("A0003")}, {});
    QImage rood(40, 60, QImage::Format_RGB888);
    rood.fill(Qt::red);
    QVERIFY(Schr_Jpeg("Foto/A0001.jpg", rood));
    QVERIFY(Schr_Jpeg("Foto/A0003A0002.jpg", rood));
    dir.Schr_Data("Foto/A0002.jpg", "geen jpeg");
    dir.Schr_Data("Foto/.jpg", "geen jpeg");

    QWidget venster;
    TImag imag(&venster);
    imag.resize(24, 36);
    venster.show();

    Toon_Foto_Pers(Fa(), 1, 0, &imag);
    QVERIFY(imag.isVisible());
    QVERIFY(!imag.Beel().isNull());
    QVERIFY(qRed(imag.Beel().pixel(10, 10)) > 200 && qGreen(imag.Beel().pixel(10, 10)) < 60);

    Toon_Foto_Pers(Fa(), 3, 0, &imag); // no file: cleared and hidden
    QVERIFY(!imag.isVisible());
    QVERIFY(imag.Beel().isNull());

    Toon_Foto_Pers(Fa(), 2, 0, &imag); // a file that is no picture: empty but shown
    QVERIFY(imag.isVisible());
    QVERIFY(imag.Beel().isNull());

    Toon_Foto_Pers(Fa(), 2, 3, &imag); // the couple under the other order of codes
    QVERIFY(imag.isVisible());
    QVERIFY(!imag.Beel().isNull());
    Toon_Foto_Pers(Fa(), 1, 2, &imag);
    QVERIFY(!imag.isVisible());

    Toon_Foto_Pers(Fa(), 0, 0, &imag); // person 0 looks for "Foto\.jpg"
    QVERIFY(imag.isVisible());
}

void Tst_Zoek::vlag()
{
    Fixt_Dir dir;
    QImage vlag(57, 25, QImage::Format_RGB888);
    vlag.fill(Qt::blue);
    QVERIFY(Schr_Jpeg("foto/vlag nederland.JPG", vlag));
    QWidget venster;
    TImag imag(&venster);
    imag.resize(57, 25);
    venster.show();
    Toon_Foto_Pers(Fa(), VLAG_NEDE, 0, &imag);
    QVERIFY(imag.isVisible());
    QVERIFY(!imag.Beel().isNull());
    Toon_Foto_Pers(Fa(), VLAG_CANA, 0, &imag); // missing flag: hidden like a photo
    QVERIFY(!imag.isVisible());
}

void Tst_Zoek::text()
{
    Fixt_Dir dir;
    dir.Schr("Text/A0001.txt", {"voor", "<nederlands>", "Eén", "", "<historie>", "01-01-1950 x",
                                "</historie>", "twee", "</nederlands>", "<english>", "One",
                                "</english>", "na"});
    dir.Schr("Text/A0002.txt", {"<nederlands>", "Alleen Nederlands", "</nederlands>"});
    QWidget venster;
    QPlainTextEdit memo(&venster);
    venster.show();

    by_taal = 1;
    Lees_Text(Fa(), "Text\\A0001.txt", &memo);
    QVERIFY(memo.isVisible());
    QCOMPARE(memo.toPlainText(), QString::fromUtf8("Eén\n\n01-01-1950 x\ntwee"));
    QCOMPARE(memo.textCursor().position(), 0);
    QVERIFY(!memo.textCursor().hasSelection());

    by_taal = 2;
    Lees_Text(Fa(), "Text\\A0001.txt", &memo);
    QCOMPARE(memo.toPlainText(), "One");
    Lees_Text(Fa(), "Text\\A0002.txt", &memo);
    QVERIFY(memo.isVisible());
    QCOMPARE(memo.toPlainText(), "");

    Lees_Text(Fa(), "Text\\A0003.txt", &memo);
    QVERIFY(!memo.isVisible());
    Lees_Text(Fa(), "Text\\..\\Text\\A0001.txt", &memo);
    QVERIFY(!memo.isVisible());
}

void Tst_Zoek::verm_over_data()
{
    QTest::addColumn<QString>("gebo");
    QTest::addColumn<QString>("over");
    QTest::addColumn<QString>("over_datm"); // the death date every window uses
    // Today is 15-12-2026: 110 years back is 15-12-1916.
    QTest::newRow("born 111 years ago") << "15-12-1915" << "" << "??-??-????";
    QTest::newRow("born 110 years and a day ago") << "14-12-1916" << "" << "??-??-????";
    QTest::newRow("born exactly 110 years ago") << "15-12-1916" << "" << "";
    QTest::newRow("born 109 years ago") << "15-12-1917" << "" << "";
    QTest::newRow("unknown day, completed to the 16th") << "??-12-1916" << "" << "";
    QTest::newRow("unknown day and month, 1 July") << "??-??-1916" << "" << "??-??-????";
    QTest::newRow("unknown day and month, recent") << "??-??-1917" << "" << "";
    QTest::newRow("fully open birth date") << "??-??-????" << "" << "";
    QTest::newRow("no birth date") << "" << "" << "";
    QTest::newRow("malformed birth date") << "31-02-1800" << "" << "";
    QTest::newRow("died on a known date") << "01-01-1800" << "02-02-1870" << "02-02-1870";
    QTest::newRow("died on an unknown date") << "01-01-1990" << "??-??-????" << "??-??-????";
}

void Tst_Zoek::verm_over()
{
    QFETCH(QString, gebo);
    QFETCH(QString, over);
    QFETCH(QString, over_datm);
    Zet_Vand(QDate(2026, 12, 15));
    Fixt_Dir dir;
    Laad_Fami(dir, {Pers_Regl({"A0001", "Berg", "", "Jan", "M", gebo, "", "", over, "", "", ""})},
              {});
    QCOMPARE(Over_Datm(Fa(), 1), over_datm);
    QCOMPARE(Verm_Over(Fa(), 1), over.isEmpty() && over_datm == "??-??-????");
    QCOMPARE(Over_Datm(Fa(), 0), QString());
}

QTEST_MAIN(Tst_Zoek)
#include "tst_zoek.moc"
