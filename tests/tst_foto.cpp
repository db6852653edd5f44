// The photo window: choosing the photograph, the caption, the browsing bar
// and browsing, and the main window's picture commands that open it.
#include "Fixt.h"
#include "common/Unit_Glob.h"
#include "family/Unit_Fami.h"
#include "main/UnFo_Hoof.h"
#include "pictures/UnFo_Foto.h"
#include "tools/Schr_Jpeg.h"
#include "widgets/TImag.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

static QString P(const QString &code, const QString &naam, const QString &roep,
                 const QString &gesl)
{
    return Pers_Regl({code, naam, roep, roep, gesl, "01-01-1950", "", "", "", "", "", ""});
}

// Jan and Anna with ten children; Jan's parents both recorded, of Anna's
// only the father.
static QStringList Fami_Pers()
{
    QStringList pers = {P("A0001", "Berg", "Jan", "M"),    P("A0002", "Dijk", "Anna", "V"),
                        P("A0003", "Berg", "Gerrit", "M"), P("A0004", "Jong, de", "Marie", "V"),
                        P("A0005", "Dijk", "Kees", "M")};
    for (int k = 1; k <= 10; ++k)
        pers << P(QStringLiteral("B%1").arg(k, 4, 10, QLatin1Char('0')), "Berg",
                  QStringLiteral("Kind%1").arg(k), "M");
    return pers;
}

static QStringList Fami_Part()
{
    QStringList kind;
    for (int k = 1; k <= 10; ++k)
        kind << QStringLiteral("B%1").arg(k, 4, 10, QLatin1Char('0'));
    return {Part_Regl("A0001", "A0002", "", "", "", "", kind),
            Part_Regl("A0003", "A0004", "", "", "", "", {"A0001"}),
            Part_Regl("A0005", "X0009", "", "", "", "", {"A0002"})};
}

static const QColor ar_klr[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::magenta, Qt::cyan};

// "Foto\" + naam + ".jpg" in colour i; a name starting with "!" gets
// content that is no picture.
static void Schr_Foto(const Fixt_Dir &dir, const QString &naam, int i)
{
    if (naam.startsWith('!')) {
        dir.Schr_Data("Foto/" + naam.mid(1) + ".jpg", "geen foto");
        return;
    }
    QImage beel(40, 60, QImage::Format_RGB888);
    beel.fill(ar_klr[i % 6]);
    QVERIFY(Schr_Jpeg("Foto/" + naam + ".jpg", beel));
}

// What the window shows: "-" when it is closed, else the code(s) and letter
// of the photograph, "!" before it when the area is empty.
static QString Getoond(const TForm_Foto &foto, const QStringList &bestanden)
{
    if (!foto.isVisible())
        return "-";
    const QString naam = foto.st_foto_pad.mid(5) + foto.st_foto_lett;
    const QImage &beel = foto.Imag_Albm->Beel();
    const bool meld = foto.Labl_Fout->isVisible();
    if (beel.isNull())
        return meld && foto.Labl_Fout->text() == Meld_Text(MELD_FOTO).arg("Foto/" + naam + ".jpg")
                   ? "!" + naam
                   : "!" + naam + " without its message";
    if (meld)
        return naam + " with a message";
    const int i = bestanden.indexOf(naam);
    const QColor klr = beel.pixelColor(beel.width() / 2, beel.height() / 2);
    const QColor moet = i >= 0 ? ar_klr[i % 6] : QColor();
    if (i < 0 || qAbs(klr.red() - moet.red()) + qAbs(klr.green() - moet.green())
                         + qAbs(klr.blue() - moet.blue()) > 30)
        return naam + " with another picture";
    return naam;
}

// Closes every modal window that opens while it lives and notes the caption
// of the last one that showed something (a photo window with its picture
// area, or any other window), and whether a photograph was decoded.
class Vang
{
public:
    Vang()
    {
        m_timr.setInterval(0);
        QObject::connect(&m_timr, &QTimer::timeout, [this] {
            QWidget *w = QApplication::activeModalWidget();
            if (!w)
                return;
            const auto *foto = qobject_cast<TForm_Foto *>(w);
            if (!foto || foto->Imag_Albm->isVisible()) {
                titel = w->windowTitle();
                bl_beel = foto && !foto->Imag_Albm->Beel().isNull();
            }
            w->close();
        });
        m_timr.start();
    }
    QString titel;
    bool bl_beel = false;

private:
    QTimer m_timr;
};

class Tst_Foto : public QObject
{
    Q_OBJECT
private slots:
    void init() { m_dir = new Fixt_Dir; }
    void cleanup();

    void bladeren_data();
    void bladeren();
    void hoof_klik_data();
    void hoof_klik();
    void voorbeeld();
    void verhouding();

private:
    Fixt_Dir *m_dir = nullptr;
};

void Tst_Foto::cleanup()
{
    delete m_dir;
    m_dir = nullptr;
    Wis_Stat();
}

void Tst_Foto::bladeren_data()
{
    QTest::addColumn<int>("link");
    QTest::addColumn<int>("rech");
    QTest::addColumn<int>("taal");
    QTest::addColumn<QStringList>("bestanden");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<int>("hoog"); // 0: closed at once
    // ">" "<" the buttons, R L the arrow keys, E Escape, K a click on the
    // photograph; after each step what the window shows.
    QTest::addColumn<QString>("stappen");
    QTest::addColumn<QStringList>("toon");

    QTest::newRow("first photograph only")
        << 1 << 0 << 1 << QStringList{"A0001"} << "Jan Berg" << 600 << "RLE"
        << QStringList{"A0001", "A0001", "A0001", "-"};
    QTest::newRow("A, and C without B")
        << 1 << 0 << 1 << QStringList{"A0001", "A0001A", "A0001C"} << "Jan Berg" << 700
        << "<>><K" << QStringList{"A0001", "A0001", "A0001A", "A0001A", "A0001A", "-"};
    QTest::newRow("arrow keys") << 4 << 0 << 2 << QStringList{"A0004", "A0004A", "A0004B"}
                                << "Marie de Jong" << 700 << "RRRLLL"
                                << QStringList{"A0004",  "A0004A", "A0004B", "A0004B",
                                               "A0004A", "A0004A", "A0004A"};
    QTest::newRow("couple stored the other way round, English")
        << 1 << 2 << 2 << QStringList{"A0002A0001", "A0002A0001A"} << "Jan Berg en Anna Dijk"
        << 700 << "><" << QStringList{"A0002A0001", "A0002A0001A", "A0002A0001A"};
    QTest::newRow("couple in both orders: the asked order first")
        << 1 << 2 << 1 << QStringList{"A0002A0001", "A0001A0002"} << "Jan Berg en Anna Dijk"
        << 600 << "" << QStringList{"A0001A0002"};
    QTest::newRow("unreadable photographs")
        << 1 << 0 << 1 << QStringList{"!A0001", "A0001A", "!A0001B", "A0001C"} << "Jan Berg"
        << 700 << ">>><" << QStringList{"!A0001", "A0001A", "!A0001B", "A0001C", "!A0001B"};
    QTest::newRow("unreadable photograph, English")
        << 1 << 0 << 2 << QStringList{"!A0001"} << "Jan Berg" << 600 << "" << QStringList{"!A0001"};
    QTest::newRow("no first photograph")
        << 1 << 0 << 1 << QStringList{"A0001A"} << "Jan Berg" << 0 << "" << QStringList{"-"};
    QTest::newRow("couple without a photograph of its own")
        << 1 << 2 << 1 << QStringList{"A0001", "A0002"} << "Jan Berg en Anna Dijk" << 0 << ""
        << QStringList{"-"};
}

void Tst_Foto::bladeren()
{
    QFETCH(int, link);
    QFETCH(int, rech);
    QFETCH(int, taal);
    QFETCH(QStringList, bestanden);
    QFETCH(QString, titel);
    QFETCH(int, hoog);
    QFETCH(QString, stappen);
    QFETCH(QStringList, toon);

    QCOMPARE(Laad_Fami(*m_dir, Fami_Pers(), Fami_Part()), QStringList());
    by_taal = uint8_t(taal);
    for (int i = 0; i < bestanden.size(); ++i)
        Schr_Foto(*m_dir, bestanden[i], i);

    TForm_Hoof hoof(QDir::currentPath());

    Fixt_Hoof(&hoof);
    hoof.wd_foto_link = uint32_t(link);
    hoof.wd_foto_rech = uint32_t(rech);
    TForm_Foto foto(&hoof, Fixt_Fami(), hoof.wd_foto_link, hoof.wd_foto_rech);
    foto.show();
    QCoreApplication::processEvents(); // where the window closes at once
    QCOMPARE(foto.windowTitle(), titel);
    QCOMPARE(Getoond(foto, bestanden), toon[0]);
    if (hoog == 0)
        return;
    QCOMPARE(foto.frameGeometry().height(), hoog);
    QCOMPARE(foto.Panl_Ondr->isVisible(), hoog == 700);
    QCOMPARE(foto.Butn_Rech->isVisible(), hoog == 700);
    // The photograph lies whole inside the window and clear of the bar,
    // with its designed size where the 700 pixels leave room for it.
    const QRect vlak = foto.Imag_Albm->geometry().translated(foto.Panl_Bovn->pos());
    QVERIFY(foto.rect().contains(vlak));
    if (hoog == 700) {
        QCOMPARE(vlak.size(), QSize(398, 598));
        QVERIFY(vlak.bottom() < foto.Panl_Ondr->y());
    }

    for (int i = 0; i < stappen.size(); ++i) {
        switch (stappen[i].unicode()) {
        case '>': QTest::mouseClick(foto.Butn_Rech, Qt::LeftButton); break;
        case '<': QTest::mouseClick(foto.Butn_Link, Qt::LeftButton); break;
        case 'R': QTest::keyClick(&foto, Qt::Key_Right); break;
        case 'L': QTest::keyClick(&foto, Qt::Key_Left); break;
        case 'E': QTest::keyClick(&foto, Qt::Key_Escape); break;
        case 'K': QTest::mouseClick(foto.Imag_Albm, Qt::LeftButton); break;
        }
        QVERIFY2(Getoond(foto, bestanden) == toon[i + 1],
                 qPrintable(QStringLiteral("step %1: %2").arg(i + 1).arg(Getoond(foto, bestanden))));
    }
}

void Tst_Foto::hoof_klik_data()
{
    QTest::addColumn<QString>("naam");
    QTest::addColumn<QString>("titel"); // empty: the window closed at once

    QTest::newRow("left") << "Imag_Link" << "Jan Berg";
    QTest::newRow("right") << "Imag_Rech" << "Anna Dijk";
    QTest::newRow("couple") << "Imag_Trou" << "Jan Berg en Anna Dijk";
    QTest::newRow("left father") << "Imag_Vadr_Link" << "Gerrit Berg";
    QTest::newRow("left mother") << "Imag_Moed_Link" << "Marie de Jong";
    QTest::newRow("right father") << "Imag_Vadr_Rech" << "Kees Dijk";
    QTest::newRow("right mother not recorded") << "Imag_Moed_Rech" << "";
    QTest::newRow("first child") << "Imag_Kin1" << "Kind1 Berg";
    QTest::newRow("tenth child") << "Imag_KinA" << "Kind10 Berg";
    QTest::newRow("manual") << "Butn_Gbaw" << "Gebruiksaanwijzing";
}

void Tst_Foto::hoof_klik()
{
    QFETCH(QString, naam);
    QFETCH(QString, titel);

    const QStringList pers = Fami_Pers();
    m_dir->Schr("Pers.txt", QStringList{"Personen"} + pers);
    m_dir->Schr("Part.txt", QStringList{"Partners"} + Fami_Part());
    for (int i = 0; i < pers.size(); ++i)
        Schr_Foto(*m_dir, pers[i].left(5), i);
    Schr_Foto(*m_dir, "A0002A0001", 0);

    TForm_Hoof hoof(QDir::currentPath());

    Fixt_Hoof(&hoof);
    hoof.show();
    QVERIFY(QTest::qWaitFor([&hoof] { return hoof.Gestart(); }));
    QWidget *w = hoof.findChild<QWidget *>(naam);
    QVERIFY(w && w->isVisibleTo(&hoof));
    Vang vang;
    QTest::mouseClick(w, Qt::LeftButton); // returns once the window has closed
    QCOMPARE(vang.titel, titel);
    QVERIFY(!QApplication::activeModalWidget());
    hoof.hide(); // nothing is written: the window is not closed
}

// In the sample family every picture the main window shows opens the photo
// window with that photograph, and the empty areas of parents without a
// picture open nothing.
void Tst_Foto::voorbeeld()
{
    delete m_dir;
    m_dir = nullptr;
    const QString oud = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QStringLiteral(TELGBOEK_VOORBEELD)));
    TForm_Hoof hoof(QDir::currentPath());
    Fixt_Hoof(&hoof);
    hoof.show();
    QVERIFY(QTest::qWaitFor([&hoof] { return hoof.Gestart(); }));
    const QList<TImag *> imags = hoof.findChildren<TImag *>();
    int geopend = 0;
    for (uint32_t i = 1; i < Fa().wd_aant_pers; ++i) {
        hoof.Naar_Pers(i);
        for (TImag *imag : imags) {
            if (imag->objectName() == QLatin1String("Imag_Vlag") || !imag->isVisibleTo(&hoof))
                continue;
            Vang vang;
            QTest::mouseClick(imag, Qt::LeftButton);
            const QString wie = Fa().ar_pers[i].st_code() + " " + imag->objectName();
            QVERIFY2(vang.titel.isEmpty() == imag->Beel().isNull(), qPrintable(wie));
            QVERIFY2(vang.bl_beel == !vang.titel.isEmpty(), qPrintable(wie));
            geopend += !vang.titel.isEmpty();
        }
    }
    QVERIFY(geopend > 0);
    hoof.hide();
    QDir::setCurrent(oud);
}

// A landscape photograph fills the portrait frame, stretched, until the
// photo window's context menu keeps its proportions; the main window's
// pictures follow, and the choice is kept in the family's settings.
void Tst_Foto::verhouding()
{
    m_dir->Schr("Pers.txt", {"Personen", P("A0001", "Berg", "Jan", "M"), P("A0002", "Dijk", "Anna", "V")});
    m_dir->Schr("Part.txt", {"Partners", Part_Regl("A0001", "A0002")});
    QImage beel(600, 300, QImage::Format_RGB888);
    beel.fill(Qt::red);
    QVERIFY(Schr_Jpeg("Foto/A0001.jpg", beel));
    const auto rand = [](TImag *imag) { // the picture's area, and the colour above it
        const QRect vlak = imag->Beel_Vlak();
        return std::make_pair(vlak, vlak.top() > 0 ? imag->grab().toImage().pixelColor(imag->width() / 2, 0)
                                                   : QColor());
    };
    const Meld_Func meld = [](const QString &st) { qWarning("%s", qPrintable(st)); };
    {
        TForm_Hoof hoof(QDir::currentPath());
        Fixt_Hoof(&hoof);
        hoof.meld = meld;
        hoof.show();
        QVERIFY(QTest::qWaitFor([&hoof] { return hoof.Gestart(); }));
        QVERIFY(!hoof.bl_foto_verh);
        QCOMPARE(rand(hoof.Imag_Link).first, hoof.Imag_Link->rect());

        QRect vlak, heel;
        QColor boven;
        bool aan = false;
        QTimer klik;
        QObject::connect(&klik, &QTimer::timeout, [&] {
            auto *foto = qobject_cast<TForm_Foto *>(QApplication::activeModalWidget());
            if (!foto || !foto->isVisible())
                return;
            klik.stop();
            QCOMPARE(rand(foto->Imag_Albm).first, foto->Imag_Albm->rect());
            QVERIFY(foto->actions().contains(foto->Act_Verh));
            foto->Act_Verh->trigger();
            aan = foto->Act_Verh->isChecked();
            heel = foto->Imag_Albm->rect();
            std::tie(vlak, boven) = rand(foto->Imag_Albm);
            foto->close();
        });
        klik.start(0);
        QTest::mouseClick(hoof.Imag_Link, Qt::LeftButton);
        QVERIFY(aan);
        // Two to one, as wide as the frame, in its middle; above it the
        // window's background, not the photograph.
        QCOMPARE(vlak.width(), heel.width());
        QVERIFY(qAbs(vlak.height() - heel.width() / 2) <= 1);
        QVERIFY(qAbs(vlak.center().y() - heel.center().y()) <= 1);
        QVERIFY(boven.isValid() && boven.red() < 250);
        QVERIFY(hoof.bl_foto_verh);
        const auto klein = rand(hoof.Imag_Link);
        QCOMPARE(klein.first.width(), hoof.Imag_Link->width());
        QVERIFY(klein.first.height() < hoof.Imag_Link->height() / 2 + 2);
        hoof.close();
    }
    QFile ini("Telgboek.ini");
    QVERIFY(ini.open(QIODevice::ReadOnly));
    QVERIFY(ini.readAll().contains("Verhouding=1"));
    TForm_Hoof hoof(QDir::currentPath());
    Fixt_Hoof(&hoof);
    hoof.meld = meld;
    hoof.show();
    QVERIFY(QTest::qWaitFor([&hoof] { return hoof.Gestart(); }));
    QVERIFY(hoof.bl_foto_verh);
    QVERIFY(hoof.Imag_Link->Verh());
    hoof.hide();
}

QTEST_MAIN(Tst_Foto)
#include "tst_foto.moc"
