// Every program's --help and --version where there is no display, as over
// SSH or in a package check: they answer, in one language, and standard
// error stays empty.
#include <QProcess>
#include <QtTest>

// Runs each program as a child process with the display variables taken out of its environment,
// and checks what it prints. The data method builds a row per program and question: arguments,
// LANG, texts that must appear and texts that must not. The test method fetches a row, starts the
// program and compares. The forbidden texts are the other language's words, so a half-translated
// help fails too.
class Tst_Hulp : public QObject
{
    Q_OBJECT
private slots:
    void hulp_data();
    void hulp();
};

void Tst_Hulp::hulp_data()
{
    QTest::addColumn<QString>("prog");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("lang"); // LANG of the environment
    QTest::addColumn<QStringList>("wel");
    QTest::addColumn<QStringList>("niet");
    // Qt's own English, and the Dutch words every help of ours holds.
    const QStringList qt{"Usage:", "Options:", "Arguments:", "Displays", "[options]", "help-all"};
    const QStringList nl{"Gebruik:", "Opties:", "toont", "de map van de familie", " van "};
    const struct {
        const char *naam, *pad;
        bool lang; // has --lang
    } ar_prog[] = {{"telgboek", TELGBOEK_PROG, false},
                   {"telgboek-check", TELGBOEK_CHECK, true},
                   {"telgboek-relatie", TELGBOEK_RELATIE, true},
                   {"telgboek-chart", TELGBOEK_CHART, true},
                   {"telgboek-web", TELGBOEK_WEB, true},
                   {"telgboek-gedcom", TELGBOEK_GEDCOM, true}};
    for (const auto &p : ar_prog) {
        const QString n = QString::fromLatin1(p.naam);
        // C.UTF-8 names no language, and Dutch is expected then.
        QTest::newRow(qPrintable(n + " help")) << p.pad << QStringList{"--help"} << "C.UTF-8"
                                               << QStringList{"Gebruik:", "Opties:", "FOLDER"} << qt;
        QTest::newRow(qPrintable(n + " -h, Dutch environment"))
            << p.pad << QStringList{"-h"} << "nl_NL.UTF-8" << QStringList{"Gebruik:", "toont"}
            << qt;
        // telgboek has no --lang, so its English has to come from LANG=en_GB.UTF-8; the others get
        // "--lang en" against C.UTF-8, which alone would give Dutch.
        const QStringList en = p.lang ? QStringList{"--lang", "en", "--help"} : QStringList{"--help"};
        QTest::newRow(qPrintable(n + " help in English"))
            << p.pad << en << (p.lang ? "C.UTF-8" : "en_GB.UTF-8")
            << QStringList{"Usage:", "Options:", "shows this help", "FOLDER"} << nl;
        // The newline ends the match: were the version 1.2, an answer of 1.2.3 would not pass.
        QTest::newRow(qPrintable(n + " version"))
            << p.pad << QStringList{"--version"} << "C.UTF-8"
            << QStringList{n + " " TELGBOEK_VERSIE "\n"} << QStringList{"Gebruik"};
    }
}

void Tst_Hulp::hulp()
{
    QFETCH(QString, prog);
    QFETCH(QStringList, args);
    QFETCH(QString, lang);
    QFETCH(QStringList, wel);
    QFETCH(QStringList, niet);
    QProcessEnvironment omg = QProcessEnvironment::systemEnvironment();
    // LC_ALL, LC_MESSAGES and LANGUAGE would outrank the LANG set below; an inherited
    // QT_QPA_PLATFORM=offscreen could hide that a program needs a display.
    for (const char *n : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR",
                          "LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        omg.remove(QString::fromLatin1(n));
    omg.insert("LANG", lang);
    QProcess p;
    p.setProcessEnvironment(omg);
    p.start(prog, args);
    // Also false when the program could not be started.
    QVERIFY(p.waitForFinished(60000));
    const QString uit = QString::fromUtf8(p.readAllStandardOutput());
    const QString fout = QString::fromUtf8(p.readAllStandardError());
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    // Compared before the exit code, so that a failure shows the program's own message.
    QCOMPARE(fout, QString());
    QCOMPARE(p.exitCode(), 0);
    for (const QString &w : wel)
        QVERIFY2(uit.contains(w), qPrintable(w + " not in:\n" + uit));
    for (const QString &n : niet)
        QVERIFY2(!uit.contains(n), qPrintable(n + " in:\n" + uit));
}

QTEST_GUILESS_MAIN(Tst_Hulp)
#include "tst_hulp.moc"
