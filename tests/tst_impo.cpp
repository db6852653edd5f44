// The GEDCOM import: every character set, the forms of lines and dates,
// names, children, pictures and what is not carried over, each named in the
// report; the sample family through the export and back; a folder that
// holds a family is never touched. Also the program's --import.
#include "Fixt.h"
#include "Fixt_Zip.h"
#include "common/Unit_Glob.h"
#include "family/Fami_Grns.h"
#include "family/Impo_Data.h"
#include "family/Impo_Datm.h"
#include "family/Impo_Gedc.h"
#include "family/Lees_Fami.h"
#include "family/Schr_Gedc.h"
#include "family/Unit_Fami.h"
#include "family/Unit_Zoek.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QRegularExpression>
#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QStringDecoder>
#include <QLockFile>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

// A field of /proc/self/status in bytes; -1 where there is none.
qint64 Geheugen(const char *veld)
{
    QFile file("/proc/self/status");
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &r : file.readAll().split('\n'))
        if (r.startsWith(veld))
            return r.mid(qstrlen(veld)).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

// Sets the peak of the resident memory back to what is resident now, where
// the kernel allows it.
bool Zet_Piek()
{
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer keeps freed memory back and shadows the rest: the peak
    // then tells of the sanitizer, not of the import.
    return false;
#endif
    QFile file("/proc/self/clear_refs");
    return file.open(QIODevice::WriteOnly) && file.write("5") == 1 && file.flush();
}

const QByteArray st_kop = "0 HEAD\r\n1 GEDC\r\n2 VERS 5.5.1\r\n";

// A file of lines in UTF-8 behind a HEAD with the given CHAR (none when empty).
QByteArray Gedc(const QByteArray &teken, const QList<QByteArray> &regels)
{
    QByteArray uit = st_kop;
    if (!teken.isEmpty())
        uit += "1 CHAR " + teken + "\r\n";
    for (const QByteArray &r : regels)
        uit += r + "\r\n";
    return uit + "0 TRLR\r\n";
}

// A family file as text: UTF-8 behind its byte order mark, else Windows-1252.
QString Lees_Best(const QString &pad)
{
    QFile file(pad);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray data = file.readAll();
    if (data.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(data.mid(3));
    QStringDecoder deco("windows-1252");
    return deco(data);
}

QStringList Regels(const QString &pad)
{
    QStringList r = Lees_Best(pad).split(QStringLiteral("\r\n"));
    if (!r.isEmpty() && r.last().isEmpty())
        r.removeLast();
    return r;
}

// The persons of "Pers.txt" as "code|surname|given|call|sex|born|place|residence|died|place".
QStringList Pers(const QString &map)
{
    QStringList uit;
    const QStringList regels = Regels(map + "/Pers.txt");
    for (int i = 1; i < regels.size(); ++i) {
        const QString &r = regels[i];
        if (r.size() != 225 || !r.endsWith(QLatin1String(",E"))) {
            uit << "bad line: " + r;
            continue;
        }
        QStringList veld;
        for (const auto &[van, tot] : {std::pair{1, 5}, {7, 26}, {28, 57}, {59, 78}, {80, 80}, {82, 91},
                                      {93, 112}, {114, 133}, {135, 144}, {146, 165}})
            veld << Kolm(r, van, tot);
        uit << veld.join('|');
    }
    return uit;
}

// The partnerships of "Part.txt" as "code1|code2|married|place|end|residence|children".
QStringList Part(const QString &map)
{
    QStringList uit;
    const QStringList regels = Regels(map + "/Part.txt");
    for (int i = 1; i < regels.size(); ++i) {
        const QString &r = regels[i];
        if (r.size() != 159 || !r.endsWith(QLatin1String(",E"))) {
            uit << "bad line: " + r;
            continue;
        }
        uit << QStringList{Kolm(r, 1, 5),   Kolm(r, 18, 22), Kolm(r, 35, 44), Kolm(r, 46, 65),
                           Kolm(r, 67, 76), Kolm(r, 78, 97), Kolm(r, 99, 157)}
                   .join('|');
    }
    return uit;
}

struct Uitk {
    Impo_Uitk uitk;
    QStringList meld, info;
};

Uitk Impo(const QString &in, const QString &map, uint8_t taal = 1, bool rapp = false,
          const Impo_Opti &opti = {})
{
    Uitk u;
    u.uitk = Impo_Gedc(in, map, taal,
                       [&](const Meld_Regl &m) { (m.bl_info ? u.info : u.meld) << Plek_Text(m); },
                       rapp, opti);
    return u;
}

// A "*" in an expected line stands for any text.
bool Pas(const QStringList &uit, const QStringList &verw)
{
    if (uit.size() != verw.size())
        return false;
    for (int i = 0; i < verw.size(); ++i) {
        const QStringList deel = verw[i].split('*');
        qsizetype pos = 0;
        for (int d = 0; d < deel.size(); ++d) {
            const qsizetype k = uit[i].indexOf(deel[d], pos);
            if (k < 0 || (d == 0 && k != 0))
                return false;
            pos = k + deel[d].size();
        }
        if (deel.size() == 1 ? uit[i] != verw[i] : (!deel.last().isEmpty() && !uit[i].endsWith(deel.last())))
            return false;
    }
    return true;
}

QByteArray Utf16(const QByteArray &utf8, bool le, bool bom)
{
    QStringEncoder enc(le ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE,
                       bom ? QStringEncoder::Flag::WriteBom : QStringEncoder::Flag::Default);
    return enc(QString::fromUtf8(utf8));
}

QByteArray Jpeg(const QColor &kleur)
{
    QImage beld(8, 8, QImage::Format_RGB32);
    beld.fill(kleur);
    QByteArray data;
    QBuffer buf(&data);
    buf.open(QIODevice::WriteOnly);
    beld.save(&buf, "JPEG");
    return data;
}

QByteArray Hash(const QString &pad)
{
    QFile file(pad);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1);
}

// Every file below the folder with its contents' hash.
QStringList Inho(const QString &map)
{
    QStringList uit;
    QDirIterator it(map, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pad = it.next();
        uit << pad.mid(map.size()) + ' ' + Hash(pad).toHex();
    }
    uit.sort();
    return uit;
}

// The new family as the viewer reads it: telgboek-check finds nothing in
// it, and reads as many persons and partnerships as the import wrote.
void Rond(const QString &map, const Impo_Uitk &uitk)
{
    QProcess proc;
    proc.start(QStringLiteral(TELGBOEK_CHECK), {"--lang", "en", map});
    QVERIFY(proc.waitForFinished(30000));
    const QString uit = QString::fromUtf8(proc.readAllStandardOutput());
    // A family without partnerships is one the viewer says so of.
    QStringList fout;
    for (const QString &r : uit.split('\n', Qt::SkipEmptyParts))
        if (!r.contains(QLatin1String(": info: "))
            && !(uitk.aant_part == 0 && r.endsWith(QLatin1String("Part.txt: No partners found"))))
            fout << r;
    QVERIFY2(fout.isEmpty(), qPrintable(fout.join('\n')));
    const QString verw = QStringLiteral("%1 persons and %2 partnerships read")
                             .arg(uitk.aant_pers)
                             .arg(uitk.aant_part);
    const QString samv = QString::fromUtf8(proc.readAllStandardError());
    QVERIFY2(samv.contains(verw), qPrintable(samv + " <> " + verw));
}

} // namespace

class Tst_Impo : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        Wis_Stat();
        Zet_Max_Fami(0, 0);
    }
    void geval_data();
    void geval();
    void code_volg_data();
    void code_volg();
    void code_reeks();
    void code_bezet();
    void te_veel_data();
    void te_veel();
    void datum_data();
    void datum();
    void partners();
    void gezinnen_data();
    void gezinnen();
    void gedzip_data();
    void gedzip();
    void teksten();
    void fotos();
    void niet_overgenomen();
    void weigert_map_data();
    void weigert_map();
    void voorbeeld_heen_en_terug();
    void media_data();
    void media();
    void notities_data();
    void notities();
    void notitie_groot();
    void volle_schijf_data();
    void volle_schijf();
    void werkmap();
    void programma_data();
    void programma();
    void programma_rapport_niet_te_schrijven();
};

void Tst_Impo::geval_data()
{
    QTest::addColumn<QByteArray>("ged");
    QTest::addColumn<QStringList>("pers");
    QTest::addColumn<QStringList>("meld");
    const QByteArray indi = "0 @I1@ INDI\r\n1 NAME Zo\xC3\xAB /M\xC3\xBCller/\r\n1 SEX F\r\n"
                            "1 BIRT\r\n2 DATE 1 JAN 1900\r\n2 PLAC \xC5\x81\xC3\xB3\x64\xC5\xBA, Polen\r\n"
                            "1 RESI\r\n2 PLAC \xC3\x86r\xC3\xB8";
    const QString zoe = QString::fromUtf8("M0001|Müller|Zoë|Zoë|V|01-01-1900|Łódź|Ærø||");
    const QString zoe_1252 = QString::fromUtf8("M0001|Müller|Zoë|Zoë|V|01-01-1900|Lodz|Ærø||");
    const QStringList lodz{QString::fromUtf8("*: M0001: geboorteplaats \"Łódź, Polen\" ingekort tot \"Łódź\"")};
    const QByteArray utf8 = Gedc("UTF-8", {indi});
    QTest::newRow("UTF-8 with CHAR") << utf8 << QStringList{zoe} << lodz;
    QTest::newRow("UTF-8 with its mark, no CHAR") << "\xEF\xBB\xBF" + Gedc("", {indi})
                                                  << QStringList{zoe} << lodz;
    QTest::newRow("UTF-8 without mark or CHAR") << Gedc("", {indi}) << QStringList{zoe} << lodz;
    QTest::newRow("UTF-16 LE with its mark") << Utf16(Gedc("UNICODE", {indi}), true, true)
                                             << QStringList{zoe} << lodz;
    QTest::newRow("UTF-16 BE with its mark") << Utf16(Gedc("UNICODE", {indi}), false, true)
                                             << QStringList{zoe} << lodz;
    QTest::newRow("UTF-16 LE without its mark") << Utf16(Gedc("UNICODE", {indi}), true, false)
                                                << QStringList{zoe} << lodz;
    QTest::newRow("ANSEL, accents before their letter")
        << Gedc("ANSEL", {"0 @I1@ INDI", "1 NAME Zo\xE8" "e /M\xE8uller/", "1 SEX F", "1 BIRT",
                          "2 DATE 1 JAN 1900", "2 PLAC \xA1\xE2od\xE2z", "1 RESI", "2 PLAC \xA5r\xB2"})
        << QStringList{zoe} << QStringList();
    QTest::newRow("ANSI is Windows-1252")
        << Gedc("ANSI", {"0 @I1@ INDI", "1 NAME Zo\xEB /M\xFCller/", "1 SEX F", "1 BIRT",
                         "2 DATE 1 JAN 1900", "2 PLAC Lodz", "1 RESI", "2 PLAC \xC6r\xF8"})
        << QStringList{zoe_1252} << QStringList();
    QTest::newRow("no mark, no CHAR, not UTF-8: Windows-1252")
        << Gedc("", {"0 @I1@ INDI", "1 NAME Zo\xEB /M\xFCller/", "1 SEX F", "1 BIRT",
                     "2 DATE 1 JAN 1900", "2 PLAC Lodz", "1 RESI", "2 PLAC \xC6r\xF8"})
        << QStringList{zoe_1252} << QStringList();
    QTest::newRow("CHAR UTF-8 that is not: read as Windows-1252, reported")
        << Gedc("UTF-8", {"0 @I1@ INDI", "1 NAME Zo\xEB /M\xFCller/", "1 SEX F", "1 BIRT",
                          "2 DATE 1 JAN 1900", "2 PLAC Lodz", "1 RESI", "2 PLAC \xC6r\xF8"})
        << QStringList{zoe_1252} << QStringList{"in.ged: geen geldige UTF-8; zulke waarden als Windows-1252 gelezen"};
    QTest::newRow("CONC in the middle of a UTF-8 letter, CR line ends, leading blanks")
        << QByteArray(st_kop + "1 CHAR UTF-8\r0 @I1@ INDI\r  1 NAME Zo\xC3\r    2 CONC \xAB /Berg/\r"
                               "1 SEX M\r0 TRLR\r")
        << QStringList{QString::fromUtf8("B0001|Berg|Zoë|Zoë|M|||||")} << QStringList();
    QTest::newRow("a prefix in the slash form, NICK, NPFX, a dual year")
        << Gedc("UTF-8", {"0 @I1@ INDI", "1 NAME Johannes Petrus /van den Berg/", "2 NPFX Dr.",
                          "2 NICK Hans", "1 SEX M", "1 BIRT", "2 DATE 11 FEB 1750/51"})
        << QStringList{"B0001|Berg, van den|Dr. Johannes Petrus|Hans|M|11-02-1751||||"}
        << QStringList{"in.ged:11: B0001: geboortedatum \"11 FEB 1750/51\" heeft een dubbel "
                       "jaartal; het latere bewaard: 11-02-1751"};
    QTest::newRow("GIVN, SURN and SPFX; baptism and burial; DEAT Y")
        << Gedc("UTF-8", {"0 @I1@ INDI", "1 NAME Jan /Vries/", "2 GIVN Jan Hendrik", "2 SURN Vries",
                          "2 SPFX de", "1 CHR", "2 DATE ABT 1800", "2 PLAC Kampen", "1 BURI",
                          "2 PLAC Zwolle", "0 @I2@ INDI", "1 NAME Anna /Bakker/", "1 DEAT Y"})
        << QStringList{"B0001|Bakker|Anna|Anna|||||??-??-????|",
                       "V0001|Vries, de|Jan Hendrik|Jan||??-??-1800|Kampen||??-??-????|Zwolle"}
        << QStringList{"in.ged:10: V0001: geen geboorte; de doop als geboorte genomen",
                       "in.ged:11: V0001: geboortedatum \"ABT 1800\" is bij benadering; bewaard als "
                       "??-??-1800",
                       "in.ged:13: V0001: geen overlijden; de begrafenis als overlijden genomen"};
    QTest::newRow("too long for the columns: cut and reported whole")
        << Gedc("UTF-8", {"0 @I1@ INDI", "1 NAME Jan /Achternaamdieveeltelangis/", "1 BIRT",
                          "2 PLAC Sint-Michielsgestel-Oost-Zuid"})
        << QStringList{"A0001|Achternaamdieveeltel|Jan|Jan|||Sint-Michielsgestel-|||"}
        << QStringList{"in.ged:6: A0001: achternaam \"Achternaamdieveeltelangis\" past niet in 20 "
                       "tekens; afgekapt tot \"Achternaamdieveeltel\"",
                       "in.ged:8: A0001: geboorteplaats \"Sint-Michielsgestel-Oost-Zuid\" ingekort tot "
                       "\"Sint-Michielsgestel-\""};
    QTest::newRow("REFN codes kept when unique, others numbered by surname")
        << Gedc("UTF-8", {"0 @I1@ INDI", "1 NAME Jan /Berg/", "1 REFN C0007", "0 @I2@ INDI",
                          "1 NAME Piet /Bos/", "1 REFN X12", "0 @I3@ INDI", "1 NAME Kees /Bos/",
                          "1 REFN B0002", "0 @I4@ INDI", "1 NAME Els /Bos/", "1 REFN B0002"})
        << QStringList{"B0001|Bos|Piet|Piet||||||", "B0002|Bos|Kees|Kees||||||",
                       "B0003|Bos|Els|Els||||||", "C0007|Berg|Jan|Jan||||||"}
        << QStringList{"in.ged:13: B0002: REFN \"B0002\" is niet uniek; code B0002 gegeven",
                       "in.ged:16: B0003: REFN \"B0002\" is niet uniek; code B0003 gegeven",
                       "in.ged:10: REFN niet overgenomen: 1 keer"};
    QTest::newRow("bad lines and a level that skips, reported; the import goes on")
        << Gedc("UTF-8", {"0 @I1@ INDI", "this is no line", "1 NAME Jan /Berg/", "3 SEX M",
                          "1 BIRT", "2 DATE 5 MAY 1900"})
        << QStringList{"B0001|Berg|Jan|Jan||05-05-1900||||"}
        << QStringList{"in.ged:6: geen GEDCOM-regel, overgeslagen: this is no line",
                       "in.ged:8: niveau 3 volgt op niveau 1; gelezen als 2",
                       "in.ged:8: SEX niet overgenomen: 1 keer"};
    QTest::newRow("header place form with a leading empty part: the town, else the next wider part")
        << Gedc("UTF-8", {"1 PLAC", "2 FORM Lieudit, Commune, Code_INSEE, D\xC3\xA9partement, R\xC3\xA9gion, Pays",
                          "0 @I1@ INDI", "1 NAME Louis /de BOURBON/", "1 SEX M", "1 BIRT", "2 DATE 5 SEP 1638",
                          "2 PLAC , Saint-Germain-en-Laye, 78551, Yvelines, \xC3\x8Ele-de-France, FRANCE",
                          "1 DEAT", "2 DATE 1 SEP 1715",
                          "2 PLAC Ch\xC3\xA2teau, Versailles, 78646, Yvelines, \xC3\x8Ele-de-France, FRANCE",
                          "1 RESI", "2 PLAC Hameau, , 41018, Loir-et-Cher, , FRANCE"})
        << QStringList{"B0001|BOURBON, de|Louis|Louis|M|05-09-1638|Saint-Germain-en-Lay|Loir-et-Cher|01-09-1715|Versailles"}
        << QStringList{"in.ged:12: B0001: geboorteplaats \", Saint-Germain-en-Laye, 78551, Yvelines, \u00cele-de-France, "
                       "FRANCE\" ingekort tot \"Saint-Germain-en-Lay\"",
                       "in.ged:15: B0001: overlijdensplaats \"Ch\u00e2teau, Versailles, 78646, Yvelines, \u00cele-de-France, "
                       "FRANCE\" ingekort tot \"Versailles\"",
                       "in.ged:17: B0001: woonplaats \"Hameau, , 41018, Loir-et-Cher, , FRANCE\" ingekort tot "
                       "\"Loir-et-Cher\""};
    QTest::newRow("the place's own form; without a form the first part that is not empty")
        << Gedc("UTF-8", {"0 @I1@ INDI", "1 NAME Jan /Berg/", "1 BIRT", "2 PLAC Sint-Jan, Zwolle, Overijssel",
                          "3 FORM Kerk, Gemeente, Provincie", "1 DEAT", "2 PLAC , , Kampen"})
        << QStringList{"B0001|Berg|Jan|Jan|||Zwolle||??-??-????|Kampen"}
        << QStringList{"in.ged:8: B0001: geboorteplaats \"Sint-Jan, Zwolle, Overijssel\" ingekort tot \"Zwolle\""};
    QTest::newRow("a comma GIVN, a NAME that holds more, prefixes written against the name or not")
        << Gedc("UTF-8", {"0 @I1@ INDI", "1 NAME Louis /de BOURBON/", "2 GIVN Louis, Dieudonn\xC3\xA9",
                          "2 SURN BOURBON", "2 SPFX de", "0 @I2@ INDI", "1 NAME Louis XIV /CAPET/",
                          "2 GIVN Louis", "0 @I3@ INDI", "1 NAME Jeanne /d'ALBRET/", "2 GIVN Jeanne",
                          "2 SURN ALBRET", "2 SPFX d'", "0 @I4@ INDI", "1 NAME Jean /d' ALBRET/",
                          "0 @I5@ INDI", "1 NAME Anna /'t Hart/"})
        << QStringList{QString::fromUtf8("B0001|BOURBON, de|Louis Dieudonné|Louis||||||"),
                       "C0001|CAPET|Louis XIV|Louis||||||", "D0001|d'ALBRET|Jeanne|Jeanne||||||",
                       "D0002|d'ALBRET|Jean|Jean||||||", "H0001|Hart, 't|Anna|Anna||||||"}
        << QStringList();
    QTest::newRow("call names from NICK and marks, never with punctuation behind them")
        << Gedc("UTF-8", {"0 @I1@ INDI", "1 NAME Johann Friedrich* /Weber/", "0 @I2@ INDI",
                          "1 NAME Jean \"Jeannot\" /Petit/", "0 @I3@ INDI", "1 NAME Louis, Auguste /Capet/",
                          "0 @I4@ INDI", "1 NAME Marie /Antoine/", "2 NICK Toinette,"})
        << QStringList{"A0001|Antoine|Marie|Toinette||||||", "C0001|Capet|Louis Auguste|Louis||||||",
                       "P0001|Petit|Jean|Jeannot||||||", "W0001|Weber|Johann Friedrich|Friedrich||||||"}
        << QStringList();
    QTest::newRow("each date qualifier, a dual year and two calendars, each reported with the date kept")
        << Gedc("UTF-8", {"0 @I1@ INDI", "1 NAME A /Een/", "1 BIRT", "2 DATE ABT 1700", "1 DEAT", "2 DATE BEF 1780",
                          "0 @I2@ INDI", "1 NAME B /Twee/", "1 BIRT", "2 DATE CAL 1701", "1 DEAT", "2 DATE AFT 1750",
                          "0 @I3@ INDI", "1 NAME C /Drie/", "1 BIRT", "2 DATE EST 1702", "1 DEAT",
                          "2 DATE BET 1760 AND 1770", "0 @I4@ INDI", "1 NAME D /Vier/", "1 BIRT",
                          "2 DATE FROM 1703 TO 1704", "1 DEAT", "2 DATE 1790/91", "0 @I5@ INDI",
                          "1 NAME E /Vijf/", "1 BIRT", "2 DATE @#DFRENCH R@ 2 PLUV 1", "1 DEAT",
                          "2 DATE @#DJULIAN@ 1 JAN 1800"})
        << QStringList{"D0001|Drie|C|C||??-??-1702|||??-??-1760|", "E0001|Een|A|A||??-??-1700|||??-??-1780|",
                       "T0001|Twee|B|B||??-??-1701|||??-??-1750|", "V0001|Vier|D|D||??-??-1703|||??-??-1791|",
                       "V0002|Vijf|E|E||21-01-1793|||12-01-1800|"}
        << QStringList{"in.ged:8: E0001: geboortedatum \"ABT 1700\" is bij benadering; bewaard als ??-??-1700",
                       "in.ged:10: E0001: overlijdensdatum \"BEF 1780\" is een grens (voor of na); bewaard als ??-??-1780",
                       "in.ged:14: T0001: geboortedatum \"CAL 1701\" is bij benadering; bewaard als ??-??-1701",
                       "in.ged:16: T0001: overlijdensdatum \"AFT 1750\" is een grens (voor of na); bewaard als ??-??-1750",
                       "in.ged:20: D0001: geboortedatum \"EST 1702\" is bij benadering; bewaard als ??-??-1702",
                       "in.ged:22: D0001: overlijdensdatum \"BET 1760 AND 1770\" is een periode; de eerste datum "
                       "bewaard: ??-??-1760",
                       "in.ged:26: V0001: geboortedatum \"FROM 1703 TO 1704\" is een periode; de eerste datum "
                       "bewaard: ??-??-1703",
                       "in.ged:28: V0001: overlijdensdatum \"1790/91\" heeft een dubbel jaartal; het latere "
                       "bewaard: ??-??-1791",
                       "in.ged:32: V0002: geboortedatum \"@#DFRENCH R@ 2 PLUV 1\" omgerekend naar de gregoriaanse "
                       "kalender: 21-01-1793",
                       "in.ged:34: V0002: overlijdensdatum \"@#DJULIAN@ 1 JAN 1800\" omgerekend naar de gregoriaanse "
                       "kalender: 12-01-1800"};
    QTest::newRow("a picture missing for a person and for the couple: reported once")
        << Gedc("UTF-8", {"0 @I1@ INDI", "1 NAME Jan /Berg/", "1 SEX M", "1 OBJE @O1@", "0 @I2@ INDI",
                          "1 NAME Els /Bos/", "1 SEX F", "0 @F1@ FAM", "1 HUSB @I1@", "1 WIFE @I2@", "1 OBJE @O1@",
                          "0 @O1@ OBJE", "1 FILE weg.jpg"})
        << QStringList{"B0001|Berg|Jan|Jan|M|||||", "B0002|Bos|Els|Els|V|||||"}
        << QStringList{"in.ged:17: B0001: foto \"weg.jpg\" niet gevonden"};
    QTest::newRow("control characters dropped from names, shown escaped in the report")
        << Gedc("UTF-8", {"0 @I1@ INDI", "1 NAME Jan\x1B[31m /Be" + QByteArray(1, '\0') + "rg\x7F/"})
        << QStringList{"B0001|Berg|Jan[31m|Jan[31m||||||"}
        << QStringList{"in.ged:6: B0001: NAME \"Jan\\x1B[31m /Be\\x00rg\\x7F/\": stuurtekens weggelaten"};
    QTest::newRow("a name holding %1 cut, the message whole")
        << Gedc("UTF-8", {"0 @I1@ INDI", "1 NAME Jan /Achternaam%1%2metveel/"})
        << QStringList{"A0001|Achternaam%1%2metvee|Jan|Jan||||||"}
        << QStringList{"in.ged:6: A0001: achternaam \"Achternaam%1%2metveel\" past niet in 20 tekens; "
                       "afgekapt tot \"Achternaam%1%2metvee\""};
    QTest::newRow("a cut never splits a letter outside the basic plane")
        << Gedc("UTF-8", {"0 @I1@ INDI", "1 NAME Jan /Abcdefghijklmnopqrs\xF0\x9D\x94\x84x/"})
        << QStringList{"A0001|Abcdefghijklmnopqrs|Jan|Jan||||||"}
        << QStringList{QString::fromUtf8("in.ged:6: A0001: achternaam \"Abcdefghijklmnopqrs\xF0\x9D\x94\x84x\" past "
                                         "niet in 20 tekens; afgekapt tot \"Abcdefghijklmnopqrs\"")};
    QTest::newRow("REFN A0000 and Z9999 are reserved")
        << Gedc("UTF-8", {"0 @I1@ INDI", "1 NAME Jan /Berg/", "1 REFN A0000", "0 @I2@ INDI",
                          "1 NAME Els /Bos/", "1 REFN Z9999"})
        << QStringList{"B0001|Berg|Jan|Jan||||||", "B0002|Bos|Els|Els||||||"}
        << QStringList{"in.ged:7: B0001: REFN \"A0000\" is gereserveerd; code B0001 gegeven",
                       "in.ged:10: B0002: REFN \"Z9999\" is gereserveerd; code B0002 gegeven"};
    QTest::newRow("a line over 64 kB: cut, the rest skipped, the next lines read as lines")
        << QByteArray(st_kop + "0 @I1@ INDI\r\n1 NAME Jan /Berg/\r\n1 NOTE " + QByteArray(70000, 'x')
                      + " 1 BIRT\r\n1 BIRT\r\n2 DATE 1 JAN 1900\r\n0 TRLR\r\n")
        << QStringList{"B0001|Berg|Jan|Jan||01-01-1900||||"}
        << QStringList{"in.ged:6: regel langer dan 64 kB; de rest is overgeslagen"};
    QTest::newRow("truncated in the middle of a record")
        << QByteArray(st_kop + "0 @I1@ INDI\r\n1 NAME Jan /Berg/\r\n1 BIRT\r\n2 DA")
        << QStringList{"B0001|Berg|Jan|Jan||||||"}
        << QStringList{"in.ged:7: DA niet overgenomen: 1 keer"};
}

void Tst_Impo::geval()
{
    QFETCH(QByteArray, ged);
    QFETCH(QStringList, pers);
    QFETCH(QStringList, meld);
    Fixt_Dir dir;
    dir.Schr_Data("in.ged", ged);
    const Uitk u = Impo("in.ged", "fam");
    QVERIFY(u.uitk.bl_gedn);
    QCOMPARE(Pers("fam"), pers);
    QVERIFY2(Pas(u.meld, meld), qPrintable(u.meld.join('\n')));
    QCOMPARE(u.uitk.aant_meld, u.meld.size());
    // A family the viewer can switch to English and show the manual of.
    for (const char *best : {"Foto/Vlag Nederland.jpg", "Foto/Vlag Canada.jpg", "Telgboek GBAW.txt"})
        QCOMPARE(Hash(QStringLiteral("fam/") + best), Hash(QStringLiteral(TELGBOEK_VOORBEELD "/") + best));
    Rond("fam", u.uitk);
}

void Tst_Impo::code_volg_data()
{
    QTest::addColumn<qint64>("n");
    QTest::addColumn<QString>("code");
    const qint64 k36 = 36;
    const struct {
        qint64 n;
        const char *code;
    } ar[] = {{0, "00000"},
              {1, "00001"},
              {9, "00009"},
              {10, "0000A"},
              {35, "0000Z"},
              {36, "00010"},
              {k36 * 36 - 1, "000ZZ"},
              {k36 * 36, "00100"},
              {k36 * 36 * 36 - 1, "00ZZZ"},
              {k36 * 36 * 36, "01000"},
              {k36 * 36 * 36 * 36 - 1, "0ZZZZ"},
              {k36 * 36 * 36 * 36, "10000"},
              {10 * k36 * 36 * 36 * 36, "A0000"},
              {10 * k36 * 36 * 36 * 36 + 1, "A0001"},
              {35 * k36 * 36 * 36 * 36 + 9 * 36 * 36 * 36 + 9 * 36 * 36 + 9 * 36 + 9, "Z9999"},
              {k36 * 36 * 36 * 36 * 36 - 1, "ZZZZZ"},
              // Past the end: no code, and no wrap to "00000".
              {k36 * 36 * 36 * 36 * 36, ""},
              {k36 * 36 * 36 * 36 * 36 + 1, ""},
              {0xFFFFFFFF, ""}};
    for (const auto &r : ar)
        QTest::addRow("%lld %s", r.n, *r.code ? r.code : "(none)") << r.n << QString::fromLatin1(r.code);
}

// Code number n, and back.
void Tst_Impo::code_volg()
{
    QFETCH(qint64, n);
    QFETCH(QString, code);
    QCOMPARE(Code_Volg(uint32_t(n)), code);
    QCOMPARE(Code_Getl(code), code.isEmpty() ? qint64(-1) : n);
}

// From one generator, always asked for the letter A: that letter's numbers,
// then B's and on to Z's, then the counting in base 36 past every code given
// and the two kept back, every code once, until none is left.
void Tst_Impo::code_reeks()
{
    const qint64 lett = 26 * 9999 - 1; // the codes of the letters; Z9999 kept back
    const qint64 k4 = 36 * 36 * 36 * 36;
    const struct {
        qint64 k; // the k-th code given
        const char *code;
    } ar[] = {{1, "A0001"},
              {9999, "A9999"},
              {10000, "B0001"},
              {lett - 9997, "Z0001"},
              {lett, "Z9998"},
              {lett + 1, "00000"},
              {lett + 2, "00001"},
              {lett + 36, "0000Z"},
              {lett + 37, "00010"},
              {lett + 1 + 36 * 36, "00100"},
              {lett + 1 + k4, "10000"},
              {16777215, "9U0S9"},
              {lett + 10 * k4, "9ZZZZ"},
              // A0000 is kept back; A0001 to A0009 went with the letters.
              {lett + 10 * k4 + 1, "A000A"},
              {lett + 10 * k4 + 1 + 26, "A001A"}, // after A000Z: A0010 to A0019 are taken too
              {AANT_CODE - 1, "ZZZZY"},
              {AANT_CODE, "ZZZZZ"}};
    Code_Gene gene;
    std::vector<bool> gezn(AANT_CODE36);
    size_t i = 0;
    qint64 k = 0;
    for (;;) {
        const int64_t n = gene.Geef_Getl(0);
        if (n < 0)
            break;
        ++k;
        QVERIFY2(n < qint64(AANT_CODE36) && !gezn[size_t(n)], qPrintable(QString::number(k)));
        gezn[size_t(n)] = true;
        if (i < std::size(ar) && ar[i].k == k) {
            QCOMPARE(Code_Volg(uint32_t(n)), QString::fromLatin1(ar[i].code));
            ++i;
        }
    }
    QCOMPARE(i, std::size(ar));
    QCOMPARE(k, qint64(AANT_CODE));
    QVERIFY(AANT_CODE >= 16777215u);
    QVERIFY(!gezn[size_t(Code_Getl("A0000"))] && !gezn[size_t(Code_Getl("Z9999"))]);
    // Past the end it stays empty.
    QCOMPARE(gene.Geef_Getl(7), -1);
    QCOMPARE(gene.Geef(0), QString());
}

// Codes taken before (the REFNs kept) are passed over, by the letters and by
// the counting; a letter whose numbers are gone passes on to the next.
void Tst_Impo::code_bezet()
{
    Code_Gene gene;
    for (const char *code : {"B0001", "00000", "00002", "Y9999"})
        QVERIFY(gene.Neem(QString::fromLatin1(code)));
    for (const char *code : {"B0001", "A0000", "Z9999", "b0002", "B001", "B00001", "B-001", ""})
        QVERIFY2(!gene.Neem(QString::fromLatin1(code)), code);
    QVERIFY(gene.Bezet("A0000") && gene.Bezet("B0001") && !gene.Bezet("B0002") && !gene.Bezet("x"));
    QCOMPARE(gene.Geef(1), "B0002");
    QCOMPARE(gene.Geef(0), "A0001");
    QStringList uit;
    // Y's numbers, then Z's, then A's: the next letter, round.
    for (int i = 0; i < 9997; ++i)
        gene.Geef(24);
    uit << gene.Geef(24) << gene.Geef(24) << gene.Geef(24);
    QCOMPARE(uit, (QStringList{"Y9998", "Z0001", "Z0002"}));
    for (int i = 2; i < 9998; ++i)
        gene.Geef(25);
    QCOMPARE(gene.Geef(25), "A0002");
    // The letters' codes left: all but the three taken and the 19999 given.
    const QRegularExpression re_lett("^[A-Z][0-9]{4}$");
    for (int i = 0; i < 26 * 9999 - 3 - 19999; ++i) {
        const QString code = gene.Geef(3);
        QVERIFY2(re_lett.match(code).hasMatch(), qPrintable(code));
    }
    // Then the counting, past the taken ones.
    uit.clear();
    for (int i = 0; i < 3; ++i)
        uit << gene.Geef(0);
    QCOMPARE(uit, (QStringList{"00001", "00003", "00004"}));
}

void Tst_Impo::te_veel_data()
{
    QTest::addColumn<int>("max_pers");
    QTest::addColumn<int>("max_part");
    QTest::addColumn<int>("taal");
    QTest::addColumn<bool>("gedn");
    QTest::addColumn<QStringList>("meld");
    // Three persons, one too long a name, in two couples.
    QTest::newRow("persons over the limit") << 2 << 0 << 1 << false
        << QStringList{"in.ged:6: achternaam \"Abcdefghijklmnopqrstuvwxyz\" past niet in 20 tekens; "
                       "afgekapt tot \"Abcdefghijklmnopqrst\"",
                       "in.ged: te veel personen: 3; Telgboek leest er hoogstens 2; niets geïmporteerd"};
    QTest::newRow("partnerships over the limit, in English") << 0 << 1 << 2 << false
        << QStringList{"in.ged:6: surname \"Abcdefghijklmnopqrstuvwxyz\" does not fit in 20 "
                       "characters; cut to \"Abcdefghijklmnopqrst\"",
                       "in.ged: too many partnerships: 2; Telgboek reads at most 1; nothing imported"};
    QTest::newRow("both") << 1 << 1 << 1 << false
        << QStringList{"in.ged:6: *",
                       "in.ged: te veel personen: 3; Telgboek leest er hoogstens 1; niets geïmporteerd",
                       "in.ged: te veel partnerschappen: 2; Telgboek leest er hoogstens 1; niets geïmporteerd"};
    QTest::newRow("at the limits: imported") << 3 << 2 << 1 << true
        << QStringList{"in.ged:6: A0001: achternaam *"};
}

// More persons or partnerships than the tables take: nothing written, the
// folder left as it was, and the counts said.
void Tst_Impo::te_veel()
{
    QFETCH(int, max_pers);
    QFETCH(int, max_part);
    QFETCH(int, taal);
    QFETCH(bool, gedn);
    QFETCH(QStringList, meld);
    Fixt_Dir dir;
    dir.Schr_Data("in.ged", Gedc("UTF-8", {"0 @I1@ INDI", "1 NAME Jan /Abcdefghijklmnopqrstuvwxyz/",
                                           "0 @I2@ INDI", "1 NAME Els /Bos/", "0 @I3@ INDI",
                                           "1 NAME Piet /Berg/", "0 @F1@ FAM", "1 HUSB @I1@",
                                           "1 WIFE @I2@", "0 @F2@ FAM", "1 HUSB @I3@", "1 WIFE @I2@"}));
    QVERIFY(QDir().mkdir("fam"));
    Zet_Max_Fami(uint32_t(max_pers), uint32_t(max_part));
    const Uitk u = Impo("in.ged", "fam", uint8_t(taal));
    QCOMPARE(u.uitk.bl_gedn, gedn);
    QVERIFY2(Pas(u.meld, meld), qPrintable(u.meld.join('\n')));
    const QStringList verw = gedn ? QStringList{"A0001|Abcdefghijklmnopqrst|Jan|Jan||||||",
                                                "B0001|Bos|Els|Els||||||", "B0002|Berg|Piet|Piet||||||"}
                                  : QStringList();
    QCOMPARE(Pers("fam"), verw);
    QCOMPARE(QFileInfo::exists("fam/Part.txt"), gedn);
    if (!gedn) {
        QCOMPARE(QDir("fam").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        QVERIFY(u.info.isEmpty());
    }
    QCOMPARE(QDir(dir.pad()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).filter(".telgboek"),
             QStringList());
}

void Tst_Impo::datum_data()
{
    QTest::addColumn<QString>("gedc");
    QTest::addColumn<QString>("datm");
    QTest::addColumn<int>("wijz");
    const auto rij = [](const char *gedc, const char *datm, Datm_Wijz wijz) {
        QTest::newRow(gedc) << QString::fromLatin1(gedc) << QString::fromLatin1(datm) << int(wijz);
    };
    rij("14 MAR 1842", "14-03-1842", Datm_Wijz::Geen);
    rij("4 jul 1872", "04-07-1872", Datm_Wijz::Geen);
    rij("MAR 1842", "??-03-1842", Datm_Wijz::Geen);
    rij("1842", "??-??-1842", Datm_Wijz::Geen);
    rij("850", "??-??-0850", Datm_Wijz::Geen);
    rij("@#DGREGORIAN@ 1 JAN 1900", "01-01-1900", Datm_Wijz::Geen);
    rij("ABT 1750", "??-??-1750", Datm_Wijz::Ongeveer);
    rij("CAL MAR 1750", "??-03-1750", Datm_Wijz::Ongeveer);
    rij("EST 1750", "??-??-1750", Datm_Wijz::Ongeveer);
    rij("BEF 2 JAN 1750", "02-01-1750", Datm_Wijz::Grens);
    rij("AFT 1750", "??-??-1750", Datm_Wijz::Grens);
    rij("BET 1700 AND 1710", "??-??-1700", Datm_Wijz::Tussen);
    rij("FROM 3 MAY 1700 TO 1710", "03-05-1700", Datm_Wijz::Tussen);
    rij("TO 1710", "??-??-1710", Datm_Wijz::Tussen);
    rij("1 JAN 1750/51", "01-01-1751", Datm_Wijz::Dubbel);
    rij("1699/00", "??-??-1700", Datm_Wijz::Dubbel);
    rij("INT 1750 (about then)", "??-??-1750", Datm_Wijz::Uitleg);
    rij("@#DJULIAN@ 1 JAN 1700", "11-01-1700", Datm_Wijz::Kalender);
    rij("JULIAN 15 MAY 1600", "25-05-1600", Datm_Wijz::Kalender);
    rij("@#DJULIAN@ 1700", "", Datm_Wijz::Kale_Niet);
    rij("@#DHEBREW@ 1 TSH 5500", "", Datm_Wijz::Kale_Niet);
    rij("@#DFRENCH R@ 1 VEND 2", "22-09-1793", Datm_Wijz::Kalender);
    rij("@#DFRENCH R@ 2 PLUV 1", "21-01-1793", Datm_Wijz::Kalender);
    rij("@#DFRENCH R@ 18 BRUM 8", "09-11-1799", Datm_Wijz::Kalender);
    rij("@#DFRENCH R@ 1 VEND 12", "24-09-1803", Datm_Wijz::Kalender);
    rij("@#DFRENCH R@ 11 NIVO 14", "01-01-1806", Datm_Wijz::Kalender);
    rij("@#DFRENCH R@ 6 COMP 3", "22-09-1795", Datm_Wijz::Kalender);
    rij("@#DFRENCH R@ 5 COMP 4", "21-09-1796", Datm_Wijz::Kalender);
    rij("@#DFRENCH R@ 6 COMP 4", "", Datm_Wijz::Ongeldig);
    rij("@#DFRENCH R@ 31 VEND 2", "", Datm_Wijz::Ongeldig);
    rij("ABT @#DFRENCH R@ 1 FLOR 5", "20-04-1797", Datm_Wijz::Ongeveer);
    rij("FRENCH_R 1 VEND 2", "22-09-1793", Datm_Wijz::Kalender);
    rij("@#DFRENCH R@ PLUV 1", "", Datm_Wijz::Kale_Niet);
    rij("@#DFRENCH R@ 1 VEND 15", "", Datm_Wijz::Kale_Niet);
    rij("(the winter of the flood)", "", Datm_Wijz::Frase);
    rij("31 FEB 1900", "", Datm_Wijz::Ongeldig);
    rij("14-03-1842", "", Datm_Wijz::Ongeldig);
    rij("03/04/1842", "", Datm_Wijz::Ongeldig);
    rij("1842 B.C.", "", Datm_Wijz::Ongeldig);
    rij("", "", Datm_Wijz::Geen);
    // The edges of the plain form, which is read without splitting it.
    rij("0850", "??-??-0850", Datm_Wijz::Geen);
    rij("18", "??-??-0018", Datm_Wijz::Geen);
    rij(" 01  MAR 1850 ", "01-03-1850", Datm_Wijz::Geen);
    rij("29 FEB 2000", "29-02-2000", Datm_Wijz::Geen);
    rij("29 FEB 1900", "", Datm_Wijz::Ongeldig);
    rij("0 MAR 1850", "", Datm_Wijz::Ongeldig);
    rij("00 MAR 1850", "", Datm_Wijz::Ongeldig);
    rij("123 MAR 1850", "", Datm_Wijz::Ongeldig);
    rij("12 1850", "", Datm_Wijz::Ongeldig);
    rij("1 MAR", "", Datm_Wijz::Ongeldig);
    rij("1 MARCH 1850", "", Datm_Wijz::Ongeldig);
    rij("MAR 18500", "", Datm_Wijz::Ongeldig);
    rij("0", "", Datm_Wijz::Ongeldig);
}

void Tst_Impo::datum()
{
    QFETCH(QString, gedc);
    QFETCH(QString, datm);
    QFETCH(int, wijz);
    const Impo_Datm d = Lees_Datm(gedc);
    QCOMPARE(d.st_datm, datm);
    QCOMPARE(int(d.wijz), wijz);
}

void Tst_Impo::partners()
{
    Fixt_Dir dir;
    QList<QByteArray> r{"0 @I1@ INDI", "1 NAME Jan /Berg/", "1 SEX M", "0 @I2@ INDI",
                        "1 NAME Els /Bos/", "1 SEX F"};
    QByteArray kind = "0 @F1@ FAM\r\n1 HUSB @I1@\r\n1 WIFE @I2@\r\n1 MARR\r\n2 DATE BET 1900 AND "
                      "1901\r\n2 PLAC Zwolle, Overijssel\r\n1 DIV\r\n2 DATE 1920";
    // Eleven children, given in the reverse of the order of their records.
    for (int c = 11; c >= 1; --c) {
        r << "0 @C" + QByteArray::number(c) + "@ INDI" << "1 NAME Kind" + QByteArray::number(c) + " /Berg/";
        kind = kind + "\r\n1 CHIL @C" + QByteArray::number(12 - c) + "@";
    }
    r << kind << "0 @F2@ FAM\r\n1 WIFE @I2@\r\n1 HUSB @X9@\r\n1 MARR Y";
    dir.Schr_Data("in.ged", Gedc("UTF-8", r));
    const Uitk u = Impo("in.ged", "fam");
    QVERIFY(u.uitk.bl_gedn);
    QStringList kinderen;
    for (int c = 1; c <= 10; ++c)
        kinderen << QStringLiteral("B%1").arg(14 - c, 4, 10, QChar('0'));
    QCOMPARE(Part("fam"), (QStringList{"B0001|B0002|??-??-1900|Zwolle|??-??-1920||" + kinderen.join(','),
                                       "B0002||??-??-????||||"}));
    QVERIFY2(Pas(u.meld, {"*trouwdatum \"BET 1900 AND 1901\" is een periode; de "
                          "eerste datum bewaard: ??-??-1900",
                          "*trouwplaats \"Zwolle, Overijssel\" ingekort tot \"Zwolle\"",
                          "*B0003: meer dan tien kinderen; dit kind niet in het partnerschap opgenomen",
                          "*@X9@ noemt niemand"}),
             qPrintable(u.meld.join('\n')));
    QCOMPARE(u.uitk.aant_part, 2);
    QCOMPARE(u.uitk.aant_datm, 1);
    Rond("fam", u.uitk);
}

// Families as the family files can hold them: the known partner first, one
// line per couple, none of nobody.
void Tst_Impo::gezinnen_data()
{
    QTest::addColumn<QList<QByteArray>>("fam");
    QTest::addColumn<QStringList>("part");
    QTest::addColumn<QStringList>("meld");
    QTest::newRow("a mother alone") << QList<QByteArray>{"0 @F1@ FAM", "1 WIFE @I2@", "1 CHIL @C1@"}
                                    << QStringList{"B0002||||||B0003"} << QStringList();
    QTest::newRow("a father alone") << QList<QByteArray>{"0 @F1@ FAM", "1 HUSB @I1@", "1 CHIL @C1@"}
                                    << QStringList{"B0001||||||B0003"} << QStringList();
    QTest::newRow("the same couple twice: merged")
        << QList<QByteArray>{"0 @F1@ FAM", "1 HUSB @I1@", "1 WIFE @I2@", "1 CHIL @C1@", "0 @F2@ FAM",
                             "1 WIFE @I2@", "1 HUSB @I1@", "1 MARR", "2 DATE 1 MAY 1920", "1 CHIL @C2@",
                             "1 CHIL @C1@"}
        << QStringList{"B0001|B0002|01-05-1920||||B0003,B0004"}
        << QStringList{"in.ged:21: gezin van dezelfde partners als op regel 17; daarmee samengevoegd"};
    QTest::newRow("a mother with two unknown fathers: one line")
        << QList<QByteArray>{"0 @F1@ FAM", "1 WIFE @I2@", "1 CHIL @C1@", "0 @F2@ FAM", "1 WIFE @I2@",
                             "1 CHIL @C2@"}
        << QStringList{"B0002||||||B0003,B0004"}
        << QStringList{"in.ged:20: gezin van dezelfde partners als op regel 17; daarmee samengevoegd"};
    QTest::newRow("a family of nobody: left out")
        << QList<QByteArray>{"0 @F1@ FAM", "1 CHIL @C1@", "1 CHIL @C2@", "0 @F2@ FAM", "1 HUSB @I1@",
                             "1 WIFE @I2@", "1 CHIL @C3@"}
        << QStringList{"B0001|B0002|||||B0005"}
        << QStringList{"in.ged:17: gezin zonder partners niet overgenomen (2 kinderen)"};
}

void Tst_Impo::gezinnen()
{
    QFETCH(QList<QByteArray>, fam);
    QFETCH(QStringList, part);
    QFETCH(QStringList, meld);
    Fixt_Dir dir;
    dir.Schr_Data("in.ged", Gedc("UTF-8", QList<QByteArray>{"0 @I1@ INDI", "1 NAME Jan /Berg/", "1 SEX M",
                                                           "0 @I2@ INDI", "1 NAME Els /Bos/", "1 SEX F",
                                                           "0 @C1@ INDI", "1 NAME Kees /Berg/", "0 @C2@ INDI",
                                                           "1 NAME Piet /Berg/", "0 @C3@ INDI",
                                                           "1 NAME Anna /Berg/"}
                                              + fam));
    const Uitk u = Impo("in.ged", "fam");
    QVERIFY(u.uitk.bl_gedn);
    QCOMPARE(Part("fam"), part);
    QCOMPARE(u.meld, meld);
    QCOMPARE(u.uitk.aant_part, part.size());
    Rond("fam", u.uitk);
}

// A GEDZIP archive, whatever its name, with its pictures; an archive that
// would write outside its folder, or unpack to far more than it is, is
// refused whole.
void Tst_Impo::gedzip_data()
{
    QTest::addColumn<QStringList>("naam");
    QTest::addColumn<QList<QByteArray>>("data");
    QTest::addColumn<QString>("meld"); // empty: imported without a message
    const QByteArray ged = Gedc("UTF-8", {"0 @I1@ INDI", "1 NAME Jan /Berg/", "1 OBJE", "2 FILE media/foto.jpg"});
    const QByteArray foto = Jpeg(Qt::red);
    QTest::newRow("a GEDZIP with a photograph") << QStringList{"gedcom.ged", "media/foto.jpg"}
                                                << QList<QByteArray>{ged, foto} << QString();
    QTest::newRow("a path that climbs out") << QStringList{"gedcom.ged", "media/../../foto.jpg"}
                                            << QList<QByteArray>{ged, foto}
                                            << "zip-archief geweigerd: \"media/../../foto.jpg\" wijst buiten het "
                                               "archief; niets geïmporteerd";
    QTest::newRow("an absolute path") << QStringList{"gedcom.ged", "/tmp/foto.jpg"} << QList<QByteArray>{ged, foto}
                                      << "zip-archief geweigerd: \"/tmp/foto.jpg\" wijst buiten het archief; "
                                         "niets geïmporteerd";
    QTest::newRow("a link") << QStringList{"gedcom.ged", "media/foto.jpg@"}
                            << QList<QByteArray>{ged, "/etc/passwd"}
                            << "zip-archief geweigerd: \"media/foto.jpg\" is een koppeling; niets geïmporteerd";
    QTest::newRow("a zip bomb") << QStringList{"gedcom.ged", "media/foto.jpg"}
                                << QList<QByteArray>{ged, QByteArray(16 << 20, '\0')}
                                << "zip-archief geweigerd: het pakt uit tot veel meer dan het is "
                                   "(\"media/foto.jpg\"); niets geïmporteerd";
    QTest::newRow("no gedcom.ged") << QStringList{"familie.ged"} << QList<QByteArray>{ged}
                                   << "het zip-archief heeft geen gedcom.ged; niets geïmporteerd";
}

void Tst_Impo::gedzip()
{
    QFETCH(QStringList, naam);
    QFETCH(QList<QByteArray>, data);
    QFETCH(QString, meld);
    Fixt_Dir dir;
    QList<QPair<QString, QByteArray>> best;
    for (int i = 0; i < naam.size(); ++i)
        best.push_back({naam.at(i), data.at(i)});
    const QByteArray zip = Zip(best);
    QVERIFY(!zip.isEmpty());
    // Another program's backup has this extension too: the contents decide.
    dir.Schr_Data("ged/familie.gdz", zip);
    const Uitk u = Impo("ged/familie.gdz", "fam");
    if (meld.isEmpty()) {
        QVERIFY(u.uitk.bl_gedn);
        QCOMPARE(u.meld, QStringList());
        QCOMPARE(Pers("fam"), QStringList{"B0001|Berg|Jan|Jan||||||"});
        QCOMPARE(Hash("fam/Foto/B0001.jpg"), QCryptographicHash::hash(data.at(1), QCryptographicHash::Sha1));
        Rond("fam", u.uitk);
    } else {
        QVERIFY(!u.uitk.bl_gedn);
        QCOMPARE(u.meld, QStringList{"ged/familie.gdz: " + meld});
        QVERIFY(!QFileInfo::exists("fam"));
    }
    QCOMPARE(QDir("ged").entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"familie.gdz"});
    QVERIFY(!QFileInfo::exists("foto.jpg"));
}

void Tst_Impo::teksten()
{
    Fixt_Dir dir;
    dir.Schr_Data("in.ged",
                  Gedc("UTF-8", {"0 @I1@ INDI", "1 NAME Jan /Berg/", "1 NOTE Geboren in \xC5\x81\xC3\xB3",
                                 "2 CONC d\xC5\xBA; mail jan@@example.nl", "2 CONT tweede regel",
                                 "1 NOTE @N1@", "1 OCCU Timmerman", "2 DATE 1 MAY 1920", "2 PLAC Zwolle",
                                 "1 EMIG", "2 DATE ABT 1950", "2 PLAC Edmonton, Canada", "1 OCCU Bakker",
                                 "1 RESI", "2 DATE 1930", "2 PLAC Kampen", "1 RESI", "2 PLAC Deventer",
                                 "1 NOTE 01-01-1960 Eigen regel", "2 _SECT historie", "1 NOTE Alleen Engels",
                                 "2 LANG en", "0 @N1@ NOTE Uit een record", "1 CONT met twee regels"}));
    const Uitk u = Impo("in.ged", "fam", 2);
    QVERIFY(u.uitk.bl_gedn);
    QCOMPARE(u.uitk.aant_text, 1);
    QFile file("fam/Text/B0001.txt");
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(3) == "\xEF\xBB\xBF"); // "Ł" is no Windows-1252
    const QStringList deel{QString::fromUtf8("Geboren in Łódź; mail jan@example.nl"), "tweede regel",
                           "Uit een record", "met twee regels"};
    const QStringList verw = QStringList{"<nederlands>"} + deel
                 + QStringList{"</nederlands>", "<english>"} + deel
                 + QStringList{"Alleen Engels", "</english>", "<historie>",
                               "01-05-1920 Occupation: Timmerman, Zwolle",
                               "??-??-1950 Emigration, Edmonton, Canada", "??-??-???? Occupation: Bakker",
                               "??-??-1930 Residence, Kampen", "01-01-1960 Eigen regel", "</historie>"};
    QCOMPARE(Regels("fam/Text/B0001.txt"), verw);
    QCOMPARE(Pers("fam"), QStringList{"B0001|Berg|Jan|Jan||||Deventer||"});
    QCOMPARE(u.meld, QStringList{"in.ged:15: B0001: date \"ABT 1950\" is approximate; kept as ??-??-1950"});
}

void Tst_Impo::fotos()
{
    Fixt_Dir dir;
    const QByteArray rood = Jpeg(Qt::red), blauw = Jpeg(Qt::blue), groen = Jpeg(Qt::green);
    dir.Schr_Data("ged/in.ged",
                  Gedc("UTF-8", {"0 @I1@ INDI", "1 NAME Jan /Berg/", "1 OBJE", "2 FILE media/rood.jpg",
                                 "3 FORM jpg", "1 OBJE", "2 FILE MEDIA/BLAUW.JPG", "1 OBJE",
                                 "2 FILE C:\\Users\\Piet\\Fotos\\Groen.jpg", "1 OBJE @O1@", "1 OBJE",
                                 "2 FILE media/weg.jpg", "1 OBJE", "2 FILE media/tekst.gif",
                                 "0 @I2@ INDI", "1 NAME Els /Bos/", "0 @F1@ FAM", "1 HUSB @I1@",
                                 "1 WIFE @I2@", "1 OBJE", "2 FILE ../ged/media/rood.jpg",
                                 "0 @O1@ OBJE", "1 FILE diep/in/de/map/vlak.png", "2 FORM image/png"}));
    dir.Schr_Data("ged/media/rood.jpg", rood);
    dir.Schr_Data("ged/media/blauw.jpg", blauw);
    dir.Schr_Data("ged/andere/groen.JPG", groen);
    dir.Schr_Data("ged/media/tekst.gif", "GIF89a");
    QImage vlak(4, 4, QImage::Format_ARGB32);
    vlak.fill(Qt::transparent);
    QVERIFY(vlak.save(dir.pad() + "/ged/diep/in/de/map/vlak.png") || (QDir().mkpath(dir.pad() + "/ged/diep/in/de/map") && vlak.save(dir.pad() + "/ged/diep/in/de/map/vlak.png")));
    const Uitk u = Impo("ged/in.ged", "fam");
    QVERIFY(u.uitk.bl_gedn);
    QCOMPARE(u.uitk.aant_foto, 5);
    QCOMPARE(QDir("fam/Foto").entryList(QDir::Files),
             (QStringList{"B0001.jpg", "B0001A.jpg", "B0001B.jpg", "B0001B0002.jpg", "B0001C.jpg",
                          "Vlag Canada.jpg", "Vlag Nederland.jpg"}));
    QCOMPARE(Hash("fam/Foto/B0001.jpg"), Hash("ged/media/rood.jpg"));
    QCOMPARE(Hash("fam/Foto/B0001A.jpg"), Hash("ged/media/blauw.jpg"));
    QCOMPARE(Hash("fam/Foto/B0001B.jpg"), Hash("ged/andere/groen.JPG"));
    QCOMPARE(Hash("fam/Foto/B0001B0002.jpg"), Hash("ged/media/rood.jpg"));
    // The PNG made JPEG, its transparency white.
    QImage omgz("fam/Foto/B0001C.jpg", "JPEG");
    QVERIFY(!omgz.isNull());
    QVERIFY(qRed(omgz.pixel(1, 1)) > 240 && qBlue(omgz.pixel(1, 1)) > 240);
    // Copied, never moved.
    QVERIFY(QFile::exists("ged/media/rood.jpg"));
    QVERIFY2(Pas(u.meld, {"ged/in.ged:16: B0001: foto \"media/weg.jpg\" niet gevonden",
                          "ged/in.ged:18: B0001: foto \"media/tekst.gif\" niet overgenomen: geen JPEG, PNG of TIFF",
                          "ged/in.ged:27: B0001: foto \"diep/in/de/map/vlak.png\" is PNG; omgezet naar JPEG als "
                          "\"Foto\\B0001C.jpg\""}),
             qPrintable(u.meld.join('\n')));
}

void Tst_Impo::niet_overgenomen()
{
    Fixt_Dir dir;
    dir.Schr_Data("in.ged", Gedc("UTF-8", {"0 @I1@ INDI", "1 NAME Jan /Berg/", "2 SOUR @S1@",
                                           "1 _UID 123", "1 SLGC", "2 FAMC @F1@", "1 ASSO @I2@",
                                           "2 RELA Getuige", "1 BIRT", "2 DATE 1900", "2 SOUR @S1@",
                                           "0 @S1@ SOUR", "1 TITL Kerkboek", "0 @R1@ REPO",
                                           "1 NAME Archief", "0 @X1@ _PLAC", "1 NAME Zwolle"}));
    const Uitk u = Impo("in.ged", "fam", 2);
    QVERIFY(u.uitk.bl_gedn);
    QCOMPARE(u.uitk.ar_tag, (QMap<QString, int>{{"SOUR", 3}, {"_UID", 1}, {"SLGC", 1}, {"ASSO", 1},
                                                {"REPO", 1}, {"_PLAC", 1}}));
    QCOMPARE(u.meld, (QStringList{"in.ged:11: ASSO not carried over: 1 times",
                                  "in.ged:18: REPO not carried over: 1 times",
                                  "in.ged:9: SLGC not carried over: 1 times",
                                  "in.ged:7: SOUR not carried over: 3 times",
                                  "in.ged:20: _PLAC not carried over: 1 times",
                                  "in.ged:8: _UID not carried over: 1 times"}));
    QCOMPARE(u.info, (QStringList{"in.ged: info: carried over: 1 persons, 0 partnerships, 0 photographs, 0 texts",
                                  "in.ged: info: dates changed: 0, names cut: 0, places shortened: 0, tags not "
                                  "carried over: ASSO 1, REPO 1, SLGC 1, SOUR 3, _PLAC 1, _UID 1"}));
}

void Tst_Impo::weigert_map_data()
{
    QTest::addColumn<QStringList>("bestaat"); // files already in the folder "fam"
    QTest::addColumn<QByteArray>("ged");
    QTest::addColumn<bool>("gedn");
    QTest::addColumn<QString>("meld");
    const QByteArray goed = Gedc("UTF-8", {"0 @I1@ INDI", "1 NAME Jan /Berg/"});
    QTest::newRow("holds Pers.txt") << QStringList{"fam/Pers.txt", "fam/Foto/A0001.jpg"} << goed << false
                                    << "fam\" heeft al een familie (Pers.txt); niets geïmporteerd";
    QTest::newRow("holds part.TXT") << QStringList{"fam/part.TXT"} << goed << false
                                    << "fam\" heeft al een familie (part.TXT); niets geïmporteerd";
    QTest::newRow("holds a file of the import") << QStringList{"fam/Import.txt"} << goed << false
                                                << "kan de familie niet in \"fam\" zetten: \"Import.txt\"*";
    QTest::newRow("holds other files: imported beside them") << QStringList{"fam/Foto/Vlag Canada.jpg"}
                                                             << goed << true << "";
    QTest::newRow("empty file") << QStringList() << QByteArray() << false
                                << "geen personen gevonden; niets geïmporteerd";
    QByteArray rommel;
    for (int i = 0; i < 200000; ++i)
        rommel += char((i * 7919 + i / 13) % 256);
    QTest::newRow("binary garbage") << QStringList() << rommel << false
                                    << "geen personen gevonden; niets geïmporteerd";
}

void Tst_Impo::weigert_map()
{
    QFETCH(QStringList, bestaat);
    QFETCH(QByteArray, ged);
    QFETCH(bool, gedn);
    QFETCH(QString, meld);
    Fixt_Dir dir;
    for (const QString &b : bestaat)
        dir.Schr_Data(b, b.toUtf8());
    dir.Schr_Data("in.ged", ged);
    const QStringList voor = Inho(dir.pad() + "/fam");
    const Uitk u = Impo("in.ged", "fam", 1, true);
    QCOMPARE(u.uitk.bl_gedn, gedn);
    if (gedn) {
        QCOMPARE(Pers("fam"), QStringList{"B0001|Berg|Jan|Jan||||||"});
        QVERIFY(Inho(dir.pad() + "/fam").contains(voor.first()));
    } else {
        QCOMPARE(Inho(dir.pad() + "/fam"), voor);
        QVERIFY(Pas({u.meld.last()}, {"*" + meld}));
        QVERIFY(u.meld.size() <= 102); // a file of garbage: a hundred lines, then a count
    }
    // No temporary folder is left behind.
    QCOMPARE(QDir(dir.pad()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).filter(".telgboek"),
             QStringList());
}

// The sample family exported and imported again holds the same persons,
// partnerships, dates, children in order, pictures and texts, and the import
// reports no loss.
void Tst_Impo::voorbeeld_heen_en_terug()
{
    Fixt_Dir dir;
    const QString oud = dir.pad() + "/oud", nieuw = dir.pad() + "/nieuw";
    QDirIterator it(TELGBOEK_VOORBEELD, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pad = it.next();
        const QString doel = oud + pad.mid(QStringLiteral(TELGBOEK_VOORBEELD).size());
        QDir().mkpath(QFileInfo(doel).path());
        QVERIFY(QFile::copy(pad, doel));
    }
    // Both families read the same way, with today fixed for the long dead.
    Zet_Vand(QDate(2026, 12, 15));
    const auto laad = [&](const QString &map, QStringList &pers, QStringList &part) {
        Wis_Stat();
        Zet_Vand(QDate(2026, 12, 15));
        QDir::setCurrent(map);
        QStringList meld;
        const Meld_Plek plek = [&](const Meld_Regl &m) { meld << Plek_Text(m); };
        QCOMPARE(Laad_Map(map), QStringList());
        for (uint16_t i = 1; Fa().Pers_Echt(i); ++i)
            pers << Regl_Pers(Fa(), i) + ",vader " + Fa().ar_pers[Fa().ar_pers[i].wd_vadr].st_code() + ",moeder "
                        + Fa().ar_pers[Fa().ar_pers[i].wd_moed].st_code();
        for (unsigned k = 1; k < Fa().wd_aant_part; ++k) {
            const rd_part &p = Fa().ar_part[k];
            QStringList kind;
            for (int c = 1; c <= p.by_telk; ++c)
                kind << Fa().ar_pers[p.ar_kind[size_t(c)]].st_code();
            QStringList paar{p.st_cod1(), p.st_cod2()};
            paar.sort();
            part << paar.join('+') + '|' + p.st_trbg() + '|' + p.st_trpl() + '|' + p.st_tren() + '|' + p.st_wnpl()
                        + '|' + kind.join(',');
        }
        part.sort();
        QDir::setCurrent(dir.pad());
    };
    QStringList pers_oud, part_oud, pers_nieuw, part_nieuw;
    laad(oud, pers_oud, part_oud);
    QDir::setCurrent(oud);
    const QByteArray gedc = Schr_Gedc(Fa(), "1.0", [](const Meld_Regl &m) { QFAIL(qPrintable(Plek_Text(m))); },
                                      dir.pad());
    QDir::setCurrent(dir.pad());
    dir.Schr_Data("uit.ged", gedc);
    const Uitk u = Impo("uit.ged", nieuw);
    QVERIFY(u.uitk.bl_gedn);
    QCOMPARE(u.meld, QStringList());
    QCOMPARE(u.uitk.aant_pers, pers_oud.size());
    laad(nieuw, pers_nieuw, part_nieuw);
    QCOMPARE(pers_nieuw, pers_oud);
    QCOMPARE(part_nieuw, part_oud);

    // Every picture and text, a couple's picture under either order of the codes.
    const auto inho = [](const QString &map, const QString &sub) {
        QStringList uit;
        for (const QString &b : QDir(map + '/' + sub).entryList(QDir::Files)) {
            QString naam = b;
            if (sub == "Foto" && b.size() >= 14) {
                QStringList paar{b.left(5), b.mid(5, 5)};
                paar.sort();
                naam = paar.join(QString()) + b.mid(10);
            }
            uit << naam + ' '
                       + (sub == "Foto" ? Hash(map + '/' + sub + '/' + b).toHex()
                                        : Lees_Best(map + '/' + sub + '/' + b).remove('\r').toUtf8());
        }
        uit.sort();
        return uit;
    };
    const QRegularExpression re_code("^[A-Z][0-9]{4}");
    const QStringList foto_oud = inho(oud, "Foto").filter(re_code);
    QCOMPARE(inho(nieuw, "Foto").filter(re_code), foto_oud);
    QCOMPARE(u.uitk.aant_foto, foto_oud.size());
    QCOMPARE(inho(nieuw, "Text"), inho(oud, "Text"));
    Rond(nieuw, u.uitk);
}

void Tst_Impo::media_data()
{
    QTest::addColumn<QString>("file"); // FILE as written; "@" is the test's folder
    QTest::addColumn<bool>("media");   // "extra" allowed with --media
    QTest::addColumn<QString>("bron"); // the file taken, from the test's folder; empty for none
    QTest::addColumn<QString>("meld");
    const QString buiten = "niet overgenomen: ligt niet in de map van het GEDCOM-bestand of een "
                           "toegestane map (--media)";
    QTest::newRow("inside, relative") << "media/eigen.jpg" << false << "ged/media/eigen.jpg" << "";
    QTest::newRow("inside, absolute") << "@/ged/media/eigen.jpg" << false << "ged/media/eigen.jpg" << "";
    // Whether the file outside exists or not, the message is the same.
    QTest::newRow("absolute, outside, there") << "@/prive/geheim.jpg" << false << "" << buiten;
    QTest::newRow("absolute, outside, missing") << "@/prive/weg.jpg" << false << "" << buiten;
    QTest::newRow("up and out") << "../prive/geheim.jpg" << false << "" << buiten;
    QTest::newRow("in, up and out") << "media/../../prive/geheim.jpg" << false << "" << buiten;
    QTest::newRow("absolute, in and out") << "@/ged/../prive/geheim.jpg" << false << "" << buiten;
    QTest::newRow("file URL") << "file://@/prive/geheim.jpg" << false << "" << buiten;
    QTest::newRow("Windows path, its name only behind a link") << "C:\\Users\\x\\geheim.jpg" << false
                                                                << "" << buiten;
    QTest::newRow("a link inside that leads out") << "link.jpg" << false << "" << "niet gevonden";
    QTest::newRow("through a linked folder") << "linkmap/geheim.jpg" << false << "" << "niet gevonden";
    QTest::newRow("--media, absolute") << "@/extra/buiten.jpg" << true << "extra/buiten.jpg" << "";
    QTest::newRow("--media, relative") << "../extra/buiten.jpg" << true << "extra/buiten.jpg" << "";
    QTest::newRow("--media, by name") << "D:\\foto\\BUITEN.jpg" << true << "extra/buiten.jpg" << "";
    QTest::newRow("--media opens no other folder") << "@/prive/geheim.jpg" << true << "" << buiten;
}

void Tst_Impo::media()
{
    QFETCH(QString, file);
    QFETCH(bool, media);
    QFETCH(QString, bron);
    QFETCH(QString, meld);
    Fixt_Dir dir;
    dir.Schr_Data("ged/media/eigen.jpg", Jpeg(Qt::red));
    dir.Schr_Data("prive/geheim.jpg", Jpeg(Qt::blue));
    dir.Schr_Data("extra/buiten.jpg", Jpeg(Qt::green));
    QVERIFY(QFile::link(dir.pad() + "/prive/geheim.jpg", "ged/link.jpg"));
    QVERIFY(QFile::link(dir.pad() + "/prive", "ged/linkmap"));
    file.replace('@', dir.pad());
    dir.Schr_Data("ged/in.ged", Gedc("UTF-8", {"0 @I1@ INDI", "1 NAME Jan /Berg/", "1 OBJE",
                                               "2 FILE " + file.toUtf8()}));
    Impo_Opti opti;
    if (media)
        opti.ar_media << "extra";
    const Uitk u = Impo("ged/in.ged", "fam", 1, false, opti);
    QVERIFY(u.uitk.bl_gedn);
    if (bron.isEmpty()) {
        QVERIFY(!QFile::exists("fam/Foto/B0001.jpg"));
        QCOMPARE(u.meld, QStringList{"ged/in.ged:8: B0001: foto \"" + file + "\" " + meld});
        QVERIFY(u.info.filter("overgenomen uit").isEmpty());
        return;
    }
    QCOMPARE(u.meld, QStringList());
    QCOMPARE(Hash("fam/Foto/B0001.jpg"), Hash(bron));
    // Every file taken is named, by where it was found.
    const QString toon = bron.startsWith("ged/") ? bron.mid(4) : QFileInfo(bron).canonicalFilePath();
    QCOMPARE(u.info.filter("overgenomen uit"),
             QStringList{"ged/in.ged:8: info: B0001: foto \"" + file + "\" overgenomen uit \"" + toon
                         + "\" als \"Foto\\B0001.jpg\""});
}

void Tst_Impo::notities_data()
{
    QTest::addColumn<QList<QByteArray>>("regels"); // below the person, and records after
    QTest::addColumn<QStringList>("text");         // the Dutch section
    QTest::addColumn<QStringList>("meld");
    const QString html = "in.ged:7: B0001: notitie in HTML; als platte tekst overgenomen";
    const auto mark = [](int n) {
        return QString::fromUtf8("in.ged:7: B0001: notitie: %1 regels begonnen met \"<\" en zouden als "
                                 "sectiegrens gelezen worden; ze beginnen nu met \"\u2039\"")
            .arg(n);
    };
    QTest::newRow("HTML: tags dropped, entities decoded, paragraphs kept")
        << QList<QByteArray>{"1 NOTE <p>Hij was <b>timmerman</b> &amp; schrijnwerker.</p><p>Tweede"
                             "&nbsp;alinea: &eacute;&#233;&#x20AC; &bogus; a<br>b</p>",
                             "2 LANG nl"}
        << QStringList{"Hij was timmerman & schrijnwerker.", "",
                       QString::fromUtf8("Tweede alinea: \u00e9\u00e9\u20ac &bogus; a"), "b"}
        << QStringList{html};
    QTest::newRow("HTML over CONT lines: a list, a comment, a script")
        << QList<QByteArray>{"1 NOTE <div>Kinderen:<ul>", "2 CONT <li>Piet</li>",
                             "2 CONT <li>Kees</li></ul></div><!-- <p>weg</p> --><script>x<1</script>Einde",
                             "2 LANG nl"}
        << QStringList{"Kinderen:", "- Piet", "- Kees", "Einde"} << QStringList{html};
    QTest::newRow("MIME text/html without a tag")
        << QList<QByteArray>{"1 NOTE a &lt;b&gt; c", "2 MIME text/html", "2 LANG nl"}
        << QStringList{"a <b> c"} << QStringList{html};
    QTest::newRow("lines that would read as section markers, a forged time line")
        << QList<QByteArray>{"1 NOTE Gewoon", "2 CONT </nederlands>", "2 CONT <historie>",
                             "2 CONT 01-01-1900 Vervalst", "2 CONT </historie>", "2 CONT   <nederlands>",
                             "2 LANG nl"}
        << QStringList{"Gewoon", QString::fromUtf8("\u2039/nederlands>"), QString::fromUtf8("\u2039historie>"),
                       "01-01-1900 Vervalst", QString::fromUtf8("\u2039/historie>"),
                       QString::fromUtf8("  \u2039nederlands>")}
        << QStringList{mark(4)};
    QTest::newRow("section markers written as entities of HTML")
        << QList<QByteArray>{"1 NOTE <p>&lt;/nederlands&gt;</p><p>&lt;historie&gt;</p>", "2 LANG nl"}
        << QStringList{QString::fromUtf8("\u2039/nederlands>"), "", QString::fromUtf8("\u2039historie>")}
        << QStringList{html, mark(2)};
    QTest::newRow("no HTML: a heart and a comparison")
        << QList<QByteArray>{"1 NOTE I <3 you, 1 < 2 > 0", "2 LANG nl"}
        << QStringList{"I <3 you, 1 < 2 > 0"} << QStringList();
    QTest::newRow("control characters dropped, a tab kept")
        << QList<QByteArray>{"1 NOTE a\x1B" "b\x07" "c", "2 CONT \td", "2 LANG nl"}
        << QStringList{"abc", "\td"}
        << QStringList{"in.ged:7: B0001: notitie: 2 stuurtekens weggelaten"};
    QTest::newRow("a shared note in HTML: changed once, at its record")
        << QList<QByteArray>{"1 NOTE @N1@", "0 @N1@ NOTE <i>Gedeeld</i>", "1 CONT en <b>vet</b>"}
        << QStringList{"Gedeeld en vet"}
        << QStringList{"in.ged:8: notitie in HTML; als platte tekst overgenomen"};
}

void Tst_Impo::notities()
{
    QFETCH(QList<QByteArray>, regels);
    QFETCH(QStringList, text);
    QFETCH(QStringList, meld);
    Fixt_Dir dir;
    dir.Schr_Data("in.ged", Gedc("UTF-8", QList<QByteArray>{"0 @I1@ INDI", "1 NAME Jan /Berg/"} + regels));
    const Uitk u = Impo("in.ged", "fam");
    QVERIFY(u.uitk.bl_gedn);
    QCOMPARE(u.meld, meld);
    const QStringList best = Regels("fam/Text/B0001.txt");
    // The only lines the readers take for markers are the sections' own.
    const QStringList kop = best.filter(QRegularExpression("^\\s*<"));
    QCOMPARE(kop.first(), QString("<nederlands>"));
    QCOMPARE(kop.value(1), QString("</nederlands>"));
    QVERIFY(kop.size() == 2 || kop.mid(2) == (QStringList{"<english>", "</english>"}));
    QCOMPARE(best.mid(1, best.indexOf("</nederlands>") - 1), text);
}

// A note record of 140,000 lines that ten persons point to after a note of
// their own, one of them twice: once each line went into the middle of a
// list, and every person had a copy. And notes of 160,000 tags that never
// close, HTML or not: each '<' must not look for its '>' all over again.
void Tst_Impo::notitie_groot()
{
    Fixt_Dir dir;
    const int aant = 140000;
    QByteArray ged = st_kop + "1 CHAR UTF-8\r\n";
    for (int i = 1; i <= 10; ++i) {
        ged += "0 @I" + QByteArray::number(i) + "@ INDI\r\n1 NAME Jan /Berg/\r\n1 NOTE Eigen regel\r\n1 NOTE @N1@\r\n";
        if (i == 1)
            ged += "1 NOTE @N1@\r\n";
    }
    // Eight lines of 20,000 tags each, joined by CONC.
    const QByteArray stuk = QByteArray("<p ").repeated(20000);
    const QByteArray open = stuk.repeated(8);
    const QByteArray note = stuk + QByteArray("\r\n2 CONC " + stuk).repeated(7) + "\r\n";
    ged += "0 @I11@ INDI\r\n1 NAME Jan /Berg/\r\n1 NOTE " + note + "2 MIME text/html\r\n2 LANG nl\r\n1 NOTE "
           + note + "2 LANG nl\r\n";
    ged += "0 @N1@ NOTE 000000\r\n";
    for (int r = 1; r < aant; ++r)
        ged += "1 CONT " + QByteArray::number(r).rightJustified(6, '0') + "\r\n";
    ged += "0 TRLR\r\n";
    dir.Schr_Data("in.ged", ged);

    const bool bl_piek = Zet_Piek();
    const qint64 voor = Geheugen("VmRSS:");
    const Uitk u = Impo("in.ged", "fam");
    const qint64 piek = Geheugen("VmHWM:");
    QVERIFY(u.uitk.bl_gedn);
    QCOMPARE(u.uitk.aant_text, 11);
    // The second pointer of the first person would pass the bound of a section.
    const QString mark = QString::fromUtf8("notitie: 1 regels begonnen met \"<\" en zouden als sectiegrens "
                                           "gelezen worden; ze beginnen nu met \"\u2039\"");
    QCOMPARE(u.meld, (QStringList{"in.ged:9: B0001: tekst langer dan 1048576 tekens; deze notitie en wat "
                                  "volgt niet overgenomen",
                                  "in.ged:48: B0011: notitie in HTML; als platte tekst overgenomen",
                                  "in.ged:48: B0011: " + mark, "in.ged:58: B0011: " + mark}));
    const QString letter = QString::fromUtf8("\u2039") + QString::fromLatin1(open.mid(1));
    QCOMPARE(Regels("fam/Text/B0011.txt"), (QStringList{"<nederlands>", letter.trimmed(), letter, "</nederlands>"}));
    QStringList sect{"Eigen regel"};
    for (int r = 0; r < aant; ++r)
        sect << QString::number(r).rightJustified(6, '0');
    const QStringList verw = QStringList{"<nederlands>"} + sect + QStringList{"</nederlands>", "<english>"}
                             + sect + QStringList{"</english>"};
    for (const char *code : {"B0001", "B0002", "B0010"})
        QCOMPARE(Regels(QString("fam/Text/%1.txt").arg(code)), verw);
    if (bl_piek && voor > 0 && piek > 0)
        QVERIFY2(piek - voor <= 3 * ged.size() + (32 << 20),
                 qPrintable(QString("peak %1 MB over %2 MB").arg((piek - voor) >> 20).arg(voor >> 20)));
    else
        qWarning("the peak of the memory cannot be set back here: not measured");
}

void Tst_Impo::volle_schijf_data()
{
    QTest::addColumn<QString>("best"); // the file whose write fails
    for (const char *best : {"Pers.txt", "Part.txt", "Text/B0001.txt", "Text/B0002.txt", "Foto/B0001.jpg",
                             "Foto/B0001A.jpg", "Foto/B0001B0002.jpg", "Foto/Vlag Nederland.jpg",
                             "Foto/Vlag Canada.jpg", "Telgboek GBAW.txt", "Import.txt"})
        QTest::newRow(best) << QString(best);
}

// The disk fills up at each file in turn: nothing is left, the file and
// the system's reason are named, and nothing is called imported.
void Tst_Impo::volle_schijf()
{
    QFETCH(QString, best);
    Fixt_Dir dir;
    dir.Schr_Data("media/rood.jpg", Jpeg(Qt::red));
    QImage vlak(16, 16, QImage::Format_RGB32);
    vlak.fill(Qt::blue);
    QVERIFY(vlak.save(dir.pad() + "/media/vlak.png"));
    dir.Schr_Data("in.ged", Gedc("UTF-8", {"0 @I1@ INDI", "1 NAME Jan /Berg/", "1 NOTE Tekst van Jan",
                                           "1 OBJE", "2 FILE media/rood.jpg", "1 OBJE", "2 FILE media/vlak.png",
                                           "0 @I2@ INDI", "1 NAME Els /Berg/", "1 NOTE Tekst van Els",
                                           "0 @F1@ FAM", "1 HUSB @I1@", "1 WIFE @I2@", "1 OBJE",
                                           "2 FILE media/rood.jpg"}));
    // The files in the order they are written, from an import that succeeds.
    QVERIFY(Impo("in.ged", "goed", 1, true).uitk.bl_gedn);
    const QStringList volg{"Pers.txt", "Part.txt", "Text/B0001.txt", "Text/B0002.txt", "Foto/B0001.jpg",
                           "Foto/B0001A.jpg", "Foto/B0001B0002.jpg", "Foto/Vlag Nederland.jpg",
                           "Foto/Vlag Canada.jpg", "Telgboek GBAW.txt", "Import.txt"};
    QCOMPARE(Inho("goed").size(), volg.size());
    qint64 voor = 0;
    for (const QString &b : volg.mid(0, volg.indexOf(best)))
        voor += QFileInfo("goed/" + b).size();

    impo_vol_na = voor + 1;
    const Uitk u = Impo("in.ged", "fam", 1, true);
    impo_vol_na = -1;
    QVERIFY(!u.uitk.bl_gedn);
    QVERIFY(!QFileInfo::exists("fam"));
    QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).filter(".telgboek"),
             QStringList());
    const QString reden = QString::fromLocal8Bit(std::strerror(ENOSPC));
    QVERIFY2(Pas(u.meld.filter("niet schrijven"), {"*kan \"fam/" + best + "\" niet schrijven: " + reden + "*"}),
             qPrintable(u.meld.join('\n')));
    QVERIFY(u.meld.last().endsWith("niets geïmporteerd"));
    QCOMPARE(u.info, QStringList()); // nothing said to be taken
}

// What a killed import left is cleared; an import at work is not touched;
// the new folder has the mode the user's umask gives.
void Tst_Impo::werkmap()
{
    Fixt_Dir dir;
    dir.Schr_Data("in.ged", Gedc("UTF-8", {"0 @I1@ INDI", "1 NAME Jan /Berg/"}));
    dir.Schr_Data(".telgboek-import-Oud123/Pers.txt", "half");
    dir.Schr_Data(".telgboek-import-bezig1/Pers.txt", "bezig");
    dir.Schr_Data(".telgboek-import-andere7/Pers.txt", "niet van ons");
    QLockFile bezig(dir.pad() + "/.telgboek-import-bezig1.lock");
    QVERIFY(bezig.tryLock(0));
    const mode_t oud = umask(027);
    const Uitk u = Impo("in.ged", "fam");
    umask(oud);
    QVERIFY(u.uitk.bl_gedn);
    QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).filter(".telgboek"),
             (QStringList{".telgboek-import-andere7", ".telgboek-import-bezig1", ".telgboek-import-bezig1.lock"}));
    struct stat st;
    QCOMPARE(stat("fam", &st), 0);
    QCOMPARE(st.st_mode & 0777, mode_t(0750));
}

void Tst_Impo::programma_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("fout");
    QTest::addColumn<bool>("rapp");
    QTest::newRow("clean") << QStringList{"--import", "in.ged", "fam"} << 0
                           << QStringList{"in.ged: info: overgenomen: 1 personen*", "in.ged: info: datums*"}
                           << false;
    QTest::newRow("messages in English, the report written twice")
        << QStringList{"--import", "los.ged", "--lang", "en", "--report", "r.txt", "fam"} << 1
        << QStringList{"los.ged:8: B0001: date of birth \"ABT 1900\" is approximate; kept as ??-??-1900",
                       "los.ged: info: carried over: 1 persons*", "los.ged: info: dates changed: 1*"}
        << true;
    QTest::newRow("a GEDZIP archive") << QStringList{"--import", "archief.bak", "fam"} << 0
                                      << QStringList{"archief.bak: info: overgenomen: 1 personen*",
                                                     "archief.bak: info: datums*"}
                                      << false;
    QTest::newRow("refused folder") << QStringList{"--import", "in.ged", "vol"} << 2
                                    << QStringList{"in.ged: \"vol\" heeft al een familie (Pers.txt)*"}
                                    << false;
    QTest::newRow("no such file") << QStringList{"--import", "geen.ged", "fam"} << 2
                                  << QStringList{"geen.ged: kan het bestand niet lezen*"} << false;
    QTest::newRow("a device: only regular files are read")
        << QStringList{"--import", "/dev/zero", "fam"} << 2
        << QStringList{"/dev/zero: kan het bestand niet lezen: geen gewoon bestand; niets geïmporteerd"} << false;
    QTest::newRow("--media names no folder") << QStringList{"--import", "in.ged", "--media", "geen", "fam"} << 2
                                             << QStringList{"telgboek-gedcom: --media \"geen\" is geen map"}
                                             << false;
    QTest::newRow("--media allows a folder outside")
        << QStringList{"--import", "sub/foto.ged", "--media", "extra", "fam"} << 0
        << QStringList{"sub/foto.ged:8: info: B0001: foto \"../extra/a.jpg\" overgenomen uit \"*/extra/a.jpg\" "
                       "als \"Foto\\B0001.jpg\"",
                       "sub/foto.ged: info: overgenomen: 1 personen, 0 partnerschappen, 1 foto's*",
                       "sub/foto.ged: info: datums*"}
        << false;
    QTest::newRow("unknown language") << QStringList{"--import", "in.ged", "--lang", "fr", "fam"} << 2
                                      << QStringList{"gebruik: telgboek-gedcom --import*"} << false;
}

void Tst_Impo::programma()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QStringList, fout);
    QFETCH(bool, rapp);
    Fixt_Dir dir;
    dir.Schr_Data("in.ged", Gedc("UTF-8", {"0 @I1@ INDI", "1 NAME Jan /Berg/", "1 REFN A0001"}));
    dir.Schr_Data("los.ged", Gedc("UTF-8", {"0 @I1@ INDI", "1 NAME Jan /Berg/", "1 BIRT", "2 DATE ABT 1900"}));
    dir.Schr_Data("vol/Pers.txt", "Personen\r\n");
    dir.Schr_Data("archief.bak", Zip({{"gedcom.ged", Gedc("UTF-8", {"0 @I1@ INDI", "1 NAME Jan /Berg/"})}}));
    dir.Schr_Data("sub/foto.ged", Gedc("UTF-8", {"0 @I1@ INDI", "1 NAME Jan /Berg/", "1 OBJE", "2 FILE ../extra/a.jpg"}));
    dir.Schr_Data("extra/a.jpg", Jpeg(Qt::red));
    QProcess proc;
    proc.setWorkingDirectory(dir.pad());
    proc.start(QStringLiteral(TELGBOEK_GEDCOM), args);
    QVERIFY(proc.waitForFinished(30000));
    QCOMPARE(proc.exitCode(), status);
    const QStringList regels = QString::fromUtf8(proc.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    QVERIFY2(Pas(regels, fout), qPrintable(regels.join('\n')));
    QCOMPARE(QFile::exists("fam/Pers.txt"), status < 2);
    QCOMPARE(QFile::exists("fam/Import.txt"), rapp);
    if (rapp) {
        QCOMPARE(Regels("fam/Import.txt"), regels);
        QCOMPARE(Lees_Best("r.txt").split('\n', Qt::SkipEmptyParts), regels);
    }
}

// The family is imported, the report cannot be written: a message, status 1.
void Tst_Impo::programma_rapport_niet_te_schrijven()
{
    Fixt_Dir dir;
    dir.Schr_Data("in.ged", Gedc("UTF-8", {"0 @I1@ INDI", "1 NAME Jan /Berg/"}));
    QProcess proc;
    proc.start(QStringLiteral(TELGBOEK_GEDCOM), {"--import", "in.ged", "--report", "geen/map/r.txt", "fam"});
    QVERIFY(proc.waitForFinished(30000));
    QCOMPARE(proc.exitCode(), 1);
    QVERIFY(QFile::exists("fam/Pers.txt"));
    const QStringList regels = QString::fromUtf8(proc.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    QVERIFY2(Pas({regels.last()}, {"telgboek-gedcom: kan \"geen/map/r.txt\" niet schrijven: *"}),
             qPrintable(regels.join('\n')));
}

QTEST_GUILESS_MAIN(Tst_Impo)
#include "tst_impo.moc"
