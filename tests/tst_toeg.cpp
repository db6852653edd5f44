// Screen readers and the keyboard: the names QAccessible reports for the
// controls in both languages, the Tab order of every window and the keys
// that press its commands.
#include "Fixt.h"
#include "common/Unit_Glob.h"
#include "family/Unit_Fami.h"
#include "main/UnFo_Hoof.h"
#include "pictures/UnFo_Foto.h"
#include "tools/Schr_Jpeg.h"
#include "views/Teke_Lijn.h"
#include "widgets/TImag.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

// Builds one line of Pers.txt out of twelve fields. The call name fills two neighbouring fields,
// the place is the same for everybody, and over lands in the ninth field, which stays empty for
// all but Gerrit.
static QString P(const QString &code, const QString &naam, const QString &roep,
                 const QString &gesl, const QString &gebo, const QString &over = "")
{
    return Pers_Regl({code, naam, roep, roep, gesl, gebo, "", "Zwolle", over, "", "", ""});
}

// Jan and Anna with three children, Piet with Ria and their Kim; Jan's
// parents Gerrit and Marie, Anna's unknown; Karel has nobody.
static void Schr_Fami(const Fixt_Dir &dir)
{
    // Karel (A0008) has a line here but occurs in no line of Part.txt, which makes him the person
    // without parents, partner or children that the Tab test needs.
    dir.Schr("Pers.txt",
             {"Personen", P("A0001", "Berg, van den", "Jan", "M", "12-03-1950"),
              P("A0002", "Dijk", "Anna", "V", "01-05-1952"),
              P("A0003", "Berg, van den", "Piet", "M", "01-02-1975"),
              P("A0004", "Berg, van den", "Els", "V", "03-04-1977"),
              P("A0005", "Berg, van den", "Kees", "M", "01-01-1980"),
              P("A0006", "Berg, van den", "Gerrit", "M", "05-06-1920", "07-08-1990"),
              P("A0007", "Jong, de", "Marie", "V", "01-01-1922"),
              P("A0008", "Veen", "Karel", "M", "01-01-1980"),
              P("A0009", "Post", "Ria", "V", "01-01-1976"),
              P("A0010", "Berg, van den", "Kim", "V", "01-01-2000")});
    // The two codes at the front are the couple and the list at the end holds their children. The
    // order of that list decides the numbering of the child buttons: Piet, Els and Kees become
    // Butn_Kin1, Butn_Kin2 and Butn_Kin3, and the expected names and codes below count on it.
    dir.Schr("Part.txt",
             {"Partners", Part_Regl("A0001", "A0002", "", "", "", "", {"A0003", "A0004", "A0005"}),
              Part_Regl("A0006", "A0007", "", "", "", "", {"A0001"}),
              Part_Regl("A0003", "A0009", "", "", "", "", {"A0010"})});
    // One small plain image serves for every picture, since the tests look at names, focus and
    // letters and not at pixels. The files ending in A and B are the ones that foto_pijl browses
    // through.
    QImage beel(24, 36, QImage::Format_RGB888);
    beel.fill(Qt::green);
    // Els has no picture; the couple has lettered ones.
    for (const char *code : {"A0001", "A0002", "A0001A0002", "A0001A0002A", "A0001A0002B", "A0003",
                             "A0005", "A0006", "A0007", "Vlag Nederland", "Vlag Canada"})
        Schr_Jpeg(QStringLiteral("Foto/%1.jpg").arg(code), beel);
    // Only Jan gets a text, so Memo_Link is a Tab stop for the first couple while the right side
    // has none.
    dir.Schr("Text/A0001.txt", {"<nederlands>", "Over Jan.", "</nederlands>"});
    // Two history files give the life course window its two check boxes, ChBx_His1 and ChBx_His2,
    // in the expected Tab order. Another file here would change that list.
    dir.Schr("Hist/Hist Sport.txt", {"01-01-1960 Spelen"});
    dir.Schr("Hist/Hist Wereld.txt", {"01-01-1969 Maan"});
    dir.Schr("Telgboek GBAW.txt", {"<nederlands>", "Uitleg", "</nederlands>"});
}

static QString Naam(QWidget *w)
{
    // Qt keeps the interface in its own cache and owns it, so it must not be deleted here.
    QAccessibleInterface *toeg = QAccessible::queryAccessibleInterface(w);
    return toeg ? toeg->text(QAccessible::Name) : QStringLiteral("<none>");
}

// Presses Tab from the focused control once per control of a window's Tab
// order, then Shift+Tab once, and lists where the focus went.
static QStringList Rond(QWidget *vens, qsizetype n)
{
    QStringList gang;
    // The loop runs n + 1 times. With three controls, passes 0, 1 and 2 send Tab and pass 3 sends
    // Shift+Tab.
    for (qsizetype i = 0; i <= n; ++i) {
        // The focused control is asked for again on each pass, because the key has to go to the
        // control that the previous press reached. The window must have a focused control before
        // Rond is called.
        QTest::keyClick(vens->focusWidget(), i < n ? Qt::Key_Tab : Qt::Key_Backtab);
        gang << (vens->focusWidget() ? vens->focusWidget()->objectName() : QString());
    }
    return gang;
}

// What Rond gives for a window in Tab order volg, started on its first
// control: round to the first again, then back to the last.
static QStringList Rond_Volg(const QStringList &volg)
{
    // For the order A, B, C this gives B, C, A, C: two steps on, the step that comes round to A,
    // and the step back to C. The order must hold at least one name, as first and last need an
    // element.
    return volg.mid(1) << volg.first() << volg.last();
}

// QtTest calls init and cleanup around every data row, so each row works with its own folder and
// main window. The tests call Start themselves, and those about other windows go through Open,
// which runs a piece of the test inside the modal window.
class Tst_Toeg : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void hoof_namen_data();
    void hoof_namen();
    void hoof_vlag();
    void hoof_tab_data();
    void hoof_tab();
    void hoof_toets_data();
    void hoof_toets();
    void vens_namen_data();
    void vens_namen();
    void vens_tab_data();
    void vens_tab();
    void vens_toets_data();
    void vens_toets();
    void foto_pijl();

private:
    // Creates and shows the main window on the written family and returns once it has started up
    // and is active. W and Open use m_hoof without a check, so this comes first in each test.
    void Start();
    QWidget *W(const QString &naam) const;
    // Opens the window that control knop opens, the keyboard's way, and
    // runs doen on it once it is filled; the window is closed afterwards
    // unless doen closed it. False when no window came up.
    bool Open(const QString &knop, const std::function<void(QDialog *)> &doen);

    // Both objects are owned by this class: m_dir lives from init to cleanup, m_hoof from Start to
    // cleanup.
    Fixt_Dir *m_dir = nullptr;
    TForm_Hoof *m_hoof = nullptr;
};

void Tst_Toeg::init()
{
    // Ages depend on the day, so it is pinned. Jan, born on 12-03-1950, is 76 on 15-12-2026, which
    // is the age that the row "age" expects.
    Zet_Vand(QDate(2026, 12, 15));
    m_dir = new Fixt_Dir;
    Schr_Fami(*m_dir);
}

void Tst_Toeg::cleanup()
{
    // Also runs after a test that stopped halfway. The window goes before the folder it was opened
    // on, and both pointers are cleared so that the next round starts from null.
    delete m_hoof;
    m_hoof = nullptr;
    delete m_dir;
    m_dir = nullptr;
    Wis_Stat();
}

void Tst_Toeg::Start()
{
    m_hoof = new TForm_Hoof(QDir::currentPath());
    Fixt_Hoof(m_hoof);
    // No test here expects a message, so one that does appear ends the run with its text.
    m_hoof->meld = [](const QString &st) { qFatal("message: %s", qPrintable(st)); };
    m_hoof->show();
    // Start-up is not finished when show returns. Waiting runs the event loop until the window
    // says it has started, and only then are the controls worth asking for.
    if (!QTest::qWaitFor([this] { return m_hoof->Gestart(); }))
        qFatal("start-up did not run");
    // Qt reports a focused widget only in the active window, so the focus checks and the key
    // presses would fail without this.
    m_hoof->activateWindow();
    if (!QTest::qWaitFor([this] { return m_hoof->isActiveWindow(); }))
        qFatal("the main window did not become active");
}

// Finds a control by its object name, at whatever depth it sits. QVERIFY cannot be used in a
// function that returns a value, so a wrong name in a data row ends the run here instead of
// handing a null pointer to the caller.
QWidget *Tst_Toeg::W(const QString &naam) const
{
    QWidget *w = m_hoof->findChild<QWidget *>(naam);
    if (!w)
        qFatal("no control %s", qPrintable(naam));
    return w;
}

bool Tst_Toeg::Open(const QString &knop, const std::function<void(QDialog *)> &doen)
{
    bool bl_open = false;
    // The timer has to be set before the key is pressed. The press does not return while the modal
    // window runs its own event loop, and it is that loop that fires the timer and so runs doen
    // with the window open.
    QTimer::singleShot(0, [&] {
        auto *vens = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!vens)
            return;
        // The generation views fill themselves from their timer.
        auto *lijn = qobject_cast<TForm_Lijn *>(vens);
        // A window that does not become active, or a generation view that stays without lines,
        // leaves bl_open false. In that case doen is skipped, but the window is still closed below
        // so that the key press can return.
        bl_open = QTest::qWaitFor([vens] { return vens->isActiveWindow(); })
                  && (!lijn || QTest::qWaitFor([lijn] { return !lijn->ar_lijn.empty(); }));
        // doen may press a key that closes the window, and the window may then be destroyed. The
        // guarded pointer turns null in that case, so the check below does not touch a dead
        // object.
        QPointer<QDialog> blijf(vens);
        if (bl_open)
            doen(vens);
        if (blijf && blijf->isVisible())
            blijf->reject();
    });
    // Space goes to the focused control of the main window, so a control that can be clicked but
    // not pressed by key fails here. By the time the press returns, the lambda has filled in
    // bl_open.
    QWidget *w = W(knop);
    w->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w, Qt::Key_Space);
    return bl_open;
}

void Tst_Toeg::hoof_namen_data()
{
    QTest::addColumn<QString>("knop");
    QTest::addColumn<QString>("nl");
    QTest::addColumn<QString>("en");
    QTest::newRow("person's picture") << "Imag_Link" << "Foto van Jan van den Berg"
                                      << "Photo of Jan van den Berg";
    QTest::newRow("couple's picture") << "Imag_Trou" << "Foto van Jan van den Berg en Anna Dijk"
                                      << "Photo of Jan van den Berg and Anna Dijk";
    QTest::newRow("mother's picture") << "Imag_Moed_Link" << "Foto van Marie de Jong"
                                      << "Photo of Marie de Jong";
    // Anna's parents are in no line of Part.txt, so the right-hand side shows the word for an
    // unknown person in both languages.
    QTest::newRow("unknown parent's empty picture")
        << "Imag_Vadr_Rech" << "Foto van Onbekend" << "Photo of Unknown";
    QTest::newRow("child's picture") << "Imag_Kin3" << "Foto van Kees van den Berg"
                                     << "Photo of Kees van den Berg";
    // The flag is named after the language it switches to, in that language itself: "English"
    // while the program speaks Dutch.
    QTest::newRow("flag") << "Imag_Vlag" << "English" << "Nederlands";
    QTest::newRow("parents") << "Butn_Oudr_Link" << "Ouders: Gerrit van den Berg en Marie de Jong"
                             << "Parents: Gerrit van den Berg and Marie de Jong";
    QTest::newRow("unknown parents") << "Butn_Oudr_Rech" << "Ouders: Onbekend en Onbekend"
                                     << "Parents: Unknown and Unknown";
    QTest::newRow("child") << "Butn_Kin1" << "Kind: Piet (1975)" << "Child: Piet (1975)";
    QTest::newRow("text") << "Memo_Link" << "Tekst over Jan van den Berg"
                          << "Text about Jan van den Berg";
    QTest::newRow("2-1-2") << "Butn_G212" << "2-1-2 Generaties" << "2-1-2 Generations";
    QTest::newRow("command by its caption") << "Butn_Pers_Naam" << "Personen op Achternaam"
                                            << "Persons by Surname";
    QTest::newRow("age") << "Labl_Lftd_Link" << "76 jaar" << "76 years";
}

// Each name in Dutch, and in English after the flag was pressed.
void Tst_Toeg::hoof_namen()
{
    // The second press of the flag brings Dutch back, which shows that the names are set again at
    // each switch and not only the first time. The handler is called directly here; pressing the
    // flag by key is tested in hoof_vlag.
    QFETCH(QString, knop);
    QFETCH(QString, nl);
    QFETCH(QString, en);
    Start();
    QCOMPARE(Naam(W(knop)), nl);
    m_hoof->Imag_VlagClick();
    QCOMPARE(Naam(W(knop)), en);
    m_hoof->Imag_VlagClick();
    QCOMPARE(Naam(W(knop)), nl);
}

// A picture is a button to a screen reader, which can press it, and to
// the keyboard.
void Tst_Toeg::hoof_vlag()
{
    Start();
    QAccessibleInterface *toeg = QAccessible::queryAccessibleInterface(W("Imag_Vlag"));
    QVERIFY(toeg);
    QCOMPARE(toeg->role(), QAccessible::Button);
    QVERIFY(toeg->state().focusable);
    QAccessibleActionInterface *actie = toeg->actionInterface();
    QVERIFY(actie);
    QVERIFY(actie->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // The language starts at 1, Dutch, and each press flips it: the accessible action makes it 2,
    // the keypad's Enter 1 and Space 2 again. The name is read through the interface fetched
    // before the switch, so it has to follow the language.
    actie->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(by_taal, 2);
    QCOMPARE(toeg->text(QAccessible::Name), "Nederlands");
    W("Imag_Vlag")->setFocus(Qt::TabFocusReason);
    QVERIFY(W("Imag_Vlag")->hasFocus());
    QTest::keyClick(W("Imag_Vlag"), Qt::Key_Enter);
    QCOMPARE(by_taal, 1);
    QTest::keyClick(W("Imag_Vlag"), Qt::Key_Space);
    QCOMPARE(by_taal, 2);
    QCOMPARE(Naam(W("Labl_GbLi")), "Born");
    // A held key switches once: its repeats do nothing.
    QKeyEvent herh(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    // QTest::keyClick makes no repeats, so the event is built by hand with its auto-repeat flag
    // on. If the flag acted on it, the language would fall back to 1.
    QApplication::sendEvent(W("Imag_Vlag"), &herh);
    QCOMPARE(by_taal, 2);
}

void Tst_Toeg::hoof_tab_data()
{
    QTest::addColumn<QString>("pers");
    QTest::addColumn<QStringList>("volg");
    // The nine commands that close the Tab order of both rows, whoever is shown.
    const QStringList ondr = {"Imag_Vlag",      "Butn_Gbaw",      "Butn_Zoek",
                              "Butn_Pers_Naam", "Butn_Pers_Doop", "Butn_Pers_Chro",
                              "Butn_Pers_Lftd", "Butn_Pers_Kaln", "Butn_Verw"};
    // Down the left side, through the marriage and the children row by
    // row, down the right side and along the command bar; what is hidden
    // (Els's picture, Anna's text) is passed over.
    QTest::newRow("couple with children")
        << "A0001"
        << QStringList{"Imag_Vadr_Link", "Imag_Moed_Link", "Butn_Oudr_Link", "Imag_Link",
                       "Butn_Levn_Link", "Butn_Gen5_Link", "Butn_Reek_Link", "Memo_Link",
                       "Imag_Trou",      "Butn_G212",      "Imag_Kin1",      "Butn_Kin1",
                       "Butn_Kin2",      "Imag_Kin3",      "Butn_Kin3",      "Imag_Vadr_Rech",
                       "Imag_Moed_Rech", "Butn_Oudr_Rech", "Imag_Rech",      "Butn_Reek_Rech",
                       "Butn_Gen5_Rech", "Butn_Levn_Rech"}
               + ondr;
    // Karel has no picture, text, partner or children, so four commands on the left remain before
    // the command bar. The parents button stays a Tab stop although his parents are unknown.
    QTest::newRow("alone") << "A0008"
                           << QStringList{"Butn_Oudr_Link", "Butn_Levn_Link", "Butn_Gen5_Link",
                                          "Butn_Reek_Link"}
                                  + ondr;
}

// Tab visits every visible command once, in layout order, and comes back
// round; Shift+Tab goes back.
void Tst_Toeg::hoof_tab()
{
    QFETCH(QString, pers);
    QFETCH(QStringList, volg);
    Start();
    // Persons are numbered from 1, and wd_aant_pers is one past the last number.
    for (uint32_t i = 1; i < Fa().wd_aant_pers; ++i)
        if (Fa().ar_pers[i].st_code() == pers)
            m_hoof->Naar_Pers(i);
    W(volg.first())->setFocus(Qt::TabFocusReason);
    QCOMPARE(Rond(m_hoof, volg.size()), Rond_Volg(volg));
}

void Tst_Toeg::hoof_toets_data()
{
    QTest::addColumn<QString>("knop");
    QTest::addColumn<int>("toets");
    QTest::addColumn<QString>("pers");
    // Key_Return is the main Enter key and Key_Enter the one on the keypad. Qt sees them as two
    // keys, so both get a row.
    QTest::newRow("child by Enter") << "Butn_Kin2" << int(Qt::Key_Return) << "A0004";
    QTest::newRow("child by Space") << "Butn_Kin3" << int(Qt::Key_Space) << "A0005";
    QTest::newRow("child by the keypad's Enter") << "Butn_Kin1" << int(Qt::Key_Enter) << "A0003";
    QTest::newRow("parents by Enter") << "Butn_Oudr_Link" << int(Qt::Key_Return) << "A0006";
}

void Tst_Toeg::hoof_toets()
{
    QFETCH(QString, knop);
    QFETCH(int, toets);
    QFETCH(QString, pers);
    Start();
    W(knop)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(W(knop), Qt::Key(toets));
    QCOMPARE(m_hoof->st_pers_link, pers);
    // The focus stays on the command while the new couple still has it.
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus && focus->isVisible());
    // The new couple may have fewer children and so no longer show the pressed button: Els,
    // reached by Butn_Kin2, has none. Then it is enough that some visible control has the focus.
    if (W(knop)->isVisible())
        QCOMPARE(focus, W(knop));
}

void Tst_Toeg::vens_namen_data()
{
    QTest::addColumn<QString>("knop");
    QTest::addColumn<QString>("naam");
    QTest::addColumn<QString>("nl");
    QTest::addColumn<QString>("en");
    QTest::newRow("photo") << "Imag_Trou" << "Imag_Albm" << "Foto van Jan van den Berg en Anna Dijk"
                           << "Photo of Jan van den Berg and Anna Dijk";
    QTest::newRow("next photo") << "Imag_Trou" << "Butn_Rech" << "Volgende foto" << "Next photo";
    QTest::newRow("manual") << "Butn_Gbaw" << "Memo_Gbaw" << "Handleiding" << "Manual";
    // The child's button names the couple, Piet with Ria, and the button for the grandchildren
    // lists their Kim.
    QTest::newRow("2-1-2 child and partner") << "Butn_G212" << "Butn_Kin1"
                                             << "Piet van den Berg en Ria Post"
                                             << "Piet van den Berg and Ria Post";
    QTest::newRow("2-1-2 grandchildren") << "Butn_G212" << "Butn_Kkn1" << "Kleinkinderen: Kim"
                                         << "Grandchildren: Kim";
    QTest::newRow("2-1-2 unknown") << "Butn_G212" << "Butn_Vadr_Rech" << "Onbekend" << "Unknown";
    QTest::newRow("5 generations, two-line caption")
        << "Butn_Gen5_Link" << "Butn_OvOv_01" << "Onbekend" << "Unknown";
    QTest::newRow("5 generations, father") << "Butn_Gen5_Link" << "Butn_Vadr"
                                           << "Gerrit van den Berg" << "Gerrit van den Berg";
    QTest::newRow("lineage") << "Butn_Reek_Link" << "StGr_Reek" << "Stamreeks" << "Lineage";
    QTest::newRow("life course") << "Butn_Levn_Link" << "StGr_Levn" << "Levensloop"
                                 << "Life cycle";
    QTest::newRow("history themes") << "Butn_Levn_Link" << "GrBx_Hist" << "Historie" << "History";
    QTest::newRow("list") << "Butn_Pers_Naam" << "StGr_Pers" << "Personen op Achternaam"
                          << "Persons by Surname";
    QTest::newRow("search field") << "Butn_Zoek" << "Edit_Zoek" << "Zoek naar" << "Search for";
    QTest::newRow("search results") << "Butn_Zoek" << "StGr_Pers" << "Gevonden personen"
                                    << "Persons found";
}

// Every window names its controls in the language of its opening.
void Tst_Toeg::vens_namen()
{
    QFETCH(QString, knop);
    QFETCH(QString, naam);
    QFETCH(QString, nl);
    QFETCH(QString, en);
    Start();
    // The flag only toggles, so it is pressed only when the language differs from the one wanted:
    // not for 1, once for 2. The window is opened anew for each language.
    for (uint8_t taal : {1, 2}) {
        if (by_taal != taal)
            m_hoof->Imag_VlagClick();
        QString gezien = QStringLiteral("<no window>");
        QVERIFY(Open(knop, [&](QDialog *vens) {
            QWidget *w = vens->findChild<QWidget *>(naam);
            gezien = w ? Naam(w) : QStringLiteral("<no control>");
        }));
        QCOMPARE(gezien, taal == 1 ? nl : en);
    }
}

void Tst_Toeg::vens_tab_data()
{
    QTest::addColumn<QString>("knop");
    QTest::addColumn<QStringList>("volg");
    QStringList gen5;
    // Object names are compared letter for letter, so the eighth button is listed with its own
    // spelling. The others are padded to two digits, as in Butn_OvOv_03. With the rows of 8, 4, 2
    // and 1 that follow, the view has 31 stops.
    for (int k = 1; k <= 16; ++k)
        gen5 << (k == 8 ? QStringLiteral("Butn_OvOV_08")
                        : QStringLiteral("Butn_OvOv_%1").arg(k, 2, 10, QLatin1Char('0')));
    for (int k = 1; k <= 8; ++k)
        gen5 << QStringLiteral("Butn_Over_%1").arg(k, 2, 10, QLatin1Char('0'));
    gen5 << "Butn_Opaa_01" << "Butn_Omaa_01" << "Butn_Opaa_02" << "Butn_Omaa_02" << "Butn_Vadr"
         << "Butn_Moed" << "Butn_Pers";
    // Row by row, left to right; the window opens on the first control.
    QTest::newRow("2-1-2")
        << "Butn_G212"
        << QStringList{"Butn_VaVa_Link", "Butn_VaMo_Link", "Butn_MoVa_Link", "Butn_MoMo_Link",
                       "Butn_VaVa_Rech", "Butn_VaMo_Rech", "Butn_MoVa_Rech", "Butn_MoMo_Rech",
                       "Butn_Vadr_Link", "Butn_Moed_Link", "Butn_Vadr_Rech", "Butn_Moed_Rech",
                       "Butn_Pers_Link", "Butn_Pers_Rech", "Butn_Kin1",      "Butn_Kin2",
                       "Butn_Kin3",      "Butn_Kkn1"};
    QTest::newRow("5 generations") << "Butn_Gen5_Link" << gen5;
    QTest::newRow("life course") << "Butn_Levn_Link"
                                 << QStringList{"StGr_Levn", "ChBx_His1", "ChBx_His2"};
    // The search keeps its designed order, and Tab leaves the filled grid.
    QTest::newRow("search") << "Butn_Zoek" << QStringList{"Edit_Zoek", "StGr_Pers", "Butn_Zoek"};
    QTest::newRow("photo") << "Imag_Trou" << QStringList{"Imag_Albm", "Butn_Link", "Butn_Rech"};
}

void Tst_Toeg::vens_tab()
{
    QFETCH(QString, knop);
    QFETCH(QStringList, volg);
    Start();
    QString eerst;
    QStringList rond;
    // The lambda only records. A QCOMPARE inside it would return from the lambda and not from the
    // test, so the comparing is done after Open.
    QVERIFY(Open(knop, [&](QDialog *vens) {
        eerst = vens->focusWidget() ? vens->focusWidget()->objectName() : QString();
        // Only the search window has this field. Searching for "berg" fills the grid first, so
        // that Rond meets a grid with rows in it, and the focus has to be back on the field, the
        // first in the order, when Rond starts.
        if (auto *edit = vens->findChild<QLineEdit *>("Edit_Zoek")) {
            edit->setText("berg");
            QTest::keyClick(edit, Qt::Key_Return);
        }
        rond = Rond(vens, volg.size());
    }));
    QCOMPARE(eerst, volg.first());
    QCOMPARE(rond, Rond_Volg(volg));
}

void Tst_Toeg::vens_toets_data()
{
    QTest::addColumn<QString>("knop");
    QTest::addColumn<QString>("naam");
    QTest::addColumn<int>("toets");
    QTest::addColumn<QString>("pers");
    QTest::newRow("2-1-2 child by Space") << "Butn_G212" << "Butn_Kin2" << int(Qt::Key_Space)
                                          << "A0004";
    // Marie is pressed, yet A0006 is expected: the main window shows her couple, with Gerrit on
    // the left. In the same way Anna's button in the last row gives A0001.
    QTest::newRow("2-1-2 mother's button by Enter") << "Butn_G212" << "Butn_Moed_Link"
                                                << int(Qt::Key_Return) << "A0006";
    QTest::newRow("5 generations father by Enter") << "Butn_Gen5_Link" << "Butn_Vadr"
                                                   << int(Qt::Key_Enter) << "A0006";
    QTest::newRow("2-1-2 person by Enter closes") << "Butn_G212" << "Butn_Pers_Rech"
                                                  << int(Qt::Key_Return) << "A0001";
}

// A focused person in a view is pressed by the keyboard: the main window
// moves to the person handed back and the view closes.
void Tst_Toeg::vens_toets()
{
    QFETCH(QString, knop);
    QFETCH(QString, naam);
    QFETCH(int, toets);
    QFETCH(QString, pers);
    Start();
    bool bl_dicht = false;
    QVERIFY(Open(knop, [&](QDialog *vens) {
        QWidget *w = vens->findChild<QWidget *>(naam);
        w->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w, Qt::Key(toets));
        // Read inside the lambda, because Open closes a window that is still visible afterwards
        // and would hide the difference.
        bl_dicht = !vens->isVisible();
    }));
    QVERIFY(bl_dicht);
    QCOMPARE(m_hoof->st_pers_link, pers);
}

// In the photo window the arrow keys browse also from a focused button,
// Enter presses the button, and Space on the photograph closes it.
void Tst_Toeg::foto_pijl()
{
    Start();
    QStringList lett;
    bool bl_dicht = false;
    QVERIFY(Open("Imag_Trou", [&](QDialog *vens) {
        auto *foto = qobject_cast<TForm_Foto *>(vens);
        // Focuses a control, sends it one key and notes the letter of the photo then shown, so
        // lett gets one entry for each press.
        const auto toets = [&](const char *naam, Qt::Key k) {
            QWidget *w = vens->findChild<QWidget *>(naam);
            w->setFocus(Qt::TabFocusReason);
            QTest::keyClick(w, k);
            lett << foto->st_foto_lett;
        };
        // The letters run as follows: Right shows A, Enter on the next button B, Left A again.
        // Space on the previous button stays at A, Right on the photograph gives B, and the last
        // Space closes the window with B still noted.
        toets("Butn_Rech", Qt::Key_Right);
        toets("Butn_Rech", Qt::Key_Return);
        toets("Butn_Rech", Qt::Key_Left);
        toets("Butn_Link", Qt::Key_Space);
        toets("Imag_Albm", Qt::Key_Right);
        toets("Imag_Albm", Qt::Key_Space);
        bl_dicht = !vens->isVisible();
    }));
    // The list stands in brackets of its own because the macro would otherwise split it at its
    // commas.
    QCOMPARE(lett, (QStringList{"A", "B", "A", "A", "B", "B"}));
    QVERIFY(bl_dicht);
}

QTEST_MAIN(Tst_Toeg)
#include "tst_toeg.moc"
