// The generation views: 2-1-2 generations, 5 generations and the lineage,
// each on a small family, and their opening from the main window.
#include "Fixt.h"
#include "Maak_Vens.h"
#include "common/Unit_Glob.h"
#include "family/Unit_Fami.h"
#include "main/UnFo_Hoof.h"
#include "views/UnFo_G212.h"
#include "views/UnFo_Gen5.h"
#include "views/UnFo_Reek.h"
#include "widgets/TButn.h"

#include <QApplication>
#include <algorithm>
#include <QPushButton>
#include <QTableWidget>
#include <QScreen>
#include <QTest>
#include <QTimer>

static QString P(const QString &code, const QString &naam, const QString &roep,
                 const QString &gesl, const QString &gebo = "01-01-1950", const QString &over = "")
{
    return Pers_Regl({code, naam, roep + " Maria", roep, gesl, gebo, "", "Zwolle", over, "", "", ""});
}

// Jan and Anna with four children: Piet with two partnerships, Sara alone,
// Kees with an unknown partner, and a child whose code is unknown. Kees's
// partnership is the first in table order, so that it would be found for
// the unknown child if anything were searched for it. Jan's
// father Gerrit married Wil before Marie, Jan's mother; Gerrit's parents
// are stored with his mother first; Marie's father Klaas married Lies
// before Geert, Marie's mother. Anna's father is unknown and her mother
// Dina is nobody's child.
static const QStringList fami_pers = {
    P("A0001", "Berg, van den", "Jan", "M"),     P("A0002", "Dijk", "Anna", "V"),
    P("A0003", "Berg, van den", "Gerrit", "M"),  P("A0004", "Bos", "Wil", "V"),
    P("A0005", "Jong, de", "Marie", "V"),        P("A0006", "Smit", "Truus", "V"),
    P("A0007", "Berg, van den", "Hendrik", "M"), P("A0008", "Jong, de", "Klaas", "M"),
    P("A0009", "Laan", "Lies", "V"),             P("A0010", "Dijk", "Dina", "V"),
    P("A0011", "Berg, van den", "Piet", "M"),    P("A0012", "Berg, van den", "Sara", "V"),
    P("A0013", "Berg, van den", "Kees", "M"),    P("A0020", "Mol", "Geert", "V"),
    P("A0021", "Vos", "Els", "V"),               P("A0022", "Post", "Ria", "V"),
    P("A0031", "Berg, van den", "Kim", "V"),     P("A0032", "Berg, van den", "Tom", "M"),
    P("A0033", "Berg, van den", "Lot", "V"),     P("A0034", "Berg, van den", "Bas", "M"),
    P("A0035", "Berg, van den", "Bram", "M")};
static const QStringList fami_part = {
    Part_Regl("A0001", "A0002", "", "", "", "", {"A0011", "A0012", "A0013", "Y0001"}),
    Part_Regl("A0003", "A0004"),
    Part_Regl("A0003", "A0005", "", "", "", "", {"A0001"}),
    Part_Regl("A0006", "A0007", "", "", "", "", {"A0003"}),
    Part_Regl("A0008", "A0009"),
    Part_Regl("A0008", "A0020", "", "", "", "", {"A0005"}),
    Part_Regl("A0010", "X9998", "", "", "", "", {"A0002"}),
    Part_Regl("A0011", "A0021", "", "", "", "", {"A0031", "A0032", "A0033"}),
    Part_Regl("A0011", "A0022", "", "", "", "", {"A0034"}),
    Part_Regl("00000", "A0013", "", "", "", "", {"A0035"})};

static uint32_t Idx(const QString &code)
{
    for (uint32_t i = 1; i < Fa().wd_aant_pers; ++i)
        if (Fa().ar_pers[i].st_code() == code)
            return i;
    return 0;
}

static bool Heeft(const std::vector<QLine> &lijn, const QLine &l)
{
    return std::find(lijn.begin(), lijn.end(), l) != lijn.end();
}

class Tst_View : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void g212_familie();
    void g212_klik_data();
    void g212_klik();
    void g212_kinderrij_data();
    void g212_kinderrij();
    void gen5_voorouders();
    void gen5_onbekend();
    void gen5_klik_data();
    void gen5_klik();
    void gen5_achtergrond();
    void reek_data();
    void reek();
    void reek_kolommen_data();
    void reek_kolommen();
    void open_vanuit_hoof_data();
    void open_vanuit_hoof();

private:
    void Laad(const QStringList &pers = fami_pers, const QStringList &part = fami_part);
    template <class TForm>
    TForm *Open(const QString &code);
    template <class TForm>
    QString C(TForm *vens, const char *naam) const
    {
        auto *k = vens->template findChild<QPushButton *>(QLatin1String(naam));
        if (!k)
            qFatal("no button %s", naam);
        return k->text();
    }

    Fixt_Dir *m_dir = nullptr;
    TForm_Hoof *m_hoof = nullptr;
    QDialog *m_vens = nullptr;
};

void Tst_View::init()
{
    Zet_Vand(QDate(2026, 12, 15));
    m_dir = new Fixt_Dir;
}

void Tst_View::cleanup()
{
    delete m_vens;
    m_vens = nullptr;
    delete m_hoof;
    m_hoof = nullptr;
    delete m_dir;
    m_dir = nullptr;
    Wis_Stat();
}

void Tst_View::Laad(const QStringList &pers, const QStringList &part)
{
    Laad_Fami(*m_dir, pers, part);
    m_hoof = new TForm_Hoof(QDir::currentPath());
    Fixt_Hoof(m_hoof);
}

// The main window moves to the person; the view is shown as the main
// window would show it and has filled itself once its timer fired.
template <class TForm>
TForm *Tst_View::Open(const QString &code)
{
    m_hoof->Naar_Pers(Idx(code));
    auto *vens = Maak_Vens<TForm>(m_hoof);
    m_vens = vens;
    vens->show();
    // Shown empty; the one-shot timer fills it. Here it fires at once.
    if (!vens->ar_lijn.empty() || !vens->Timr->isActive() || !vens->Timr->isSingleShot()
        || vens->Timr->interval() != 100)
        qFatal("the view must fill itself from its 100 ms one-shot timer");
    vens->Timr->start(0);
    if (!QTest::qWaitFor([vens] { return !vens->ar_lijn.empty(); }))
        qFatal("the view did not fill itself");
    return vens;
}

void Tst_View::g212_familie()
{
    Laad();
    auto *v = Open<TForm_G212>("A0001");
    QCOMPARE(v->windowTitle(), "2-1-2 Generaties");
    // 1200 wide, or as wide as a narrower screen, the rest scrolled.
    QCOMPARE(v->frameGeometry().width(), qMin(1200, v->screen()->availableGeometry().width()));
    QCOMPARE(C(v, "Butn_Pers_Link"), "Jan van den Berg");
    QCOMPARE(C(v, "Butn_Pers_Rech"), "Anna Dijk");
    QCOMPARE(C(v, "Butn_Vadr_Link"), "Gerrit van den Berg");
    QCOMPARE(C(v, "Butn_Moed_Link"), "Marie de Jong");
    QCOMPARE(C(v, "Butn_Vadr_Rech"), "??"); // unknown father
    QCOMPARE(C(v, "Butn_Moed_Rech"), "Dina Dijk");
    // Gerrit's parents as their record stores them, mother first.
    QCOMPARE(C(v, "Butn_VaVa_Link"), "Truus Smit");
    QCOMPARE(C(v, "Butn_VaMo_Link"), "Hendrik van den Berg");
    QCOMPARE(v->wd_grot[0], Idx("A0006"));
    QCOMPARE(C(v, "Butn_MoVa_Link"), "Klaas de Jong");
    QCOMPARE(C(v, "Butn_MoMo_Link"), "Geert Mol");
    // An unknown parent, and a parent who is nobody's child.
    for (const char *naam : {"Butn_VaVa_Rech", "Butn_VaMo_Rech", "Butn_MoVa_Rech", "Butn_MoMo_Rech"})
        QCOMPARE(C(v, naam), "??");

    // The couple line and the parents' connectors.
    for (const QLine &l : {QLine(294, 193, 294, 212), QLine(884, 193, 884, 212),
                           QLine(294, 212, 884, 212), QLine(148, 113, 148, 140),
                           QLine(444, 113, 444, 140), QLine(296, 140, 296, 168)})
        QVERIFY2(Heeft(v->ar_lijn, l), qPrintable(QStringLiteral("%1,%2-%3,%4")
                                                      .arg(l.x1()).arg(l.y1()).arg(l.x2()).arg(l.y2())));

    // Four children from Left 340 on. Piet with his first partnership's
    // partner and children only; Sara alone; Kees without his unknown
    // partner; the unknown child without anyone's family.
    const QString kind[] = {"Piet van den Berg\r\nEls Vos", "Sara van den Berg",
                            "Kees van den Berg", "??"};
    const QString kkn[] = {"Kim\r\nTom\r\nLot", "", "Bram", ""};
    for (int k = 1; k <= 10; ++k) {
        TButn *butn = v->Butn_Kin[size_t(k)], *kleu = v->Butn_Kkn[size_t(k)];
        QCOMPARE(butn->isVisibleTo(v), k <= 4);
        if (k > 4) {
            QVERIFY(!kleu->isVisibleTo(v));
            continue;
        }
        const int x = 340 + 118 * (k - 1);
        QCOMPARE(butn->geometry(), QRect(x, 232, 110, 51));
        QCOMPARE(butn->text(), kind[k - 1]);
        QCOMPARE(kleu->isVisibleTo(v), !kkn[k - 1].isEmpty());
        QCOMPARE(Heeft(v->ar_lijn, QLine(x + 55, 283, x + 55, 328)), !kkn[k - 1].isEmpty());
        if (!kkn[k - 1].isEmpty()) {
            QCOMPARE(kleu->text(), kkn[k - 1]);
            QCOMPARE(kleu->geometry(), QRect(x, 328, 110, 15 * int(kkn[k - 1].count('\n')) + 25));
        }
    }
    QCOMPARE(v->Butn_Kkn[1]->height(), 55);

    // The lines are painted from what was computed, at every repaint.
    const QImage beel = v->grab().toImage();
    QCOMPARE(beel.pixelColor(294, 200), QColor(Qt::black));
    QCOMPARE(beel.pixelColor(600, 212), QColor(Qt::black));
}

void Tst_View::g212_klik_data()
{
    QTest::addColumn<QString>("knop");
    QTest::addColumn<QString>("link"); // the main window's couple afterwards
    QTest::addColumn<QString>("rech");
    QTest::addColumn<bool>("geef");
    // Gerrit is handed back: his first partnership is with Wil. Had Marie
    // been handed back, her couple with Gerrit would show.
    QTest::newRow("vader") << "Butn_Vadr_Link" << "A0003" << "A0004" << true;
    QTest::newRow("moeder geeft de vader") << "Butn_Moed_Link" << "A0003" << "A0004" << true;
    QTest::newRow("onbekende vader") << "Butn_Moed_Rech" << "" << "" << true;
    QTest::newRow("grootmoeder eerst opgeslagen") << "Butn_VaMo_Link" << "A0007" << "A0006" << true;
    QTest::newRow("oma geeft opa") << "Butn_MoMo_Link" << "A0008" << "A0009" << true;
    QTest::newRow("onbekend paar") << "Butn_MoMo_Rech" << "" << "" << true;
    QTest::newRow("kind") << "Butn_Kin1" << "A0011" << "A0021" << true;
    QTest::newRow("onbekend kind") << "Butn_Kin4" << "" << "" << true;
    QTest::newRow("kleinkinderen") << "Butn_Kkn1" << "A0001" << "A0002" << false;
    QTest::newRow("persoon") << "Butn_Pers_Link" << "A0001" << "A0002" << false;
    QTest::newRow("partner") << "Butn_Pers_Rech" << "A0001" << "A0002" << false;
}

void Tst_View::g212_klik()
{
    QFETCH(QString, knop);
    QFETCH(QString, link);
    QFETCH(QString, rech);
    QFETCH(bool, geef);
    Laad();
    auto *v = Open<TForm_G212>("A0001");
    v->findChild<QPushButton *>(knop)->click();
    QCOMPARE(m_hoof->wd_pers_link, Idx(link));
    if (!link.isEmpty())
        QCOMPARE(m_hoof->wd_pers_rech, Idx(rech));
    // A person handed back closes the view; "Persoon" and "Partner" only
    // close it, and the grandchildren do nothing.
    const bool dicht = geef || !knop.startsWith("Butn_Kkn");
    QCOMPARE(v->isVisible(), !dicht);
    if (dicht)
        QCOMPARE(v->result(), int(geef ? QDialog::Accepted : QDialog::Rejected));
}

void Tst_View::g212_kinderrij_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("bar_van");
    QTest::addColumn<int>("bar_tot");
    QTest::addColumn<QList<int>>("links");
    QTest::newRow("geen") << 0 << 623 << 513 << QList<int>{};
    QTest::newRow("een") << 1 << 568 << 576 << QList<int>{505};
    QTest::newRow("tien") << 10 << 73 << 1143
                          << QList<int>{10, 128, 246, 364, 482, 600, 718, 836, 954, 1072};
}

void Tst_View::g212_kinderrij()
{
    QFETCH(int, n);
    QFETCH(int, bar_van);
    QFETCH(int, bar_tot);
    QFETCH(QList<int>, links);
    QStringList pers{P("B0001", "Appel", "Ruud", "M"), P("B0002", "Peer", "Tine", "V")}, kind;
    for (int k = 1; k <= n; ++k) {
        kind << QStringLiteral("C%1").arg(k, 4, 10, QLatin1Char('0'));
        pers << P(kind.last(), "Appel", QStringLiteral("Kind%1").arg(k), "M");
    }
    Laad(pers, {Part_Regl("B0001", "B0002", "", "", "", "", kind)});
    auto *v = Open<TForm_G212>("B0001");
    QVERIFY(Heeft(v->ar_lijn, QLine(bar_van, 212, bar_tot, 212)));
    QList<int> zicht;
    for (int k = 1; k <= 10; ++k) {
        QVERIFY(!v->Butn_Kkn[size_t(k)]->isVisibleTo(v));
        if (v->Butn_Kin[size_t(k)]->isVisibleTo(v))
            zicht << v->Butn_Kin[size_t(k)]->x();
    }
    QCOMPARE(zicht, links);
    // Each child's drop runs 8 pixels right of its button's centre; no
    // other line reaches the children's row.
    QList<int> val;
    for (const QLine &l : v->ar_lijn)
        if (l.y2() == 232)
            val << l.x1();
    QList<int> drop;
    for (int x : links)
        drop << x + 63;
    QCOMPARE(val, drop);
}

void Tst_View::gen5_voorouders()
{
    Laad();
    m_hoof->wd_pers_gen5 = Idx("A0031"); // Kim, Piet's daughter
    auto *v = Open<TForm_Gen5>("A0031");
    QCOMPARE(v->windowTitle(), "5 Generaties");
    // 1200 wide, or as wide as a narrower screen, the rest scrolled.
    QCOMPARE(v->frameGeometry().width(), qMin(1200, v->screen()->availableGeometry().width()));
    const std::array<const char *, 32> code = {
        "",      "A0031", "A0011", "A0021", "A0001", "A0002", "",      "",
        "A0003", "A0005", "",      "A0010", "",      "",      "",      "",
        "A0007", "A0006", "A0008", "A0020", "",      "",      "",      ""};
    for (size_t n = 1; n <= 31; ++n)
        QCOMPARE(v->wd_voor[n], Idx(QLatin1String(code[n])));
    QCOMPARE(C(v, "Butn_Pers"), "Kim van den Berg");
    QCOMPARE(C(v, "Butn_Moed"), "Els Vos");
    QCOMPARE(C(v, "Butn_Omaa_01"), "Anna Dijk");
    QCOMPARE(C(v, "Butn_Opaa_02"), "??");
    QCOMPARE(C(v, "Butn_Over_04"), "Dina Dijk");
    QCOMPARE(C(v, "Butn_OvOv_01"), "Hendrik\r\nvan den Berg");
    QCOMPARE(C(v, "Butn_OvOv_04"), "Geert\r\nMol");
    QCOMPARE(C(v, "Butn_OvOV_08"), "??");
    QCOMPARE(v->Butn_Voor[16]->geometry(), QRect(16, 24, 70, 50));
    QCOMPARE(v->Butn_Voor[31]->geometry(), QRect(1096, 24, 70, 50));
    // The parents' connector: from the father's bottom for both parents.
    for (const QLine &l : {QLine(302, 297, 302, 332), QLine(880, 297, 880, 332),
                           QLine(302, 332, 880, 332), QLine(591, 332, 591, 368)})
        QVERIFY(Heeft(v->ar_lijn, l));
    QCOMPARE(v->ar_lijn.size(), size_t(15 * 4));
}

void Tst_View::gen5_onbekend()
{
    // Person 0, and a person who is his own father: a fixed number of
    // lookups either way.
    Laad({P("D0001", "Rond", "Kees", "M")},
         {Part_Regl("D0001", "X0001", "", "", "", "", {"D0001"})});
    auto *v = Open<TForm_Gen5>("D0001");
    for (int n = 1; n <= 31; ++n)
        QCOMPARE(v->Butn_Voor[size_t(n)]->text(), "??");

    delete m_vens;
    m_hoof->wd_pers_gen5 = 1;
    v = Open<TForm_Gen5>("D0001");
    QCOMPARE(C(v, "Butn_Pers"), "Kees Rond");
    QCOMPARE(C(v, "Butn_Vadr"), "Kees Rond");
    QCOMPARE(C(v, "Butn_OvOv_01"), "Kees\r\nRond");
    QCOMPARE(C(v, "Butn_Moed"), "??");
}

void Tst_View::gen5_klik_data()
{
    QTest::addColumn<QString>("pers"); // wd_pers_gen5
    QTest::addColumn<QString>("knop");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("rech");
    QTest::addColumn<bool>("geef");
    // Gerrit's first partnership is with Wil, Klaas's with Lies: had the
    // mother been handed back, her couple would show.
    QTest::newRow("moeder") << "A0001" << "Butn_Moed" << "A0003" << "A0004" << true;
    QTest::newRow("oma 02 geeft opa 02") << "A0001" << "Butn_Omaa_02" << "A0008" << "A0009" << true;
    QTest::newRow("onbekende eerste") << "A0031" << "Butn_Omaa_02" << "" << "" << true;
    QTest::newRow("betovergrootouder") << "A0031" << "Butn_OvOv_04" << "A0008" << "A0009" << true;
    QTest::newRow("persoon") << "A0001" << "Butn_Pers" << "A0031" << "" << false;
}

void Tst_View::gen5_klik()
{
    QFETCH(QString, pers);
    QFETCH(QString, knop);
    QFETCH(QString, link);
    QFETCH(QString, rech);
    QFETCH(bool, geef);
    Laad();
    m_hoof->wd_pers_gen5 = Idx(pers);
    auto *v = Open<TForm_Gen5>("A0031"); // Kim has no partnership
    v->findChild<QPushButton *>(knop)->click();
    QCOMPARE(m_hoof->wd_pers_link, Idx(link));
    if (!rech.isEmpty())
        QCOMPARE(m_hoof->wd_pers_rech, Idx(rech));
    QVERIFY(!v->isVisible());
    QCOMPARE(v->result(), int(geef ? QDialog::Accepted : QDialog::Rejected));
}

void Tst_View::gen5_achtergrond()
{
    // Beside the boxes, above, between and below them, a click does nothing.
    Laad();
    m_hoof->wd_pers_gen5 = Idx("A0001");
    auto *v = Open<TForm_Gen5>("A0031");
    for (const QPoint plek : {QPoint(600, 100), QPoint(5, 5), QPoint(50, 400), QPoint(1180, 420)}) {
        QWidget *doel = v->Vlak()->childAt(plek) ? nullptr : v->Vlak();
        QVERIFY2(doel, "the point must lie beside the boxes");
        QTest::mouseClick(doel, Qt::LeftButton, {}, plek);
        QVERIFY(v->isVisible());
        QCOMPARE(m_hoof->wd_pers_link, Idx("A0031"));
    }
}

// Four generations whose codes do not follow the generations: Wim's father
// Bart, his father Aart, his father Dirk. Karel is his own father; Ko and
// Jos are each other's father. Nel's mother Lien alone is known.
static const QStringList reek_pers = {
    P("A0009", "Meer, van der", "Aart", "M", "??-??-1890"),
    P("B0005", "Meer, van der", "Dirk", "M", "01-01-1860"),
    P("C0004", "Meer", "Wim", "M", "01-01-1950"),
    P("D0002", "Meer, van der", "Bart", "M", "12-03-1920", "05-06-1990"),
    P("E0001", "Vos", "Karel", "M"),
    P("E0002", "Vos", "Ko", "M"),
    P("E0003", "Vos", "Jos", "M"),
    P("E0004", "Vos", "Lien", "V"),
    P("E0005", "Vos", "Nel", "V")};
static const QStringList reek_part = {
    Part_Regl("A0009", "X0001", "", "", "", "", {"D0002"}),
    Part_Regl("B0005", "X0002", "", "", "", "", {"A0009"}),
    Part_Regl("D0002", "E0004", "", "", "", "", {"C0004"}),
    Part_Regl("E0001", "X0003", "", "", "", "", {"E0001"}),
    Part_Regl("E0002", "X0004", "", "", "", "", {"E0003"}),
    Part_Regl("E0003", "X0005", "", "", "", "", {"E0002"}),
    Part_Regl("E0004", "X0006", "", "", "", "", {"E0005"})};

void Tst_View::reek_data()
{
    QTest::addColumn<QString>("begin");
    QTest::addColumn<QStringList>("doop"); // column 1 of the rows, trimmed
    QTest::newRow("vier generaties") << "C0004" << QStringList{"Aart Maria", "Dirk Maria", "Wim Maria", "Bart Maria"};
    QTest::newRow("zonder vader") << "B0005" << QStringList{"Dirk Maria"};
    QTest::newRow("eigen vader") << "E0001" << QStringList{"Karel Maria"};
    QTest::newRow("kring") << "E0002" << QStringList{"Ko Maria", "Jos Maria"};
    QTest::newRow("moeder niet gevolgd") << "E0005" << QStringList{"Nel Maria"};
}

void Tst_View::reek()
{
    QFETCH(QString, begin);
    QFETCH(QStringList, doop);
    Laad(reek_pers, reek_part);
    auto *v = new TForm_Reek(m_hoof, m_hoof->Fami_Nu(), Idx(begin));
    m_vens = v;
    v->show();
    QStringList rij;
    for (int r = 0; r < v->StGr_Reek->rowCount(); ++r)
        rij << Trim_Rech(v->StGr_Reek->item(r, 1)->text());
    QCOMPARE(rij, doop);
}

void Tst_View::reek_kolommen_data()
{
    QTest::addColumn<int>("taal");
    QTest::addColumn<QString>("capt");
    QTest::addColumn<QStringList>("kop");
    QTest::newRow("nl") << 1 << "Stamreeks"
                        << QStringList{"Achternaam", "Doopnamen", "Geboren", "Overleden"};
    QTest::newRow("en") << 2 << "Lineage"
                        << QStringList{"Surname", "Baptismal name", "Born", "Died"};
}

void Tst_View::reek_kolommen()
{
    QFETCH(int, taal);
    QFETCH(QString, capt);
    QFETCH(QStringList, kop);
    Laad(reek_pers, reek_part);
    by_taal = uint8_t(taal);
    auto *v = new TForm_Reek(m_hoof, m_hoof->Fami_Nu(), Idx("C0004"));
    m_vens = v;
    v->show();
    QCOMPARE(v->windowTitle(), capt);
    QTableWidget *g = v->StGr_Reek;
    QCOMPARE(g->geometry(), QRect(16, 8, 460, 609));
    QCOMPARE(g->columnCount(), 4);
    for (int c = 0; c < 4; ++c) {
        QCOMPARE(g->horizontalHeaderItem(c)->text(), kop[c]);
        QCOMPARE(g->columnWidth(c), 100);
    }
    const QStringList rij[] = {
        // born more than 110 years ago without a recorded death
        {"van der Meer", "Aart Maria", "??-??-1890", "??-??-????"},
        {"van der Meer", "Dirk Maria", "01-01-1860", "??-??-????"},
        {"Meer                ", "Wim Maria", "01-01-1950", "          "},
        {"van der Meer", "Bart Maria", "12-03-1920", "05-06-1990"}};
    for (int r = 0; r < 4; ++r) {
        QCOMPARE(g->item(r, 0)->text(), rij[r][0]);
        QCOMPARE(g->item(r, 1)->text(), Vast_Lang(rij[r][1], 30));
        QCOMPARE(g->item(r, 2)->text(), rij[r][2]);
        QCOMPARE(g->item(r, 3)->text(), rij[r][3]);
    }
    QCOMPARE(g->editTriggers(), QAbstractItemView::NoEditTriggers);
}

void Tst_View::open_vanuit_hoof_data()
{
    QTest::addColumn<QString>("knop");
    QTest::addColumn<QString>("vens");
    QTest::addColumn<QString>("naam"); // the control that names the person shown
    QTest::addColumn<QString>("capt");
    QTest::newRow("2-1-2") << "Butn_G212" << "Form_G212" << "Butn_Pers_Rech" << "Anna Dijk";
    QTest::newRow("5 links") << "Butn_Gen5_Link" << "Form_Gen5" << "Butn_Pers" << "Jan van den Berg";
    QTest::newRow("5 rechts") << "Butn_Gen5_Rech" << "Form_Gen5" << "Butn_Pers" << "Anna Dijk";
    QTest::newRow("reeks links") << "Butn_Reek_Link" << "Form_Reek" << "" << "Jan Maria";
    QTest::newRow("reeks rechts") << "Butn_Reek_Rech" << "Form_Reek" << "" << "Anna Maria";
}

// The main window's buttons open each view modally on the couple on
// display; the view is gone when it has closed.
void Tst_View::open_vanuit_hoof()
{
    QFETCH(QString, knop);
    QFETCH(QString, vens);
    QFETCH(QString, naam);
    QFETCH(QString, capt);
    Laad();
    m_hoof->Naar_Pers(Idx("A0001"));
    QString gezien, tekst;
    QTimer::singleShot(0, [&] {
        QWidget *w = QApplication::activeModalWidget();
        if (!w)
            return;
        gezien = w->objectName();
        if (naam.isEmpty()) {
            auto *g = w->findChild<QTableWidget *>("StGr_Reek");
            tekst = Trim_Rech(g->item(0, 1)->text());
        } else {
            auto *v = qobject_cast<TForm_Lijn *>(w);
            if (!QTest::qWaitFor([v] { return !v->ar_lijn.empty(); }))
                return;
            tekst = v->findChild<QPushButton *>(naam)->text();
        }
        w->close();
    });
    m_hoof->findChild<QPushButton *>(knop)->click();
    QCOMPARE(gezien, vens);
    QCOMPARE(tekst, capt);
    QVERIFY(!m_hoof->findChild<QDialog *>());
    QCOMPARE(m_hoof->wd_pers_link, Idx("A0001"));
}

QTEST_MAIN(Tst_View)
#include "tst_view.moc"
