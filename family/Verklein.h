// Bringing a picture down to the size of a control by averaging the area
// each target pixel covers, as Qt's smooth scaling does, in integers and
// vector instructions: the thumbnails of a display are scaled on every
// move, and this takes half of Qt's time for them. It runs on the calling
// thread only (Qt hands large pictures to threads of its own, which, when
// a prefetching thread started them, share its idle priority and keep the
// next display waiting).
#pragma once

#include <QImage>
#include <QSize>

// The picture brought to maat as Format_RGB32. The picture must be
// Format_RGB888, Format_RGB32 or Format_ARGB32 (its alpha is dropped) and
// at least maat on both sides; otherwise a null image.
QImage Verklein(const QImage &bron, QSize maat);
