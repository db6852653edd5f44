// The manual window: the section of the current language, or nothing.
#include "Fixt.h"
#include "common/Unit_Glob.h"
#include "pictures/UnFo_Gbaw.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTest>

// Runs the manual window on a small manual file written per test. The table-driven test sets the
// language, opens the window and compares visibility and text; the other types into the window,
// closes it and checks that neither the file nor a newly opened window has changed.
class Tst_Gbaw : public QObject
{
    Q_OBJECT
private slots:
    // The language is a global that the English rows set to 2; typen() sets none itself and
    // expects the Dutch text.
    void cleanup() { by_taal = 1; }
    void tonen_data();
    void tonen();
    void typen();
};

// The empty line must survive as a blank line, while the <historie> line inside the English
// section must not be shown.
static const QStringList ar_twee = {"<nederlands>", "Welkom", "", "Klik op een foto.",
                                    "</nederlands>", "<english>", "Welcome", "<historie>",
                                    "Click a photo.", "</english>"};

void Tst_Gbaw::tonen_data()
{
    QTest::addColumn<int>("taal");
    QTest::addColumn<QStringList>("regels"); // empty: no manual
    QTest::addColumn<bool>("zicht");
    QTest::addColumn<QString>("text");

    QTest::newRow("Dutch") << 1 << ar_twee << true << "Welkom\n\nKlik op een foto.";
    QTest::newRow("English") << 2 << ar_twee << true << "Welcome\nClick a photo.";
    // A manual without the wanted section still shows the text field, only empty; without a manual
    // the field is hidden.
    QTest::newRow("no English section")
        << 2 << QStringList{"<nederlands>", "Welkom", "</nederlands>"} << true << "";
    QTest::newRow("no manual") << 1 << QStringList() << false << "";
}

void Tst_Gbaw::tonen()
{
    QFETCH(int, taal);
    QFETCH(QStringList, regels);
    QFETCH(bool, zicht);
    QFETCH(QString, text);

    Fixt_Dir dir;
    if (!regels.isEmpty())
        dir.Schr("Telgboek GBAW.txt", regels);
    by_taal = uint8_t(taal);
    TForm_Gbaw gbaw(nullptr, Lege_Fami(QDir::currentPath()));
    gbaw.show();
    QCOMPARE(gbaw.windowTitle(), "Gebruiksaanwijzing");
    QCOMPARE(gbaw.Memo_Gbaw->isVisible(), zicht);
    if (zicht)
        QCOMPARE(gbaw.Memo_Gbaw->toPlainText(), text);
}

// What the user types into the manual stays in the window.
void Tst_Gbaw::typen()
{
    Fixt_Dir dir;
    dir.Schr("Telgboek GBAW.txt", ar_twee);
    QFile file("Telgboek GBAW.txt");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    file.close();
    {
        TForm_Gbaw gbaw(nullptr, Lege_Fami(QDir::currentPath()));
        gbaw.show();
        // The keys land at the cursor, which is at the start of a fresh text, hence startsWith.
        QTest::keyClicks(gbaw.Memo_Gbaw, "extra");
        QVERIFY(gbaw.Memo_Gbaw->toPlainText().startsWith("extra"));
        gbaw.close();
    }
    // Read after the first window is destroyed, so a write on closing or in its destructor would
    // show up too.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), data);
    TForm_Gbaw gbaw(nullptr, Lege_Fami(QDir::currentPath()));
    gbaw.show();
    QCOMPARE(gbaw.Memo_Gbaw->toPlainText(), "Welkom\n\nKlik op een foto.");
}

QTEST_MAIN(Tst_Gbaw)
#include "tst_gbaw.moc"
