// The sample family that ships with the program loads cleanly and can be
// walked person by person in both languages.
#include "common/Unit_Glob.h"
#include "family/Lees_Fami.h"
#include "family/Unit_Fami.h"
#include "main/UnFo_Hoof.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>

class Tst_Voor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(QDir::setCurrent(QStringLiteral(TELGBOEK_VOORBEELD))); }
    void laden();
    void wandelen();
};

void Tst_Voor::laden()
{
    QStringList meld;
    const Meld_Func func = [&meld](const QString &st) { meld << st; };
    QVERIFY(Lees_Pers(func));
    QVERIFY(Lees_Part(func));
    Vuln_Oudr();
    QCOMPARE(meld, QStringList());
    QCOMPARE(wd_aant_pers, 66);
    int tien = 0, vrouw_eerst = 0;
    for (unsigned i = 1; i < wd_aant_part; ++i) {
        tien += ar_part[i].by_telk == 10;
        vrouw_eerst += ar_pers[ar_part[i].wd_cod1].st_gesl == QLatin1String("V");
        if (ar_part[i].st_cod1 != QLatin1String("A0000")) {
            QVERIFY(ar_part[i].wd_cod1 != 0);
            QVERIFY(ar_part[i].wd_cod2 != 0);
        }
        for (int k = 1; k <= ar_part[i].by_telk; ++k)
            QVERIFY(ar_part[i].ar_kind[size_t(k)] != 0);
    }
    QCOMPARE(tien, 1);
    QVERIFY(vrouw_eerst >= 1);
}

void Tst_Voor::wandelen()
{
    TForm_Hoof hoof;
    QStringList meld;
    hoof.meld = [&meld](const QString &st) { meld << st; };
    hoof.show();
    QVERIFY(QTest::qWaitFor([&hoof] { return hoof.Gestart(); }));
    QCOMPARE(meld, QStringList());
    for (uint8_t taal : {1, 2}) {
        if (by_taal != taal)
            hoof.Imag_VlagClick();
        for (uint16_t i = 1; i < wd_aant_pers; ++i) {
            hoof.Naar_Pers(i);
            const QString naam = hoof.findChild<QLabel *>("Labl_Naam_Link")->text();
            QVERIFY2(!naam.isEmpty() && naam != QLatin1String("??"), qPrintable(ar_pers[i].st_code));
            // The person asked for stands on one of the two sides.
            QVERIFY(hoof.wd_pers_link == i || (hoof.bl_vind_part && hoof.wd_pers_rech == i));
        }
    }
    QCOMPARE(hoof.findChild<QPushButton *>("Butn_Gbaw")->text(), "Manual");
    by_taal = 1;
    hoof.hide(); // nothing is written: the window is not closed
}

QTEST_MAIN(Tst_Voor)
#include "tst_voor.moc"
