// Reads the family's text files line by line, lines ending in CR LF or LF;
// a last line without a line end still counts. A file is UTF-8 when it
// starts with UTF-8's byte order mark, or when it holds bytes above 127 and
// all of them form valid UTF-8; every other file is Windows-1252, one
// character per byte. Text in Windows-1252 with accented letters almost
// never forms valid UTF-8, so the guess is safe. It is made once per file. A CR alone ends no line here, but an editor
// starts a new line at it: nr() numbers the lines the way an editor does.
#pragma once

#include <QFile>
#include <QString>
#include <QStringDecoder>

class Fami;

class Lees_Regl
{
public:
    // No family text comes near these: a longer line is read up to the cap
    // and its rest skipped; past the file cap the file counts as ended.
    static constexpr qint64 MAX_REGL = 64 * 1024;
    // A family of tens of millions of persons fits under the file cap;
    // tests lower it with Zet_Max_Best (0 restores it).
    static qint64 Max_Best();
    static void Zet_Max_Best(qint64 max);

    // Opens the Windows-style name inside the folder st_map (see Best_Pad);
    // only a regular file.
    // On failure errorString() says why, in the words of the system.
    bool open(const QString &st_map, const QString &st_naam, const Fami *fa = nullptr);
    QString errorString() const { return m_fout; }
    bool atEnd() const { return m_afgk || m_file.atEnd(); }
    // The file held more than Max_Best() bytes; the rest was not read.
    bool Afgk() const { return m_afgk; }
    // The next line without its line end.
    QString readLine();
    // The number of the line readLine returned last, counted from 1 over
    // CR LF, LF and CR alike.
    int nr() const { return m_nr; }
    // The bytes of that line as the file holds them, without the line end.
    const QByteArray &ruw() const { return m_ruw; }
    // The file is read as UTF-8.
    bool utf8() const { return m_utf8; }
    // The file's size as the system gives it.
    qint64 Grot() const { return m_file.size(); }

private:
    QByteArray Lees_Stuk();
    void Tel_Cr(const QByteArray &stuk);
    bool Kies_Code();
    QFile m_file;
    QByteArray m_buf;
    QByteArray m_ruw;
    QStringDecoder m_deco;
    bool m_utf8 = false;
    QString m_fout;
    qint64 m_gelz = 0;
    int m_nr = 0;
    int m_volg = 1; // the number of the next line
    bool m_cr = false; // the piece read last ended in a CR
    bool m_afgk = false;
};
