// Opening the family's files for reading. A folder passed around by
// relatives may hold named pipes, devices or links to them under the names
// of our files: only regular files are opened, never in a way that can
// block, and nothing is read past a fixed cap whatever size a file claims.
#pragma once

#include <QByteArray>
#include <QString>

class QFile;

// A descriptor for reading the regular file at the platform path pad (a
// link is followed); -1 for anything else, with the reason in fout. A
// pipe or device is never opened, and what was opened is tested again, so
// nothing can be swapped in between. The size it reports goes into grot
// when given.
int Open_Best_Fd(const QString &pad, QString &fout, qint64 *grot = nullptr);

// The same as a QFile.
bool Open_Best(QFile &file, const QString &pad, QString &fout);

// The whole regular file at pad; false when it cannot be opened or holds
// more than max bytes (data is then empty).
bool Lees_Best(const QString &pad, qint64 max, QByteArray &data);
