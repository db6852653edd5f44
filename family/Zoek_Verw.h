// How two persons of the family are related: by blood through their
// nearest common ancestors, or one step by marriage. One search for the
// window and the command line.
#pragma once

#include "family/Unit_Fami.h"

#include "common/Verw_Woor.h"

#include <cstdint>
#include <vector>

// What the search needs of the family besides each person's parents: who
// partnered whom, from the family's index of each person's partnerships.
class Verw_Fami
{
public:
    explicit Verw_Fami(const Fami &fa) : fa(fa) {}
    const Fami &fa;
    // The partners of person p, each once per partnership, in table order.
    std::vector<uint32_t> Ptnr(uint32_t p) const;
    bool Paar(uint32_t x, uint32_t y) const;
};

// One relationship: B is A's ... .
struct rd_verw {
    Verw_Soort soort = VERW_BLOE;
    // Generations up to the common ancestor: from A (or A's partner) and
    // from B (or B's partner), as Verw_Woor takes them.
    int a = 0, b = 0;
    bool half = false; // siblings through one parent only
    // The degree of kinship as the civil code counts it, a + b; an in-law
    // has the degree of the blood relationship it comes through.
    int graad = 0;
    std::vector<uint32_t> ar_voor; // the common ancestor, or the couple
    // The persons from A to B, and between each two of them the step:
    // '>' up to a parent, '<' down to a child, '=' to a partner.
    std::vector<uint32_t> ar_pad;
    std::vector<char> ar_stap;
};

// Every distinct relationship of B to A, nearest first: A and B the same
// person, or the blood relationships, then (with bl_aang) those by
// marriage. Empty when they are not related, or when either is no person.
// Each side's ancestors are visited once, so pedigree collapse and a
// person recorded as their own ancestor cost nothing.
// Pedigree collapse can make hundreds of relationships through ancestors
// ever further up: of each search only the MAX_VERW nearest are given, and
// wd_meer (when not null) counts the ones left out.
constexpr size_t MAX_VERW = 20;
std::vector<rd_verw> Zoek_Verw(const Verw_Fami &fami, uint32_t wd_a, uint32_t wd_b,
                               bool bl_aang, size_t *wd_meer = nullptr);

// The term of the relationship in language taal, by B's recorded sex.
QString Verw_Term(const Fami &fa, const rd_verw &verw, uint8_t taal);
