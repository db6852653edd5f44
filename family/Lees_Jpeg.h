// JPEG pictures through libjpeg: 24-bit colour, the exact (slow) DCT.
#pragma once

#include <QImage>
#include <QString>

// Decodes the file at its platform path at 1/deel of its width and height
// (deel 1, 2, 4 or 8). A file that is no JPEG, or whose header is broken,
// gives a null image; a truncated or damaged one gives what was decoded
// before the damage. Pictures of more than 100 megapixels, files over
// 256 MiB and progressive files of more than 500 scans are refused before
// they cost much memory or time.
QImage Lees_Jpeg(const QString &pad, int deel = 1);
