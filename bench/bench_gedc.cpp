// The GEDCOM import of a generated family of 65,000 persons and 21,000
// partnerships (names with prefixes, dates of every form, places, notes, a
// time line of occupations, sources that are not carried over), against
// its floors measured in the same run: time against reading the same file
// line by line, each line made text (and, for comparison, that with writing
// the same files once more); peak memory against the tables the family
// files fill, each measured in a process of its own.
//
//   build/bench/bench_gedc
//   build/bench/bench_gedc maak OUT.ged      (only writes the file)
#include "Bench_Help.h"
#include "common/Unit_Glob.h"
#include "family/Impo_Gedc.h"
#include "family/Lees_Fami.h"
#include "family/Unit_Fami.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const int AANT_PERS = 65000;
const int RONDEN = 5;

// The same file on every run: a fixed sequence, no clock, no randomness.
QByteArray Maak_Gedc()
{
    static const char *const voor[] = {"Jan", "Anna", "Pieter", "Maria", "Hendrik", "Johanna",
                                       "Willem", "Geertruida", "Cornelis", "Aaltje"};
    static const char *const achter[] = {"van den Berg", "Jansen", "de Vries", "van Dijk", "Bakker",
                                         "M\xC3\xBCller", "Visser", "ter Horst", "Smit", "\xC5\x81ukasz"};
    static const char *const plaats[] = {"Zwolle, Overijssel", "Deventer", "Kampen",
                                         "Sint-Michielsgestel, Noord-Brabant", "Edmonton, Canada"};
    static const char *const maand[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                        "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    QByteArray d = "0 HEAD\r\n1 SOUR bench\r\n1 GEDC\r\n2 VERS 5.5.1\r\n1 CHAR UTF-8\r\n";
    d.reserve(24 << 20);
    for (int i = 1; i <= AANT_PERS; ++i) {
        const QByteArray n = QByteArray::number(i);
        const int jaar = 1600 + i % 420;
        const QByteArray datm = QByteArray::number(1 + i % 28) + ' ' + maand[i % 12] + ' '
                                + QByteArray::number(jaar);
        d += "0 @I" + n + "@ INDI\r\n1 NAME " + voor[i % 10] + " Johannes /" + achter[(i / 10) % 10]
             + "/\r\n1 SEX " + (i % 2 ? "M" : "F") + "\r\n1 BIRT\r\n2 DATE "
             + (i % 7 == 0 ? "ABT " + QByteArray::number(jaar) : datm) + "\r\n2 PLAC "
             + plaats[i % 5] + "\r\n";
        if (jaar < 1950)
            d += "1 DEAT\r\n2 DATE " + (i % 11 == 0 ? QByteArray("BET 1700 AND 1710") : "MAR " + QByteArray::number(jaar + 60))
                 + "\r\n2 PLAC " + plaats[(i + 2) % 5] + "\r\n";
        d += "1 RESI\r\n2 PLAC " + QByteArray(plaats[(i + 1) % 5]) + "\r\n";
        if (i % 3 == 0)
            d += "1 OCCU Timmerman\r\n2 DATE " + QByteArray::number(jaar + 20) + "\r\n";
        if (i % 20 == 0)
            d += "1 NOTE Een lange notitie over deze persoon, die over meer dan een regel\r\n"
                 "2 CONC  loopt en een tweede regel heeft.\r\n2 CONT Tweede regel.\r\n";
        d += "1 SOUR @S1@\r\n1 FAMS @F" + QByteArray::number((i + 1) / 3 + 1) + "@\r\n";
    }
    // Couples of two persons, with children from further on in the file.
    for (int k = 0, f = 1; 3 * k + 2 <= AANT_PERS; ++k, ++f) {
        d += "0 @F" + QByteArray::number(f) + "@ FAM\r\n1 HUSB @I" + QByteArray::number(3 * k + 1)
             + "@\r\n1 WIFE @I" + QByteArray::number(3 * k + 2) + "@\r\n1 MARR\r\n2 DATE "
             + QByteArray::number(1620 + k % 400) + "\r\n2 PLAC Zwolle\r\n";
        for (int c = 0; c < 3; ++c) {
            const int kind = 3 * k + 3 + c * 7;
            if (kind <= AANT_PERS)
                d += "1 CHIL @I" + QByteArray::number(kind) + "@\r\n";
        }
    }
    d += "0 @S1@ SOUR\r\n1 TITL Kerkboek\r\n0 TRLR\r\n";
    return d;
}

// Reads the file line by line, each line decoded: the floor of the time.
qint64 Lees_Vloer(const QString &pad, qsizetype &aant)
{
    QElapsedTimer klok;
    klok.start();
    QFile file(pad);
    file.open(QIODevice::ReadOnly);
    aant = 0;
    while (!file.atEnd()) {
        const QString regl = QString::fromUtf8(file.readLine());
        aant += regl.size();
    }
    return klok.nsecsElapsed();
}

// Writes the files of the imported folder once more under new names, their
// bytes read beforehand: what the import cannot do without.
qint64 Schr_Vloer(const QString &map)
{
    QList<QPair<QString, QByteArray>> best;
    QDirIterator it(map, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        file.open(QIODevice::ReadOnly);
        best.push_back({file.fileName().mid(map.size()), file.readAll()});
    }
    const QString kopie = map + QStringLiteral("_kopie");
    QElapsedTimer klok;
    klok.start();
    for (const QString &sub : {QString(), QStringLiteral("/Text"), QStringLiteral("/Foto")})
        QDir().mkdir(kopie + sub);
    for (const auto &[naam, data] : best) {
        QFile file(kopie + naam);
        file.open(QIODevice::WriteOnly);
        file.write(data);
    }
    const qint64 ns = klok.nsecsElapsed();
    QDir(kopie).removeRecursively();
    return ns;
}

// In a process of its own: the peak memory of the import ("impo"), or what
// the tables take when filled from the imported files ("tabl").
int Kind(const QString &wat, const QString &in, const QString &map)
{
    const long voor = Stat_Kb("VmRSS:");
    if (wat == QLatin1String("impo")) {
        const Impo_Uitk u = Impo_Gedc(in, map, 1, [](const Meld_Regl &) {});
        if (!u.bl_gedn)
            return 1;
        std::printf("%ld\n", Stat_Kb("VmHWM:") - voor);
        return 0;
    }
    const Fami_Ptr fami = Lees_Fami(map, Meld_Func([](const QString &) {}));
    if (!fami)
        return 1;
    // Less the start marker and the closing entry.
    std::printf("%ld %u %u\n", Stat_Kb("VmRSS:") - voor, fami->wd_aant_pers - 1, fami->wd_aant_part - 2);
    return 0;
}

long Meet_Kind(const QString &wat, const QString &in, const QString &map, QByteArray *uit = nullptr)
{
    QProcess proc;
    proc.start(QCoreApplication::applicationFilePath(), {wat, in, map});
    proc.waitForFinished(-1);
    const QByteArray data = proc.readAllStandardOutput();
    if (uit)
        *uit = data;
    return proc.exitCode() == 0 ? data.split(' ').value(0).trimmed().toLong() : -1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "maak") == 0) {
        QFile file(QString::fromLocal8Bit(argv[2]));
        const QByteArray data = Maak_Gedc();
        return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() ? 0 : 2;
    }
    if (argc == 4)
        return Kind(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]),
                     QString::fromLocal8Bit(argv[3]));
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("fam.ged"));
    {
        QFile file(in);
        const QByteArray data = Maak_Gedc();
        if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
            return 2;
        std::printf("file: %.1f MB, %d persons\n", double(data.size()) / 1e6, AANT_PERS);
    }
    // Best of several runs of each, in turn, so that a busy machine slows both alike.
    qint64 vloer = -1, impo = -1, schr = -1;
    qsizetype aant = 0;
    Impo_Uitk u;
    for (int r = 0; r < RONDEN; ++r) {
        const qint64 v = Lees_Vloer(in, aant);
        vloer = vloer < 0 ? v : std::min(vloer, v);
        const QString map = dir.filePath(QStringLiteral("fam%1").arg(r));
        QElapsedTimer klok;
        klok.start();
        u = Impo_Gedc(in, map, 1, [](const Meld_Regl &) {});
        const qint64 t = klok.nsecsElapsed();
        impo = impo < 0 ? t : std::min(impo, t);
        const qint64 w = Schr_Vloer(map);
        schr = schr < 0 ? w : std::min(schr, w);
        QDir(map).removeRecursively();
    }
    std::printf("imported: %d persons, %d partnerships, %d dates changed, %d cut\n", u.aant_pers,
                u.aant_part, u.aant_datm, u.aant_knip);
    const QString map = dir.filePath(QStringLiteral("fam"));
    const long kb_impo = Meet_Kind(QStringLiteral("impo"), in, map);
    QByteArray tabl;
    const long kb_tabl = Meet_Kind(QStringLiteral("tabl"), in, map, &tabl);
    const double ms_impo = double(impo) / 1e6, ms_vloer = double(vloer) / 1e6;
    std::printf("| what | figure | floor | goal | met |\n|---|---|---|---|---|\n");
    std::printf("| import time | %.0f ms | %.0f ms reading line by line | <= 3 x floor | %s |\n", ms_impo,
                ms_vloer, ms_impo <= 3 * ms_vloer ? "yes" : "no");
    std::printf("| import time | %.0f ms | %.0f ms reading line by line and writing the same %d "
                "files (%.0f ms) | (for comparison) | |\n",
                ms_impo, ms_vloer + double(schr) / 1e6, 2 + u.aant_text + u.aant_foto, double(schr) / 1e6);
    std::printf("| import peak memory | %ld kB | %ld kB the tables (%s) | <= 3 x floor | %s |\n", kb_impo,
                kb_tabl, tabl.trimmed().constData(), kb_impo <= 3 * kb_tabl ? "yes" : "no");
    return 0;
}
