// Decoding JPEG files: colour, greyscale, CMYK, scaling and damaged files.
#include "Fixt.h"
#include "family/Lees_Jpeg.h"
#include "tools/Schr_Jpeg.h"

#include <QTest>

static QImage Proef()
{
    // Left half red, right half blue, so that scaling and colour both show.
    QImage beel(64, 48, QImage::Format_RGB888);
    beel.fill(Qt::blue);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 32; ++x)
            beel.setPixelColor(x, y, Qt::red);
    return beel;
}

static bool Rood(QRgb p) { return qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60; }
static bool Blauw(QRgb p) { return qBlue(p) > 200 && qRed(p) < 60 && qGreen(p) < 60; }

class Tst_Jpeg : public QObject
{
    Q_OBJECT
private slots:
    void kleur_data();
    void kleur();
    void grijs();
    void schaal();
    void afgebroken();
    void geen_jpeg();
    void te_groot();
    void te_veel_scans();
};

void Tst_Jpeg::kleur_data()
{
    QTest::addColumn<int>("kleur");
    QTest::addColumn<bool>("prog");
    QTest::newRow("rgb") << int(Jpeg_Kleur::Rgb) << false;
    QTest::newRow("progressive") << int(Jpeg_Kleur::Rgb) << true;
    QTest::newRow("cmyk") << int(Jpeg_Kleur::Cmyk) << false;
}

void Tst_Jpeg::kleur()
{
    QFETCH(int, kleur);
    QFETCH(bool, prog);
    Fixt_Dir dir;
    QVERIFY(Schr_Jpeg("a.jpg", Proef(), 90, Jpeg_Kleur(kleur), prog));
    const QImage beel = Lees_Jpeg("a.jpg");
    QCOMPARE(beel.size(), QSize(64, 48));
    QCOMPARE(beel.format(), QImage::Format_RGB888);
    QVERIFY(Rood(beel.pixel(8, 24)));
    QVERIFY(Blauw(beel.pixel(56, 24)));
}

void Tst_Jpeg::grijs()
{
    Fixt_Dir dir;
    QImage beel(32, 32, QImage::Format_RGB888);
    beel.fill(QColor(200, 200, 200));
    QVERIFY(Schr_Jpeg("g.jpg", beel, 90, Jpeg_Kleur::Grijs));
    const QImage uit = Lees_Jpeg("g.jpg");
    QCOMPARE(uit.format(), QImage::Format_RGB888); // 24-bit, also from grey
    const QRgb p = uit.pixel(16, 16);
    QVERIFY(qAbs(qRed(p) - 200) < 6 && qRed(p) == qGreen(p) && qGreen(p) == qBlue(p));
}

void Tst_Jpeg::schaal()
{
    Fixt_Dir dir;
    QVERIFY(Schr_Jpeg("a.jpg", Proef()));
    const QImage half = Lees_Jpeg("a.jpg", 2);
    QCOMPARE(half.size(), QSize(32, 24));
    QVERIFY(Rood(half.pixel(4, 12)));
    QVERIFY(Blauw(half.pixel(28, 12)));
    QCOMPARE(Lees_Jpeg("a.jpg", 3).size(), QSize(64, 48)); // no such scale: full size
}

void Tst_Jpeg::afgebroken()
{
    // A truncated file shows the rows decoded before its end.
    Fixt_Dir dir;
    QImage beel(256, 256, QImage::Format_RGB888);
    beel.fill(Qt::red);
    const QByteArray data = Jpeg_Data(beel, 95);
    dir.Schr_Data("half.jpg", data.left(data.size() / 2));
    const QImage uit = Lees_Jpeg("half.jpg");
    QCOMPARE(uit.size(), QSize(256, 256));
    QVERIFY(Rood(uit.pixel(128, 4)));
    QVERIFY(!Rood(uit.pixel(128, 250)));
}

void Tst_Jpeg::geen_jpeg()
{
    Fixt_Dir dir;
    dir.Schr_Data("tekst.jpg", "Dit is geen plaatje\r\n");
    dir.Schr_Data("leeg.jpg", "");
    const QByteArray data = Jpeg_Data(Proef());
    dir.Schr_Data("kop.jpg", data.left(20)); // ends inside the header
    QByteArray rommel = data;
    for (int i = 2; i < 200 && i < rommel.size(); ++i)
        rommel[i] = char(i * 37);
    dir.Schr_Data("rommel.jpg", rommel);
    for (const char *naam : {"tekst.jpg", "leeg.jpg", "kop.jpg", "rommel.jpg", "weg.jpg"})
        QVERIFY2(Lees_Jpeg(naam).isNull(), naam);
}

void Tst_Jpeg::te_groot()
{
    // The header claims 60000 x 60000 pixels: refused before decoding.
    Fixt_Dir dir;
    QByteArray data = Jpeg_Data(Proef());
    const int sof = data.indexOf("\xff\xc0");
    QVERIFY(sof > 0);
    data[sof + 5] = char(0xea);
    data[sof + 6] = char(0x60);
    data[sof + 7] = char(0xea);
    data[sof + 8] = char(0x60);
    dir.Schr_Data("groot.jpg", data);
    QVERIFY(Lees_Jpeg("groot.jpg").isNull());
}

void Tst_Jpeg::te_veel_scans()
{
    // A progressive file whose last scan repeats a thousand times.
    Fixt_Dir dir;
    const QByteArray data = Jpeg_Data(Proef(), 85, Jpeg_Kleur::Rgb, true);
    const int eoi = data.lastIndexOf("\xff\xd9");
    const int sos = data.lastIndexOf("\xff\xda");
    QVERIFY(sos > 0 && eoi > sos);
    QByteArray veel = data.left(eoi);
    const QByteArray scan = data.mid(sos, eoi - sos);
    for (int i = 0; i < 1000; ++i)
        veel += scan;
    veel += "\xff\xd9";
    dir.Schr_Data("scans.jpg", veel);
    QVERIFY(Lees_Jpeg("scans.jpg").isNull());
}

QTEST_GUILESS_MAIN(Tst_Jpeg)
#include "tst_jpeg.moc"
