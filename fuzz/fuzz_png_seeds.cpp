// Seeds for fuzz_png: each JPEG named on the command line as a small
// thumbnail, written by this program's writer and by Qt's, compressed,
// with a colour table and with transparency, into the folder given first.
#include "family/Lees_Jpeg.h"
#include "family/Lees_Png.h"

#include <QFile>
#include <QImage>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: fuzz_png_seeds FOLDER JPEG...\n");
        return 2;
    }
    const QString map = QString::fromLocal8Bit(argv[1]);
    int n = 0;
    for (int i = 2; i < argc; ++i) {
        const QImage beel = Lees_Jpeg(QString::fromLocal8Bit(argv[i]), 8);
        if (beel.isNull())
            continue;
        const QImage klein = beel.scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        const auto schr = [&](const QByteArray &data) {
            QFile file(map + QStringLiteral("/%1.png").arg(++n));
            return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
        };
        QImage qt = klein.convertToFormat(QImage::Format_ARGB32);
        qt.setText(QStringLiteral("Thumb::URI"), QStringLiteral("file:///tmp/A0001.jpg"));
        qt.setText(QStringLiteral("Thumb::MTime"), QStringLiteral("1700000000"));
        bool ok = schr(Png_Data(klein, {{"Thumb::URI", "file:///tmp/A0001.jpg"}, {"Thumb::MTime", "1700000000"}}))
                  && qt.save(map + QStringLiteral("/%1.png").arg(++n), "PNG")
                  && klein.convertToFormat(QImage::Format_Indexed8).save(map + QStringLiteral("/%1.png").arg(++n), "PNG");
        if (!ok)
            return 1;
    }
    return 0;
}
