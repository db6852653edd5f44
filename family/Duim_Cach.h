// The thumbnail cache that Linux file managers and image viewers share:
// $XDG_CACHE_HOME/thumbnails/{normal,large,x-large,xx-large}/, one PNG per
// picture named after the MD5 of the picture's file URI and marked with
// that URI and the picture's modification time. A thumbnail made by
// another program serves us, one we make serves them.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// The picture file as its thumbnails know it.
struct Duim_Best {
    QString pad;      // absolute platform path
    qint64 grot = 0;  // size in bytes
    qint64 mtim = 0;  // modification time, whole seconds
    QString uri;      // Duim_Uri(pad), worked out once
};

// The standard sizes (the longest side of a thumbnail), smallest first.
constexpr int DUIM_MAAT[] = {128, 256, 512, 1024};

// The size of the thumbnail of a picture of size beel in the standard size
// n: scaled down to fit n x n, its proportions kept, never enlarged.
QSize Duim_Afm(QSize beel, int n);

// The smallest standard size whose thumbnail covers doel (the device pixels
// of a control) in both directions; 0 when none does, or when the picture
// is no larger than that thumbnail, so that a thumbnail would spare
// nothing.
int Duim_Kies(QSize beel, QSize doel);

// "file://" and the absolute path, percent-encoded.
QString Duim_Uri(const QString &pad);

// Where the thumbnail of standard size n of the file with that URI lives.
QString Duim_Pad(const QString &uri, int n);

// The thumbnail of standard size n when a valid one exists (its URI, time
// and, when given, size match the file) and covers doel; else a null image.
QImage Lees_Duim(const Duim_Best &best, int n, QSize doel);

// Stores the thumbnail of standard size n, written whole under a temporary
// name and then renamed, folders 0700 and the file 0600. False when the
// cache cannot be written; nothing else changes then.
bool Schr_Duim(const Duim_Best &best, int n, const QImage &duim);
