// The family in memory: the person table and the partnership table of one
// folder, filled once by the loader and only read afterwards. A person is
// always referred to by its index in ar_pers; index 0 is "no person"
// everywhere.
//
// A family may hold millions of persons, so the texts are not kept as one
// string object per field: each table keeps its fields in one buffer, as
// UTF-8 behind a length byte, and a field is decoded only when asked for.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

constexpr int MAX_KIND = 10;

// The fields of one record, each a length byte and that many bytes of
// UTF-8, one field after the other.
class Veld_Reek
{
public:
    Veld_Reek() = default;
    explicit Veld_Reek(const unsigned char *p) : m_p(p) {}
    QString Text(int k) const;
    // Field k's bytes, for comparisons that need no decoding.
    const char *Data(int k, int &lang) const;

private:
    const unsigned char *m_p = nullptr;
};

// One person as the table holds it.
struct rd_pers {
    QString st_code() const { return veld.Text(0); } // person code, 5
    QString st_naam() const { return veld.Text(1); } // surname; a prefix may follow ", "
    QString st_doop() const { return veld.Text(2); } // baptismal names
    QString st_roep() const { return veld.Text(3); } // call name
    QString st_gesl() const { return veld.Text(4); } // "M" or "V"
    QString st_gebo() const { return veld.Text(5); } // date of birth dd-mm-yyyy, parts may be "??"
    QString st_gbpl() const { return veld.Text(6); } // place of birth
    QString st_wnpl() const { return veld.Text(7); } // place of residence
    QString st_over() const { return veld.Text(8); } // date of death; empty while alive
    QString st_ovpl() const { return veld.Text(9); } // place of death
    QString st_telf() const { return veld.Text(10); } // telephone
    QString st_mail() const { return veld.Text(11); } // e-mail
    uint32_t wd_vadr = 0;
    uint32_t wd_moed = 0;
    // The line in Pers.txt as an editor counts it; 0 for what the loader
    // adds itself.
    int nr = 0;
    Veld_Reek veld;
};

// A partnership's children in order, k = 1 .. by_telk; 0 for any other k.
class Kind_Reek
{
public:
    Kind_Reek() = default;
    Kind_Reek(const uint32_t *p, uint8_t n) : m_p(p), m_n(n) {}
    uint32_t operator[](size_t k) const { return k >= 1 && k <= m_n ? m_p[k - 1] : 0; }

private:
    const uint32_t *m_p = nullptr;
    uint8_t m_n = 0;
};

struct rd_part {
    QString st_cod1() const { return veld.Text(0); }
    QString st_cod2() const { return veld.Text(1); }
    QString st_trbg() const { return veld.Text(2); } // date of marriage
    QString st_trpl() const { return veld.Text(3); } // place of marriage
    QString st_tren() const { return veld.Text(4); } // date the marriage ended
    QString st_wnpl() const { return veld.Text(5); } // residence of the couple
    QString st_nam1() const { return veld.Text(6); } // the names as the line writes them
    QString st_nam2() const { return veld.Text(7); }
    QString st_kind() const { return veld.Text(8); } // the children's codes as written
    uint32_t wd_cod1 = 0;
    uint32_t wd_cod2 = 0;
    uint8_t by_telk = 0;
    Kind_Reek ar_kind; // positions 1..by_telk
    int nr = 0;        // the line in Part.txt; 0 for the start marker
    Veld_Reek veld;
};

// A table of records whose fields live in one buffer.
class Veld_Buf
{
public:
    // Starts a record; its fields follow with Voeg_Veld. Returns where.
    uint64_t Begn() const { return m_buf.size(); }
    // A field of at most 255 bytes of UTF-8: a longer one is cut at a
    // character's start (no field of the files comes near).
    void Voeg_Veld(const QString &st);
    Veld_Reek Reek(uint64_t begn) const { return Veld_Reek(m_buf.data() + begn); }
    void Reserve(size_t aant) { m_buf.reserve(aant); }
    size_t Grot() const { return m_buf.capacity(); }
    void Krimp() { m_buf.shrink_to_fit(); }

private:
    std::vector<unsigned char> m_buf;
};

class Pers_Tabl
{
public:
    // The record at i; the "no person" record for an index past the table.
    rd_pers operator[](size_t i) const;
    size_t size() const { return m_slot.size(); }

private:
    friend class Fami;
    friend class Fami_Bouw;
    struct Slot {
        uint64_t veld;
        uint32_t wd_vadr, wd_moed;
        int32_t nr;
    };
    std::vector<Slot> m_slot;
    Veld_Buf m_veld;
};

class Part_Tabl
{
public:
    // The record at i; an empty record for an index past the table.
    rd_part operator[](size_t i) const;
    size_t size() const { return m_slot.size(); }

private:
    friend class Fami;
    friend class Fami_Bouw;
    struct Slot {
        uint64_t veld;
        uint32_t wd_cod1, wd_cod2;
        uint32_t kind; // the first child's place in m_kind
        int32_t nr;
        uint8_t by_telk;
    };
    std::vector<Slot> m_slot;
    std::vector<uint32_t> m_kind;
    Veld_Buf m_veld;
};

// A person's partnerships, in table order.
struct Part_Reek {
    const uint32_t *b, *e;
    const uint32_t *begin() const { return b; }
    const uint32_t *end() const { return e; }
};

// Codes to indexes without a string object per code: an open table of
// indexes whose keys are read from the records themselves.
class Code_Zoek
{
public:
    using Sleu = const char *(*)(const void *tabl, uint32_t w, int &lang);
    void Bouw(size_t aant, Sleu sleu, const void *tabl);
    // Adds w under its code; an earlier entry with the same code is kept
    // when bl_eers, else replaced.
    void Voeg_Toe(uint32_t w, bool bl_eers);
    // The entry for the code, 0 when none.
    uint32_t Zoek(const QString &st_code) const;
    size_t Grot() const { return m_plek.capacity() * sizeof(uint32_t); }

private:
    size_t Plek(const char *p, int lang) const;
    std::vector<uint32_t> m_plek; // 0 empty, else the entry
    Sleu m_sleu = nullptr;
    const void *m_tabl = nullptr;
};

class Fami
{
public:
    Fami() = default;
    Fami(const Fami &) = delete;
    Fami &operator=(const Fami &) = delete;

    // The folder the family was read from, absolute; every file of the
    // family is found inside it.
    QString st_map;

    // Slot 0: "no person"; 1..n the persons in code order; n+1 the end
    // marker "Z9999". wd_aant_pers is n + 1.
    Pers_Tabl ar_pers;
    uint32_t wd_aant_pers = 0;
    // Slots 1..m the partnerships (the start marker among them); m+1 the
    // closing entry. Slot 0 is not used. wd_aant_part is m + 1.
    Part_Tabl ar_part;
    uint32_t wd_aant_part = 0;

    // A person of the family: not "no person", not the end marker.
    bool Pers_Echt(unsigned i) const { return i >= 1 && i < wd_aant_pers; }
    rd_pers Pers_Rec(unsigned i) const { return ar_pers[i <= wd_aant_pers ? i : 0]; }
    rd_part Part_Rec(unsigned i) const { return ar_part[i >= 1 && i < wd_aant_part ? i : ar_part.size()]; }

    // The first partnership that names a code (as partner 1 or 2), 0 when
    // there is none.
    uint32_t Eerst_Part(const QString &st_code) const;
    // The first partnership that has person i as a partner.
    uint32_t Eerst_Part(unsigned i) const { return i < m_eerst_pers.size() ? m_eerst_pers[i] : 0; }
    // The last partnership that lists person i as a child, 0 when none.
    uint32_t Oudr_Part(unsigned i) const { return i < m_oudr_part.size() ? m_oudr_part[i] : 0; }
    // All partnerships that have person i as a partner, each once.
    Part_Reek Pers_Part(unsigned i) const;
    // The person with that code (the last one, should two share it), 0 for
    // none or an empty code.
    uint32_t Pers_Code(const QString &st_code) const { return st_code.isEmpty() ? 0 : m_pers_code.Zoek(st_code); }

    // The platform path of the family's file with that Windows-style name
    // ("Foto\A0001.jpg"), empty when there is none (see Best_Pad).
    QString Pad(const QString &st_naam) const;
    QString Map_Pad(const QString &st_naam) const;
    bool Bsta(const QString &st_naam) const { return !Pad(st_naam).isEmpty(); }

    // The bytes the tables and their lookups take.
    size_t Grot() const;

private:
    friend class Fami_Bouw;
    std::vector<uint32_t> m_eerst_pers; // person -> first partnership with them
    std::vector<uint32_t> m_oudr_part;  // person -> last partnership listing them
    // Person p's partnerships: m_part[m_part_begn[p] .. m_part_begn[p + 1]].
    std::vector<uint32_t> m_part_begn;
    std::vector<uint32_t> m_part;
    Code_Zoek m_pers_code;  // code -> last person with it
    Code_Zoek m_eerst_code; // code -> first partnership naming it, as 2 * part + partner
};

using Fami_Ptr = std::shared_ptr<const Fami>;
