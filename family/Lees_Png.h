// PNG files of the thumbnail cache, through libpng.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPair>
#include <QString>

// The picture in PNG data as 24-bit RGB (transparency dropped: thumbnails
// of photographs have none worth keeping) and its text entries, those
// after the picture data too. False, with a null picture, for damaged data
// and for a picture of more than max_zijde pixels on a side.
bool Lees_Png(const QByteArray &data, int max_zijde, QImage &beel, QHash<QString, QString> &tekst);

// The picture as PNG data with the text entries (Latin-1), stored without
// filters or compression: such a file is read in less than half the time
// of a filtered one. Empty on failure.
QByteArray Png_Data(const QImage &beel, const QList<QPair<QByteArray, QByteArray>> &tekst);
