// JPEG pictures through libjpeg: 24-bit colour, the exact (slow) DCT,
// turned upright as the picture's EXIF orientation says.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <atomic>

// The largest DCT reduction (8, 4 or 2; else 1) at which a picture of size
// beel still has at least doel * dpr pixels in both directions, so that a
// control of size doel on a screen of that device pixel ratio is filled
// without the picture being enlarged.
int Kies_Deel(QSize beel, QSize doel, qreal dpr = 1.0);

// Width and height of the picture as shown (after its orientation), read
// from the file's header; an invalid size when the file is no JPEG.
QSize Jpeg_Maat(const QString &pad);

// Decodes the file at its platform path at 1/deel of its width and height
// (deel 1, 2, 4 or 8). A file that is no JPEG, or whose header is broken,
// gives a null image; a truncated or damaged one gives what was decoded
// before the damage. Only regular files are read. Pictures of more than
// 100 megapixels, files over 256 MiB, progressive files of more than 500
// scans, pictures that would need more than 256 MiB inside libjpeg and
// decodes that take more than a second of processor time give a null
// image. When *stop becomes true the decode is abandoned (null image).
QImage Lees_Jpeg(const QString &pad, int deel = 1, const std::atomic_bool *stop = nullptr);
