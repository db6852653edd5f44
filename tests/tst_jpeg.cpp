// Decoding JPEG files: colour, greyscale, CMYK, scaling and damaged files.
#include "Fixt.h"
#include "family/Lees_Jpeg.h"
#include "tools/Schr_Jpeg.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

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

// Sets the width and height in the first frame header of the data.
static bool Rood(QRgb p) { return qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60; }
static bool Blauw(QRgb p) { return qBlue(p) > 200 && qRed(p) < 60 && qGreen(p) < 60; }

class Tst_Jpeg : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void kleur_data();
    void kleur();
    void grijs();
    void schaal();
    void afgebroken();
    void geen_jpeg();
    void te_groot();
    void te_veel_scans();
    void orientatie_data();
    void orientatie();
    void bom_data();
    void bom();
    void foto_40mp_data();
    void foto_40mp();
    void geen_bestand();

private:
    QTemporaryDir m_groot; // the 40-megapixel photograph, made once
};

// A progressive photograph of 8192 x 4864 pixels at quality 92 (libjpeg's
// ten scans), as scanners and cameras write them: smooth light with fine
// grain, which makes it about as large as such a photograph; a red block
// in its top-left corner.
void Tst_Jpeg::initTestCase()
{
    QImage beel(8192, 4864, QImage::Format_RGB888);
    quint32 ruis = 12345;
    for (int y = 0; y < beel.height(); ++y) {
        uchar *rij = beel.scanLine(y);
        for (int x = 0; x < beel.width(); ++x, rij += 3) {
            ruis = ruis * 1664525u + 1013904223u;
            const int korrel = int(ruis >> 27) - 16;
            const bool rood = x < 512 && y < 512;
            rij[0] = uchar(qBound(0, (rood ? 230 : x / 40) + korrel, 255));
            rij[1] = uchar(qBound(0, (rood ? 20 : y / 24) + korrel, 255));
            rij[2] = uchar(qBound(0, (rood ? 20 : 128) + korrel, 255));
        }
    }
    QVERIFY(Schr_Jpeg(m_groot.filePath("groot.jpg"), beel, 92, Jpeg_Kleur::Rgb, true));
}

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
    QVERIFY(Zet_Maat(data, 60000, 60000));
    dir.Schr_Data("groot.jpg", data);
    QVERIFY(Lees_Jpeg("groot.jpg").isNull());
}

void Tst_Jpeg::te_veel_scans()
{
    // A progressive file whose last scan repeats a thousand times.
    Fixt_Dir dir;
    const QByteArray data = Jpeg_Data(Proef(), 85, Jpeg_Kleur::Rgb, true);
    const QByteArray veel = Meer_Scans(data, 1000);
    QVERIFY(veel.count("\xff\xda") > 1000);
    dir.Schr_Data("scans.jpg", veel);
    QVERIFY(Lees_Jpeg("scans.jpg").isNull());
}

void Tst_Jpeg::orientatie_data()
{
    // The picture as stored is 64 x 48 with a red block in its top-left
    // corner; shown upright, the block is where the camera's top-left was.
    QTest::addColumn<int>("orie");
    QTest::addColumn<QSize>("maat");
    QTest::addColumn<QPoint>("hoek"); // the red corner: 0 left/top, 1 right/bottom
    QTest::newRow("1 as stored") << 1 << QSize(64, 48) << QPoint(0, 0);
    QTest::newRow("3 half a turn") << 3 << QSize(64, 48) << QPoint(1, 1);
    QTest::newRow("6 a quarter clockwise") << 6 << QSize(48, 64) << QPoint(1, 0);
    QTest::newRow("8 a quarter anticlockwise") << 8 << QSize(48, 64) << QPoint(0, 1);
}

void Tst_Jpeg::orientatie()
{
    QFETCH(int, orie);
    QFETCH(QSize, maat);
    QFETCH(QPoint, hoek);
    Fixt_Dir dir;
    QImage beel(64, 48, QImage::Format_RGB888);
    beel.fill(Qt::blue);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            beel.setPixelColor(x, y, Qt::red);
    dir.Schr_Data("o.jpg", Met_Exif(Jpeg_Data(beel, 95), orie));
    QCOMPARE(Jpeg_Maat("o.jpg"), maat);
    for (int deel : {1, 2}) {
        const QImage uit = Lees_Jpeg("o.jpg", deel);
        QCOMPARE(uit.size(), maat / deel);
        const int x = hoek.x() ? uit.width() - 3 : 2, y = hoek.y() ? uit.height() - 3 : 2;
        QVERIFY2(Rood(uit.pixel(x, y)), qPrintable(QString::number(deel)));
        QVERIFY(Blauw(uit.pixel(uit.width() - 1 - x, y)));
        QVERIFY(Blauw(uit.pixel(x, uit.height() - 1 - y)));
    }
}

void Tst_Jpeg::bom_data()
{
    // Small files that claim a large picture and would cost libjpeg far
    // more memory or time than a photograph does.
    QTest::addColumn<QByteArray>("data");
    QByteArray cmyk = Jpeg_Data(Proef(), 85, Jpeg_Kleur::Cmyk, true);
    QVERIFY(Zet_Maat(cmyk, 10000, 10000));
    QTest::newRow("progressive CMYK of 10000 x 10000") << cmyk;

    // Within the memory bound, but each of 490 repeated scans passes over
    // 81 million pixels.
    QByteArray prog = Jpeg_Data(Proef(), 85, Jpeg_Kleur::Rgb, true);
    QVERIFY(Zet_Maat(prog, 9000, 9000));
    QTest::newRow("490 scans of 9000 x 9000") << Meer_Scans(prog, 490);
    // Under the bound on scans, but 90 scans over 64 megapixels cost as
    // much.
    QByteArray prog_64 = Jpeg_Data(Proef(), 85, Jpeg_Kleur::Rgb, true);
    QVERIFY(Zet_Maat(prog_64, 8000, 8000));
    QTest::newRow("90 scans of 8000 x 8000") << Meer_Scans(prog_64, 80);
}

void Tst_Jpeg::bom()
{
    QFETCH(QByteArray, data);
    Fixt_Dir dir;
    dir.Schr_Data("bom.jpg", data);
    QVERIFY(Jpeg_Maat("bom.jpg").isValid()); // the header itself is sound
    Jpeg_Eind eind = Jpeg_Eind::Goed;
    QVERIFY(Lees_Jpeg("bom.jpg", 8, nullptr, &eind).isNull());
    // By the bounds on the work it asks for, long before the time guard.
    QCOMPARE(eind, Jpeg_Eind::Fout);
}

void Tst_Jpeg::foto_40mp_data()
{
    QTest::addColumn<int>("deel");
    QTest::newRow("full size") << 1;
    QTest::newRow("1/2") << 2;
    QTest::newRow("1/4") << 4;
    QTest::newRow("1/8") << 8;
}

void Tst_Jpeg::foto_40mp()
{
    QFETCH(int, deel);
    Jpeg_Eind eind = Jpeg_Eind::Fout;
    const QImage uit = Lees_Jpeg(m_groot.filePath("groot.jpg"), deel, nullptr, &eind);
    QCOMPARE(eind, Jpeg_Eind::Goed);
    QCOMPARE(uit.size(), QSize(8192, 4864) / deel);
    QVERIFY(Rood(uit.pixel(256 / deel, 256 / deel)));
    QVERIFY(!Rood(uit.pixel(uit.width() - 1, uit.height() - 1)));
}

void Tst_Jpeg::geen_bestand()
{
    // A device or a pipe under a picture's name is never read: neither the
    // endless data of the one nor the wait for a writer of the other.
    Fixt_Dir dir;
    QVERIFY(QFile::link("/dev/zero", "nul.jpg"));
    QCOMPARE(::mkfifo("pijp.jpg", 0600), 0);
    QDir().mkdir("map.jpg");
    for (const char *naam : {"nul.jpg", "pijp.jpg", "map.jpg"}) {
        QVERIFY2(Lees_Jpeg(naam).isNull(), naam);
        QVERIFY2(!Jpeg_Maat(naam).isValid(), naam);
    }
}

QTEST_GUILESS_MAIN(Tst_Jpeg)
#include "tst_jpeg.moc"
