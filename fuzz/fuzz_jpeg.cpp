// The JPEG decoder on any file, at every scale, and the path a picture takes
// to a control: the size from the header, the thumbnail written and read
// back, the memory cache. Nothing may crash, hang or grow without bound, and
// a picture that decodes has the size the header promised.
#include "Fuzz_Map.h"

#include "family/Beel_Cach.h"
#include "family/Lees_Jpeg.h"

#include <QFile>
#include <QImage>
#include <QString>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool bl_duim = [] {
        // The thumbnails go into the fuzz folder, never the user's cache.
        qputenv("XDG_CACHE_HOME", QFile::encodeName(Fuzz_Pad("cache")));
        return true;
    }();
    Q_UNUSED(bl_duim);
    const QByteArray inho(reinterpret_cast<const char *>(data), qsizetype(size));
    Fuzz_Schr("Foto/A0001.jpg", inho);
    const QString pad = Fuzz_Pad("Foto/A0001.jpg");

    const QSize maat = Jpeg_Maat(pad);
    for (int deel : {1, 2, 4, 8}) {
        const QImage beel = Lees_Jpeg(pad, deel);
        if (beel.isNull())
            continue;
        FUZZ_TEST(maat.isValid());
        // libjpeg rounds a reduced size up.
        FUZZ_TEST(beel.width() == (maat.width() + deel - 1) / deel
                  && beel.height() == (maat.height() + deel - 1) / deel);
    }
    // A control far smaller than the picture: through a thumbnail.
    const QImage klein = Haal_Beel({pad, QSize(24, 36)});
    FUZZ_TEST(klein.isNull()
              || (klein.width() <= qMax(24, maat.width()) && klein.height() <= qMax(36, maat.height())));
    return 0;
}
