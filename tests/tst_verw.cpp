// How two persons are related: the search over a made-up family that has
// every case, the words beyond it, the program and the window.
#include "Fixt.h"
#include "common/Unit_Glob.h"
#include "common/Verw_Woor.h"
#include "family/Unit_Fami.h"
#include "family/Zoek_Verw.h"
#include "lists/UnFo_Zoek.h"
#include "main/UnFo_Hoof.h"
#include "lists/Unit_Lijs.h"
#include "views/UnFo_Verw.h"
#include "widgets/TButn.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QTest>
#include <QTimer>

namespace {

// One person of the made-up family. The sex is "M", "V" or empty for unknown, and the empty one is
// what leads to words such as "broer of zus".
struct rd_lid {
    const char *code, *roep, *gesl;
};

// Jan (L0000) with his line of fathers up to the 12th generation, his
// descendants down to the 5th, siblings, a half-sister, uncles and aunts,
// nephews, cousins of three degrees, his sister married to their cousin
// Mark, a grandniece descended twice from his grandparents, in-laws, a
// stepmother, a stranger and two father cycles. Beside them a ladder of 30
// generations in which every couple is a brother and a sister, so that
// each person descends 2^30 ways from the top couple.
const rd_lid ar_lid[] = {
    {"L0000", "Jan", "M"},    {"W0001", "Marie", "V"}, {"S0001", "Anna", "V"},
    {"S0002", "Kees", "M"},   {"S0003", "Sam", ""},    {"H0001", "Els", "V"},
    {"X0001", "Ria", "V"},    {"O0001", "Truus", "V"}, {"O0002", "Gerrit", "M"},
    {"O0003", "Hanna", "V"},  {"T0001", "Dirk", "M"},  {"C0001", "Mark", "M"},
    {"G0001", "Gerda", "V"},  {"C0002", "Wim", "M"},   {"G0002", "Lies", "V"},
    {"C0003", "Sara", "V"},   {"T0003", "Bert", "M"},  {"Y0001", "Yvo", "M"},
    {"Y0011", "Yvon", "V"},   {"Y0002", "Yara", "V"},  {"Y0012", "Ruud", "M"},
    {"Y0003", "Tom", "M"},    {"B0001", "Henk", "M"},  {"N0001", "Bram", "M"},
    {"I0001", "Ilse", "V"},   {"C0004", "Fleur", "V"}, {"N0002", "Lotte", "V"},
    {"Q0001", "Ruben", "M"},  {"E0001", "Eva", "V"},   {"K0001", "Lars", "M"},
    {"K0011", "Mila", "V"},   {"K0002", "Noor", "V"},  {"K0012", "Olaf", "M"},
    {"K0003", "Karel", "M"},  {"K0013", "Kim", "V"},   {"K0004", "Kaat", "V"},
    {"K0014", "Koen", "M"},   {"K0005", "Kobe", "M"},  {"E0002", "Frits", "M"},
    {"E0003", "Greet", "V"},  {"E0004", "Iris", "V"},  {"E0005", "Otto", "M"},
    {"E0006", "Bas", "M"},    {"Z0001", "Zeno", "M"},  {"Z0002", "Cor", "M"},
    {"Z0012", "Cora", "V"},   {"Z0003", "Cas", "M"},   {"Z0013", "Cato", "V"},
    {"Z0004", "Ego", "M"},    {"Z0014", "Ima", "V"},
};

// Makes a code of one letter and four digits: Code("L", 7) is "L0007" and Code("D", 59) is
// "D0059".
QString Code(const char *c, int n)
{
    return QLatin1String(c) + QString::number(n).rightJustified(4, QLatin1Char('0'));
}

} // namespace

// Writes and loads the family.
void Laad_Verw(const Fixt_Dir &dir)
{
    // Collects the lines of both tables, first the persons and then the couples, and hands them to
    // Laad_Fami in one go. Everybody is called Berg, so a search by surname finds the whole family
    // and the call names tell people apart.
    QStringList pers, part;
    for (const rd_lid &l : ar_lid)
        pers << Pers_Regl({l.code, "Berg", "", l.roep, l.gesl, "", "", "", "", "", "", ""});
    for (int k = 1; k <= 12; ++k) {
        pers << Pers_Regl({Code("L", k), "Berg", "", "L" + QString::number(k), "M", "", "", "",
                           "", "", "", ""});
        // W0001 is Marie from the table above, so the generated wives begin at W0002. A second
        // line with her code would be a duplicate.
        if (k > 1)
            pers << Pers_Regl({Code("W", k), "Berg", "", "W" + QString::number(k), "V", "", "",
                               "", "", "", "", ""});
    }
    // Generation g holds the man D(2g) and the woman D(2g + 1), so the ladder runs from D0000 and
    // D0001 at the top to D0058 and D0059 at the bottom.
    for (int g = 0; g < 30; ++g) {
        pers << Pers_Regl({Code("D", 2 * g), "Berg", "", "D" + QString::number(2 * g), "M", "",
                           "", "", "", "", "", ""})
             << Pers_Regl({Code("D", 2 * g + 1), "Berg", "", "D" + QString::number(2 * g + 1),
                           "V", "", "", "", "", "", "", ""});
        // The couple of generation g has the two persons of generation g + 1 as children. The last
        // generation, 29, has no children, so no couple is written for it.
        if (g + 1 < 30)
            part << Part_Regl(Code("D", 2 * g), Code("D", 2 * g + 1), "", "", "", "",
                              {Code("D", 2 * g + 2), Code("D", 2 * g + 3)});
    }
    // From the fifth generation up each couple has one child, the next man down the line: L0005
    // and W0005 have L0004. The four couples below them have more children and are written out by
    // hand.
    for (int k = 5; k <= 12; ++k)
        part << Part_Regl(Code("L", k), Code("W", k), "", "", "", "", {Code("L", k - 1)});
    // Several persons stand in two couples on purpose. L0001 with Marie and with Ria makes Els a
    // half-sister. Anna with Henk and with her cousin Mark makes Ruben a relative along two ways.
    // The last three lines are the cycles: Cor and Cas are each other's father, and Ego is his
    // own.
    part << Part_Regl("L0001", "W0001", "", "", "", "", {"L0000", "S0001", "S0002", "S0003"})
         << Part_Regl("L0001", "X0001", "", "", "", "", {"H0001"})
         << Part_Regl("L0002", "W0002", "", "", "", "", {"L0001", "O0001"})
         << Part_Regl("L0003", "W0003", "", "", "", "", {"L0002", "O0002"})
         << Part_Regl("L0004", "W0004", "", "", "", "", {"L0003", "O0003"})
         << Part_Regl("T0001", "O0001", "", "", "", "", {"C0001"})
         << Part_Regl("O0002", "G0001", "", "", "", "", {"C0002"})
         << Part_Regl("C0002", "G0002", "", "", "", "", {"C0003"})
         << Part_Regl("T0003", "O0003", "", "", "", "", {"Y0001"})
         << Part_Regl("Y0001", "Y0011", "", "", "", "", {"Y0002"})
         << Part_Regl("Y0012", "Y0002", "", "", "", "", {"Y0003"})
         << Part_Regl("B0001", "S0001", "", "", "", "", {"N0001"})
         << Part_Regl("C0001", "I0001", "", "", "", "", {"C0004"})
         << Part_Regl("N0001", "C0004", "", "", "", "", {"N0002"})
         << Part_Regl("C0001", "S0001", "", "", "", "", {"Q0001"})
         << Part_Regl("L0000", "E0001", "", "", "", "", {"K0001"})
         << Part_Regl("K0001", "K0011", "", "", "", "", {"K0002"})
         << Part_Regl("K0012", "K0002", "", "", "", "", {"K0003"})
         << Part_Regl("K0003", "K0013", "", "", "", "", {"K0004"})
         << Part_Regl("K0014", "K0004", "", "", "", "", {"K0005"})
         << Part_Regl("E0002", "E0003", "", "", "", "", {"E0001", "E0004"})
         << Part_Regl("E0005", "E0001", "", "", "", "", {"E0006"})
         << Part_Regl("Z0002", "Z0012", "", "", "", "", {"Z0003"})
         << Part_Regl("Z0003", "Z0013", "", "", "", "", {"Z0002"})
         << Part_Regl("Z0004", "Z0014", "", "", "", "", {"Z0004"});
    // The cycles and the brother and sister couples are meant to load without a message. If one
    // does come, its text is shown, since the tests below would then be working on another family.
    const QStringList meld = Laad_Fami(dir, pers, part);
    QVERIFY2(meld.isEmpty(), qPrintable(meld.join('\n')));
}

// Stands in for the main window: records whom it was handed.
struct Keus_Reke : Pers_Keus {
    // The persons handed over, in the order of the calls. Empty means that nobody was handed over,
    // and a list rather than one number also shows a person handed over twice.
    std::vector<uint32_t> ar;
    void Naar_Pers(uint32_t wd_pers) override { ar.push_back(wd_pers); }
};

// Returns the captions of the chain's buttons from A to B, such as "Jan Berg", and not the
// persons' codes.
QStringList Pad_Code(const TForm_Verw &vens)
{
    QStringList st;
    for (const TButn *k : vens.Butn_Pad)
        st << k->text();
    return st;
}

// The family is loaded once for all tests, which only read it. The search, the words, the program
// and the window are thus all checked against the same persons, and a change to the family can
// touch the expectations of each of them.
class Tst_Verw : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void verw_data();
    void verw();
    void pad();
    void zin();
    void woor_data();
    void woor();
    void prog_data();
    void prog();
    void prog_vol();
    void vens_typ_data();
    void vens_typ();
    void vens_pad();
    void vens_wiss();
    void vens_zoek();
    void hoof();

private:
    // Kept until the last test, because the program is started in this folder and reads the files
    // itself.
    Fixt_Dir *m_dir = nullptr;
};

void Tst_Verw::initTestCase()
{
    m_dir = new Fixt_Dir;
    Laad_Verw(*m_dir);
}

void Tst_Verw::cleanupTestCase()
{
    delete m_dir;
    Wis_Stat();
}

void Tst_Verw::verw_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    // Whether relationships by marriage are asked for as well. The row "in-law not asked for"
    // gives nothing for the same pair that is "wife" when this is true.
    QTest::addColumn<bool>("aang");
    QTest::addColumn<QString>("nl");
    QTest::addColumn<QString>("en");
    // The number of steps up and down between the two; a step to a partner adds nothing. An aunt
    // is 3, two up and one down, and a father-in-law is 1. Where there are several relationships,
    // their words and degrees are joined by " | " in the order found.
    QTest::addColumn<QString>("graad");
    auto rij = [](const char *naam, const char *a, const char *b, bool aang, const char *nl,
                  const char *en, const char *graad) {
        QTest::newRow(naam) << a << b << aang << nl << en << graad;
    };
    rij("father", "L0000", "L0001", false, "vader", "father", "1");
    rij("mother", "L0000", "W0001", false, "moeder", "mother", "1");
    rij("grandfather", "L0000", "L0002", false, "grootvader", "grandfather", "2");
    rij("3 up", "L0000", "L0003", false, "overgrootvader", "great-grandfather", "3");
    rij("4 up", "L0000", "L0004", false, "betovergrootvader", "great-great-grandfather", "4");
    // From five generations up the English word counts the greats: the number is the generations
    // less two, so 5 gives "3rd" and 12 gives "10th".
    rij("5 up", "L0000", "L0005", false, "oudvader", "3rd great-grandfather", "5");
    rij("6 up", "L0000", "L0006", false, "oudgrootvader", "4th great-grandfather", "6");
    rij("7 up", "L0000", "L0007", false, "oudovergrootvader", "5th great-grandfather", "7");
    rij("8 up", "L0000", "L0008", false, "oudbetovergrootvader", "6th great-grandfather", "8");
    rij("9 up", "L0000", "L0009", false, "stamvader", "7th great-grandfather", "9");
    rij("10 up", "L0000", "L0010", false, "stamgrootvader", "8th great-grandfather", "10");
    rij("11 up", "L0000", "L0011", false, "stamovergrootvader", "9th great-grandfather", "11");
    rij("12 up", "L0000", "L0012", false, "stambetovergrootvader", "10th great-grandfather",
        "12");
    rij("12 up, woman", "L0000", "W0012", false, "stambetovergrootmoeder",
        "10th great-grandmother", "12");
    // The Dutch word repeats "achter" once for each generation past the grandchild. Twelve
    // generations down gives ten of them, in step with the "10th" of the English word.
    rij("12 down", "L0012", "L0000", false, "achter-achter-achter-achter-achter-achter-achter-"
        "achter-achter-achterkleinzoon", "10th great-grandson", "12");
    rij("son", "L0000", "K0001", false, "zoon", "son", "1");
    rij("granddaughter", "L0000", "K0002", false, "kleindochter", "granddaughter", "2");
    rij("3 down", "L0000", "K0003", false, "achterkleinzoon", "great-grandson", "3");
    rij("4 down", "L0000", "K0004", false, "achter-achterkleindochter",
        "great-great-granddaughter", "4");
    rij("5 down", "L0000", "K0005", false, "achter-achter-achterkleinzoon",
        "3rd great-grandson", "5");
    rij("sister", "L0000", "S0001", false, "zus", "sister", "2");
    rij("brother", "L0000", "S0002", false, "broer", "brother", "2");
    rij("sibling of unknown sex", "L0000", "S0003", false, "broer of zus", "sibling", "2");
    // Els shares only the father, L0001, with Jan, and the row after it asks the same from her
    // side.
    rij("half-sister", "L0000", "H0001", false, "halfzus", "half-sister", "2");
    rij("half-brother", "H0001", "L0000", false, "halfbroer", "half-brother", "2");
    rij("aunt", "L0000", "O0001", false, "tante", "aunt", "3");
    rij("great-uncle", "L0000", "O0002", false, "oudoom", "great-uncle", "4");
    rij("great-great-aunt", "L0000", "O0003", false, "overoudtante", "great-great-aunt", "5");
    rij("nephew", "L0000", "N0001", false, "neef", "nephew", "3");
    rij("uncle from the nephew", "N0001", "L0000", false, "oom", "uncle", "3");
    rij("first cousin", "L0000", "C0001", false, "volle neef", "first cousin", "4");
    // Fleur lies two steps up from Jan and three down, so the difference of one makes her a
    // generation lower. Wim is three up and two down, and so a generation higher.
    rij("once removed, lower", "L0000", "C0004", false, "volle nicht (1 generatie lager)",
        "first cousin once removed", "5");
    rij("once removed, higher", "L0000", "C0002", false, "volle neef (1 generatie hoger)",
        "first cousin once removed", "5");
    rij("twice removed", "L0000", "Y0001", false, "volle neef (2 generaties hoger)",
        "first cousin twice removed", "6");
    rij("second cousin", "L0000", "C0003", false, "achternicht", "second cousin", "6");
    rij("third cousin", "L0000", "Y0003", false, "achter-achterneef", "third cousin", "8");
    // Ruben is the son of Jan's sister, one up and two down, and also of his cousin Mark, two up
    // and three down. Both ways are reported, the shorter first.
    rij("cousin marriage", "L0000", "Q0001", false, "neef | volle neef (1 generatie lager)",
        "nephew | first cousin once removed", "3 | 5");
    // Lotte's father is Anna's son and her mother is Mark's daughter. By Anna she is one up and
    // three down, by Mark two up and four down, which gives 4 and 6.
    rij("pedigree collapse", "L0000", "N0002", false,
        "achternicht | volle nicht (2 generaties lager)",
        "grandniece | first cousin twice removed", "4 | 6");
    rij("the same person", "L0000", "L0000", false, "dezelfde persoon", "the same person", "0");
    rij("unrelated", "L0000", "Z0001", true, "", "", "");
    rij("in-law not asked for", "L0000", "E0001", false, "", "", "");
    rij("wife", "L0000", "E0001", true, "vrouw", "wife", "0");
    rij("husband", "E0001", "L0000", true, "man", "husband", "0");
    rij("father-in-law", "L0000", "E0002", true, "schoonvader", "father-in-law", "1");
    rij("mother-in-law", "L0000", "E0003", true, "schoonmoeder", "mother-in-law", "1");
    rij("sister-in-law", "L0000", "E0004", true, "schoonzus", "sister-in-law", "2");
    rij("stepson", "L0000", "E0006", true, "stiefzoon", "stepson", "1");
    rij("stepmother", "L0000", "X0001", true, "stiefmoeder", "stepmother", "1");
    rij("brother-in-law", "L0000", "B0001", true, "zwager", "brother-in-law", "2");
    rij("daughter-in-law", "L0000", "K0011", true, "schoondochter", "daughter-in-law", "1");
    rij("uncle by marriage", "L0000", "T0001", true, "aangetrouwde oom", "uncle by marriage",
        "3");
    // Mark is a cousin by blood and the husband of Jan's sister. The relationship by blood comes
    // first although its degree is the higher one.
    rij("cousin and brother-in-law", "L0000", "C0001", true, "volle neef | zwager",
        "first cousin | brother-in-law", "4 | 2");
    // A child of the wife who is also Jan's own child is only a son and not a stepson besides. The
    // row below checks the same for a father's wife who is the mother.
    rij("own child of the wife", "L0000", "K0001", true, "zoon", "son", "1");
    rij("father's wife is the mother", "L0000", "W0001", true, "moeder", "mother", "1");
    // Cor and Cas are each other's father, so both words hold at one step each. The next rows ask
    // for a stranger from inside a cycle, where the search has to come to an end and find nothing.
    rij("father cycle", "Z0002", "Z0003", false, "zoon | vader", "son | father", "1 | 1");
    rij("cycle and a stranger", "Z0002", "L0000", true, "", "", "");
    rij("own father", "Z0004", "Z0014", false, "moeder", "mother", "1");
    rij("own father and a stranger", "Z0004", "L0000", true, "", "", "");
    // D0058 lies 29 generations below D0000 and reaches him along a huge number of ways. They have
    // to come out as one relationship, and in reasonable time, which a search that walks each way
    // apart could not do.
    rij("ladder, top of the line", "D0058", "D0000", false, "hoogvader",
        "27th great-grandfather", "29");
    // The two share every ancestor up the ladder, yet only the nearest couple counts: one word,
    // with degree 2.
    rij("ladder, siblings", "D0058", "D0059", false, "zus", "sister", "2");
}

void Tst_Verw::verw()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, aang);
    QFETCH(QString, nl);
    QFETCH(QString, en);
    QFETCH(QString, graad);
    const uint32_t wd_a = Fa().Pers_Code(a), wd_b = Fa().Pers_Code(b);
    // Pers_Code gives 0 for a code that is not found. Without this check a typing error in a row
    // that expects no relationship would pass unnoticed.
    QVERIFY(wd_a != 0 && wd_b != 0);
    const std::vector<rd_verw> ar = Zoek_Verw(Verw_Fami(Fa()), wd_a, wd_b, aang);
    QStringList st_nl, st_en, st_graad;
    for (const rd_verw &v : ar) {
        st_nl << Verw_Term(Fa(), v, 1);
        st_en << Verw_Term(Fa(), v, 2);
        st_graad << QString::number(v.graad);
        // Every path runs from A to B, one step at a time, each step a
        // parent, a child or a partner in the tables.
        QCOMPARE(v.ar_pad.front(), wd_a);
        QCOMPARE(v.ar_pad.back(), wd_b);
        // A path of n persons has n - 1 steps. This is checked before the loop below, which reads
        // person i + 1 at step i.
        QCOMPARE(v.ar_stap.size() + 1, v.ar_pad.size());
        for (size_t i = 0; i < v.ar_stap.size(); ++i) {
            const uint32_t p = v.ar_pad[i], q = v.ar_pad[i + 1];
            const char c = v.ar_stap[i];
            // The sign tells the direction: "=" goes to a partner, ">" from a child up to a
            // parent, and the remaining one from a parent down to a child. In that last case the
            // parents are looked up in q and not in p.
            QVERIFY(c == '=' ? Verw_Fami(Fa()).Paar(p, q)
                    : c == '>' ? Fa().ar_pers[p].wd_vadr == q || Fa().ar_pers[p].wd_moed == q
                               : Fa().ar_pers[q].wd_vadr == p || Fa().ar_pers[q].wd_moed == p);
        }
    }
    // Unrelated persons give an empty list, which joins to an empty string and so matches the
    // empty columns of their rows.
    QCOMPARE(st_nl.join(" | "), nl);
    QCOMPARE(st_en.join(" | "), en);
    QCOMPARE(st_graad.join(" | "), graad);
}

// The way from A up to the common couple and down to B, each step checked
// against the parents in the tables.
void Tst_Verw::pad()
{
    // Jan and Sara are second cousins with one common couple, so exactly one relationship is
    // expected, three steps up and three down.
    const std::vector<rd_verw> ar =
        Zoek_Verw(Verw_Fami(Fa()), Fa().Pers_Code("L0000"), Fa().Pers_Code("C0003"), false);
    QCOMPARE(ar.size(), size_t(1));
    const rd_verw &v = ar[0];
    QCOMPARE(v.a, 3);
    QCOMPARE(v.b, 3);
    QStringList voor, pad;
    for (uint32_t x : v.ar_voor)
        voor << Fa().ar_pers[x].st_code();
    for (uint32_t x : v.ar_pad)
        pad << Fa().ar_pers[x].st_code();
    // Only which persons are the common ancestors matters here, not their order. The path below is
    // compared as it stands and runs through just one of the two, the father L0003.
    voor.sort();
    QCOMPARE(voor, QStringList({"L0003", "W0003"}));
    QCOMPARE(pad, QStringList({"L0000", "L0001", "L0002", "L0003", "O0002", "C0002", "C0003"}));
    // The steps are plain characters without a closing zero, so the length is passed along.
    QCOMPARE(QString::fromLatin1(v.ar_stap.data(), int(v.ar_stap.size())), ">>><<<");
    for (size_t i = 0; i < v.ar_stap.size(); ++i) {
        // At ">" the child comes first in the path, at "<" the parent. In the path of seven
        // persons, step 0 has L0000 as the child of L0001, and step 5 has C0003 as the child of
        // C0002.
        const uint32_t kind = v.ar_stap[i] == '>' ? v.ar_pad[i] : v.ar_pad[i + 1];
        const uint32_t oudr = v.ar_stap[i] == '>' ? v.ar_pad[i + 1] : v.ar_pad[i];
        QVERIFY(Fa().ar_pers[kind].wd_vadr == oudr || Fa().ar_pers[kind].wd_moed == oudr);
    }
}

void Tst_Verw::zin()
{
    const uint32_t jan = Fa().Pers_Code("L0000"), sara = Fa().Pers_Code("C0003");
    const std::vector<rd_verw> ar = Zoek_Verw(Verw_Fami(Fa()), jan, sara, false);
    QCOMPARE(ar.size(), size_t(1));
    // A is given first and B second, while the sentence is about B: what Sara is to Jan.
    QCOMPARE(Verw_Zin(ar[0].soort, "Jan Berg", "Sara Berg", Verw_Term(Fa(), ar[0], 1), 1),
             "Sara Berg is de achternicht van Jan Berg");
    QCOMPARE(Verw_Zin(ar[0].soort, "Jan Berg", "Sara Berg", Verw_Term(Fa(), ar[0], 2), 2),
             "Sara Berg is Jan Berg's second cousin");
    // The sentence for one and the same person is built differently, with "als" where the others
    // have "van".
    QCOMPARE(Verw_Zin(VERW_ZELF, "Jan", "Jan", "dezelfde persoon", 1),
             "Jan is dezelfde persoon als Jan");
    QCOMPARE(Geen_Verw("Jan", "Zeno", 1), "Jan en Zeno zijn niet verwant");
    QCOMPARE(Geen_Verw("Jan", "Zeno", 2), "Jan and Zeno are not related");
    // There are words for languages 1 and 2 only, and another number gives an empty sentence.
    QVERIFY(Verw_Zin(VERW_BLOE, "Jan", "Sara", "x", 3).isEmpty());
}

// The words beyond the family: the far series, the generations past every
// named series, unknown sex, the ordinals.
void Tst_Verw::woor_data()
{
    QTest::addColumn<int>("soort");
    // The steps up from A and the steps down to B, the same two numbers that the search fills in.
    // The column gesl holds 0 for a man, 1 for a woman and 2 for unknown.
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("gesl");
    QTest::addColumn<QString>("nl");
    QTest::addColumn<QString>("en");
    auto rij = [](const char *naam, Verw_Soort s, int a, int b, int g, const char *nl,
                  const char *en) { QTest::newRow(naam) << int(s) << a << b << g << nl << en; };
    // The Dutch names go in series of four generations. The one that starts at 29 with "hoogvader"
    // ends at 32 with "hoogbetovergrootmoeder". From 33 on no series is left and the word states
    // the number of generations.
    rij("13", VERW_BLOE, 13, 0, 0, "edelvader", "11th great-grandfather");
    rij("17", VERW_BLOE, 17, 0, 1, "voormoeder", "15th great-grandmother");
    rij("21", VERW_BLOE, 21, 0, 2, "aartsouder", "19th great-grandparent");
    rij("23", VERW_BLOE, 23, 0, 0, "aartsovergrootvader", "21st great-grandfather");
    rij("24", VERW_BLOE, 24, 0, 0, "aartsbetovergrootvader", "22nd great-grandfather");
    rij("25", VERW_BLOE, 25, 0, 0, "oppervader", "23rd great-grandfather");
    rij("29", VERW_BLOE, 29, 0, 0, "hoogvader", "27th great-grandfather");
    rij("32", VERW_BLOE, 32, 0, 1, "hoogbetovergrootmoeder", "30th great-grandmother");
    rij("33", VERW_BLOE, 33, 0, 0, "voorvader (33 generaties terug)", "31st great-grandfather");
    rij("uncle, sex unknown", VERW_BLOE, 2, 1, 2, "oom of tante", "uncle or aunt");
    rij("great-uncle, sex unknown", VERW_BLOE, 3, 1, 2, "oudoom of oudtante",
        "great-uncle or great-aunt");
    // Five up and one down is the last uncle with a name of his own. One generation further the
    // Dutch word describes the person by way of the ancestor, while the English one simply counts
    // on from 3rd to 4th.
    rij("betoveroudoom", VERW_BLOE, 5, 1, 0, "betoveroudoom", "3rd great-uncle");
    rij("past the betoveroudoom", VERW_BLOE, 6, 1, 1, "zus van een oudouder", "4th great-aunt");
    rij("nephew, sex unknown", VERW_BLOE, 1, 2, 2, "neef of nicht", "nephew or niece");
    rij("great-grandniece", VERW_BLOE, 1, 4, 1, "achter-achternicht", "great-grandniece");
    rij("3rd great-grandnephew", VERW_BLOE, 1, 6, 0, "achter-achter-achter-achterneef",
        "3rd great-grandnephew");
    // With equal steps the cousin's degree is one less than the steps: 5 and 5 is the fourth
    // cousin, 12 and 12 the 11th. The Dutch word has "achter" one time fewer again, so three and
    // ten times.
    rij("fourth cousin", VERW_BLOE, 5, 5, 0, "achter-achter-achterneef", "fourth cousin");
    rij("11th cousin", VERW_BLOE, 12, 12, 1,
        "achter-achter-achter-achter-achter-achter-achter-achter-achter-achternicht",
        "11th cousin");
    // Two up and six down is a first cousin by the smaller number, and the difference of four
    // gives the generations removed.
    rij("four times removed", VERW_BLOE, 2, 6, 0, "volle neef (4 generaties lager)",
        "first cousin 4 times removed");
    rij("partner, sex unknown", VERW_PART, 0, 0, 2, "partner", "partner");
    // For a blood relative of the partner the steps are counted from the partner, so 2 and 0 is
    // the partner's grandfather. For the partner of a blood relative, in the rows below, they lead
    // to that relative: 1 and 1 to a brother or sister, 0 and 1 to a child.
    rij("wife's grandfather", VERW_PBLO, 2, 0, 0, "aangetrouwde grootvader",
        "grandfather by marriage");
    rij("brother's wife, unknown", VERW_BPAR, 1, 1, 2, "zwager of schoonzus", "sibling-in-law");
    rij("son's partner, unknown", VERW_BPAR, 0, 1, 2, "schoonzoon of schoondochter",
        "child-in-law");
    // No steps at all and no marriage has no word in either language.
    rij("no relationship at all", VERW_BLOE, 0, 0, 0, "", "");
}

void Tst_Verw::woor()
{
    QFETCH(int, soort);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, gesl);
    QFETCH(QString, nl);
    QFETCH(QString, en);
    QCOMPARE(Verw_Woor(Verw_Soort(soort), a, b, false, uint8_t(gesl), 1), nl);
    QCOMPARE(Verw_Woor(Verw_Soort(soort), a, b, false, uint8_t(gesl), 2), en);
    QVERIFY(Verw_Woor(Verw_Soort(soort), a, b, false, uint8_t(gesl), 3).isEmpty());
}

// The program itself on the same family: its lines, its status.
void Tst_Verw::prog_data()
{
    // The arguments as typed but without the folder, which prog puts in.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("uit");
    QTest::addColumn<QString>("fout");
    // A line holds the word, the degree, the common ancestors joined by "+" and the path, with
    // tabs between them. Status 0 means that a relationship was found, 1 that there is none and 2
    // that no answer could be given.
    QTest::newRow("related") << QStringList{"L0000", "C0003"} << 0
                             << "achternicht\t6\tL0003+W0003\t"
                                "L0000>L0001>L0002>L0003<O0002<C0002<C0003\n"
                             << "";
    QTest::newRow("english, two") << QStringList{"--lang", "en", "L0000", "Q0001"} << 0
                                  << "nephew\t3\tL0001+W0001\tL0000>L0001<S0001<Q0001\n"
                                     "first cousin once removed\t5\tL0002+W0002\t"
                                     "L0000>L0001>L0002<O0001<C0001<Q0001\n"
                                  << "";
    // By marriage the third field names the person where the line of blood turns, here the
    // father-in-law himself. Between partners there is none, and the next row has a dash.
    QTest::newRow("by marriage") << QStringList{"--all", "L0000", "E0002"} << 0
                                 << "schoonvader\t1\tE0002\tL0000=E0001>E0002\n" << "";
    QTest::newRow("partner") << QStringList{"--all", "--lang", "en", "L0000", "E0001"} << 0
                             << "wife\t0\t-\tL0000=E0001\n" << "";
    QTest::newRow("by marriage not asked") << QStringList{"L0000", "E0002"} << 1
                                           << "niet verwant\n" << "";
    QTest::newRow("unrelated") << QStringList{"--all", "--lang", "en", "L0000", "Z0001"} << 1
                               << "not related\n" << "";
    // An error goes to the error output and leaves the standard output empty, so a script cannot
    // take it for an answer. "Not related" is an answer and does go to the standard output.
    QTest::newRow("nobody") << QStringList{"L0000", "Q9999"} << 2 << ""
                            << "Pers.txt: geen persoon met code \"Q9999\"\n";
    QTest::newRow("nobody, in English") << QStringList{"--lang", "en", "L0000", "Q9999"} << 2 << ""
                                        << "Pers.txt: no person with code \"Q9999\"\n";
    // The program compares codes letter for letter, unlike the name field of the window, where
    // "SARA" finds Sara.
    QTest::newRow("code in other case") << QStringList{"l0000", "L0001"} << 2 << ""
                                        << "Pers.txt: geen persoon met code \"l0000\"\n";
    QTest::newRow("one code") << QStringList{"L0000"} << 2 << ""
                              << "gebruik: telgboek-relatie [--lang nl|en] [--all] FOLDER CODE1 "
                                 "CODE2\n";
}

void Tst_Verw::prog()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, uit);
    QFETCH(QString, fout);
    QProcess proc;
    proc.setWorkingDirectory(m_dir->pad());
    // The folder belongs just before the two codes. With --lang en L0000 Q0001 the place is 4 - 2
    // = 2, after the options. With one code it would be -1, so the folder goes in front and the
    // program finds a code too few.
    const int code = args.size() - 2;
    args.insert(code < 0 ? 0 : code, ".");
    proc.start(QStringLiteral(TELGBOEK_RELATIE), args);
    QVERIFY(proc.waitForFinished(30000));
    QCOMPARE(QString::fromUtf8(proc.readAllStandardOutput()), uit);
    QCOMPARE(QString::fromUtf8(proc.readAllStandardError()), fout);
    QCOMPARE(proc.exitCode(), status);
}

// An answer that cannot be written is no answer: exit status 2, with the
// system's reason.
void Tst_Verw::prog_vol()
{
    QProcess proc;
    proc.setWorkingDirectory(m_dir->pad());
    // This Linux device accepts being opened and then fails each write for lack of space, so the
    // program gets as far as writing its answer.
    proc.setStandardOutputFile(QStringLiteral("/dev/full"));
    proc.start(QStringLiteral(TELGBOEK_RELATIE), {".", "L0000", "C0003"});
    QVERIFY(proc.waitForFinished(30000));
    QCOMPARE(QString::fromUtf8(proc.readAllStandardError()),
             "telgboek-relatie: kan de standaarduitvoer niet schrijven: No space left on device\n");
    QCOMPARE(proc.exitCode(), 2);
}

// Choosing B by typing: a whole completion, a part of a name, nothing.
void Tst_Verw::vens_typ_data()
{
    QTest::addColumn<int>("taal");
    QTest::addColumn<QString>("typ");
    QTest::addColumn<QString>("zin");
    // The number of rows in the list of relationships, 0 as long as there is nothing to show.
    QTest::addColumn<int>("rijn");
    QTest::newRow("part of a name") << 1 << "sara" << "Sara Berg is de achternicht van Jan Berg"
                                    << 1;
    QTest::newRow("english") << 2 << "SARA" << "Sara Berg is Jan Berg's second cousin" << 1;
    // A completion has the form "name, code", so it points at one person. Ruben is related in two
    // ways, which gives a sentence on a line of its own for each and two rows in the list.
    QTest::newRow("the completion") << 1 << "Ruben Berg, Q0001"
                                    << "Ruben Berg is de neef van Jan Berg\n"
                                       "Ruben Berg is de volle neef (1 generatie lager) van "
                                       "Jan Berg"
                                    << 2;
    QTest::newRow("by marriage") << 1 << "Frits" << "Frits Berg is de schoonvader van Jan Berg"
                                 << 1;
    QTest::newRow("unrelated") << 2 << "zeno" << "Jan Berg and Zeno Berg are not related" << 0;
    // Text that fits nobody chooses nobody: the window keeps asking for the second person.
    QTest::newRow("nobody") << 1 << "xyz" << "Typ de naam van de tweede persoon, of zoek die op"
                            << 0;
}

void Tst_Verw::vens_typ()
{
    QFETCH(int, taal);
    QFETCH(QString, typ);
    QFETCH(QString, zin);
    QFETCH(int, rijn);
    Keus_Reke keus;
    // Jan is A from the start, and B is chosen by typing in the field that has the focus when the
    // window opens.
    TForm_Verw vens(nullptr, Fixt_Fami(), &keus, Fa().Pers_Code("L0000"), uint8_t(taal));
    vens.show();
    QVERIFY(QTest::qWaitForWindowExposed(&vens));
    QCOMPARE(QApplication::focusWidget(), vens.Edit_Pers);
    QTest::keyClicks(vens.Edit_Pers, typ);
    QTest::keyClick(vens.Edit_Pers, Qt::Key_Return);
    QCOMPARE(vens.Labl_Zin->text(), zin);
    QCOMPARE(vens.Lijs_Verw->count(), rijn);
    // The sentence is what a screen reader meets first once B is chosen.
    if (rijn > 0)
        QCOMPARE(QApplication::focusWidget(), vens.Labl_Zin);
    // The chain has buttons exactly when there is a relationship. Choosing B is an affair of this
    // window alone, so nobody has been handed to the main window yet.
    QVERIFY(vens.Butn_Pad.empty() == (rijn == 0));
    QVERIFY(keus.ar.empty());
}

// The chain from A up to the common couple and down to B, in Tab order
// after the list; a button hands its person to the main window and closes.
void Tst_Verw::vens_pad()
{
    Keus_Reke keus;
    TForm_Verw vens(nullptr, Fixt_Fami(), &keus, Fa().Pers_Code("L0000"), 1);
    vens.show();
    QVERIFY(QTest::qWaitForWindowExposed(&vens));
    // Handing over a person sets B and selects the first relationship, so the chain of the shorter
    // way stands there at once.
    vens.Naar_Pers(Fa().Pers_Code("Q0001"));
    QCOMPARE(Pad_Code(vens), QStringList({"Jan Berg", "L1 Berg", "Anna Berg", "Ruben Berg"}));
    QVERIFY(vens.Lijs_Verw->item(0)->text().startsWith("neef \u2013 graad 3 \u2013 via L1 Berg en "
                                                       "Marie Berg"));
    // The second row is the way by Mark, two up and three down, so the chain now has six buttons
    // instead of four. They are looked up again from here on, as the earlier ones belong to the
    // other row.
    vens.Lijs_Verw->setCurrentRow(1);
    QCOMPARE(Pad_Code(vens), QStringList({"Jan Berg", "L1 Berg", "L2 Berg", "Truus Berg",
                                          "Mark Berg", "Ruben Berg"}));
    // The common ancestor stands highest, A and B lowest.
    QVERIFY(vens.Butn_Pad[2]->y() < vens.Butn_Pad[1]->y());
    QVERIFY(vens.Butn_Pad[1]->y() < vens.Butn_Pad[0]->y());
    // Ruben is three steps below the common ancestor and Jan two, so his button stands one
    // generation lower, which is 44 pixels.
    QCOMPARE(vens.Butn_Pad[5]->y(), vens.Butn_Pad[0]->y() + 44);

    vens.Lijs_Verw->setFocus();
    // Starting from the list, each Tab has to reach the next button from A to B, with no other
    // control in between.
    for (TButn *k : vens.Butn_Pad) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), k);
    }
    // The third button is L2 Berg, the common ancestor. He is handed over exactly once, and the
    // window closes as accepted.
    QTest::keyClick(vens.Butn_Pad[2], Qt::Key_Return);
    QCOMPARE(keus.ar, std::vector<uint32_t>{Fa().Pers_Code("L0002")});
    QVERIFY(!vens.isVisible());
    QCOMPARE(vens.result(), int(QDialog::Accepted));
}

void Tst_Verw::vens_wiss()
{
    Keus_Reke keus;
    TForm_Verw vens(nullptr, Fixt_Fami(), &keus, Fa().Pers_Code("L0000"), 1);
    vens.show();
    QVERIFY(QTest::qWaitForWindowExposed(&vens));
    // Nothing to swap with yet.
    QTest::mouseClick(vens.Butn_Wiss, Qt::LeftButton);
    // With nobody chosen B is 0, and the press leaves both persons as they were.
    QCOMPARE(vens.wd_pers_a, Fa().Pers_Code("L0000"));
    QCOMPARE(vens.wd_pers_b, uint32_t(0));
    vens.Naar_Pers(Fa().Pers_Code("E0006"));
    QCOMPARE(vens.Labl_Zin->text(), "Bas Berg is de stiefzoon van Jan Berg");
    QTest::mouseClick(vens.Butn_Wiss, Qt::LeftButton);
    // The two persons change places and everything shown follows: the sentence is turned round,
    // the field shows the new B with his code, and the chain starts at Bas.
    QCOMPARE(vens.wd_pers_a, Fa().Pers_Code("E0006"));
    QCOMPARE(vens.wd_pers_b, Fa().Pers_Code("L0000"));
    QCOMPARE(vens.Labl_Zin->text(), "Jan Berg is de stiefvader van Bas Berg");
    QCOMPARE(vens.Edit_Pers->text(), "Jan Berg, L0000");
    QCOMPARE(Pad_Code(vens), QStringList({"Bas Berg", "Eva Berg", "Jan Berg"}));
    // A step between partners is no generation, so Eva and Jan stand at the same height.
    QCOMPARE(vens.Butn_Pad[1]->y(), vens.Butn_Pad[2]->y());
}

// The search window hands its person to the relationship window, not to
// the main window.
void Tst_Verw::vens_zoek()
{
    Keus_Reke keus;
    TForm_Verw vens(nullptr, Fixt_Fami(), &keus, Fa().Pers_Code("L0000"), 1);
    // The relationship window is both the parent of the search window and the receiver of its
    // choice, so the person found becomes B.
    TForm_Zoek zoek(&vens, Fixt_Fami(), &vens);
    zoek.Edit_Zoek->setText("berg");
    zoek.Butn_ZoekClick();
    const int kolm = zoek.StGr_Pers->columnCount() - 1;
    // The code stands in the last column. The row is looked up by it, because "berg" finds many
    // persons and their order is of no concern here.
    for (int r = 0; r < zoek.StGr_Pers->rowCount(); ++r)
        if (zoek.StGr_Pers->Cel(r, kolm) == "C0003")
            zoek.StGr_Pers->setCurrentCell(r, 0);
    QCOMPARE(zoek.StGr_Pers->Code(), "C0003");
    // Calls the handler of the double click directly. It hands over the current row, which is why
    // that row was checked just before.
    zoek.StGr_PersDblClick();
    QCOMPARE(vens.wd_pers_b, Fa().Pers_Code("C0003"));
    QCOMPARE(vens.Labl_Zin->text(), "Sara Berg is de achternicht van Jan Berg");
    QVERIFY(keus.ar.empty());
}

// From the main window: Ctrl+R opens the window for the left person, and a
// button of the chain shows that person's couple.
void Tst_Verw::hoof()
{
    TForm_Hoof hoof(QDir::currentPath());
    Fixt_Hoof(&hoof);
    // QFAIL returns only from this lambda, but it does mark the test as failed, so an unexpected
    // message is not lost.
    hoof.meld = [](const QString &st) { QFAIL(qPrintable(st)); };
    hoof.show();
    QVERIFY(QTest::qWaitFor([&] { return hoof.Gestart(); }));
    hoof.Naar_Pers(Fa().Pers_Code("L0000"));
    QCOMPARE(hoof.findChild<QPushButton *>("Butn_Verw")->text(), "Verwantschap");
    uint32_t wd_a = 0;
    // Set before the key is pressed, since the relationship window is modal and Ctrl+R returns
    // only after it has closed. If no such window opens, wd_a stays 0 and the comparison below
    // fails.
    QTimer::singleShot(0, [&] {
        auto *vens = qobject_cast<TForm_Verw *>(QApplication::activeModalWidget());
        if (!vens)
            return;
        wd_a = vens->wd_pers_a;
        vens->Naar_Pers(Fa().Pers_Code("Y0003"));
        // Tom is a third cousin, so the chain goes four steps up before it comes down. The button
        // at index 4 is therefore the common ancestor L0004, and pressing it closes the window and
        // lets the key press return.
        vens->Butn_Pad[4]->click();
    });
    QTest::keyClick(&hoof, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(wd_a, Fa().Pers_Code("L0000"));
    QCOMPARE(hoof.st_pers_link, "L0004");
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(Tst_Verw)
#include "tst_verw.moc"
