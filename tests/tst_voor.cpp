// The sample family that ships with the program loads cleanly and can be
// walked person by person in both languages.
#include "Fixt.h"
#include "common/Unit_Glob.h"
#include "family/Lees_Fami.h"
#include "family/Unit_Fami.h"
#include "main/UnFo_Hoof.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>

// Checks the sample family as data and then on screen. laden loads the folder and tests the
// partner lines and their references through Fa(); wandelen hands the same folder to a main window
// and visits each person in languages 1 and 2. Shared state is cleared once, after the last test,
// not between the two.
class Tst_Voor : public QObject
{
    Q_OBJECT
private slots:
    void cleanupTestCase() { Wis_Stat(); }
    void laden();
    void wandelen();
};

void Tst_Voor::laden()
{
    QCOMPARE(Laad_Map(QStringLiteral(TELGBOEK_VOORBEELD)), QStringList());
    QVERIFY(Fixt_Fami());
    // Slot 0 holds no person, so a count of 66 means persons 1 to 65.
    QCOMPARE(Fa().wd_aant_pers, 66);
    int tien = 0, vrouw_eerst = 0;
    for (unsigned i = 1; i < Fa().wd_aant_part; ++i) {
        tien += Fa().ar_part[i].by_telk == 10;
        vrouw_eerst += Fa().ar_pers[Fa().ar_part[i].wd_cod1].st_gesl() == QLatin1String("V");
        // Lines whose first code is A0000 may lack a partner; on the others both codes must
        // resolve to a nonzero index.
        if (Fa().ar_part[i].st_cod1() != QLatin1String("A0000")) {
            QVERIFY(Fa().ar_part[i].wd_cod1 != 0);
            QVERIFY(Fa().ar_part[i].wd_cod2 != 0);
        }
        for (int k = 1; k <= Fa().ar_part[i].by_telk; ++k)
            QVERIFY(Fa().ar_part[i].ar_kind[size_t(k)] != 0);
    }
    QCOMPARE(tien, 1);
    QVERIFY(vrouw_eerst >= 1);
}

void Tst_Voor::wandelen()
{
    TForm_Hoof hoof(QStringLiteral(TELGBOEK_VOORBEELD));
    QStringList meld;
    // Set before show(), so messages raised during start-up are caught too.
    hoof.meld = [&meld](const QString &st) { meld << st; };
    hoof.show();
    QVERIFY(QTest::qWaitFor([&hoof] { return hoof.Gestart(); }));
    QCOMPARE(meld, QStringList());
    for (uint8_t taal : {1, 2}) {
        // The click switches language, so it is skipped when by_taal already matches.
        if (by_taal != taal)
            hoof.Imag_VlagClick();
        for (uint32_t i = 1; i < hoof.Fami_Nu()->wd_aant_pers; ++i) {
            hoof.Naar_Pers(i);
            const QString naam = hoof.findChild<QLabel *>("Labl_Naam_Link")->text();
            QVERIFY2(!naam.isEmpty() && naam != QLatin1String("??"), qPrintable(hoof.Fami_Nu()->ar_pers[i].st_code()));
            // The person asked for stands on one of the two sides.
            QVERIFY(hoof.wd_pers_link == i || (hoof.bl_vind_part && hoof.wd_pers_rech == i));
        }
    }
    QCOMPARE(hoof.findChild<QPushButton *>("Butn_Gbaw")->text(), "Manual");
    // by_taal is global and outlives the window; the loop left it at 2.
    by_taal = 1;
    hoof.hide(); // nothing is written: the window is not closed
}

QTEST_MAIN(Tst_Voor)
#include "tst_voor.moc"
