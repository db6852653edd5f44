// Reads a GEDCOM file (5.5.1, 5.5.5, and 7.0 where it uses the same tags)
// one level-0 record at a time, so that a file of any size costs the memory
// of its largest record. Lines end in CR LF, LF or CR; leading blanks are
// skipped; CONC and CONT are joined into the value of their line as bytes,
// so that a letter cut in two by CONC comes back whole. A line that is no
// GEDCOM line is reported with its number and skipped.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <functional>
#include <vector>

// One line of a record with its CONC and CONT lines joined in.
struct Gedc_Regl {
    int niv = 0;
    int ouder = -1; // the index in the record of the line it belongs to
    int nr = 0;     // the line of the file, counted as an editor does
    QByteArray xref, tag;
    QByteArray waar; // the bytes as written, "@@" still doubled
    bool bl_gebr = false; // carried over by the reader's user
};
using Gedc_Reco = std::vector<Gedc_Regl>;

// How the values are written: the byte order mark first, then the HEAD's
// CHAR; without either each value is UTF-8 when it is valid UTF-8, else
// Windows-1252.
enum class Gedc_Tekn { Onbk, Utf8, Ansi, Ansel };

class Lees_Gedc
{
public:
    // A message with the line it is about, in the language by_taal (1 Dutch,
    // 2 English).
    using Meld = std::function<void(int nr, const QString &text)>;

    // A value longer than this (CONC and CONT included) is cut there.
    static constexpr qsizetype MAX_WAAR = 1 << 20;

    Lees_Gedc(QIODevice &dev, uint8_t by_taal, const Meld &meld);

    // The next level-0 record with the lines below it, in file order; false
    // at the end of the file. The first record sets the character set when
    // it is the HEAD.
    bool Volg(Gedc_Reco &reco);

    // A value as text: decoded, "@@" made "@".
    QString Text(const QByteArray &waar) const;
    Gedc_Tekn Tekn() const { return m_tekn; }
    int Aant_Regl() const { return m_nr; }

private:
    bool Lees_Regl(QByteArrayView &regl);
    QByteArray Tag(QByteArrayView tag);
    void Zet_Tekn(const Gedc_Reco &head);

    QIODevice *m_dev;
    QByteArray m_utf16; // a UTF-16 file, made UTF-8 before it is split
    QByteArray m_buf;
    qsizetype m_pos = 0;
    bool m_eind = false, m_cr = false, m_bom = false, m_head = false;
    uint8_t m_taal;
    Meld m_meld;
    Gedc_Tekn m_tekn = Gedc_Tekn::Onbk;
    mutable bool m_fout_utf8 = false;
    int m_nr = 0;
    QByteArray m_lang; // a line cut at MAX_REGL, kept while it is read
    std::vector<QByteArray> m_tags; // the tags met, shared by every line
    Gedc_Regl m_volg; // the level-0 line that starts the next record
    bool m_bl_volg = false;
};

// ANSEL (ANSI Z39.47 with GEDCOM's additions): a combining accent stands
// before its letter and comes after it here, composed where Unicode can.
QString Ansel_Text(const QByteArray &data);
