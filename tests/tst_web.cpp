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
#include "family/Levn_Rijn.h"
#include "main/UnFo_Hoof.h"
#include "views/UnFo_Levn.h"
#include "tools/Schr_Jpeg.h"

#include <QFileInfo>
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
    laat = std::make_unique<Web_Site>(opti, schr);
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
    const Meld_Func func = [](const QString &st) { QFAIL(qPrintable(st)); };
    QVERIFY(Lees_Pers(func));
    QVERIFY(Lees_Part(func));
    Vuln_Oudr();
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
        for (uint16_t p = 1; p < wd_aant_pers; ++p) {
            const QByteArray html = Lees(map + site->Blad(p));
            QVERIFY2(html.contains("id=\"p-" + ar_pers[p].st_code.toUtf8() + '"'),
                     qPrintable(ar_pers[p].st_code));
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

    TForm_Hoof hoof;
    hoof.meld = [](const QString &st) { QFAIL(qPrintable(st)); };
    hoof.show();
    QVERIFY(QTest::qWaitFor([&hoof] { return hoof.Gestart(); }));
    const uint16_t p = Pers_Code(code);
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
    for (const QString &bstn : Hist_Bstn())
        hoof.st_levn_hist += Hist_Naam(bstn) + QLatin1Char(',');
    TForm_Levn levn(&hoof, hoof.Levn_Vraa());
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
    const std::vector<rd_paar> tabl = Paar_Tabl();
    for (uint16_t p = 0; p <= wd_aant_pers; ++p) {
        uint16_t link = 0, rech = 0, part = 0;
        const bool vind = Zoek_Paar(p, link, rech, part);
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
    const std::vector<rd_paar> klei = Paar_Tabl();
    for (uint16_t p = 1; p < wd_aant_pers; ++p) {
        uint16_t link = 0, rech = 0, part = 0;
        Zoek_Paar(p, link, rech, part);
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

// A family with the living, a grandchild born recently, an ancestor taken
// to have died and a parent of a child born long ago. Every word that
// belongs to a living person is searched for in every byte of the output.
void Tst_Web::privacy()
{
    QFETCH(int, toon);
    Zet_Vand(QDate(2026, 12, 15));
    Fixt_Dir dir;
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
    const QList<QByteArray> rest = {"17-03-1951", "Verstopdorp", "Geheimstad", "18-04-1953",
                                    "Schuilhoek", "08-08-2015", "Wiegplaats", "12-12-1975",
                                    "Trouwdorp", "Samenstad", "Geheimverhaal", "A0004-k.jpg",
                                    "A0004A0005", "lv/A0004"};
    for (const QByteArray &st : namn)
        QVERIFY2(alle.contains(st) == (opti.toon != Levd_Toon::Verb), st.constData());
    for (const QByteArray &st : rest)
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
    QTest::addColumn<int>("stat");
    QTest::newRow("both languages") << QStringList{"--lang", "both", "--title", "Van den Berg"} << 0;
    QTest::newRow("unknown language") << QStringList{"--lang", "fr"} << 2;
    QTest::newRow("unknown setting") << QStringList{"--living", "all"} << 2;
}

void Tst_Web::programma()
{
    QFETCH(QStringList, args);
    QFETCH(int, stat);
    QTemporaryDir uit;
    QProcess prog;
    prog.start(QStringLiteral(TELGBOEK_WEB),
               QStringList{QStringLiteral(TELGBOEK_VOORBEELD), uit.path()} + args);
    QVERIFY(prog.waitForFinished(60000));
    QCOMPARE(prog.exitCode(), stat);
    QCOMPARE(QFileInfo::exists(uit.path() + QStringLiteral("/index.html")), stat == 0);
    if (stat == 0)
        QVERIFY(Lees(uit.path() + QStringLiteral("/en/index.html")).contains("<h1>Van den Berg</h1>"));
    else
        QVERIFY(!prog.readAllStandardError().isEmpty());
}

QTEST_MAIN(Tst_Web)
#include "tst_web.moc"
