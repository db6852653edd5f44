// The sorted person lists and the search window: which persons they list and
// in what order, the cells of a row, the language, the keys, and handing a
// person back to the main window; and the main window's six buttons that
// open them.
#include "Fixt.h"
#include "common/Unit_Glob.h"
#include "family/Unit_Fami.h"
#include "lists/UnFo_Pers_Sort.h"
#include "lists/UnFo_Zoek.h"
#include "lists/Unit_Lijs.h"
#include "main/UnFo_Hoof.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

static QString P(const QString &code, const QString &naam, const QString &doop,
                 const QString &roep, const QString &gebo, const QString &over = "")
{
    return Pers_Regl({code, naam, doop, roep, "M", gebo, "Zwolle", "Kampen", over, "", "", ""});
}

// Today is 15-12-2026.
static const QStringList ar_fami = {
    P("A0001", "Jansen", "Pieter", "Piet", "15-05-1920", "20-06-2020"), // died at 100
    P("A0002", "Berg, van den", "", "Kees", "15-05-1981"),              // 45
    P("A0003", "Jansen", "Anna", "Anna", "??-05-1920"),                 // 106
    P("A0004", "Dijk", "NN", "Jan", "01-03-2021"),                      // 5
    P("A0005", "Veen", "Maria", "Mies", "15-02-2026"),                  // 10 months
    P("A0006", "", "Gerrit", "", ""),                                   // no surname, no date
    P("A0007", "Oud", "Hendrik", "Henk", "01-01-1900"),                 // long dead
};

static QString Z(const QString &code, const QString &naam, const QString &gesl = "M",
                 const QString &gebo = "01-01-1950", const QString &over = "")
{
    return Pers_Regl({code, naam, "Johannes Petrus", "Jan", gesl, gebo, "Zwolle", "Kampen", over,
                      "Ede", "", ""});
}

static const QStringList ar_zoek = {
    Z("A0001", "Berg, van den", "M", "??-05-1950"),
    Z("A0002", "Vanderbilt", "?", "01-01-1900"), // born too long ago to be alive
    Z("A0003", "Dijk"),
    Z("A0004", QString::fromLatin1("\xC9lan"), "V", "01-01-1950", "02-02-2000"), // "Élan"
    Z("A0005", "Kovan"),
};

// The codes of the grid's rows, top to bottom.
static QStringList Codes(const TStGr *grid)
{
    QStringList codes;
    for (int r = 0; r < grid->rowCount(); ++r)
        codes << grid->Cel(r, grid->columnCount() - 1).trimmed();
    return codes;
}

static QStringList Kop(const TStGr *grid)
{
    QStringList kop;
    for (int k = 0; k < grid->columnCount(); ++k)
        kop << grid->model()->headerData(k, Qt::Horizontal).toString();
    return kop;
}

static QList<int> Bree(const TStGr *grid)
{
    QList<int> bree;
    for (int k = 0; k < grid->columnCount(); ++k)
        bree << grid->columnWidth(k);
    return bree;
}

static QStringList Rij(const TStGr *grid, int r)
{
    QStringList rij;
    for (int k = 0; k < grid->columnCount(); ++k)
        rij << grid->Cel(r, k);
    return rij;
}

class Tst_Lijs : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void volgorde_data();
    void volgorde();
    void cellen();
    void alleen_eind();
    void engels();
    void kies();
    void kies_dubbel();
    void knoppen_data();
    void knoppen();

    void zoek_data();
    void zoek();
    void zoek_cellen();
    void zoek_toetsen();
    void zoek_engels();
    void zoek_dubbel();

private:
    TForm_Pers_Sort *Open(uint8_t by_sort);
    TForm_Zoek *Open_Zoek();
    void Zoek(const QString &st);

    Fixt_Dir *m_dir = nullptr;
    TForm_Hoof *m_hoof = nullptr;
    TForm_Pers_Sort *m_vens = nullptr;
    TForm_Zoek *m_zoek = nullptr;
};

void Tst_Lijs::init()
{
    Zet_Vand(QDate(2026, 12, 15));
    m_dir = new Fixt_Dir;
    m_hoof = new TForm_Hoof(QDir::currentPath());
    Fixt_Hoof(m_hoof);
}

void Tst_Lijs::cleanup()
{
    delete m_vens;
    m_vens = nullptr;
    delete m_zoek;
    m_zoek = nullptr;
    delete m_hoof;
    m_hoof = nullptr;
    delete m_dir;
    m_dir = nullptr;
    Wis_Stat();
}

TForm_Pers_Sort *Tst_Lijs::Open(uint8_t by_sort)
{
    m_hoof->by_sort = by_sort;
    m_vens = new TForm_Pers_Sort(m_hoof, Fixt_Fami(), m_hoof, by_sort);
    m_vens->show();
    if (!QTest::qWaitForWindowExposed(m_vens))
        qFatal("the list was never shown");
    return m_vens;
}

void Tst_Lijs::volgorde_data()
{
    QTest::addColumn<int>("by_sort");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QStringList>("codes");
    // Prefix after the surname, equal surnames in code order whatever the
    // first names, no surname and the end marker left out.
    QTest::newRow("surname") << 1 << "Personen op Achternaam"
                             << QStringList{"A0002", "A0004", "A0001", "A0003", "A0007", "A0005"};
    // No baptismal names: the call name; "NN" left out.
    QTest::newRow("baptismal name")
        << 2 << "Personen op Doopnaam"
        << QStringList{"A0003", "A0006", "A0007", "A0002", "A0005", "A0001"};
    // Unknown day or no date left out; oldest first.
    QTest::newRow("date of birth") << 3 << "Personen op Geboortedatum"
                                   << QStringList{"A0007", "A0001", "A0002", "A0004", "A0005"};
    // Youngest first; the dead up to their death; an unknown day still has
    // an age; under a year, no date and the long dead left out.
    QTest::newRow("age") << 4 << "Personen op Leeftijd"
                         << QStringList{"A0004", "A0002", "A0001", "A0003"};
    // From 1 January; born 1920 and 1981 on 15 May together, in code order.
    QTest::newRow("birthday") << 5 << "Personen op Geboortedag"
                              << QStringList{"A0007", "A0005", "A0004", "A0001", "A0002"};
}

void Tst_Lijs::volgorde()
{
    QFETCH(int, by_sort);
    QFETCH(QString, titel);
    QFETCH(QStringList, codes);
    Laad_Fami(*m_dir, ar_fami, {});
    Open(uint8_t(by_sort));
    QCOMPARE(m_vens->windowTitle(), titel);
    QCOMPARE(Codes(m_vens->StGr_Pers), codes);
}

void Tst_Lijs::cellen()
{
    Laad_Fami(*m_dir, ar_fami, {});
    Open(1);
    const TStGr *grid = m_vens->StGr_Pers;
    QCOMPARE(Kop(grid), (QStringList{"Achternaam", "Doopnamen", "Roepnaam", "S", "Geboren",
                                     "Overleden", "Leeftijd", "Code"}));
    QCOMPARE(Bree(grid), (QList<int>{150, 150, 150, 20, 100, 100, 64, 64}));
    // Cells keep the padding of their fixed columns.
    QCOMPARE(Rij(grid, 0), (QStringList{"van den Berg", QString(30, ' '), "Kees" + QString(16, ' '),
                                        "M", "15-05-1981", QString(10, ' '), "  45", "A0002"}));
    QCOMPARE(Rij(grid, 1)[0], "Dijk" + QString(16, ' '));
    QCOMPARE(Rij(grid, 2).mid(5), (QStringList{"20-06-2020", " 100", "A0001"}));
    QCOMPARE(Rij(grid, 5).mid(4), (QStringList{"15-02-2026", QString(10, ' '), "   0", "A0005"}));
    // Born too long ago to be alive: died on an unknown date, no age.
    QCOMPARE(Rij(grid, 4).mid(4), (QStringList{"01-01-1900", "??-??-????", "    ", "A0007"}));
}

void Tst_Lijs::alleen_eind()
{
    QCOMPARE(Laad_Fami(*m_dir, {}, {}).first(), "Geen Personen gevonden");
    QCOMPARE(Fa().ar_pers[Fa().wd_aant_pers].st_code(), "Z9999");
    for (uint8_t by_sort = 1; by_sort <= 5; ++by_sort) {
        Open(by_sort);
        QCOMPARE(m_vens->StGr_Pers->rowCount(), 0);
        QCOMPARE(Kop(m_vens->StGr_Pers).size(), 8);
        delete m_vens;
        m_vens = nullptr;
    }
}

void Tst_Lijs::engels()
{
    by_taal = 2;
    Laad_Fami(*m_dir, ar_fami, {});
    Open(5);
    QCOMPARE(m_vens->windowTitle(), "Persons by Birthday");
    QCOMPARE(Kop(m_vens->StGr_Pers), (QStringList{"Surname", "Baptismal name", "Callname", "S",
                                                   "Born", "Died", "Age", "Code"}));
}

void Tst_Lijs::kies()
{
    Laad_Fami(*m_dir, ar_fami + QStringList{P("B1", "Aap", "Wim", "Wim", "01-01-1950")}, {});
    m_hoof->Naar_Pers(5);
    Open(1);
    TStGr *grid = m_vens->StGr_Pers;
    QCOMPARE(Codes(grid)[0], "B1");

    // Nothing happens on the header, nor on a code that is shorter than its
    // padded cell.
    QTest::mouseDClick(grid->horizontalHeader()->viewport(), Qt::LeftButton, {},
                       QPoint(grid->columnViewportPosition(2) + 5, 5));
    const QRect cel_b1 = grid->visualRect(grid->model()->index(0, 2));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cel_b1.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cel_b1.center());
    QVERIFY(m_vens->isVisible());
    QCOMPARE(m_hoof->wd_pers_link, 5);

    // The arrow keys walk the rows and Enter chooses, here A0004 "Dijk".
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Return);
    QVERIFY(!m_vens->isVisible());
    QCOMPARE(m_vens->result(), int(QDialog::Accepted));
    QCOMPARE(m_hoof->wd_pers_link, 4);
    QCOMPARE(m_hoof->st_pers_link, "A0004"); // the main window shows the couple

    // A double-click on any cell of a row.
    delete m_vens;
    Open(1);
    grid = m_vens->StGr_Pers;
    const QRect cel = grid->visualRect(grid->model()->index(4, 6)); // A0003, age column
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cel.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cel.center());
    QVERIFY(!m_vens->isVisible());
    QCOMPARE(m_hoof->st_pers_link, "A0003");
}

void Tst_Lijs::kies_dubbel()
{
    // The loader keeps both after its message; the lines are in code order,
    // so "Zee" is the later one.
    QVERIFY(Laad_Fami(*m_dir, {P("A0009", "Zee", "Jan", "Jan", "01-01-1950"),
                               P("A0009", "Aap", "Piet", "Piet", "01-01-1960")},
                      {})
                .first()
                .startsWith("Tweemaal dezelfde code"));
    Open(1);
    QCOMPARE(Codes(m_vens->StGr_Pers), (QStringList{"A0009", "A0009"}));
    m_vens->StGr_Pers->setCurrentCell(0, 0); // "Aap"
    m_vens->StGr_PersDblClick();
    QVERIFY(!m_vens->isVisible());
    QCOMPARE(Fa().ar_pers[m_hoof->wd_pers_link].st_naam(), "Zee");
}

void Tst_Lijs::knoppen_data()
{
    QTest::addColumn<QString>("knop");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<int>("by_sort");
    QTest::newRow("Naam") << "Butn_Pers_Naam" << "Personen op Achternaam" << 1;
    QTest::newRow("Doop") << "Butn_Pers_Doop" << "Personen op Doopnaam" << 2;
    QTest::newRow("Chro") << "Butn_Pers_Chro" << "Personen op Geboortedatum" << 3;
    QTest::newRow("Lftd") << "Butn_Pers_Lftd" << "Personen op Leeftijd" << 4;
    QTest::newRow("Kaln") << "Butn_Pers_Kaln" << "Personen op Geboortedag" << 5;
    QTest::newRow("Zoek") << "Butn_Zoek" << "Zoek" << 0;
}

void Tst_Lijs::knoppen()
{
    QFETCH(QString, knop);
    QFETCH(QString, titel);
    QFETCH(int, by_sort);
    Laad_Fami(*m_dir, ar_fami, {});
    QString gezien;
    bool bl_modaal = false;
    QTimer::singleShot(0, [&] {
        QWidget *vens = QApplication::activeModalWidget();
        if (!vens)
            return;
        gezien = vens->windowTitle();
        const bool bl_lijs = qobject_cast<TForm_Pers_Sort *>(vens) != nullptr;
        const bool bl_zoek = qobject_cast<TForm_Zoek *>(vens) != nullptr;
        bl_modaal = vens->isModal() && bl_lijs == (by_sort != 0) && bl_zoek == (by_sort == 0);
        qobject_cast<QDialog *>(vens)->reject();
    });
    m_hoof->findChild<QPushButton *>(knop)->click();
    QCOMPARE(gezien, titel);
    QVERIFY(bl_modaal);
    if (by_sort)
        QCOMPARE(m_hoof->by_sort, by_sort);
    QVERIFY(m_hoof->findChildren<QDialog *>().isEmpty()); // released
}

TForm_Zoek *Tst_Lijs::Open_Zoek()
{
    m_zoek = new TForm_Zoek(m_hoof, Fixt_Fami(), m_hoof);
    m_zoek->show();
    if (!QTest::qWaitForWindowExposed(m_zoek))
        qFatal("the search was never shown");
    return m_zoek;
}

void Tst_Lijs::Zoek(const QString &st)
{
    m_zoek->Edit_Zoek->setText(st);
    m_zoek->Butn_Zoek->click();
}

void Tst_Lijs::zoek_data()
{
    QTest::addColumn<QString>("st");
    QTest::addColumn<QStringList>("codes");
    QTest::newRow("any case, also in a prefix") << "van" << QStringList{"A0001", "A0002", "A0005"};
    QTest::newRow("upper case") << "VAN D" << QStringList{"A0001"};
    QTest::newRow("mixed case") << "vAnDeR" << QStringList{"A0002"};
    QTest::newRow("comma and prefix") << "g, v" << QStringList{"A0001"};
    QTest::newRow("only a to z upper-cased: no match") << QString::fromLatin1("\xE9lan")
                                                       << QStringList{};
    QTest::newRow("only a to z upper-cased: exact case") << QString::fromLatin1("\xC9LAN")
                                                         << QStringList{"A0004"};
    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("only the end marker") << "xx" << QStringList{};
    QTest::newRow("baptismal names not searched") << "johannes" << QStringList{};
}

void Tst_Lijs::zoek()
{
    QFETCH(QString, st);
    QFETCH(QStringList, codes);
    Laad_Fami(*m_dir, ar_zoek, {});
    Open_Zoek();
    Zoek(st);
    QCOMPARE(Codes(m_zoek->StGr_Pers), codes);
    QCOMPARE(m_zoek->StGr_Pers->columnCount(), 7);
}

void Tst_Lijs::zoek_cellen()
{
    Laad_Fami(*m_dir, ar_zoek, {});
    Open_Zoek();
    const TStGr *grid = m_zoek->StGr_Pers;
    // Before the first search: the header alone.
    QCOMPARE(grid->rowCount(), 0);
    QCOMPARE(Kop(grid), (QStringList{"Achternaam", "Doopnamen", "Roepnaam", "S", "Geboren",
                                     "Overleden", "Code"}));
    QCOMPARE(Bree(grid), (QList<int>{100, 100, 100, 20, 100, 100, 64}));
    Zoek("an");
    QCOMPARE(Codes(grid), (QStringList{"A0001", "A0002", "A0004", "A0005"}));
    // Padded cells, dates and sex as stored.
    QCOMPARE(Rij(grid, 0),
             (QStringList{"van den Berg", "Johannes Petrus" + QString(15, ' '),
                          "Jan" + QString(17, ' '), "M", "??-05-1950", QString(10, ' '), "A0001"}));
    // Born too long ago to be alive: died on an unknown date.
    QCOMPARE(Rij(grid, 1).mid(3), (QStringList{"?", "01-01-1900", "??-??-????", "A0002"}));
    QCOMPARE(Rij(grid, 2)[0], QString::fromLatin1("\xC9lan") + QString(16, ' '));
    QCOMPARE(Rij(grid, 2)[5], "02-02-2000");

    // A second search replaces the first; the text stays.
    Zoek("dijk");
    QCOMPARE(Codes(grid), QStringList{"A0003"});
    QCOMPARE(m_zoek->Edit_Zoek->text(), "dijk");
    Zoek("");
    QCOMPARE(grid->rowCount(), 0);
}

void Tst_Lijs::zoek_toetsen()
{
    Laad_Fami(*m_dir, ar_zoek, {});
    m_hoof->Naar_Pers(3);
    Open_Zoek();
    QApplication::setActiveWindow(m_zoek);
    QVERIFY(QTest::qWaitForWindowActive(m_zoek));
    QCOMPARE(QApplication::focusWidget(), m_zoek->Edit_Zoek);
    QVERIFY(m_zoek->Butn_Zoek->isDefault());
    // Enter in the edit field searches.
    QTest::keyClicks(m_zoek->Edit_Zoek, "VAN");
    QTest::keyClick(m_zoek->Edit_Zoek, Qt::Key_Return);
    QCOMPARE(Codes(m_zoek->StGr_Pers), (QStringList{"A0001", "A0002", "A0005"}));
    QVERIFY(m_zoek->isVisible());

    // In the grid Enter chooses the current row, after walking it with the
    // arrow keys; it does not search again.
    TStGr *grid = m_zoek->StGr_Pers;
    QTest::keyClick(m_zoek->Edit_Zoek, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), grid);
    grid->setCurrentCell(0, 0);
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Down);
    m_zoek->Edit_Zoek->setText("dijk");
    QTest::keyClick(grid, Qt::Key_Return);
    QVERIFY(!m_zoek->isVisible());
    QCOMPARE(m_hoof->wd_pers_link, 5);
    QCOMPARE(m_hoof->st_pers_link, "A0005");
}

void Tst_Lijs::zoek_engels()
{
    by_taal = 2;
    Laad_Fami(*m_dir, ar_zoek, {});
    Open_Zoek();
    QCOMPARE(m_zoek->windowTitle(), "Find");
    QCOMPARE(m_zoek->findChild<QLabel *>("Labl_Zoek")->text(), "Search for");
    QCOMPARE(m_zoek->findChild<QPushButton *>("Butn_Zoek")->text(), "Find");
    QCOMPARE(Kop(m_zoek->StGr_Pers),
             (QStringList{"Surname", "Baptismal name", "Callname", "S", "Born", "Died", "Code"}));
}

void Tst_Lijs::zoek_dubbel()
{
    QVERIFY(Laad_Fami(*m_dir, {Z("A0009", "Zee, van"), Z("A0009", "Aap, van")}, {})
                .first()
                .startsWith("Tweemaal dezelfde code"));
    Open_Zoek();
    Zoek("van");
    TStGr *grid = m_zoek->StGr_Pers;
    QCOMPARE(Codes(grid), (QStringList{"A0009", "A0009"}));
    // Either row of a doubled code ends on the later person ("Zee").
    const QRect cel = grid->visualRect(grid->model()->index(0, 4));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cel.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cel.center());
    QVERIFY(!m_zoek->isVisible());
    QCOMPARE(Fa().ar_pers[m_hoof->wd_pers_link].st_naam(), "Zee, van");
}

QTEST_MAIN(Tst_Lijs)
#include "tst_lijs.moc"
