// The family in memory: the person table and the partnership table, filled
// once at start-up and only read afterwards. A person is always referred to
// by its index in ar_pers; index 0 is "no person" everywhere.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

struct rd_pers {
    QString st_code; // person code, 5
    QString st_naam; // surname, 20; a prefix may follow after ", "
    QString st_doop; // baptismal names, 30
    QString st_roep; // call name, 20
    QString st_gesl; // "M" or "V"
    QString st_warm; // never filled
    QString st_gebo; // date of birth dd-mm-yyyy, parts may be "??"
    QString st_gbpl; // place of birth
    QString st_wnpl; // place of residence
    QString st_over; // date of death; empty while alive
    QString st_ovpl; // place of death
    QString st_telf; // telephone, 16
    QString st_mail; // e-mail, 40
    uint16_t wd_vadr = 0;
    uint16_t wd_moed = 0;
};

constexpr int MAX_KIND = 10;

struct rd_part {
    QString st_cod1;
    uint16_t wd_cod1 = 0;
    QString st_cod2;
    uint16_t wd_cod2 = 0;
    QString st_trbg; // date of marriage
    QString st_trpl; // place of marriage
    QString st_tren; // date the marriage ended
    QString st_wnpl; // residence of the couple
    uint8_t by_telk = 0;
    std::array<uint16_t, MAX_KIND + 1> ar_kind{}; // positions 1..10
};

// The tables hold as many entries as the files give, up to what a 16-bit
// index reaches: the end marker and the closing entry take the last index.
constexpr int MAX_PERS = 65534;
constexpr int MAX_PART = 65534;

// Slot 0: "no person"; 1..n the persons in code order; n+1 the end marker.
// The table holds wd_aant_pers + 1 slots, and at least slot 0 and 1.
extern std::vector<rd_pers> ar_pers;
extern uint16_t wd_aant_pers;
// Slots 1..m the partnerships (the start marker among them); m+1 the
// closing entry. Slot 0 is not used. The table holds wd_aant_part + 1
// slots, and at least slot 0 and 1.
extern std::vector<rd_part> ar_part;
extern uint16_t wd_aant_part;

// Where each person and partnership of the tables stands in its file, for
// messages: the line's number as an editor counts it (0 for what the
// loaders add themselves) and the line as the loader took it.
struct rd_bron {
    int nr = 0;
    QString regl;
};
extern std::vector<rd_bron> ar_pers_bron;
extern std::vector<rd_bron> ar_part_bron;

// Sizes all four tables to the counts given, every slot empty; the loaders
// then fill them.
void Maak_Pers(unsigned aant);
void Maak_Part(unsigned aant);

// Hand-over values between windows.
extern uint16_t wd_pers_reek;
extern QString st_foto_link;
extern QString st_foto_rech;

// Empties both tables and the hand-over values, as at program start.
void Wis_Fami();

// A person of the family: not "no person", not the end marker.
inline bool Pers_Echt(unsigned i)
{
    return i >= 1 && i < wd_aant_pers;
}

// The person at index i, or the "no person" record for an index past the
// loaded persons: an index from outside must never read beyond the table.
const rd_pers &Pers_Rec(unsigned i);
// Likewise for partnerships: the empty closing record past the table.
const rd_part &Part_Rec(unsigned i);

// Lookups that the windows need on every move, kept beside the tables so
// that none of them walks all partnerships: the first partnership that
// names a person by code (as partner 1 or 2), 0 when there is none; and the
// last partnership that lists person i as a child, 0 when there is none.
// Bouw_Zoek builds them from the tables; Lees_Part calls it.
void Bouw_Zoek();
uint16_t Eerst_Part(const QString &st_code);
uint16_t Oudr_Part(unsigned i);
// The first partnership that has person i (by index) as a partner.
uint16_t Eerst_Part(unsigned i);
// All partnerships that have person i as a partner, in table order, each
// once; none for an index that is no person.
struct Part_Reek {
    const uint16_t *b, *e;
    const uint16_t *begin() const { return b; }
    const uint16_t *end() const { return e; }
};
Part_Reek Pers_Part(unsigned i);
// The person with that code (the last one, should two share it), 0 for
// none or an empty code.
uint16_t Pers_Code(const QString &st_code);
