// The GEDCOM export, read back into a model of our own: every person,
// partnership, child order, date form and name part must come back, the
// file must keep GEDCOM's form, and what cannot be carried over is named
// with its file and line. Also the program telgboek-gedcom itself.
#include "Fixt.h"
#include "common/Unit_Glob.h"
#include "family/Schr_Gedc.h"
#include "family/Unit_Fami.h"
#include "family/Unit_Zoek.h"

#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

// One line of the file with the lines below it; CONT and CONC are joined
// into the value, "@@" is undone.
struct Knoop {
    QString xref, tag, waar;
    QList<Knoop> kind;
};

struct Gedc_Lees {
    QList<Knoop> rec;  // the level-0 records in order
    QStringList fout;  // what breaks the form
    // Facts "PATH=value" of every record in file order, keyed by the
    // person's code (REFN), "code+code" for a family (HUSB+WIFE), or the
    // tag for HEAD and SUBM; pointers read as these keys.
    QHash<QString, QStringList> feit;
};

void Feit(const Knoop &k, const QHash<QString, QString> &sleu, const QString &voor,
          QStringList &uit)
{
    for (const Knoop &c : k.kind) {
        const QString pad = voor + c.tag;
        if (!c.waar.isEmpty())
            uit << pad + QLatin1Char('=') + sleu.value(c.waar, c.waar);
        Feit(c, sleu, pad + QLatin1Char('/'), uit);
    }
}

QStringList Waar(const Knoop &k, const char *tag)
{
    QStringList uit;
    for (const Knoop &c : k.kind)
        if (c.tag == QLatin1String(tag))
            uit << c.waar;
    return uit;
}

Gedc_Lees Lees_Gedc(const QByteArray &data)
{
    Gedc_Lees g;
    static const QRegularExpression vorm(
        QStringLiteral("^(0|[1-9][0-9]?) (?:(@[A-Za-z0-9]+@) )?([A-Z0-9_]+)(?: (.+))?$"));
    static const QRegularExpression wijs(QStringLiteral("^@[A-Za-z0-9]+@$"));
    if (!data.endsWith("\r\n"))
        g.fout << "no line end at the end";
    QList<QByteArray> regels = data.split('\n');
    regels.removeLast();
    QList<Knoop *> pad;
    for (int i = 0; i < regels.size(); ++i) {
        QByteArray regl = regels.at(i);
        const QString nr = QStringLiteral("line %1: ").arg(i + 1);
        if (!regl.endsWith('\r'))
            g.fout << nr + "no CR LF";
        regl.chop(1);
        if (regl.size() + 2 > 255)
            g.fout << nr + "longer than 255";
        const QRegularExpressionMatch m = vorm.match(QString::fromUtf8(regl));
        const int niv = m.captured(1).toInt();
        if (!m.hasMatch() || niv > pad.size()) {
            g.fout << nr + "no GEDCOM line: " + QString::fromUtf8(regl);
            continue;
        }
        QString waar = m.captured(4);
        if (!wijs.match(waar).hasMatch()) {
            if (QString(waar).remove(QStringLiteral("@@")).contains(QLatin1Char('@')))
                g.fout << nr + "a single @ in a value";
            waar.replace(QStringLiteral("@@"), QStringLiteral("@"));
        }
        const QString tag = m.captured(3);
        pad.resize(niv);
        if (tag == QLatin1String("CONT") || tag == QLatin1String("CONC")) {
            if (niv == 0) {
                g.fout << nr + "continues nothing";
                continue;
            }
            if (tag == QLatin1String("CONC") && (waar.startsWith(' ') || waar.endsWith(' ')))
                g.fout << nr + "CONC cut at a space";
            pad.last()->waar += (tag == QLatin1String("CONT") ? "\n" : "") + waar;
            continue;
        }
        QList<Knoop> &lijs = niv == 0 ? g.rec : pad.last()->kind;
        lijs.append({m.captured(2), tag, waar, {}});
        pad.append(&lijs.last());
    }

    // Keys of the records, then the links both ways.
    QHash<QString, QString> sleu;
    QHash<QString, const Knoop *> xref;
    for (const Knoop &r : g.rec) {
        xref.insert(r.xref, &r);
        if (r.tag == QLatin1String("INDI"))
            sleu.insert(r.xref, Waar(r, "REFN").value(0));
    }
    for (const Knoop &r : g.rec)
        if (r.tag == QLatin1String("FAM"))
            sleu.insert(r.xref, sleu.value(Waar(r, "HUSB").value(0)) + QLatin1Char('+')
                                    + sleu.value(Waar(r, "WIFE").value(0)));
    const auto terug = [&](const Knoop &r, const char *tag, const Knoop &doel, const char *wijst) {
        for (const QString &x : Waar(r, tag))
            if (!xref.contains(x) || Waar(*xref.value(x), wijst).count(doel.xref) == 0)
                g.fout << r.xref + " " + tag + " " + x + " not linked back";
    };
    for (const Knoop &r : g.rec) {
        terug(r, "HUSB", r, "FAMS");
        terug(r, "WIFE", r, "FAMS");
        terug(r, "CHIL", r, "FAMC");
        for (const char *tag : {"FAMS", "FAMC"})
            for (const QString &x : Waar(r, tag)) {
                const Knoop *f = xref.value(x);
                const QStringList leden = f ? Waar(*f, "HUSB") + Waar(*f, "WIFE") + Waar(*f, "CHIL")
                                            : QStringList();
                if (!leden.contains(r.xref))
                    g.fout << r.xref + " " + tag + " " + x + " not linked back";
            }
        QStringList feit;
        Feit(r, sleu, QString(), feit);
        g.feit.insert(sleu.value(r.xref, r.tag), feit);
    }
    if (g.rec.isEmpty() || g.rec.first().tag != QLatin1String("HEAD")
        || g.rec.last().tag != QLatin1String("TRLR"))
        g.fout << "not HEAD ... TRLR";
    return g;
}

int Aant(const Gedc_Lees &g, const char *tag)
{
    int n = 0;
    for (const Knoop &r : g.rec)
        n += r.tag == QLatin1String(tag);
    return n;
}

Gedc_Lees Voer_Uit(QStringList &meld)
{
    return Lees_Gedc(
        Schr_Gedc(Fa(), QStringLiteral("9.9"), [&meld](const Meld_Regl &m) { meld << Plek_Text(m); }));
}

QString P(const QString &code, const QString &gesl, const QString &gebo = QString(),
          const QString &over = QString())
{
    return Pers_Regl({code, QStringLiteral("Berg"), QStringLiteral("Jan"), QStringLiteral("Jan"),
                      gesl, gebo, {}, {}, over, {}, {}, {}});
}

// A long line of the personal text: it needs CONC lines, holds "@" and
// letters of two UTF-8 bytes, and has spaces at many places.
const QString st_lang =
    QStringLiteral("Hendrik@Deventer \u00e9\u00e9n timmerman ").repeated(30).trimmed();
const QString st_nede =
    QStringLiteral("Regel \u00e9\u00e9n.\n") + st_lang + QStringLiteral("\n\nLaatste regel.");
const QString st_tijd = QStringLiteral("??-??-1856 In de leer\n01-05-1872 Eigen werkplaats");

} // namespace

class Tst_Gedc : public QObject
{
    Q_OBJECT
private slots:
    void init() { Zet_Vand(QDate(2026, 12, 15)); }
    void cleanup()
    {
        Wis_Stat();
    }

    void datum_data();
    void datum();
    void terug_lezen_data();
    void terug_lezen();
    void meldingen_data();
    void meldingen();
    void voorbeeld();
    void programma_data();
    void programma();
};

void Tst_Gedc::datum_data()
{
    QTest::addColumn<QString>("datm");
    QTest::addColumn<QString>("gedc");
    QTest::addColumn<bool>("goed");
    QTest::newRow("whole date") << "14-03-1842" << "14 MAR 1842" << true;
    QTest::newRow("leading zero dropped") << "04-12-1900" << "4 DEC 1900" << true;
    QTest::newRow("one-digit day and month") << "4-7-1872" << "4 JUL 1872" << true;
    QTest::newRow("leap day") << "29-02-2000" << "29 FEB 2000" << true;
    QTest::newRow("month and year") << "??-03-1842" << "MAR 1842" << true;
    QTest::newRow("year") << "??-??-1842" << "1842" << true;
    QTest::newRow("unknown") << "??-??-????" << "" << true;
    QTest::newRow("empty") << "" << "" << true;
    QTest::newRow("no such day") << "31-02-1900" << "(31-02-1900)" << false;
    QTest::newRow("no leap day") << "29-02-1900" << "(29-02-1900)" << false;
    QTest::newRow("month 13") << "??-13-1900" << "(??-13-1900)" << false;
    QTest::newRow("day 0") << "00-05-1900" << "(00-05-1900)" << false;
    QTest::newRow("day without month") << "12-??-1900" << "(12-??-1900)" << false;
    QTest::newRow("unknown year") << "12-05-????" << "(12-05-????)" << false;
    QTest::newRow("year alone") << "1842" << "(1842)" << false;
}

void Tst_Gedc::datum()
{
    QFETCH(QString, datm);
    QFETCH(QString, gedc);
    QFETCH(bool, goed);
    bool bl_goed = !goed;
    QCOMPARE(Gedc_Datm(datm, &bl_goed), gedc);
    QCOMPARE(bl_goed, goed);
}

void Tst_Gedc::terug_lezen_data()
{
    QTest::addColumn<QString>("sleu");
    QTest::addColumn<QStringList>("feit");
    const QString foto = QStringLiteral("OBJE/FILE/FORM=jpg");
    const QString titl = QStringLiteral("OBJE/TITL=Jan van den Berg");
    QTest::newRow("header") << "HEAD"
                            << QStringList{"SOUR=Telgboek", "SOUR/VERS=9.9", "SOUR/NAME=Telgboek",
                                           "SUBM=@U1@", "GEDC/VERS=5.5.1",
                                           "GEDC/FORM=LINEAGE-LINKED", "CHAR=UTF-8"};
    QTest::newRow("every field, photos, texts")
        << "A0001"
        << QStringList{"NAME=Johannes Petrus /van den Berg/", "NAME/GIVN=Johannes Petrus",
                       "NAME/NICK=Jan", "NAME/SPFX=van den", "NAME/SURN=Berg", "SEX=M",
                       "BIRT/DATE=14 MAR 1842", "BIRT/PLAC=Deventer", "DEAT/DATE=2 NOV 1915",
                       "DEAT/PLAC=Deventer", "RESI/PLAC=Zwolle", "RESI/PHON=038-1234",
                       "RESI/EMAIL=jan@example.nl", "OBJE/FILE=Foto/A0001.jpg", foto, titl,
                       "OBJE/FILE=Foto/A0001A.jpg", foto, titl, "OBJE/FILE=Foto/A0001B.jpg",
                       foto, titl, "NOTE=" + st_nede, "NOTE/_SECT=nederlands", "NOTE=Line one.",
                       "NOTE/_SECT=english", "NOTE=" + st_tijd, "NOTE/_SECT=historie",
                       "FAMS=A0001+A0002", "REFN=A0001"};
    QTest::newRow("woman, month and year, only Dutch text")
        << "A0002"
        << QStringList{"NAME=Johanna /de Vries/", "NAME/GIVN=Johanna", "NAME/NICK=Jo",
                       "NAME/SPFX=de", "NAME/SURN=Vries", "SEX=F", "BIRT/DATE=MAY 1845",
                       "BIRT/PLAC=Zwolle", "DEAT/DATE=1920", "NOTE=Alleen Nederlands.",
                       "NOTE/_SECT=nederlands",
                       "FAMS=A0001+A0002", "REFN=A0002"};
    QTest::newRow("year only, long dead without a recorded death")
        << "A0003"
        << QStringList{"NAME=Willem /van den Berg/", "NAME/GIVN=Willem", "NAME/NICK=Wim",
                       "NAME/SPFX=van den", "NAME/SURN=Berg", "SEX=M", "BIRT/DATE=1870",
                       "DEAT=Y", "FAMC=A0001+A0002", "REFN=A0003"};
    QTest::newRow("no call name, one-digit date")
        << "A0004"
        << QStringList{"NAME=Aaltje /van den Berg/", "NAME/GIVN=Aaltje", "NAME/SPFX=van den",
                       "NAME/SURN=Berg", "SEX=F", "BIRT/DATE=4 JUL 1872", "DEAT=Y",
                       "FAMC=A0001+A0002", "REFN=A0004"};
    QTest::newRow("no baptismal names, unknown birth, lettered photo without the first")
        << "A0005"
        << QStringList{"NAME=Grete /M\u00fcller/", "NAME/NICK=Grete", "NAME/SURN=M\u00fcller",
                       "SEX=F", "BIRT=Y", "FAMS=A0006+A0005", "REFN=A0005"};
    QTest::newRow("sex unknown, two partnerships")
        << "A0006"
        << QStringList{"NAME=Pieter /Jansen/", "NAME/GIVN=Pieter", "NAME/NICK=Piet",
                       "NAME/SURN=Jansen", "SEX=U", "BIRT/DATE=1 FEB 1990",
                       "FAMS=A0006+A0005", "FAMS=A0009+A0006", "REFN=A0006"};
    QTest::newRow("telephone without residence")
        << "A0007"
        << QStringList{"NAME=Klaas /Bakker/", "NAME/GIVN=Klaas", "NAME/NICK=Klaas",
                       "NAME/SURN=Bakker", "SEX=M", "BIRT/DATE=5 JUN 1992", "RESI/PHON=06-1111",
                       "FAMS=A0007+A0008", "REFN=A0007"};
    QTest::newRow("a date that is no date")
        << "A0009"
        << QStringList{"NAME=Kim /de Groot/", "NAME/GIVN=Kim", "NAME/NICK=Kim", "NAME/SPFX=de",
                       "NAME/SURN=Groot", "SEX=U", "BIRT/DATE=(12-??-1990)",
                       "FAMC=A0006+A0005", "FAMS=A0009+A0006", "REFN=A0009"};
    QTest::newRow("children in their order, couple's photo under the other order")
        << "A0001+A0002"
        << QStringList{"HUSB=A0001", "WIFE=A0002", "CHIL=A0004", "CHIL=A0003",
                       "MARR/DATE=12 MAY 1868", "MARR/PLAC=Deventer", "RESI/PLAC=Deventer",
                       "OBJE/FILE=Foto/A0002A0001.jpg", foto,
                       "OBJE/TITL=Jan van den Berg en Jo de Vries"};
    QTest::newRow("woman first in the file, ended")
        << "A0007+A0008"
        << QStringList{"HUSB=A0007", "WIFE=A0008", "MARR/DATE=2015",
                       "NOTE=Einde van het partnerschap: 01-03-2020"};
    QTest::newRow("one sex known") << "A0006+A0005"
                                   << QStringList{"HUSB=A0006", "WIFE=A0005", "CHIL=A0009"};
    QTest::newRow("no sex known: table order, marriage date unknown")
        << "A0009+A0006" << QStringList{"HUSB=A0009", "WIFE=A0006", "MARR=Y"};
}

void Tst_Gedc::terug_lezen()
{
    QFETCH(QString, sleu);
    QFETCH(QStringList, feit);
    Fixt_Dir dir;
    const auto pers = [](const char *code, const char *naam, const char *doop, const char *roep,
                         const char *gesl, const char *gebo, const char *gbpl = "",
                         const char *over = "", const char *telf = "") {
        return Pers_Regl({code, naam, doop, roep, gesl, gebo, gbpl, QString(), over, QString(),
                          telf, QString()});
    };
    const QStringList meld = Laad_Fami(
        dir,
        {Pers_Regl({"A0001", "Berg, van den", "Johannes Petrus", "Jan", "M", "14-03-1842",
                    "Deventer", "Zwolle", "02-11-1915", "Deventer", "038-1234", "jan@example.nl"}),
         pers("A0002", "Vries, de", "Johanna", "Jo", "V", "??-05-1845", "Zwolle", "??-??-1920"),
         pers("A0003", "Berg, van den", "Willem", "Wim", "M", "??-??-1870"),
         pers("A0004", "Berg, van den", "Aaltje", "", "V", "4-7-1872"),
         pers("A0005", "M\u00fcller", "", "Grete", "V", "??-??-????"),
         pers("A0006", "Jansen", "Pieter", "Piet", "", "01-02-1990"),
         pers("A0007", "Bakker", "Klaas", "Klaas", "M", "05-06-1992", "", "", "06-1111"),
         pers("A0008", "Smit", "Sanne", "Sanne", "V", "07-08-1993"),
         pers("A0009", "Groot, de", "Kim", "Kim", "", "12-??-1990")},
        {Part_Regl("A0001", "A0002", "12-05-1868", "Deventer", "", "Deventer", {"A0004", "A0003"}),
         Part_Regl("A0008", "A0007", "??-??-2015", "", "01-03-2020"),
         Part_Regl("A0006", "A0005", "", "", "", "", {"A0009"}),
         Part_Regl("A0009", "A0006", "??-??-????")});
    QCOMPARE(meld, QStringList());
    // Browsing stops at the first missing letter; no first photo, no photos.
    for (const char *foto : {"A0001", "A0001A", "A0001B", "A0001D", "A0002A0001", "A0005A"})
        dir.Schr_Data(QStringLiteral("Foto/%1.jpg").arg(foto), "jpeg");
    dir.Schr("Text/A0001.txt", QStringList{"<nederlands>"} + st_nede.split('\n')
                                   + QStringList{"</nederlands>", "<english>", "Line one.",
                                                 "</english>", "<historie>"}
                                   + st_tijd.split('\n') + QStringList{"</historie>"});
    dir.Schr("Text/A0002.txt", {"<nederlands>", "Alleen Nederlands.", "</nederlands>"});

    QStringList melding;
    const Gedc_Lees g = Voer_Uit(melding);
    QCOMPARE(g.fout, QStringList());
    QCOMPARE(melding, QStringList{"Pers.txt:10: A0009: geboortedatum \"12-??-1990\" is geen "
                                  "datum; als tekst geschreven"});
    QCOMPARE(Aant(g, "INDI"), 9);
    QCOMPARE(Aant(g, "FAM"), 4);
    QCOMPARE(g.feit.value(sleu), feit);
}

void Tst_Gedc::meldingen_data()
{
    QTest::addColumn<QStringList>("pers");
    QTest::addColumn<QStringList>("part");
    QTest::addColumn<QStringList>("meld");
    const QStringList drie = {P("A0001", "M"), P("A0002", "V"), P("A0003", "M")};
    QTest::newRow("death date, line counted over an empty one")
        << QStringList{P("A0001", "M", "01-01-1900"), "", P("A0002", "V", "", "00-13-1950")}
        << QStringList{Part_Regl("A0001", "A0002")}
        << QStringList{"Pers.txt:4: A0002: overlijdensdatum \"00-13-1950\" is geen datum; als "
                       "tekst geschreven"};
    QTest::newRow("sex") << QStringList{P("A0001", "X"), P("A0002", "V")}
                         << QStringList{Part_Regl("A0001", "A0002")}
                         << QStringList{"Pers.txt:2: A0001: geslacht \"X\" is geen M of V; "
                                        "geschreven als onbekend"};
    QTest::newRow("marriage date")
        << drie << QStringList{Part_Regl("A0001", "A0002", "31-04-1950")}
        << QStringList{"Part.txt:2: A0001 en A0002: trouwdatum \"31-04-1950\" is geen datum; "
                       "als tekst geschreven"};
    QTest::newRow("partner code, its line in file order")
        << drie << QStringList{Part_Regl("A0003", "A0002"), Part_Regl("A0001", "X0001")}
        << QStringList{"Part.txt:3: A0001 en X0001: partnercode \"X0001\" noemt niemand"};
    QTest::newRow("the end marker's code")
        << drie << QStringList{Part_Regl("A0001", "Z9999")}
        << QStringList{"Part.txt:2: A0001 en Z9999: partnercode \"Z9999\" noemt niemand"};
    QTest::newRow("child code; a blank group is no code")
        << drie << QStringList{Part_Regl("A0001", "A0002", "", "", "", "", {"A0003", "", "X0002"})}
        << QStringList{"Part.txt:2: A0001 en A0002: kindcode \"X0002\" noemt niemand"};
    QTest::newRow("same sex")
        << drie << QStringList{Part_Regl("A0001", "A0003")}
        << QStringList{"Part.txt:2: A0001 en A0003: partners van hetzelfde geslacht; als HUSB "
                       "en WIFE geschreven"};
}

void Tst_Gedc::meldingen()
{
    QFETCH(QStringList, pers);
    QFETCH(QStringList, part);
    QFETCH(QStringList, meld);
    Fixt_Dir dir;
    QCOMPARE(Laad_Fami(dir, pers, part), QStringList());
    QStringList melding;
    const Gedc_Lees g = Voer_Uit(melding);
    QCOMPARE(melding, meld);
    QCOMPARE(g.fout, QStringList());
}

void Tst_Gedc::voorbeeld()
{
    const QString oud = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QStringLiteral(TELGBOEK_VOORBEELD)));
    QStringList meld;
    const Meld_Func func = [&meld](const QString &st) { meld << st; };
    QCOMPARE(Laad_Map(QDir::currentPath()), QStringList());
    const Gedc_Lees g = Voer_Uit(meld);
    QDir::setCurrent(oud);
    QCOMPARE(meld, QStringList());
    QCOMPARE(g.fout, QStringList());

    QCOMPARE(Aant(g, "INDI"), Fa().wd_aant_pers - 1);
    for (unsigned i = 1; i < Fa().wd_aant_pers; ++i) {
        const rd_pers &p = Fa().ar_pers[i];
        const QStringList feit = g.feit.value(p.st_code());
        QString spfx, surn;
        for (const QString &f : feit) {
            if (f.startsWith(QLatin1String("NAME/SPFX=")))
                spfx = f.mid(10) + QLatin1Char(' ');
            if (f.startsWith(QLatin1String("NAME/SURN=")))
                surn = f.mid(10);
        }
        QCOMPARE(spfx + surn, Naam_Disp(p.st_naam()));
        QVERIFY2(p.st_doop().isEmpty() || feit.contains("NAME/GIVN=" + p.st_doop()),
                 qPrintable(p.st_code()));
        QVERIFY2(p.st_roep().isEmpty() || feit.contains("NAME/NICK=" + p.st_roep()),
                 qPrintable(p.st_code()));
    }
    int aant_fami = 0;
    for (unsigned k = 1; k < Fa().wd_aant_part; ++k) {
        const rd_part &p = Fa().ar_part[k];
        if (p.st_cod1() == QLatin1String("A0000"))
            continue;
        ++aant_fami;
        const bool man1 = Fa().ar_pers[p.wd_cod1].st_gesl() != QLatin1String("V");
        const QString sleu = man1 ? p.st_cod1() + '+' + p.st_cod2() : p.st_cod2() + '+' + p.st_cod1();
        QStringList kind;
        for (const QString &f : g.feit.value(sleu))
            if (f.startsWith(QLatin1String("CHIL=")))
                kind << f.mid(5);
        QStringList code;
        for (int c = 1; c <= p.by_telk; ++c)
            code << Fa().ar_pers[p.ar_kind[size_t(c)]].st_code();
        QCOMPARE(kind, code);
    }
    QCOMPARE(Aant(g, "FAM"), aant_fami);
}

void Tst_Gedc::programma_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("fami"); // "goed", "fout" or "zonder Part.txt"
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("fout");
    QTest::addColumn<QString>("uit"); // where the GEDCOM must be: "-" standard output
    QTest::newRow("standard output") << QStringList{"fam"} << "goed" << 0 << QStringList() << "-";
    QTest::newRow("file, named from where it was started")
        << QStringList{"fam", "uit.ged"} << "goed" << 0 << QStringList() << "uit.ged";
    QTest::newRow("the folder itself")
        << QStringList{".", "../uit.ged"} << "goed" << 0 << QStringList() << "../uit.ged";
    QTest::newRow("messages of the loader and the export")
        << QStringList{"fam", "uit.ged"} << "fout" << 1
        << QStringList{"fam/Pers.txt:3: Geen komma voor Achternaam -- A0002*",
                       "fam/Pers.txt:3: A0002: geslacht \"X\" is geen M of V; geschreven als "
                       "onbekend"}
        << "uit.ged";
    QTest::newRow("no partnership file")
        << QStringList{"fam", "uit.ged"} << "zonder Part.txt" << 2
        << QStringList{"fam/Part.txt: Kan \"Part.txt\" niet lezen: bestand niet gevonden"} << "";
    QTest::newRow("no folder") << QStringList{"geen", "uit.ged"} << "goed" << 2
                               << QStringList{"telgboek-gedcom: \"geen\" is geen map"} << "";
    QTest::newRow("output folder missing")
        << QStringList{"fam", "geen/uit.ged"} << "goed" << 2
        << QStringList{"telgboek-gedcom: kan \"geen/uit.ged\" niet schrijven: *"} << "";
    QTest::newRow("too many arguments") << QStringList{"fam", "a.ged", "b.ged"} << "goed" << 2
                                        << QStringList{"gebruik: telgboek-gedcom FOLDER [OUT.ged]"}
                                        << "";
}

void Tst_Gedc::programma()
{
    QFETCH(QStringList, args);
    QFETCH(QString, fami);
    QFETCH(int, status);
    QFETCH(QStringList, fout);
    QFETCH(QString, uit);
    Fixt_Dir dir;
    QString tweede = Pers_Regl({"A0002", "Dijk", "Anna", "Anna", fami == "fout" ? "X" : "V",
                                "01-01-1952", {}, {}, {}, {}, {}, {}});
    if (fami == "fout")
        tweede[5] = QLatin1Char(';');
    dir.Schr("fam/Pers.txt", {"Personen", P("A0001", "M", "01-01-1950"), tweede});
    if (fami != "zonder Part.txt")
        dir.Schr("fam/Part.txt", {"Partners", Part_Regl("A0001", "A0002", "01-06-1975")});

    QProcess proc;
    proc.setWorkingDirectory(args.first() == "." ? dir.pad() + "/fam" : dir.pad());
    proc.start(QStringLiteral(TELGBOEK_GEDCOM), args);
    QVERIFY(proc.waitForFinished(30000));
    QCOMPARE(proc.exitStatus(), QProcess::NormalExit);
    QCOMPARE(proc.exitCode(), status);
    const QStringList regels =
        QString::fromUtf8(proc.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(regels.size(), fout.size());
    for (int i = 0; i < fout.size(); ++i) // a "*" at the end stands for the rest of the line
        QVERIFY2(fout[i].endsWith('*') ? regels[i].startsWith(fout[i].chopped(1))
                                       : regels[i] == fout[i],
                 qPrintable(regels[i]));

    const QByteArray data = proc.readAllStandardOutput();
    QByteArray gedc = data;
    if (uit != "-") {
        QCOMPARE(data, QByteArray());
        QFile file(QDir(proc.workingDirectory()).filePath(uit.isEmpty() ? "uit.ged" : uit));
        QCOMPARE(file.exists(), !uit.isEmpty());
        if (!file.open(QIODevice::ReadOnly))
            return;
        gedc = file.readAll();
    }
    QVERIFY(gedc.startsWith("0 HEAD\r\n1 SOUR Telgboek\r\n2 VERS " TELGBOEK_VERSIE "\r\n"));
    const Gedc_Lees g = Lees_Gedc(gedc);
    QCOMPARE(g.fout, QStringList());
    QCOMPARE(g.feit.value("A0001+A0002"),
             (QStringList{"HUSB=A0001", "WIFE=A0002", "MARR/DATE=1 JUN 1975"}));
}

QTEST_GUILESS_MAIN(Tst_Gedc)
#include "tst_gedc.moc"
