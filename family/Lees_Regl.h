// Reads the family's text files line by line: single-byte Windows-1252 text,
// one character per byte, lines ending in CR LF or LF; a last line without
// a line end still counts.
#pragma once

#include <QFile>
#include <QString>
#include <QStringDecoder>

class Lees_Regl
{
public:
    // Opens the Windows-style name (see Best_Pad). On failure errorString()
    // says why, in the words of the system.
    bool open(const QString &st_naam);
    QString errorString() const { return m_fout; }
    bool atEnd() const { return m_file.atEnd(); }
    // The next line without its line end.
    QString readLine();

private:
    QFile m_file;
    QStringDecoder m_deco{"windows-1252"};
    QString m_fout;
};
