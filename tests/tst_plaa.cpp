// The main window's place and size under a real X11 window manager, which
// adds its frame only after the window is mapped. Run by met_openbox.sh
// under Xvfb with openbox; skipped on any other platform.
#include "Fixt.h"
#include "common/Unit_Glob.h"
#include "family/Unit_Fami.h"
#include "main/UnFo_Hoof.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <QSettings>
#include <QTest>

class Tst_Plaa : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void drie_keer_data();
    void drie_keer();
    void zonder_inst();
    void buiten_data();
    void buiten();

private:
    // One run of the program: start, wait until the window manager has
    // framed the window, close. Returns the frame as it stood.
    QRect Run();
    Fixt_Dir *m_dir = nullptr;
};

void Tst_Plaa::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X11 display with a window manager (see met_openbox.sh)");
}

void Tst_Plaa::cleanup()
{
    delete m_dir;
    m_dir = nullptr;
    Wis_Stat();
}

QRect Tst_Plaa::Run()
{
    TForm_Hoof hoof;
    hoof.meld = [](const QString &st) { qWarning("%s", qPrintable(st)); };
    hoof.show();
    if (!QTest::qWaitForWindowExposed(&hoof) || !QTest::qWaitFor([&] { return hoof.Gestart(); }))
        qFatal("the main window did not start");
    // The frame arrives after the window is mapped; give the window
    // manager time to add it and the window time to settle.
    QTest::qWait(500);
    const QRect raam = hoof.frameGeometry();
    hoof.close();
    Wis_Fami();
    return raam;
}

static const Pers_Velden Jan = {"A0001", "Berg", "Jan", "Jan", "M", "01-01-1950", "", "", "", "", "", ""};

static QVariantList Inst()
{
    QSettings inst(QStringLiteral("Telgboek.ini"), QSettings::IniFormat);
    return {inst.value("Form/HoofLink").toInt(), inst.value("Form/HoofTopp").toInt(),
            inst.value("Form/HoofBree").toInt(), inst.value("Form/HoofHoog").toInt()};
}

void Tst_Plaa::drie_keer_data()
{
    QTest::addColumn<QRect>("raam");
    QTest::newRow("inside the screen") << QRect(200, 100, 900, 600);
    QTest::newRow("near the corner") << QRect(10, 10, 792, 444);
}

void Tst_Plaa::drie_keer()
{
    QFETCH(QRect, raam);
    m_dir = new Fixt_Dir;
    Laad_Fami(*m_dir, {Pers_Regl(Jan)}, {});
    m_dir->Schr("Telgboek.ini",
                {"[Form]", QStringLiteral("HoofTopp=%1").arg(raam.top()),
                 QStringLiteral("HoofLink=%1").arg(raam.left()),
                 QStringLiteral("HoofBree=%1").arg(raam.width()),
                 QStringLiteral("HoofHoog=%1").arg(raam.height())});
    const QVariantList gelezen = Inst();
    for (int run = 1; run <= 3; ++run) {
        QCOMPARE(Run(), raam);
        QCOMPARE(Inst(), gelezen);
    }
}

void Tst_Plaa::zonder_inst()
{
    // No settings: the frame holds the whole layout, or the whole available
    // area of a smaller screen, at its top left.
    m_dir = new Fixt_Dir;
    Laad_Fami(*m_dir, {Pers_Regl(Jan)}, {});
    QMargins rand;
    {
        TForm_Hoof hoof; // the window manager's frame, as a window with settings gets it
        hoof.meld = [](const QString &st) { qWarning("%s", qPrintable(st)); };
        m_dir->Schr("Telgboek.ini", {"[Form]", "HoofBree=400", "HoofHoog=300"});
        hoof.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hoof));
        QTest::qWait(500);
        rand = hoof.windowHandle()->frameMargins();
        hoof.close();
        Wis_Fami();
        QFile::remove("Telgboek.ini");
    }
    QVERIFY(!rand.isNull());
    const QRect vlak = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize maat = TForm_Hoof::Vlak_Maat().grownBy(rand).boundedTo(vlak.size());
    QCOMPARE(Run(), QRect(vlak.topLeft(), maat));
    QCOMPARE(Inst(), (QVariantList{vlak.left(), vlak.top(), maat.width(), maat.height()}));
}

void Tst_Plaa::buiten_data()
{
    QTest::addColumn<QPoint>("plek");
    QTest::addColumn<QRect>("verw");
    QTest::newRow("far right and below") << QPoint(3000, 2000) << QRect(232, 156, 792, 444);
    QTest::newRow("left of the screen") << QPoint(-2000, 0) << QRect(0, 0, 792, 444);
}

// Run on a screen of 1024 x 600 (tst_plaa_klein): a frame stored where no
// screen is comes onto this one, whole.
void Tst_Plaa::buiten()
{
    QFETCH(QPoint, plek);
    QFETCH(QRect, verw);
    if (QGuiApplication::primaryScreen()->availableGeometry() != QRect(0, 0, 1024, 600))
        QSKIP("needs a screen of 1024 x 600 (tst_plaa_klein)");
    m_dir = new Fixt_Dir;
    Laad_Fami(*m_dir, {Pers_Regl(Jan)}, {});
    m_dir->Schr("Telgboek.ini", {"[Form]", QStringLiteral("HoofTopp=%1").arg(plek.y()),
                                 QStringLiteral("HoofLink=%1").arg(plek.x()), "HoofBree=792",
                                 "HoofHoog=444"});
    QCOMPARE(Run(), verw);
    QCOMPARE(Inst(), (QVariantList{verw.left(), verw.top(), verw.width(), verw.height()}));
}

QTEST_MAIN(Tst_Plaa)
#include "tst_plaa.moc"
