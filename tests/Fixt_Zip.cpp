/*
 * Writes the entries to an archive in a temporary folder with libzip and returns the bytes of the
 * finished file.
 */
#include "Fixt_Zip.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <zip.h>

QByteArray Zip(const QList<QPair<QString, QByteArray>> &best)
{
    QTemporaryDir dir;
    const QByteArray pad = QFile::encodeName(dir.path() + "/a.zip");
    int fout = 0;
    zip_t *z = zip_open(pad.constData(), ZIP_CREATE | ZIP_TRUNCATE, &fout);
    if (!z)
        return {};
    for (const auto &[naam, data] : best) {
        const bool link = naam.endsWith('@');
        const QByteArray n = (link ? naam.chopped(1) : naam).toUtf8();
        // libzip reads the buffer only at zip_close and frees it itself (the last argument 1), so
        // it must be a malloc copy. It is at least 1 byte, as malloc(0) may return null.
        void *kopie = malloc(size_t(std::max<qsizetype>(data.size(), 1)));
        memcpy(kopie, data.constData(), size_t(data.size()));
        zip_source_t *bron = zip_source_buffer(z, kopie, zip_uint64_t(data.size()), 1);
        const zip_int64_t i = zip_file_add(z, n.constData(), bron, ZIP_FL_ENC_UTF_8);
        if (i < 0) {
            // Only a successful add takes over the source.
            zip_source_free(bron);
            zip_discard(z);
            return {};
        }
        // The high 16 bits of the attributes hold the Unix mode.
        if (link)
            zip_file_set_external_attributes(z, zip_uint64_t(i), 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777u) << 16);
    }
    if (zip_close(z) != 0)
        return {};
    QFile file(dir.path() + "/a.zip");
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

