// The wall charts as tidy trees: Walker's layout with Buchheim's
// improvement, linear in the number of boxes. Each parent stands centred
// over its children, subtrees are pushed apart no further than they must.
#include "chart/Kaar_Geom.h"

#include "family/Unit_Fami.h"
#include "family/Unit_Zoek.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{

// One box of the tree. After Eers, x is still relative: the mod of the nodes above has to be
// added, which Twee does. shift and change hold moves that Verp notes and Schuif later spreads.
// thread leads from a childless node to the next one on the outline of a group of subtrees.
struct rd_knoo {
    uint32_t wd_pers = 0;
    int ouder = -1, nr = 0, diep = 0; // nr: place among the siblings, from 1
    int kind = -1, aant = 0;          // the children: aant nodes from kind on
    double x = 0, mod = 0, shift = 0, change = 0;
    int thread = -1, ancestor = 0;
};

// Built breadth first, each node's children added one after another, so
// that they stand side by side in k and need no list of their own.
class Boom
{
public:
    std::vector<rd_knoo> k;
    double d = BOOM_BREE + BOOM_TUSS;

    // Returns the index of the new node. The children of one parent must be added in one go, since
    // Broer, Links and Rechts find them by index alone. o refers into k, so it may not be used
    // after push_back, which can move the nodes.
    int Voeg(uint32_t p, int ouder)
    {
        rd_knoo n;
        n.wd_pers = p;
        n.ouder = ouder;
        n.ancestor = int(k.size());
        if (ouder >= 0) {
            rd_knoo &o = k[size_t(ouder)];
            Q_ASSERT(o.aant == 0 || o.kind + o.aant == n.ancestor);
            n.diep = o.diep + 1;
            n.nr = ++o.aant;
            if (o.kind < 0)
                o.kind = n.ancestor;
        }
        k.push_back(n);
        return n.ancestor;
    }

    // Runs once, after the last Voeg, with the root at index 0: Verd, Verp and Twee add to values
    // left in the nodes, so a second run would start from spoilt ones.
    void Zet()
    {
        if (k.empty())
            return;
        Eers(0);
        Twee(0, 0);
    }

private:
    rd_knoo &K(int i) { return k[size_t(i)]; }
    // The next node down the left outline, as Rechts gives it for the right: a child if there is
    // one, otherwise the thread. -1 means the outline ends here.
    int Links(int v) { return K(v).aant == 0 ? K(v).thread : K(v).kind; }
    int Rechts(int v) { return K(v).aant == 0 ? K(v).thread : K(v).kind + K(v).aant - 1; }
    int Broer(int v) { return K(v).nr > 1 ? v - 1 : -1; }
    int Oudste(int v) { return K(v).nr > 1 ? K(K(v).ouder).kind : -1; }

    // Works from the bottom up: each child's subtree is laid out first and then pushed clear of
    // those to its left, so Verd can rely on finished outlines.
    void Eers(int v)
    {
        if (K(v).aant == 0) {
            const int w = Broer(v);
            K(v).x = w >= 0 ? K(w).x + d : 0;
            return;
        }
        int dflt = K(v).kind;
        for (int w = K(v).kind; w < K(v).kind + K(v).aant; ++w) {
            Eers(w);
            dflt = Verd(w, dflt);
        }
        // The moves noted by Verp must be spread before the middle is taken, or the parent would
        // be centred over old positions.
        Schuif(v);
        const double midd = (K(K(v).kind).x + K(Rechts(v)).x) / 2;
        const int w = Broer(v);
        if (w >= 0) {
            K(v).x = K(w).x + d;
            // mod carries the subtree along under its parent. Children at 0 and d have their
            // middle at d/2; a parent set at d gets mod d/2, which brings them to d/2 and 3d/2.
            K(v).mod = K(v).x - midd;
        } else {
            K(v).x = midd;
        }
    }

    // Walks down the right outline of the subtrees to the left (vil) and the left outline of v
    // (vir), level by level, and moves v wherever they come closer than d. vol and vor follow the
    // outer outlines; sil, sir, sol and sor are the sums of mod along each walk. Returns the
    // sibling to use as dflt for the next child.
    int Verd(int v, int dflt)
    {
        const int w = Broer(v);
        if (w < 0)
            return dflt;
        int vir = v, vor = v, vil = w, vol = Oudste(v);
        double sir = K(v).mod, sor = K(v).mod, sil = K(vil).mod, sol = K(vol).mod;
        while (Rechts(vil) >= 0 && Links(vir) >= 0) {
            vil = Rechts(vil);
            vir = Links(vir);
            vol = Links(vol);
            vor = Rechts(vor);
            K(vor).ancestor = v;
            const double shift = (K(vil).x + sil) - (K(vir).x + sir) + d;
            if (shift > 0) {
                // The sibling whose subtree is in the way. An ancestor mark left from a deeper
                // layout has a different parent, and then dflt stands in for it.
                const int a = K(K(vil).ancestor).ouder == K(v).ouder ? K(vil).ancestor : dflt;
                Verp(a, v, shift);
                // Verp has just raised the mod of v, which both sums already contain.
                sir += shift;
                sor += shift;
            }
            sil += K(vil).mod;
            sir += K(vir).mod;
            sol += K(vol).mod;
            sor += K(vor).mod;
        }
        if (Rechts(vil) >= 0 && Rechts(vor) < 0) {
            // The left side is deeper, so the outline of v continues there. The change to mod
            // makes the sums come out right across the thread; vor has no children that it could
            // move.
            K(vor).thread = Rechts(vil);
            K(vor).mod += sil - sor;
        } else {
            if (Links(vir) >= 0 && Links(vol) < 0) {
                K(vol).thread = Links(vir);
                K(vol).mod += sir - sol;
            }
            // v now reaches at least as deep as all to its left, so the next sibling meets only
            // its outline, and nodes below the walk without a fresh mark count as belonging to v.
            dflt = v;
        }
        return dflt;
    }

    // Moves wr at once and notes the share of the siblings between. wl stands to the left of wr,
    // so n is at least 1.
    void Verp(int wl, int wr, double shift)
    {
        const double n = K(wr).nr - K(wl).nr;
        K(wr).change -= shift / n;
        K(wr).shift += shift;
        K(wl).change += shift / n;
        K(wr).x += shift;
        K(wr).mod += shift;
    }

    void Schuif(int v)
    {
        double shift = 0, change = 0;
        // One pass from right to left spreads all noted moves. If child 4 was moved 30 away from
        // child 1, change is -10 at child 4 and 10 at child 1, so child 3 moves 20, child 2 moves
        // 10 and child 1 stays.
        for (int w = Rechts(v); w >= K(v).kind; --w) {
            K(w).x += shift;
            K(w).mod += shift;
            change += K(w).change;
            shift += K(w).shift + change;
        }
    }

    // Iterative, so that a long line of descent cannot exhaust the stack.
    void Twee(int wortel, double m0)
    {
        std::vector<std::pair<int, double>> stap{{wortel, m0}};
        while (!stap.empty()) {
            // A copy, since pop_back destroys the element. The mod of v goes to its children only,
            // not to v itself.
            const auto [v, m] = stap.back();
            stap.pop_back();
            K(v).x += m;
            for (int w = K(v).kind; w < K(v).kind + K(v).aant; ++w)
                stap.emplace_back(w, m + K(v).mod);
        }
    }
};

// The caller still has to set the height in rect, which Zet_Kaar reads.
rd_vak Boom_Vak(const Fami &fa, uint32_t p)
{
    rd_vak v;
    v.wd_pers = p;
    v.ar_regl << Naam_Pers(fa, p, 1);
    v.st_jaar = Jaar_Pers(fa, p).trimmed();
    return v;
}

// Boxes from the laid-out tree: x from the layout, y per row from the
// rows' heights (from the top, or with bl_omho from the bottom up).
rd_kaar Zet_Kaar(const Boom &b, std::vector<rd_vak> vak, bool bl_omho)
{
    rd_kaar kaar;
    if (b.k.empty())
        return kaar;
    double xmin = 0, xmax = 0;
    int diep = 0;
    for (const rd_knoo &n : b.k) {
        // x can fall below 0: beside a childless sibling at 0, a node with five children stands at
        // d and its first child at -d.
        xmin = std::min(xmin, n.x);
        xmax = std::max(xmax, n.x);
        diep = std::max(diep, n.diep);
    }
    std::vector<int> hoog(size_t(diep) + 1, 0);
    for (size_t i = 0; i < b.k.size(); ++i)
        hoog[size_t(b.k[i].diep)] = std::max(hoog[size_t(b.k[i].diep)], vak[i].rect.height());
    // Rows top to bottom.
    std::vector<int> rijn(size_t(diep) + 1);
    int top = BOOM_TUSS;
    for (int r = 0; r <= diep; ++r) {
        // Upside down, the last generation gets the top row: with diep 2, row 0 holds depth 2.
        const int dp = bl_omho ? diep - r : r;
        rijn[size_t(dp)] = top;
        top += hoog[size_t(dp)] + BOOM_RIJ;
    }
    // The loop has added a BOOM_RIJ below the last row too, which is taken off here.
    kaar.maat = QSize(int(std::lround(xmax - xmin)) + BOOM_BREE + 2 * BOOM_TUSS,
                      top - BOOM_RIJ + BOOM_TUSS);
    for (size_t i = 0; i < b.k.size(); ++i) {
        const rd_knoo &n = b.k[i];
        QRect &r = vak[i].rect;
        const int h = r.height();
        r = QRect(int(std::lround(n.x - xmin)) + BOOM_TUSS, rijn[size_t(n.diep)], BOOM_BREE, h);
        if (bl_omho) // parents' boxes stand on the line above their child
            r.moveTop(rijn[size_t(n.diep)] + hoog[size_t(n.diep)] - h);
    }
    // Connectors: from the parent down to a bar over the children's
    // centres, and from it to each child; upside down for the pedigree.
    kaar.ar_lijn.reserve(3 * b.k.size());
    for (size_t i = 0; i < b.k.size(); ++i) {
        const rd_knoo &n = b.k[i];
        if (n.aant == 0)
            continue;
        const QRect &o = vak[i].rect;
        // Siblings run from left to right in k, so the first and last give the ends of the bar; an
        // only child gives a bar without length.
        const QRect &l = vak[size_t(n.kind)].rect, &rr = vak[size_t(n.kind + n.aant - 1)].rect;
        const int xo = o.x() + BOOM_BREE / 2;
        if (!bl_omho) {
            // QRect::bottom() is the last row inside the box, hence the 1 to start below it.
            const int ym = o.bottom() + 1 + BOOM_RIJ / 2;
            kaar.ar_lijn.emplace_back(xo, o.bottom() + 1, xo, ym);
            kaar.ar_lijn.emplace_back(l.x() + BOOM_BREE / 2, ym, rr.x() + BOOM_BREE / 2, ym);
            for (int c = n.kind; c < n.kind + n.aant; ++c) {
                const QRect &cr = vak[size_t(c)].rect;
                kaar.ar_lijn.emplace_back(cr.x() + BOOM_BREE / 2, ym, cr.x() + BOOM_BREE / 2,
                                          cr.y());
            }
        } else {
            const int ym = o.top() - BOOM_RIJ / 2;
            kaar.ar_lijn.emplace_back(xo, o.top(), xo, ym);
            kaar.ar_lijn.emplace_back(l.x() + BOOM_BREE / 2, ym, rr.x() + BOOM_BREE / 2, ym);
            for (int c = n.kind; c < n.kind + n.aant; ++c) {
                const QRect &cr = vak[size_t(c)].rect;
                kaar.ar_lijn.emplace_back(cr.x() + BOOM_BREE / 2, ym, cr.x() + BOOM_BREE / 2,
                                          cr.bottom() + 1);
            }
        }
    }
    kaar.ar_vak = std::move(vak);
    return kaar;
}

} // namespace

rd_kaar Kaar_Kwar(const Fami &fa, uint32_t wd_pers, int by_gen)
{
    // The person counts as the first generation, so 12 gives at most 4095 boxes.
    by_gen = std::clamp(by_gen, 2, 12);
    Boom b;
    std::vector<rd_vak> vak;
    // Breadth first, so that a person recorded as their own ancestor only
    // repeats names up to the last generation.
    b.Voeg(wd_pers, -1);
    // b.k grows during the loop, so it goes by index, and vak[i] always belongs to node i.
    for (size_t i = 0; i < b.k.size(); ++i) {
        const uint32_t p = b.k[i].wd_pers;
        vak.push_back(Boom_Vak(fa, p));
        vak.back().rect = QRect(0, 0, BOOM_BREE, 34);
        if (b.k[i].diep + 1 >= by_gen)
            continue;
        for (uint32_t o : {fa.Pers_Rec(p).wd_vadr, fa.Pers_Rec(p).wd_moed})
            if (o != 0)
                b.Voeg(o, int(i));
    }
    b.Zet();
    return Zet_Kaar(b, std::move(vak), true);
}

rd_kaar Kaar_Pare(const Fami &fa, uint32_t wd_pers, int by_gen)
{
    by_gen = std::max(by_gen, 1);
    // The tree first, then the boxes in one go.
    Boom b;
    // Each person gets one box, under the parent reached first. This also ends the loop when
    // someone is recorded as their own descendant, as by_gen has no upper limit here.
    std::vector<bool> gezn(size_t(fa.wd_aant_pers) + 2);
    b.Voeg(wd_pers, -1);
    if (wd_pers < gezn.size())
        gezn[wd_pers] = true;
    for (size_t i = 0; i < b.k.size(); ++i) {
        const uint32_t p = b.k[i].wd_pers;
        if (b.k[i].diep + 1 >= by_gen)
            continue;
        for (uint32_t t : fa.Pers_Part(p))
            for (int j = 1; j <= fa.ar_part[t].by_telk && j <= MAX_KIND; ++j) {
                const uint32_t c = fa.ar_part[t].ar_kind[size_t(j)];
                if (fa.Pers_Echt(c) && !gezn[c]) {
                    gezn[c] = true;
                    b.Voeg(c, int(i));
                }
            }
    }
    std::vector<rd_vak> vak;
    vak.reserve(b.k.size());
    for (const rd_knoo &n : b.k) {
        const uint32_t p = n.wd_pers;
        vak.push_back(Boom_Vak(fa, p));
        rd_vak &v = vak.back();
        for (uint32_t t : fa.Pers_Part(p)) {
            const rd_part &r = fa.ar_part[t];
            const uint32_t ptnr = r.wd_cod1 == p ? r.wd_cod2 : r.wd_cod1;
            v.ar_regl << QStringLiteral("x ") + Naam_Pers(fa, ptnr, 1);
            // Every partner gets a line, but wd_part keeps only the first one that is not 0.
            if (v.wd_part == 0)
                v.wd_part = ptnr;
        }
        // A name with two partners makes three lines, so a height of 12 * 4 + 8 = 56.
        v.rect = QRect(0, 0, BOOM_BREE, 12 * int(v.ar_regl.size() + 1) + 8);
    }
    b.Zet();
    return Zet_Kaar(b, std::move(vak), false);
}
