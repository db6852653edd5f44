// The program's promises on bad input, in one table. Each row is a class of
// bad input in a family folder and says what the loaders tell the user (or
// nothing), what is loaded and what the main window shows of each person.
// Every row also starts the program, walks the family, climbs every father
// line and closes the window: nothing may crash or hang, and every file of
// the folder stays as it was, byte for byte (the settings file only changes
// where the row says it is written).
#include "Fixt.h"
#include "common/Unit_Glob.h"
#include "family/Fami_Grns.h"
#include "family/Lees_Regl.h"
#include "family/Unit_Fami.h"
#include "main/UnFo_Hoof.h"
#include "tools/Schr_Jpeg.h"
#include "widgets/TImag.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMap>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QTest>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

QString P(const QString &code, const QString &gebo = "01-01-1950", const QString &over = "",
          const QString &gesl = "M", const QString &naam = "Berg")
{
    return Pers_Regl({code, naam, "Jan", "Jan", gesl, gebo, "", "", over, "", "", ""});
}

// A family file: a first line that is never read, then the lines.
QByteArray Best(const QString &kop, const QStringList &regels, const char *eind = "\r\n")
{
    QStringEncoder code("windows-1252");
    return code.encode(kop + eind + regels.join(eind) + (regels.isEmpty() ? "" : eind));
}
QByteArray Pers(const QStringList &regels) { return Best("Personen", regels); }
QByteArray Part(const QStringList &regels) { return Best("Partners", regels); }

QString Code(int letter, int i)
{
    return QChar('A' + letter) + QString("%1").arg(i, 4, 10, QChar('0'));
}

// The folder as a tree of entries; a link or a pipe is never opened.
QMap<QString, QString> Stand(bool inst)
{
    QMap<QString, QString> stand;
    QDirIterator it(".", QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pad = it.next();
        const QFileInfo info(pad);
        if (!inst && pad == "./Telgboek.ini")
            continue;
        if (info.isSymLink())
            stand[pad] = "link to " + info.symLinkTarget();
        else if (info.isDir())
            stand[pad] = "folder";
        else if (!info.isFile())
            stand[pad] = "other";
        else if (info.size() > (16 << 20))
            stand[pad] = QString("%1 bytes of %2").arg(info.size()).arg(info.lastModified().toString());
        else {
            QFile file(pad);
            stand[pad] = file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll().toHex())
                                                        : "unreadable";
        }
    }
    return stand;
}

// What was loaded: the person on the left and the language after start-up,
// the counts, and for a small family each person's code with the indexes
// of the parents, and each partnership as partner+partner>children (index
// 0: no such person).
QString Laad(const TForm_Hoof &hoof)
{
    const Fami &fa = *hoof.Fami_Nu();
    QString st = QString("%1/%2; %3 pers")
                     .arg(fa.Pers_Rec(hoof.wd_pers_link).st_code())
                     .arg(by_taal)
                     .arg(fa.wd_aant_pers > 0 ? fa.wd_aant_pers - 1 : 0);
    if (fa.wd_aant_pers <= 17) {
        for (unsigned i = 1; i < fa.wd_aant_pers; ++i) {
            st += " " + fa.ar_pers[i].st_code();
            if (fa.ar_pers[i].wd_vadr || fa.ar_pers[i].wd_moed)
                st += QString("<%1,%2>").arg(fa.ar_pers[i].wd_vadr).arg(fa.ar_pers[i].wd_moed);
        }
    }
    st += QString("; %1 part").arg(fa.wd_aant_part > 0 ? fa.wd_aant_part - 1 : 0);
    if (fa.wd_aant_part <= 17) {
        for (unsigned i = 1; i < fa.wd_aant_part; ++i) {
            const rd_part &p = fa.ar_part[i];
            st += QString(" %1+%2").arg(p.wd_cod1).arg(p.wd_cod2);
            for (int k = 1; k <= p.by_telk; ++k)
                st += (k == 1 ? ">" : ",") + QString::number(p.ar_kind[size_t(k)]);
        }
    }
    return st;
}

// What the main window shows of person i: the age, whether its photo
// appears (" foto", or " leeg" for an empty frame: the file is there but
// gives no picture) and whether its text appears.
QString Toon(const TForm_Hoof &hoof, uint32_t i)
{
    const QString kant = hoof.wd_pers_link == i ? "Link" : "Rech";
    QString st = hoof.findChild<QLabel *>("Labl_Lftd_" + kant)->text();
    const auto *imag = hoof.findChild<TImag *>("Imag_" + kant);
    if (imag->isVisibleTo(&hoof))
        st += imag->Beel().isNull() ? " leeg" : " foto";
    if (hoof.findChild<QPlainTextEdit *>("Memo_" + kant)->isVisibleTo(&hoof))
        st += " text";
    return st;
}

// Gives back the write permission taken for a row, so the folder can go.
struct Lees_Vrij {
    QStringList pad;
    ~Lees_Vrij()
    {
        for (const QString &p : pad)
            QFile::setPermissions(p, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

// A photograph for an "j name kind" entry: "goed" a sound one, "kort" cut
// off halfway, "cmyk" in CMYK, "bom" a small progressive CMYK file that
// claims 10000 x 10000 pixels, "scans" progressive with 1000 scans.
QByteArray Foto(const QString &soort)
{
    QImage beel(400, 300, QImage::Format_RGB888);
    for (int y = 0; y < beel.height(); ++y)
        for (int x = 0; x < beel.width(); ++x)
            beel.setPixelColor(x, y, QColor(x * 255 / 400, y * 255 / 300, 128));
    if (soort == "kort") {
        const QByteArray data = Jpeg_Data(beel, 90);
        return data.left(data.size() / 2);
    }
    if (soort == "cmyk")
        return Jpeg_Data(beel, 90, Jpeg_Kleur::Cmyk);
    if (soort == "bom") {
        QByteArray data = Jpeg_Data(beel, 85, Jpeg_Kleur::Cmyk, true);
        return Zet_Maat(data, 10000, 10000) ? data : QByteArray();
    }
    if (soort == "scans")
        return Meer_Scans(Jpeg_Data(beel, 85, Jpeg_Kleur::Rgb, true), 1000);
    return Jpeg_Data(beel, 90);
}

} // namespace

// Small limits through the test hook: the messages past them without a
// family of millions.
const int MAX_PERS = 3000, MAX_PART = 1000;

class Tst_Kata : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        Zet_Vand(QDate(2024, 6, 15));
        Zet_Max_Fami(MAX_PERS, MAX_PART);
        Lees_Regl::Zet_Max_Best(qint64(64) << 20);
    }
    void cleanup()
    {
        Zet_Max_Fami(0, 0);
        Lees_Regl::Zet_Max_Best(0);
        Wis_Stat();
    }
    void kata_data();
    void kata();
};

void Tst_Kata::kata_data()
{
    // pers, part, inst: the bytes of Pers.txt, Part.txt and Telgboek.ini,
    // none when null. inri: further entries, "d name" a folder, "f name"
    // a file, "p name" a named pipe, "l name target" a link, "g name" the
    // file grown (sparse) to 8 GiB, "r name" made read-only, "j name kind"
    // a photograph (see Foto).
    // meld: the loaders' messages. laad: what was loaded (see Laad). toon:
    // for each person, as the main window shows it, the age and whether a
    // photo and a text appear; not compared when empty. schr: the settings
    // are written at close.
    QTest::addColumn<QByteArray>("pers");
    QTest::addColumn<QByteArray>("part");
    QTest::addColumn<QByteArray>("inst");
    QTest::addColumn<QStringList>("inri");
    QTest::addColumn<QStringList>("meld");
    QTest::addColumn<QString>("laad");
    QTest::addColumn<QStringList>("toon");
    QTest::addColumn<bool>("schr");

    const QString geen_pers = "Geen Personen gevonden", geen_part = "Geen Partners gevonden";
    const QStringList geen = {geen_pers, geen_part};
    const QString leeg = "Z9999/1; 0 pers; 1 part 0+0";
    const QByteArray een = Pers({P("A0001")});
    const QByteArray niets;

    QTest::newRow("empty files") << QByteArray("") << QByteArray("") << niets << QStringList()
                                 << geen << leeg << QStringList() << true;
    QTest::newRow("only the first line") << Pers({}) << Part({}) << niets << QStringList() << geen
                                         << leeg << QStringList() << true;
    QByteArray rommel(1 << 16, '\0');
    QRandomGenerator gen(11);
    for (int i = 0; i < rommel.size(); i += 2)
        rommel[i] = char(gen.bounded(256)); // every other byte NUL
    QTest::newRow("garbage and NUL bytes") << rommel << rommel << niets << QStringList() << geen
                                           << leeg << QStringList() << true;
    QTest::newRow("a line of several megabytes")
        << "Personen\r\n" + QByteArray(5 << 20, 'x') + "\r\n" + P("A0001").toLatin1() + "\r\n"
        << Part({}) << niets << QStringList() << QStringList{geen_part}
        << "A0001/1; 1 pers A0001; 1 part 0+0" << QStringList{"74 jaar"} << true;
    QTest::newRow("lines ending in CR only: one line, never read")
        << Best("Personen", {P("A0001"), P("A0002")}, "\r") << Part({}) << niets << QStringList()
        << geen << leeg << QStringList() << true;
    QTest::newRow("lines ending in LF only")
        << Best("Personen", {P("A0001"), P("A0002")}, "\n") << Part({}) << niets << QStringList()
        << QStringList{geen_part} << "A0001/1; 2 pers A0001 A0002; 1 part 0+0"
        << QStringList{"74 jaar", "74 jaar"} << true;
    // The fixed columns count characters: the "ü" of UTF-8 is one.
    QTest::newRow("UTF-8 with a byte order mark")
        << "\xef\xbb\xbfPersonen\r\n" + P("A0001").toUtf8() + "\r\n"
               + P("A0002", "01-01-1950", "", "M", QString::fromUtf8("Müller")).toUtf8() + "\r\n"
        << Part({}) << niets << QStringList() << QStringList{geen_part}
        << "A0001/1; 2 pers A0001 A0002; 1 part 0+0" << QStringList() << true;

    QStringList veel_pers, veel_part;
    const auto code = [](int i) { return Code(1 + i / 10000, i % 10000); };
    for (int i = 1; i <= MAX_PERS + 5; ++i)
        veel_pers << P(code(i));
    for (int i = 1; i <= MAX_PART + 100; ++i)
        veel_part << Part_Regl(code(i), "A0001");
    QTest::newRow("5 persons past the limit")
        << Pers(veel_pers) << Part({}) << niets << QStringList()
        << QStringList{QString("5 personen niet gelezen: Telgboek leest er hoogstens %1").arg(MAX_PERS)}
               + QStringList(5, QString("Meer dan %1 personen").arg(MAX_PERS)) + QStringList{geen_part}
        << QString("B0001/1; %1 pers; 1 part 0+0").arg(MAX_PERS) << QStringList() << true;
    QTest::newRow("101 partnerships past the limit")
        << een << Part(veel_part) << niets << QStringList()
        << QStringList{QString("101 partners niet gelezen: Telgboek leest er hoogstens %1").arg(MAX_PART)}
               + QStringList(9, QString("Meer dan %1 partners").arg(MAX_PART))
               + QStringList{"Nog 92 meldingen niet getoond."}
        << QString("A0001/1; 1 pers A0001; %1 part").arg(MAX_PART) << QStringList() << true;

    QStringList elf;
    for (int i = 1; i <= 11; ++i)
        elf << Code(2, i);
    const QString elf_kind = Part_Regl("A0001", "A0002").left(98) + elf.join(',') + ",E";
    QTest::newRow("more than ten children: the line is too long")
        << Pers({P("A0001"), P("A0002", "01-01-1950", "", "V"), P("A0003")})
        << Part({elf_kind, Part_Regl("A0001", "A0002", "", "", "", "", elf.mid(0, 9) + QStringList{"A0003"})})
        << niets << QStringList() << QStringList()
        << "A0001/1; 3 pers A0001 A0002 A0003<1,2>; 2 part 0+0 1+2>0,0,0,0,0,0,0,0,0,3"
        << QStringList() << true;
    QTest::newRow("unknown partner and child codes")
        << Pers({P("A0001"), P("A0002")})
        << Part({Part_Regl("X0001", "A0001", "", "", "", "", {"A0002", "Y0001", ""})}) << niets
        << QStringList() << QStringList() << "A0001/1; 2 pers A0001 A0002<1,0>; 2 part 0+0 0+1>2,0"
        << QStringList() << true;
    QTest::newRow("his own father")
        << Pers({P("A0001"), P("A0002", "01-01-1950", "", "V")})
        << Part({Part_Regl("A0001", "A0002", "", "", "", "", {"A0001"})}) << niets
        << QStringList() << QStringList() << "A0001/1; 2 pers A0001<1,2> A0002; 2 part 0+0 1+2>1"
        << QStringList() << true;
    QTest::newRow("a father cycle of three")
        << Pers({P("A0001"), P("A0002"), P("A0003")})
        << Part({Part_Regl("A0001", "X0001", "", "", "", "", {"A0002"}),
                 Part_Regl("A0002", "X0001", "", "", "", "", {"A0003"}),
                 Part_Regl("A0003", "X0001", "", "", "", "", {"A0001"})})
        << niets << QStringList() << QStringList()
        << "A0001/1; 3 pers A0001<3,0> A0002<1,0> A0003<2,0>; 4 part 0+0 1+0>2 2+0>3 3+0>1"
        << QStringList() << true;
    const QString dubl = P("A0001", "01-01-1950", "", "M", "Berg");
    QTest::newRow("duplicate codes and codes in other letter case")
        << Pers({dubl, P("A0001", "01-01-1950", "", "M", "Dijk"), P("A0002", "01-01-1950", "", "V", "Bb"),
                 P("a0002", "01-01-1950", "", "M", "Aa"), dubl})
        << Part({Part_Regl("A0001", "A0002", "", "", "", "", {"a0002"})}) << niets << QStringList()
        << QStringList{"Tweemaal dezelfde code, maar niet gelijk " + dubl}
        << "A0001/1; 4 pers A0001 A0001 a0002<2,4> A0002; 2 part 0+0 2+4>3" << QStringList() << true;

    // Dates with unknown, zero and impossible parts; today is 15-06-2024.
    QTest::newRow("dates")
        << Pers({P("A0001", "??-??-????"), P("A0002", "??-05-1950"), P("A0003", "00-00-1950"),
                 P("A0004", "31-02-1950"), P("A0005", "15-13-1950"), P("A0006", "1-1-1950"),
                 P("A0007", "??-??-0000"), P("A0008", "01-01-1990", "01-01-1980"),
                 P("A0009", "01-01-1900"), P("A0010", "29-02-2000"),
                 P("A0011", "01-01-1950", "??-??-????"), P("A0012", ""), P("A0013", "99-99-9999"),
                 P("A0014", "01-01-2030"), P("A0015", "1x-0y-19zz"), P("A0016", "01-06-2024")})
        << Part({}) << niets << QStringList() << QStringList{geen_part}
        << "A0001/1; 16 pers A0001 A0002 A0003 A0004 A0005 A0006 A0007 A0008 A0009 A0010 A0011 "
           "A0012 A0013 A0014 A0015 A0016; 1 part 0+0"
        << QStringList{"??", "74 jaar", "", "", "", "74 jaar", "", "", "??", "24 jaar", "??", "",
                       "", "", "", "0 jr 0 mn"}
        << true;

    const QByteArray twee = Pers({P("A0001"), P("A0002")});
    QTest::newRow("settings file is a folder") << twee << Part({}) << niets
                                               << QStringList{"d Telgboek.ini"} << QStringList{geen_part}
                                               << "A0001/1; 2 pers A0001 A0002; 1 part 0+0"
                                               << QStringList() << false;
    QTest::newRow("settings with absurd values")
        << twee << Part({})
        << QByteArray("[Begn]\r\nPersBegn=99999\r\nTaal=7\r\n[Form]\r\nHoofBree=-5\r\nHoofHoog=abc\r\n"
                      "HoofTopp=99999999999\r\n")
        << QStringList() << QStringList{geen_part} << "A0001/1; 2 pers A0001 A0002; 1 part 0+0"
        << QStringList() << true;
    QTest::newRow("settings over 1 MiB")
        << twee << Part({}) << "[Begn]\r\nPersBegn=2\r\n;" + QByteArray(1 << 20, 'x') << QStringList()
        << QStringList{geen_part} << "A0001/1; 2 pers A0001 A0002; 1 part 0+0" << QStringList() << false;
    // As root the write succeeds all the same.
    QTest::newRow("settings file and folder read-only")
        << twee << Part({}) << QByteArray("[Begn]\r\nPersBegn=2\r\n")
        << QStringList{"r Telgboek.ini", "r ."} << QStringList{geen_part}
        << "A0002/1; 2 pers A0001 A0002; 1 part 0+0" << QStringList() << (geteuid() == 0);
    QTest::newRow("settings a link to a file elsewhere: read, not written")
        << twee << Part({}) << niets << QStringList{"f @/buiten.ini", "l Telgboek.ini @/buiten.ini"}
        << QStringList{geen_part} << "A0001/1; 2 pers A0001 A0002; 1 part 0+0" << QStringList() << false;

    // Pictures and texts: photographs are present for A0001 and for the
    // name the "..\Fo" code would lead to outside Foto.
    QTest::newRow("codes that would lead out of the folder")
        << Pers({P("..\\Fo"), P("../Fo"), P("A0001"), P("C:\\Fo"), P("\\Fo"), P("Fo:")}) << Part({})
        << niets
        << QStringList{"j Foto/A0001.jpg goed", "f Text/A0001.txt", "j Fo.jpg goed", "f Fo.txt",
                       "j Foto/Fo:.jpg goed"}
        << QStringList{geen_part} << "../Fo/1; 6 pers ../Fo ..\\Fo \\Fo A0001 C:\\Fo Fo:; 1 part 0+0"
        << QStringList{"74 jaar", "74 jaar", "74 jaar", "74 jaar foto text", "74 jaar", "74 jaar"}
        << true;
    QTest::newRow("Foto, Text and Hist are files")
        << een << Part({}) << niets << QStringList{"f Foto", "f Text", "f Hist"}
        << QStringList{geen_part} << "A0001/1; 1 pers A0001; 1 part 0+0" << QStringList{"74 jaar"}
        << true;
    // Damaged and hostile photographs: a cut-off file shows what was
    // decoded before its end, a CMYK one its colours; a file that would
    // cost the decoder gigabytes or minutes leaves the frame empty, at once.
    const QByteArray twee_foto = Pers({P("A0001"), P("A0002")});
    QTest::newRow("a truncated JPEG")
        << twee_foto << Part({}) << niets << QStringList{"j Foto/A0001.jpg kort", "j Foto/A0002.jpg goed"}
        << QStringList{geen_part} << "A0001/1; 2 pers A0001 A0002; 1 part 0+0"
        << QStringList{"74 jaar foto", "74 jaar foto"} << true;
    QTest::newRow("a CMYK JPEG")
        << twee_foto << Part({}) << niets << QStringList{"j Foto/A0001.jpg cmyk", "j Foto/A0002.jpg goed"}
        << QStringList{geen_part} << "A0001/1; 2 pers A0001 A0002; 1 part 0+0"
        << QStringList{"74 jaar foto", "74 jaar foto"} << true;
    QTest::newRow("a JPEG bomb header")
        << twee_foto << Part({}) << niets << QStringList{"j Foto/A0001.jpg bom", "j Foto/A0002.jpg goed"}
        << QStringList{geen_part} << "A0001/1; 2 pers A0001 A0002; 1 part 0+0"
        << QStringList{"74 jaar leeg", "74 jaar foto"} << true;
    QTest::newRow("a progressive JPEG of 1000 scans")
        << twee_foto << Part({}) << niets << QStringList{"j Foto/A0001.jpg scans", "j Foto/A0002.jpg goed"}
        << QStringList{geen_part} << "A0001/1; 2 pers A0001 A0002; 1 part 0+0"
        << QStringList{"74 jaar leeg", "74 jaar foto"} << true;
    QTest::newRow("Pers.txt a named pipe")
        << niets << Part({}) << niets << QStringList{"p Pers.txt"}
        << QStringList{"Kan \"Pers.txt\" niet lezen: geen gewoon bestand"} << "/1; 0 pers; 0 part"
        << QStringList() << true;
    QTest::newRow("Part.txt a link to an endless device")
        << een << niets << niets << QStringList{"l Part.txt /dev/zero"}
        << QStringList{"Kan \"Part.txt\" niet lezen: geen gewoon bestand"} << "/1; 0 pers; 0 part"
        << QStringList() << true;
    QTest::newRow("named pipes as settings, photograph and text")
        << een << Part({}) << niets
        << QStringList{"p Telgboek.ini", "p Foto/A0001.jpg", "p Text/A0001.txt"}
        << QStringList{geen_part} << "A0001/1; 1 pers A0001; 1 part 0+0" << QStringList{"74 jaar"}
        << false;
    QTest::newRow("links to endless devices as settings, photograph and text")
        << een << Part({}) << niets
        << QStringList{"l Telgboek.ini /dev/zero", "l Foto/A0001.jpg /dev/zero",
                       "l Text/A0001.txt /dev/urandom"}
        << QStringList{geen_part} << "A0001/1; 1 pers A0001; 1 part 0+0" << QStringList{"74 jaar"}
        << false;
    QTest::newRow("Pers.txt of gigabytes")
        << een << Part({}) << niets << QStringList{"g Pers.txt"}
        << QStringList{"\"Pers.txt\" is groter dan 64 MiB; de rest is niet gelezen", geen_part}
        << "A0001/1; 1 pers A0001; 1 part 0+0" << QStringList{"74 jaar"} << true;
}

void Tst_Kata::kata()
{
    QFETCH(QByteArray, pers);
    QFETCH(QByteArray, part);
    QFETCH(QByteArray, inst);
    QFETCH(QStringList, inri);
    QFETCH(QStringList, meld);
    QFETCH(QString, laad);
    QFETCH(QStringList, toon);
    QFETCH(bool, schr);

    Fixt_Dir dir;
    QTemporaryDir buiten; // "@" in a name: another folder of the user's
    Lees_Vrij vrij;
    std::vector<std::unique_ptr<Fixt_Pijp>> pijpen;
    if (!pers.isNull())
        dir.Schr_Data("Pers.txt", pers);
    if (!part.isNull())
        dir.Schr_Data("Part.txt", part);
    if (!inst.isNull())
        dir.Schr_Data("Telgboek.ini", inst);
    for (const QString &regl : inri) {
        QStringList deel = regl.split(' ');
        deel.replaceInStrings("@", buiten.path());
        const QString &naam = deel[1];
        QDir().mkpath(QFileInfo(naam).path());
        if (deel[0] == "d") {
            QVERIFY(QDir().mkdir(naam));
        } else if (deel[0] == "f") {
            QFile file(naam);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("<nederlands>\r\nTekst\r\n</nederlands>\r\n");
        } else if (deel[0] == "p") {
            pijpen.emplace_back(new Fixt_Pijp(dir, naam));
        } else if (deel[0] == "l") {
            QVERIFY(QFile::link(deel[2], naam));
        } else if (deel[0] == "j") {
            const QByteArray foto = Foto(deel[2]);
            QVERIFY(!foto.isEmpty());
            dir.Schr_Data(naam, foto);
        } else if (deel[0] == "g") {
            QFile file(naam);
            QVERIFY(file.open(QIODevice::ReadWrite) && file.resize(qint64(8) << 30));
        } else {
            vrij.pad << QFileInfo(naam).absoluteFilePath();
            QVERIFY(QFile::setPermissions(naam, QFile::ReadOwner | QFile::ExeOwner));
        }
    }
    const QMap<QString, QString> voor = Stand(!schr);

    QStringList gemeld, gezien;
    {
        TForm_Hoof hoof(QDir::currentPath());
        Fixt_Hoof(&hoof);
        hoof.meld = [&gemeld](const QString &st) { gemeld << st; };
        hoof.show();
        QVERIFY(QTest::qWaitFor([&hoof] { return hoof.Gestart(); }));
        QCOMPARE(gemeld, meld);
        QCOMPARE(Laad(hoof), laad);
        // Every person, then five steps up the father line from each.
        for (unsigned i = 1; i < Fa().wd_aant_pers && i <= 40; ++i) {
            hoof.Naar_Pers(uint32_t(i));
            gezien << Toon(hoof, uint32_t(i));
            for (int k = 0; k < 5; ++k)
                hoof.Butn_Oudr_LinkClick();
        }
        hoof.Imag_VlagClick();
        hoof.close();
    }
    if (!toon.isEmpty())
        QCOMPARE(gezien, toon);
    QCOMPARE(gemeld, meld); // closing adds no message
    QCOMPARE(Stand(!schr), voor);
    const QFileInfo info("Telgboek.ini");
    if (schr)
        QVERIFY(info.isFile() && !info.isSymLink() && info.size() > 0);
    for (const auto &pijp : pijpen)
        QVERIFY(!pijp->Geopend());
}

QTEST_MAIN(Tst_Kata)
#include "tst_kata.moc"
