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

// How a decode ended: a picture; none from this file as it is (missing,
// no JPEG, broken header, over a bound); none because it ran out of time;
// none because it was no longer wanted. Only Fout is worth remembering.
enum class Jpeg_Eind { Goed, Fout, Tijd, Stop };

// Decodes the file at its platform path at 1/deel of its width and height
// (deel 1, 2, 4 or 8). A file that is no JPEG, or whose header is broken,
// gives a null image; a truncated or damaged one gives what was decoded
// before the damage. Only regular files are read. The work a file may ask
// for is bounded: pictures of more than 100 megapixels, files over
// 256 MiB, more than 100 scans, more than 1600 million pixels counted
// over all scans (16 scans of 100 megapixels), and pictures that would
// need more than 256 MiB inside libjpeg give a null image (Fout); so does,
// as a last guard, a decode of more than 20 s of processor time (Tijd).
// When *stop becomes true the decode is abandoned (null image, Stop).
QImage Lees_Jpeg(const QString &pad, int deel = 1, const std::atomic_bool *stop = nullptr,
                 Jpeg_Eind *eind = nullptr);
