#include "family/Unit_Fami.h"

#include <QHash>
#include <algorithm>

std::vector<rd_pers> ar_pers(2);
uint16_t wd_aant_pers = 0;
std::vector<rd_part> ar_part(2);
uint16_t wd_aant_part = 0;
std::vector<rd_bron> ar_pers_bron(2);
std::vector<rd_bron> ar_part_bron(2);

uint16_t wd_pers_reek = 0;
QString st_foto_link;
QString st_foto_rech;

namespace {
QHash<QString, uint16_t> g_eerst_code; // code -> first partnership naming it
std::vector<uint16_t> g_eerst_pers;    // person -> first partnership with them
std::vector<uint16_t> g_oudr_part;     // person -> last partnership listing them
// Person p's partnerships: g_part[g_part_begn[p] .. g_part_begn[p + 1]].
std::vector<uint32_t> g_part_begn;
std::vector<uint16_t> g_part;
QHash<QString, uint16_t> g_pers_code;  // code -> last person with it, made on first use
} // namespace

// Fresh vectors rather than clear(): a large family's memory goes back when
// a smaller one is read.
template <class T>
static void Maak(std::vector<T> &tafl, unsigned aant)
{
    std::vector<T>(std::max(aant, 2u)).swap(tafl);
}

void Maak_Pers(unsigned aant)
{
    Maak(ar_pers, aant);
    Maak(ar_pers_bron, aant);
    std::vector<uint16_t>().swap(g_oudr_part);
    std::vector<uint16_t>().swap(g_eerst_pers);
    std::vector<uint32_t>().swap(g_part_begn);
    std::vector<uint16_t>().swap(g_part);
    g_pers_code.clear();
}

void Maak_Part(unsigned aant)
{
    Maak(ar_part, aant);
    Maak(ar_part_bron, aant);
    g_eerst_code.clear();
    std::vector<uint16_t>().swap(g_oudr_part);
    std::vector<uint16_t>().swap(g_eerst_pers);
    std::vector<uint32_t>().swap(g_part_begn);
    std::vector<uint16_t>().swap(g_part);
}

void Wis_Fami()
{
    Maak_Pers(0);
    Maak_Part(0);
    wd_aant_pers = 0;
    wd_aant_part = 0;
    wd_pers_reek = 0;
    st_foto_link.clear();
    st_foto_rech.clear();
}

const rd_pers &Pers_Rec(unsigned i)
{
    return i <= wd_aant_pers && i < ar_pers.size() ? ar_pers[i] : ar_pers[0];
}

const rd_part &Part_Rec(unsigned i)
{
    static const rd_part leeg;
    return i >= 1 && i < wd_aant_part ? ar_part[i] : leeg;
}

void Bouw_Zoek()
{
    g_eerst_code.clear();
    g_pers_code.clear();
    std::vector<uint16_t>(ar_pers.size(), 0).swap(g_eerst_pers);
    std::vector<uint16_t>(ar_pers.size(), 0).swap(g_oudr_part);
    for (unsigned i = 1; i < wd_aant_part; ++i) {
        const rd_part &p = ar_part[i];
        for (const QString *code : {&p.st_cod1, &p.st_cod2})
            if (!g_eerst_code.contains(*code))
                g_eerst_code.insert(*code, uint16_t(i));
        for (uint16_t w : {p.wd_cod1, p.wd_cod2})
            if (w != 0 && w < g_eerst_pers.size() && g_eerst_pers[w] == 0)
                g_eerst_pers[w] = uint16_t(i);
        for (int k = 1; k <= p.by_telk; ++k) {
            const uint16_t kind = p.ar_kind[size_t(k)];
            if (kind != 0 && kind < g_oudr_part.size())
                g_oudr_part[kind] = uint16_t(i);
        }
    }

    // Each person's partnerships: counted first, then placed.
    const auto elk = [](unsigned i, auto doe) {
        const uint16_t c1 = ar_part[i].wd_cod1, c2 = ar_part[i].wd_cod2;
        if (Pers_Echt(c1))
            doe(c1);
        if (Pers_Echt(c2) && c2 != c1)
            doe(c2);
    };
    std::vector<uint32_t>(size_t(wd_aant_pers) + 1, 0).swap(g_part_begn);
    for (unsigned i = 1; i < wd_aant_part; ++i)
        elk(i, [](uint16_t c) { ++g_part_begn[size_t(c) + 1]; });
    for (size_t c = 1; c < g_part_begn.size(); ++c)
        g_part_begn[c] += g_part_begn[c - 1];
    std::vector<uint16_t>(g_part_begn.back()).swap(g_part);
    std::vector<uint32_t> plek(g_part_begn.begin(), g_part_begn.end() - 1);
    for (unsigned i = 1; i < wd_aant_part; ++i)
        elk(i, [&plek, i](uint16_t c) { g_part[plek[c]++] = uint16_t(i); });
}

Part_Reek Pers_Part(unsigned i)
{
    if (size_t(i) + 1 >= g_part_begn.size())
        return {g_part.data(), g_part.data()};
    return {g_part.data() + g_part_begn[i], g_part.data() + g_part_begn[size_t(i) + 1]};
}

uint16_t Eerst_Part(const QString &st_code)
{
    return g_eerst_code.value(st_code, 0);
}

uint16_t Pers_Code(const QString &st_code)
{
    if (g_pers_code.isEmpty())
        for (unsigned i = 1; i <= wd_aant_pers && i < ar_pers.size(); ++i)
            if (!ar_pers[i].st_code.isEmpty())
                g_pers_code.insert(ar_pers[i].st_code, uint16_t(i));
    return st_code.isEmpty() ? 0 : g_pers_code.value(st_code, 0);
}

uint16_t Eerst_Part(unsigned i)
{
    return i < g_eerst_pers.size() ? g_eerst_pers[i] : 0;
}

uint16_t Oudr_Part(unsigned i)
{
    return i < g_oudr_part.size() ? g_oudr_part[i] : 0;
}
