// The main window under the offscreen platform: start-up, the couple on
// display, navigation, the language switch and closing.
#include "Fixt.h"
#include "common/Unit_Glob.h"
#include "family/Unit_Fami.h"
#include "family/Unit_Zoek.h"
#include "main/Open_Vens.h"
#include "main/UnFo_Meld.h"
#include "main/UnFo_Hoof.h"
#include "tools/Schr_Jpeg.h"
#include "widgets/TButn.h"
#include "widgets/TImag.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QToolButton>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <QTest>
#include <QTimer>

static QString P(const QString &code, const QString &naam, const QString &doop,
                 const QString &roep, const QString &gesl, const QString &gebo,
                 const QString &gbpl = "", const QString &over = "", const QString &ovpl = "",
                 const QString &telf = "", const QString &mail = "")
{
    return Pers_Regl({code, naam, doop, roep, gesl, gebo, gbpl, "Zwolle", over, ovpl, telf, mail});
}

// Jan and Anna with three children; Jan's father Gerrit married twice;
// Sophie's partner is unknown; Karel only has a known mother.
static void Schr_Fami(const Fixt_Dir &dir)
{
    dir.Schr("Pers.txt",
             {"Personen",
              P("A0001", "Berg, van den", "Johannes Petrus", "Jan", "M", "12-03-1950",
                "Groningen", "", "", "06-12345678", "jan@example.nl"),
              P("A0002", "Dijk", "Anna", "Anna", "V", "??-05-1952"),
              P("A0003", "Berg, van den", "Pieter", "Piet", "M", "01-02-1975", "Zwolle"),
              P("A0004", "Berg, van den", "Elisabeth", "Els", "V", "03-04-1977", "Zwolle",
                "01-01-2000", "Ede"),
              P("A0005", "Berg, van den", "Cornelis", "Kees", "M", "??-??-????"),
              P("A0006", "Berg, van den", "Gerrit", "Gerrit", "M", "05-06-1920", "", "07-08-1990",
                "Zwolle"),
              P("A0007", "Jong, de", "Maria", "Marie", "V", "??-??-1922", "", "01-01-1995"),
              P("A0008", "Veen", "Karel", "Karel", "M", "01-01-1980"),
              P("A0009", "Vos", "Gerda", "Gerda", "V", "01-01-1930"),
              P("A0010", "Veen", "Sophie", "Sophie", "V", "01-01-1955"),
              P("A0011", "Berg, van den", "Hendrik", "Henk", "M", "01-01-1986")});
    dir.Schr("Part.txt",
             {"Partners",
              Part_Regl("A0001", "A0002", "15-06-1970", "Zwolle", "", "Kampen",
                        {"A0003", "A0004", "A0005"}),
              Part_Regl("A0006", "A0007", "??-??-1945", "", "??-??-1980", "", {"A0001"}),
              Part_Regl("A0006", "A0009", "01-01-1985", "Ede", "", "", {"A0011"}),
              Part_Regl("A0010", "X0002", "??-??-????", "", "", "", {"A0008"})});
}

static void Schr_Vlag(const Fixt_Dir &)
{
    QImage nl(57, 25, QImage::Format_RGB888), ca(57, 25, QImage::Format_RGB888);
    nl.fill(Qt::blue);
    ca.fill(Qt::red);
    Schr_Jpeg("Foto/Vlag Nederland.jpg", nl);
    Schr_Jpeg("Foto/Vlag Canada.jpg", ca);
}

class Tst_Hoof : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void start_zonder_inst();
    void start_engels();
    void start_zonder_part();
    void op_scherm_data();
    void op_scherm();
    void start_dubbel_eerst();
    void sluit_schrijft();
    void verz_data_data();
    void verz_data();
    void disp_levend();
    void disp_overleden_open();
    void disp_zonder_part();
    void disp_verm_over();
    void trou_duur_data();
    void trou_duur();
    void kinderen();
    void navigatie();
    void terug_vooruit_data();
    void terug_vooruit();
    void taal();
    void buiten_tabel();
    void open_vens();
    void code_kast();
    void qt_taal_data();
    void qt_taal();
    void meld_box_data();
    void meld_box();
    void tips_data();
    void tips();
    void lange_naam();

private:
    TForm_Hoof *Start(const QByteArray &inst = QByteArray());
    template <class T = QWidget>
    T *W(const char *naam) const
    {
        T *w = m_hoof->findChild<T *>(QLatin1String(naam));
        if (!w)
            qFatal("no control %s", naam);
        return w;
    }
    QString L(const char *naam) const { return W<QLabel>(naam)->text(); }
    bool Zicht(const char *naam) const { return W(naam)->isVisibleTo(m_hoof); }

    Fixt_Dir *m_dir = nullptr;
    TForm_Hoof *m_hoof = nullptr;
    QStringList m_meld;
};

void Tst_Hoof::init()
{
    Zet_Vand(QDate(2026, 12, 15));
    m_dir = new Fixt_Dir;
    m_meld.clear();
}

void Tst_Hoof::cleanup()
{
    delete m_hoof;
    m_hoof = nullptr;
    delete m_dir;
    m_dir = nullptr;
    Wis_Stat();
}

TForm_Hoof *Tst_Hoof::Start(const QByteArray &inst)
{
    if (!inst.isEmpty())
        m_dir->Schr_Data("Telgboek.ini", inst);
    m_hoof = new TForm_Hoof(QDir::currentPath());
    Fixt_Hoof(m_hoof);
    m_hoof->meld = [this](const QString &st) { m_meld << st; };
    m_hoof->show();
    if (!QTest::qWaitFor([this] { return m_hoof->Gestart(); }))
        qFatal("start-up did not run");
    return m_hoof;
}

void Tst_Hoof::start_zonder_inst()
{
    Schr_Fami(*m_dir);
    Start();
    QVERIFY(m_meld.isEmpty());
    QCOMPARE(m_hoof->windowTitle(), "Telgboek");
    // The whole layout, or the screen's available area where that is smaller.
    const QRect vlak = m_hoof->screen()->availableGeometry();
    const QMargins rand = m_hoof->windowHandle()->frameMargins();
    QCOMPARE(m_hoof->frameGeometry(),
             QRect(vlak.topLeft(), TForm_Hoof::Vlak_Maat().grownBy(rand).boundedTo(vlak.size())));
    QCOMPARE(by_taal, 1);
    QCOMPARE(m_hoof->wd_pers_link, 1);
    QCOMPARE(L("Labl_Naam_Link"), "Jan van den Berg (Johannes Petrus)");
    QVERIFY(!Zicht("Imag_Vlag")); // no flag pictures
    QCOMPARE(L("Labl_GbLi"), "Geboren");
    QCOMPARE(W<QPushButton>("Butn_Pers_Chro")->text(), "Personen op Geboortedatum");
    QCOMPARE(W<QPushButton>("Butn_Pers_Lftd")->text(), "Personen op Leeftijd");
    QCOMPARE(W<QPushButton>("Butn_Pers_Kaln")->text(), "Personen op Geboortedag");
    QCOMPARE(L("Labl_TrBg"), "Getrouwd");
    QCOMPARE(W<QPushButton>("Butn_G212")->text(), "2-1-2 Generaties");
    // The designed client area scrolls in a small window; the command bar
    // sits at its bottom.
    QCOMPARE(W("Panl_Ondr")->geometry(), QRect(0, 666, 1206, 51));
}

void Tst_Hoof::start_engels()
{
    Schr_Fami(*m_dir);
    Schr_Vlag(*m_dir);
    Start("[Begn]\r\nTaal=2\r\nPersBegn=3\r\n[Form]\r\nHoofLink=50\r\nHoofTopp=40\r\n"
          "HoofBree=1300\r\nHoofHoog=800\r\n");
    QCOMPARE(m_hoof->frameGeometry(), QRect(50, 40, 1300, 800));
    QCOMPARE(W("Panl_Ondr")->geometry().bottom(), W("Panl_Ondr")->parentWidget()->height() - 1);
    QCOMPARE(L("Labl_GbLi"), "Born");
    QCOMPARE(W<QPushButton>("Butn_Gbaw")->text(), "Manual");
    QCOMPARE(L("Labl_Naam_Link"), "Piet van den Berg (Pieter)");
    QVERIFY(Zicht("Imag_Vlag"));
    QVERIFY(qBlue(W<TImag>("Imag_Vlag")->Beel().pixel(5, 5)) > 200); // the Dutch flag
}

void Tst_Hoof::start_zonder_part()
{
    m_dir->Schr("Pers.txt", {"kop", P("A0001", "Berg", "Jan", "Jan", "M", "01-01-1950")});
    Start("[Begn]\nPersBegn=7\n[Andere]\nx=1\n");
    QCOMPARE(m_meld.size(), 1);
    QVERIFY(m_meld[0].startsWith("Kan \"Part.txt\" niet lezen: "));
    QCOMPARE(L("Labl_Naam_Link"), ""); // nothing shown
    m_hoof->close();
    QFile file("Telgboek.ini");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    QVERIFY(data.contains("PersBegn=1")); // 7 is past the one person loaded
    QVERIFY(data.contains(QByteArray("HoofBree=") + QByteArray::number(m_hoof->frameGeometry().width())));
    QVERIFY(data.contains("x=1"));
}

void Tst_Hoof::op_scherm_data()
{
    QTest::addColumn<QRect>("raam");
    QTest::addColumn<QRect>("verw");
    QTest::addColumn<bool>("twee"); // a second screen right of the first

    const QSize maat(792, 444);
    QTest::newRow("on the screen") << QRect(QPoint(100, 100), maat) << QRect(QPoint(100, 100), maat) << false;
    QTest::newRow("far right and below") << QRect(QPoint(3000, 2000), maat) << QRect(QPoint(232, 156), maat) << false;
    QTest::newRow("on a screen gone to the left") << QRect(QPoint(-2000, 0), maat) << QRect(QPoint(0, 0), maat) << false;
    QTest::newRow("larger than the screen") << QRect(3000, 2000, 1300, 800) << QRect(0, 0, 1024, 600) << false;
    QTest::newRow("a third of the title bar") << QRect(QPoint(760, 300), maat) << QRect(QPoint(760, 300), maat) << false;
    QTest::newRow("a pixel less") << QRect(QPoint(761, 300), maat) << QRect(QPoint(232, 156), maat) << false;
    QTest::newRow("title bar above the screen") << QRect(QPoint(100, -30), maat) << QRect(QPoint(100, 0), maat) << false;
    QTest::newRow("on the second screen") << QRect(QPoint(1500, 700), maat) << QRect(QPoint(1500, 700), maat) << true;
    QTest::newRow("below the smaller screen") << QRect(QPoint(100, 700), maat) << QRect(QPoint(100, 156), maat) << true;
}

// A virtual screen of 1024 x 600, in some rows with a larger one right of
// it; a title bar of 24 pixels.
void Tst_Hoof::op_scherm()
{
    QFETCH(QRect, raam);
    QFETCH(QRect, verw);
    QFETCH(bool, twee);
    const QRect hoofd(0, 0, 1024, 600);
    QList<QRect> vlak{hoofd};
    if (twee)
        vlak << QRect(1024, 0, 1920, 1080);
    QCOMPARE(TForm_Hoof::Op_Scherm(raam, 24, vlak, hoofd), verw);
}

void Tst_Hoof::start_dubbel_eerst()
{
    Schr_Fami(*m_dir);
    QFile::remove("Pers.txt");
    const QString a = P("A0001", "Berg", "Jan", "Jan", "M", "01-01-1950");
    m_dir->Schr("Pers.txt", {"kop", a, P("A0001", "Dijk", "Jan", "Jan", "M", "01-01-1950")});
    m_hoof = new TForm_Hoof(QDir::currentPath());
    Fixt_Hoof(m_hoof);
    QString naam_bij_meld = "-";
    m_hoof->meld = [this, &naam_bij_meld](const QString &st) {
        m_meld << st;
        naam_bij_meld = L("Labl_Naam_Link");
    };
    m_hoof->show();
    QVERIFY(QTest::qWaitFor([this] { return m_hoof->Gestart(); }));
    QCOMPARE(m_meld, QStringList{"Tweemaal dezelfde code, maar niet gelijk " + a});
    QCOMPARE(naam_bij_meld, ""); // the message came before any person was shown
    QCOMPARE(L("Labl_Naam_Link"), "Jan Berg");
}

void Tst_Hoof::sluit_schrijft()
{
    Schr_Fami(*m_dir);
    // Anna asked for: Jan goes to the left, and his index is written back.
    Start("[Begn]\nPersBegn=2\nTaal=1\n[Hist]\nHist=Wereld,\n");
    QCOMPARE(m_hoof->wd_pers_link, 1);
    QCOMPARE(m_hoof->wd_pers_rech, 2);
    m_hoof->Imag_VlagClick();
    m_hoof->Butn_KinClick(2);
    m_hoof->close();
    QFile file("Telgboek.ini");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    QVERIFY(data.contains("PersBegn=4"));
    QVERIFY(data.contains("Taal=2"));
    QVERIFY(data.contains("Hist=Wereld,"));
    QVERIFY(data.contains(QByteArray("HoofBree=") + QByteArray::number(m_hoof->frameGeometry().width())));
    QVERIFY(data.contains("HoofTopp=0"));
}

void Tst_Hoof::verz_data_data()
{
    QTest::addColumn<int>("pers");
    QTest::addColumn<int>("link");
    QTest::addColumn<int>("rech");
    QTest::addColumn<int>("part");
    QTest::newRow("man stays left") << 1 << 1 << 2 << 2;
    QTest::newRow("woman goes right") << 2 << 1 << 2 << 2;
    QTest::newRow("first partnership in table order") << 6 << 6 << 7 << 3;
    QTest::newRow("second partner of a later one") << 9 << 6 << 9 << 4;
    QTest::newRow("unknown partner on the left") << 10 << 0 << 10 << 5;
    QTest::newRow("no partnership") << 8 << 8 << -1 << -1;
}

void Tst_Hoof::verz_data()
{
    QFETCH(int, pers);
    QFETCH(int, link);
    QFETCH(int, rech);
    QFETCH(int, part);
    Schr_Fami(*m_dir);
    Start();
    m_hoof->wd_pers_link = uint32_t(pers);
    m_hoof->Verz_Data();
    QCOMPARE(m_hoof->st_pers_link, Fa().ar_pers[pers].st_code()); // until Disp_Data runs
    QCOMPARE(int(m_hoof->wd_pers_link), link);
    QCOMPARE(m_hoof->bl_vind_part, rech >= 0);
    if (rech >= 0) {
        QCOMPARE(int(m_hoof->wd_pers_rech), rech);
        QCOMPARE(int(m_hoof->wd_part_midd), part);
    }
    m_hoof->Disp_Data();
    QCOMPARE(m_hoof->st_pers_link, Fa().ar_pers[link].st_code());
    QCOMPARE(m_hoof->st_pers_rech, rech >= 0 ? Fa().ar_pers[rech].st_code() : QString());
}

void Tst_Hoof::disp_levend()
{
    Schr_Fami(*m_dir);
    Start();
    QCOMPARE(L("Labl_Gebo_Link"), "12-03-1950");
    QCOMPARE(L("Labl_GbPl_Link"), "in Groningen");
    QCOMPARE(L("Labl_OvLi"), "");
    QCOMPARE(L("Labl_Over_Link"), "");
    QCOMPARE(L("Labl_OvPl_Link"), "");
    QCOMPARE(L("Labl_LfLi"), "Leeftijd nu");
    QCOMPARE(L("Labl_Lftd_Link"), "76 jaar");
    QCOMPARE(L("Labl_TlLi"), "Telefoon");
    QCOMPARE(L("Labl_Telf_Link"), "06-12345678");
    QCOMPARE(L("Labl_EmLi"), "E-mail");
    QCOMPARE(L("Labl_Mail_Link"), "jan@example.nl");
    QCOMPARE(L("Labl_WnLi"), "Woonplaats");
    QCOMPARE(L("Labl_Woon_Link"), "Zwolle");
    // Anna: baptismal name equals the call name; day of birth unknown.
    QCOMPARE(L("Labl_Naam_Rech"), "Anna Dijk");
    QCOMPARE(L("Labl_Gebo_Rech"), "??-05-1952");
    QCOMPARE(L("Labl_GbPl_Rech"), "in ");
    QCOMPARE(L("Labl_Lftd_Rech"), "74 jaar");
    QCOMPARE(L("Labl_TlRe"), "");
    QCOMPARE(L("Labl_Telf_Rech"), "");
    QCOMPARE(L("Labl_EmRe"), "");
    // The marriage lasts: no end line, the duration runs to today.
    QVERIFY(Zicht("Panl_Trou"));
    QCOMPARE(L("Labl_Trou_Begn"), "15-06-1970");
    QCOMPARE(L("Labl_Trou_Plts"), "in Zwolle");
    QCOMPARE(L("Labl_TrEn"), "");
    QCOMPARE(L("Labl_Trou_Eind"), "");
    QCOMPARE(L("Labl_Trou_Duur"), "56 jaar");
    QCOMPARE(L("Labl_Trou_Woon"), "Kampen");
    QCOMPARE(W<QPushButton>("Butn_Oudr_Link")->text(),
             "Gerrit van den Berg\r\nMarie de Jong");
    QCOMPARE(W<QPushButton>("Butn_Oudr_Rech")->text(), "??\r\n??");
    QCOMPARE(m_hoof->wd_code_vadr_link, 6);
    QCOMPARE(m_hoof->st_code_moed_link, "A0007");
    QCOMPARE(m_hoof->wd_code_vadr_rech, 0);
    QCOMPARE(m_hoof->st_code_vadr_rech, "");
    // A parent without a picture: hidden on the left, an empty area on the right.
    QVERIFY(!Zicht("Imag_Vadr_Link"));
    QVERIFY(Zicht("Imag_Vadr_Rech"));
}

void Tst_Hoof::disp_overleden_open()
{
    Schr_Fami(*m_dir);
    Start();
    m_hoof->Naar_Pers(6); // Gerrit and Marie: both died, marriage ended
    QCOMPARE(L("Labl_OvLi"), "Overleden");
    QCOMPARE(L("Labl_Over_Link"), "07-08-1990");
    QCOMPARE(L("Labl_OvPl_Link"), "in Zwolle");
    QCOMPARE(L("Labl_LfLi"), "Op de leeftijd van");
    QCOMPARE(L("Labl_Lftd_Link"), "70 jaar");
    QCOMPARE(L("Labl_OvPl_Rech"), "in "); // no place of death
    QCOMPARE(L("Labl_Lftd_Rech"), "72 jaar");
    QCOMPARE(L("Labl_TrEn"), "Tot en met");
    QCOMPARE(L("Labl_Trou_Eind"), "??-??-1980");
    QCOMPARE(L("Labl_Trou_Duur"), "34 jaar"); // 01-07-1945 to 01-01-1980
    QCOMPARE(L("Labl_Trou_Plts"), "");
    m_hoof->Naar_Pers(5); // Kees: birth date unknown
    QCOMPARE(L("Labl_Lftd_Link"), "??");
    m_hoof->Naar_Pers(10); // Sophie with an unknown partner and open marriage date
    QCOMPARE(L("Labl_Naam_Link"), "??");
    QCOMPARE(L("Labl_Naam_Rech"), "Sophie Veen");
    QCOMPARE(L("Labl_Trou_Duur"), "??");
}

void Tst_Hoof::disp_verm_over()
{
    // Born in 1247 with no death recorded: shown as died on an unknown date.
    m_dir->Schr("Pers.txt", {"Personen", P("A0001", "Brabant, van", "Jan", "Jan", "M",
                                          "??-??-1247", "Leuven")});
    m_dir->Schr("Part.txt", {"Partners"});
    Start();
    QCOMPARE(L("Labl_Gebo_Link"), "??-??-1247");
    QCOMPARE(L("Labl_OvLi"), "Overleden");
    QCOMPARE(L("Labl_Over_Link"), "??-??-????");
    QCOMPARE(L("Labl_OvPl_Link"), "in ");
    QCOMPARE(L("Labl_LfLi"), "Op de leeftijd van");
    QCOMPARE(L("Labl_Lftd_Link"), "??");
}

void Tst_Hoof::trou_duur_data()
{
    QTest::addColumn<QString>("over1");
    QTest::addColumn<QString>("gebo2");
    QTest::addColumn<QString>("over2");
    QTest::addColumn<QString>("tren");
    QTest::addColumn<QString>("duur");
    // Married 15-06-1970, he born 1945; today is 15-12-2026.
    QTest::newRow("both alive") << "" << "01-01-1948" << "" << "" << "56 jaar";
    QTest::newRow("he died") << "20-06-1990" << "01-01-1948" << "" << "" << "20 jaar";
    QTest::newRow("the first of two deaths") << "20-06-2000" << "01-01-1948" << "??-06-1985" << ""
                                             << "14 jaar";
    QTest::newRow("she died on an unknown date") << "" << "01-01-1948" << "??-??-????" << ""
                                                 << "??";
    QTest::newRow("she must have died by now") << "" << "01-01-1900" << "" << "" << "??";
    QTest::newRow("a known death before an unknown one")
        << "20-06-1990" << "01-01-1900" << "" << "" << "20 jaar";
    QTest::newRow("end date recorded") << "" << "01-01-1900" << "" << "15-06-1980" << "10 jr 0 mn";
}

void Tst_Hoof::trou_duur()
{
    QFETCH(QString, over1);
    QFETCH(QString, gebo2);
    QFETCH(QString, over2);
    QFETCH(QString, tren);
    QFETCH(QString, duur);
    m_dir->Schr("Pers.txt", {"Personen", P("A0001", "Berg", "", "Jan", "M", "01-01-1945", "", over1),
                             P("A0002", "Dijk", "", "Anna", "V", gebo2, "", over2)});
    m_dir->Schr("Part.txt", {"Partners", Part_Regl("A0001", "A0002", "15-06-1970", "", tren)});
    Start();
    QCOMPARE(L("Labl_Trou_Duur"), duur);
}

void Tst_Hoof::disp_zonder_part()
{
    Schr_Fami(*m_dir);
    Start();
    m_hoof->Naar_Pers(8);
    QVERIFY(!m_hoof->bl_vind_part);
    QCOMPARE(L("Labl_Naam_Link"), "Karel Veen");
    for (const char *naam : {"Panl_Pers_Rech", "Panl_Oudr_Rech", "Panl_Trou", "Imag_Trou",
                             "Butn_G212", "Memo_Rech", "Butn_Reek_Rech", "Butn_Gen5_Rech",
                             "Butn_Levn_Rech", "Butn_Kin1", "Butn_Kin3", "Imag_Kin1"})
        QVERIFY2(!Zicht(naam), naam);
    for (const char *naam : {"Panl_Pers_Link", "Panl_Oudr_Link", "Butn_Oudr_Link",
                             "Butn_Levn_Link", "Butn_Gen5_Link", "Butn_Reek_Link", "Panl_Ondr"})
        QVERIFY2(Zicht(naam), naam);
    QCOMPARE(W<QPushButton>("Butn_Oudr_Link")->text(), "??\r\nSophie Veen");
}

void Tst_Hoof::kinderen()
{
    Schr_Fami(*m_dir);
    QImage beel(24, 36, QImage::Format_RGB888);
    beel.fill(Qt::green);
    Schr_Jpeg("Foto/A0004.jpg", beel);
    Schr_Jpeg("Foto/A0002A0001.jpg", beel);
    Start();
    QCOMPARE(W<QPushButton>("Butn_Kin1")->text(), "Piet (1975)");
    QCOMPARE(W<QPushButton>("Butn_Kin2")->text(), "Els (1977-2000)");
    QCOMPARE(W<QPushButton>("Butn_Kin3")->text(), "Kees (????)");
    QVERIFY(Zicht("Butn_Kin3"));
    for (const char *naam : {"Butn_Kin4", "Butn_Kin9", "Butn_KinA", "Imag_Kin1", "Imag_Kin3"})
        QVERIFY2(!Zicht(naam), naam);
    QVERIFY(Zicht("Imag_Kin2"));
    QVERIFY(Zicht("Imag_Trou")); // the couple's photo under the other order of codes
    QCOMPARE(m_hoof->wd_code_kind[1], 3);
    QCOMPARE(m_hoof->wd_code_kind[3], 5);
    QCOMPARE(W<QPushButton>("Butn_KinA")->geometry(), QRect(520, 256 + 40 * 9, 200, 36));
    // To a couple with fewer children: the fields past theirs are hidden.
    m_hoof->Naar_Pers(6);
    QCOMPARE(W<QPushButton>("Butn_Kin1")->text(), "Jan (1950)");
    QVERIFY(Zicht("Butn_Kin1"));
    for (const char *naam : {"Butn_Kin2", "Butn_Kin3", "Imag_Kin1", "Imag_Kin2"})
        QVERIFY2(!Zicht(naam), naam);
}

void Tst_Hoof::navigatie()
{
    Schr_Fami(*m_dir);
    Start();
    QTest::mouseClick(W<QPushButton>("Butn_Kin2"), Qt::LeftButton);
    QCOMPARE(m_hoof->wd_pers_link, 4);
    QCOMPARE(L("Labl_Naam_Link"), "Els van den Berg (Elisabeth)");
    QTest::mouseClick(W<QPushButton>("Butn_Oudr_Link"), Qt::LeftButton);
    QCOMPARE(m_hoof->wd_pers_link, 1);
    QTest::mouseClick(W<QPushButton>("Butn_Oudr_Link"), Qt::LeftButton);
    QCOMPARE(m_hoof->wd_pers_link, 6); // Gerrit, with his first partnership
    QCOMPARE(m_hoof->wd_pers_rech, 7);
    // From the child of his second marriage "Ouders" also shows the first.
    m_hoof->Naar_Pers(11);
    QTest::mouseClick(W<QPushButton>("Butn_Oudr_Link"), Qt::LeftButton);
    QCOMPARE(m_hoof->wd_pers_rech, 7);
    // Only a mother known: nothing happens.
    m_hoof->Naar_Pers(8);
    QTest::mouseClick(W<QPushButton>("Butn_Oudr_Link"), Qt::LeftButton);
    QCOMPARE(m_hoof->wd_pers_link, 8);
    // The right-hand "Ouders" goes to the partner's father.
    m_hoof->Naar_Pers(9);
    QCOMPARE(m_hoof->wd_pers_rech, 9);
    m_hoof->Butn_Oudr_RechClick(); // Gerda's father is not recorded
    QCOMPARE(m_hoof->wd_pers_link, 6);
}

void Tst_Hoof::terug_vooruit_data()
{
    QTest::addColumn<QByteArray>("inst");
    QTest::addColumn<QString>("stap");  // pN Naar_Pers(N) as a view does, kN child button,
                                        // o "Ouders", < > h Alt+Left/Right/Home,
                                        // m< m> the mouse's back and forward buttons
    QTest::addColumn<QString>("paar");  // left/right person after each step, "-": alone
    QTest::newRow("back and forward") << QByteArray() << "k2 < > >" << "4/- 1/2 4/- 4/-";
    QTest::newRow("nothing behind the first") << QByteArray() << "< >" << "1/2 1/2";
    QTest::newRow("a new move cuts off what lies ahead")
        << QByteArray() << "k2 < k1 > < <" << "4/- 1/2 3/- 3/- 1/2 1/2";
    QTest::newRow("the person asked for comes back, not the one on the left")
        << QByteArray() << "p9 k1 < < >" << "6/9 11/- 6/9 1/2 6/9";
    QTest::newRow("the parents' button is a move") << QByteArray() << "k2 o <" << "4/- 1/2 4/-";
    QTest::newRow("home is a move to the start person of the settings")
        << QByteArray("[Begn]\nPersBegn=6\n") << "p8 h < h h <" << "8/- 6/7 8/- 6/7 6/7 8/-";
    QTest::newRow("mouse buttons over the controls")
        << QByteArray() << "k2 m< m> m<" << "4/- 1/2 4/- 1/2";
}

void Tst_Hoof::terug_vooruit()
{
    QFETCH(QByteArray, inst);
    QFETCH(QString, stap);
    QFETCH(QString, paar);
    Schr_Fami(*m_dir);
    Start(inst);
    m_hoof->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_hoof));
    QStringList gezien;
    for (const QString &s : stap.split(' ')) {
        if (s.startsWith('p'))
            m_hoof->Naar_Pers(uint32_t(s.mid(1).toUInt()));
        else if (s.startsWith('k'))
            QTest::mouseClick(m_hoof->Butn_Kin[s.mid(1).toUInt()], Qt::LeftButton);
        else if (s == "o")
            QTest::mouseClick(W("Butn_Oudr_Link"), Qt::LeftButton);
        else if (s == "m<") // a label and a button that a left click would move
            QTest::mouseClick(W("Labl_Naam_Link"), Qt::BackButton);
        else if (s == "m>")
            QTest::mouseClick(W("Butn_Oudr_Link"), Qt::ForwardButton);
        else
            QTest::keyClick(m_hoof,
                            s == "<"   ? Qt::Key_Left
                            : s == ">" ? Qt::Key_Right
                                       : Qt::Key_Home,
                            Qt::AltModifier);
        gezien << QStringLiteral("%1/%2").arg(m_hoof->wd_pers_link).arg(
            m_hoof->bl_vind_part ? QString::number(m_hoof->wd_pers_rech) : QStringLiteral("-"));
    }
    QCOMPARE(gezien.join(' '), paar);
}

void Tst_Hoof::taal()
{
    Schr_Fami(*m_dir);
    Schr_Vlag(*m_dir);
    m_dir->Schr("Text/A0001.txt", {"<nederlands>", "Over Jan.", "</nederlands>", "<english>",
                                   "About Jan.", "</english>"});
    Start();
    const auto vlag = [this] { return W<TImag>("Imag_Vlag")->Beel().pixel(5, 5); };
    QVERIFY(qRed(vlag()) > 200); // Dutch: the Canadian flag offers English
    QCOMPARE(W<QPlainTextEdit>("Memo_Link")->toPlainText(), "Over Jan.");
    QVERIFY(!Zicht("Memo_Rech"));

    QTest::mouseClick(W("Imag_Vlag"), Qt::LeftButton);
    QCOMPARE(by_taal, 2);
    QVERIFY(qBlue(vlag()) > 200);
    const QStringList engl = {L("Labl_GbLi"), W<QPushButton>("Butn_Levn_Link")->text(),
                              W<QPushButton>("Butn_Gen5_Rech")->text(),
                              W<QPushButton>("Butn_Reek_Link")->text(), L("Labl_TrBg"),
                              L("Labl_TrDu"), L("Labl_TrWp"), W<QPushButton>("Butn_Zoek")->text(),
                              W<QPushButton>("Butn_Gbaw")->text(),
                              W<QPushButton>("Butn_Pers_Naam")->text(),
                              W<QPushButton>("Butn_Pers_Kaln")->text(), L("Labl_LfLi"),
                              L("Labl_Lftd_Link"), L("Labl_WnLi"), L("Labl_TlLi"), L("Labl_TrEn")};
    QCOMPARE(engl, (QStringList{"Born", "Life cycle", "5 Generations", "Lineage", "Married",
                                "During", "Residence", "Find", "Manual", "Persons by Surname",
                                "Persons by Birthday", "Age now", "76 years", "Residence",
                                "Telephone", ""}));
    QCOMPARE(W<QPlainTextEdit>("Memo_Link")->toPlainText(), "About Jan.");
    QCOMPARE(W<QPushButton>("Butn_G212")->text(), "2-1-2 Generaties");
    m_hoof->Naar_Pers(6);
    QCOMPARE(L("Labl_TrEn"), "Until");
    QCOMPARE(L("Labl_OvLi"), "Died");
    QCOMPARE(L("Labl_LfLi"), "At the age of");

    QTest::mouseClick(W("Imag_Vlag"), Qt::LeftButton);
    QCOMPARE(by_taal, 1);
    QVERIFY(qRed(vlag()) > 200);
    QCOMPARE(L("Labl_GbLi"), "Geboren");
    QCOMPARE(W<QPushButton>("Butn_Pers_Doop")->text(), "Personen op Doopnaam");
    QCOMPARE(L("Labl_TrEn"), "Tot en met");
}

void Tst_Hoof::buiten_tabel()
{
    Schr_Fami(*m_dir);
    Start();
    m_hoof->Naar_Pers(60000);
    QCOMPARE(m_hoof->wd_pers_link, 0);
    QCOMPARE(L("Labl_Naam_Link"), "??");
    m_hoof->wd_part_midd = 60000;
    m_hoof->Butn_KinClick(1); // no such partnership: its children are "no person"
    QCOMPARE(m_hoof->wd_pers_link, 0);
}

// A window that notes where it was placed and closes itself.
class Proef_Vens : public QDialog
{
public:
    static inline QPoint plek;
    static inline int levend = 0;
    explicit Proef_Vens(QWidget *ouder) : QDialog(ouder) { ++levend; }
    ~Proef_Vens() override { --levend; }

protected:
    void showEvent(QShowEvent *event) override
    {
        QDialog::showEvent(event);
        plek = frameGeometry().topLeft();
        QTimer::singleShot(0, this, &QDialog::reject);
    }
};

void Tst_Hoof::open_vens()
{
    Schr_Fami(*m_dir);
    Start("[Form]\nHoofLink=100\nHoofTopp=50\n");
    Open_Vens<Proef_Vens>(m_hoof);
    QCOMPARE(Proef_Vens::plek, QPoint(110, 60));
    QCOMPARE(Proef_Vens::levend, 0); // released after it closed
}

// Codes that differ only in letter case are two persons: the files of the
// one are never shown for the other, where letter case is otherwise
// overlooked.
void Tst_Hoof::code_kast()
{
    m_dir->Schr("Pers.txt", {"Personen", P("A0003", "Berg", "Anna", "Anna", "V", "01-01-1980"),
                             P("a0003", "Dal", "Bart", "Bart", "M", "01-01-1900", "", "01-01-1970")});
    m_dir->Schr("Part.txt", {"Partners"});
    QImage beel(24, 36, QImage::Format_RGB888);
    beel.fill(Qt::green);
    Schr_Jpeg("Foto/A0003.jpg", beel);
    m_dir->Schr("Text/A0003.txt", {"<nederlands>", "Over Anna.", "</nederlands>"});
    Start();
    m_hoof->Naar_Pers(Fa().Pers_Code("a0003"));
    QCOMPARE(L("Labl_Naam_Link"), "Bart Dal");
    QVERIFY(!Zicht("Memo_Link"));
    QCOMPARE(Foto_Pad(Fa(), Fa().Pers_Code("a0003"), 0), "");
    m_hoof->Naar_Pers(Fa().Pers_Code("A0003"));
    QCOMPARE(W<QPlainTextEdit>("Memo_Link")->toPlainText(), "Over Anna.");
    QVERIFY(QTest::qWaitFor([this] { return !W<TImag>("Imag_Link")->Beel().isNull(); }));
}

void Tst_Hoof::qt_taal_data()
{
    // The file dialog's back button, its "Look in", its button that takes
    // a folder, the print preview's title, the flag's tooltip.
    QTest::addColumn<int>("taal");
    QTest::addColumn<QStringList>("verw");
    QTest::newRow("nl") << 1
                        << QStringList{"Terug", "Zoeken in:", "&Kiezen", "Afdrukvoorbeeld",
                                       "Switch to English"};
    QTest::newRow("en") << 2
                        << QStringList{"Back", "Look in:", "&Choose", "Print Preview",
                                       "Naar het Nederlands"};
}

// Qt's own dialogs speak the interface's language, switched with it.
void Tst_Hoof::qt_taal()
{
    QFETCH(int, taal);
    QFETCH(QStringList, verw);
    Schr_Fami(*m_dir);
    Schr_Vlag(*m_dir);
    Start(taal == 1 ? "[Begn]\nTaal=2\n" : "[Begn]\nTaal=1\n");
    QTest::mouseClick(W("Imag_Vlag"), Qt::LeftButton);
    QCOMPARE(by_taal, taal);
    QFileDialog kies(m_hoof);
    kies.setOption(QFileDialog::DontUseNativeDialog);
    kies.setFileMode(QFileDialog::Directory);
    const auto *terg = kies.findChild<QToolButton *>("backButton");
    const auto *kijk = kies.findChild<QLabel *>("lookInLabel");
    const auto *knop = kies.findChild<QDialogButtonBox *>("buttonBox");
    QVERIFY(terg && kijk && knop);
    const QPrintPreviewDialog druk(m_hoof);
    QCOMPARE((QStringList{terg->accessibleName(), kijk->text(),
                          knop->button(QDialogButtonBox::Open)->text(), druk.windowTitle(),
                          W("Imag_Vlag")->toolTip()}),
             verw);
}

void Tst_Hoof::meld_box_data()
{
    QTest::addColumn<int>("taal");
    QTest::addColumn<int>("fout");     // person lines without their comma, from line 4
    QTest::addColumn<QString>("plek"); // the first box's second line
    QTest::addColumn<QString>("rest"); // the box after ten; empty: none
    QTest::newRow("one") << 1 << 1 << "Pers.txt, regel 4" << "";
    QTest::newRow("ten") << 1 << 10 << "Pers.txt, regel 4" << "";
    QTest::newRow("eleven") << 1 << 11 << "Pers.txt, regel 4" << "Nog 1 melding niet getoond.";
    QTest::newRow("25") << 1 << 25 << "Pers.txt, regel 4" << "Nog 15 meldingen niet getoond.";
    QTest::newRow("25 in English") << 2 << 25 << "Pers.txt, line 4" << "15 more messages not shown.";
}

// The loaders' messages in boxes, as a user meets them: the text as the
// loader gives it with its file and line, ten at most, then how many more
// and the whole list on request.
void Tst_Hoof::meld_box()
{
    QFETCH(int, taal);
    QFETCH(int, fout);
    QFETCH(QString, plek);
    QFETCH(QString, rest);
    QStringList pers = {"Personen", P("A0001", "Berg", "Jan", "Jan", "M", "01-01-1950"),
                        P("A0002", "Dijk", "Anna", "Anna", "V", "01-01-1952")};
    QStringList verw, lijs;
    for (int i = 1; i <= fout; ++i) {
        const QString regl =
            P(QString("B%1").arg(i, 4, 10, QChar('0')), "Vos", "Kees", "Kees", "M", "01-01-1980")
                .replace(5, 1, ";");
        pers << regl;
        verw << "Geen komma voor Achternaam -- " + regl;
        lijs << QString("Pers.txt:%1: Geen komma voor Achternaam -- %2").arg(i + 3).arg(regl);
    }
    m_dir->Schr("Pers.txt", pers);
    m_dir->Schr("Part.txt", {"Partners", Part_Regl("A0001", "A0002")});
    m_dir->Schr_Data("Telgboek.ini", "[Begn]\nTaal=" + QByteArray::number(taal) + "\n");

    QStringList tekst;
    QList<QMessageBox::Icon> icoon;
    QString lijst;
    QTimer antw;
    connect(&antw, &QTimer::timeout, [&] {
        QWidget *w = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(w)) {
            tekst << box->text();
            icoon << box->icon();
            if (auto *alle = box->findChild<QPushButton *>("Butn_Alle"))
                alle->click();
            else
                box->button(QMessageBox::Ok)->click();
        } else if (auto *vens = qobject_cast<TForm_Meld *>(w)) {
            lijst = vens->Memo_Meld->toPlainText();
            QVERIFY(vens->Memo_Meld->isReadOnly());
            QTest::keyClick(vens->Memo_Meld, Qt::Key_Escape);
        }
    });
    antw.start(5);
    m_hoof = new TForm_Hoof(QDir::currentPath());
    Fixt_Hoof(m_hoof); // no meld: the boxes show
    m_hoof->show();
    QVERIFY(QTest::qWaitFor([this] { return m_hoof->Gestart(); }));
    antw.stop();

    const int box = qMin(fout, MAX_BOX);
    QCOMPARE(tekst.size(), box + (rest.isEmpty() ? 0 : 1));
    QCOMPARE(tekst[0], verw[0] + "\n" + plek);
    for (int i = 0; i < box; ++i) {
        QVERIFY(tekst[i].startsWith(verw[i] + "\n"));
        QCOMPARE(icoon[i], QMessageBox::Warning);
    }
    if (rest.isEmpty()) {
        QVERIFY(lijst.isEmpty());
    } else {
        QCOMPARE(tekst.last(), rest);
        QCOMPARE(lijst.split('\n').mid(0, fout), lijs);
    }
    QCOMPARE(L("Labl_Naam_Link"), "Jan Berg"); // and the family shows
}

void Tst_Hoof::tips_data()
{
    QTest::addColumn<QString>("naam");
    QTest::addColumn<QString>("tip");
    QTest::newRow("photograph") << "Imag_Link" << "Klik om de foto groot te zien";
    QTest::newRow("child's photograph") << "Imag_Kin2" << "Klik om de foto groot te zien";
    QTest::newRow("child") << "Butn_Kin1" << "Klik om naar Piet van den Berg te gaan";
    QTest::newRow("parents") << "Butn_Oudr_Link"
                             << "Klik om naar Gerrit van den Berg en Marie de Jong te gaan";
    QTest::newRow("partner's unknown parents") << "Butn_Oudr_Rech" << "";
}

// A picture or a name on a button says what a click on it does.
void Tst_Hoof::tips()
{
    QFETCH(QString, naam);
    QFETCH(QString, tip);
    Schr_Fami(*m_dir);
    QImage beel(24, 36, QImage::Format_RGB888);
    beel.fill(Qt::green);
    Schr_Jpeg("Foto/A0001.jpg", beel);
    Schr_Jpeg("Foto/A0004.jpg", beel);
    Start();
    QCOMPARE(W(naam.toLatin1().constData())->toolTip(), tip);
}

void Tst_Hoof::lange_naam()
{
    // A name longer than its place stops short of the photograph, elided;
    // the whole name is spoken and shown as tooltip.
    const QString doop = "Johannes Petrus Maria";
    m_dir->Schr("Pers.txt", {"kop", P("A0001", "Berg, van den", doop, "Jan", "M", "01-01-1950"),
                             P("A0002", "Dijk", "Anna", "Anna", "V", "01-01-1952")});
    m_dir->Schr("Part.txt", {"kop", Part_Regl("A0001", "A0002")});
    QImage beel(112, 168, QImage::Format_RGB888);
    beel.fill(Qt::green);
    Schr_Jpeg("Foto/A0001.jpg", beel);
    Start();
    const QString naam = "Jan van den Berg (" + doop + ")";
    const QLabel *labl = W<QLabel>("Labl_Naam_Link");
    QVERIFY(labl->text().endsWith(QChar(0x2026)));
    QVERIFY(naam.startsWith(labl->text().chopped(1)));
    QVERIFY(labl->geometry().right() < W("Imag_Link")->geometry().left());
    QCOMPARE(labl->accessibleName(), naam);
    QCOMPARE(labl->toolTip(), naam);
    // A short one stands whole, without tooltip.
    QCOMPARE(L("Labl_Naam_Rech"), "Anna Dijk");
    QCOMPARE(W("Labl_Naam_Rech")->toolTip(), "");
}

QTEST_MAIN(Tst_Hoof)
#include "tst_hoof.moc"
