#include "family/Zoek_Verw.h"

#include "family/Unit_Fami.h"

#include <algorithm>
#include <unordered_map>

// The other partner of partnership t of person p; 0 when it is nobody or
// p itself.
static uint32_t Ande(const Fami &fa, uint32_t p, uint32_t t)
{
    const rd_part &r = fa.ar_part[t];
    const uint32_t q = r.wd_cod1 == p ? r.wd_cod2 : r.wd_cod1;
    return fa.Pers_Echt(q) && q != p ? q : 0;
}

std::vector<uint32_t> Verw_Fami::Ptnr(uint32_t p) const
{
    std::vector<uint32_t> uit;
    for (uint32_t t : fa.Pers_Part(p))
        if (const uint32_t q = Ande(fa, p, t))
            uit.push_back(q);
    return uit;
}

bool Verw_Fami::Paar(uint32_t x, uint32_t y) const
{
    for (uint32_t t : fa.Pers_Part(x))
        if (Ande(fa, x, t) == y)
            return y != 0;
    return false;
}

namespace {

// Person -> place, open addressing: a walk up a large family asks it a
// hundred thousand times, and std::unordered_map's nodes cost more than the
// walk itself. Person 0 marks an empty slot.
class Plek_Kaar
{
public:
    Plek_Kaar() : m_sleu(64, 0), m_plek(64, -1) {}

    int Zoek(uint32_t p) const
    {
        for (size_t i = Hash(p);; i = (i + 1) & (m_sleu.size() - 1)) {
            if (m_sleu[i] == p)
                return m_plek[i];
            if (m_sleu[i] == 0)
                return -1;
        }
    }
    // The place of p, set to plek when p is new; and whether it was.
    std::pair<int *, bool> Voeg(uint32_t p, int plek)
    {
        if (2 * (m_aant + 1) > m_sleu.size())
            Groei();
        size_t i = Hash(p);
        for (; m_sleu[i] != 0; i = (i + 1) & (m_sleu.size() - 1))
            if (m_sleu[i] == p)
                return {&m_plek[i], false};
        m_sleu[i] = p;
        m_plek[i] = plek;
        ++m_aant;
        return {&m_plek[i], true};
    }

private:
    size_t Hash(uint32_t p) const { return (p * 40503u) & (m_sleu.size() - 1); }
    void Groei()
    {
        std::vector<uint32_t> sleu(m_sleu.size() * 2, 0);
        std::vector<int> plek(m_plek.size() * 2, -1);
        sleu.swap(m_sleu);
        plek.swap(m_plek);
        m_aant = 0;
        for (size_t i = 0; i < sleu.size(); ++i)
            if (sleu[i] != 0)
                Voeg(sleu[i], plek[i]);
    }

    std::vector<uint32_t> m_sleu;
    std::vector<int> m_plek;
    size_t m_aant = 0;
};

// One side's ancestors in the order a breadth-first walk up meets them: the
// person, the generations up, and the place of the child one step nearer
// the start (-1 for the start itself). Linear in the persons visited.
struct rd_kant {
    std::vector<uint32_t> pers;
    std::vector<int> afst, kind;
    Plek_Kaar plek;

    bool Heeft(uint32_t p) const { return plek.Zoek(p) >= 0; }
};

// Every ancestor of p once, at its least number of generations. Of two
// children equally near, the one that is no ancestor of the other side
// (mijd) is kept, so that the way down from a common ancestor keeps apart
// from the other side's line where it can.
rd_kant Zoek_Voor(const Fami &fa, uint32_t p, const rd_kant *mijd)
{
    rd_kant k;
    k.pers = {p};
    k.afst = {0};
    k.kind = {-1};
    k.plek.Voeg(p, 0);
    for (size_t i = 0; i < k.pers.size(); ++i) {
        const uint32_t c = k.pers[i];
        const int afst = k.afst[i] + 1;
        const bool c_mijd = mijd && mijd->Heeft(c);
        for (uint32_t o : {fa.Pers_Rec(c).wd_vadr, fa.Pers_Rec(c).wd_moed}) {
            if (!fa.Pers_Echt(o))
                continue;
            const auto [plek, nieuw] = k.plek.Voeg(o, int(k.pers.size()));
            if (nieuw) {
                k.pers.push_back(o);
                k.afst.push_back(afst);
                k.kind.push_back(int(i));
            } else if (mijd && !c_mijd && k.afst[size_t(*plek)] == afst &&
                       mijd->Heeft(k.pers[size_t(k.kind[size_t(*plek)])])) {
                k.kind[size_t(*plek)] = int(i);
            }
        }
    }
    return k;
}

// The persons from place i down the children to where the walk started.
std::vector<uint32_t> Lijn(const rd_kant &k, int i)
{
    std::vector<uint32_t> lijn;
    for (; i >= 0; i = k.kind[size_t(i)])
        lijn.push_back(k.pers[size_t(i)]);
    return lijn;
}

// For each place, whether the way down to the start meets no ancestor of
// the other side (ande: a place there, or -1) before the start itself.
std::vector<char> Rein(const rd_kant &k, const std::vector<int> &ande)
{
    std::vector<char> rein(k.pers.size(), 1);
    // A child always stands before its parent.
    for (size_t i = 1; i < k.pers.size(); ++i) {
        const int c = k.kind[i];
        rein[i] = c == 0 || (ande[size_t(c)] < 0 && rein[size_t(c)]);
    }
    return rein;
}

// A's other parent than x, 0 when unknown.
uint32_t Ande_Oudr(const Fami &fa, uint32_t p, uint32_t x)
{
    const rd_pers &r = fa.Pers_Rec(p);
    return r.wd_vadr == x ? r.wd_moed : r.wd_vadr;
}

std::vector<rd_verw> Zoek_Bloe(const Verw_Fami &fami, uint32_t wd_a, uint32_t wd_b,
                               size_t &meer)
{
    const Fami &fa = fami.fa;
    const rd_kant eerst = Zoek_Voor(fa, wd_b, nullptr);
    const rd_kant ka = Zoek_Voor(fa, wd_a, &eerst);
    const rd_kant kb = Zoek_Voor(fa, wd_b, &ka);

    // Each side's places of the other's persons, -1 where it has none.
    std::vector<int> a_in_b(ka.pers.size(), -1), b_in_a(kb.pers.size(), -1);
    for (size_t i = 0; i < ka.pers.size(); ++i) {
        const int j = kb.plek.Zoek(ka.pers[i]);
        if (j >= 0) {
            a_in_b[i] = j;
            b_in_a[size_t(j)] = int(i);
        }
    }

    // A common ancestor is a relationship of its own when one of its ways
    // down passes no other common ancestor (it is the nearest on that side:
    // above it pedigree collapse would give thousands) and the two ways meet
    // nowhere else; a person on both would be a common ancestor nearer to
    // both. The way down A's side is stamped, then B's side looked along.
    const std::vector<char> rein_a = Rein(ka, a_in_b), rein_b = Rein(kb, b_in_a);
    struct rd_kand {
        int i, j, a, b;
    };
    std::vector<rd_kand> kand;
    std::vector<int> stem(ka.pers.size(), -1);
    for (size_t i = 0; i < ka.pers.size(); ++i) {
        const int j = a_in_b[i];
        if (j < 0 || (!rein_a[i] && !rein_b[size_t(j)]))
            continue;
        const int kind_a = ka.kind[i], kind_b = kb.kind[size_t(j)];
        if (kind_a >= 0 && kind_b >= 0 && ka.pers[size_t(kind_a)] == kb.pers[size_t(kind_b)])
            continue;
        for (int k = kind_a; k >= 0; k = ka.kind[size_t(k)])
            stem[size_t(k)] = int(i);
        bool raak = false;
        for (int k = kind_b; k >= 0 && !raak; k = kb.kind[size_t(k)])
            raak = b_in_a[size_t(k)] >= 0 && stem[size_t(b_in_a[size_t(k)])] == int(i);
        if (!raak)
            kand.push_back({int(i), j, ka.afst[i], kb.afst[size_t(j)]});
    }
    std::sort(kand.begin(), kand.end(), [&](const rd_kand &x, const rd_kand &y) {
        return x.a + x.b != y.a + y.b ? x.a + x.b < y.a + y.b
               : x.a != y.a           ? x.a < y.a
                                      : ka.pers[size_t(x.i)] < ka.pers[size_t(y.i)];
    });

    // A couple of ancestors, reached through the same children, is one
    // relationship.
    struct rd_groe {
        size_t n;
        int tweede;
    };
    std::vector<rd_groe> groe;
    std::unordered_map<uint64_t, size_t> paar;
    for (size_t n = 0; n < kand.size(); ++n) {
        const rd_kand &c = kand[n];
        if (c.a > 0 && c.b > 0) {
            const uint64_t sleu = uint64_t(c.a) << 48 | uint64_t(c.b) << 32 |
                                  uint64_t(ka.pers[size_t(ka.kind[size_t(c.i)])]) << 16 |
                                  kb.pers[size_t(kb.kind[size_t(c.j)])];
            const auto [it, nieuw] = paar.emplace(sleu, groe.size());
            rd_groe *g = nieuw ? nullptr : &groe[it->second];
            if (g && g->tweede < 0 &&
                fami.Paar(ka.pers[size_t(kand[g->n].i)], ka.pers[size_t(c.i)])) {
                g->tweede = c.i;
                continue;
            }
        }
        groe.push_back({n, -1});
    }

    // The ways of the nearest only.
    std::vector<rd_verw> uit;
    meer += groe.size() > MAX_VERW ? groe.size() - MAX_VERW : 0;
    for (size_t n = 0; n < groe.size() && n < MAX_VERW; ++n) {
        const rd_kand &c = kand[groe[n].n];
        rd_verw v;
        v.a = c.a;
        v.b = c.b;
        v.graad = v.a + v.b;
        v.ar_voor = {ka.pers[size_t(c.i)]};
        if (groe[n].tweede >= 0)
            v.ar_voor.push_back(ka.pers[size_t(groe[n].tweede)]);
        const std::vector<uint32_t> la = Lijn(ka, c.i), lb = Lijn(kb, c.j);
        v.ar_pad.assign(la.rbegin(), la.rend());
        v.ar_stap.assign(size_t(v.a), '>');
        v.ar_pad.insert(v.ar_pad.end(), lb.begin() + 1, lb.end());
        v.ar_stap.insert(v.ar_stap.end(), size_t(v.b), '<');
        uit.push_back(std::move(v));
    }
    // Siblings through one parent, when both other parents are known and
    // differ; an unknown parent may well be the same one.
    for (rd_verw &v : uit)
        if (v.a == 1 && v.b == 1 && v.ar_voor.size() == 1) {
            const uint32_t oa = Ande_Oudr(fa, wd_a, v.ar_voor[0]), ob = Ande_Oudr(fa, wd_b, v.ar_voor[0]);
            v.half = oa != 0 && ob != 0 && oa != ob;
        }
    return uit;
}

bool Oudr_Van(const Fami &fa, uint32_t oudr, uint32_t kind)
{
    return fa.Pers_Rec(kind).wd_vadr == oudr || fa.Pers_Rec(kind).wd_moed == oudr;
}

} // namespace

std::vector<rd_verw> Zoek_Verw(const Verw_Fami &fami, uint32_t wd_a, uint32_t wd_b,
                               bool bl_aang, size_t *wd_meer)
{
    const Fami &fa = fami.fa;
    size_t meer = 0;
    if (wd_meer)
        *wd_meer = 0;
    std::vector<rd_verw> uit;
    if (!fa.Pers_Echt(wd_a) || !fa.Pers_Echt(wd_b))
        return uit;
    if (wd_a == wd_b) {
        rd_verw v;
        v.soort = VERW_ZELF;
        v.ar_pad = {wd_a};
        uit.push_back(v);
        return uit;
    }
    uit = Zoek_Bloe(fami, wd_a, wd_b, meer);
    if (!bl_aang) {
        if (wd_meer)
            *wd_meer = meer;
        return uit;
    }

    std::vector<rd_verw> part, pblo, bpar;
    for (const uint32_t ptnr : fami.Ptnr(wd_a)) {
        if (ptnr == wd_b) {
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
        for (rd_verw v : Zoek_Bloe(fami, ptnr, wd_b, meer)) {
            if (v.a == 0 && Oudr_Van(fa, wd_a, v.ar_pad[1]))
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
    for (const uint32_t ptnr : fami.Ptnr(wd_b)) {
        if (ptnr == wd_a)
            continue;
        for (rd_verw v : Zoek_Bloe(fami, wd_a, ptnr, meer)) {
            if (v.b == 0 && Oudr_Van(fa, wd_b, v.ar_pad[size_t(v.a) - 1]))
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
    if (wd_meer)
        *wd_meer = meer;
    return uit;
}

QString Verw_Term(const Fami &fa, const rd_verw &verw, uint8_t taal)
{
    const uint32_t wd_b = verw.ar_pad.empty() ? 0 : verw.ar_pad.back();
    return Verw_Woor(verw.soort, verw.a, verw.b, verw.half, Gesl_Nr(fa.Pers_Rec(wd_b).st_gesl()),
                     taal);
}
