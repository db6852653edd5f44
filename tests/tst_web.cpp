// The family web site: its links hold, every person has one page, the
// couple pages say what the main window says, nothing of a hidden person
// reaches any byte of the output, and a second run writes nothing.
#include "Fixt.h"
#include "Web_Link.h"
#include "cli/Web_Site.h"
#include "common/Unit_Glob.h"
#include "family/Lees_Fami.h"
#include "family/Paar_Tabl.h"
#include "family/Unit_Fami.h"
#include "family/Unit_Zoek.h"
#include "family/Levn_Rijn.h"
#include "main/UnFo_Hoof.h"
#include "views/UnFo_Levn.h"
#include "tools/Schr_Jpeg.h"

#include <QFileInfo>
#include <QMap>
#include <QProcessEnvironment>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTest>

namespace {

Web_Stat Maak_Site(const QString &uit, const Web_Opti &opti, Web_Site **site = nullptr)
{
    Web_Schr schr(uit);
    QString fout;
    if (!schr.Begn(fout))
        return {};
    static std::unique_ptr<Web_Site> laat;
    laat = std::make_unique<Web_Site>(Fa(), opti, schr);
    laat->Maak();
    schr.Slot();
    if (site)
        *site = laat.get();
    return schr.Stat();
}

QByteArray Lees(const QString &pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Laad_Voor()
{
    QVERIFY(QDir::setCurrent(QStringLiteral(TELGBOEK_VOORBEELD)));
    for (const QString &st : Laad_Map(QDir::currentPath()))
        QFAIL(qPrintable(st));
}

// A family with the living, a grandchild born recently, an ancestor taken
// to have died and a parent of a child born long ago; the living Levendjan
// has a photograph, one with his partner, and a story.
void Schr_Levd(const Fixt_Dir &dir)
{
    const QStringList meld = Laad_Fami(
        dir,
        {Pers_Regl({"A0001", "Oudeboom", "Oudvader Gerrit", "Oudvader", "M", "01-01-1900", "Voorstad",
                    "", "", "", "0301111111", "oud@fami.nl"}),
         Pers_Regl({"A0002", "Oudeboom", "Stokoud", "Stokoud", "V", "", "", "", "", "", "", ""}),
         Pers_Regl({"A0003", "Oudeboom", "Kindvroeg", "Kindvroeg", "M", "02-02-1910", "Vroegdorp", "",
                    "03-03-1990", "Laatdorp", "0302222222", "dood@fami.nl"}),
         Pers_Regl({"A0004", "Oudeboom", "Levendjan Pieter", "Levendjan", "M", "17-03-1951",
                    "Verstopdorp", "Geheimstad", "", "", "0612345678", "jan@geheim.nl"}),
         Pers_Regl({"A0005", "Nieuwtak", "Partnerina", "Partnerina", "V", "18-04-1953", "Schuilhoek", "", "", "", "",
                    ""}),
         Pers_Regl({"A0006", "Oudeboom", "Kleinkindje", "Kleinkindje", "V", "08-08-2015", "Wiegplaats", "", "", "",
                    "", ""})},
        {Part_Regl("A0001", "A0002", "", "", "", "", {"A0003"}),
         Part_Regl("A0003", "A0005", "", "", "", "", {"A0004"}),
         Part_Regl("A0004", "A0005", "12-12-1975", "Trouwdorp", "", "Samenstad", {"A0006"})});
    QCOMPARE(meld, QStringList());
    QDir().mkpath(QStringLiteral("Foto"));
    QImage beel(300, 450, QImage::Format_RGB32);
    beel.fill(Qt::darkCyan);
    for (const char *code : {"A0001", "A0004", "A0004A0005"})
        dir.Schr_Data(QStringLiteral("Foto/%1.jpg").arg(code), Met_Exif(Jpeg_Data(beel), 6));
    dir.Schr(QStringLiteral("Text/A0004.txt"), {"<nederlands>", "Geheimverhaal van Jan", "</nederlands>"});
}

// What belongs to a living person and is published only when everything
// is shown.
const QList<QByteArray> levd_rest = {"17-03-1951", "Verstopdorp", "Geheimstad", "18-04-1953",
                                     "Schuilhoek", "08-08-2015", "Wiegplaats", "12-12-1975",
                                     "Trouwdorp", "Samenstad", "Geheimverhaal", "A0004-k.jpg",
                                     "A0004A0005", "lv/A0004"};

struct Loop {
    int stat = -1;
    QProcess::ExitStatus eind = QProcess::CrashExit;
    QString fout;
};

// telgboek-web on the family in fami into uit; stop >= 0 stops it as a kill
// would after that many changes to the folder.
Loop Draai(const QString &fami, const QString &uit, const QStringList &args, int stop = -1)
{
    QProcess prog;
    QProcessEnvironment omge = QProcessEnvironment::systemEnvironment();
    if (stop >= 0)
        omge.insert(QStringLiteral("TELGBOEK_WEB_STOP"), QString::number(stop));
    prog.setProcessEnvironment(omge);
    prog.start(QStringLiteral(TELGBOEK_WEB), QStringList{fami, uit} + args);
    if (!prog.waitForFinished(120000))
        return {};
    return {prog.exitCode(), prog.exitStatus(), QString::fromUtf8(prog.readAllStandardError())};
}

// Every file below wort with its content.
QMap<QString, QByteArray> Inho(const QString &wort)
{
    QMap<QString, QByteArray> inho;
    for (const QString &best : Site_Best(wort))
        inho.insert(best, Lees(wort + QLatin1Char('/') + best));
    return inho;
}

// The files that differ between two folders' contents.
QStringList Ande(const QMap<QString, QByteArray> &a, const QMap<QString, QByteArray> &b)
{
    QStringList uit;
    for (auto i = a.cbegin(); i != a.cend(); ++i)
        if (b.value(i.key(), "\x01missing") != i.value())
            uit << i.key();
    for (auto i = b.cbegin(); i != b.cend(); ++i)
        if (!a.contains(i.key()))
            uit << i.key();
    return uit;
}

} // namespace

class Tst_Web : public QObject
{
    Q_OBJECT
private slots:
    void init() { Wis_Stat(); }
    void voorbeeld_data();
    void voorbeeld();
    void paar_data();
    void paar();
    void paar_tabl();
    void code_best_data();
    void code_best();
    void privacy_data();
    void privacy();
    void tweede_keer();
    void delen();
    void programma_data();
    void programma();
    void onderbroken_data();
    void onderbroken();
    void gedood();
    void koppeling_data();
    void koppeling();
    void code_kast_data();
    void code_kast();
};

void Tst_Web::voorbeeld_data()
{
    QTest::addColumn<QString>("lang");
    QTest::newRow("Dutch") << "nl";
    QTest::newRow("English") << "en";
    QTest::newRow("both") << "both";
}

void Tst_Web::voorbeeld()
{
    QFETCH(QString, lang);
    Laad_Voor();
    QTemporaryDir uit;
    Web_Opti opti;
    opti.talen = lang == QLatin1String("both") ? std::vector<uint8_t>{1, 2}
                 : lang == QLatin1String("en") ? std::vector<uint8_t>{2}
                                               : std::vector<uint8_t>{1};
    opti.titl = QStringLiteral("Familie");
    Web_Site *site = nullptr;
    Maak_Site(uit.path(), opti, &site);
    QCOMPARE(Test_Link(uit.path()), QStringList());

    // Every person has a page that holds them, and every page is someone's.
    QSet<QString> blad;
    for (uint8_t taal : opti.talen) {
        const QString map = uit.path() + QLatin1Char('/') + Taal_Code(taal) + QLatin1Char('/');
        for (uint32_t p = 1; p < Fa().wd_aant_pers; ++p) {
            const QByteArray html = Lees(map + site->Blad(p));
            QVERIFY2(html.contains("id=\"p-" + Fa().ar_pers[p].st_code().toUtf8() + '"'),
                     qPrintable(Fa().ar_pers[p].st_code()));
            blad.insert(Taal_Code(taal) + QLatin1Char('/') + site->Blad(p));
        }
        // The language switch leads to the same page in the other language.
        const QByteArray strt = Lees(map + QStringLiteral("index.html"));
        QCOMPARE(strt.contains("hreflang=\"en\" lang=\"en\">English<"), taal == 1 && opti.talen.size() == 2);
        QVERIFY(strt.contains("<noscript>"));
    }
    for (const QString &best : Site_Best(uit.path()))
        if (best.contains(QLatin1String("/p/")))
            QVERIFY2(blad.contains(best), qPrintable(best));
}

void Tst_Web::paar_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("both died, parents unknown") << "A0001";
    QTest::newRow("ten children") << "A0006";
    QTest::newRow("woman first in her line") << "A0007";
    QTest::newRow("alone") << "A0004";
    QTest::newRow("died on an unknown date") << "F0001";
    QTest::newRow("the second partnership of her husband") << "L0002";
}

// What the main window shows of a couple is on the couple's page, in full
// when the living are shown: names, dates, places, ages, the marriage,
// the parents and the children.
void Tst_Web::paar()
{
    QFETCH(QString, code);
    Laad_Voor();
    QTemporaryDir uit;
    Web_Opti opti;
    opti.toon = Levd_Toon::Alle;
    Web_Site *site = nullptr;
    Maak_Site(uit.path(), opti, &site);

    TForm_Hoof hoof(QDir::currentPath());

    Fixt_Hoof(&hoof);
    hoof.meld = [](const QString &st) { QFAIL(qPrintable(st)); };
    hoof.show();
    QVERIFY(QTest::qWaitFor([&hoof] { return hoof.Gestart(); }));
    const uint32_t p = Fa().Pers_Code(code);
    QVERIFY(p != 0);
    hoof.Naar_Pers(p);
    const QString html = QString::fromUtf8(Lees(uit.path() + QStringLiteral("/nl/") + site->Blad(p)));
    QVERIFY(!html.isEmpty());
    const auto Label = [&hoof](const char *naam) { return hoof.findChild<QLabel *>(naam)->text(); };
    QStringList moet;
    for (const char *z : {"Link", "Rech"}) {
        if (QByteArray(z) == "Rech" && !hoof.bl_vind_part)
            break;
        const QByteArray zijde(z);
        // The name whole, as spoken: on screen a long one is elided.
        moet << hoof.findChild<QLabel *>("Labl_Naam_" + zijde)->accessibleName() << Label("Labl_Gebo_" + zijde) << Label("Labl_Woon_" + zijde);
        const QString over = Label("Labl_Over_" + zijde);
        if (!over.isEmpty())
            moet << over << Label("Labl_Lftd_" + zijde);
        for (const QString &plek : {Label("Labl_GbPl_" + zijde), Label("Labl_OvPl_" + zijde)})
            if (plek.size() > 3)
                moet << plek;
        const QString oudr = hoof.findChild<QPushButton *>("Butn_Oudr_" + zijde)->text();
        for (const QString &naam : oudr.split(QStringLiteral("\r\n")))
            moet << naam;
    }
    if (hoof.bl_vind_part) {
        moet << Label("Labl_Trou_Begn") << Label("Labl_Trou_Plts") << Label("Labl_Trou_Eind")
             << Label("Labl_Trou_Woon");
        if (!Label("Labl_Trou_Eind").isEmpty() || !Label("Labl_Over_Link").isEmpty())
            moet << Label("Labl_Trou_Duur");
        for (int k = 1; k <= MAX_KIND; ++k)
            if (hoof.Butn_Kin[size_t(k)]->isVisible())
                moet << hoof.Butn_Kin[size_t(k)]->text();
    }
    for (const QString &st : moet)
        if (!st.isEmpty())
            QVERIFY2(html.contains(Html(st)), qPrintable(st));

    // The person's life course, as the window opens it from this couple,
    // has the window's rows with every history theme ticked, unframed, and
    // no others.
    const bool link = hoof.wd_pers_link == p;
    hoof.st_levn_pers = link ? hoof.st_pers_link : hoof.st_pers_rech;
    hoof.st_levn_rela = link ? hoof.st_pers_rech : hoof.st_pers_link;
    hoof.st_levn_vadr = link ? hoof.st_code_vadr_link : hoof.st_code_vadr_rech;
    hoof.st_levn_moed = link ? hoof.st_code_moed_link : hoof.st_code_moed_rech;
    hoof.st_levn_hist.clear();
    for (const QString &bstn : Hist_Bstn(Fa()))
        hoof.st_levn_hist += Hist_Naam(bstn) + QLatin1Char(',');
    TForm_Levn levn(&hoof, hoof.Fami_Nu(), hoof.Levn_Vraa());
    levn.show();
    const Levn_Rijn &rijn = levn.rd_rijn;
    QVERIFY(rijn.count() > 0);
    const QString lv = QString::fromUtf8(Lees(uit.path() + QStringLiteral("/nl/lv/")
                                              + Code_Best(code) + QStringLiteral(".html")));
    QCOMPARE(int(lv.count(QStringLiteral("<tr"))), rijn.count() + 1);
    for (int r = 0; r < rijn.count(); ++r) {
        const QString rij = QStringLiteral("<td>") + Html(rijn.Datm(r)) + QStringLiteral("<td>")
                            + Html(rijn.Kaal(r, 1)) + QLatin1Char('\n');
        QVERIFY2(lv.contains(rij), qPrintable(rij));
        QCOMPARE(lv.contains(QStringLiteral("<tr class=\"zelf\">") + rij), rijn.Kade(r));
    }
}

// The couple of every person is the one the main window shows.
void Tst_Web::paar_tabl()
{
    Laad_Voor();
    // A person second in one line and first in a later one, and a woman
    // whose partner's code matches nobody.
    const std::vector<rd_paar> tabl = Paar_Tabl(Fa());
    for (uint32_t p = 0; p <= Fa().wd_aant_pers; ++p) {
        uint32_t link = 0, rech = 0, part = 0;
        const bool vind = Zoek_Paar(Fa(), p, link, rech, part);
        QCOMPARE(tabl[p].part != 0, vind);
        if (vind) {
            QCOMPARE(tabl[p].part, part);
            QCOMPARE(tabl[p].link, link);
            QCOMPARE(tabl[p].rech, rech);
        }
    }
    Fixt_Dir dir;
    Laad_Fami(dir,
              {Pers_Regl({"A0001", "Een", "", "", "M", "", "", "", "", "", "", ""}),
               Pers_Regl({"A0002", "Twee", "", "", "V", "", "", "", "", "", "", ""}),
               Pers_Regl({"A0003", "Drie", "", "", "V", "", "", "", "", "", "", ""})},
              {Part_Regl("A0002", "A0001"), Part_Regl("A0001", "A0003"), Part_Regl("X9999", "A0003")});
    const std::vector<rd_paar> klei = Paar_Tabl(Fa());
    for (uint32_t p = 1; p < Fa().wd_aant_pers; ++p) {
        uint32_t link = 0, rech = 0, part = 0;
        Zoek_Paar(Fa(), p, link, rech, part);
        QCOMPARE(klei[p].part, part);
        QCOMPARE(klei[p].link, link);
        QCOMPARE(klei[p].rech, rech);
    }
}

// A code becomes a file name that no file system confuses with another's
// and that leads nowhere outside its folder.
void Tst_Web::code_best_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("best");
    QTest::newRow("as usual") << "A0001" << "A0001";
    QTest::newRow("small letter") << "a0001" << "_a0001";
    QTest::newRow("separator") << "A/../" << "A~2f~~2e~~2e~~2f~";
    QTest::newRow("the couple's dash") << "A-01" << "A~2d~01";
    QTest::newRow("empty") << "" << "~";
}

void Tst_Web::code_best()
{
    QFETCH(QString, code);
    QFETCH(QString, best);
    QCOMPARE(Code_Best(code), best);
}

void Tst_Web::privacy_data()
{
    QTest::addColumn<int>("toon");
    QTest::newRow("hide") << int(Levd_Toon::Verb);
    QTest::newRow("names") << int(Levd_Toon::Naam);
    QTest::newRow("show") << int(Levd_Toon::Alle);
}

// Every word that belongs to a living person is searched for in every byte
// of the output.
void Tst_Web::privacy()
{
    QFETCH(int, toon);
    Zet_Vand(QDate(2026, 12, 15));
    Fixt_Dir dir;
    Schr_Levd(dir);

    QTemporaryDir uit;
    Web_Opti opti;
    opti.talen = {1, 2};
    opti.toon = Levd_Toon(toon);
    Maak_Site(uit.path(), opti);
    QCOMPARE(Test_Link(uit.path()), QStringList());

    // The dead father's life course has a row in every year of his life,
    // so a bare year is looked for outside the life courses only.
    QByteArray alle, buit_levn;
    for (const QString &best : Site_Best(uit.path())) {
        const QByteArray data = Lees(uit.path() + QLatin1Char('/') + best);
        alle += best.toUtf8() + '\n' + data;
        if (!best.contains(QLatin1String("/lv/")))
            buit_levn += best.toUtf8() + '\n' + data;
        // Published pictures are encoded anew, without their metadata.
        if (best.endsWith(QLatin1String(".jpg")))
            QVERIFY2(!data.contains("Exif"), qPrintable(best));
    }
    const QList<QByteArray> namn = {"Levendjan", "Partnerina", "Kleinkindje"};
    for (const QByteArray &st : namn)
        QVERIFY2(alle.contains(st) == (opti.toon != Levd_Toon::Verb), st.constData());
    for (const QByteArray &st : levd_rest)
        QVERIFY2(alle.contains(st) == (opti.toon == Levd_Toon::Alle), st.constData());
    for (const QByteArray &st : {QByteArray("1951"), QByteArray("2015")})
        QVERIFY2(buit_levn.contains(st) == (opti.toon == Levd_Toon::Alle), st.constData());
    // The father's life course, and in it his son's birth only when the
    // son is shown in full.
    const QByteArray levn = Lees(uit.path() + QStringLiteral("/en/lv/A0003.html"));
    QVERIFY(levn.contains("Kindvroeg Oudeboom turns 41"));
    QCOMPARE(levn.contains("Levendjan Oudeboom is born"), opti.toon == Levd_Toon::Alle);
    // Telephone and e-mail never; the dead and those taken to be dead in
    // full whatever the setting.
    for (const char *st : {"0301111111", "oud@fami.nl", "0302222222", "dood@fami.nl", "0612345678",
                                 "jan@geheim.nl"})
        QVERIFY2(!alle.contains(st), st);
    for (const char *st : {"Oudvader", "01-01-1900", "Voorstad", "Stokoud", "Kindvroeg", "Laatdorp",
                                 "A0001-k.jpg"})
        QVERIFY2(alle.contains(st), st);
    // An age is published only where it ends: the living are not in the
    // list by age, and no list gives their ages (75, 73 and 11 today).
    const QByteArray lftd = Lees(uit.path() + QStringLiteral("/nl/lijst/4.html"));
    QCOMPARE(int(lftd.count("<tr><td>")), 1);
    QVERIFY(lftd.contains("<td>80</td>"));
    for (const char *st : {"<td>75</td>", "<td>73</td>", "<td>11</td>"})
        QVERIFY2(!alle.contains(st), st);
    // The surname of a hidden person stays, so that the family holds.
    QCOMPARE(alle.contains("Levend Nieuwtak"), opti.toon == Levd_Toon::Verb);
}

// A second run writes nothing; a change writes the pages it touches, and a
// picture that may no longer be shown is removed.
void Tst_Web::tweede_keer()
{
    Fixt_Dir dir;
    const QStringList pers = {
        Pers_Regl({"A0001", "Berg", "Jan", "Jan", "M", "01-01-1900", "Ede", "", "01-01-1980", "", "", ""}),
        Pers_Regl({"A0002", "Dal", "Mien", "Mien", "V", "01-01-1902", "Epe", "", "01-01-1985", "", "", ""}),
        Pers_Regl({"A0003", "Berg", "Kees", "Kees", "M", "01-01-1930", "Ede", "", "01-01-2000", "", "", ""}),
        Pers_Regl({"A0004", "Veld", "Ida", "Ida", "V", "01-01-1920", "Oss", "", "01-01-1990", "", "", ""})};
    Laad_Fami(dir, pers, {Part_Regl("A0001", "A0002", "", "", "", "", {"A0003"})});
    QDir().mkpath(QStringLiteral("Foto"));
    QImage beel(40, 60, QImage::Format_RGB32);
    beel.fill(Qt::gray);
    dir.Schr_Data(QStringLiteral("Foto/A0003.jpg"), Jpeg_Data(beel));

    QTemporaryDir uit;
    Web_Opti opti;
    const Web_Stat eers = Maak_Site(uit.path(), opti);
    QVERIFY(eers.schr > 10);
    QCOMPARE(eers.gelk, 0);
    const QString foto = uit.path() + QStringLiteral("/foto/A0003.jpg");
    const QDateTime tijd = QFileInfo(foto).lastModified();
    QVERIFY(tijd.isValid());
    const Web_Stat twee = Maak_Site(uit.path(), opti);
    QCOMPARE(twee.schr, 0);
    QCOMPARE(twee.weg, 0);
    QCOMPARE(twee.gelk, eers.schr);
    QCOMPARE(twee.byte, eers.byte);
    QCOMPARE(QFileInfo(foto).lastModified(), tijd);

    // A page taken away and one cut short come back as they were, and only
    // they.
    const QString strt = uit.path() + QStringLiteral("/nl/index.html");
    const QString blad = uit.path() + QStringLiteral("/nl/g5/A0003.html");
    const QByteArray data_strt = Lees(strt), data_blad = Lees(blad);
    QVERIFY(QFile::remove(strt));
    QFile kort(blad);
    QVERIFY(kort.open(QIODevice::ReadWrite) && kort.resize(10));
    kort.close();
    const Web_Stat hers = Maak_Site(uit.path(), opti);
    QCOMPARE(hers.schr, 2);
    QCOMPARE(Lees(strt), data_strt);
    QCOMPARE(Lees(blad), data_blad);
    QCOMPARE(QFileInfo(foto).lastModified(), tijd);

    // Kees is alive after all: his page and the lists change, his picture
    // (large and small) and his life course go.
    QStringList nieu = pers;
    nieu[2] = Pers_Regl({"A0003", "Berg", "Kees", "Kees", "M", "01-01-1930", "Ede", "", "", "", "", ""});
    const QString ande = uit.path() + QStringLiteral("/nl/p/A0004.html");
    const QDateTime tijd_ande = QFileInfo(ande).lastModified();
    Laad_Fami(dir, nieu, {Part_Regl("A0001", "A0002", "", "", "", "", {"A0003"})});
    const Web_Stat drie = Maak_Site(uit.path(), opti);
    QVERIFY(drie.schr > 0);
    QCOMPARE(QFileInfo(ande).lastModified(), tijd_ande);
    QCOMPARE(drie.weg, 3);
    QVERIFY(!QFileInfo::exists(foto));
    QCOMPARE(Test_Link(uit.path()), QStringList());
}

// A letter of more surnames than a page holds is split into parts, as the
// lists are, and every part leads to the others.
void Tst_Web::delen()
{
    Fixt_Dir dir;
    QStringList pers;
    const int aant = 1100;
    for (int i = 1; i <= aant; ++i)
        pers << Pers_Regl({QStringLiteral("A%1").arg(i, 4, 10, QLatin1Char('0')),
                           QStringLiteral("Berg%1").arg(i, 4, 10, QLatin1Char('0')), "Jan", "Jan", "M",
                           "01-01-1900", "Ede", "", "01-01-1980", "", "", ""});
    Laad_Fami(dir, pers, {});
    QTemporaryDir uit;
    Web_Opti opti;
    Maak_Site(uit.path(), opti);
    int rijn = 0;
    for (const char *deel : {"B", "B-2", "B-3"}) {
        const QByteArray blad = Lees(uit.path() + QStringLiteral("/nl/naam/%1.html").arg(QLatin1String(deel)));
        QVERIFY2(!blad.isEmpty(), deel);
        const int n = int(blad.count("<tr><td>"));
        QVERIFY2(n > 0 && n <= 500, deel);
        rijn += n;
        QVERIFY(blad.contains("<a href=\"B-3.html\""));
        QVERIFY(blad.contains(QByteArray("<a href=\"") + deel + ".html\" aria-current=\"page\">"));
    }
    QCOMPARE(rijn, aant);
    QVERIFY(!QFileInfo::exists(uit.path() + QStringLiteral("/nl/naam/B-4.html")));
    QVERIFY(QFileInfo::exists(uit.path() + QStringLiteral("/nl/lijst/1-B-3.html")));
    const QStringList fout = Test_Link(uit.path());
    QVERIFY2(fout.isEmpty(), qPrintable(fout.join(QLatin1Char('\n'))));
}

void Tst_Web::programma_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("eige");
    QTest::addColumn<int>("stat");
    QTest::newRow("both languages") << QStringList{"--lang", "both", "--title", "Van den Berg"} << false << 0;
    QTest::newRow("unknown language") << QStringList{"--lang", "fr"} << false << 2;
    QTest::newRow("unknown setting") << QStringList{"--living", "all"} << false << 2;
    // A folder of the user's own is not taken over without a word.
    QTest::newRow("a folder with files of its own") << QStringList{"--lang", "en"} << true << 2;
    QTest::newRow("a folder with files of its own, forced")
        << QStringList{"--force", "--lang", "en"} << true << 0;
}

void Tst_Web::programma()
{
    QFETCH(QStringList, args);
    QFETCH(bool, eige);
    QFETCH(int, stat);
    QTemporaryDir uit;
    const QString eige_pad = uit.path() + QStringLiteral("/index.html");
    if (eige) {
        QFile f(eige_pad);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write("mijn eigen pagina") > 0);
    }
    QProcess prog;
    prog.start(QStringLiteral(TELGBOEK_WEB),
               QStringList{QStringLiteral(TELGBOEK_VOORBEELD), uit.path()} + args);
    QVERIFY(prog.waitForFinished(60000));
    QCOMPARE(prog.exitCode(), stat);
    QCOMPARE(QFileInfo::exists(uit.path() + QStringLiteral("/en/index.html")), stat == 0);
    QCOMPARE(Lees(eige_pad) == "mijn eigen pagina", eige && stat != 0);
    if (args.contains(QStringLiteral("--title")))
        QVERIFY(Lees(uit.path() + QStringLiteral("/en/index.html")).contains("<h1>Van den Berg</h1>"));
    if (stat != 0)
        QVERIFY(!prog.readAllStandardError().isEmpty());
}

void Tst_Web::onderbroken_data()
{
    QTest::addColumn<bool>("voor");
    QTest::newRow("into an empty folder") << false;
    QTest::newRow("over a site that hides the living") << true;
}

// A site that shows the living is stopped as a kill would stop it, after
// each number of changes to its folder in turn; a run that hides them
// then leaves exactly the site it makes in a folder of its own, without
// a byte of the living, and nothing beside the folder.
void Tst_Web::onderbroken()
{
    QFETCH(bool, voor);
    Fixt_Dir dir;
    Schr_Levd(dir);
    QTemporaryDir basi;
    const QString uit = basi.path() + QStringLiteral("/site"), verw_map = basi.path() + QStringLiteral("/verw");
    QCOMPARE(Draai(dir.pad(), verw_map, {}).stat, 0);
    const QMap<QString, QByteArray> verw = Inho(verw_map);
    QVERIFY(verw.contains(QStringLiteral("nl/p/A0004-A0005.html")));
    QVERIFY(verw.contains(QStringLiteral("foto/A0001.jpg")));
    int stop = 0;
    for (;; ++stop) {
        QVERIFY(stop < 1000);
        QVERIFY(QDir(uit).removeRecursively());
        QVERIFY(QDir().mkpath(uit));
        if (voor)
            for (auto i = verw.cbegin(); i != verw.cend(); ++i) {
                QVERIFY(QDir().mkpath(QFileInfo(uit + QLatin1Char('/') + i.key()).path()));
                QFile f(uit + QLatin1Char('/') + i.key());
                QVERIFY(f.open(QIODevice::WriteOnly) && f.write(i.value()) == i.value().size() && f.flush());
            }
        const Loop half = Draai(dir.pad(), uit, {QStringLiteral("--living"), QStringLiteral("show")}, stop);
        const Loop hers = Draai(dir.pad(), uit, {});
        const QByteArray st = "stopped after " + QByteArray::number(stop) + " changes: " + hers.fout.toUtf8();
        QVERIFY2(hers.eind == QProcess::NormalExit && hers.stat == 0, st.constData());
        const QMap<QString, QByteArray> inho = Inho(uit);
        QVERIFY2(Ande(inho, verw).isEmpty(), (st + Ande(inho, verw).join(QLatin1Char(' ')).toUtf8()).constData());
        for (auto i = inho.cbegin(); i != inho.cend(); ++i)
            for (const QByteArray &woor : levd_rest)
                QVERIFY2(!i.key().toUtf8().contains(woor) && !i.value().contains(woor), st.constData());
        QCOMPARE(QDir(basi.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{"site", "verw"}));
        if (half.eind == QProcess::NormalExit) {
            QCOMPARE(half.stat, 0);
            break;
        }
    }
    // Stopped at every change a whole run makes, more than there are files.
    QVERIFY(stop > verw.size());
}

// The same with a real kill, at the moment the run has begun to change
// its folder.
void Tst_Web::gedood()
{
    QTemporaryDir basi;
    const QString uit = basi.path() + QStringLiteral("/site"), verw_map = basi.path() + QStringLiteral("/verw");
    const QString fami = QStringLiteral(TELGBOEK_VOORBEELD);
    QCOMPARE(Draai(fami, verw_map, {}).stat, 0);
    QProcess prog;
    prog.start(QStringLiteral(TELGBOEK_WEB), {fami, uit, QStringLiteral("--living"), QStringLiteral("show")});
    QVERIFY(QTest::qWaitFor([&] {
        return QFileInfo::exists(uit + QStringLiteral("/.telgboek-web-bezig"))
               || prog.state() == QProcess::NotRunning;
    }, 60000));
    prog.kill();
    QVERIFY(prog.waitForFinished(60000));
    QCOMPARE(Draai(fami, uit, {}).stat, 0);
    QCOMPARE(Ande(Inho(uit), Inho(verw_map)), QStringList());
}

void Tst_Web::koppeling_data()
{
    // A part of the site made before is moved outside and linked to.
    QTest::addColumn<QString>("deel");
    QTest::newRow("the pictures' folder, with pictures to remove") << "foto";
    QTest::newRow("a language's folder, with pages to write") << "nl";
    QTest::newRow("a file to write") << "site.css";
    QTest::newRow("a picture to remove") << "foto/A0004.jpg";
}

// Nothing outside the site is written or removed through a link inside it:
// the run says so and goes on with the rest.
void Tst_Web::koppeling()
{
    QFETCH(QString, deel);
    Fixt_Dir dir;
    Schr_Levd(dir);
    QTemporaryDir uit, buit;
    QCOMPARE(Draai(dir.pad(), uit.path(), {QStringLiteral("--living"), QStringLiteral("show")}).stat, 0);
    const QString doel = buit.path() + QStringLiteral("/doel");
    QVERIFY(QFile::rename(uit.path() + QLatin1Char('/') + deel, doel));
    // A file linked to is changed, so that it needs writing.
    if (QFileInfo(doel).isFile()) {
        QFile f(doel);
        QVERIFY(f.open(QIODevice::Append) && f.write("buiten") > 0);
    }
    QVERIFY(QFile::link(doel, uit.path() + QLatin1Char('/') + deel));
    const QMap<QString, QByteArray> voor = Inho(buit.path());
    const Loop loop = Draai(dir.pad(), uit.path(), {});
    QCOMPARE(loop.stat, 1);
    QVERIFY2(loop.fout.contains(deel), qPrintable(loop.fout));
    QCOMPARE(Ande(Inho(buit.path()), voor), QStringList());
    QVERIFY(QFileInfo(uit.path() + QLatin1Char('/') + deel).isSymLink());
    QVERIFY(QFileInfo::exists(uit.path() + QStringLiteral("/index.html")));
}

void Tst_Web::code_kast_data()
{
    QTest::addColumn<int>("toon");
    QTest::newRow("hide") << int(Levd_Toon::Verb);
    QTest::newRow("show") << int(Levd_Toon::Alle);
}

// Codes that differ only in letter case are two persons: the living
// A0003's photograph and story are never published as the dead a0003's.
void Tst_Web::code_kast()
{
    QFETCH(int, toon);
    Fixt_Dir dir;
    Laad_Fami(dir,
              {Pers_Regl({"A0003", "Berg", "Anna", "Anna", "V", "01-01-1980", "", "", "", "", "", ""}),
               Pers_Regl({"a0003", "Dal", "Bart", "Bart", "M", "01-01-1900", "", "", "01-01-1970", "", "", ""})},
              {});
    QImage beel(40, 60, QImage::Format_RGB32);
    beel.fill(Qt::gray);
    dir.Schr_Data(QStringLiteral("Foto/A0003.jpg"), Jpeg_Data(beel));
    dir.Schr(QStringLiteral("Text/A0003.txt"), {"<nederlands>", "Geheimverhaal van Anna", "</nederlands>"});
    QTemporaryDir uit;
    Web_Opti opti;
    opti.toon = Levd_Toon(toon);
    Web_Site *site = nullptr;
    Maak_Site(uit.path(), opti, &site);
    const bool alle = opti.toon == Levd_Toon::Alle;
    const QStringList best = Site_Best(uit.path());
    QCOMPARE(best.contains(QStringLiteral("foto/A0003.jpg")), alle);
    QVERIFY(!best.contains(QStringLiteral("foto/_a0003.jpg")));
    const QByteArray bart = Lees(uit.path() + QStringLiteral("/nl/") + site->Blad(Fa().Pers_Code(QStringLiteral("a0003"))));
    QVERIFY(bart.contains("Bart"));
    QVERIFY(!bart.contains("Geheimverhaal") && !bart.contains("<figure>"));
    const QByteArray anna = Lees(uit.path() + QStringLiteral("/nl/") + site->Blad(Fa().Pers_Code(QStringLiteral("A0003"))));
    QCOMPARE(anna.contains("Geheimverhaal"), alle);
    QCOMPARE(anna.contains("<figure>"), alle);
}

QTEST_MAIN(Tst_Web)
#include "tst_web.moc"
