#include "family/Zoek_Verw.h"

#include "family/Unit_Fami.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

Verw_Fami::Verw_Fami() : m_begn(size_t(wd_aant_pers) + 2, 0)
{
    // Counted first, then placed: two passes over the partnerships.
    auto elk = [](auto doe) {
        for (unsigned i = 1; i < wd_aant_part; ++i) {
            const rd_part &r = ar_part[i];
            if (Pers_Echt(r.wd_cod1) && Pers_Echt(r.wd_cod2) && r.wd_cod1 != r.wd_cod2) {
                doe(r.wd_cod1, r.wd_cod2);
                doe(r.wd_cod2, r.wd_cod1);
            }
        }
    };
    elk([this](uint16_t p, uint16_t) { ++m_begn[size_t(p) + 1]; });
    for (size_t p = 1; p < m_begn.size(); ++p)
        m_begn[p] += m_begn[p - 1];
    m_part.resize(m_begn.back());
    std::vector<uint32_t> plek(m_begn.begin(), m_begn.end() - 1);
    elk([&](uint16_t p, uint16_t q) { m_part[plek[p]++] = q; });
}

const uint16_t *Verw_Fami::Part_Begn(uint16_t p) const
{
    return p + 1u < m_begn.size() ? m_part.data() + m_begn[p] : m_part.data();
}

const uint16_t *Verw_Fami::Part_Eind(uint16_t p) const
{
    return p + 1u < m_begn.size() ? m_part.data() + m_begn[size_t(p) + 1] : m_part.data();
}

bool Verw_Fami::Paar(uint16_t x, uint16_t y) const
{
    return std::find(Part_Begn(x), Part_Eind(x), y) != Part_Eind(x);
}

namespace {

// How an ancestor was reached from the person a search started at: the
// generations up, and the child one step nearer that person.
struct rd_stap {
    int afst;
    uint16_t kind;
};
using Voor_Kaar = std::unordered_map<uint16_t, rd_stap>;

// Breadth first up from p: every ancestor once, at its least number of
// generations. Of two children equally near, the one that is no ancestor of
// the other side (mijd) is kept, so that the way down from a common
// ancestor keeps apart from the other side's line where it can.
Voor_Kaar Zoek_Voor(uint16_t p, const Voor_Kaar *mijd)
{
    Voor_Kaar kaar;
    kaar.emplace(p, rd_stap{0, 0});
    std::vector<uint16_t> rij{p};
    for (size_t i = 0; i < rij.size(); ++i) {
        const uint16_t c = rij[i];
        const int afst = kaar.at(c).afst + 1;
        const bool c_mijd = mijd && mijd->count(c);
        for (uint16_t o : {Pers_Rec(c).wd_vadr, Pers_Rec(c).wd_moed}) {
            if (!Pers_Echt(o))
                continue;
            const auto [it, nieuw] = kaar.emplace(o, rd_stap{afst, c});
            if (nieuw)
                rij.push_back(o);
            else if (!c_mijd && it->second.afst == afst && mijd && mijd->count(it->second.kind))
                it->second.kind = c;
        }
    }
    return kaar;
}

// From ancestor x down the children of the map to where it started.
std::vector<uint16_t> Lijn(const Voor_Kaar &kaar, uint16_t x)
{
    std::vector<uint16_t> lijn{x};
    for (uint16_t k = kaar.at(x).kind; k != 0; k = kaar.at(k).kind)
        lijn.push_back(k);
    return lijn;
}

// A's other parent than x, 0 when unknown.
uint16_t Ande_Oudr(uint16_t p, uint16_t x)
{
    const rd_pers &r = Pers_Rec(p);
    return r.wd_vadr == x ? r.wd_moed : r.wd_vadr;
}

std::vector<rd_verw> Zoek_Bloe(const Verw_Fami &fami, uint16_t wd_a, uint16_t wd_b)
{
    const Voor_Kaar eerst = Zoek_Voor(wd_b, nullptr);
    const Voor_Kaar voor_a = Zoek_Voor(wd_a, &eerst);
    const Voor_Kaar voor_b = Zoek_Voor(wd_b, &voor_a);

    // A common ancestor is a relationship of its own when its ways down to
    // A and to B meet nowhere else; above the nearest ones they pass
    // through them.
    std::vector<rd_verw> ar;
    for (const auto &[x, sa] : voor_a) {
        const auto sb = voor_b.find(x);
        if (sb == voor_b.end())
            continue;
        const std::vector<uint16_t> la = Lijn(voor_a, x), lb = Lijn(voor_b, x);
        const std::unordered_set<uint16_t> op_a(la.begin() + 1, la.end());
        if (std::any_of(lb.begin() + 1, lb.end(), [&](uint16_t p) { return op_a.count(p); }))
            continue;
        rd_verw v;
        v.a = sa.afst;
        v.b = sb->second.afst;
        v.graad = v.a + v.b;
        v.ar_voor = {x};
        v.ar_pad.assign(la.rbegin(), la.rend());
        v.ar_stap.assign(size_t(v.a), '>');
        v.ar_pad.insert(v.ar_pad.end(), lb.begin() + 1, lb.end());
        v.ar_stap.insert(v.ar_stap.end(), size_t(v.b), '<');
        ar.push_back(std::move(v));
    }
    std::sort(ar.begin(), ar.end(), [](const rd_verw &x, const rd_verw &y) {
        return x.graad != y.graad ? x.graad < y.graad
               : x.a != y.a       ? x.a < y.a
                                  : x.ar_voor < y.ar_voor;
    });

    // A couple of ancestors, reached through the same children, is one
    // relationship.
    std::vector<rd_verw> uit;
    for (rd_verw &v : ar) {
        auto paar = std::find_if(uit.begin(), uit.end(), [&](const rd_verw &u) {
            return u.ar_voor.size() == 1 && u.a == v.a && u.b == v.b && v.a > 0 && v.b > 0 &&
                   u.ar_pad[size_t(u.a) - 1] == v.ar_pad[size_t(v.a) - 1] &&
                   u.ar_pad[size_t(u.a) + 1] == v.ar_pad[size_t(v.a) + 1] &&
                   fami.Paar(u.ar_voor[0], v.ar_voor[0]);
        });
        if (paar != uit.end())
            paar->ar_voor.push_back(v.ar_voor[0]);
        else
            uit.push_back(std::move(v));
    }
    // Siblings through one parent, when both other parents are known and
    // differ; an unknown parent may well be the same one.
    for (rd_verw &v : uit)
        if (v.a == 1 && v.b == 1 && v.ar_voor.size() == 1) {
            const uint16_t oa = Ande_Oudr(wd_a, v.ar_voor[0]), ob = Ande_Oudr(wd_b, v.ar_voor[0]);
            v.half = oa != 0 && ob != 0 && oa != ob;
        }
    return uit;
}

bool Oudr_Van(uint16_t oudr, uint16_t kind)
{
    return Pers_Rec(kind).wd_vadr == oudr || Pers_Rec(kind).wd_moed == oudr;
}

} // namespace

std::vector<rd_verw> Zoek_Verw(const Verw_Fami &fami, uint16_t wd_a, uint16_t wd_b,
                               bool bl_aang)
{
    std::vector<rd_verw> uit;
    if (!Pers_Echt(wd_a) || !Pers_Echt(wd_b))
        return uit;
    if (wd_a == wd_b) {
        rd_verw v;
        v.soort = VERW_ZELF;
        v.ar_pad = {wd_a};
        uit.push_back(v);
        return uit;
    }
    uit = Zoek_Bloe(fami, wd_a, wd_b);
    if (!bl_aang)
        return uit;

    std::vector<rd_verw> part, pblo, bpar;
    for (const uint16_t *p = fami.Part_Begn(wd_a); p != fami.Part_Eind(wd_a); ++p) {
        if (*p == wd_b) {
            if (part.empty()) {
                rd_verw v;
                v.soort = VERW_PART;
                v.ar_pad = {wd_a, wd_b};
                v.ar_stap = {'='};
                part.push_back(v);
            }
            continue;
        }
        // The partner's blood relatives; the partner's descendants through
        // a child of A are A's own.
        for (rd_verw v : Zoek_Bloe(fami, *p, wd_b)) {
            if (v.a == 0 && Oudr_Van(wd_a, v.ar_pad[1]))
                continue;
            v.soort = VERW_PBLO;
            v.half = false;
            v.ar_pad.insert(v.ar_pad.begin(), wd_a);
            v.ar_stap.insert(v.ar_stap.begin(), '=');
            pblo.push_back(std::move(v));
        }
    }
    // The partners of A's blood relatives; an ancestor's partner who is
    // the other parent of the line's child is A's own ancestor.
    for (const uint16_t *p = fami.Part_Begn(wd_b); p != fami.Part_Eind(wd_b); ++p) {
        if (*p == wd_a)
            continue;
        for (rd_verw v : Zoek_Bloe(fami, wd_a, *p)) {
            if (v.b == 0 && Oudr_Van(wd_b, v.ar_pad[size_t(v.a) - 1]))
                continue;
            v.soort = VERW_BPAR;
            v.half = false;
            v.ar_pad.push_back(wd_b);
            v.ar_stap.push_back('=');
            bpar.push_back(std::move(v));
        }
    }
    for (auto *deel : {&part, &pblo, &bpar})
        uit.insert(uit.end(), deel->begin(), deel->end());
    return uit;
}

QString Verw_Term(const rd_verw &verw, uint8_t taal)
{
    const uint16_t wd_b = verw.ar_pad.empty() ? 0 : verw.ar_pad.back();
    return Verw_Woor(verw.soort, verw.a, verw.b, verw.half, Gesl_Nr(Pers_Rec(wd_b).st_gesl),
                     taal);
}
