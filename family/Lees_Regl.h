// Reads the family's text files line by line: single-byte Windows-1252 text,
// one character per byte, lines ending in CR LF or LF; a last line without
// a line end still counts. A CR alone ends no line here, but an editor
// starts a new line at it: nr() numbers the lines the way an editor does.
#pragma once

#include <QFile>
#include <QString>
#include <QStringDecoder>

class Lees_Regl
{
public:
    // No family text comes near these: a longer line is read up to the cap
    // and its rest skipped; past the file cap the file counts as ended.
    static constexpr qint64 MAX_REGL = 64 * 1024;
    static constexpr qint64 MAX_BEST = 64 * 1024 * 1024;

    // Opens the Windows-style name (see Best_Pad); only a regular file.
    // On failure errorString() says why, in the words of the system.
    bool open(const QString &st_naam);
    QString errorString() const { return m_fout; }
    bool atEnd() const { return m_afgk || m_file.atEnd(); }
    // The file held more than MAX_BEST bytes; the rest was not read.
    bool Afgk() const { return m_afgk; }
    // The next line without its line end.
    QString readLine();
    // The number of the line readLine returned last, counted from 1 over
    // CR LF, LF and CR alike.
    int nr() const { return m_nr; }

private:
    QByteArray Lees_Stuk();
    void Tel_Cr(const QByteArray &stuk);
    QFile m_file;
    QByteArray m_buf;
    QStringDecoder m_deco{"windows-1252"};
    QString m_fout;
    qint64 m_gelz = 0;
    int m_nr = 0;
    int m_volg = 1; // the number of the next line
    bool m_cr = false; // the piece read last ended in a CR
    bool m_afgk = false;
};
