// Zip archives for the tests of the GEDZIP import, made with the library
// that reads them.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// A zip archive of the entries by name, compressed; a name ending in "@" is
// a link to the entry's data. Empty when it cannot be made.
QByteArray Zip(const QList<QPair<QString, QByteArray>> &best);
