/*
 * Decodes the length-prefixed records of the person and partnership tables and answers lookups on
 * them. The table operators build small records by value whose texts stay in the table's buffer,
 * and Veld_Reek finds and decodes a field on each request. Code_Zoek holds only indexes and reads
 * its keys back through a callback, so Bouw must come before Voeg_Toe, and the table it was given
 * must outlive the lookups.
 */
#include "family/Unit_Fami.h"

#include "family/Best_Pad.h"

#include <QHashFunctions>
#include <cstring>

namespace {
// The empty record that every index past a table reads: all fields empty.
const unsigned char ar_leeg[16] = {};
} // namespace

// Fields have no offsets, so each earlier one is stepped over: with the bytes 5 "A0001" 3 "Jan", k
// = 1 skips 1 + 5 bytes and gives lang = 3. Nothing checks k against the record's field count.
// Without a record every step moves one zero byte through ar_leeg, so k must stay below 16.
const char *Veld_Reek::Data(int k, int &lang) const
{
    const unsigned char *p = m_p ? m_p : ar_leeg;
    for (int i = 0; i < k; ++i)
        p += 1 + *p;
    lang = *p;
    return reinterpret_cast<const char *>(p + 1);
}

QString Veld_Reek::Text(int k) const
{
    int lang = 0;
    const char *p = Data(k, lang);
    return lang == 0 ? QString() : QString::fromUtf8(p, lang);
}

// The UTF-8 of st, at most 255 bytes and never half a character, into uit.
static int Utf8(const QString &st, unsigned char (&uit)[256])
{
    int lang = 0;
    for (qsizetype i = 0; i < st.size(); ++i) {
        char32_t c = st.at(i).unicode();
        // A surrogate pair becomes one four-byte character; a lone half has no UTF-8 form and
        // turns into U+FFFD.
        if (QChar::isHighSurrogate(c) && i + 1 < st.size() && st.at(i + 1).isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), st.at(++i).unicode());
        else if (QChar::isSurrogate(c))
            c = 0xFFFD;
        unsigned char b[4];
        int n;
        if (c < 0x80) {
            b[0] = (unsigned char)c;
            n = 1;
        } else if (c < 0x800) {
            b[0] = (unsigned char)(0xC0 | (c >> 6));
            b[1] = (unsigned char)(0x80 | (c & 0x3F));
            n = 2;
        } else if (c < 0x10000) {
            b[0] = (unsigned char)(0xE0 | (c >> 12));
            b[1] = (unsigned char)(0x80 | ((c >> 6) & 0x3F));
            b[2] = (unsigned char)(0x80 | (c & 0x3F));
            n = 3;
        } else {
            b[0] = (unsigned char)(0xF0 | (c >> 18));
            b[1] = (unsigned char)(0x80 | ((c >> 12) & 0x3F));
            b[2] = (unsigned char)(0x80 | ((c >> 6) & 0x3F));
            b[3] = (unsigned char)(0x80 | (c & 0x3F));
            n = 4;
        }
        // Tested before any byte is copied: at lang = 254 a two-byte character is dropped whole,
        // and the result still fits the single length byte.
        if (lang + n > 255)
            break;
        for (int k = 0; k < n; ++k)
            uit[lang++] = b[k];
    }
    return lang;
}

void Veld_Buf::Voeg_Veld(const QString &st)
{
    unsigned char veld[256];
    const int lang = Utf8(st, veld);
    m_buf.push_back((unsigned char)lang);
    m_buf.insert(m_buf.end(), veld, veld + lang);
}

rd_pers Pers_Tabl::operator[](size_t i) const
{
    rd_pers p;
    if (m_slot.empty())
        return p;
    // Slot 0 stands in for an index past the table, so links in a record can be followed
    // unchecked.
    const Slot &s = m_slot[i < m_slot.size() ? i : 0];
    p.wd_vadr = s.wd_vadr;
    p.wd_moed = s.wd_moed;
    p.nr = s.nr;
    p.veld = m_veld.Reek(s.veld);
    return p;
}

rd_part Part_Tabl::operator[](size_t i) const
{
    rd_part p;
    if (i >= m_slot.size())
        return p;
    const Slot &s = m_slot[i];
    p.wd_cod1 = s.wd_cod1;
    p.wd_cod2 = s.wd_cod2;
    p.by_telk = s.by_telk;
    // Points into m_kind rather than copying, so the record is valid only while the table lives
    // and does not grow.
    p.ar_kind = Kind_Reek(m_kind.data() + s.kind, s.by_telk);
    p.nr = s.nr;
    p.veld = m_veld.Reek(s.veld);
    return p;
}

// Open addressing with linear probing, kept at most half full.
void Code_Zoek::Bouw(size_t aant, Sleu sleu, const void *tabl)
{
    // A power of two, so that Plek can mask instead of divide: 7 entries give 16 places, 8 give
    // 32. The free places also end every probe, provided no more than aant entries are added.
    size_t grot = 16;
    while (grot < 2 * aant + 2)
        grot *= 2;
    std::vector<uint32_t>(grot, 0).swap(m_plek);
    m_sleu = sleu;
    m_tabl = tabl;
}

size_t Code_Zoek::Plek(const char *p, int lang) const
{
    return qHashBits(p, size_t(lang)) & (m_plek.size() - 1);
}

// w must not be 0, which marks a free place; a record with an empty code is not entered.
void Code_Zoek::Voeg_Toe(uint32_t w, bool bl_eers)
{
    int lang = 0;
    const char *p = m_sleu(m_tabl, w, lang);
    if (lang == 0)
        return;
    for (size_t i = Plek(p, lang);; i = (i + 1) & (m_plek.size() - 1)) {
        if (m_plek[i] == 0) {
            m_plek[i] = w;
            return;
        }
        int lang_i = 0;
        const char *q = m_sleu(m_tabl, m_plek[i], lang_i);
        if (lang_i == lang && std::memcmp(p, q, size_t(lang)) == 0) {
            if (!bl_eers)
                m_plek[i] = w;
            return;
        }
    }
}

uint32_t Code_Zoek::Zoek(const QString &st_code) const
{
    if (m_plek.empty() || st_code.isEmpty())
        return 0;
    // Keys are stored as the fields are: cut at 255 bytes.
    unsigned char buf[256];
    const int lang_code = Utf8(st_code, buf);
    const char *code = reinterpret_cast<const char *>(buf);
    for (size_t i = Plek(code, lang_code);; i = (i + 1) & (m_plek.size() - 1)) {
        // Entries are never removed, so a free place proves the code absent.
        if (m_plek[i] == 0)
            return 0;
        int lang = 0;
        const char *q = m_sleu(m_tabl, m_plek[i], lang);
        if (lang == lang_code && std::memcmp(code, q, size_t(lang)) == 0)
            return m_plek[i];
    }
}

uint32_t Fami::Eerst_Part(const QString &st_code) const
{
    // Halving drops the partner bit: entries 14 and 15 both give partnership 7, and 0 for not
    // found stays 0.
    return m_eerst_code.Zoek(st_code) / 2;
}

Part_Reek Fami::Pers_Part(unsigned i) const
{
    // Person i needs the next person's start as its end, so the last element of m_part_begn only
    // closes a range.
    if (size_t(i) + 1 >= m_part_begn.size())
        return {m_part.data(), m_part.data()};
    return {m_part.data() + m_part_begn[i], m_part.data() + m_part_begn[size_t(i) + 1]};
}

QString Fami::Pad(const QString &st_naam) const
{
    return Best_Pad(st_map, st_naam, this);
}

QString Fami::Map_Pad(const QString &st_naam) const
{
    return Best_Map(st_map, st_naam);
}

size_t Fami::Grot() const
{
    // Counts capacity, not size, as reserved room takes memory too.
    const auto v = [](const auto &vec) { return vec.capacity() * sizeof(vec[0]); };
    return v(ar_pers.m_slot) + ar_pers.m_veld.Grot() + v(ar_part.m_slot) + v(ar_part.m_kind)
           + ar_part.m_veld.Grot() + v(m_eerst_pers) + v(m_oudr_part) + v(m_part_begn) + v(m_part)
           + m_pers_code.Grot() + m_eerst_code.Grot();
}
