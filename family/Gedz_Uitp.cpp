/*
 * Recognises a zip by its first bytes and unpacks it in two passes over the entries. The first
 * pass only reads the directory: it refuses paths, links and sizes that break the rules, and finds
 * the GEDCOM. The second writes, passing every name through Veil_Pad again so that both passes
 * work with the same path. A refusal in the first pass leaves the folder untouched; a failure in
 * the second leaves there what was already unpacked.
 */
#include "family/Gedz_Uitp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <sys/stat.h>
#include <zip.h>

namespace {

// A family's pictures come nowhere near these; a bomb does.
const quint64 MAX_TOTA = quint64(4) << 30; // bytes unpacked in all
const quint64 MAX_VERH = 200;              // unpacked per packed byte, above a megabyte
const zip_int64_t MAX_AANT = 200000;       // entries

QString T(uint8_t taal, const char *nl, const char *en)
{
    return QString::fromUtf8(taal == 2 ? en : nl);
}

// The entry's path below the folder (empty for the folder itself); false
// when it would lead out of it.
bool Veil_Pad(const QString &naam, QString &pad)
{
    // Works on the text alone, without looking at the disk: "a\.\b//c" becomes "a/b/c", while
    // "a/../b" is refused although it would stay inside.
    pad = naam;
    pad.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (pad.startsWith(QLatin1Char('/')) || (pad.size() >= 2 && pad.at(1) == QLatin1Char(':')))
        return false;
    QStringList deel;
    for (const QString &d : pad.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (d == QLatin1String(".."))
            return false;
        if (d != QLatin1String("."))
            deel << d;
    }
    pad = deel.join(QLatin1Char('/'));
    return true;
}

// Closes the archive on every return without writing to it. Each opened entry is closed by hand
// before that.
struct Zip_Slui {
    zip_t *z;
    ~Zip_Slui() { zip_discard(z); }
};

} // namespace

bool Is_Zip(const QString &st_pad)
{
    QFile file(st_pad);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray kop = file.read(4);
    // The second mark is that of an archive without entries, which begins with its end record. A
    // file shorter than four bytes equals neither.
    return kop == QByteArray("PK\x03\x04", 4) || kop == QByteArray("PK\x05\x06", 4);
}

QString Gedz_Uitp(const QString &st_zip, const QString &st_map, uint8_t by_taal, QString &fout)
{
    int fout_nr = 0;
    zip_t *z = zip_open(QFile::encodeName(st_zip).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &fout_nr);
    if (!z) {
        zip_error_t e;
        zip_error_init_with_code(&e, fout_nr);
        fout = T(by_taal, "geen leesbaar zip-archief: %1", "no readable zip archive: %1")
                   .arg(QString::fromLocal8Bit(zip_error_strerror(&e)));
        zip_error_fini(&e);
        return QString();
    }
    const Zip_Slui slui{z};
    const zip_int64_t aant = zip_get_num_entries(z, 0);
    if (aant > MAX_AANT) {
        fout = T(by_taal, "zip-archief met %1 bestanden geweigerd", "zip archive of %1 files refused")
                   .arg(aant);
        return QString();
    }

    // Everything is looked at before anything is written.
    quint64 tota = 0;
    QString gedc;
    for (zip_int64_t i = 0; i < aant; ++i) {
        zip_stat_t st;
        zip_uint8_t os = 0;
        zip_uint32_t attr = 0;
        // libzip tells in valid which fields it filled in; the limits below need both sizes.
        if (zip_stat_index(z, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)
            || !(st.valid & ZIP_STAT_SIZE) || !(st.valid & ZIP_STAT_COMP_SIZE)) {
            fout = T(by_taal, "zip-archief onleesbaar bij bestand %1", "zip archive unreadable at entry %1")
                       .arg(i + 1);
            return QString();
        }
        const QString naam = QString::fromUtf8(st.name);
        QString pad;
        if (!Veil_Pad(naam, pad)) {
            fout = T(by_taal, "zip-archief geweigerd: \"%1\" wijst buiten het archief",
                     "zip archive refused: \"%1\" points outside the archive")
                       .arg(naam);
            return QString();
        }
        // For entries made on Unix the upper 16 bits of the attributes hold the file mode, and so
        // the file type.
        if (zip_file_get_external_attributes(z, zip_uint64_t(i), 0, &os, &attr) == 0
            && os == ZIP_OPSYS_UNIX && S_ISLNK(attr >> 16)) {
            fout = T(by_taal, "zip-archief geweigerd: \"%1\" is een koppeling",
                     "zip archive refused: \"%1\" is a link")
                       .arg(naam);
            return QString();
        }
        tota += st.size;
        // The division is in whole numbers: 3,000,000 bytes from 10,000 packed give 300 and are
        // refused, from 15,000 they give 200 and pass. The 1 keeps a packed size of zero from
        // dividing by zero.
        if (tota > MAX_TOTA
            || (st.size > (quint64(1) << 20) && st.size / std::max<quint64>(st.comp_size, 1) > MAX_VERH)) {
            fout = T(by_taal, "zip-archief geweigerd: het pakt uit tot veel meer dan het is (\"%1\")",
                     "zip archive refused: it unpacks to far more than it is (\"%1\")")
                       .arg(naam);
            return QString();
        }
        // Only at the top of the archive, in any letter case. The entry's own spelling is kept,
        // because the file is written under it; of several matches the last one counts.
        if (pad.compare(QLatin1String("gedcom.ged"), Qt::CaseInsensitive) == 0)
            gedc = pad;
    }
    if (gedc.isEmpty()) {
        fout = T(by_taal, "het zip-archief heeft geen gedcom.ged", "the zip archive holds no gedcom.ged");
        return QString();
    }

    const QDir map(st_map);
    QByteArray buf(256 * 1024, Qt::Uninitialized);
    for (zip_int64_t i = 0; i < aant; ++i) {
        zip_stat_t st;
        zip_stat_index(z, zip_uint64_t(i), 0, &st);
        const QString naam = QString::fromUtf8(st.name);
        QString pad;
        if (!Veil_Pad(naam, pad) || pad.isEmpty())
            continue;
        // Asked of the raw name, since Veil_Pad has dropped the closing slash that marks a folder.
        if (naam.endsWith(QLatin1Char('/')) || naam.endsWith(QLatin1Char('\\'))) {
            map.mkpath(pad);
            continue;
        }
        // An archive need not list its folders, so the file's own is made here; if that fails, the
        // open below reports it.
        map.mkpath(QFileInfo(pad).path());
        QFile uit(map.filePath(pad));
        zip_file_t *in = zip_fopen_index(z, zip_uint64_t(i), 0);
        // NewOnly refuses an existing file, so a second entry with the same path, such as
        // "./a.jpg" after "a.jpg", stops the unpacking.
        if (!in || !uit.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            fout = T(by_taal, "kan \"%1\" niet uitpakken: %2", "cannot unpack \"%1\": %2")
                       .arg(naam, in ? uit.errorString() : QString::fromLocal8Bit(zip_strerror(z)));
            if (in)
                zip_fclose(in);
            return QString();
        }
        // The sizes in the archive may lie: never more than it said.
        quint64 gelz = 0;
        zip_int64_t n = 0;
        while ((n = zip_fread(in, buf.data(), zip_uint64_t(buf.size()))) > 0) {
            gelz += quint64(n);
            // Counted before the write: an entry that claims 100 bytes but yields 150 in its first
            // read writes nothing. This keeps the total checked in the first pass true.
            if (gelz > st.size || uit.write(buf.constData(), n) != n) {
                n = -1;
                break;
            }
        }
        // Fetched before zip_fclose, which frees the entry that holds the error.
        const QString zip_fout = n < 0 ? QString::fromLocal8Bit(zip_file_strerror(in)) : QString();
        zip_fclose(in);
        // The flush brings out write errors still waiting in QFile's buffer, such as a full disk.
        if (n < 0 || !uit.flush()) {
            fout = T(by_taal, "kan \"%1\" niet uitpakken: %2", "cannot unpack \"%1\": %2")
                       .arg(naam, uit.error() != QFile::NoError ? uit.errorString() : zip_fout);
            return QString();
        }
    }
    return map.filePath(gedc);
}
