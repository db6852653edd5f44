// The main window's place and size under a real X11 window manager, which
// adds its frame only after the window is mapped, and every window it
// opens within the screen. Run by met_openbox.sh under Xvfb with openbox;
// skipped on any other platform. With TELGBOEK_SCHOT naming a folder, each
// window is also saved there as a picture of the whole screen.
#include "Fixt.h"
#include "common/Unit_Glob.h"
#include "family/Unit_Fami.h"
#include "main/UnFo_Begn.h"
#include "main/UnFo_Hoof.h"
#include "tools/Schr_Jpeg.h"
#include "views/UnFo_Verw.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <functional>

// How a window is opened from the main window.
using Open_Func = std::function<void(TForm_Hoof &)>;
Q_DECLARE_METATYPE(Open_Func)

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
    void vensters_data();
    void vensters();

private:
    // One run of the program: start, wait until the window manager has
    // framed the window, close. Returns the frame as it stood.
    QRect Run();
    Fixt_Dir *m_dir = nullptr;
};

void Tst_Plaa::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true); // the list of families opened stays the user's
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
    TForm_Hoof hoof(QDir::currentPath());
    Fixt_Hoof(&hoof);
    hoof.meld = [](const QString &st) { qWarning("%s", qPrintable(st)); };
    hoof.show();
    if (!QTest::qWaitForWindowExposed(&hoof) || !QTest::qWaitFor([&] { return hoof.Gestart(); }))
        qFatal("the main window did not start");
    // The frame arrives after the window is mapped; give the window
    // manager time to add it and the window time to settle.
    QTest::qWait(500);
    const QRect raam = hoof.frameGeometry();
    hoof.close();
    Wis_Stat();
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
        TForm_Hoof hoof(QDir::currentPath());
        Fixt_Hoof(&hoof); // the window manager's frame, as a window with settings gets it
        hoof.meld = [](const QString &st) { qWarning("%s", qPrintable(st)); };
        m_dir->Schr("Telgboek.ini", {"[Form]", "HoofBree=400", "HoofHoog=300"});
        hoof.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hoof));
        QTest::qWait(500);
        rand = hoof.windowHandle()->frameMargins();
        hoof.close();
        Wis_Stat();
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

// A family with all the main window can open: three generations, a
// couple with children, a landscape photograph, a name too long for its
// place.
static void Schr_Fami(const Fixt_Dir &dir)
{
    const auto p = [](const char *code, const char *naam, const char *doop, const char *gesl,
                      const char *gebo) {
        return Pers_Regl({code, naam, doop, QString(doop).section(' ', 0, 0), gesl, gebo, "Zwolle",
                          "Zwolle", "", "", "", ""});
    };
    dir.Schr("Pers.txt", {"Personen",
                          p("A0001", "Berg, van den", "Johannes Petrus Maria Hendrikus", "M", "12-03-1950"),
                          p("A0002", "Dijk-Oosterhuizen", "Anna Wilhelmina", "V", "01-05-1952"),
                          p("A0003", "Berg, van den", "Pieter", "M", "01-02-1975"),
                          p("A0004", "Berg, van den", "Elisabeth", "V", "03-04-1977"),
                          p("A0005", "Berg, van den", "Gerrit", "M", "05-06-1920"),
                          p("A0006", "Jong, de", "Maria", "V", "01-01-1922"),
                          p("A0007", "Dijk", "Klaas", "M", "01-01-1925"),
                          p("A0008", "Vos", "Lies", "V", "01-01-1927"),
                          p("A0009", "Berg, van den", "Kim", "V", "01-01-2001"),
                          p("A0010", "Veen", "Sophie", "V", "01-01-1976")});
    dir.Schr("Part.txt", {"Partners",
                          Part_Regl("A0001", "A0002", "15-06-1970", "Zwolle", "", "Zwolle",
                                    {"A0003", "A0004"}),
                          Part_Regl("A0005", "A0006", "01-01-1945", "", "", "", {"A0001"}),
                          Part_Regl("A0007", "A0008", "01-01-1948", "", "", "", {"A0002"}),
                          Part_Regl("A0003", "A0010", "01-01-2000", "", "", "", {"A0009"})});
    QImage foto(600, 400, QImage::Format_RGB888);
    foto.fill(QColor(70, 130, 180));
    for (int x = 0; x < 600; x += 40)
        for (int y = 0; y < 400; ++y)
            foto.setPixelColor(x, y, Qt::white);
    QDir().mkdir("Foto");
    Schr_Jpeg("Foto/A0001.jpg", foto);
}

void Tst_Plaa::vensters_data()
{
    // Each window as its command opens it from the main window.
    QTest::addColumn<QString>("naam");
    QTest::addColumn<Open_Func>("open");
    const auto act = [](const char *naam) {
        return [naam](TForm_Hoof &h) { h.findChild<QAction *>(QLatin1String(naam))->trigger(); };
    };
    QTest::newRow("5 generaties") << "gen5" << Open_Func(&TForm_Hoof::Butn_Gen5_LinkClick);
    QTest::newRow("2-1-2 generaties") << "g212" << Open_Func(&TForm_Hoof::Butn_G212Click);
    QTest::newRow("stamreeks") << "reek" << Open_Func(&TForm_Hoof::Butn_Reek_LinkClick);
    QTest::newRow("levensloop") << "levn" << Open_Func(&TForm_Hoof::Butn_Levn_LinkClick);
    QTest::newRow("personen") << "pers" << Open_Func(&TForm_Hoof::Butn_Pers_NaamClick);
    QTest::newRow("zoek") << "zoek" << Open_Func(&TForm_Hoof::Butn_ZoekClick);
    QTest::newRow("handleiding") << "gbaw" << Open_Func(&TForm_Hoof::Butn_GbawClick);
    QTest::newRow("verwantschap") << "verw" << Open_Func(&TForm_Hoof::Butn_VerwClick);
    QTest::newRow("foto") << "foto" << Open_Func(&TForm_Hoof::Imag_LinkClick);
    QTest::newRow("afdrukvoorbeeld") << "druk" << Open_Func(act("Act_Druk"));
    QTest::newRow("wandkaart") << "wand" << Open_Func(act("Act_Kwar"));
    QTest::newRow("startvenster") << "begn" << Open_Func([](TForm_Hoof &h) {
        TForm_Begn begn(&h);
        begn.exec();
    });
}

// Every window opens within the screen's available area, frame included;
// what does not fit scrolls (or shrinks, as the photograph).
void Tst_Plaa::vensters()
{
    QFETCH(QString, naam);
    QFETCH(Open_Func, open);
    m_dir = new Fixt_Dir;
    Schr_Fami(*m_dir);
    TForm_Hoof hoof(QDir::currentPath());
    Fixt_Hoof(&hoof);
    hoof.meld = [](const QString &st) { qWarning("%s", qPrintable(st)); };
    hoof.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hoof));
    QVERIFY(QTest::qWaitFor([&] { return hoof.Gestart(); }));
    QTest::qWait(300);
    const QString schot = qEnvironmentVariable("TELGBOEK_SCHOT");
    const QRect vlak = hoof.screen()->availableGeometry();
    const auto foto = [&](const QString &wat) {
        if (!schot.isEmpty())
            hoof.screen()->grabWindow(0).save(QStringLiteral("%1/%2x%3-%4.png")
                                                  .arg(schot)
                                                  .arg(hoof.screen()->geometry().width())
                                                  .arg(hoof.screen()->geometry().height())
                                                  .arg(wat));
    };
    if (naam == QLatin1String("gen5"))
        foto(QStringLiteral("hoofdvenster"));
    QRect raam;
    QString klas;
    QTimer::singleShot(0, [&] {
        QWidget *w = nullptr;
        if (!QTest::qWaitFor([&] { return (w = QApplication::activeModalWidget()) != nullptr; }))
            return;
        klas = QString::fromLatin1(w->metaObject()->className());
        // The frame arrives after the window is mapped.
        if (!QTest::qWaitForWindowExposed(w))
            qWarning("%s was not shown", w->metaObject()->className());
        QTest::qWait(500);
        if (auto *verw = qobject_cast<TForm_Verw *>(w)) {
            verw->Naar_Pers(9); // Kim: a chain through three generations, which grows the window
            QTest::qWait(300);
        }
        raam = w->frameGeometry();
        foto(naam);
        w->close();
    });
    open(hoof);
    QVERIFY2(!raam.isNull(), "no window opened");
    QVERIFY2(vlak.contains(raam), qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 on %6x%7")
                                                 .arg(klas)
                                                 .arg(raam.x())
                                                 .arg(raam.y())
                                                 .arg(raam.width())
                                                 .arg(raam.height())
                                                 .arg(vlak.width())
                                                 .arg(vlak.height())));
    hoof.close();
    Wis_Stat();
}

QTEST_MAIN(Tst_Plaa)
#include "tst_plaa.moc"
