// The PNG reader of the thumbnail cache on any data: thumbnails come from
// other programs and from whatever is left in the user's cache folder.
// Nothing may crash, hang or grow without bound; a picture that decodes
// fits the size it was allowed and survives being written and read again.
#include "Fuzz_Map.h"

#include "family/Lees_Png.h"

#include <QHash>
#include <QImage>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray inho(reinterpret_cast<const char *>(data), qsizetype(size));
    QImage beel;
    QHash<QString, QString> tekst;
    if (!Lees_Png(inho, 1024, beel, tekst)) {
        FUZZ_TEST(beel.isNull());
        return 0;
    }
    FUZZ_TEST(!beel.isNull() && beel.width() <= 1024 && beel.height() <= 1024);
    FUZZ_TEST(beel.format() == QImage::Format_RGB888);

    const QByteArray terug = Png_Data(beel, {{"Thumb::MTime", "1"}});
    QImage weer;
    FUZZ_TEST(Lees_Png(terug, 1024, weer, tekst));
    FUZZ_TEST(weer == beel && tekst.value(QStringLiteral("Thumb::MTime")) == QLatin1String("1"));
    return 0;
}
