#include "family/Lees_Gedc.h"

#include <QStringDecoder>
#include <algorithm>
#include <cstring>

namespace {

// No GEDCOM line comes near this (the standard allows 255 bytes); a longer
// one is cut here and the rest of it skipped.
const qsizetype MAX_REGL = 64 * 1024;
const qint64 STUK = 256 * 1024;

QString Tekst(uint8_t taal, const char *nl, const char *en)
{
    return QString::fromUtf8(taal == 2 ? en : nl);
}

bool Is_Utf8(const QByteArray &data)
{
    QStringDecoder deco(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = deco(data);
    Q_UNUSED(text);
    return !deco.hasError();
}

QString Cp1252(const QByteArray &data)
{
    // Made once: finding the converter by its name costs more than a value.
    thread_local QStringDecoder deco("windows-1252", QStringDecoder::Flag::Stateless);
    return deco(data);
}

// ANSEL 0xA1 to 0xCF; 0 where nothing is defined.
const char16_t ar_ansel[] = {
    0x0141, 0x00D8, 0x0110, 0x00DE, 0x00C6, 0x0152, 0x02B9, 0x00B7, // A1-A8
    0x266D, 0x00AE, 0x00B1, 0x01A0, 0x01AF, 0x02BC, 0,      0x02BB, // A9-B0
    0x0142, 0x00F8, 0x0111, 0x00FE, 0x00E6, 0x0153, 0x02BA, 0x0131, // B1-B8
    0x00A3, 0x00F0, 0,      0x01A1, 0x01B0, 0x25A1, 0x25A0, 0x00B0, // B9-C0
    0x2113, 0x2117, 0x00A9, 0x266F, 0x00BF, 0x00A1, 0x00DF, 0x20AC, // C1-C8
    0,      0,      0,      0,      0x0065, 0x006F, 0x00DF,         // C9-CF
};
// The combining accents 0xE0 to 0xFE.
const char16_t ar_ansel_acct[] = {
    0x0309, 0x0300, 0x0301, 0x0302, 0x0303, 0x0304, 0x0306, 0x0307, // E0-E7
    0x0308, 0x030C, 0x030A, 0xFE20, 0xFE21, 0x0315, 0x030B, 0x0310, // E8-EF
    0x0327, 0x0328, 0x0323, 0x0324, 0x0325, 0x0333, 0x0332, 0x0326, // F0-F7
    0x031C, 0x032E, 0xFE22, 0xFE23, 0,      0,      0x0313,         // F8-FE
};

} // namespace

QString Ansel_Text(const QByteArray &data)
{
    QString uit;
    uit.reserve(data.size());
    QString acct; // accents waiting for their letter
    for (const char ch : data) {
        const auto b = uint8_t(ch);
        if (b >= 0xE0 && b <= 0xFE) {
            if (const char16_t c = ar_ansel_acct[b - 0xE0])
                acct += QChar(c);
            continue;
        }
        char16_t c = b < 0x80 ? char16_t(b) : 0;
        if (b >= 0xA1 && b <= 0xCF)
            c = ar_ansel[b - 0xA1];
        uit += QChar(c ? c : char16_t(0xFFFD));
        uit += acct;
        acct.clear();
    }
    uit += acct;
    return uit.normalized(QString::NormalizationForm_C);
}

Lees_Gedc::Lees_Gedc(QIODevice &dev, uint8_t by_taal, const Meld &meld)
    : m_dev(&dev), m_taal(by_taal), m_meld(meld)
{
    const QByteArray kop = dev.peek(4);
    const auto b = [&](int i) { return i < kop.size() ? uint8_t(kop.at(i)) : 0x100; };
    bool le = false, be = false;
    if (b(0) == 0xEF && b(1) == 0xBB && b(2) == 0xBF) {
        dev.read(3);
        m_bom = true;
        m_tekn = Gedc_Tekn::Utf8;
    } else if (b(0) == 0xFF && b(1) == 0xFE) {
        le = true;
    } else if (b(0) == 0xFE && b(1) == 0xFF) {
        be = true;
    } else if (kop.size() >= 2 && b(1) == 0 && b(0) != 0) {
        le = true; // "0 HEAD" in UTF-16 without its mark
    } else if (kop.size() >= 2 && b(0) == 0 && b(1) != 0) {
        be = true;
    }
    if (le || be) {
        // Read whole: UTF-16 files are rare and small next to the records.
        QStringDecoder deco(le ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        QString text = deco(dev.readAll());
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        m_utf16 = text.toUtf8();
        m_bom = true;
        m_tekn = Gedc_Tekn::Utf8;
    }
}

// The next line without its line end, a view into the buffer that holds
// until the next call; false at the end of the file.
bool Lees_Gedc::Lees_Regl(QByteArrayView &regl)
{
    const auto vul = [&] {
        if (m_pos > 0) {
            m_buf.remove(0, m_pos);
            m_pos = 0;
        }
        if (!m_utf16.isEmpty()) {
            m_buf += std::exchange(m_utf16, {});
            return;
        }
        // Read straight into the buffer: no piece made and copied each time.
        const qsizetype lang = m_buf.size();
        m_buf.resize(lang + STUK);
        const qint64 n = m_dev->read(m_buf.data() + lang, STUK);
        m_buf.resize(lang + std::max<qint64>(n, 0));
        if (n <= 0)
            m_eind = true;
    };
    for (;;) {
        if (m_pos >= m_buf.size() && !m_eind)
            vul();
        if (m_pos >= m_buf.size())
            return false;
        // A LF right after a CR ends the same line.
        if (m_cr && m_buf.at(m_pos) == '\n') {
            ++m_pos;
            m_cr = false;
            continue;
        }
        m_cr = false;
        break;
    }
    qsizetype eind = -1;
    for (;;) {
        const char *begn = m_buf.constData() + m_pos;
        const qsizetype lang = m_buf.size() - m_pos;
        for (qsizetype i = 0; i < lang && i <= MAX_REGL; ++i)
            if (begn[i] == '\n' || begn[i] == '\r') {
                eind = m_pos + i;
                break;
            }
        if (eind >= 0 || m_eind || lang > MAX_REGL)
            break;
        vul();
    }
    ++m_nr;
    if (eind < 0 && m_buf.size() - m_pos > MAX_REGL) {
        m_meld(m_nr, Tekst(m_taal, "regel langer dan 64 kB; de rest is overgeslagen",
                           "line longer than 64 kB; the rest is skipped"));
        // Kept apart: the skipping below may move the buffer.
        m_lang = m_buf.mid(m_pos, MAX_REGL);
        regl = m_lang;
        m_pos += MAX_REGL;
        // Skip to the line end.
        for (;;) {
            while (m_pos < m_buf.size() && m_buf.at(m_pos) != '\n' && m_buf.at(m_pos) != '\r')
                ++m_pos;
            if (m_pos < m_buf.size() || m_eind)
                break;
            vul();
        }
        eind = m_pos;
    } else {
        if (eind < 0)
            eind = m_buf.size();
        regl = QByteArrayView(m_buf.constData() + m_pos, eind - m_pos);
    }
    if (eind < m_buf.size()) {
        m_cr = m_buf.at(eind) == '\r';
        m_pos = eind + 1;
    } else {
        m_pos = eind;
    }
    return true;
}

// The tag in capitals; a tag met before is shared, not allocated again:
// a file of millions of lines has a few dozen tags.
QByteArray Lees_Gedc::Tag(QByteArrayView tag)
{
    char ar[32];
    if (tag.size() > qsizetype(sizeof ar))
        return tag.toByteArray().toUpper();
    const qsizetype n = tag.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = tag[i];
        ar[i] = c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
    }
    for (const QByteArray &t : m_tags)
        if (t.size() == n && std::memcmp(t.constData(), ar, size_t(n)) == 0)
            return t;
    QByteArray nieuw(ar, n);
    if (m_tags.size() < 64)
        m_tags.push_back(nieuw);
    return nieuw;
}

bool Lees_Gedc::Volg(Gedc_Reco &reco)
{
    reco.clear();
    if (m_bl_volg) {
        reco.push_back(std::move(m_volg));
        m_bl_volg = false;
    }
    std::vector<int> stap; // the index of the last line of each level
    if (!reco.empty())
        stap.push_back(0);
    QByteArrayView regl;
    bool bl_lang = false;
    while (Lees_Regl(regl)) {
        // Leading blanks, and a byte order mark inside the file, are no part of the line.
        qsizetype i = 0;
        while (i < regl.size() && (regl.at(i) == ' ' || regl.at(i) == '\t'))
            ++i;
        if (i == regl.size())
            continue;
        const auto fout = [&] {
            m_meld(m_nr, Tekst(m_taal, "geen GEDCOM-regel, overgeslagen: ",
                               "no GEDCOM line, skipped: ")
                             + Text(regl.sliced(i, std::min<qsizetype>(60, regl.size() - i)).toByteArray()));
        };
        int niv = 0;
        qsizetype j = i;
        while (j < regl.size() && j - i < 3 && regl.at(j) >= '0' && regl.at(j) <= '9')
            niv = niv * 10 + (regl.at(j++) - '0');
        if (j == i || j - i > 2 || j >= regl.size() || regl.at(j) != ' ') {
            fout();
            continue;
        }
        while (j < regl.size() && regl.at(j) == ' ')
            ++j;
        Gedc_Regl r;
        r.nr = m_nr;
        if (j < regl.size() && regl.at(j) == '@') {
            const qsizetype k = regl.indexOf(' ', j);
            if (k < 0 || regl.at(k - 1) != '@' || k - j < 3) {
                fout();
                continue;
            }
            r.xref = regl.sliced(j, k - j).toByteArray();
            j = k + 1;
        }
        qsizetype k = j;
        while (k < regl.size() && regl.at(k) != ' ')
            ++k;
        r.tag = Tag(regl.sliced(j, k - j));
        bool bl_tag = !r.tag.isEmpty();
        for (const char c : r.tag)
            bl_tag = bl_tag && ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_');
        if (!bl_tag) {
            fout();
            continue;
        }
        if (k < regl.size())
            r.waar = regl.sliced(k + 1).toByteArray();

        if (niv == 0) {
            if (!reco.empty()) {
                m_volg = std::move(r);
                m_bl_volg = true;
                break;
            }
            reco.push_back(std::move(r));
            stap.assign(1, 0);
            continue;
        }
        if (reco.empty()) {
            m_meld(m_nr, Tekst(m_taal, "regel buiten een record, overgeslagen",
                               "line outside a record, skipped"));
            continue;
        }
        if (niv > int(stap.size())) {
            m_meld(m_nr, Tekst(m_taal, "niveau %1 volgt op niveau %2; gelezen als %3",
                               "level %1 follows level %2; read as %3")
                             .arg(niv)
                             .arg(stap.size() - 1)
                             .arg(stap.size()));
            niv = int(stap.size());
        }
        if (r.tag == "CONC" || r.tag == "CONT") {
            Gedc_Regl &ouder = reco[size_t(stap[size_t(niv - 1)])];
            if (ouder.waar.size() + r.waar.size() + 1 > MAX_WAAR) {
                if (!bl_lang)
                    m_meld(m_nr, Tekst(m_taal, "waarde langer dan 1 MB; de rest is overgeslagen",
                                       "value longer than 1 MB; the rest is skipped"));
                bl_lang = true;
                continue;
            }
            if (r.tag == "CONT")
                ouder.waar += '\n';
            ouder.waar += r.waar;
            continue;
        }
        r.niv = niv;
        r.ouder = stap[size_t(niv - 1)];
        stap.resize(size_t(niv));
        stap.push_back(int(reco.size()));
        reco.push_back(std::move(r));
    }
    if (!reco.empty() && !m_head) {
        m_head = true;
        if (reco.front().tag == "HEAD")
            Zet_Tekn(reco);
    }
    return !reco.empty();
}

void Lees_Gedc::Zet_Tekn(const Gedc_Reco &head)
{
    if (m_bom)
        return;
    for (const Gedc_Regl &r : head) {
        if (r.niv != 1 || r.tag != "CHAR")
            continue;
        const QByteArray naam = r.waar.trimmed().toUpper();
        if (naam == "UTF-8" || naam == "UTF8")
            m_tekn = Gedc_Tekn::Utf8;
        else if (naam == "ANSEL")
            m_tekn = Gedc_Tekn::Ansel;
        else if (naam == "ANSI" || naam == "WINDOWS-1252" || naam == "CP1252"
                 || naam == "ISO-8859-1" || naam == "LATIN1")
            m_tekn = Gedc_Tekn::Ansi;
        // ASCII, and a UNICODE without the zero bytes of UTF-16, are read
        // as if nothing were said.
        return;
    }
}

QString Lees_Gedc::Text(const QByteArray &waar) const
{
    // Plain ASCII reads the same in every character set: most values are.
    const bool bl_ascii = std::all_of(waar.cbegin(), waar.cend(), [](char c) { return uint8_t(c) < 0x80; });
    if (bl_ascii && !waar.contains("@@"))
        return QString::fromLatin1(waar);
    QString text;
    switch (m_tekn) {
    case Gedc_Tekn::Ansel:
        text = Ansel_Text(waar);
        break;
    case Gedc_Tekn::Ansi:
        text = Cp1252(waar);
        break;
    case Gedc_Tekn::Utf8:
    case Gedc_Tekn::Onbk:
        if (Is_Utf8(waar)) {
            text = QString::fromUtf8(waar);
        } else {
            if (m_tekn == Gedc_Tekn::Utf8 && !m_fout_utf8) {
                m_fout_utf8 = true;
                // Said of the file: the value's own line has passed already.
                m_meld(0, Tekst(m_taal, "geen geldige UTF-8; zulke waarden als Windows-1252 gelezen",
                                   "not valid UTF-8; such values read as Windows-1252"));
            }
            text = Cp1252(waar);
        }
        break;
    }
    if (text.contains(QLatin1String("@@")))
        text.replace(QLatin1String("@@"), QLatin1String("@"));
    return text;
}
