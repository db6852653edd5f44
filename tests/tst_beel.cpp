// Pictures at the size of their controls: the DCT scale and thumbnail size
// chosen, the memory and thumbnail caches kept honest, and the main
// window's pictures as they looked when every photograph was decoded whole.
#include "Fixt.h"
#include "common/Unit_Glob.h"
#include "family/Beel_Cach.h"
#include "family/Duim_Cach.h"
#include "family/Lees_Jpeg.h"
#include "family/Verklein.h"
#include "family/Unit_Fami.h"
#include "main/UnFo_Hoof.h"
#include "tools/Schr_Jpeg.h"
#include "widgets/TImag.h"
#include "widgets/Unit_Toon.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QThread>
#include <QtEndian>
#include <algorithm>
#include <sys/stat.h>

static QString P(const QString &code, const QString &gesl)
{
    return Pers_Regl({code, "Berg", "Jan", "Jan", gesl, "01-01-1950", "", "", "", "", "", ""});
}

static QImage Vol(QSize maat, QColor kleur)
{
    QImage beel(maat, QImage::Format_RGB888);
    beel.fill(kleur);
    return beel;
}

// Something like a photograph: gradients, a soft face, a few edges.
static QImage Foto(QSize maat)
{
    QImage beel(maat, QImage::Format_RGB888);
    QPainter painter(&beel);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient grad(0, 0, maat.width(), maat.height());
    grad.setColorAt(0, QColor(60, 110, 170));
    grad.setColorAt(1, QColor(220, 180, 120));
    painter.fillRect(beel.rect(), grad);
    QRadialGradient gezi(maat.width() / 2, maat.height() * 0.4, maat.width() / 4);
    gezi.setColorAt(0, QColor(240, 200, 170));
    gezi.setColorAt(1, QColor(150, 100, 80));
    painter.setBrush(gezi);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(maat.width() / 2, maat.height() * 0.4), maat.width() / 4,
                        maat.height() / 3);
    painter.setBrush(QColor(40, 40, 60));
    painter.drawRect(QRectF(0, maat.height() * 0.8, maat.width(), maat.height() * 0.2));
    return beel;
}

static bool Kleur(QRgb p, QColor k)
{
    return qAbs(qRed(p) - k.red()) < 40 && qAbs(qGreen(p) - k.green()) < 40
           && qAbs(qBlue(p) - k.blue()) < 40;
}

// The largest difference of any colour of any pixel of two pictures of
// the same size.
static int Grootst_Verschil(const QImage &een, const QImage &ander)
{
    int grootst = 0;
    for (int y = 0; y < een.height(); ++y)
        for (int x = 0; x < een.width(); ++x) {
            const QRgb a = een.pixel(x, y), b = ander.pixel(x, y);
            grootst = std::max({grootst, qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)),
                                qAbs(qBlue(a) - qBlue(b))});
        }
    return grootst;
}

static QRgb Midd(const TImag &imag)
{
    return imag.Beel().pixel(imag.Beel().width() / 2, imag.Beel().height() / 2);
}

// The thumbnail path as the standard names it, worked out here on its own.
static QString Duim_Naam(const QString &naam, const char *map)
{
    const QByteArray uri = "file://" + QFile::encodeName(QDir::current().absoluteFilePath(naam));
    return qEnvironmentVariable("XDG_CACHE_HOME") + "/thumbnails/" + map + "/"
           + QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex() + ".png";
}

static unsigned Modus(const QString &naam)
{
    struct stat st{};
    return ::stat(QFile::encodeName(naam).constData(), &st) == 0 ? st.st_mode & 0777 : 0;
}

static qint64 Mtim(const QString &naam)
{
    return QFileInfo(naam).lastModified().toSecsSinceEpoch();
}

class Tst_Beel : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void kies_deel_data();
    void kies_deel();
    void duim_kies_data();
    void duim_kies();
    void verklein_data();
    void verklein();
    void vernieuwd_data();
    void vernieuwd();
    void geweigerd_vernieuwd();
    void duim_geldig_data();
    void duim_geldig();
    void onbeschrijfbaar();
    void duim_rechtop();
    void hoof_als_voorheen();
    void imag_onder();
    void hoof_eenmaal();
    void reek_genest();
    void voor_gedeeld_data();
    void voor_gedeeld();

private:
    // One person A0001 with a photograph, shown in an image of size maat.
    void Toon(QSize maat);

    QTemporaryDir *m_cach = nullptr;
    Fixt_Dir *m_dir = nullptr;
    QWidget *m_vens = nullptr;
    TImag *m_imag = nullptr;
};

void Tst_Beel::init()
{
    m_cach = new QTemporaryDir;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_cach->path()));
    m_dir = new Fixt_Dir;
}

void Tst_Beel::cleanup()
{
    Stop_Voor();
    Wach_Voor();
    Wis_Beel_Cach();
    delete m_vens;
    m_vens = nullptr;
    m_imag = nullptr;
    delete m_dir;
    m_dir = nullptr;
    delete m_cach;
    m_cach = nullptr;
    Wis_Stat();
}

void Tst_Beel::Toon(QSize maat)
{
    if (!m_imag) {
        Laad_Fami(*m_dir, {P("A0001", "M")}, {});
        m_vens = new QWidget;
        m_imag = new TImag(m_vens);
        m_imag->resize(maat);
        m_vens->show();
    }
    Toon_Foto_Pers(Fa(), 1, 0, m_imag);
}

void Tst_Beel::kies_deel_data()
{
    QTest::addColumn<QSize>("beel");
    QTest::addColumn<QSize>("doel");
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<int>("deel");
    QTest::newRow("photo, person") << QSize(4000, 3000) << QSize(112, 168) << 1.0 << 8;
    QTest::newRow("photo, person at 2x") << QSize(4000, 3000) << QSize(112, 168) << 2.0 << 8;
    QTest::newRow("photo, photo window") << QSize(4000, 3000) << QSize(398, 598) << 1.0 << 4;
    QTest::newRow("photo, photo window at 2x") << QSize(4000, 3000) << QSize(398, 598) << 2.0 << 2;
    QTest::newRow("photo, at 1.5x") << QSize(4000, 3000) << QSize(334, 250) << 1.5 << 4;
    QTest::newRow("small, photo window at 2x") << QSize(1600, 1200) << QSize(398, 598) << 2.0 << 1;
    QTest::newRow("sample, person") << QSize(360, 240) << QSize(112, 168) << 1.0 << 1;
    QTest::newRow("sample, child") << QSize(360, 240) << QSize(24, 36) << 1.0 << 4;
    QTest::newRow("sample, child at 2x") << QSize(360, 240) << QSize(24, 36) << 2.0 << 2;
    // libjpeg rounds a reduced size up.
    QTest::newRow("rounded up to cover") << QSize(793, 593) << QSize(100, 75) << 1.0 << 8;
    QTest::newRow("one pixel short") << QSize(799, 592) << QSize(100, 75) << 1.0 << 4;
    QTest::newRow("larger than the picture") << QSize(57, 25) << QSize(112, 168) << 2.0 << 1;
}

void Tst_Beel::kies_deel()
{
    QFETCH(QSize, beel);
    QFETCH(QSize, doel);
    QFETCH(qreal, dpr);
    QFETCH(int, deel);
    QCOMPARE(Kies_Deel(beel, doel, dpr), deel);
}

void Tst_Beel::duim_kies_data()
{
    QTest::addColumn<QSize>("beel");
    QTest::addColumn<QSize>("doel");
    QTest::addColumn<int>("maat");
    QTest::newRow("child") << QSize(4000, 3000) << QSize(24, 36) << 128;
    QTest::newRow("person: 128 x 96 is too low") << QSize(4000, 3000) << QSize(112, 168) << 256;
    QTest::newRow("person at 2x") << QSize(4000, 3000) << QSize(224, 336) << 512;
    QTest::newRow("wide 40 MP, person") << QSize(8000, 5000) << QSize(112, 168) << 512;
    QTest::newRow("upright photo, person") << QSize(3000, 4000) << QSize(112, 168) << 256;
    QTest::newRow("sample, person") << QSize(360, 240) << QSize(112, 168) << 256;
    QTest::newRow("sample, person at 2x: not smaller") << QSize(360, 240) << QSize(224, 336) << 0;
    QTest::newRow("small picture") << QSize(100, 80) << QSize(24, 36) << 0;
    QTest::newRow("larger than any thumbnail") << QSize(4000, 3000) << QSize(1500, 1500) << 0;
}

void Tst_Beel::duim_kies()
{
    QFETCH(QSize, beel);
    QFETCH(QSize, doel);
    QFETCH(int, maat);
    QCOMPARE(Duim_Kies(beel, doel), maat);
}

void Tst_Beel::verklein_data()
{
    QTest::addColumn<QSize>("bron");
    QTest::addColumn<QSize>("doel");
    QTest::addColumn<int>("formaat");
    const int rgb888 = QImage::Format_RGB888, rgb32 = QImage::Format_RGB32;
    QTest::newRow("large thumbnail, person") << QSize(256, 192) << QSize(112, 168) << rgb888;
    QTest::newRow("normal thumbnail, child") << QSize(128, 96) << QSize(24, 36) << rgb888;
    QTest::newRow("decoded, to a thumbnail") << QSize(1000, 750) << QSize(256, 192) << rgb888;
    QTest::newRow("four bytes a pixel") << QSize(256, 192) << QSize(54, 112) << rgb32;
    QTest::newRow("one pixel") << QSize(600, 400) << QSize(1, 1) << rgb888;
    QTest::newRow("one side the same") << QSize(300, 7) << QSize(299, 7) << rgb32;
    QTest::newRow("same size") << QSize(5, 5) << QSize(5, 5) << rgb888;
    QTest::newRow("more than 256 to one") << QSize(700, 10) << QSize(2, 3) << rgb888;
}

// Averages as Qt's smooth scaling does, and a flat colour stays exactly
// that colour.
void Tst_Beel::verklein()
{
    QFETCH(QSize, bron);
    QFETCH(QSize, doel);
    QFETCH(int, formaat);
    const QImage foto = Foto(bron).convertToFormat(QImage::Format(formaat));
    const QImage klein = Verklein(foto, doel);
    QCOMPARE(klein.size(), doel);
    const QImage qt = foto.convertToFormat(QImage::Format_RGB32).scaled(doel, Qt::IgnoreAspectRatio,
                                                                        Qt::SmoothTransformation);
    const int grootst = Grootst_Verschil(klein, qt);
    QVERIFY2(grootst <= 3, qPrintable(QString::number(grootst)));

    const QImage vlak = Verklein(Vol(bron, QColor(1, 128, 255)).convertToFormat(QImage::Format(formaat)), doel);
    for (int y = 0; y < doel.height(); ++y)
        for (int x = 0; x < doel.width(); ++x)
            QCOMPARE(vlak.pixel(x, y), qRgb(1, 128, 255));

    // Only down, and only from the formats the decoders give.
    QVERIFY(Verklein(foto, bron + QSize(1, 0)).isNull());
    QVERIFY(Verklein(foto.convertToFormat(QImage::Format_Grayscale8), doel).isNull());
}

void Tst_Beel::vernieuwd_data()
{
    QTest::addColumn<QSize>("beel");
    QTest::addColumn<QSize>("maat");
    QTest::addColumn<bool>("duim");
    QTest::newRow("through a thumbnail") << QSize(600, 400) << QSize(112, 168) << true;
    QTest::newRow("decoded directly") << QSize(40, 60) << QSize(24, 36) << false;
}

void Tst_Beel::vernieuwd()
{
    // A picture shown before and then changed on disk is shown as it is now.
    QFETCH(QSize, beel);
    QFETCH(QSize, maat);
    QFETCH(bool, duim);
    const QString naam = "Foto/A0001.jpg";
    QVERIFY(Schr_Jpeg(naam, Vol(beel, Qt::red)));
    Toon(maat);
    QCOMPARE(m_imag->Beel().size(), maat);
    QVERIFY(Kleur(Midd(*m_imag), Qt::red));
    Wach_Voor(); // thumbnails are written in the background
    const QString duim_naam = Duim_Naam(naam, "large");
    QCOMPARE(QFile::exists(duim_naam), duim);
    if (duim) {
        const QImage d(duim_naam, "PNG");
        QCOMPARE(d.text("Thumb::URI"), "file://" + QDir::current().absoluteFilePath(naam));
        QCOMPARE(d.text("Thumb::MTime").toLongLong(), Mtim(naam));
        QCOMPARE(d.size(), QSize(256, 171));
        QCOMPARE(Modus(duim_naam), 0600);
        QCOMPARE(Modus(m_cach->path() + "/thumbnails"), 0700);
        QCOMPARE(Modus(m_cach->path() + "/thumbnails/large"), 0700);
        QCOMPARE(QDir(QFileInfo(duim_naam).path()).entryList(QDir::Files).size(), 1);
    }

    QVERIFY(Schr_Jpeg(naam, Vol(beel, Qt::blue)));
    QFile file(naam);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
    file.close();
    Toon(maat);
    QVERIFY(Kleur(Midd(*m_imag), Qt::blue));
    Wach_Voor();
    if (duim)
        QCOMPARE(QImage(duim_naam, "PNG").text("Thumb::MTime").toLongLong(), Mtim(naam));
    QCOMPARE(QDir("Foto").entryList(QDir::Files | QDir::Hidden), QStringList{"A0001.jpg"});
}

// A picture the decoder refuses is not decoded again while the file stays
// as it is, and is shown once the file has changed.
void Tst_Beel::geweigerd_vernieuwd()
{
    const QString naam = "Foto/A0001.jpg";
    const QByteArray prog = Jpeg_Data(Vol(QSize(600, 400), Qt::blue), 85, Jpeg_Kleur::Rgb, true);
    m_dir->Schr_Data(naam, Meer_Scans(prog, 200));
    const int tel = Beel_Deco_Tel();
    Toon(QSize(112, 168));
    QVERIFY(m_imag->Beel().isNull());
    Toon(QSize(112, 168));
    QVERIFY(m_imag->Beel().isNull());
    QCOMPARE(Beel_Deco_Tel() - tel, 1);

    QVERIFY(Schr_Jpeg(naam, Vol(QSize(600, 400), Qt::red)));
    QFile file(naam);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
    file.close();
    Toon(QSize(112, 168));
    QVERIFY(Kleur(Midd(*m_imag), Qt::red));
    QCOMPARE(Beel_Deco_Tel() - tel, 2);
}

void Tst_Beel::duim_geldig_data()
{
    // A green thumbnail next to a red photograph: used when it is valid,
    // else remade from the photograph. vorm: how the PNG is stored ("rgba"
    // as GNOME writes it, "palet" with a colour table, "kort" cut off,
    // "reus" with a text that claims 2 GB, "som" with a wrong checksum on
    // its URI, "geen" no PNG at all).
    QTest::addColumn<QString>("uri");
    QTest::addColumn<qint64>("mtim");  // added to the photograph's
    QTest::addColumn<QString>("grot"); // Thumb::Size, when given
    QTest::addColumn<QString>("vorm");
    QTest::addColumn<bool>("geldig");
    QTest::newRow("made by another program") << "" << qint64(0) << "" << "rgb" << true;
    QTest::newRow("with its size") << "" << qint64(0) << "juist" << "rgb" << true;
    QTest::newRow("with transparency") << "" << qint64(0) << "" << "rgba" << true;
    QTest::newRow("with a colour table") << "" << qint64(0) << "" << "palet" << true;
    QTest::newRow("wrong MTime") << "" << qint64(-1) << "" << "rgb" << false;
    QTest::newRow("other file") << "file:///elders.jpg" << qint64(0) << "" << "rgb" << false;
    QTest::newRow("wrong size") << "" << qint64(0) << "123" << "rgb" << false;
    QTest::newRow("cut off") << "" << qint64(0) << "" << "kort" << false;
    QTest::newRow("a text claiming 2 GB") << "" << qint64(0) << "" << "reus" << false;
    QTest::newRow("its URI damaged") << "" << qint64(0) << "" << "som" << false;
    QTest::newRow("no PNG") << "" << qint64(0) << "" << "geen" << false;
}

void Tst_Beel::duim_geldig()
{
    QFETCH(QString, uri);
    QFETCH(qint64, mtim);
    QFETCH(QString, grot);
    QFETCH(QString, vorm);
    QFETCH(bool, geldig);
    const QString naam = "Foto/A0001.jpg";
    QVERIFY(Schr_Jpeg(naam, Vol(QSize(600, 400), Qt::red)));
    const QString duim_naam = Duim_Naam(naam, "large");
    QVERIFY(QDir().mkpath(QFileInfo(duim_naam).path()));
    QByteArray data = "\x89PNG\r\n\x1a\nkapot";
    if (vorm != "geen") {
        QImage groen = Vol(QSize(256, 171), Qt::green);
        if (vorm == "rgba")
            groen = groen.convertToFormat(QImage::Format_ARGB32);
        else if (vorm == "palet")
            groen = groen.convertToFormat(QImage::Format_Indexed8);
        groen.setText("Thumb::URI", uri.isEmpty() ? "file://" + QDir::current().absoluteFilePath(naam) : uri);
        groen.setText("Thumb::MTime", QString::number(Mtim(naam) + mtim));
        if (!grot.isEmpty())
            groen.setText("Thumb::Size", grot == "juist" ? QString::number(QFileInfo(naam).size()) : grot);
        QBuffer buf(&data);
        QVERIFY(buf.open(QIODevice::WriteOnly) && groen.save(&buf, "PNG"));
        if (vorm == "kort")
            data.chop(data.size() / 2);
        if (vorm == "reus") // after the header chunk: signature 8, header 25
            data.insert(33, QByteArray("\x7f\xff\xff\xf0tEXtThumb::URI\0", 19));
        if (vorm == "som") { // the text itself intact, its checksum not
            const qsizetype soort = data.indexOf("Thumb::URI") - 4;
            QVERIFY(soort > 12);
            const auto *p = reinterpret_cast<const uchar *>(data.constData());
            data[soort + 4 + qFromBigEndian<quint32>(p + soort - 4)] ^= 1;
        }
    }
    QFile file(duim_naam);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(data) == data.size());
    file.close();
    Toon(QSize(112, 168));
    QVERIFY(Kleur(Midd(*m_imag), geldig ? Qt::green : Qt::red));
    Wach_Voor();
    const QImage d(duim_naam, "PNG");
    QCOMPARE(d.text("Thumb::MTime").toLongLong(), Mtim(naam) + (geldig ? mtim : 0));
    QVERIFY(Kleur(d.pixel(100, 80), geldig ? Qt::green : Qt::red));
}

void Tst_Beel::onbeschrijfbaar()
{
    // The cache folder is a file: no thumbnail can be written, and every
    // picture still shows, also when it is asked for again.
    QFile file(m_cach->path() + "/cache");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    qputenv("XDG_CACHE_HOME", QFile::encodeName(file.fileName()));
    QVERIFY(Schr_Jpeg("Foto/A0001.jpg", Vol(QSize(600, 400), Qt::red)));
    for (int i = 0; i < 2; ++i) {
        Toon(QSize(112, 168));
        QVERIFY(m_imag->isVisible());
        QCOMPARE(m_imag->Beel().size(), QSize(112, 168));
        QVERIFY(Kleur(Midd(*m_imag), Qt::red));
        Wis_Beel_Cach();
    }
    Wach_Voor();
    QCOMPARE(QDir(m_cach->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"cache"});
}

void Tst_Beel::duim_rechtop()
{
    // A photograph taken with the camera turned gets an upright thumbnail,
    // chosen and sized for its upright shape.
    QImage beel = Vol(QSize(600, 400), Qt::blue);
    QPainter(&beel).fillRect(0, 0, 100, 100, Qt::red);
    m_dir->Schr_Data("Foto/A0001.jpg", Met_Exif(Jpeg_Data(beel, 95), 6));
    Toon(QSize(112, 168));
    QVERIFY(Kleur(m_imag->Beel().pixel(108, 4), Qt::red)); // the top-left went top-right
    QVERIFY(Kleur(m_imag->Beel().pixel(4, 4), Qt::blue));
    Wach_Voor();
    QCOMPARE(QImageReader(Duim_Naam("Foto/A0001.jpg", "large")).size(), QSize(171, 256));
}

// Today's pictures drawn as the main window drew them when it decoded
// every photograph whole and kept it at twice the control's size.
static QImage Voorheen(const QString &naam, QSize maat)
{
    const QImage heel = Lees_Jpeg(naam);
    const QSize twee = maat * 2, tuss = twee * 4;
    const QImage klein = heel.width() > tuss.width() && heel.height() > tuss.height()
                             ? heel.scaled(tuss, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                             : heel;
    const QImage kept = klein.scaled(twee, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage uit(maat, QImage::Format_RGB32);
    QPainter painter(&uit);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(uit.rect(), kept);
    return uit;
}

void Tst_Beel::hoof_als_voorheen()
{
    m_dir->Schr("Pers.txt", {"Personen", P("A0001", "M"), P("A0002", "V"), P("A0003", "M"),
                             P("A0004", "M"), P("A0005", "V")});
    m_dir->Schr("Part.txt", {"Partners", Part_Regl("A0001", "A0002", "", "", "", "", {"A0003"}),
                             Part_Regl("A0004", "A0005", "", "", "", "", {"A0001"})});
    const QStringList foto = {"A0001", "A0002A0001", "A0003", "A0004", "A0002"};
    for (int i = 0; i < foto.size(); ++i)
        QVERIFY(Schr_Jpeg("Foto/" + foto[i] + ".jpg", Foto(QSize(1600 - 200 * i, 1200)), 90));
    TForm_Hoof hoof(QDir::currentPath());
    Fixt_Hoof(&hoof);
    hoof.meld = [](const QString &st) { QFAIL(qPrintable(st)); };
    hoof.show();
    QVERIFY(QTest::qWaitFor([&hoof] { return hoof.Gestart(); }));
    const QList<QPair<TImag *, QString>> imag = {{hoof.Imag_Link, "A0001"},
                                                 {hoof.Imag_Trou, "A0002A0001"},
                                                 {hoof.Imag_Kin[1], "A0003"},
                                                 {hoof.Imag_Vadr_Link, "A0004"},
                                                 {hoof.Imag_Rech, "A0002"}};
    for (const auto &[im, code] : imag) {
        QVERIFY2(im->isVisible(), qPrintable(code));
        const QImage nu = im->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage toen = Voorheen("Foto/" + code + ".jpg", im->size());
        QCOMPARE(nu.size(), toen.size());
        const int grootst = Grootst_Verschil(nu, toen);
        QVERIFY2(grootst <= 24, qPrintable(code + ": " + QString::number(grootst)));
    }
}

void Tst_Beel::imag_onder()
{
    // A picture without transparency is painted without the window under
    // it; with transparency, or once cleared, the window shows again.
    QWidget raam;
    raam.setAutoFillBackground(true);
    QPalette kleur = raam.palette();
    kleur.setColor(QPalette::Window, Qt::green);
    raam.setPalette(kleur);
    raam.resize(80, 100);
    auto *imag = new TImag(&raam);
    imag->setGeometry(10, 10, 40, 60);
    raam.show();
    QVERIFY(QTest::qWaitForWindowExposed(&raam));
    // What the window shows, not a fresh rendering of it.
    const auto midd = [&] {
        QCoreApplication::sendPostedEvents();
        return raam.screen()->grabWindow(raam.winId()).toImage().pixel(imag->geometry().center());
    };
    imag->Zet_Beel(Vol(QSize(40, 60), Qt::red));
    QVERIFY(Kleur(midd(), Qt::red));
    QImage half(40, 60, QImage::Format_ARGB32);
    half.fill(QColor(0, 0, 255, 128));
    imag->Zet_Beel(half);
    QVERIFY(Kleur(midd(), QColor(0, 127, 128)));
    imag->Zet_Beel(QImage());
    QVERIFY(Kleur(midd(), Qt::green));
}

void Tst_Beel::hoof_eenmaal()
{
    // Start-up shows the couple once, with the language captions, and
    // decodes each picture once; after the display the pictures one click
    // away are fetched, so moving there decodes nothing.
    m_dir->Schr("Pers.txt", {"Personen", P("A0001", "M"), P("A0002", "V"), P("A0003", "M"),
                             P("A0004", "V"), P("A0005", "V"), P("A0006", "M")});
    m_dir->Schr("Part.txt", {"Partners", Part_Regl("A0001", "A0002", "", "", "", "", {"A0003", "A0004"}),
                             Part_Regl("A0005", "A0003", "", "", "", "", {"A0006"})});
    for (const char *code : {"A0001", "A0002", "A0003", "A0004", "A0005", "A0006", "A0001A0002",
                             "A0003A0005"})
        QVERIFY(Schr_Jpeg(QString("Foto/%1.jpg").arg(code), Vol(QSize(600, 400), Qt::red)));
    const int tel = Beel_Deco_Tel();
    TForm_Hoof hoof(QDir::currentPath());
    Fixt_Hoof(&hoof);
    hoof.show();
    QVERIFY(QTest::qWaitFor([&hoof] { return hoof.Gestart(); }));
    QCOMPARE(Beel_Deco_Tel() - tel, 5); // A0001, A0002, the couple, A0003, A0004
    QCoreApplication::processEvents();
    Wach_Voor();
    const int voor = Beel_Deco_Tel();
    QVERIFY(voor > tel + 5);
    hoof.Naar_Pers(3); // A0003 with A0005, A0003's parents above, A0006 below
    QCOMPARE(hoof.wd_pers_rech, 5);
    for (TImag *imag : {hoof.Imag_Link, hoof.Imag_Rech, hoof.Imag_Trou, hoof.Imag_Vadr_Link,
                        hoof.Imag_Moed_Link, hoof.Imag_Kin[1]})
        QVERIFY(Kleur(Midd(*imag), Qt::red));
    QCOMPARE(Beel_Deco_Tel(), voor);
    hoof.Naar_Pers(1);
    QCOMPARE(Beel_Deco_Tel(), voor);
}

void Tst_Beel::voor_gedeeld_data()
{
    QTest::addColumn<int>("wacht"); // ms between fetching ahead and the display
    QTest::newRow("before the decodes begin") << 0;
    QTest::newRow("while they are decoded") << 5;
    QTest::newRow("once they are done") << 2000;
}

// A display that asks for pictures being fetched ahead takes them over or
// waits for them, however far they are: each is decoded once.
void Tst_Beel::voor_gedeeld()
{
    QFETCH(int, wacht);
    QVERIFY(Schr_Jpeg("Foto/A.jpg", Foto(QSize(3000, 2000))));
    QVERIFY(Schr_Jpeg("Foto/B.jpg", Foto(QSize(3000, 2000))));
    const QList<Beel_Vraa> vraag{{"Foto/A.jpg", QSize(1000, 700)}, {"Foto/B.jpg", QSize(1000, 700)}};
    const int tel = Beel_Deco_Tel();
    Voor_Beel(vraag);
    QThread::msleep(ulong(wacht));
    Houd_Voor(vraag);
    Beel_Reek reek;
    for (const Beel_Vraa &vraa : vraag)
        reek.Vraag(vraa);
    const QList<QImage> beel = reek.Haal();
    QCOMPARE(beel.size(), 2);
    QVERIFY(!beel[0].isNull());
    QVERIFY(!beel[1].isNull());
    Wach_Voor();
    QCOMPARE(Beel_Deco_Tel() - tel, 2);
}

void Tst_Beel::reek_genest()
{
    // A display filled inside another one joins it: a picture set going
    // ahead and then asked for by its control is decoded once (a large one,
    // still being decoded when the control asks), and the control gets it
    // when the outer display ends.
    QVERIFY(Schr_Jpeg("Foto/A0001.jpg", Vol(QSize(3000, 2000), Qt::red)));
    Laad_Fami(*m_dir, {P("A0001", "M")}, {});
    QWidget vens;
    auto *imag = new TImag(&vens);
    imag->resize(600, 400);
    const int tel = Beel_Deco_Tel();
    {
        Foto_Reek buit;
        buit.Vraag(Foto_Vraa(Fa(), 1, 0, imag));
        {
            Foto_Reek binn;
            Toon_Foto_Pers(Fa(), 1, 0, imag);
        }
        QVERIFY(imag->Beel().isNull());
    }
    QCOMPARE(Beel_Deco_Tel() - tel, 1);
    QCOMPARE(imag->Beel().size(), imag->Maat_Px());
    QVERIFY(Kleur(imag->Beel().pixel(300, 200), Qt::red));
}

QTEST_MAIN(Tst_Beel)
#include "tst_beel.moc"
