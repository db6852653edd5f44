// Writes JPEG files through libjpeg, for the picture generator, the
// benchmark and the tests (the program itself only reads pictures).
#pragma once

#include <QByteArray>
#include <QImage>

enum class Jpeg_Kleur { Rgb, Grijs, Cmyk };

// The picture as JPEG data; empty on failure.
QByteArray Jpeg_Data(const QImage &beel, int kwal = 85, Jpeg_Kleur kleur = Jpeg_Kleur::Rgb,
                     bool bl_prog = false);

bool Schr_Jpeg(const QString &pad, const QImage &beel, int kwal = 85,
               Jpeg_Kleur kleur = Jpeg_Kleur::Rgb, bool bl_prog = false);

// The JPEG data with an EXIF block (little-endian, IFD0 holding only the
// orientation tag) inserted right after its start marker, as cameras
// write it.
QByteArray Met_Exif(const QByteArray &jpeg, int orie);

// Makes the frame header claim bree x hoog pixels, as a decoding bomb does;
// false when the data has no baseline or progressive frame header.
bool Zet_Maat(QByteArray &data, int bree, int hoog);

// Progressive JPEG data with its last scan repeated n more times.
QByteArray Meer_Scans(const QByteArray &prog, int n);
