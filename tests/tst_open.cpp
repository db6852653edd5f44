// Opening a family: the folder on the command line, the recent families,
// the start window, another family (Ctrl+O) and reading again (F5), and the
// windows that hand a chosen person back to the main window.
#include "Fixt.h"
#include "Fixt_Zip.h"
#include "common/Unit_Glob.h"
#include "family/Unit_Fami.h"
#include "family/Unit_Onla.h"
#include "family/Unit_Zoek.h"
#include "main/Lees_Args.h"
#include "main/UnFo_Begn.h"
#include "main/UnFo_Hoof.h"
#include "lists/Unit_Lijs.h"
#include "tools/Schr_Jpeg.h"
#include "widgets/TButn.h"
#include "widgets/TImag.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>

static QString P(const QString &code, const QString &naam, const QString &roep, const QString &gesl)
{
    return Pers_Regl({code, naam, roep, roep, gesl, "01-01-1950", "", "", "", "", "", ""});
}

// Jan and Anna with two children, Piet and Els; Jan's parents Gerrit and Marie.
static const QStringList fami_pers = {P("A0001", "Berg", "Jan", "M"),  P("A0002", "Dijk", "Anna", "V"),
                                      P("A0003", "Berg", "Piet", "M"), P("A0004", "Berg", "Els", "V"),
                                      P("A0006", "Berg", "Gerrit", "M"), P("A0007", "Jong", "Marie", "V")};
static const QStringList fami_part = {Part_Regl("A0001", "A0002", "", "", "", "", {"A0003", "A0004"}),
                                      Part_Regl("A0006", "A0007", "", "", "", "", {"A0001"})};

static void Schr_Fami(const Fixt_Dir &dir, const QStringList &pers = fami_pers)
{
    dir.Schr("Pers.txt", QStringList{"kop"} + pers);
    dir.Schr("Part.txt", QStringList{"kop"} + fami_part);
}

// A photograph of one colour, as large as every colour's.
static void Schr_Foto(const QString &naam, Qt::GlobalColor kleur)
{
    QImage beel(60, 80, QImage::Format_RGB888);
    beel.fill(kleur);
    QDir().mkpath(QFileInfo(naam).path());
    const QByteArray data = Jpeg_Data(beel);
    QFile best(naam);
    if (!best.open(QIODevice::WriteOnly) || best.write(data) != data.size())
        qFatal("cannot write %s", qPrintable(naam));
}

// Runs doen on the modal window that opens next (a message box, a view).
static void Bij_Modaal(const std::function<void(QWidget *)> &doen)
{
    QTimer::singleShot(0, [doen] {
        if (QWidget *w = QApplication::activeModalWidget())
            doen(w);
    });
}

class Tst_Open : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void args_data();
    void args();
    void prog_data();
    void prog();
    void onla();
    void begn();
    void gedc();
    void gedc_media();
    void herl_data();
    void herl();
    void ande_fami();
    void vens_kies_data();
    void vens_kies();

private:
    TForm_Hoof *Start();
    uint32_t Idx(const QString &code) const;
    QString Naam() const { return m_hoof->findChild<QLabel *>("Labl_Naam_Link")->text(); }

    Fixt_Dir *m_dir = nullptr;
    TForm_Hoof *m_hoof = nullptr;
    QStringList m_meld;
};

void Tst_Open::init()
{
    QSettings(QSettings::NativeFormat, QSettings::UserScope, "telgboek", "telgboek").clear();
    m_dir = new Fixt_Dir;
    m_meld.clear();
}

void Tst_Open::cleanup()
{
    delete m_hoof;
    m_hoof = nullptr;
    delete m_dir;
    m_dir = nullptr;
    Wis_Stat();
}

TForm_Hoof *Tst_Open::Start()
{
    m_hoof = new TForm_Hoof(QDir::currentPath());
    Fixt_Hoof(m_hoof);
    m_hoof->meld = [this](const QString &st) { m_meld << st; };
    m_hoof->show();
    if (!QTest::qWaitFor([this] { return m_hoof->Gestart(); }))
        qFatal("the main window did not start");
    return m_hoof;
}

uint32_t Tst_Open::Idx(const QString &code) const
{
    for (unsigned i = 1; i < Fa().wd_aant_pers; ++i)
        if (Fa().ar_pers[i].st_code() == code)
            return uint32_t(i);
    return 0;
}

void Tst_Open::args_data()
{
    QTest::addColumn<QStringList>("args"); // "@" stands for the family folder
    QTest::addColumn<bool>("verder");
    QTest::addColumn<int>("stat");
    QTest::addColumn<bool>("in_fami"); // the family folder is the working directory after
    QTest::newRow("folder from elsewhere") << QStringList{"@"} << true << 0 << true;
    QTest::newRow("no folder: where it started") << QStringList{} << true << 0 << false;
    QTest::newRow("no such folder") << QStringList{"@/nergens"} << false << 2 << false;
    QTest::newRow("a file, no folder") << QStringList{"@/Pers.txt"} << false << 2 << false;
    QTest::newRow("two folders") << QStringList{"@", "@"} << false << 2 << false;
    QTest::newRow("unknown option") << QStringList{"--vlag"} << false << 2 << false;
}

void Tst_Open::args()
{
    QFETCH(QStringList, args);
    QFETCH(bool, verder);
    QFETCH(int, stat);
    QFETCH(bool, in_fami);
    Schr_Fami(*m_dir);
    const QString fami = QDir(m_dir->pad()).canonicalPath();
    QTemporaryDir elders;
    QDir::setCurrent(elders.path());
    QStringList arg{"telgboek"};
    for (const QString &a : args)
        arg << QString(a).replace('@', fami);
    int uit = -1;
    QString map;
    QCOMPARE(Lees_Args(arg, uit, &map), verder);
    QCOMPARE(uit, stat);
    QCOMPARE(map.isEmpty() ? QString() : QDir(map).canonicalPath(), in_fami ? fami : QString());
    // The family is named, never made the working directory.
    QCOMPARE(QDir::currentPath(), QDir(elders.path()).canonicalPath());
}

void Tst_Open::prog_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("stat");
    QTest::addColumn<QString>("uit");  // in standard output
    QTest::addColumn<QString>("fout"); // in standard error
    QTest::newRow("help") << QStringList{"--help"} << 0 << "[FOLDER]" << "";
    QTest::newRow("version") << QStringList{"--version"} << 0 << "telgboek " TELGBOEK_VERSIE << "";
    QTest::newRow("no such folder") << QStringList{"/nergens/Berg"} << 2 << ""
                                    << "telgboek: \"/nergens/Berg\" is geen map";
}

// The program itself: these end before any window shows.
void Tst_Open::prog()
{
    QFETCH(QStringList, args);
    QFETCH(int, stat);
    QFETCH(QString, uit);
    QFETCH(QString, fout);
    QProcess prog;
    QProcessEnvironment omg = QProcessEnvironment::systemEnvironment();
    omg.insert("QT_QPA_PLATFORM", "offscreen");
    // The messages follow the environment's language; Dutch here.
    omg.remove("LC_ALL");
    omg.remove("LC_MESSAGES");
    omg.insert("LANG", "C.UTF-8");
    prog.setProcessEnvironment(omg);
    prog.start(TELGBOEK_PROG, args);
    QVERIFY(prog.waitForFinished(30000));
    QCOMPARE(prog.exitStatus(), QProcess::NormalExit);
    QCOMPARE(prog.exitCode(), stat);
    QVERIFY2(QString::fromUtf8(prog.readAllStandardOutput()).contains(uit), qPrintable(uit));
    // Qt may add words of its own about the environment.
    const QStringList err = QString::fromUtf8(prog.readAllStandardError()).split('\n');
    QCOMPARE(err.filter(QRegularExpression("^telgboek")).join('\n'), fout);
}

void Tst_Open::onla()
{
    const auto paden = [] {
        QStringList p;
        for (const rd_onla &o : Lees_Onla())
            p << o.pad;
        return p;
    };
    QVERIFY(Lees_Onla().isEmpty());
    Voeg_Onla({"/a", 3, 1});
    Voeg_Onla({"/b", 4, 2});
    Voeg_Onla({"/c", 5, 1});
    QCOMPARE(paden(), (QStringList{"/c", "/b", "/a"})); // newest first
    Voeg_Onla({"/a", 7, 2});
    QCOMPARE(paden(), (QStringList{"/a", "/c", "/b"})); // once, brought to the front
    QCOMPARE(Lees_Onla().first().wd_aant, 7);
    QCOMPARE(Lees_Onla().first().by_taal, 2);
    Wis_Onla("/c");
    QCOMPARE(paden(), (QStringList{"/a", "/b"}));
    for (int i = 1; i <= 12; ++i)
        Voeg_Onla({QStringLiteral("/f%1").arg(i), i, 1});
    QCOMPARE(Lees_Onla().size(), MAX_ONLA);
    QCOMPARE(paden().first(), "/f12");
    QCOMPARE(paden().last(), "/f3");
    // Kept in the user's own settings, not in a family folder.
    QVERIFY(!QFile::exists("Telgboek.ini"));
    QVERIFY(QFile::exists(qEnvironmentVariable("XDG_CONFIG_HOME") + "/telgboek/telgboek.conf"));
}

// The start window lists the families, opens one that is there and takes
// one that has gone off the list with a message.
void Tst_Open::begn()
{
    Schr_Fami(*m_dir);
    const QString fami = QDir(m_dir->pad()).canonicalPath();
    QTemporaryDir weg;
    const QString st_weg = weg.path();
    Voeg_Onla({st_weg, 3, 1});
    Voeg_Onla({fami, 6, 2});
    weg.remove();

    TForm_Begn begn;
    QCOMPARE(by_taal, 2); // the language of the family last left
    QVERIFY(!begn.Butn_Gedc->isHidden());
    QCOMPARE(begn.Butn_Map->text(), QString::fromUtf8("Open a family folder\u2026"));
    QCOMPARE(begn.List_Onla->count(), 2);
    QVERIFY(begn.List_Onla->item(0)->text().contains("6 persons"));
    QVERIFY(begn.List_Onla->item(0)->text().startsWith(QDir(fami).dirName() + "\n" + fami));
    QVERIFY(begn.List_Onla->item(1)->text().contains("no longer there"));
    QVERIFY(begn.List_Onla->item(1)->foreground() != begn.List_Onla->item(0)->foreground());

    begn.show();
    QVERIFY(QTest::qWaitForWindowExposed(&begn));
    QString melding;
    Bij_Modaal([&](QWidget *w) {
        melding = qobject_cast<QMessageBox *>(w)->text();
        w->close();
    });
    begn.List_Onla->setCurrentRow(1);
    QTest::keyClick(begn.List_Onla, Qt::Key_Return);
    QVERIFY(melding.contains(st_weg));
    QCOMPARE(begn.List_Onla->count(), 1);
    QCOMPARE(Lees_Onla().size(), 1);
    QVERIFY(begn.isVisible());

    // The folder chooser: a folder without a family is refused, with a word.
    QTemporaryDir leeg;
    begn.kies_map = [&](QWidget *) { return leeg.path(); };
    melding.clear();
    Bij_Modaal([&](QWidget *w) {
        melding = qobject_cast<QMessageBox *>(w)->text();
        w->close();
    });
    QTest::mouseClick(begn.Butn_Map, Qt::LeftButton);
    QVERIFY(melding.contains("no Pers.txt"));
    QVERIFY(begn.isVisible());

    begn.List_Onla->setCurrentRow(0);
    QTest::keyClick(begn.List_Onla, Qt::Key_Return);
    QCOMPARE(begn.result(), int(QDialog::Accepted));
    QCOMPARE(begn.st_map, fami);
}

void Tst_Open::gedc()
{
    // A GEDCOM file becomes a new family folder beside it, named after it,
    // and the start window opens it; a name already taken gets a number,
    // and a file with nothing to import opens nothing.
    QTemporaryDir dir;
    const QString ged = dir.path() + "/klein.ged";
    QFile best(ged);
    QVERIFY(best.open(QIODevice::WriteOnly));
    best.write("0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Zo\xc3\xab /Berg/\n1 SEX F\n0 TRLR\n");
    best.close();
    for (const QString naam : {"klein", "klein 2"}) {
        TForm_Begn begn;
        begn.kies_gedc = [&](QWidget *) { return ged; };
        Bij_Modaal([](QWidget *w) { w->close(); });
        QTest::mouseClick(begn.Butn_Gedc, Qt::LeftButton);
        QCoreApplication::processEvents(); // no report box: the closer finds none
        QCOMPARE(begn.result(), int(QDialog::Accepted));
        QCOMPARE(begn.st_map, dir.path() + "/" + naam);
        QVERIFY(QFileInfo(begn.st_map + "/Pers.txt").isFile());
        // The language switch and the manual work in it.
        QVERIFY(QFileInfo(begn.st_map + "/Foto/Vlag Canada.jpg").isFile());
        QVERIFY(QFileInfo(begn.st_map + "/Telgboek GBAW.txt").isFile());
    }
    // A GEDZIP archive likewise, with its picture.
    QFile zip(dir.path() + "/archief.gdz");
    QVERIFY(zip.open(QIODevice::WriteOnly));
    zip.write(Zip({{"gedcom.ged", "0 HEAD\n0 @I1@ INDI\n1 NAME Jan /Berg/\n1 OBJE\n2 FILE foto/jan.jpg\n0 TRLR\n"},
                   {"foto/jan.jpg", [] {
                        QImage beel(8, 8, QImage::Format_RGB888);
                        beel.fill(Qt::red);
                        return Jpeg_Data(beel);
                    }()}}));
    zip.close();
    {
        TForm_Begn begn;
        begn.kies_gedc = [&](QWidget *) { return zip.fileName(); };
        Bij_Modaal([](QWidget *w) { w->close(); });
        QTest::mouseClick(begn.Butn_Gedc, Qt::LeftButton);
        QCoreApplication::processEvents(); // no report box: the closer finds none
        QCOMPARE(begn.st_map, dir.path() + "/archief");
        QVERIFY(QFileInfo(begn.st_map + "/Foto/B0001.jpg").isFile());
    }
    QFile leeg(dir.path() + "/leeg.ged");
    QVERIFY(leeg.open(QIODevice::WriteOnly));
    leeg.close();
    TForm_Begn begn;
    begn.kies_gedc = [&](QWidget *) { return leeg.fileName(); };
    QString melding;
    Bij_Modaal([&](QWidget *w) {
        melding = qobject_cast<QMessageBox *>(w)->text();
        w->close();
    });
    QTest::mouseClick(begn.Butn_Gedc, Qt::LeftButton);
    QVERIFY(melding.contains("leeg.ged"));
    QVERIFY(begn.st_map.isEmpty());
    QVERIFY(!QFileInfo::exists(dir.path() + "/leeg"));
}

void Tst_Open::gedc_media()
{
    // A GEDCOM file that names a photograph outside its folder: the start
    // window asks for a folder to take it from, and takes it from there
    // only when the user allows it.
    for (const bool bl_ja : {true, false}) {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("ged") && QDir(dir.path()).mkpath("foto"));
        QImage rood(8, 8, QImage::Format_RGB32);
        rood.fill(Qt::red);
        QVERIFY(rood.save(dir.path() + "/foto/a.jpg", "JPEG"));
        const QString ged = dir.path() + "/ged/klein.ged";
        QFile best(ged);
        QVERIFY(best.open(QIODevice::WriteOnly));
        best.write("0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Jan /Berg/\n1 OBJE\n2 FILE ../foto/a.jpg\n0 TRLR\n");
        best.close();
        TForm_Begn begn;
        begn.kies_gedc = [&](QWidget *) { return ged; };
        int aant_kies = 0;
        begn.kies_media = [&](QWidget *) {
            ++aant_kies;
            return dir.path() + "/foto";
        };
        // The question is answered; the report of what was not taken closed.
        QString vraag;
        QTimer kijk;
        connect(&kijk, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            if (box->button(QMessageBox::Yes)) {
                vraag = box->text();
                box->button(bl_ja ? QMessageBox::Yes : QMessageBox::No)->click();
            } else {
                box->close();
            }
        });
        kijk.start(20);
        QTest::mouseClick(begn.Butn_Gedc, Qt::LeftButton);
        kijk.stop();
        QCOMPARE(begn.result(), int(QDialog::Accepted));
        QVERIFY2(vraag.contains("1") && vraag.contains("../foto/a.jpg"), qPrintable(vraag));
        QCOMPARE(aant_kies, bl_ja ? 1 : 0);
        QCOMPARE(QFileInfo::exists(begn.st_map + "/Foto/B0001.jpg"), bl_ja);
    }
}

void Tst_Open::herl_data()
{
    QTest::addColumn<QString>("code");    // on display before
    QTest::addColumn<QStringList>("pers"); // Pers.txt after
    QTest::addColumn<QString>("naam");    // shown after F5
    QStringList nieuw = fami_pers;
    nieuw.prepend(P("A0000", "Aa", "Ada", "V")); // every index moves up
    nieuw.replace(4, P("A0004", "Berg", "Elsje", "V"));
    QTest::newRow("same code, new index and name") << "A0004" << nieuw << "Elsje Berg";
    QStringList zonder = fami_pers;
    zonder.removeAt(3);
    QTest::newRow("code removed: person 1") << "A0004" << zonder << "Jan Berg";
}

void Tst_Open::herl()
{
    QFETCH(QString, code);
    QFETCH(QStringList, pers);
    QFETCH(QString, naam);
    Schr_Fami(*m_dir);
    m_dir->Schr("Text/A0004.txt", {"<nederlands>", "Oud.", "</nederlands>"});
    Schr_Foto("Foto/A0004.jpg", Qt::red);
    Start();
    m_hoof->Naar_Pers(Idx("A0003"));
    m_hoof->Naar_Pers(Idx(code));
    QCOMPARE(m_hoof->findChild<QPlainTextEdit *>("Memo_Link")->toPlainText(), "Oud.");

    Schr_Fami(*m_dir, pers);
    m_dir->Schr("Text/A0004.txt", {"<nederlands>", "Nieuw.", "</nederlands>"});
    // A picture replaced within the same second by one of the same size: no
    // check of the file tells them apart.
    struct stat oud {};
    QVERIFY(::stat("Foto/A0004.jpg", &oud) == 0);
    Schr_Foto("Foto/A0004.jpg", Qt::blue);
    const struct timespec tijd[2] = {oud.st_atim, oud.st_mtim};
    QVERIFY(::utimensat(AT_FDCWD, "Foto/A0004.jpg", tijd, 0) == 0);
    QCOMPARE(QFileInfo("Foto/A0004.jpg").size(), qint64(oud.st_size));
    m_hoof->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_hoof));
    QTest::keyClick(m_hoof, Qt::Key_F5);
    QVERIFY(m_meld.isEmpty());
    QCOMPARE(Naam(), naam);
    if (pers.size() > fami_pers.size()) {
        QCOMPARE(m_hoof->findChild<QPlainTextEdit *>("Memo_Link")->toPlainText(), "Nieuw.");
        const QImage beel = m_hoof->Imag_Link->Beel();
        QVERIFY(!beel.isNull());
        QVERIFY(qBlue(beel.pixel(beel.width() / 2, beel.height() / 2)) > 200);
    }
    // The history holds the same persons by code: one step back is Piet.
    QTest::keyClick(m_hoof, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(m_hoof->wd_pers_link, Idx("A0003"));
}

// Ctrl+O: the settings of the family left are written, the new one comes
// with its own settings, and the history starts anew.
void Tst_Open::ande_fami()
{
    Schr_Fami(*m_dir);
    Start();
    m_hoof->Naar_Pers(Idx("A0003"));

    Fixt_Dir ander; // the working directory until it goes
    ander.Schr("Pers.txt", {"kop", P("B0001", "Vos", "Kees", "M"), P("B0002", "Vos", "Lies", "V")});
    ander.Schr("Part.txt", {"kop"});
    ander.Schr("Telgboek.ini", {"[Begn]", "PersBegn=2", "Taal=2"});
    QDir::setCurrent(m_dir->pad());
    m_hoof->kies_map = [&](QWidget *) { return ander.pad(); };
    m_hoof->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_hoof));
    QTest::keyClick(m_hoof, Qt::Key_O, Qt::ControlModifier);

    QCOMPARE(QDir(m_hoof->Map()).canonicalPath(), QDir(ander.pad()).canonicalPath());
    QCOMPARE(Naam(), "Lies Vos");
    QCOMPARE(by_taal, 2);
    QSettings oud(m_dir->pad() + "/Telgboek.ini", QSettings::IniFormat);
    QCOMPARE(oud.value("Begn/PersBegn").toInt(), 3);
    QTest::keyClick(m_hoof, Qt::Key_Left, Qt::AltModifier); // nothing behind
    QCOMPARE(Naam(), "Lies Vos");
    QCOMPARE(Lees_Onla().first().pad, QDir(ander.pad()).canonicalPath());
    QCOMPARE(Lees_Onla().first().wd_aant, 2);
    m_hoof->close();
    delete m_hoof;
    m_hoof = nullptr;
}

void Tst_Open::vens_kies_data()
{
    QTest::addColumn<QString>("knop");
    QTest::addColumn<QString>("kies"); // a button of the window, or a code for a list
    QTest::addColumn<QString>("code"); // on display after
    QTest::newRow("2-1-2") << "Butn_G212" << "Butn_Kin2" << "A0004";
    QTest::newRow("5 generations") << "Butn_Gen5_Link" << "Butn_Vadr" << "A0006";
    QTest::newRow("by surname") << "Butn_Pers_Naam" << "A0007" << "A0007";
    QTest::newRow("by baptismal name") << "Butn_Pers_Doop" << "A0003" << "A0003";
    QTest::newRow("chronologically") << "Butn_Pers_Chro" << "A0004" << "A0004";
    QTest::newRow("by age") << "Butn_Pers_Lftd" << "A0006" << "A0006";
    QTest::newRow("by birthday") << "Butn_Pers_Kaln" << "A0003" << "A0003";
    QTest::newRow("search") << "Butn_Zoek" << "A0007" << "A0007";
}

// Every window that hands a person back, opened from the main window.
void Tst_Open::vens_kies()
{
    QFETCH(QString, knop);
    QFETCH(QString, kies);
    QFETCH(QString, code);
    Schr_Fami(*m_dir);
    Start();
    bool bl_open = false;
    Bij_Modaal([&](QWidget *w) {
        bl_open = true;
        if (kies.startsWith("Butn_")) {
            auto *k = w->findChild<QPushButton *>(kies);
            QTimer::singleShot(150, k, [k] { k->click(); }); // after the view fills itself
            return;
        }
        if (auto *edit = w->findChild<QLineEdit *>("Edit_Zoek")) {
            edit->setText(Fa().Pers_Rec(Idx(kies)).st_naam());
            w->findChild<QPushButton *>("Butn_Zoek")->click();
        }
        auto *grid = w->findChild<TStGr *>();
        for (int r = 0; r < grid->rowCount(); ++r)
            if (grid->Cel(r, grid->columnCount() - 1).trimmed() == kies)
                grid->setCurrentCell(r, 0);
        QTest::keyClick(grid, Qt::Key_Return);
    });
    m_hoof->findChild<QPushButton *>(knop)->click();
    QVERIFY(bl_open);
    // Shown on either side: a woman stands right of her partner.
    const uint32_t p = Idx(code);
    QVERIFY(m_hoof->wd_pers_link == p || (m_hoof->bl_vind_part && m_hoof->wd_pers_rech == p));
    const QString naam = Naam_Pers(Fa(), p, 1);
    QVERIFY(Naam() == naam || m_hoof->findChild<QLabel *>("Labl_Naam_Rech")->text() == naam);
    QVERIFY(m_hoof->findChildren<QDialog *>().isEmpty());
}

QTEST_MAIN(Tst_Open)
#include "tst_open.moc"
