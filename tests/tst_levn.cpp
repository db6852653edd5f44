// The life course window: the family's rows inside the main person's life,
// the person's own time line, the history themes and their check boxes,
// and its opening from the main window.
#include "Fixt.h"
#include "chart/Tabl_Lijs.h"
#include "common/Unit_Glob.h"
#include "family/Unit_Fami.h"
#include "main/UnFo_Hoof.h"
#include "views/UnFo_Levn.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTableWidget>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <algorithm>

static QString Kade(const QString &text)
{
    return QStringLiteral("========== ") + text + QLatin1Char(' ') + QString(80, QLatin1Char('='));
}

// The modal life course open on top of the main window, read and closed;
// null when some other window came up.
static TForm_Levn *Bove()
{
    QWidget *w = QApplication::activeModalWidget();
    auto *levn = qobject_cast<TForm_Levn *>(w);
    if (!levn && w)
        w->close();
    return levn;
}

// The grid as "date|text" lines.
static QStringList Grid_Rijen(const TForm_Levn *levn)
{
    QStringList rijen;
    for (int r = 0; r < levn->StGr_Levn->rowCount(); ++r)
        rijen << levn->StGr_Levn->item(r, 0)->text() + '|' + levn->StGr_Levn->item(r, 1)->text();
    return rijen;
}

class Tst_Levn : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void voorbeeld();
    void rijen_data();
    void rijen();
    void tijdlijn();
    void engels_data();
    void engels();
    void hist_venster_data();
    void hist_venster();
    void lange_regels_dubbel();
    void eerste_keer();
    void onthouden_data();
    void onthouden();
    void meer_dan_acht();
    void openen();
    void voorbeeldfamilie();

private:
    // Persons "code|birth|death" (codes N0001 main, F0001 father, M0001
    // mother, P0001 partner, K0001 child); N and P are a couple with K.
    void Laad(const QStringList &pers);
    TForm_Levn *Open();
    QStringList Rijen() const { return Grid_Rijen(m_levn); }
    QCheckBox *Box(int n) const { return m_levn->ChBx_His[size_t(n)]; }

    Fixt_Dir *m_dir = nullptr;
    TForm_Hoof *m_hoof = nullptr;
    TForm_Levn *m_levn = nullptr;
};

void Tst_Levn::init()
{
    Zet_Vand(QDate(2026, 12, 15));
    m_dir = new Fixt_Dir;
    m_hoof = new TForm_Hoof(QDir::currentPath());
    Fixt_Hoof(m_hoof);
}

void Tst_Levn::cleanup()
{
    delete m_levn;
    m_levn = nullptr;
    delete m_hoof;
    m_hoof = nullptr;
    delete m_dir;
    m_dir = nullptr;
    Wis_Stat();
}

void Tst_Levn::Laad(const QStringList &pers)
{
    static const QHash<QString, QString> roep = {
        {"N", "Nico"}, {"F", "Frans"}, {"M", "Mies"}, {"P", "Pia"}, {"K", "Kees"}};
    QStringList regels;
    for (const QString &p : pers) {
        const QStringList v = p.split('|');
        regels << Pers_Regl({v[0], "Berg", "Doop", roep.value(v[0].left(1)), "M", v[1], "", "", v[2],
                             "", "", ""});
    }
    QCOMPARE(Laad_Fami(*m_dir, regels, {Part_Regl("N0001", "P0001", "", "", "", "", {"K0001"})}),
             QStringList());
    m_hoof->st_levn_pers = "N0001";
    m_hoof->st_levn_rela = "P0001";
    m_hoof->st_levn_vadr = "F0001";
    m_hoof->st_levn_moed = "M0001";
    m_hoof->bl_vind_part = true;
    for (unsigned i = 1; i < Fa().wd_aant_part; ++i)
        if (Fa().ar_part[i].st_cod1() == "N0001")
            m_hoof->wd_part_midd = uint32_t(i);
}

TForm_Levn *Tst_Levn::Open()
{
    m_levn = new TForm_Levn(m_hoof, Fixt_Fami(), m_hoof->Levn_Vraa());
    m_levn->show();
    return m_levn;
}


// N born 05-03-1900, died 10-10-1950; his father F born 20-08-1870, died
// 01-02-1930.
void Tst_Levn::voorbeeld()
{
    Laad({"N0001|05-03-1900|10-10-1950", "F0001|20-08-1870|01-02-1930"});
    Open();
    QVector<QPair<QString, QString>> verw; // key, row
    const auto dag = [](int d, int m, int j) {
        return QStringLiteral("%1-%2-%3").arg(d, 2, 10, QChar('0')).arg(m, 2, 10, QChar('0')).arg(j);
    };
    const auto sleu = [](int d, int m, int j) { return QString::asprintf("%04d%02d%02d", j, m, d); };
    verw.append({sleu(5, 3, 1900), dag(5, 3, 1900) + "|" + Kade("Nico Berg wordt geboren")});
    for (int j = 1901; j <= 1950; ++j)
        verw.append({sleu(5, 3, j), dag(5, 3, j) + "|" + Kade(QString("Nico Berg wordt %1 jaar").arg(j - 1900))});
    verw.append({sleu(10, 10, 1950), "10-10-1950|Nico Berg overlijdt op de leeftijd van 50 jaar"});
    for (int j = 1900; j <= 1929; ++j)
        verw.append({sleu(20, 8, j), dag(20, 8, j) + "|" + QString("Frans Berg wordt %1 jaar").arg(j - 1870)});
    verw.append({sleu(1, 2, 1930), "01-02-1930|Frans Berg overlijdt op de leeftijd van 59 jaar"});
    std::sort(verw.begin(), verw.end());
    QStringList rijen;
    for (const auto &v : verw)
        rijen << v.second;
    QCOMPARE(Rijen(), rijen);

    // The framed rows are bold on screen and marked on paper, where their
    // run of "=" is cut to ten.
    const rd_tabl papr = Tabl_Levn(m_levn->rd_rijn, 1);
    QCOMPARE(int(papr.ar_rij.size()), rijen.size());
    int merk = 0;
    for (int r = 0; r < rijen.size(); ++r) {
        const bool kade = rijen.at(r).contains("|==========");
        QCOMPARE(bool(papr.ar_merk[size_t(r)]), kade);
        QCOMPARE(m_levn->StGr_Levn->item(r, 1)->font().bold(), kade);
        QString text = rijen.at(r).section('|', 1);
        if (kade)
            text = text.left(text.size() - 80) + QString(10, '=');
        QCOMPARE(papr.ar_rij[size_t(r)].join('|'), rijen.at(r).section('|', 0, 0) + '|' + text);
        merk += kade;
    }
    QCOMPARE(merk, 51);

    QCOMPARE(m_levn->rd_rijn.st_levn_begn, "19000305");
    QCOMPARE(m_levn->rd_rijn.st_levn_eind, "19501010");
    QCOMPARE(m_levn->windowTitle(), "Levensloop");
    QCOMPARE(m_levn->StGr_Levn->columnCount(), 2);
    QCOMPARE(m_levn->StGr_Levn->columnWidth(0), 80);
    QCOMPARE(m_levn->StGr_Levn->columnWidth(1), 650);
    QCOMPARE(m_levn->GrBx_Hist->title(), "Historie");
    for (int n = 1; n <= 8; ++n)
        QVERIFY(!Box(n)->isVisibleTo(m_levn)); // no Hist folder
}

void Tst_Levn::rijen_data()
{
    QTest::addColumn<QStringList>("pers");
    QTest::addColumn<QStringList>("wel");  // rows that must be there
    QTest::addColumn<QStringList>("niet"); // texts no row may hold
    QTest::addColumn<int>("aant");         // number of rows, -1: not counted

    const QString nu = "15-12-2026|";
    QTest::newRow("living, today fixed at 15-12-2026")
        << QStringList{"N0001|10-06-1960|", "F0001|20-12-1930|", "K0001|16-12-1990|"}
        << QStringList{"10-06-2026|" + Kade("Nico Berg wordt 66 jaar"), nu + "Nico Berg is nu 66 jaar",
                       "20-12-2025|Frans Berg wordt 95 jaar", nu + "Frans Berg is nu 95 jaar",
                       "16-12-1990|Kees Berg wordt geboren", nu + "Kees Berg is nu 35 jaar"}
        << QStringList{"wordt 96 jaar", "Kees Berg wordt 36 jaar", "Nico Berg wordt 67"} << -1;
    QTest::newRow("empty birth: no own rows, relatives without lower bound")
        << QStringList{"N0001||10-10-1950", "F0001|20-08-1870|01-02-1930"}
        << QStringList{"20-08-1870|Frans Berg wordt geboren", "20-08-1929|Frans Berg wordt 59 jaar",
                       "01-02-1930|Frans Berg overlijdt op de leeftijd van 59 jaar"}
        << QStringList{"Nico"} << 61;
    QTest::newRow("malformed birth: as an empty one")
        << QStringList{"N0001|31-02-1900|10-10-1950", "F0001|20-08-1870|01-02-1930"}
        << QStringList{"20-08-1870|Frans Berg wordt geboren"} << QStringList{"Nico"} << 61;
    QTest::newRow("relatives' end rows outside the life")
        << QStringList{"N0001|05-03-1900|10-10-1950", "F0001|20-08-1850|01-02-1890",
                       "M0001|12-12-1875|03-03-1960"}
        << QStringList{"01-02-1890|Frans Berg overlijdt op de leeftijd van 39 jaar",
                       "12-12-1949|Mies Berg wordt 74 jaar",
                       "03-03-1960|Mies Berg overlijdt op de leeftijd van 84 jaar"}
        << QStringList{"Frans Berg wordt", "Mies Berg wordt 75 jaar", "Mies Berg wordt 24 jaar"} << 51 + 1 + 50 + 2;
    QTest::newRow("birthday on the death date, not after it")
        << QStringList{"N0001|05-03-1900|05-03-1950", "F0001|20-08-1870|20-08-1930",
                       "M0001|12-12-1875|11-12-1940"}
        << QStringList{"05-03-1950|" + Kade("Nico Berg wordt 50 jaar"),
                       "05-03-1950|Nico Berg overlijdt op de leeftijd van 50 jaar",
                       "20-08-1930|Frans Berg wordt 60 jaar", "12-12-1939|Mies Berg wordt 64 jaar"}
        << QStringList{"Mies Berg wordt 65 jaar"} << -1;
    QTest::newRow("unknown day and month of birth: shown with ??")
        << QStringList{"N0001|??-??-1900|10-10-1950", "P0001|??-05-1905|01-01-1940"}
        << QStringList{"??-??-1900|" + Kade("Nico Berg wordt geboren"),
                       "??-??-1950|" + Kade("Nico Berg wordt 50 jaar"),
                       "10-10-1950|Nico Berg overlijdt op de leeftijd van 50 jaar",
                       "??-05-1905|Pia Berg wordt geboren", "??-05-1939|Pia Berg wordt 34 jaar"}
        << QStringList{} << 51 + 1 + 35 + 1;
    QTest::newRow("death date that is no date: living")
        << QStringList{"N0001|05-03-1960|31-02-1990"}
        << QStringList{nu + "Nico Berg is nu 66 jaar", "05-03-2026|" + Kade("Nico Berg wordt 66 jaar")}
        << QStringList{"overlijdt"} << 67 + 1;
    // Died on an unknown date: the birth, and a last row that says so; no
    // birthday it may not have seen. The main person's window ends at most
    // MAX_LEVN_JAAR years after the birth.
    const QString onbk = "??-??-????|";
    QTest::newRow("died on an unknown date")
        << QStringList{"N0001|05-03-1900|??-??-????", "P0001|10-04-1905|01-06-2020",
                       "F0001|20-08-1870|01-02-1930"}
        << QStringList{"05-03-1900|" + Kade("Nico Berg wordt geboren"),
                       "10-04-2009|Pia Berg wordt 104 jaar",
                       "01-06-2020|Pia Berg overlijdt op de leeftijd van 115 jaar",
                       onbk + "Nico Berg overlijdt op onbekende datum"}
        << QStringList{"Nico Berg wordt 1 jaar", "Pia Berg wordt 105 jaar", "is nu"}
        << 2 + 105 + 1 + 30 + 1;
    QTest::newRow("born long ago without a death date")
        << QStringList{"N0001|05-03-1900|", "F0001|20-08-1870|", "K0001|01-01-1930|01-01-1935"}
        << QStringList{"05-03-1900|" + Kade("Nico Berg wordt geboren"),
                       onbk + "Nico Berg overlijdt op onbekende datum",
                       onbk + "Frans Berg overlijdt op onbekende datum",
                       "01-01-1930|Kees Berg wordt geboren"}
        << QStringList{"Nico Berg wordt 1 jaar", "Frans Berg wordt", "is nu"} << 2 + 1 + 6 + 1;
    QTest::newRow("born long ago, death date that is no date")
        << QStringList{"N0001|05-03-1900|31-02-1990"}
        << QStringList{"05-03-1900|" + Kade("Nico Berg wordt geboren"),
                       onbk + "Nico Berg overlijdt op onbekende datum"}
        << QStringList{"is nu"} << 2;
}

void Tst_Levn::rijen()
{
    QFETCH(QStringList, pers);
    QFETCH(QStringList, wel);
    QFETCH(QStringList, niet);
    QFETCH(int, aant);
    Laad(pers);
    Open();
    const QStringList rijen = Rijen();
    for (const QString &r : wel)
        QVERIFY2(rijen.contains(r), qPrintable(r));
    for (const QString &t : niet)
        for (const QString &r : rijen)
            QVERIFY2(!r.contains(t), qPrintable(r));
    if (aant >= 0)
        QCOMPARE(rijen.size(), aant);
    // The list is in date order: the keys ascend.
    for (int i = 1; i < m_levn->rd_rijn.ar_levn.count(); ++i)
        QVERIFY(m_levn->rd_rijn.ar_levn.at(i - 1).left(8) <= m_levn->rd_rijn.ar_levn.at(i).left(8));
}

void Tst_Levn::engels_data()
{
    QTest::addColumn<QString>("nede"); // a grid row in Dutch
    QTest::addColumn<QString>("engl"); // the same row in English

    QTest::newRow("own birth") << "05-03-1900|" + Kade("Nico Berg wordt geboren")
                               << "05-03-1900|" + Kade("Nico Berg is born");
    QTest::newRow("own birthday") << "05-03-1930|" + Kade("Nico Berg wordt 30 jaar")
                                  << "05-03-1930|" + Kade("Nico Berg turns 30");
    QTest::newRow("death") << "10-10-1960|Nico Berg overlijdt op de leeftijd van 60 jaar"
                           << "10-10-1960|Nico Berg dies at the age of 60";
    QTest::newRow("living") << "15-12-2026|Kees Berg is nu 91 jaar" << "15-12-2026|Kees Berg is now 91";
    QTest::newRow("unknown date") << "??-??-????|Frans Berg overlijdt op onbekende datum"
                                  << "??-??-????|Frans Berg dies on an unknown date";
    QTest::newRow("a relative's birth") << "01-01-1935|Kees Berg wordt geboren"
                                        << "01-01-1935|Kees Berg is born";
}

// The rows of the family read in English; the rows keep their Dutch order,
// also where two persons of one name have rows on one day.
void Tst_Levn::engels()
{
    QFETCH(QString, nede);
    QFETCH(QString, engl);
    Laad({"N0001|05-03-1900|10-10-1960", "F0001|20-08-1870|", "K0001|01-01-1935|", "K0002|01-01-1930|"});
    m_hoof->st_levn_rela = "K0002"; // another Kees, who turns 5 on the day the first is born
    Open();
    const QStringList rijen_nede = Rijen();
    delete m_levn;
    by_taal = 2;
    Open();
    const QStringList rijen_engl = Rijen();
    by_taal = 1;
    QCOMPARE(m_levn->windowTitle(), "Life cycle");
    QCOMPARE(rijen_engl.size(), rijen_nede.size());
    const qsizetype i = rijen_nede.indexOf(nede);
    QVERIFY2(i >= 0, qPrintable(nede));
    QCOMPARE(rijen_engl.at(i), engl);
    for (qsizetype r = 0; r < rijen_nede.size(); ++r)
        QCOMPARE(rijen_engl.at(r).left(10), rijen_nede.at(r).left(10));
    const qsizetype vijf = rijen_engl.indexOf("01-01-1935|Kees Berg turns 5");
    QVERIFY(vijf >= 0);
    QCOMPARE(rijen_engl.at(vijf + 1), "01-01-1935|Kees Berg is born");
}

void Tst_Levn::tijdlijn()
{
    Laad({"N0001|05-03-1900|10-10-1950"});
    m_dir->Schr("text/n0001.txt",
                {"<nederlands>", "01-01-1920 Niet in de tijdlijn", "</nederlands>", "<historie>",
                 "01-05-1925 Opent een werkplaats", "<b>", "", "12-05", "??-??-1960 Na zijn dood",
                 "01-05-1925 OPENT EEN WERKPLAATS", "</historie>", "01-01-1930 Erna"});
    Open();
    const QStringList rijen = Rijen();
    QCOMPARE(rijen.first(), "|"); // the empty line, before every dated row
    QVERIFY(rijen.contains("12-05|"));
    QVERIFY(rijen.contains("01-05-1925|Opent een werkplaats"));
    QVERIFY(rijen.contains("??-??-1960|Na zijn dood")); // not held to the life
    QCOMPARE(rijen.size(), 52 + 4);
    QVERIFY(!rijen.join(' ').contains("Niet in"));
    QVERIFY(!rijen.join(' ').contains("Erna"));
    QVERIFY(!rijen.join(' ').contains("<b>"));
}

void Tst_Levn::hist_venster_data()
{
    QTest::addColumn<QString>("gebo");
    QTest::addColumn<QString>("over");
    QTest::addColumn<QString>("regel");
    QTest::addColumn<bool>("getoond");

    QTest::newRow("?? day and month: 1 January in the life") << "01-01-1940" << "" << "??-??-1940 Oorlog" << true;
    QTest::newRow("?? day and month: 1 January before birth") << "02-01-1940" << "" << "??-??-1940 Oorlog" << false;
    QTest::newRow("?? day: the 1st in the life") << "01-05-1940" << "" << "??-05-1940 Inval" << true;
    QTest::newRow("?? day: the 1st before birth") << "02-05-1940" << "" << "??-05-1940 Inval" << false;
    QTest::newRow("on the death date") << "01-01-1900" << "10-10-1950" << "10-10-1950 x" << true;
    QTest::newRow("the day after death") << "01-01-1900" << "10-10-1950" << "11-10-1950 x" << false;
    QTest::newRow("year only, year of death") << "01-01-1900" << "31-12-1950" << "??-??-1950 x" << true;
    QTest::newRow("after today for the living") << "01-01-1950" << "" << "01-01-2027 x" << false;
    QTest::newRow("date without text") << "01-01-1950" << "" << "01-01-1960" << true;
    QTest::newRow("no date at all") << "01-01-1950" << "" << "??-??-???? x" << false;
    QTest::newRow("empty birth: no lower bound") << "" << "10-10-1950" << "01-01-0100 x" << true;
    QTest::newRow("unknown death: no more than 110 years") << "01-01-1900" << "??-??-????" << "02-01-2010 x" << false;
    QTest::newRow("unknown death: inside 110 years") << "01-01-1900" << "??-??-????" << "01-01-2010 x" << true;
}

void Tst_Levn::hist_venster()
{
    QFETCH(QString, gebo);
    QFETCH(QString, over);
    QFETCH(QString, regel);
    QFETCH(bool, getoond);
    Laad({"N0001|" + gebo + "|" + over});
    m_dir->Schr("hist/Hist Tijd.txt", {"kort", regel}); // the folder in other letter case
    m_hoof->st_levn_hist = "Tijd,";
    Open();
    QVERIFY(Box(1)->isChecked());
    QCOMPARE(m_levn->ar_hist.count(), 1); // "kort" is shorter than a date
    QCOMPARE(Rijen().contains(regel.left(10) + "|" + regel.mid(11)), getoond);
}

void Tst_Levn::lange_regels_dubbel()
{
    Laad({"N0001|05-03-1900|10-10-1950"});
    const QString lang = "01-01-1920 " + QString(300, 'x');
    m_dir->Schr("Hist/Hist A.txt", {lang, "01-01-1945 Bevrijding", "01-01-1945 Bevrijding"});
    m_dir->Schr("Hist/Hist B.txt", {"01-01-1945 BEVRIJDING"});
    m_dir->Schr("Text/N0001.txt", {"<historie>", "01-01-1921 " + QString(300, 'y'), "</historie>"});
    m_hoof->st_levn_hist = "A,B,";
    Open();
    const QStringList rijen = Rijen();
    QVERIFY(rijen.contains("01-01-1920|" + QString(244, 'x'))); // characters 12 to 255
    QVERIFY(rijen.contains("01-01-1921|" + QString(244, 'y')));
    QCOMPARE(rijen.filter("Bevrijding", Qt::CaseInsensitive).size(), 1);
}

// Three themes written out of name order, no choice remembered yet.
void Tst_Levn::eerste_keer()
{
    Laad({"N0001|05-03-1900|10-10-1950"});
    m_dir->Schr("Hist/Hist Wereld.txt", {"01-01-1914 Oorlog"});
    m_dir->Schr("Hist/Hist Nederland.txt", {"01-01-1920 Stemrecht"});
    m_dir->Schr("Hist/Hist Techniek.txt", {"01-01-1903 Vliegtuig"});
    m_dir->Schr("Hist/Andere.txt", {"01-01-1930 Geen thema"});
    Open();
    const QStringList namen{"", "Nederland", "Techniek", "Wereld", "H4", "H5", "H6", "H7", "H8"};
    for (int n = 1; n <= 8; ++n) {
        QCOMPARE(Box(n)->text(), namen[n]);
        QCOMPARE(Box(n)->isVisibleTo(m_levn), n <= 3);
        QVERIFY(!Box(n)->isChecked());
        QCOMPARE(Box(n)->geometry().size(), QSize(72, 17));
    }
    QCOMPARE(m_levn->ar_hist.count(), 0);
    QCOMPARE(Rijen().size(), 52);

    Box(3)->setChecked(true); // as a screen reader would tick it
    QVERIFY(Rijen().contains("01-01-1914|Oorlog"));
    Box(1)->setFocus();
    QTest::keyClick(Box(1), Qt::Key_Space);
    QVERIFY(Box(1)->isChecked());
    QVERIFY(Rijen().contains("01-01-1920|Stemrecht"));
    QCOMPARE(Rijen().size(), 54);
    m_levn->reject();
    QCOMPARE(m_hoof->st_levn_hist, "Nederland,Wereld,");
}

void Tst_Levn::onthouden_data()
{
    QTest::addColumn<QString>("keus");
    QTest::addColumn<QString>("aan"); // the ticked boxes, "1" to "8"

    QTest::newRow("two themes") << "Oorlog,Kunst & Cultuur," << "14";
    QTest::newRow("contained in a longer name") << "Oorlog Azie," << "34";
    QTest::newRow("letter case counts") << "oorlog,kunst & cultuur," << "";
    QTest::newRow("capital extension stays in the name") << "Muziek.TXT," << "2";
    QTest::newRow("a hidden box by its design caption") << "H6,Muziek," << "6";
}

void Tst_Levn::onthouden()
{
    QFETCH(QString, keus);
    QFETCH(QString, aan);
    Laad({"N0001|05-03-1900|10-10-1950"});
    m_dir->Schr("Hist/Hist Kunst & Cultuur.txt", {"01-01-1901 Kunst"});
    m_dir->Schr("Hist/Hist Muziek.TXT", {"01-01-1902 Muziek"});
    m_dir->Schr("Hist/Hist Oorlog Azie.txt", {"01-01-1903 Azie"});
    m_dir->Schr("Hist/Hist Oorlog.txt", {"01-01-1904 Oorlog"});
    m_hoof->st_levn_hist = keus;
    Open();
    QCOMPARE(Box(1)->text(), "Kunst && Cultuur");
    QCOMPARE(Box(2)->text(), "Muziek.TXT");
    const QStringList tekst{"", "Kunst", "Muziek", "Azie", "Oorlog"};
    for (int n = 1; n <= 8; ++n) {
        QCOMPARE(Box(n)->isChecked(), aan.contains(QString::number(n)));
        if (n <= 4)
            QCOMPARE(Rijen().contains(QString("01-01-190%1|").arg(n) + tekst[n]), Box(n)->isChecked());
    }
    m_levn->reject();
    QString verw;
    for (int n = 1; n <= 8; ++n)
        if (aan.contains(QString::number(n)))
            verw += (n <= 4 ? QString(Box(n)->text()).replace("&&", "&") : QString("H%1").arg(n)) + ",";
    QCOMPARE(m_hoof->st_levn_hist, verw);
}

// Nine themes: the ninth gets no box, and its entries stay only while no
// box has changed.
void Tst_Levn::meer_dan_acht()
{
    Laad({"N0001|05-03-1900|10-10-1950"});
    QString keus;
    for (int n = 9; n >= 1; --n) {
        m_dir->Schr(QString("Hist/Hist T%1.txt").arg(n), {QString("01-01-19%1 Thema %2").arg(n, 2, 10, QChar('0')).arg(n)});
        keus += QString("T%1,").arg(n);
    }
    m_hoof->st_levn_hist = keus + "H9,";
    Open();
    QVERIFY(m_levn->findChild<QCheckBox *>("ChBx_His9") == nullptr);
    for (int n = 1; n <= 8; ++n) {
        QCOMPARE(Box(n)->text(), QString("T%1").arg(n));
        QVERIFY(Box(n)->isChecked());
    }
    QVERIFY(Rijen().contains("01-01-1909|Thema 9"));
    QCOMPARE(m_levn->ar_hist.count(), 9);
    Box(2)->setChecked(false);
    QCOMPARE(m_levn->ar_hist.count(), 7);
    QVERIFY(!Rijen().contains("01-01-1909|Thema 9"));
    QVERIFY(!Rijen().contains("01-01-1902|Thema 2"));
    Box(2)->setChecked(true);
    QCOMPARE(m_levn->ar_hist.count(), 8);

    // A box that set-up clears rebuilds the list without the ninth.
    delete m_levn;
    m_hoof->st_levn_hist = "T1,T2,T3,T4,T5,T6,T7,";
    Open();
    QVERIFY(!Box(8)->isChecked());
    QCOMPARE(m_levn->ar_hist.count(), 7);
    m_levn->reject();
    QCOMPARE(m_hoof->st_levn_hist, "T1,T2,T3,T4,T5,T6,T7,");
}

// The two buttons of the main window hand over the left or the right
// person with that person's parents, and the window follows the language.
void Tst_Levn::openen()
{
    const auto p = [](const char *code, const char *naam, const char *roep, const char *gesl,
                      const char *gebo, const char *over) {
        return Pers_Regl({code, naam, roep, roep, gesl, gebo, "", "", over, "", "", ""});
    };
    m_dir->Schr("Pers.txt", {"Personen", p("A0001", "Berg", "Jan", "M", "01-01-1950", ""),
                             p("A0002", "Dijk", "Anna", "V", "01-01-1952", ""),
                             p("A0003", "Berg", "Piet", "M", "01-01-1920", "01-01-1990"),
                             p("A0004", "Dijk", "Kees", "M", "01-01-1925", "01-01-1980"),
                             p("A0005", "Berg", "Karel", "M", "01-01-1980", ""),
                             p("A0006", "Vos", "Mien", "V", "01-01-1922", "01-01-2000"),
                             p("A0007", "Smit", "Truus", "V", "01-01-1927", "01-01-2001")});
    m_dir->Schr("Part.txt", {"Partners", Part_Regl("A0001", "A0002", "", "", "", "", {"A0005"}),
                             Part_Regl("A0003", "A0006", "", "", "", "", {"A0001"}),
                             Part_Regl("A0004", "A0007", "", "", "", "", {"A0002"})});
    m_dir->Schr_Data("Telgboek.ini", "[Begn]\nTaal=2\n[Form]\nHoofLink=100\nHoofTopp=50\n");
    QStringList meld;
    m_hoof->meld = [&meld](const QString &st) { meld << st; };
    m_hoof->show();
    QVERIFY(QTest::qWaitFor([this] { return m_hoof->Gestart(); }));
    QCOMPARE(meld, QStringList());

    QString capt;
    QPoint plek;
    int rand = 0; // the leftmost place where it ends on the screen
    QStringList rijen;
    const auto kijk = [&] {
        if (TForm_Levn *levn = Bove()) {
            capt = levn->windowTitle();
            plek = levn->frameGeometry().topLeft();
            rand = levn->screen()->availableGeometry().right() + 1 - levn->frameGeometry().width();
            rijen = Grid_Rijen(levn);
            levn->reject();
        }
    };

    QTimer::singleShot(0, kijk);
    m_hoof->Butn_Levn_Link->click();
    QCOMPARE(m_hoof->st_levn_pers, "A0001");
    QCOMPARE(m_hoof->st_levn_rela, "A0002");
    QCOMPARE(m_hoof->st_levn_vadr, "A0003");
    QCOMPARE(m_hoof->st_levn_moed, "A0006");
    QCOMPARE(capt, "Life cycle");
    QCOMPARE(plek, QPoint(qMin(110, rand), 60)); // beside the main window, on the screen
    QVERIFY(rijen.contains("01-01-1990|Piet Berg dies at the age of 70"));
    QVERIFY(rijen.contains("01-01-2000|Mien Vos dies at the age of 78"));
    QVERIFY(rijen.contains("01-01-1980|Karel Berg is born"));
    QVERIFY(rijen.contains("01-01-2026|Anna Dijk turns 74"));

    QTimer::singleShot(0, kijk);
    m_hoof->Butn_Levn_Rech->click();
    QCOMPARE(m_hoof->st_levn_pers, "A0002");
    QCOMPARE(m_hoof->st_levn_rela, "A0001");
    QCOMPARE(m_hoof->st_levn_vadr, "A0004");
    QCOMPARE(m_hoof->st_levn_moed, "A0007");
    QVERIFY(rijen.contains("01-01-2026|" + Kade("Anna Dijk turns 74")));
    QVERIFY(rijen.contains("01-01-1980|Kees Dijk dies at the age of 55"));
    QVERIFY(rijen.contains("01-01-2026|Jan Berg turns 76"));
}

// The sample family with its three themes, from the main window: a theme
// ticked in one opening is there in the next.
void Tst_Levn::voorbeeldfamilie()
{
    QVERIFY(QDir::setCurrent(QStringLiteral(TELGBOEK_VOORBEELD)));
    delete m_hoof;
    m_hoof = new TForm_Hoof(QStringLiteral(TELGBOEK_VOORBEELD));
    QStringList meld;
    m_hoof->meld = [&meld](const QString &st) { meld << st; };
    m_hoof->show();
    QVERIFY(QTest::qWaitFor([this] { return m_hoof->Gestart(); }));
    QCOMPARE(meld, QStringList());
    m_hoof->Naar_Pers(1);
    QCOMPARE(m_hoof->st_pers_link, "A0001");

    QStringList rijen, namen;
    const auto kijk = [&](bool vink) {
        if (TForm_Levn *levn = Bove()) {
            namen.clear();
            for (int n = 1; n <= 8; ++n)
                if (levn->ChBx_His[size_t(n)]->isVisibleTo(levn))
                    namen << levn->ChBx_His[size_t(n)]->text()
                                 + (levn->ChBx_His[size_t(n)]->isChecked() ? "+" : "");
            if (vink)
                levn->ChBx_His[2]->setChecked(true);
            rijen = Grid_Rijen(levn);
            levn->reject();
        }
    };
    const QString edison = "??-10-1879|Thomas Edison laat een gloeilamp met koolstofdraad urenlang branden";
    QTimer::singleShot(0, [&] { kijk(true); });
    m_hoof->Butn_Levn_Link->click();
    QCOMPARE(namen, QStringList({"Nederland", "Techniek", "Wereld"}));
    QCOMPARE(m_hoof->st_levn_hist, "Techniek,");
    QVERIFY(rijen.contains("01-05-1872|Opent een eigen timmerwerkplaats in de Bergstraat in Deventer"));
    QVERIFY(rijen.contains(edison));

    QTimer::singleShot(0, [&] { kijk(false); });
    m_hoof->Butn_Levn_Link->click();
    QCOMPARE(namen, QStringList({"Nederland", "Techniek+", "Wereld"}));
    QVERIFY(rijen.contains(edison));
    QVERIFY(rijen.filter("Suezkanaal").isEmpty());
}

QTEST_MAIN(Tst_Levn)
#include "tst_levn.moc"
