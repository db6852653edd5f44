// Charts and lists on paper and in files: the SVG of a view against the
// view's own geometry, a long list as PDF, the wall charts' tidy layout,
// tiling with its index, photographs at their own resolution, and the
// command-line program.
#include "Fixt.h"
#include "Maak_Vens.h"
#include "chart/Blad_Bron.h"
#include "chart/Kaar_Blad.h"
#include "chart/Schr_Blad.h"
#include "common/Unit_Glob.h"
#include "family/Unit_Fami.h"
#include "family/Unit_Zoek.h"
#include "lists/UnFo_Pers_Sort.h"
#include "main/UnFo_Hoof.h"
#include "tools/Schr_Jpeg.h"
#include "views/UnFo_G212.h"
#include "views/UnFo_Gen5.h"
#include "widgets/Druk_Menu.h"
#include "widgets/TButn.h"

#include <QProcess>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>
#include <algorithm>
#include <csignal>
#include <sys/resource.h>
#include <map>
#include <set>

// Fills the twelve fields of a person record, with roep used twice and an empty string where a
// test has no value. The default birth date matters: the life chart row in programma_data expects
// "turns 76", which is 2026 less 1950.
static QString P(const QString &code, const QString &naam, const QString &roep, const QString &gesl,
                 const QString &gebo = "01-01-1950")
{
    return Pers_Regl({code, naam, roep, roep, gesl, gebo, "", "Zwolle", "", "", "", ""});
}

// Pads the number to four digits, so 1 gives P0001 and 42 gives P0042. The largest family here, in
// te_groot, ends at P1101 and still fits that width.
static QString Code(int i)
{
    return QStringLiteral("P%1").arg(i, 4, 10, QLatin1Char('0'));
}

// Searches the loaded family from slot 1, as 0 is the answer for a code that is not found. It
// reads the global family, so Laad_Fami must have run first, and an index is good only for the
// family loaded at that moment.
static uint32_t Idx(const QString &code)
{
    for (uint32_t i = 1; i < Fa().wd_aant_pers; ++i)
        if (Fa().ar_pers[i].st_code() == code)
            return i;
    return 0;
}

// A family of five generations below P0001 and P0002: every descendant has
// a partner from outside and 0 to 3 children by a fixed rule, so that the
// tree is uneven. Also two generations of ancestors above P0001.
struct Proef_Fami {
    // Records in the form Laad_Fami takes: one line a person, one line a couple with its children.
    QStringList pers, part;
    // Codes are handed out in the order of the calls to nieuw, and tests rely on them: P0001 is
    // the root, P0002 the partner, P0003 and P0004 the root's parents, P0005 to P0007 the root's
    // children. The generations hold 1, 3, 5, 7 and 9 descendants, 25 together, and with partners
    // and ancestors 43 persons. A new call placed earlier shifts the codes after it.
    Proef_Fami()
    {
        int n = 0;
        auto nieuw = [&](const QString &roep, const QString &gesl) {
            ++n;
            // The surname repeats after 37 persons, so P0005 and P0042 are both Naam5 with the
            // calling name K0, and P0006 and P0043 both Naam6 with K1. tegels_index has to cope
            // with such pairs.
            pers << P(Code(n), QStringLiteral("Naam%1").arg(n % 37), roep, gesl);
            return Code(n);
        };
        const QString wortel = nieuw("Wortel", "M");
        QStringList gen{wortel};
        const QString ptnr = nieuw("Partner", "V");
        const QString vadr = nieuw("Vader", "M"), moed = nieuw("Moeder", "V");
        part << Part_Regl(vadr, moed, "", "", "", "", {wortel});
        QString ptnr_van = ptnr;
        // Four rounds, each making the next generation from gen. The nine persons of the last
        // round get no couple record of their own, so they end the tree.
        for (int g = 1; g < 5; ++g) {
            QStringList volg;
            for (int i = 0; i < gen.size(); ++i) {
                const QString p = gen.at(i);
                // The root's partner was made before the loop; the others are made here, just
                // ahead of their children, which fixes the order of the codes.
                const QString q = p == wortel ? ptnr_van : nieuw("Ptnr", "V");
                // In round 2 the three children of the root get (0+6)%4 = 2, (5+6)%4 = 3 and
                // (10+6)%4 = 0 children, which gives the five persons of the third generation.
                const int k = p == wortel ? 3 : (i * 5 + g * 3) % 4;
                QStringList kind;
                for (int j = 0; j < k; ++j)
                    kind << nieuw(QStringLiteral("K%1").arg(j), "M");
                // A couple without children is recorded too, with an empty list. The descendant
                // comes first and the partner second; parenteel looks couples up by that first
                // person.
                part << Part_Regl(p, q, "", "", "", "", kind);
                volg << kind;
            }
            gen = volg;
        }
    }
};

// Qt Test runs the private slots, and a slot named with _data supplies the rows for the slot of
// the same name. init and cleanup run around each row, so a row starts with a new folder and
// without a window left by the one before.
class Tst_Kaar : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void svg_als_venster_data();
    void svg_als_venster();
    void pdf_lijst();
    void gezinsblad_data();
    void gezinsblad();
    void parenteel();
    void kwartierstaat();
    void tegels_data();
    void tegels();
    void tegels_index();
    void foto_resolutie();
    void programma_data();
    void programma();
    void schrijffout_data();
    void schrijffout();
    void te_groot_data();
    void te_groot();
    void opsl_naam_data();
    void opsl_naam();

private:
    template <class TForm> TForm *Open(uint32_t p);

    // The three pointers are owned here and freed in cleanup, not in the tests, because a failed
    // check returns from the test at once.
    Fixt_Dir *m_dir = nullptr;
    TForm_Hoof *m_hoof = nullptr;
    // Stays null in tests that open no view; deleting null does nothing.
    QDialog *m_vens = nullptr;
};

// Sets the program's date to 15-12-2026, one of the dates pdf_lijst accepts on its pages, and
// makes the folder that Laad_Fami and the output files use.
void Tst_Kaar::init()
{
    Zet_Vand(QDate(2026, 12, 15));
    m_dir = new Fixt_Dir;
}

// Frees in the reverse order of making: the view was built on the main form, and both were opened
// on data from the folder. The pointers go back to null so that the next row does not delete them
// again.
void Tst_Kaar::cleanup()
{
    delete m_vens;
    m_vens = nullptr;
    delete m_hoof;
    m_hoof = nullptr;
    delete m_dir;
    m_dir = nullptr;
    Wis_Stat();
}

// Opens a view of type TForm on person p and returns once it has lines to compare. The family must
// be loaded before the call. The view remains owned by m_vens, so the caller must not delete it.
template <class TForm> TForm *Tst_Kaar::Open(uint32_t p)
{
    m_hoof = new TForm_Hoof(QDir::currentPath());
    Fixt_Hoof(m_hoof);
    // The person is set in both places, since this one helper opens either kind of view.
    m_hoof->Naar_Pers(p);
    m_hoof->wd_pers_gen5 = p;
    auto *vens = Maak_Vens<TForm>(m_hoof);
    m_vens = vens;
    vens->show();
    // With an interval of 0 the view's timer fires as soon as the event loop runs, which the wait
    // below sees to. The sign of a filled view is that ar_lijn is not empty, so a person whose
    // chart has no line at all cannot be opened this way.
    vens->Timr->start(0);
    if (!QTest::qWaitFor([vens] { return !vens->ar_lijn.empty(); }))
        qFatal("the view did not fill itself");
    return vens;
}

// The rectangles and line segments of an SVG, moved by the groups'
// translations, as numbers.
static void Lees_Svg(const QString &pad, std::vector<QRectF> &vak, std::vector<QLineF> &lijn)
{
    QFile f(pad);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&f);
    // A stack with the shift of each open group. The zero at the bottom serves shapes outside a
    // group and keeps back() valid after the last group closes.
    std::vector<QPointF> verschuif{QPointF()};
    static const QRegularExpression matrix(QStringLiteral("matrix\\(([^)]*)\\)"));
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto a = xml.attributes();
            // A group without a matrix of its own keeps the shift of the group around it.
            QPointF d = verschuif.back();
            if (xml.name() == QLatin1String("g")) {
                const auto m = matrix.match(a.value(QLatin1String("transform")).toString());
                if (m.hasMatch()) {
                    const QStringList g = m.captured(1).split(QLatin1Char(','));
                    // The six numbers are a, b, c, d, e, f, with the shift in the last two:
                    // matrix(1,0,0,1,20,30) moves by (20, 30). The first must be 1, for a scaled
                    // drawing could not be compared with the view in its own pixels.
                    QCOMPARE(g.at(0).toDouble(), 1.0);
                    d = QPointF(g.at(4).toDouble(), g.at(5).toDouble());
                }
                // Pushed for a group without a matrix as well, because each closing tag pops one
                // entry.
                verschuif.push_back(d);
            } else if (xml.name() == QLatin1String("rect")) {
                vak.emplace_back(a.value(QLatin1String("x")).toDouble() + d.x(),
                                 a.value(QLatin1String("y")).toDouble() + d.y(),
                                 a.value(QLatin1String("width")).toDouble(),
                                 a.value(QLatin1String("height")).toDouble());
            } else if (xml.name() == QLatin1String("polyline")) {
                // The points read "x1,y1 x2,y2". Without simplified() a blank at the end would
                // count as a third, empty point. A line with more than one segment is refused,
                // since the view's lines have two ends.
                const QStringList pt = a.value(QLatin1String("points"))
                                           .toString()
                                           .simplified()
                                           .split(QLatin1Char(' '));
                QCOMPARE(pt.size(), 2);
                const QStringList p1 = pt.at(0).split(QLatin1Char(',')),
                                  p2 = pt.at(1).split(QLatin1Char(','));
                lijn.emplace_back(p1.at(0).toDouble() + d.x(), p1.at(1).toDouble() + d.y(),
                                  p2.at(0).toDouble() + d.x(), p2.at(1).toDouble() + d.y());
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("g")) {
            verschuif.pop_back();
        }
    }
    // The reader also reports its end when the XML is broken, so the loop alone does not show that
    // the whole file was read.
    QVERIFY(!xml.hasError());
}

void Tst_Kaar::svg_als_venster_data()
{
    QTest::addColumn<bool>("g212");
    QTest::addColumn<QString>("code");
    QTest::newRow("2-1-2, kinderen en kleinkinderen") << true << Code(1);
    QTest::newRow("2-1-2, zonder ouders") << true << Code(5);
    QTest::newRow("5 generaties") << false << Code(1);
    // P0009 is the first person of the third generation and gets (0+9)%4 = 1 child, P0017.
    QTest::newRow("5 generaties, een kind") << false << Code(9);
}

// Saves the view through its own print menu and compares the file with the widgets on the screen:
// rectangles with visible buttons, lines with ar_lijn. Both sides are brought to the same origin
// and sorted, so the order of drawing plays no part, but number, place and size must agree
// exactly.
void Tst_Kaar::svg_als_venster()
{
    QFETCH(bool, g212);
    QFETCH(QString, code);
    const Proef_Fami f;
    Laad_Fami(*m_dir, f.pers, f.part);
    // The casts give both branches the common base type, without which the conditional expression
    // does not compile.
    TForm_Lijn *v = g212 ? static_cast<TForm_Lijn *>(Open<TForm_G212>(Idx(code)))
                         : static_cast<TForm_Lijn *>(Open<TForm_Gen5>(Idx(code)));
    const QString pad = m_dir->pad() + QStringLiteral("/kaart.svg");
    QVERIFY(v->m_druk->Opsl_Best(pad));

    std::vector<QRectF> vak;
    std::vector<QLineF> lijn;
    Lees_Svg(pad, vak, lijn);
    std::vector<QRectF> knop;
    for (const TButn *k : v->findChildren<TButn *>())
        if (k->isVisibleTo(v))
            knop.emplace_back(k->geometry());
    QCOMPARE(vak.size(), knop.size());
    QVERIFY(!vak.empty());
    // The sheet's margin moves everything alike.
    const auto links_boven = [](const std::vector<QRectF> &r) {
        QPointF m(1e9, 1e9);
        for (const QRectF &x : r)
            m = QPointF(std::min(m.x(), x.x()), std::min(m.y(), x.y()));
        return m;
    };
    // If the boxes start at (40, 50) in the file and at (4, 10) in the window, d is (36, 40), and
    // taking it off puts them on the window's coordinates.
    const QPointF d = links_boven(vak) - links_boven(knop);
    // QRectF has no order of its own; comparing the four numbers in turn gives one that is the
    // same for both lists.
    const auto klein = [](const QRectF &a, const QRectF &b) {
        return std::make_tuple(a.x(), a.y(), a.width(), a.height())
               < std::make_tuple(b.x(), b.y(), b.width(), b.height());
    };
    for (QRectF &r : vak)
        r.translate(-d);
    std::sort(vak.begin(), vak.end(), klein);
    std::sort(knop.begin(), knop.end(), klein);
    for (size_t i = 0; i < vak.size(); ++i)
        QCOMPARE(vak[i], knop[i]);

    std::vector<QLineF> scherm;
    for (const QLine &l : v->ar_lijn)
        scherm.emplace_back(l);
    // The shift measured on the boxes is used for the lines too, so lines that moved against their
    // boxes are found.
    for (QLineF &l : lijn)
        l.translate(-d);
    const auto klein_l = [](const QLineF &a, const QLineF &b) {
        return std::make_tuple(a.x1(), a.y1(), a.x2(), a.y2())
               < std::make_tuple(b.x1(), b.y1(), b.x2(), b.y2());
    };
    std::sort(lijn.begin(), lijn.end(), klein_l);
    std::sort(scherm.begin(), scherm.end(), klein_l);
    // Compares the number of lines as well. The ends are not swapped into a fixed order, so a line
    // drawn from the other end counts as different.
    QCOMPARE(lijn, scherm);
}

// The pages of a PDF as text, one entry a page.
static QStringList Pdf_Text(const QString &pad)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pad, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    // pdftotext closes each page with a form feed, so three pages split into four parts, the last
    // one blank. One part at most is dropped, so a page that is really blank still counts.
    QStringList blad = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!blad.isEmpty() && blad.last().trimmed().isEmpty())
        blad.removeLast();
    return blad;
}

// Prints 300 rows and follows their numbers through the pages, which shows a row that is lost,
// doubled, out of order or cut. The height of a page is not assumed: the first page tells how many
// rows fit.
void Tst_Kaar::pdf_lijst()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QStringList pers;
    // The number in the surname is padded to three digits so that sorting by name gives the order
    // of the numbers; without it Achter10 would come before Achter2.
    for (int i = 1; i <= 300; ++i)
        pers << P(Code(i), QStringLiteral("Achter%1").arg(i, 3, 10, QLatin1Char('0')),
                  QStringLiteral("Roep%1").arg(i), i % 2 ? "M" : "V");
    Laad_Fami(*m_dir, pers, {});
    m_hoof = new TForm_Hoof(QDir::currentPath());
    Fixt_Hoof(m_hoof);
    m_hoof->by_sort = 1;
    auto *v = new TForm_Pers_Sort(m_hoof, m_hoof->Fami_Nu(), m_hoof, 1);
    m_vens = v;
    v->show();
    QCOMPARE(v->StGr_Pers->rowCount(), 300);
    const QString pad = m_dir->pad() + QStringLiteral("/lijst.pdf");
    QVERIFY(v->findChild<Druk_Menu *>()->Opsl_Best(pad));

    const QStringList blad = Pdf_Text(pad);
    // On a single page the repeated header and the page breaks would not be tested.
    QVERIFY(blad.size() > 1);
    const int n = int(blad.size());
    QList<int> rijn;
    int vorig = 0;
    for (int b = 0; b < n; ++b) {
        const QString &t = blad.at(b);
        QVERIFY2(t.contains(QLatin1String("Achternaam")) && t.contains(QLatin1String("Doopnamen")),
                 qPrintable(QStringLiteral("no header on page %1").arg(b + 1)));
        // The word boundaries keep page 1 of 12 from being satisfied by "11 / 12".
        QVERIFY(t.contains(
            QRegularExpression(QStringLiteral("\\b%1\\s*/\\s*%2\\b").arg(b + 1).arg(n))));
        // The name of the family's folder stands on each page.
        QVERIFY(t.contains(QDir(m_dir->pad()).dirName()));
        QVERIFY(t.contains(QLatin1String("15-12-2026"))
                || t.contains(QDate::currentDate().toString("dd-MM-yyyy")));
        // The rows in their order, each whole on one page.
        static const QRegularExpression naam(QStringLiteral("Achter(\\d{3})"));
        int k = 0;
        // vorig runs on from page to page while k starts again, so the numbers must join up across
        // a break as well as within a page.
        for (auto m = naam.globalMatch(t); m.hasNext();) {
            const int i = m.next().captured(1).toInt();
            QCOMPARE(i, vorig + 1);
            vorig = i;
            ++k;
        }
        rijn << k;
    }
    QCOMPARE(vorig, 300);
    // The text is in fonts the file holds.
    QProcess fonts;
    fonts.start(QStringLiteral("pdffonts"), {pad});
    QVERIFY(fonts.waitForFinished(30000));
    // The first two lines of pdffonts are the headings and a rule.
    const QStringList font = QString::fromUtf8(fonts.readAllStandardOutput())
                                 .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                 .mid(2);
    QVERIFY(!font.isEmpty());
    for (const QString &f : font) {
        // ... emb sub uni object generation
        const QStringList k = f.simplified().split(QLatin1Char(' '));
        // Counted from the end, as a font's type may itself contain blanks. The last five words
        // are emb, sub, uni and the two numbers of the object, so the fifth from the end is emb.
        QCOMPARE(k.at(k.size() - 5), QStringLiteral("yes"));
    }
    // Full pages, then the rest: no more pages than the rows need.
    for (int b = 0; b + 1 < n; ++b)
        QCOMPARE(rijn.at(b), rijn.at(0));
    QVERIFY(rijn.last() >= 1 && rijn.last() <= rijn.at(0));
    // Division rounded up: with 40 rows on a page, (300 + 39) / 40 gives 8 pages, seven full ones
    // and one of 20 rows.
    QCOMPARE(n, (300 + rijn.at(0) - 1) / rijn.at(0));
}

// The third column is the same remark in the other language, which must not be printed.
void Tst_Kaar::gezinsblad_data()
{
    QTest::addColumn<int>("taal");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("niet");
    QTest::newRow("nederlands") << 1 << "Hij was smid."
                                << "He was a smith.";
    QTest::newRow("english") << 2 << "He was a smith."
                             << "Hij was smid.";
}

// Prints the sheet of one couple from the main form, in each language. The family is small and
// named by hand so that each expected piece of text belongs to one person or event.
void Tst_Kaar::gezinsblad()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QFETCH(int, taal);
    QFETCH(QString, tekst);
    QFETCH(QString, niet);
    // B0005 is the husband's father, in a couple record without a second parent. Surnames are
    // stored as "Berg, van den" and expected on paper as "van den Berg".
    Laad_Fami(
        *m_dir,
        {P("B0001", "Berg, van den", "Jan", "M", "02-03-1901"), P("B0002", "Smit", "Anna", "V"),
         P("B0003", "Berg, van den", "Kees", "M", "04-05-1930"),
         P("B0004", "Berg, van den", "Lies", "V"), P("B0005", "Berg, van den", "Gerrit", "M")},
        {Part_Regl("B0005", "", "", "", "", "", {"B0001"}),
         Part_Regl("B0001", "B0002", "12-06-1928", "Zwolle", "", "", {"B0003", "B0004"})});
    m_dir->Schr(QStringLiteral("Text/B0001.txt"), {"<nederlands>", "Hij was smid.", "</nederlands>",
                                                   "<english>", "He was a smith.", "</english>"});
    // The language is set before the main form is built, so the form starts in it.
    by_taal = uint8_t(taal);
    m_hoof = new TForm_Hoof(QDir::currentPath());
    Fixt_Hoof(m_hoof);
    // Goes to the wife, so that the order on the sheet cannot come from the choice of person.
    m_hoof->Naar_Pers(Idx("B0002"));
    const QString pad = m_dir->pad() + QStringLiteral("/gezin.pdf");
    QVERIFY(m_hoof->findChild<Druk_Menu *>()->Opsl_Best(pad));
    const QString t = Pdf_Text(pad).join(QLatin1Char('\n'));
    // The man on the left also when the woman was chosen; the marriage,
    // the father, the children with their dates, the text in the language.
    QVERIFY(t.indexOf(QLatin1String("Jan van den Berg")) < t.indexOf(QLatin1String("Anna Smit")));
    for (const char *st : {"12-06-1928 Zwolle", "Gerrit van den Berg", "Kees van den Berg",
                           "04-05-1930", "Lies van den Berg", "02-03-1901"})
        QVERIFY2(t.contains(QLatin1String(st)), st);
    QVERIFY(t.contains(tekst));
    QVERIFY(!t.contains(niet));
}

// The box of each person of a chart.
static std::map<uint32_t, QRect> Vak_Pers(const rd_kaar &k)
{
    std::map<uint32_t, QRect> m;
    for (const rd_vak &v : k.ar_vak)
        m.emplace(v.wd_pers, v.rect);
    return m;
}

// After sorting by top and then left, boxes of a row follow each other, so it is enough to compare
// each one with the box before it. Last, each box must lie inside the chart's own size.
static void Geen_Overlap(const rd_kaar &k)
{
    std::vector<QRect> r;
    for (const rd_vak &v : k.ar_vak)
        r.push_back(v.rect);
    std::sort(r.begin(), r.end(), [](const QRect &a, const QRect &b) {
        return std::make_pair(a.top(), a.left()) < std::make_pair(b.top(), b.left());
    });
    // Boxes of one row stand side by side; rows do not meet.
    for (size_t i = 1; i < r.size(); ++i) {
        QVERIFY2(!r[i].intersects(r[i - 1]), qPrintable(QStringLiteral("box %1 overlaps").arg(i)));
        // At the step to a new row the box must start below the bottom of the one before. bottom()
        // is the last pixel inside, so a box of 40 high at 0 ends at 39 and a row at 40 is
        // allowed.
        if (r[i].top() != r[i - 1].top())
            QVERIFY(r[i].top() > r[i - 1].bottom() || r[i].top() == r[i - 1].top());
    }
    for (const rd_vak &v : k.ar_vak)
        QVERIFY(QRect(QPoint(0, 0), k.maat).contains(v.rect));
}

// Checks the layout against the family itself: the children of each box are looked up in the
// couple records and their places compared with the parent's.
void Tst_Kaar::parenteel()
{
    const Proef_Fami f;
    Laad_Fami(*m_dir, f.pers, f.part);
    const rd_kaar k = Kaar_Pare(Fa(), Idx(Code(1)), 5);
    Geen_Overlap(k);
    const std::map<uint32_t, QRect> vak = Vak_Pers(k);

    // Everyone below the root to five generations, each once.
    int kind_tel = 0, blad_tel = 0;
    for (const rd_vak &v : k.ar_vak) {
        std::vector<int> kind;
        // Couples are stored from slot 1 and so are the children within a couple, up to by_telk.
        // Children outside the chart are passed over, so a person in the last generation shown
        // counts as childless.
        for (unsigned t = 1; t < Fa().wd_aant_part; ++t)
            if (Fa().ar_part[t].wd_cod1 == v.wd_pers)
                for (int j = 1; j <= Fa().ar_part[t].by_telk; ++j)
                    if (vak.count(Fa().ar_part[t].ar_kind[size_t(j)]))
                        kind.push_back(vak.at(Fa().ar_part[t].ar_kind[size_t(j)]).center().x());
        kind_tel += int(kind.size());
        if (kind.empty()) {
            ++blad_tel;
            continue;
        }
        // Centred over the span of the children.
        const auto [lo, hi] = std::minmax_element(kind.begin(), kind.end());
        // Pixels are whole, so the middle may be half a pixel off: children at 100 and 305 have
        // their middle at 202.5, and 202 and 203 are both good.
        QVERIFY2(std::abs(v.rect.center().x() - (*lo + *hi) / 2.0) <= 1.0,
                 qPrintable(Fa().Pers_Rec(v.wd_pers).st_code()));
        // The partner is in the box.
        QVERIFY(v.ar_regl.size() >= 2 && v.ar_regl.at(1).startsWith(QLatin1String("x ")));
    }
    QCOMPARE(int(vak.size()), int(k.ar_vak.size()));
    // Each box but the root's must be found once as a child: 24 children and the root make 25.
    QCOMPARE(kind_tel + 1, int(k.ar_vak.size()));
    QVERIFY(k.ar_vak.size() > 20);
    // No wider than one column per childless person.
    QVERIFY(k.maat.width() <= blad_tel * (BOOM_BREE + BOOM_TUSS) + BOOM_TUSS);
    // Fewer generations, fewer boxes; the root alone on one.
    QVERIFY(Kaar_Pare(Fa(), Idx(Code(1)), 3).ar_vak.size() < k.ar_vak.size());
    QCOMPARE(int(Kaar_Pare(Fa(), Idx(Code(1)), 1).ar_vak.size()), 1);
}

// Takes a descendant and charts the ancestors, asking for 12 generations where the family has five
// above and including that person. The chart must reach the root's parents and simply stop there.
void Tst_Kaar::kwartierstaat()
{
    const Proef_Fami f;
    Laad_Fami(*m_dir, f.pers, f.part);
    // A child in generation 4 has its line up to the root's parents.
    uint32_t p = 0;
    for (const rd_vak &v : Kaar_Pare(Fa(), Idx(Code(1)), 4).ar_vak)
        p = v.wd_pers; // the last, in the deepest row
    const rd_kaar k = Kaar_Kwar(Fa(), p, 12);
    Geen_Overlap(k);
    const std::map<uint32_t, QRect> vak = Vak_Pers(k);
    QVERIFY(vak.count(Idx(Code(3))) && vak.count(Idx(Code(4))) && vak.count(Idx(Code(1))));
    // Each person stands below the middle of the parents, a row lower.
    for (const auto &[pers, r] : vak) {
        const rd_pers &rec = Fa().Pers_Rec(pers);
        // Partners from outside and the oldest couple have no parents on the chart, so there is no
        // middle to compare with.
        if (!vak.count(rec.wd_vadr) || !vak.count(rec.wd_moed))
            continue;
        const QRect &v = vak.at(rec.wd_vadr), &m = vak.at(rec.wd_moed);
        QVERIFY(std::abs(r.center().x() - (v.center().x() + m.center().x()) / 2.0) <= 1.0);
        QVERIFY(v.bottom() < r.top());
    }
    // Two generations: the person and the two parents.
    QCOMPARE(int(Kaar_Kwar(Fa(), p, 2).ar_vak.size()), 3);
}

// A row of boxes twice as wide as a page, and where the cuts fall.
void Tst_Kaar::tegels_data()
{
    QTest::addColumn<int>("tuss"); // space between boxes; < 0: they overlap
    QTest::addColumn<int>("kolm"); // tiles expected
    // With a gap of 20 the boxes start at 0, 150, 300, 450 and 600. The fourth would run past a
    // page of 500, so the cut falls in the gap before it, and the rest fits on a second page.
    QTest::newRow("ruimte tussen de vakken") << 20 << 2;
    QTest::newRow("vakken tegen elkaar") << 0 << 2;
    // No cut between boxes: the overlap takes a box's width, and a third
    // page is needed.
    QTest::newRow("overlappende vakken") << -30 << 3;
}

// Builds a chart of boxes by hand, without a family, so that the place of the cuts follows from
// the numbers alone. The chart is 100 high on a page of 700, so there is a single row of tiles,
// named A1, A2 and so on.
void Tst_Kaar::tegels()
{
    QFETCH(int, tuss);
    QFETCH(int, kolm);
    const QSizeF blad(500, 700);
    rd_kaar k;
    for (int x = 0; x + 130 <= 850; x += 130 + tuss) {
        rd_vak v;
        // The boxes are staggered in height: x = 150 gives y = 31 and x = 300 gives y = 12. The
        // lowest possible bottom stays within the chart's height of 100.
        v.rect = QRect(x, 10 + (x / 7) % 40, 130, 40);
        k.ar_vak.push_back(v);
    }
    // right() is the last pixel inside the box, so adding 11 leaves 10 pixels free: a last box
    // from 600 to 729 makes the chart 740 wide.
    k.maat = QSize(k.ar_vak.back().rect.right() + 11, 100);
    const std::vector<rd_tegl> t = Deel_Tegl(k, blad);
    QCOMPARE(int(t.size()), kolm);
    for (size_t i = 0; i < t.size(); ++i) {
        QCOMPARE(t[i].st_naam, QStringLiteral("A%1").arg(i + 1));
        QVERIFY(t[i].rect.width() <= blad.width());
        // rect is what the page shows and kern the part that belongs to that page alone; rect may
        // reach over its neighbour's part to show a box whole.
        QVERIFY(t[i].rect.contains(t[i].kern));
    }
    // The cores cover the chart without gaps.
    QCOMPARE(t.front().kern.left(), 0);
    QCOMPARE(t.back().kern.right(), k.maat.width() - 1);
    // Both edges of a QRect lie inside it, so cores that join differ by one pixel.
    for (size_t i = 1; i < t.size(); ++i)
        QCOMPARE(t[i].kern.left(), t[i - 1].kern.right() + 1);
    // A box cut by a page's edge is whole on a neighbouring page.
    for (const rd_vak &v : k.ar_vak) {
        // heel: some page shows the box whole. deel: some page shows a piece of it, which is
        // allowed when the boxes touch or overlap.
        bool heel = false, deel = false;
        for (const rd_tegl &g : t) {
            heel = heel || g.rect.contains(v.rect);
            deel = deel || (g.rect.intersects(v.rect) && !g.rect.contains(v.rect));
        }
        QVERIFY(heel);
        if (tuss > 0)
            QVERIFY2(!deel, "with room between the boxes no box is cut");
    }
}

// Divides the full chart of descendants over small pages and checks two things: that each page
// lists what it has to draw, and that the index leads from a name to a page where that person's
// box is whole.
void Tst_Kaar::tegels_index()
{
    const Proef_Fami f;
    Laad_Fami(*m_dir, f.pers, f.part);
    Kaar_Bron bron(Fa(), Kaar_Pare(Fa(), Idx(Code(1)), 5), QStringLiteral("Parenteel"), QString(), false, true);
    const QSizeF blad(523, 770);
    const int n = bron.Deel(blad);
    const std::vector<rd_tegl> &t = bron.Tegl();
    QVERIFY(t.size() > 2);
    // Deel counts the pages of the index as well as the tiles, so its total must be higher.
    QVERIFY(n > int(t.size()));
    std::map<QString, QRect> tegl;
    for (const rd_tegl &g : t)
        tegl[g.st_naam] = g.rect;
    // The names serve as keys, so equal sizes mean that no two tiles share a name.
    QCOMPARE(tegl.size(), t.size());
    // Each page draws exactly the boxes and lines that meet it, in the
    // chart's order.
    const rd_kaar k = Kaar_Pare(Fa(), Idx(Code(1)), 5);
    for (const rd_tegl &g : t) {
        std::vector<int> vak, lijn;
        for (size_t i = 0; i < k.ar_vak.size(); ++i)
            if (g.rect.intersects(k.ar_vak[i].rect))
                vak.push_back(int(i));
        for (size_t i = 0; i < k.ar_lijn.size(); ++i) {
            const QLine &l = k.ar_lijn[i];
            // normalized() is needed for a line drawn from right to left or upwards, which would
            // give a rectangle without area. The extra pixel lets a line that ends at 99 also
            // belong to a page that starts at 100.
            if (g.rect.intersects(QRect(l.p1(), l.p2()).normalized().adjusted(0, 0, 1, 1)))
                lijn.push_back(int(i));
        }
        // A tile without a box would be an empty sheet, so none may be made.
        QVERIFY(!vak.empty());
        QVERIFY2(g.ar_vak == vak, qPrintable(g.st_naam));
        QVERIFY2(g.ar_lijn == lijn, qPrintable(g.st_naam));
    }

    const rd_tabl *indx = bron.Indx();
    QVERIFY(indx);
    QCOMPARE(indx->ar_rij.size(), k.ar_vak.size());
    std::map<QString, QRect> naam;
    // Of persons with the same name the last box stays. This map is used just to see that a name
    // in the index exists; the boxes themselves are checked further down.
    for (const rd_vak &v : k.ar_vak)
        naam[Naam_Disp(Fa().Pers_Rec(v.wd_pers).st_naam()) + QStringLiteral(", ")
             + Fa().Pers_Rec(v.wd_pers).st_roep()] = v.rect;
    int vorig_tel = 0;
    for (const QStringList &rij : indx->ar_rij) {
        // Persons may share a name here: the pages then hold one of them.
        QVERIFY(naam.count(rij.at(0)));
        const QStringList bladen = rij.at(2).split(QStringLiteral(", "));
        // Splitting an empty text gives one empty entry, so the length of the list alone would not
        // show a missing page.
        QVERIFY(!bladen.isEmpty() && !bladen.first().isEmpty());
        for (const QString &b : bladen)
            QVERIFY2(tegl.count(b), qPrintable(b));
        ++vorig_tel;
    }
    // Every box, through its person, is whole on a page the index names.
    for (const rd_vak &v : k.ar_vak) {
        const QString nm = Naam_Disp(Fa().Pers_Rec(v.wd_pers).st_naam()) + QStringLiteral(", ")
                           + Fa().Pers_Rec(v.wd_pers).st_roep();
        // A shared name has several rows in the index and the rows do not tell which person is
        // meant, so a page from any row of that name may hold the box.
        bool gevonden = false;
        for (const QStringList &rij : indx->ar_rij)
            if (rij.at(0) == nm)
                for (const QString &b : rij.at(2).split(QStringLiteral(", ")))
                    gevonden = gevonden || tegl.at(b).contains(v.rect);
        QVERIFY2(gevonden, qPrintable(nm));
    }
    QCOMPARE(vorig_tel, int(k.ar_vak.size()));
}

// Puts a photograph of known size in a chart and reads back the size of the picture inside the
// PDF. A photograph scaled down to its frame on paper, or stored twice, gives another list.
void Tst_Kaar::foto_resolutie()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty())
        QSKIP("pdfimages (poppler-utils) is not installed");
    const Proef_Fami f;
    Laad_Fami(*m_dir, f.pers, f.part);
    QImage beel(640, 480, QImage::Format_RGB32);
    beel.fill(QColor(40, 90, 160));
    QDir(m_dir->pad()).mkdir(QStringLiteral("Foto"));
    // The photograph is found by the person's code as file name, in the folder Foto of the family.
    QVERIFY(Schr_Jpeg(m_dir->pad() + QStringLiteral("/Foto/P0001.jpg"), beel));
    Kaar_Bron bron(Fa(), Kaar_Gen5(Fa(), Idx(Code(1))), QStringLiteral("5"), QString(), true, false);
    const QString pad = m_dir->pad() + QStringLiteral("/foto.pdf");
    QVERIFY(Schr_Pdf(bron, pad, Papr_Blad(QStringLiteral("A4"), true)));
    QProcess p;
    p.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pad});
    QVERIFY(p.waitForFinished(30000));
    const QStringList regl = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
    // page num type width height ...
    QStringList maat;
    // After two heading lines the columns are page, number, type, width and height. Rows of
    // another type, such as a mask, are left out.
    for (const QString &r : regl.mid(2))
        if (!r.trimmed().isEmpty()
            && r.simplified().split(QLatin1Char(' ')).at(2) == QLatin1String("image"))
            maat << r.simplified().split(QLatin1Char(' ')).mid(3, 2).join(QLatin1Char('x'));
    QCOMPARE(maat, QStringList{QStringLiteral("640x480")});
}

// Status 0 rows are written and checked by their first bytes, status 2 rows are refused before a
// file is made. An empty tekst or maat means that there is nothing more to check.
void Tst_Kaar::programma_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("uit");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("begin"); // the file's first bytes
    QTest::addColumn<QString>("tekst");    // in a PDF's text, when given
    QTest::addColumn<QString>("maat");     // a PDF's page size in points, when given
    QTest::newRow("5 generaties als SVG") << QStringList{"--chart", "gen5", "--person", "P0001"}
                                          << "a.svg" << 0 << QByteArray("<?xml") << QString() << QString();
    // Without an orientation in the arguments a wide chart comes out as A4 on its side, 842 points
    // wide; the next row asks for the upright sheet and must get it.
    QTest::newRow("breed: liggend")
        << QStringList{"--chart", "descendants", "--person", "P0001"} << "a.pdf" << 0
        << QByteArray("%PDF") << QString() << "842 x 595";
    QTest::newRow("breed, staand gevraagd")
        << QStringList{"--chart", "descendants", "--person", "P0001", "--portrait"} << "a.pdf" << 0
        << QByteArray("%PDF") << QString() << "595 x 842";
    QTest::newRow("liggend en staand") << QStringList{"--chart", "gen5", "--person", "P0001",
                                                      "--landscape", "--portrait"}
                                       << "a.pdf" << 2 << QByteArray("") << QString() << QString();
    QTest::newRow("parenteel als PDF")
        << QStringList{"--chart", "descendants", "--person", "P0001",      "--generations",
                       "5",       "--paper",     "A3",       "--landscape"}
        << "a.pdf" << 0 << QByteArray("%PDF") << QString() << QString();
    // The extension is in capitals here and must still choose the PNG format.
    QTest::newRow("gezin als PNG")
        << QStringList{"--chart", "couple", "--person", "P0001", "--lang", "en"} << "a.PNG" << 0
        << QByteArray("\x89PNG") << QString() << QString();
    QTest::newRow("levensloop als PDF")
        << QStringList{"--chart", "life", "--person", "P0001", "--lang", "en"} << "a.pdf" << 0
        << QByteArray("%PDF") << "Wortel Naam1 turns 76 ==========" << QString();
    QTest::newRow("lijst 3 op een poster")
        << QStringList{"--chart", "list3", "--person", "P0001", "--paper", "poster"} << "a.pdf" << 0
        << QByteArray("%PDF") << QString() << QString();
    QTest::newRow("lijst van de hele familie, zonder persoon")
        << QStringList{"--chart", "list1"} << "a.pdf" << 0 << QByteArray("%PDF") << QString()
        << QString();
    QTest::newRow("kaart zonder persoon")
        << QStringList{"--chart", "gen5"} << "a.pdf" << 2 << QByteArray("") << QString() << QString();
    QTest::newRow("onbekende soort")
        << QStringList{"--chart", "list6", "--person", "P0001"} << "a.pdf" << 2 << QByteArray("") << QString() << QString();
    QTest::newRow("onbekende persoon")
        << QStringList{"--chart", "gen5", "--person", "Q9999"} << "a.pdf" << 2 << QByteArray("") << QString() << QString();
    QTest::newRow("onbekende extensie")
        << QStringList{"--chart", "gen5", "--person", "P0001"} << "a.jpg" << 2 << QByteArray("") << QString() << QString();
    QTest::newRow("onbekend papier")
        << QStringList{"--chart", "gen5", "--person", "P0001", "--paper", "B5"} << "a.pdf" << 2
        << QByteArray("") << QString() << QString();
}

// Runs the real program in the family's folder, with "." as the family and a relative name for the
// output, so both depend on the working directory set here.
void Tst_Kaar::programma()
{
    QFETCH(QStringList, args);
    QFETCH(QString, uit);
    QFETCH(int, status);
    QFETCH(QByteArray, begin);
    QFETCH(QString, tekst);
    QFETCH(QString, maat);
    const Proef_Fami f;
    Laad_Fami(*m_dir, f.pers, f.part);
    QProcess p;
    p.setWorkingDirectory(m_dir->pad());
    p.start(QStringLiteral(TELGBOEK_CHART),
            QStringList{QStringLiteral(".")} << args << QStringLiteral("--out") << uit);
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), status);
    QFile f_uit(m_dir->pad() + QLatin1Char('/') + uit);
    if (status == 2) {
        QVERIFY(!f_uit.exists());
        QVERIFY(!p.readAllStandardError().isEmpty());
        return;
    }
    QVERIFY(f_uit.open(QIODevice::ReadOnly));
    QCOMPARE(f_uit.read(begin.size()), begin);
    // Without the tool just this check drops out; the exit status and the first bytes have been
    // tested by then. The blanks that -layout adds between columns are reduced to one before
    // searching.
    if (!tekst.isEmpty() && !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QVERIFY(Pdf_Text(f_uit.fileName()).join(' ').simplified().contains(tekst));
    if (!maat.isEmpty() && !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) {
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {f_uit.fileName()});
        QVERIFY(info.waitForFinished(30000));
        QVERIFY(info.readAllStandardOutput().contains(maat.toLatin1()));
    }
}

// Runs telgboek-chart in the family folder; grens > 0 caps the size of any
// file it writes (RLIMIT_FSIZE), as a full disk would.
static int Chart(const QString &map, const QStringList &args, qint64 grens, QString &fout)
{
    QProcess p;
    p.setWorkingDirectory(map);
    if (grens > 0)
        p.setChildProcessModifier([grens] {
            const rlimit r{rlim_t(grens), rlim_t(grens)};
            setrlimit(RLIMIT_FSIZE, &r);
            // By default this signal ends a process that passes the limit. Ignored, which carries
            // over to the started program, the write fails with "File too large" and the program
            // can report it.
            signal(SIGXFSZ, SIG_IGN);
        });
    p.start(QStringLiteral(TELGBOEK_CHART), QStringList{QStringLiteral(".")} << args);
    if (!p.waitForFinished(120000))
        return -1;
    fout = QString::fromUtf8(p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

void Tst_Kaar::schrijffout_data()
{
    QTest::addColumn<QString>("uit");
    QTest::addColumn<bool>("full");   // uit is a link to /dev/full
    QTest::addColumn<qint64>("grens"); // the cap on a file's size, 0: none
    QTest::addColumn<bool>("oud");    // uit holds an older file that must stay
    // Three formats by three ways to fail, nine rows. The cap of 3000 bytes is less than any of
    // these charts needs.
    for (const char *ext : {"pdf", "svg", "png"}) {
        const QString uit = QStringLiteral("a.") + QLatin1String(ext);
        QTest::newRow(qPrintable(uit + " op /dev/full")) << uit << true << qint64(0) << false;
        QTest::newRow(qPrintable(uit + " op een volle schijf")) << uit << false << qint64(3000) << false;
        QTest::newRow(qPrintable(uit + " over een oudere")) << uit << false << qint64(3000) << true;
    }
}

// A write that fails names the file and the system's reason, exits with 2
// and leaves no part of the file: an older file stays as it was.
void Tst_Kaar::schrijffout()
{
    QFETCH(QString, uit);
    QFETCH(bool, full);
    QFETCH(qint64, grens);
    QFETCH(bool, oud);
    const Proef_Fami f;
    Laad_Fami(*m_dir, f.pers, f.part);
    const QString pad = m_dir->pad() + QLatin1Char('/') + uit;
    if (full)
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), pad));
    if (oud) {
        // The braces close the file at the end of the block, so the old content is on disk before
        // the program runs.
        QFile f_oud(pad);
        QVERIFY(f_oud.open(QIODevice::WriteOnly));
        QCOMPARE(f_oud.write("oud"), 3);
    }
    // Hidden and System also list temporary files with a dot and links to devices, so a
    // half-written file under another name is noticed when the list is compared afterwards.
    const QStringList voor = QDir(m_dir->pad()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    QString fout;
    QCOMPARE(Chart(m_dir->pad(),
                   {"--chart", "descendants", "--person", "P0001", "--out", uit}, grens, fout),
             2);
    QVERIFY2(fout.contains(uit), qPrintable(fout));
    const QString reden = full ? QStringLiteral("No space left on device")
                               : QStringLiteral("File too large");
    QVERIFY2(fout.contains(reden), qPrintable(fout));
    QCOMPARE(QDir(m_dir->pad()).entryList(QDir::Files | QDir::Hidden | QDir::System), voor);
    if (oud) {
        QFile f_oud(pad);
        QVERIFY(f_oud.open(QIODevice::ReadOnly));
        QCOMPARE(f_oud.readAll(), QByteArray("oud"));
    }
}

void Tst_Kaar::te_groot_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("melding"); // in standard error, when not written
    // Each row ends in the name of the output file; te_groot takes that last argument to look for
    // the file.
    const QStringList kaar{"--chart", "descendants", "--person", "P0001", "--generations", "2"};
    QTest::newRow("PNG breder dan 20000 pixels")
        << (kaar + QStringList{"--out", "a.png"}) << 2 << "20000 pixels";
    QTest::newRow("op een poster te klein")
        << (kaar + QStringList{"--paper", "poster", "--out", "a.pdf"}) << 2 << "kwart";
    QTest::newRow("too small on a poster, in English")
        << (kaar + QStringList{"--paper", "poster", "--lang", "en", "--out", "a.pdf"}) << 2
        << "quarter of its size";
    QTest::newRow("een kleine PNG gevraagd") << (kaar + QStringList{"--width", "800", "--out", "a.png"})
                                             << 0 << QString();
    QTest::newRow("als wandkaart over pagina's") << (kaar + QStringList{"--out", "a.pdf"}) << 0
                                                 << QString();
    QTest::newRow("als SVG") << (kaar + QStringList{"--out", "a.svg"}) << 0 << QString();
}

// A chart of 1000 children, some 100 metres wide: a PNG or a poster of it
// would be too small to read, and is refused; a small PNG that is asked
// for, tiles and an SVG are made.
void Tst_Kaar::te_groot()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, melding);
    // The root has 100 partners with 10 children each, so the codes run to 1 + 100 * 11 = 1101,
    // and two generations put the 1000 children in one row.
    QStringList pers{P(Code(1), "Stam", "Stam", "M")}, part;
    int n = 1;
    for (int k = 0; k < 100; ++k) {
        const QString ptnr = Code(++n);
        pers << P(ptnr, "Ptnr", "Ptnr", "V");
        QStringList kind;
        for (int j = 0; j < 10; ++j) {
            kind << Code(++n);
            pers << P(kind.back(), "Kind", "Kind", "M");
        }
        part << Part_Regl(Code(1), ptnr, "", "", "", "", kind);
    }
    Laad_Fami(*m_dir, pers, part);
    QString fout;
    QCOMPARE(Chart(m_dir->pad(), args, 0, fout), status);
    const QFileInfo uit(m_dir->pad() + QLatin1Char('/') + args.last());
    // The file must be there after success and absent after a refusal, so a chart that is refused
    // leaves nothing behind.
    QCOMPARE(uit.exists(), status == 0);
    if (status != 0)
        QVERIFY2(fout.contains(melding), qPrintable(fout));
}

void Tst_Kaar::opsl_naam_data()
{
    QTest::addColumn<QString>("naam"); // the document's name
    QTest::addColumn<QString>("best"); // the file name Ctrl+S offers, without ".pdf"
    QTest::newRow("family group sheet") << "Gezinsblad: Gerrit Jansen" << "Gezinsblad - Gerrit Jansen";
    QTest::newRow("English") << "Family group sheet: Gerrit Jansen" << "Family group sheet - Gerrit Jansen";
    QTest::newRow("2-1-2") << "2-1-2 Generaties" << "2-1-2 Generaties";
    QTest::newRow("slashes and bar") << "Jan/Piet\\Kees|Bep" << "Jan-Piet-Kees-Bep";
    // The colon turns into " -", the double quotes into single ones, and * ? < > disappear.
    QTest::newRow("wildcards and quotes") << "Zoek: \"Ja*n?\" <1900>" << "Zoek - 'Jan' 1900";
    // A run of control characters counts as one blank, so the return and line feed do not leave
    // two.
    QTest::newRow("control characters") << "Jan\tBerg\r\nDijk" << "Jan Berg Dijk";
    QTest::newRow("dot and blank at the end") << "Jan Berg. . " << "Jan Berg";
    QTest::newRow("nothing left") << ":?*" << "-";
    QTest::newRow("empty") << "" << "Telgboek";
    // Windows keeps names such as con for devices, whatever the extension, so the name gets an
    // underscore in front.
    QTest::newRow("a device's name") << "con" << "_con";
    QTest::newRow("accents stay") << QString::fromUtf8("Zoek: Jos\u00e9 M\u00fcller") << QString::fromUtf8("Zoek - Jos\u00e9 M\u00fcller");
    // This letter takes two bytes in UTF-8, so 100 of them fill the 200 bytes that opsl_naam
    // allows.
    QTest::newRow("very long") << QString(300, QChar(0x00e9)) << QString(100, QChar(0x00e9));
}

// Every common file system takes the name: FAT and exFAT refuse
// : \ / * ? " < > | and control characters, Windows a dot or blank at the end.
void Tst_Kaar::opsl_naam()
{
    QFETCH(QString, naam);
    QFETCH(QString, best);
    const QString uit = Veil_Naam(naam);
    QCOMPARE(uit, best);
    // The second half of the pattern catches a dot or blank in the last place; elsewhere in the
    // name they are allowed.
    static const QRegularExpression fout(QStringLiteral("[:\\\\/*?\"<>|\\x00-\\x1f]|[. ]$"));
    QVERIFY(!fout.match(uit).hasMatch());
    // Counted in bytes, not letters, because file systems commonly limit a name's length in bytes.
    QVERIFY(uit.toUtf8().size() <= 200);
}

// Makes the application object the widgets need and runs the slots. The class with Q_OBJECT stands
// in a .cpp file, so its moc file has to be included below.
QTEST_MAIN(Tst_Kaar)
#include "tst_kaar.moc"
