/*
 * Paints made-up portraits, couples, a house, a windmill, a mountain lake and two flags with
 * QPainter. For a person, Maak_Uite turns the record and the year into an appearance, Maak_Hoof
 * turns that into head measurements, and Teke_Figu stacks the drawing helpers from back to front.
 * The choices come from Dobb generators seeded with hashes or a given seed, so repeating a call
 * repeats the picture, and adding or moving a draw shifts the later ones of that generator. Scenes
 * are drawn in fixed units that Zet_Pntr scales to the image; those dated before 1955 go through
 * Maak_Oud last.
 */
#include "tools/Teke_Foto.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QtMath>
#include <algorithm>
#include <cmath>

// Adds a fixed step to the state and scrambles a copy of it; the unsigned arithmetic wraps around
// by design. Reel and Tuss below each take one value from here, so the number of calls made so far
// decides what a later call returns.
uint64_t Dobb::Getl()
{
    // splitmix64
    uint64_t z = (m_stat += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Keeps the upper 53 bits, as many as a double holds exactly, and divides by 2 to the power 53.
// The result runs from 0 up to but not including 1, which code that turns it into a table index
// relies on.
double Dobb::Reel()
{
    return double(Getl() >> 11) * (1.0 / 9007199254740992.0);
}

// Both ends can come out: Tuss(0, 8) takes the value modulo 9 and gives 0 to 8. tot must not lie
// below van; at van - 1 the divisor would be zero.
int Dobb::Tuss(int van, int tot)
{
    return van + int(Getl() % uint64_t(tot - van + 1));
}

// FNV-1a taken over UTF-16 units instead of bytes, followed by one generator step to spread the
// bits. zout changes the starting value, so one person code can feed separate series: 1 for the
// lasting features, 7 for the portrait year, 1000 and up for a single photograph. Changing a salt
// changes the pictures that depend on it.
uint64_t Hash_Text(const QString &st_text, uint64_t zout)
{
    uint64_t h = 0xCBF29CE484222325ull ^ (zout * 0x100000001B3ull);
    for (const QChar c : st_text) {
        h ^= c.unicode();
        h *= 0x100000001B3ull;
    }
    Dobb meng(h);
    return meng.Getl();
}

int Jaar_Datm(const QString &st_datm)
{
    bool ok = false;
    const int jaar = st_datm.right(4).toInt(&ok);
    return ok && jaar > 0 ? jaar : 0;
}

// Chooses the year a portrait was taken from the dates of birth and death. The generator is seeded
// from the code with its own salt, so the same record keeps its year and the face drawn in
// Maak_Uite is not affected.
int Jaar_Port(const rd_pers &p)
{
    Dobb d(Hash_Text(p.st_code(), 7));
    const int gebo = Jaar_Datm(p.st_gebo());
    int over = Jaar_Datm(p.st_over());
    // Without a birth year there is no age to respect: the picture falls 0 to 8 years before the
    // death, or in JAAR_NU when that is unknown too.
    if (gebo == 0)
        return over ? over - d.Tuss(0, 8) : JAAR_NU;
    // Born so long ago that an empty date of death only means it is unknown.
    if (over == 0 && gebo < JAAR_NU - 100)
        over = gebo + d.Tuss(60, 80);
    // Here over is still 0 only for someone taken to be alive, who gets a recent picture. Born
    // 1900 and died 1970 gives 1962 to 1970 at this point, which the limit below brings back to
    // 1954.
    int jaar = over ? over - d.Tuss(0, 8) : JAAR_NU - d.Tuss(0, 3);
    // The old ones only have photographs from the time of paper prints.
    if (gebo < 1925)
        jaar = std::min(jaar, 1954);
    // Keeps the photograph at least a year after the birth, but not past the death. For someone
    // born and died in 1950 the draw above may give 1942; the lower limit is min(1951, 1950), so
    // the result is 1950.
    return std::max(jaar, std::min(gebo + 1, over ? over : JAAR_NU));
}

namespace {

double Klem(double x, double van, double tot)
{
    return std::min(std::max(x, van), tot);
}

// Mixes a into b channel by channel, alpha included. t is clamped first, so callers may pass an
// age ratio that runs below 0 or past 1: they then get exactly a or exactly b.
QColor Meng(const QColor &a, const QColor &b, double t)
{
    t = Klem(t, 0, 1);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// Works on its own copy of the colour and replaces the alpha value instead of multiplying it; the
// caller's colour stays as it was.
QColor Doork(QColor k, int alfa)
{
    k.setAlpha(alfa);
    return k;
}

// Hair style. LANG, BOBY, KNOT and VLCH also have a part behind the head in Teke_Haar_Acht; the
// others exist only in Teke_Haar_Voor. A new value needs a case in the front drawing, or its path
// stays empty and clips away the strokes too.
enum Kaps { KORT, SCHT, KRUL, KAAL, LANG, BOBY, KNOT, PERM, VLCH };
// Clothing. The value sets the neckline in Lijf_Pad and the details in Teke_Lijf, and the two have
// to fit each other. BLOU and VHAL have a neckline but no further details; JURK, BLOU and VHAL
// also get the wide patch of skin.
enum Kled { TRUI, HEMD, PAK, BLOU, VHAL, HOOG, JURK };

// How one person looks on one photograph.
struct rd_uite {
    bool bl_man = true;
    // Age in years on this photograph. Below 13 the figure counts as a child everywhere: head
    // shape, eye size, mouth, hair length and lips follow that limit.
    int wd_leef = 40;
    int wd_jaar = JAAR_NU;
    QColor kl_huid, kl_haar, kl_oog, kl_kled, kl_lip, kl_bril;
    Kaps by_kaps = KORT;
    Kled by_kled = TRUI;
    bool bl_bril = false, bl_snor = false, bl_baar = false, bl_lach = false;
    bool bl_ketn = false, bl_blos = false, bl_trou = false;
    // Half the width of the head, the fullness of the chin as a fraction of that half width, and
    // the tilt of the head in degrees. Maak_Uite varies the tilt between photographs; the other
    // two stay with the person.
    double db_bree = 54, db_kaak = 0.5, db_kant = 0;
};

// Where the head sits in the 240 x 360 frame every figure is drawn in.
struct rd_hoof {
    // y grows downwards. top is the crown, onde the chin, ey the eye line, ym the mouth and nek
    // the line where the clothes begin; w is half the head's width. Maak_Hoof sets ey, ym, onde
    // and nek anew from top and h, so changing those defaults alone has no effect on a figure.
    double cx = 120, top = 72, h = 146, w = 54, ey = 140, ym = 187, onde = 218, nek = 255;
    double s = 1; // shoulder width, smaller for children
};

// Ordered from light to dark. Maak_Uite computes an index from 0 to 5 for this table itself, so
// its length and that calculation have to change together.
const QColor ar_huid[] = {{255, 226, 200}, {250, 214, 184}, {242, 200, 166},
                          {232, 184, 146}, {210, 156, 116}, {172, 118, 84}};
// Adding or removing a colour changes the remainder in Kies and so gives many people another hair
// colour. Later features stay as they are, because the pick still uses one draw.
const QColor ar_haar[] = {{232, 204, 136}, {196, 156, 96}, {156, 108, 62}, {114, 74, 44},
                          {74, 48, 32},    {38, 32, 32},   {172, 84, 44}};
const QColor ar_oog[] = {{70, 122, 190}, {108, 140, 162}, {86, 138, 88}, {142, 110, 58},
                         {98, 60, 36}};
// Kies takes the length from the table. These are the colours for children outside weddings, for
// adults from 1955 on and not in a suit; the dark table below serves suits and the years before
// that.
const QColor ar_kled_nieu[] = {{40, 60, 110},  {130, 36, 52},  {40, 100, 70},  {30, 120, 130},
                               {200, 160, 50}, {120, 124, 132}, {120, 160, 210}, {226, 110, 90},
                               {110, 70, 140}, {70, 100, 150},  {180, 60, 100}, {90, 130, 60}};
const QColor ar_kled_oud[] = {{30, 30, 34}, {58, 58, 64}, {70, 50, 36}, {34, 40, 70}, {40, 60, 46}};
const QColor ar_lip[] = {{204, 96, 106}, {186, 50, 62}, {200, 124, 116}};

// The array length is deduced from the argument, so a table can grow without a count to keep up.
// It returns a reference into the table and takes one value from the generator.
template <typename T, size_t N>
const T &Kies(Dobb &d, const T (&ar)[N])
{
    return ar[size_t(d.Tuss(0, int(N) - 1))];
}

// Turns a record and a year into a complete appearance. The lasting features come from vast, which
// does not know the year; what may differ from one photograph to the next comes from foto. The
// choices named keus_ are drawn once and compared later with limits that depend on age and year,
// so a person changes gradually instead of getting a new look.
rd_uite Maak_Uite(const rd_pers &p, int jaar, bool bl_trou)
{
    // Drawn in a fixed order, so a person keeps the same face at every age.
    Dobb vast(Hash_Text(p.st_code(), 1));
    // The power pulls the draw towards the light end of ar_huid: 0.5 becomes about 0.29, times six
    // is 1.72, so index 1 where an even spread would give 3. The upper bound keeps the index
    // inside the table.
    const int by_huid = std::min(5, int(std::floor(std::pow(vast.Reel(), 1.8) * 6)));
    const QColor kl_haar = Kies(vast, ar_haar);
    const QColor kl_oog = Kies(vast, ar_oog);
    const double db_bree = vast.Reel(50, 57);
    const double db_kaak = vast.Reel(0.44, 0.56);
    // Drawn for everyone, also where it will not be used, such as the beard for a woman. Moving
    // these draws into the branches below would make the later features depend on sex or age.
    const double keus_kaps = vast.Reel(), keus_bril = vast.Reel(), keus_baar = vast.Reel();
    const double keus_kaal = vast.Reel(), db_gri = vast.Reel(0.8, 1.25);
    const bool bl_krul = vast.Kans(0.15);
    const QColor kl_lip = Kies(vast, ar_lip);
    const QColor kl_bril = vast.Kans(0.5) ? QColor(40, 36, 36) : QColor(120, 80, 40);
    const double keus_kled = vast.Reel();

    // The year is part of this seed: tilt, smile, necklace and clothes colour differ between
    // years, while the same person in the same year looks the same on each picture.
    Dobb foto(Hash_Text(p.st_code(), 1000 + uint64_t(std::max(jaar, 0))));
    rd_uite u;
    // Only "V" gives a woman; an empty or other value is drawn as a man.
    u.bl_man = p.st_gesl() != QLatin1String("V");
    u.wd_jaar = jaar;
    u.bl_trou = bl_trou;
    const int gebo = Jaar_Datm(p.st_gebo());
    // Born 1900 and photographed in 1954 gives 54; the result is kept within 1 to 99. With an
    // unknown birth year the clothes draw doubles as an age from 30 to 64, so no extra draw is
    // needed.
    u.wd_leef = gebo ? int(Klem(jaar - gebo, 1, 99)) : 30 + int(keus_kled * 35);
    const int leef = u.wd_leef;
    const bool kind = leef < 13;
    u.kl_huid = ar_huid[by_huid];
    u.kl_oog = kl_oog;
    // Men and children get a darker shade of their own skin as lip colour; the palette colour is
    // for women from 13 on.
    u.kl_lip = u.bl_man || kind ? u.kl_huid.darker(135) : kl_lip;
    u.kl_bril = kl_bril;
    u.db_bree = db_bree;
    u.db_kaak = db_kaak + (u.bl_man ? 0.08 : 0);
    u.db_kant = foto.Reel(-4, 4);

    // Grey from the mid-forties on, white in old age; children are a bit fairer.
    QColor haar = kind ? kl_haar.lighter(115) : kl_haar;
    // With db_gri at 1 the hair starts to turn at 42, is half grey at 57 and fully grey at 72. The
    // personal factor of 0.8 to 1.25 moves that last point to between about 80 and 66.
    const double gri = Klem((leef - 42) / 30.0 * db_gri, 0, 1);
    haar = Meng(haar, QColor(176, 174, 170), gri);
    // A second mix on top of the grey: at 77 half way to white and at 84 fully white for a factor
    // of 1. Beyond that Meng holds the ratio at 1.
    if (leef > 70)
        haar = Meng(haar, QColor(238, 236, 230), (leef - 70) / 14.0 * db_gri);
    u.kl_haar = haar;

    // Below 4 both sexes get the same hair. The tests run from young to old, and a later branch
    // counts on the earlier ages being gone.
    if (leef < 4) {
        u.by_kaps = KORT;
    } else if (kind) {
        if (u.bl_man)
            u.by_kaps = bl_krul ? KRUL : KORT;
        else
            u.by_kaps = keus_kaps < 0.4 ? VLCH : keus_kaps < 0.75 ? LANG : BOBY;
    } else if (u.bl_man) {
        // The limit rises with age, 0.2 at 57 and 0.5 at 75, while keus_kaal stays the same for
        // the person. Someone who is bald on one photograph is therefore bald on the later ones as
        // well.
        if (leef > 45 && keus_kaal < (leef - 45) / 60.0)
            u.by_kaps = KAAL;
        else if (bl_krul)
            u.by_kaps = KRUL;
        else if (jaar < 1965)
            u.by_kaps = SCHT;
        else
            u.by_kaps = keus_kaps < 0.5 ? KORT : SCHT;
    } else {
        // Fashion goes before age here: before 1935 every woman from 13 on wears KNOT, and only
        // after that do age and the personal draw decide.
        if (jaar < 1935)
            u.by_kaps = KNOT;
        else if (leef > 58)
            u.by_kaps = keus_kaps < 0.6 ? PERM : keus_kaps < 0.85 ? BOBY : KNOT;
        else if (jaar < 1965)
            u.by_kaps = keus_kaps < 0.5 ? PERM : BOBY;
        else
            u.by_kaps = bl_krul ? PERM : keus_kaps < 0.5 ? LANG : BOBY;
    }

    // The same draw is held against a higher limit after 50. With 0.30 someone has no glasses at
    // 40 but does at 51; with 0.10 the glasses are there from 9 on.
    u.bl_bril = leef >= 9 && keus_bril < (leef > 50 ? 0.45 : 0.18);
    const double baar = jaar < 1930 ? 2.0 : 1.0;
    // The beard below uses the same draw with a smaller limit, so from 25 on each man with a beard
    // has the moustache too. Before 1930 both limits double, to 0.44 and 0.20.
    u.bl_snor = u.bl_man && leef >= 20 && keus_baar < 0.22 * baar;
    u.bl_baar = u.bl_man && leef >= 25 && keus_baar < 0.10 * baar;
    // Before 1950 nobody smiles with an open mouth, and Kans is then not called at all. The draws
    // after it may differ for that reason, but the year is part of the seed, so the result stays
    // repeatable.
    u.bl_lach = jaar >= 1950 && foto.Kans(0.4);
    u.bl_blos = !u.bl_man || kind;
    u.bl_ketn = !u.bl_man && leef >= 16 && foto.Kans(0.45);

    // The same limit as for Maak_Oud in the picture functions: dark clothes go together with the
    // brown prints.
    const bool oud = jaar < 1955;
    // A wedding goes before age and period: the suit or the white dress is fixed and takes no
    // colour from foto.
    if (bl_trou) {
        u.by_kled = u.bl_man ? PAK : JURK;
        u.kl_kled = u.bl_man ? QColor(34, 34, 40) : QColor(250, 248, 242);
    } else if (kind) {
        u.by_kled = u.bl_man ? TRUI : BLOU;
        u.kl_kled = Kies(foto, ar_kled_nieu);
    } else if (u.bl_man) {
        if (oud)
            u.by_kled = PAK;
        else
            u.by_kled = keus_kled < 0.35 ? TRUI : keus_kled < 0.75 ? HEMD : PAK;
        // A suit is dark in any year; other men's clothes follow the period. Either way one colour
        // is drawn.
        u.kl_kled = oud || u.by_kled == PAK ? Kies(foto, ar_kled_oud) : Kies(foto, ar_kled_nieu);
    } else {
        if (jaar < 1935)
            u.by_kled = HOOG;
        else
            u.by_kled = keus_kled < 0.6 ? BLOU : VHAL;
        u.kl_kled = oud ? Kies(foto, ar_kled_oud) : Kies(foto, ar_kled_nieu);
    }
    return u;
}

// Derives the positions of the face from the head width and the age. For an adult the eyes are at
// 72 + 73 = 145, the chin at 218, the mouth at about 187 and the collar line at 255. The drawing
// helpers read these values and keep no positions of their own for them.
rd_hoof Maak_Hoof(const rd_uite &u)
{
    rd_hoof k;
    k.w = u.db_bree;
    if (u.wd_leef < 13) {
        // A child's head is rounder, its eyes sit lower and its shoulders are narrow.
        k.w += 3;
        k.h = 132;
        k.top = 92;
        k.ey = k.top + 0.56 * k.h;
        // Shoulder width grows with the years: 0.74 + 6 * 0.014 is 0.824 for a child of six. From
        // 13 on the default of 1 applies.
        k.s = 0.74 + u.wd_leef * 0.014;
    } else {
        k.ey = k.top + 0.5 * k.h;
    }
    // top and h must be final here, since chin, mouth and collar line follow from them in that
    // order.
    k.onde = k.top + k.h;
    k.ym = k.ey + (k.onde - k.ey) * 0.58;
    k.nek = k.onde + 37;
    return k;
}

// The outline of the face, clockwise from the crown in four curves, widest at 45 percent of its
// height. kaak places the control points beside the chin, so a larger value gives a broader jaw.
// groo pushes the outline out on each side, which the beard uses to reach past the face.
QPainterPath Gezi_Pad(const rd_hoof &k, double kaak, double groo = 0)
{
    const double cx = k.cx, T = k.top - groo, B = k.onde + groo, w = k.w + groo;
    const double h = B - T, mid = T + 0.45 * h;
    QPainterPath p(QPointF(cx, T));
    p.cubicTo(cx + w * 0.6, T, cx + w, T + h * 0.2, cx + w, mid);
    p.cubicTo(cx + w, mid + h * 0.26, cx + w * kaak, B, cx, B);
    p.cubicTo(cx - w * kaak, B, cx - w, mid + h * 0.26, cx - w, mid);
    p.cubicTo(cx - w, T + h * 0.2, cx - w * 0.6, T, cx, T);
    p.closeSubpath();
    return p;
}

// The hair over the skull: outer edge over the top, inner edge the hair line,
// a little higher at the temples.
QPainterPath Kap_Pad(const rd_hoof &k, double vol, double lijn, double zijd, double uitw,
                     double tmpl)
{
    // hl is the height of the hair line in the middle and ht that at the temples. vol lifts the
    // hair above the crown, uitw pushes the sides outwards and zijd is the height where they end.
    // For an adult KORT gives hl = 72 + 22 = 94 and ht = 102.
    const double cx = k.cx, T = k.top, w = k.w, hl = T + lijn, ht = hl + tmpl;
    QPainterPath p(QPointF(cx - w - uitw, zijd));
    p.cubicTo(cx - w - uitw - 4, T + 4, cx - w * 0.7, T - vol, cx, T - vol);
    p.cubicTo(cx + w * 0.7, T - vol, cx + w + uitw + 4, T + 4, cx + w + uitw, zijd);
    // The outer edge ends at the right side; from here the path returns along the hair line to the
    // left. The region between the two edges is the hair, so the face stays open below it.
    p.lineTo(cx + w - 4, zijd);
    p.cubicTo(cx + w - 3, ht + 16, cx + w * 0.85, ht, cx + w * 0.66, ht);
    p.cubicTo(cx + w * 0.4, ht, cx + w * 0.3, hl, cx, hl);
    p.cubicTo(cx - w * 0.3, hl, cx - w * 0.4, ht, cx - w * 0.66, ht);
    p.cubicTo(cx - w * 0.85, ht, cx - w + 3, ht + 16, cx - w + 4, zijd);
    p.closeSubpath();
    return p;
}

QPainterPath Krul_Rand(const rd_hoof &k, double vol, double onde, double r, double uitw)
{
    // Little circles along the outer edge of the hair.
    QPainterPath p;
    // The circles lie on the upper half of an ellipse around the point (cx, onde). ry is chosen so
    // that its top falls at k.top - vol, the same height Kap_Pad uses when it is given the same
    // vol.
    const double rx = k.w + uitw, ry = (onde - (k.top - vol));
    const double cy = onde;
    for (int i = 0; i <= 14; ++i) {
        // Runs from pi to two pi in fourteen steps. The sine is negative there and y grows
        // downwards, so the row goes from the left over the top to the right, with the eighth
        // circle at the highest point.
        const double a = M_PI * (1.0 + i / 14.0);
        const double x = k.cx + rx * std::cos(a), y = cy + ry * std::sin(a);
        p.addEllipse(QPointF(x, y), r, r);
    }
    return p;
}

// Shared by hair, beard and moustache. The gradient is tied to the head and not to the path, so
// the separate pieces are lit alike from the upper left. It leaves its own pen and brush on the
// painter; what is drawn next has to set them again.
void Vul_Haar(QPainter &pt, const QPainterPath &pad, const QColor &kl, const rd_hoof &k)
{
    QLinearGradient g(k.cx - k.w, k.top - 20, k.cx + k.w * 0.6, k.onde);
    g.setColorAt(0, kl.lighter(118));
    g.setColorAt(0.5, kl);
    g.setColorAt(1, kl.darker(125));
    pt.setPen(QPen(kl.darker(135), 1.2));
    pt.setBrush(g);
    pt.drawPath(pad);
}

// The part of the hair that hangs behind the head. Teke_Figu calls it before body and face, which
// then cover its middle, so these shapes may run right across the head.
void Teke_Haar_Acht(QPainter &pt, const rd_uite &u, const rd_hoof &k)
{
    const double cx = k.cx, T = k.top, w = k.w;
    QPainterPath p;
    switch (u.by_kaps) {
    case LANG: {
        // Long hair ends 10 units below the collar line on a child and 40 on an adult; the strands
        // in Teke_Haar_Voor use a shorter length with the same split.
        const double onde = u.wd_leef < 13 ? k.nek + 10 : k.nek + 40;
        p.moveTo(cx - w - 10, T + 30);
        p.cubicTo(cx - w - 20, T + 100, cx - w - 24, onde - 60, cx - w - 30, onde);
        p.quadTo(cx, onde + 16, cx + w + 30, onde);
        p.cubicTo(cx + w + 24, onde - 60, cx + w + 20, T + 100, cx + w + 10, T + 30);
        p.closeSubpath();
        break;
    }
    case BOBY:
        p.moveTo(cx - w - 12, T + 30);
        p.cubicTo(cx - w - 20, T + 90, cx - w - 18, k.onde - 10, cx - w - 10, k.onde + 4);
        p.quadTo(cx, k.onde + 12, cx + w + 10, k.onde + 4);
        p.cubicTo(cx + w + 18, k.onde - 10, cx + w + 20, T + 90, cx + w + 12, T + 30);
        p.closeSubpath();
        break;
    case KNOT:
        p.addEllipse(QPointF(cx, T - 10), 24, 20);
        break;
    case VLCH:
        // z is the side, -1 for left and 1 for right. Multiplying the offsets by it mirrors a
        // shape around the middle of the face, a method used throughout the figure.
        for (int z = -1; z <= 1; z += 2) {
            QPainterPath staa;
            staa.addEllipse(QPointF(cx + z * (w + 20), k.ey + 14), 16, 36);
            p = p.united(staa);
        }
        break;
    // The other styles have nothing behind the head; returning here avoids filling an empty path.
    default:
        return;
    }
    Vul_Haar(pt, p, u.kl_haar, k);
    if (u.by_kaps == VLCH) {
        // Hair ties.
        pt.setPen(Qt::NoPen);
        pt.setBrush(QColor(220, 60, 90));
        for (int z = -1; z <= 1; z += 2)
            pt.drawEllipse(QPointF(cx + z * (w + 14), k.ey - 20), 6, 6);
    }
}

// Draws the hair over the finished face. The switch only builds the path p; after it p is first
// filled and then serves as the clip for the strokes, so strokes and shine cannot stray onto the
// face.
void Teke_Haar_Voor(QPainter &pt, const rd_uite &u, const rd_hoof &k)
{
    const double cx = k.cx, T = k.top, w = k.w;
    // The sides of most styles end at 44 percent of the head's height: 72 + 0.44 * 146 is about
    // 136 for an adult, just above the eyes at 145.
    const double zijd = k.top + 0.44 * k.h;
    QPainterPath p;
    switch (u.by_kaps) {
    case KORT:
        p = Kap_Pad(k, 10, 22, zijd, 3, 8);
        break;
    case SCHT:
        p = Kap_Pad(k, 14, 24, zijd, 4, 6);
        break;
    case KRUL:
        // Cap and curls are united into one shape, so no outline shows between the circles.
        p = Kap_Pad(k, 16, 22, zijd, 6, 6).united(Krul_Rand(k, 16, zijd, 9, 6));
        break;
    case KAAL:
        // No cap here, just a patch of hair beside each ear. The crown stays bare and gets its
        // shine in Teke_Gezi.
        for (int z = -1; z <= 1; z += 2) {
            QPainterPath zy;
            zy.moveTo(cx + z * (w - 6), T + 40);
            zy.cubicTo(cx + z * (w + 12), T + 44, cx + z * (w + 8), T + 70, cx + z * (w + 4), zijd + 6);
            zy.lineTo(cx + z * (w - 3), zijd + 6);
            zy.cubicTo(cx + z * (w - 1), T + 70, cx + z * (w - 2), T + 54, cx + z * (w - 6), T + 40);
            zy.closeSubpath();
            p = p.united(zy);
        }
        break;
    case LANG: {
        p = Kap_Pad(k, 14, 16, zijd, 10, 26);
        // Strands falling beside the face, over the ears.
        const double onde = u.wd_leef < 13 ? k.nek : k.nek + 26;
        // United with the cap, so that hair and strands share one outline and one gradient.
        for (int z = -1; z <= 1; z += 2) {
            QPainterPath st;
            st.moveTo(cx + z * (w + 10), T + 30);
            st.cubicTo(cx + z * (w + 16), T + 90, cx + z * (w + 18), onde - 50, cx + z * (w + 26), onde);
            st.lineTo(cx + z * (w - 2), onde - 30);
            st.cubicTo(cx + z * (w + 2), k.ey + 20, cx + z * (w - 2), T + 60, cx + z * (w - 8), T + 34);
            st.closeSubpath();
            p = p.united(st);
        }
        break;
    }
    case BOBY: {
        // A straight fringe and sides down to the chin.
        p.moveTo(cx - w - 12, k.onde);
        p.cubicTo(cx - w - 18, T + 20, cx - w * 0.7, T - 16, cx, T - 16);
        p.cubicTo(cx + w * 0.7, T - 16, cx + w + 18, T + 20, cx + w + 12, k.onde);
        p.quadTo(cx + w + 2, k.onde + 2, cx + w - 6, k.onde - 8);
        p.cubicTo(cx + w + 2, k.ey, cx + w - 2, T + 50, cx + w * 0.7, T + 0.27 * k.h);
        p.quadTo(cx, T + 0.31 * k.h, cx - w * 0.7, T + 0.27 * k.h);
        p.cubicTo(cx - w + 2, T + 50, cx - w - 2, k.ey, cx - w + 6, k.onde - 8);
        p.quadTo(cx - w - 2, k.onde + 2, cx - w - 12, k.onde);
        p.closeSubpath();
        break;
    }
    case KNOT:
        p = Kap_Pad(k, 8, 18, zijd - 4, 3, 12);
        break;
    case PERM:
        p = Kap_Pad(k, 20, 22, zijd + 6, 10, 8).united(Krul_Rand(k, 20, zijd + 6, 11, 10));
        break;
    case VLCH:
        p = Kap_Pad(k, 10, 18, zijd, 5, 14);
        break;
    }
    Vul_Haar(pt, p, u.kl_haar, k);

    // Curls and strands: a few darker strokes give the hair its texture.
    pt.save();
    pt.setClipPath(p);
    pt.setBrush(Qt::NoBrush);
    pt.setPen(QPen(Doork(u.kl_haar.darker(140), 120), 1.4, Qt::SolidLine, Qt::RoundCap));
    if (u.by_kaps == KRUL || u.by_kaps == PERM) {
        // A generator of its own, seeded with the year, keeps these strokes out of the draws that
        // decide the appearance. Figures from the same year start from the same series.
        Dobb d(Hash_Text(QString::number(u.wd_jaar), 3));
        for (int i = 0; i < 26; ++i) {
            const QPointF m(cx + d.Reel(-w - 8, w + 8), d.Reel(T - 14, T + 60));
            // QPainter counts angles in sixteenths of a degree, hence the factor 16 here and in
            // the other arcs. A curl is an arc of 200 degrees with a random start.
            pt.drawArc(QRectF(m.x() - 6, m.y() - 6, 12, 12), d.Tuss(0, 360) * 16, 200 * 16);
        }
    } else if (u.by_kaps == SCHT) {
        // Combed over from a parting on the left.
        const double sx = cx - w * 0.45;
        // From one parting the long strokes sweep to the right and short ones go left; a growing i
        // moves both down over the head, and the clip cuts off what runs too far.
        for (int i = 0; i < 6; ++i) {
            QPainterPath lyn(QPointF(sx + 2, T - 6 + i * 4));
            lyn.quadTo(cx + w * 0.2, T - 10 + i * 7, cx + w + 2, T + 14 + i * 9);
            pt.drawPath(lyn);
            pt.drawLine(QPointF(sx - 2, T - 4 + i * 5), QPointF(cx - w - 2, T + 16 + i * 8));
        }
        pt.setPen(QPen(u.kl_haar.darker(170), 1.6, Qt::SolidLine, Qt::RoundCap));
        pt.drawLine(QPointF(sx + 2, T - 14), QPointF(sx, T + 20));
    } else if (u.by_kaps != KAAL) {
        for (int i = -3; i <= 3; ++i) {
            QPainterPath lyn;
            lyn.moveTo(cx + i * 10, T - 12);
            lyn.quadTo(cx + i * 16, T + 6, cx + i * 20 + (i < 0 ? -6 : 6), T + 34);
            pt.drawPath(lyn);
        }
    }
    // Shine on top.
    pt.setPen(QPen(Doork(u.kl_haar.lighter(160), 90), 5, Qt::SolidLine, Qt::RoundCap));
    // From 100 to 150 degrees, counted anticlockwise from the right, so the shine lies left of the
    // top, on the side the light comes from.
    pt.drawArc(QRectF(cx - w * 0.7, T - 6, w * 1.1, 50), 100 * 16, 50 * 16);
    // Lifts the clip before the parting is drawn, whose upper end may lie outside the hair.
    pt.restore();

    if (u.by_kaps == KNOT || u.by_kaps == BOBY || u.by_kaps == LANG) {
        // The parting.
        pt.setPen(QPen(u.kl_haar.darker(150), 1.2));
        pt.drawLine(QPointF(cx + 4, T - 8), QPointF(cx + 3, T + 14));
    }
}

// The outline of the clothes, from the left of the neck over the shoulder and down, and back up on
// the right. It ends 260 units below the collar line, beyond the lower edge in the portrait, so no
// hem comes into view. Widths are multiplied by k.s, except the neck opening.
QPainterPath Lijf_Pad(const rd_uite &u, const rd_hoof &k)
{
    const double cx = k.cx, s = k.s, n = k.nek;
    const double hals = u.by_kled == JURK ? 40 : 27;
    QPainterPath p(QPointF(cx - hals, n));
    p.cubicTo(cx - 50 * s, n + 12, cx - 95 * s, n + 12, cx - 108 * s, n + 44);
    p.cubicTo(cx - 116 * s, n + 80, cx - 118 * s, n + 140, cx - 120 * s, n + 260);
    p.lineTo(cx + 120 * s, n + 260);
    p.cubicTo(cx + 118 * s, n + 140, cx + 116 * s, n + 80, cx + 108 * s, n + 44);
    p.cubicTo(cx + 95 * s, n + 12, cx + 50 * s, n + 12, cx + hals, n);
    // The path has arrived at the right of the neck. The curved necklines return to the left
    // themselves; the pointed ones go to the middle only, and closeSubpath adds the second
    // straight edge back to the start.
    switch (u.by_kled) {
    case TRUI:
        p.quadTo(cx, n + 20, cx - hals, n);
        break;
    case HEMD:
        p.lineTo(cx, n + 40);
        break;
    case PAK:
        p.lineTo(cx, n + 80);
        break;
    case BLOU:
    case JURK:
        p.quadTo(cx, n + 50, cx - hals, n);
        break;
    case VHAL:
        p.lineTo(cx, n + 52);
        break;
    case HOOG:
        p.quadTo(cx, n + 6, cx - hals, n);
        break;
    }
    p.closeSubpath();
    return p;
}

// Draws neck, clothes, details of the clothes and necklace in that order, each covering the rough
// edge of the one before. The face comes later and covers the top of the neck.
void Teke_Lijf(QPainter &pt, const rd_uite &u, const rd_hoof &k)
{
    const double cx = k.cx, n = k.nek;
    // Neck first: the clothes cover its lower end.
    QLinearGradient gn(0, k.onde - 30, 0, n + 40);
    gn.setColorAt(0, u.kl_huid.darker(128));
    gn.setColorAt(0.45, u.kl_huid.darker(108));
    gn.setColorAt(1, u.kl_huid);
    pt.setPen(Qt::NoPen);
    pt.setBrush(gn);
    // Half the width of the neck: 24 for a man, 21 for a woman, about 21 for a boy and 18 for a
    // girl.
    const double nb = 21 * (u.wd_leef < 13 ? 0.85 : 1.0) + (u.bl_man ? 3 : 0);
    QPainterPath nek(QPointF(cx - nb, k.onde - 40));
    nek.lineTo(cx - nb - 2, n + 6);
    nek.quadTo(cx, n + 70, cx + nb + 2, n + 6);
    nek.lineTo(cx + nb, k.onde - 40);
    nek.closeSubpath();
    // Replaces the plain neck by a wider patch of skin that reaches 70 units below the collar
    // line. The clothes are painted over it, so the neckline from Lijf_Pad decides how much
    // remains visible.
    if (u.by_kled == JURK || u.by_kled == BLOU || u.by_kled == VHAL) {
        // Open neckline: skin down to the collar bones.
        nek = QPainterPath(QPointF(cx - nb, k.onde - 40));
        nek.lineTo(cx - nb - 4, n - 4);
        nek.cubicTo(cx - 60, n + 8, cx - 60, n + 60, cx, n + 70);
        nek.cubicTo(cx + 60, n + 60, cx + 60, n + 8, cx + nb + 4, n - 4);
        nek.lineTo(cx + nb, k.onde - 40);
        nek.closeSubpath();
    }
    pt.drawPath(nek);

    const QPainterPath lijf = Lijf_Pad(u, k);
    QLinearGradient gl(0, n, 0, n + 120);
    gl.setColorAt(0, u.kl_kled.lighter(118));
    gl.setColorAt(1, u.kl_kled.darker(112));
    pt.setBrush(gl);
    pt.setPen(QPen(u.kl_kled.darker(140), 1.2));
    pt.drawPath(lijf);
    // Folds at the arms.
    pt.setPen(QPen(Doork(u.kl_kled.darker(150), 110), 2, Qt::SolidLine, Qt::RoundCap));
    pt.setBrush(Qt::NoBrush);
    for (int z = -1; z <= 1; z += 2)
        pt.drawLine(QPointF(cx + z * 80 * k.s, n + 70), QPointF(cx + z * 84 * k.s, n + 110));

    const QColor wit(246, 244, 238);
    switch (u.by_kled) {
    case TRUI:
        pt.setPen(QPen(u.kl_kled.darker(125), 6, Qt::SolidLine, Qt::RoundCap));
        // From 195 over 150 degrees is the lower part of the ellipse, which makes the collar hang
        // below the neck.
        pt.drawArc(QRectF(cx - 29, n - 20, 58, 40), 195 * 16, 150 * 16);
        break;
    case HEMD:
        pt.setPen(QPen(u.kl_kled.darker(145), 1.2));
        pt.setBrush(u.kl_kled.lighter(112));
        for (int z = -1; z <= 1; z += 2) {
            QPolygonF kr;
            kr << QPointF(cx + z * 25, n - 8) << QPointF(cx + z * 2, n + 38)
               << QPointF(cx + z * 20, n + 40) << QPointF(cx + z * 40, n + 10);
            pt.drawPolygon(kr);
        }
        pt.setBrush(u.kl_kled.darker(130));
        pt.setPen(Qt::NoPen);
        for (int i = 0; i < 3; ++i)
            pt.drawEllipse(QPointF(cx, n + 58 + i * 24), 2.6, 2.6);
        break;
    case PAK: {
        // White shirt in the opening of the jacket, tie, lapels.
        QPolygonF hemd;
        // The point at n + 80 is the same as in the neckline of Lijf_Pad for PAK; moving one
        // without the other leaves a gap or a shirt over the jacket.
        hemd << QPointF(cx - 26, n - 2) << QPointF(cx + 26, n - 2) << QPointF(cx, n + 80);
        pt.setPen(Qt::NoPen);
        pt.setBrush(wit);
        pt.drawPolygon(hemd);
        // The high collar belongs to the years before 1935; a bridegroom has just the turned-down
        // points drawn below.
        if (u.wd_jaar < 1935 && !u.bl_trou) {
            // Stiff high collar.
            pt.setBrush(wit);
            pt.setPen(QPen(QColor(170, 170, 165), 1));
            pt.drawRoundedRect(QRectF(cx - 24, n - 22, 48, 24), 4, 4);
        }
        pt.setPen(QPen(QColor(160, 160, 155), 1));
        pt.setBrush(wit);
        for (int z = -1; z <= 1; z += 2) {
            QPolygonF kr;
            kr << QPointF(cx + z * 24, n - 6) << QPointF(cx + z * 3, n + 12)
               << QPointF(cx + z * 16, n + 22);
            pt.drawPolygon(kr);
        }
        // The tie colour depends on the year and the suit colour, not on the person. Two men in
        // the same suit colour in the same year therefore wear the same tie, unless it is a
        // wedding, where it is silver grey.
        Dobb d(Hash_Text(QString::number(u.wd_jaar) + u.kl_kled.name(), 5));
        const QColor das = u.bl_trou ? QColor(200, 200, 205)
                                     : QColor::fromHsv(d.Tuss(0, 359), d.Tuss(90, 200), d.Tuss(90, 170));
        pt.setPen(QPen(das.darker(140), 1));
        pt.setBrush(das);
        QPolygonF knoo;
        knoo << QPointF(cx - 7, n + 6) << QPointF(cx + 7, n + 6) << QPointF(cx + 5, n + 17)
             << QPointF(cx - 5, n + 17);
        pt.drawPolygon(knoo);
        QPolygonF blad;
        blad << QPointF(cx - 5, n + 17) << QPointF(cx + 5, n + 17) << QPointF(cx + 10, n + 74)
             << QPointF(cx, n + 84) << QPointF(cx - 10, n + 74);
        pt.drawPolygon(blad);
        // The lapels come after shirt and tie, because they have to cover the sides of both.
        pt.setPen(QPen(u.kl_kled.darker(160), 1.2));
        pt.setBrush(u.kl_kled.darker(108));
        for (int z = -1; z <= 1; z += 2) {
            QPolygonF rv;
            rv << QPointF(cx + z * 28, n - 2) << QPointF(cx + z * 3, n + 84)
               << QPointF(cx + z * 34, n + 50) << QPointF(cx + z * 38, n + 22);
            pt.drawPolygon(rv);
        }
        if (u.bl_trou) {
            // A flower on his lapel.
            for (int i = 0; i < 5; ++i) {
                // Five petals, 72 degrees apart, on a circle of 6 around the yellow heart, which
                // is drawn last to cover where they meet.
                const double a = i * 2 * M_PI / 5;
                pt.setPen(Qt::NoPen);
                pt.setBrush(QColor(250, 250, 250));
                pt.drawEllipse(QPointF(cx + 50 + 6 * std::cos(a), n + 42 + 6 * std::sin(a)), 5, 5);
            }
            pt.setBrush(QColor(240, 200, 60));
            pt.drawEllipse(QPointF(cx + 50, n + 42), 3.5, 3.5);
        }
        break;
    }
    case HOOG: {
        QPainterPath kr;
        // The collar starts 8 units above the chin and ends 8 below the collar line, which makes
        // it 37 + 16 = 53 high. The face drawn later covers its upper edge where they overlap.
        kr.addRoundedRect(QRectF(cx - 25, k.onde - 8, 50, n - k.onde + 16), 6, 6);
        pt.setPen(QPen(QColor(190, 184, 174), 1));
        pt.setBrush(QColor(238, 232, 222));
        pt.drawPath(kr);
        pt.setPen(QPen(QColor(200, 194, 184), 1));
        for (double y = k.onde + 4; y < n; y += 7)
            pt.drawLine(QPointF(cx - 22, y), QPointF(cx + 22, y));
        // Lace along the top and a brooch.
        pt.setBrush(wit);
        pt.setPen(QPen(QColor(200, 194, 184), 0.8));
        for (int i = 0; i < 9; ++i)
            pt.drawEllipse(QPointF(cx - 24 + i * 6, k.onde - 8), 3.4, 3.4);
        pt.setBrush(QColor(210, 170, 70));
        pt.setPen(QPen(QColor(140, 100, 40), 1));
        pt.drawEllipse(QPointF(cx, n + 10), 7, 9);
        break;
    }
    case JURK: {
        // Lace edge of the dress.
        pt.setPen(QPen(QColor(210, 206, 196), 1));
        pt.setBrush(Qt::NoBrush);
        for (int i = 0; i < 16; ++i) {
            // t runs from 0 to 1 along the row. The square is 1 at both ends and almost 0 in the
            // middle, so the circles hang in a parabola from n + 2 down to about n + 51.
            const double t = i / 15.0, x = cx - 40 + 80 * t;
            const double y = n + 50 * (1 - std::pow(2 * t - 1, 2)) * 0.98 + 2;
            pt.drawEllipse(QPointF(x, y), 3, 3);
        }
        break;
    }
    default:
        break;
    }

    if (u.bl_ketn) {
        // Seeded with lip colour and year, so the choice between pearls and a chain is repeatable
        // without a field in rd_uite. A bride gets pearls whatever the draw gives.
        Dobb d(Hash_Text(u.kl_lip.name(), u.wd_jaar));
        if (d.Kans(0.5) || u.bl_trou) {
            // Pearls.
            pt.setPen(QPen(QColor(180, 176, 168), 0.6));
            pt.setBrush(QColor(248, 246, 240));
            for (int i = 0; i <= 14; ++i) {
                const double t = i / 14.0, x = cx - 30 + 60 * t;
                // A parabola again: the first and last pearl sit at n - 4, the middle one at n +
                // 30.
                const double y = n - 4 + 34 * (1 - std::pow(2 * t - 1, 2));
                pt.drawEllipse(QPointF(x, y), 2.6, 2.6);
            }
        } else {
            QPainterPath kt(QPointF(cx - 26, n - 6));
            // A quadratic curve goes half way towards its control point: from n - 6 with the
            // control at n + 60 its lowest point is n + 27, which is where the pendant at n + 30
            // hangs.
            kt.quadTo(cx, n + 60, cx + 26, n - 6);
            pt.setPen(QPen(QColor(214, 178, 80), 1.3));
            pt.setBrush(Qt::NoBrush);
            pt.drawPath(kt);
            pt.setBrush(QColor(214, 178, 80));
            pt.drawEllipse(QPointF(cx, n + 30), 4, 5);
        }
    }
}

// One eye around (ex, k.ey). The parts are layered as white, iris, pupil and glint, then the lid
// line over the edge. For a child the eye is 18 percent larger.
void Teke_Oog(QPainter &pt, const rd_uite &u, const rd_hoof &k, double ex)
{
    const double ey = k.ey, kind = u.wd_leef < 13 ? 1.18 : 1.0;
    const double bw = 10.5 * kind, bh = 5.6 * kind;
    QPainterPath wit;
    wit.moveTo(ex - bw, ey);
    wit.cubicTo(ex - bw * 0.5, ey - bh * 1.4, ex + bw * 0.5, ey - bh * 1.4, ex + bw, ey);
    wit.cubicTo(ex + bw * 0.5, ey + bh * 1.1, ex - bw * 0.5, ey + bh * 1.1, ex - bw, ey);
    pt.setPen(Qt::NoPen);
    pt.setBrush(QColor(250, 248, 244));
    pt.drawPath(wit);
    pt.save();
    // The iris reaches 6.4 units above the eye line and the white only about 5.9, so without the
    // clip it would stand out above the lid.
    pt.setClipPath(wit);
    QRadialGradient gi(QPointF(ex, ey - 1), 5.4 * kind);
    gi.setColorAt(0, u.kl_oog.lighter(130));
    gi.setColorAt(1, u.kl_oog.darker(130));
    pt.setBrush(gi);
    pt.drawEllipse(QPointF(ex, ey - 1), 5.4 * kind, 5.4 * kind);
    pt.setBrush(QColor(20, 16, 16));
    pt.drawEllipse(QPointF(ex, ey - 1), 2.4 * kind, 2.4 * kind);
    pt.setBrush(Qt::white);
    pt.drawEllipse(QPointF(ex - 1.8, ey - 2.8), 1.4 * kind, 1.4 * kind);
    pt.restore();
    // Upper lid and lashes.
    QPainterPath lid(QPointF(ex - bw - 1, ey + 0.5));
    lid.cubicTo(ex - bw * 0.5, ey - bh * 1.45, ex + bw * 0.5, ey - bh * 1.45, ex + bw + 1, ey);
    pt.setBrush(Qt::NoBrush);
    pt.setPen(QPen(QColor(50, 36, 30), u.bl_man ? 1.6 : 2.2, Qt::SolidLine, Qt::RoundCap));
    pt.drawPath(lid);
    // A soft fold above the lid.
    pt.setPen(QPen(Doork(u.kl_huid.darker(135), 140), 1.1));
    pt.drawArc(QRectF(ex - bw, ey - bh * 1.9, 2 * bw, bh * 2.4), 30 * 16, 120 * 16);
}

// Draws the face in layers: ears, skin, blush and lines, eyes, brows, nose, beard, mouth. The ears
// go first so the face covers their inner half, and the mouth goes last so that neither beard nor
// moustache covers it.
void Teke_Gezi(QPainter &pt, const rd_uite &u, const rd_hoof &k)
{
    const double cx = k.cx, ey = k.ey, ym = k.ym, w = k.w;
    const double ed = u.wd_leef < 13 ? 21 : 22; // half the distance between the eyes
    const QColor donk = u.kl_huid.darker(128);

    // Ears.
    for (int z = -1; z <= 1; z += 2) {
        const QPointF m(cx + z * (w + 1), ey + 10);
        pt.setPen(QPen(donk, 1));
        pt.setBrush(u.kl_huid.darker(104));
        pt.drawEllipse(m, 9, 16);
        pt.setPen(QPen(donk, 1.4));
        pt.setBrush(Qt::NoBrush);
        // Half a turn starting at the top for the left ear and at the bottom for the right one, so
        // the line follows the outer side on both.
        pt.drawArc(QRectF(m.x() - 5, m.y() - 10, 10, 20), z < 0 ? 90 * 16 : -90 * 16, 180 * 16);
    }

    // Face, lit from the upper left.
    const QPainterPath gezi = Gezi_Pad(k, u.db_kaak);
    QRadialGradient gg(QPointF(cx - 16, ey - 16), k.h * 0.75);
    gg.setColorAt(0, u.kl_huid.lighter(106));
    gg.setColorAt(0.7, u.kl_huid);
    gg.setColorAt(1, u.kl_huid.darker(112));
    pt.setPen(QPen(donk, 1.2));
    pt.setBrush(gg);
    pt.drawPath(gezi);

    pt.save();
    // Blush, shine and lines may reach past the cheeks; the clip keeps them on the skin until the
    // restore below.
    pt.setClipPath(gezi);
    pt.setPen(Qt::NoPen);
    if (u.bl_blos) {
        for (int z = -1; z <= 1; z += 2) {
            QRadialGradient gb(QPointF(cx + z * (ed + 6), ey + 24), 15);
            gb.setColorAt(0, QColor(235, 120, 120, 70));
            gb.setColorAt(1, QColor(235, 120, 120, 0));
            pt.setBrush(gb);
            pt.drawEllipse(QPointF(cx + z * (ed + 6), ey + 24), 15, 15);
        }
    }
    if (u.by_kaps == KAAL) {
        QRadialGradient gk(QPointF(cx - 12, k.top + 16), 26);
        gk.setColorAt(0, QColor(255, 255, 255, 80));
        gk.setColorAt(1, QColor(255, 255, 255, 0));
        pt.setBrush(gk);
        pt.drawEllipse(QPointF(cx - 12, k.top + 16), 26, 18);
    }
    // Lines of age.
    if (u.wd_leef > 50) {
        // The lines darken with age: 45 at 60, and the maximum of 150 from 84 on. Just past 50 the
        // lower limit of 40 keeps them visible.
        const int alfa = int(Klem((u.wd_leef - 50) * 4.5, 40, 150));
        pt.setBrush(Qt::NoBrush);
        pt.setPen(QPen(Doork(u.kl_huid.darker(150), alfa), 1.2, Qt::SolidLine, Qt::RoundCap));
        // Two lines on the forehead, three after 68; each next one lies 8 units lower and is 6
        // narrower.
        for (int i = 0; i < (u.wd_leef > 68 ? 3 : 2); ++i)
            pt.drawArc(QRectF(cx - 22 + i * 3, k.top + 30 + i * 8, 44 - i * 6, 14), 30 * 16, 120 * 16);
        for (int z = -1; z <= 1; z += 2) {
            QPainterPath pl(QPointF(cx + z * 13, ey + 27));
            pl.quadTo(cx + z * 24, ym - 8, cx + z * 21, ym + 6);
            pt.drawPath(pl);
            for (int i = -1; i <= 1; ++i)
                pt.drawLine(QPointF(cx + z * (ed + 13), ey + i * 4),
                            QPointF(cx + z * (ed + 19), ey + i * 6));
            if (u.wd_leef > 65)
                pt.drawArc(QRectF(cx + z * ed - 9, ey + 3, 18, 8), 200 * 16, 140 * 16);
        }
    }
    pt.restore();

    for (int z = -1; z <= 1; z += 2)
        Teke_Oog(pt, u, k, cx + z * ed);

    // Eyebrows, lighter once the hair has turned white.
    const QColor wenk = u.kl_haar.lightness() > 180 ? u.kl_haar.darker(125) : u.kl_haar.darker(115);
    pt.setPen(QPen(wenk, u.bl_man ? 4.4 : 3.0, Qt::SolidLine, Qt::RoundCap));
    pt.setBrush(Qt::NoBrush);
    for (int z = -1; z <= 1; z += 2) {
        const double ex = cx + z * ed;
        // Starts on the side of the nose and ends at the temple; z turns the direction round for
        // the left eye, so both brows mirror each other.
        QPainterPath wb(QPointF(ex - z * 11, ey - 12));
        wb.quadTo(ex - z * 2, ey - 19, ex + z * 13, ey - 13);
        pt.drawPath(wb);
    }

    // Nose.
    const double nb = ey + (ym - ey) * 0.62;
    pt.setPen(QPen(Doork(donk, 200), 1.5, Qt::SolidLine, Qt::RoundCap));
    QPainterPath ns(QPointF(cx - 3, ey + 2));
    ns.quadTo(cx - 9, nb - 10, cx - 7, nb - 3);
    pt.drawPath(ns);
    QPainterPath ng(QPointF(cx - 10, nb - 3));
    ng.quadTo(cx - 6, nb + 2, cx, nb + 1);
    ng.quadTo(cx + 6, nb + 2, cx + 10, nb - 3);
    pt.drawPath(ng);
    pt.setPen(Qt::NoPen);
    pt.setBrush(Doork(QColor(255, 255, 255), 30));
    pt.drawEllipse(QPointF(cx + 1, nb - 7), 2.5, 4);

    // Beard and moustache under the mouth: the mouth is cut out of them.
    const QColor baar = u.kl_haar.darker(104);
    if (u.bl_baar) {
        // The area where a beard may grow: everything below a curve that sinks towards the middle,
        // so that the beard climbs higher on the cheeks than under the nose. The far corners lie
        // outside the figure's frame and just have to enclose the chin.
        QPainterPath rand(QPointF(0, ey + 12));
        rand.quadTo(cx, ey + 70, 240, ey + 12);
        rand.lineTo(240, 400);
        rand.lineTo(0, 400);
        rand.closeSubpath();
        QPainterPath mond;
        mond.addEllipse(QPointF(cx, ym + 2), 17, 8);
        // The outline of the face, 4 units larger and moved 6 down so that it sticks out under the
        // chin, then cut off above by rand and opened at the mouth.
        const QPainterPath bd = Gezi_Pad(k, u.db_kaak, 4).translated(0, 6).intersected(rand).subtracted(mond);
        Vul_Haar(pt, bd, baar, k);
    }
    if (u.bl_snor || u.bl_baar) {
        QPainterPath sn;
        for (int z = -1; z <= 1; z += 2) {
            QPainterPath h(QPointF(cx, nb + 3));
            h.cubicTo(cx + z * 12, nb, cx + z * 22, nb + 6, cx + z * 22, ym + 2);
            h.cubicTo(cx + z * 14, ym - 4, cx + z * 6, ym - 4, cx, ym - 3);
            h.closeSubpath();
            // Both halves are joined before filling, which avoids an outline in the middle.
            sn = sn.united(h);
        }
        Vul_Haar(pt, sn, baar, k);
    }

    // Mouth.
    const double mb = u.wd_leef < 13 ? 12 : 15;
    if (u.bl_lach) {
        QPainterPath m(QPointF(cx - mb, ym - 1));
        m.quadTo(cx, ym + 3, cx + mb, ym - 1);
        m.quadTo(cx, ym + 18, cx - mb, ym - 1);
        pt.setPen(QPen(u.kl_lip.darker(130), 1.2));
        pt.setBrush(QColor(120, 40, 44));
        pt.drawPath(m);
        pt.save();
        pt.setClipPath(m);
        pt.setPen(Qt::NoPen);
        pt.setBrush(QColor(250, 250, 246));
        // A plain white bar; the clip to the open mouth gives it the shape of the upper teeth.
        pt.drawRect(QRectF(cx - mb, ym - 4, 2 * mb, 8.5));
        pt.restore();
        if (!u.bl_man && u.wd_leef >= 13) {
            pt.setPen(QPen(u.kl_lip, 2.2, Qt::SolidLine, Qt::RoundCap));
            pt.setBrush(Qt::NoBrush);
            // The outline is drawn once more in the lip colour after the restore, so the line is
            // not halved by the clip or covered by the teeth.
            pt.drawPath(m);
        }
    } else {
        if (!u.bl_man && u.wd_leef >= 13) {
            QPainterPath lp(QPointF(cx - mb, ym));
            lp.quadTo(cx - 5, ym - 6, cx, ym - 3);
            lp.quadTo(cx + 5, ym - 6, cx + mb, ym);
            lp.quadTo(cx, ym + 12, cx - mb, ym);
            pt.setPen(Qt::NoPen);
            pt.setBrush(u.kl_lip);
            pt.drawPath(lp);
        } else {
            pt.setPen(Qt::NoPen);
            pt.setBrush(Doork(u.kl_lip, 120));
            // For men and children a half transparent spot suggests the lower lip, where a woman
            // gets full lips. The closing line of the mouth follows for both.
            pt.drawEllipse(QPointF(cx, ym + 5), mb * 0.6, 3.2);
        }
        QPainterPath sm(QPointF(cx - mb, ym - 1));
        sm.quadTo(cx, ym + 7, cx + mb, ym - 1);
        pt.setPen(QPen(u.kl_lip.darker(150), 1.8, Qt::SolidLine, Qt::RoundCap));
        pt.setBrush(Qt::NoBrush);
        pt.drawPath(sm);
    }
}

void Teke_Bril(QPainter &pt, const rd_uite &u, const rd_hoof &k)
{
    const double cx = k.cx, ey = k.ey, ed = 22;
    // Round glasses before 1960. Later the shape depends on the frame colour and the age divided
    // by ten, so it can change at most once in ten years of someone's life.
    const bool rond = u.wd_jaar < 1960 || Hash_Text(u.kl_bril.name(), u.wd_leef / 10) % 2;
    pt.setPen(QPen(u.kl_bril, 2.4));
    pt.setBrush(QColor(255, 255, 255, 36));
    for (int z = -1; z <= 1; z += 2) {
        const QRectF gl(cx + z * ed - 15, ey - 12, 30, 24);
        if (rond)
            pt.drawEllipse(gl.adjusted(1, -1, -1, 1));
        else
            pt.drawRoundedRect(gl, 7, 7);
        // The arm runs from the edge of the glass to just past the side of the head, so its length
        // follows the width of the face.
        pt.drawLine(QPointF(cx + z * (ed + 15), ey - 3), QPointF(cx + z * (k.w + 2), ey - 6));
    }
    pt.setBrush(Qt::NoBrush);
    pt.drawArc(QRectF(cx - 8, ey - 6, 16, 10), 20 * 16, 140 * 16);
}

void Teke_Sluy(QPainter &pt, const rd_hoof &k, bool bl_voor)
{
    // The bride's veil: behind the head down to the shoulders, a band of
    // little flowers over the hair.
    const double cx = k.cx, T = k.top, w = k.w;
    // Called twice by Teke_Figu: first with bl_voor false for the veil, before the hair behind the
    // head, and at the end with true for the flowers on top of the hair. The return keeps the two
    // passes apart.
    if (!bl_voor) {
        QPainterPath v(QPointF(cx - w - 8, T + 10));
        v.cubicTo(cx - w - 40, T + 80, cx - w - 60, k.nek + 40, cx - w - 70, k.nek + 110);
        v.lineTo(cx + w + 70, k.nek + 110);
        v.cubicTo(cx + w + 60, k.nek + 40, cx + w + 40, T + 80, cx + w + 8, T + 10);
        v.quadTo(cx, T - 30, cx - w - 8, T + 10);
        QLinearGradient g(0, T, 0, k.nek + 110);
        g.setColorAt(0, QColor(255, 255, 255, 210));
        g.setColorAt(1, QColor(255, 255, 255, 120));
        pt.setPen(QPen(QColor(220, 220, 225, 160), 1));
        pt.setBrush(g);
        pt.drawPath(v);
        return;
    }
    for (int i = 0; i <= 8; ++i) {
        // Nine flowers from 1.1 to 1.9 pi, so the row stops short of the ears on both sides; the
        // middle one lies at T - 14, above the crown.
        const double a = M_PI * (1.1 + 0.8 * i / 8.0);
        const QPointF m(cx + (w + 4) * std::cos(a), T + 30 + 44 * std::sin(a));
        pt.setPen(Qt::NoPen);
        pt.setBrush(QColor(252, 252, 250));
        pt.drawEllipse(m, 5.5, 5.5);
        pt.setBrush(i % 2 ? QColor(240, 190, 200) : QColor(246, 220, 120));
        pt.drawEllipse(m, 2.2, 2.2);
    }
}

// One person from the chest up in the 240 x 360 frame of the painter.
void Teke_Figu(QPainter &pt, const rd_uite &u)
{
    // Veil and back hair come first, then the body, then face, front hair, glasses and flowers.
    // The head has to be drawn in two passes around the body, and both must use the same tilt or
    // the hair behind would come loose from the face.
    const rd_hoof k = Maak_Hoof(u);
    pt.save();
    // Turns around the chin and not around the corner of the frame, so the head tilts while it
    // stays on the neck. The body is drawn without the turn.
    pt.translate(k.cx, k.onde);
    pt.rotate(u.db_kant);
    pt.translate(-k.cx, -k.onde);
    if (u.bl_trou && !u.bl_man)
        Teke_Sluy(pt, k, false);
    Teke_Haar_Acht(pt, u, k);
    pt.restore();

    Teke_Lijf(pt, u, k);

    pt.save();
    pt.translate(k.cx, k.onde);
    pt.rotate(u.db_kant);
    pt.translate(-k.cx, -k.onde);
    Teke_Gezi(pt, u, k);
    Teke_Haar_Voor(pt, u, k);
    if (u.bl_bril)
        Teke_Bril(pt, u, k);
    if (u.bl_trou && !u.bl_man)
        Teke_Sluy(pt, k, true);
    pt.restore();
}

// Fills the background with a soft random tint and a glow. licht_x and licht_y are fractions of
// the area: 0.4 and 0.35 in a frame of 240 x 360 put the light at 96, 126, behind the head.
void Teke_Acht(QPainter &pt, const QRectF &vlak, uint64_t zaad, double licht_x, double licht_y)
{
    Dobb d(zaad);
    const QColor kl = QColor::fromHsv(d.Tuss(0, 359), d.Tuss(50, 110), d.Tuss(190, 228));
    QLinearGradient g(vlak.topLeft(), vlak.bottomLeft());
    g.setColorAt(0, kl.lighter(112));
    g.setColorAt(1, kl.darker(118));
    pt.fillRect(vlak, g);
    // A soft light behind the sitter, as in a studio.
    const QPointF m(vlak.left() + vlak.width() * licht_x, vlak.top() + vlak.height() * licht_y);
    QRadialGradient gl(m, vlak.width() * 0.75);
    gl.setColorAt(0, QColor(255, 255, 255, 110));
    gl.setColorAt(1, QColor(255, 255, 255, 0));
    pt.fillRect(vlak, gl);
}

// A smooth step from 0 at a to 1 at b, level at both ends, so the shading it drives has no visible
// edge. a and b must differ.
double Glad(double a, double b, double x)
{
    const double t = Klem((x - a) / (b - a), 0, 1);
    return t * t * (3 - 2 * t);
}

// Faded brown print with darker corners, as photographs from before the
// fifties look today.
void Maak_Oud(QImage &beel)
{
    // The loop reads each row as QRgb values of 32 bits, so the format has to be fixed first. It
    // also drops the alpha channel, which is not needed on a fully painted picture.
    beel = beel.convertToFormat(QImage::Format_RGB32);
    const double mx = beel.width() / 2.0, my = beel.height() / 2.0;
    for (int y = 0; y < beel.height(); ++y) {
        QRgb *rij = reinterpret_cast<QRgb *>(beel.scanLine(y));
        for (int x = 0; x < beel.width(); ++x) {
            const QRgb c = rij[x];
            double t = (0.30 * qRed(c) + 0.59 * qGreen(c) + 0.11 * qBlue(c)) / 255.0;
            // Narrows the range to 0.10 to 0.92, so that black turns dark brown and white turns
            // cream, as on a faded print.
            t = 0.10 + 0.82 * t;
            // Distances relative to the middle: 0 in the centre, 1 at the middle of an edge and
            // about 1.41 in a corner. The shading starts at 0.5 and leaves 45 percent of the
            // brightness in the corners.
            const double dx = (x - mx) / mx, dy = (y - my) / my;
            t *= 1 - 0.55 * Glad(0.5, 1.35, std::sqrt(dx * dx + dy * dy));
            // White in the centre has t = 0.92 and becomes 255, 221, 169; black has 0.10 and
            // becomes 35, 27, 18. Red would pass 255 without the clamp.
            rij[x] = qRgb(int(Klem(t * 270 + 8, 0, 255)), int(Klem(t * 236 + 4, 0, 255)),
                          int(Klem(t * 184, 0, 255)));
        }
    }
}

// A new QImage holds undefined pixels, so it is filled before anything is drawn on it.
QImage Leeg_Beel(int bree, int hoog)
{
    QImage beel(bree, hoog, QImage::Format_ARGB32_Premultiplied);
    beel.fill(Qt::white);
    return beel;
}

// Lets the callers draw in fixed units whatever the size of the picture: an image of 480 x 720 for
// a frame of 240 x 360 gets a scale of 2. Another proportion stretches the drawing, since the two
// directions scale separately.
void Zet_Pntr(QPainter &pt, const QImage &beel, double bree, double hoog)
{
    pt.setRenderHint(QPainter::Antialiasing);
    pt.setRenderHint(QPainter::SmoothPixmapTransform);
    pt.scale(beel.width() / bree, beel.height() / hoog);
}

// Six overlapping white spots that fade at the rim. They spread far more sideways than up and
// down, which gives the cloud its flat shape.
void Teke_Wolk(QPainter &pt, Dobb &d, double x, double y, double groo)
{
    pt.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {
        const double r = groo * d.Reel(0.35, 0.6);
        const QPointF m(x + d.Reel(-groo, groo), y + d.Reel(-groo * 0.2, groo * 0.15));
        QRadialGradient g(m - QPointF(0, r * 0.3), r);
        g.setColorAt(0, QColor(255, 255, 255, 240));
        g.setColorAt(0.8, QColor(246, 248, 252, 230));
        g.setColorAt(1, QColor(230, 236, 246, 0));
        pt.setBrush(g);
        pt.drawEllipse(m, r * 1.3, r);
    }
}

void Teke_Lucht(QPainter &pt, Dobb &d, double hori, int wolk)
{
    QLinearGradient g(0, 0, 0, hori);
    g.setColorAt(0, QColor(92, 150, 220));
    g.setColorAt(1, QColor(206, 226, 244));
    // The width is that of the 400 x 600 scenes. The two extra units run under the land, so that
    // no light seam is left at the horizon.
    pt.fillRect(QRectF(0, 0, 400, hori + 2), g);
    for (int i = 0; i < wolk; ++i)
        Teke_Wolk(pt, d, d.Reel(20, 380), d.Reel(40, hori * 0.6), d.Reel(40, 70));
}

// onde is the foot of the trunk and groo the unit for all sizes, with a trunk of 1.3 times groo.
// The crown takes its draws from the scene's generator, so planting a tree changes what is drawn
// after it.
void Teke_Boom(QPainter &pt, Dobb &d, double x, double onde, double groo)
{
    pt.setPen(Qt::NoPen);
    pt.setBrush(QColor(100, 70, 45));
    QPolygonF stam;
    stam << QPointF(x - groo * 0.12, onde) << QPointF(x + groo * 0.12, onde)
         << QPointF(x + groo * 0.07, onde - groo * 1.3) << QPointF(x - groo * 0.07, onde - groo * 1.3);
    pt.drawPolygon(stam);
    // Leaves of one green, the dark clusters at the back and low, the light
    // ones in front and high where the sun falls.
    const QColor gr = QColor::fromHsv(d.Tuss(90, 120), d.Tuss(130, 180), d.Tuss(100, 130));
    for (int i = 0; i < 16; ++i) {
        const double t = i / 15.0;
        const QPointF m(x + d.Reel(-0.5, 0.5) * groo * (1 - 0.4 * t),
                        onde - groo * (1.25 + 0.6 * t + d.Reel(-0.12, 0.12)));
        const double r = groo * d.Reel(0.3, 0.42);
        // lighter with a value under 100 darkens: the first clusters get 80 and the last 125. t
        // also makes them climb and gather towards the middle, which rounds off the top.
        const QColor kl = gr.lighter(int(80 + 45 * t));
        QRadialGradient g(m - QPointF(r * 0.35, r * 0.35), r * 1.3);
        g.setColorAt(0, kl.lighter(112));
        g.setColorAt(1, kl.darker(118));
        pt.setBrush(g);
        pt.drawEllipse(m, r, r * 0.9);
    }
}

// A fir of four overlapping triangles that become narrower upwards. It uses no random draws. The
// tip lies at 0.1 + 0.63 + 0.36 = 1.09 times hoog above the foot, so a height of 100 ends at 109.
void Teke_Den(QPainter &pt, double x, double onde, double hoog, const QColor &kl)
{
    pt.setPen(Qt::NoPen);
    pt.setBrush(QColor(80, 56, 40));
    pt.drawRect(QRectF(x - hoog * 0.03, onde - hoog * 0.12, hoog * 0.06, hoog * 0.12));
    for (int i = 0; i < 4; ++i) {
        const double b = hoog * (0.26 - i * 0.05), y0 = onde - hoog * (0.1 + i * 0.21);
        QPolygonF dr;
        dr << QPointF(x - b, y0) << QPointF(x + b, y0) << QPointF(x, y0 - hoog * 0.36);
        pt.setBrush(i % 2 ? kl : kl.darker(112));
        pt.drawPolygon(dr);
    }
}

} // namespace

QImage Teke_Port(const rd_pers &p, int jaar, int bree, int hoog)
{
    QImage beel = Leeg_Beel(bree, hoog);
    {
        // The inner block ends the painter before Maak_Oud replaces the image; a painter still
        // active on it would be left behind on the old pixels.
        QPainter pt(&beel);
        Zet_Pntr(pt, beel, 240, 360);
        // The salt of 2000 plus the year keeps the background apart from the series of 1000 plus
        // the year that Maak_Uite uses for the person.
        Teke_Acht(pt, QRectF(0, 0, 240, 360), Hash_Text(p.st_code(), 2000 + uint64_t(jaar)), 0.4, 0.35);
        Teke_Figu(pt, Maak_Uite(p, jaar, false));
    }
    if (jaar < 1955)
        Maak_Oud(beel);
    return beel;
}

QImage Teke_Paar(const rd_pers &a, const rd_pers &b, int jaar, bool bl_trou, int bree, int hoog)
{
    QImage beel = Leeg_Beel(bree, hoog);
    {
        QPainter pt(&beel);
        Zet_Pntr(pt, beel, 228, 336);
        // The codes are joined in the order of the arguments, so swapping a and b gives another
        // background and also changes sides.
        Teke_Acht(pt, QRectF(0, 0, 228, 336), Hash_Text(a.st_code() + b.st_code(), uint64_t(jaar)), 0.5, 0.3);
        const rd_uite ua = Maak_Uite(a, jaar, bl_trou), ub = Maak_Uite(b, jaar, bl_trou);
        // The man stands a little higher; the partners lean towards each other.
        const rd_uite *ar[] = {&ua, &ub};
        const double ar_x[] = {66, 162};
        for (int i = 0; i < 2; ++i) {
            const rd_uite &u = *ar[i];
            const double hoog_extr = u.bl_man ? -10 : 6;
            pt.save();
            // Puts the chin point of the figure, (120, 218) in its own frame, at the given x. With
            // the 0.7 scale the chin comes at 40 - 10 + 152.6 = 182.6 for a man and 198.6 for a
            // woman.
            pt.translate(ar_x[i], 40 + hoog_extr + 0.7 * 218);
            // Positive angles turn clockwise: the left figure leans to the right and the right one
            // to the left. The height above depends on sex, the lean on the place in the array.
            pt.rotate(i == 0 ? 3 : -3);
            pt.scale(0.7, 0.7);
            pt.translate(-120, -218);
            Teke_Figu(pt, u);
            pt.restore();
        }
        if (bl_trou) {
            // The bouquet in front.
            Dobb d(Hash_Text(a.st_code() + b.st_code(), 9));
            pt.setPen(Qt::NoPen);
            for (int i = 0; i < 8; ++i) {
                const double ang = i * M_PI / 4 + 0.3;
                pt.setBrush(QColor(70, 130, 60));
                pt.drawEllipse(QPointF(114 + 30 * std::cos(ang), 318 + 16 * std::sin(ang)), 10, 5);
            }
            for (int i = 0; i < 12; ++i) {
                const QPointF m(114 + d.Reel(-24, 24), 316 + d.Reel(-12, 10));
                pt.setBrush(d.Kans(0.5) ? QColor(250, 250, 250) : QColor(236, 150, 170));
                pt.drawEllipse(m, 8, 8);
                pt.setBrush(QColor(240, 210, 110));
                pt.drawEllipse(m, 2.5, 2.5);
            }
        }
    }
    if (jaar < 1955)
        Maak_Oud(beel);
    return beel;
}

// zaad decides the scene, a and b who stand in it. The people are drawn only when both pointers
// are given, so null is allowed for either. They take nothing from d, and the same seed gives the
// same house with or without them.
QImage Teke_Huis(uint64_t zaad, int jaar, const rd_pers *a, const rd_pers *b, int bree, int hoog)
{
    QImage beel = Leeg_Beel(bree, hoog);
    {
        QPainter pt(&beel);
        Zet_Pntr(pt, beel, 400, 600);
        Dobb d(zaad);
        Teke_Lucht(pt, d, 330, 3);
        // Sun.
        QRadialGradient gz(QPointF(340, 70), 60);
        gz.setColorAt(0, QColor(255, 250, 210));
        gz.setColorAt(0.35, QColor(255, 236, 150));
        gz.setColorAt(1, QColor(255, 236, 150, 0));
        pt.fillRect(QRectF(260, 0, 140, 150), gz);
        // Trees along the far side of the road.
        pt.setPen(Qt::NoPen);
        // 22 crowns, 20 units apart and 44 wide, overlap into a closed row across the full width
        // of 400. The grass drawn next covers their lower halves.
        for (int i = 0; i < 22; ++i) {
            pt.setBrush(QColor::fromHsv(d.Tuss(95, 120), 120, d.Tuss(90, 120)));
            pt.drawEllipse(QPointF(i * 20, 326), 22, d.Reel(14, 30));
        }
        QLinearGradient gg(0, 330, 0, 600);
        gg.setColorAt(0, QColor(128, 180, 80));
        gg.setColorAt(1, QColor(74, 136, 48));
        pt.fillRect(QRectF(0, 330, 400, 270), gg);

        // The house: brick walls, tiled roof with a chimney, white windows
        // with green shutters.
        const QColor steen = QColor::fromHsv(d.Tuss(5, 18), d.Tuss(150, 190), d.Tuss(150, 180));
        pt.setBrush(QColor(110, 60, 50));
        pt.drawRect(QRectF(268, 120, 24, 70));
        QPolygonF dak;
        dak << QPointF(62, 212) << QPointF(200, 100) << QPointF(338, 212);
        QLinearGradient gd(0, 100, 0, 212);
        gd.setColorAt(0, QColor(150, 66, 44));
        gd.setColorAt(1, QColor(110, 46, 34));
        pt.setBrush(gd);
        pt.setPen(QPen(QColor(80, 36, 28), 2));
        pt.drawPolygon(dak);
        pt.setPen(QPen(QColor(90, 40, 30, 120), 1));
        for (int i = 1; i < 8; ++i) {
            // The lines follow the slope of the roof: it widens by 138 over a height of 112, so at
            // y = 156 the half width is 69.
            const double y = 100 + i * 14, hb = (y - 100) * 138 / 112.0;
            pt.drawLine(QPointF(200 - hb, y), QPointF(200 + hb, y));
        }
        const QRectF muur(80, 200, 240, 222);
        pt.setPen(Qt::NoPen);
        pt.setBrush(steen);
        QPolygonF gevl;
        gevl << QPointF(80, 422) << QPointF(80, 205) << QPointF(200, 112) << QPointF(320, 205)
             << QPointF(320, 422);
        pt.drawPolygon(gevl);
        pt.save();
        // 23 rows of 10 make 230, while the wall is 222 high; the clip cuts off the last row and
        // the bricks at the sides.
        pt.setClipRect(muur);
        pt.setPen(QPen(QColor(230, 220, 200, 90), 1));
        for (int i = 0; i < 23; ++i) {
            const double y = 200 + i * 10;
            pt.drawLine(QPointF(80, y), QPointF(320, y));
            // Odd rows shift by 12, half a brick of 24, so the joints do not line up.
            for (double x = 80 + (i % 2) * 12; x < 320; x += 24)
                pt.drawLine(QPointF(x, y), QPointF(x, y + 10));
        }
        pt.restore();
        pt.setPen(QPen(QColor(80, 36, 28), 3));
        pt.drawLine(QPointF(70, 212), QPointF(200, 106));
        pt.drawLine(QPointF(200, 106), QPointF(330, 212));

        // Draws one window, with shutters if luik is set. It captures the painter by reference and
        // sets pen and brush itself, so the order of the windows does not matter.
        auto raam = [&](const QRectF &r, bool luik) {
            if (luik) {
                for (int z = 0; z < 2; ++z) {
                    // The shutters are 16 wide and stand 2 units off the window: at r.left() - 18
                    // on the left and r.right() + 2 on the right.
                    const QRectF l(z ? r.right() + 2 : r.left() - 18, r.top(), 16, r.height());
                    pt.setPen(QPen(QColor(20, 70, 40), 1));
                    pt.setBrush(QColor(36, 110, 64));
                    pt.drawRect(l);
                    pt.setPen(QPen(QColor(240, 240, 230), 2));
                    pt.drawLine(l.topLeft(), l.bottomRight());
                    pt.drawLine(l.bottomLeft(), l.topRight());
                }
            }
            QLinearGradient gr(r.topLeft(), r.bottomRight());
            gr.setColorAt(0, QColor(180, 210, 230));
            gr.setColorAt(1, QColor(80, 110, 140));
            pt.setBrush(gr);
            pt.setPen(QPen(QColor(248, 248, 244), 4));
            pt.drawRect(r);
            pt.setPen(QPen(QColor(248, 248, 244), 2.5));
            pt.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
            pt.drawLine(QPointF(r.left(), r.top() + r.height() * 0.4),
                        QPointF(r.right(), r.top() + r.height() * 0.4));
        };
        raam(QRectF(112, 222, 52, 52), true);
        raam(QRectF(236, 222, 52, 52), true);
        raam(QRectF(106, 304, 60, 76), true);
        raam(QRectF(234, 304, 60, 76), true);
        pt.setPen(QPen(QColor(248, 248, 244), 3));
        pt.setBrush(QColor(160, 200, 220));
        pt.drawEllipse(QPointF(200, 170), 15, 15);
        // Door with a step and a lamp.
        pt.setPen(QPen(QColor(240, 240, 230), 3));
        pt.setBrush(QColor(40, 80, 120));
        pt.drawRect(QRectF(180, 330, 40, 90));
        pt.setBrush(QColor(200, 220, 230));
        pt.drawRect(QRectF(188, 340, 24, 18));
        pt.setPen(Qt::NoPen);
        pt.setBrush(QColor(220, 190, 90));
        pt.drawEllipse(QPointF(212, 380), 3, 3);
        pt.setBrush(QColor(170, 170, 164));
        pt.drawRect(QRectF(172, 418, 56, 8));

        // Garden path, hedges, a tree, tulips and a fence.
        QPolygonF pad;
        pad << QPointF(182, 426) << QPointF(218, 426) << QPointF(270, 600) << QPointF(130, 600);
        pt.setBrush(QColor(214, 196, 160));
        pt.drawPolygon(pad);
        pt.setPen(QPen(QColor(170, 150, 120), 1));
        for (int i = 1; i < 9; ++i) {
            // The squares of i put the lines further apart towards the viewer. hb follows the
            // sides of the path, 18 at the door and 70 at y = 600; the last line, at 573.2, is 62
            // to each side.
            const double y = 426 + i * i * 2.3, hb = 18 + (y - 426) * 52 / 174.0;
            pt.drawLine(QPointF(200 - hb, y), QPointF(200 + hb, y));
        }
        Teke_Boom(pt, d, 24, 440, 110);
        pt.setPen(Qt::NoPen);
        for (int z = 0; z < 2; ++z) {
            pt.setBrush(QColor(50, 110, 50));
            pt.drawRoundedRect(QRectF(z ? 330 : -20, 380, 90, 70), 24, 24);
        }
        const QColor ar_tulp[] = {{220, 40, 50}, {250, 200, 40}, {240, 120, 160}, {250, 130, 40},
                                  {250, 250, 240}};
        for (double x = 86; x < 318; x += 8) {
            // Leaves the garden path free. Skipped places take no draws, so widening the gap also
            // changes the colours of the tulips after it.
            if (x > 170 && x < 230)
                continue;
            const double y = 436 + d.Reel(-3, 3);
            pt.setPen(QPen(QColor(60, 130, 50), 1.6));
            pt.drawLine(QPointF(x, y + 14), QPointF(x, y));
            pt.setPen(Qt::NoPen);
            pt.setBrush(Kies(d, ar_tulp));
            QPainterPath tp(QPointF(x - 4, y - 7));
            tp.lineTo(x - 2, y - 3);
            tp.lineTo(x, y - 8);
            tp.lineTo(x + 2, y - 3);
            tp.lineTo(x + 4, y - 7);
            tp.quadTo(x + 4, y + 1, x, y + 1);
            tp.quadTo(x - 4, y + 1, x - 4, y - 7);
            pt.drawPath(tp);
        }
        for (double x = -6; x < 410; x += 22) {
            // The gap is where the path passes through the fence; the rails below stop at 148 and
            // start again at 250 to match.
            if (x > 140 && x < 250)
                continue;
            QPolygonF pl;
            pl << QPointF(x, 580) << QPointF(x, 520) << QPointF(x + 7, 510) << QPointF(x + 14, 520)
               << QPointF(x + 14, 580);
            pt.setPen(QPen(QColor(190, 190, 184), 1));
            pt.setBrush(QColor(248, 248, 244));
            pt.drawPolygon(pl);
        }
        pt.setBrush(QColor(238, 238, 232));
        pt.drawRect(QRectF(-2, 532, 150, 7));
        pt.drawRect(QRectF(250, 532, 152, 7));

        if (a && b) {
            // The two of them in front of their house.
            const rd_uite ua = Maak_Uite(*a, jaar, false), ub = Maak_Uite(*b, jaar, false);
            const rd_uite *ar[] = {&ua, &ub};
            const double ar_x[] = {120, 280};
            for (int i = 0; i < 2; ++i) {
                pt.save();
                // Drawn at full size, with the chin at 574 for a man and 590 for a woman. The
                // scene ends at 600, so its lower edge cuts them off around the neck, and they
                // stand in front of the fence.
                pt.translate(ar_x[i], (ar[i]->bl_man ? 356 : 372) + 218);
                pt.rotate(i == 0 ? 3 : -3);
                pt.translate(-120, -218);
                Teke_Figu(pt, *ar[i]);
                pt.restore();
            }
        }
    }
    if (jaar < 1955)
        Maak_Oud(beel);
    return beel;
}

// Builds the landscape from the horizon towards the viewer: sky, far trees, meadows, canal, mill,
// cows, reed. Each layer paints over the one before, so moving a block changes what hides what as
// well as the random draws that follow.
QImage Teke_Moln(uint64_t zaad, int jaar, int bree, int hoog)
{
    QImage beel = Leeg_Beel(bree, hoog);
    {
        QPainter pt(&beel);
        Zet_Pntr(pt, beel, 400, 600);
        Dobb d(zaad);
        const double hori = 400;
        Teke_Lucht(pt, d, hori, 5);
        // Far farms and trees on the horizon.
        pt.setPen(Qt::NoPen);
        for (int i = 0; i < 9; ++i) {
            pt.setBrush(QColor(110, 130, 120));
            pt.drawEllipse(QPointF(d.Reel(0, 400), hori - 2), d.Reel(8, 26), d.Reel(4, 10));
        }
        // Polder: meadows in bands, ditches running to the horizon.
        for (int i = 0; i < 8; ++i) {
            // The square makes the bands grow towards the viewer: the first is about 3 units high
            // and the last about 47. The extra unit in the rectangle closes the seams between
            // them.
            const double y0 = hori + std::pow(i / 8.0, 2) * 200, y1 = hori + std::pow((i + 1) / 8.0, 2) * 200;
            pt.setBrush(i % 2 ? QColor(110, 170, 70) : QColor(124, 182, 78));
            pt.drawRect(QRectF(0, y0, 400, y1 - y0 + 1));
        }
        pt.setPen(QPen(QColor(140, 180, 210), 1.5));
        for (int i = -4; i <= 6; ++i)
            if (i != 0)
                pt.drawLine(QPointF(210, hori), QPointF(210 + i * 110, 600));
        // The canal, with the sky in it.
        QPolygonF vrt;
        vrt << QPointF(-40, 600) << QPointF(120, 600) << QPointF(214, hori) << QPointF(204, hori);
        QLinearGradient gv(0, hori, 0, 600);
        gv.setColorAt(0, QColor(190, 214, 236));
        gv.setColorAt(1, QColor(70, 120, 170));
        pt.setPen(Qt::NoPen);
        pt.setBrush(gv);
        pt.drawPolygon(vrt);
        pt.setPen(QPen(QColor(255, 255, 255, 120), 2));
        for (int i = 0; i < 10; ++i) {
            const double y = hori + 20 + i * 18, t = (y - hori) / 200.0;
            // 204 - t * 244 follows the left bank, from 204 at the horizon to -40 at the bottom.
            // Offset and length shrink with t, so the ripples stay inside the narrowing canal.
            const double x = 204 - t * 244 + d.Reel(20, 100) * t;
            pt.drawLine(QPointF(x, y), QPointF(x + 20 * t + 4, y));
        }

        // The mill on its mound.
        const double mx = 290, mv = 440;
        pt.setPen(Qt::NoPen);
        pt.setBrush(QColor(96, 150, 64));
        pt.drawEllipse(QPointF(mx, mv + 4), 80, 16);
        QPolygonF romp;
        romp << QPointF(mx - 40, mv) << QPointF(mx + 40, mv) << QPointF(mx + 22, mv - 170)
             << QPointF(mx - 22, mv - 170);
        QLinearGradient gr(mx - 40, 0, mx + 40, 0);
        gr.setColorAt(0, QColor(90, 84, 70));
        gr.setColorAt(0.4, QColor(140, 130, 104));
        gr.setColorAt(1, QColor(70, 64, 54));
        pt.setBrush(gr);
        pt.setPen(QPen(QColor(50, 46, 40), 1.2));
        pt.drawPolygon(romp);
        pt.setPen(QPen(QColor(60, 54, 44, 140), 1));
        for (int i = -1; i <= 1; ++i)
            pt.drawLine(QPointF(mx + i * 16, mv), QPointF(mx + i * 9, mv - 170));
        pt.setPen(Qt::NoPen);
        pt.setBrush(QColor(236, 232, 220));
        pt.drawRect(QRectF(mx - 42, mv - 30, 84, 30));
        pt.setBrush(QColor(60, 100, 60));
        pt.drawRect(QRectF(mx - 9, mv - 26, 18, 26));
        pt.setBrush(QColor(90, 60, 40));
        pt.drawRect(QRectF(mx - 52, mv - 96, 104, 6));
        pt.setPen(QPen(QColor(90, 60, 40), 1.5));
        for (int i = -5; i <= 5; ++i)
            pt.drawLine(QPointF(mx + i * 10, mv - 96), QPointF(mx + i * 10, mv - 80));
        pt.setPen(QPen(QColor(248, 248, 240), 2.5));
        pt.setBrush(QColor(60, 70, 80));
        pt.drawRect(QRectF(mx - 7, mv - 140, 14, 18));
        QPainterPath kap(QPointF(mx - 26, mv - 168));
        kap.quadTo(mx, mv - 205, mx + 26, mv - 168);
        kap.closeSubpath();
        pt.setPen(QPen(QColor(40, 40, 40), 1));
        pt.setBrush(QColor(70, 70, 72));
        pt.drawPath(kap);
        // Four sails with their lattice.
        const QPointF as(mx - 6, mv - 178);
        // Drawn once for the four sails together, so they stay at right angles whatever the angle
        // is.
        const double hoek = d.Reel(10, 35);
        for (int i = 0; i < 4; ++i) {
            pt.save();
            // The origin moves to the axle before the turn, so one sail can be drawn lying along
            // the x axis and repeated per quarter turn.
            pt.translate(as);
            pt.rotate(hoek + i * 90);
            pt.setPen(QPen(QColor(70, 50, 36), 1));
            pt.setBrush(QColor(230, 226, 214, 200));
            pt.drawRect(QRectF(14, 2, 128, 18));
            pt.setPen(QPen(QColor(90, 66, 48), 1.1));
            for (double x = 14; x <= 142; x += 10)
                pt.drawLine(QPointF(x, 2), QPointF(x, 20));
            pt.drawLine(QPointF(14, 11), QPointF(142, 11));
            pt.setPen(QPen(QColor(70, 50, 36), 4, Qt::SolidLine, Qt::RoundCap));
            // The arm starts at the axle itself and is drawn after cloth and lattice, which lie to
            // one side of it.
            pt.drawLine(QPointF(0, 0), QPointF(146, 0));
            pt.restore();
        }
        pt.setPen(Qt::NoPen);
        pt.setBrush(QColor(40, 36, 30));
        pt.drawEllipse(as, 6, 6);

        // Cows in the meadow.
        for (int i = 0; i < 4; ++i) {
            // The size grows with i together with the y position below: a cow lower in the picture
            // stands closer. The fixed factor goes from 0.6 to 1.35.
            const double s = d.Reel(0.7, 1.0) * (0.6 + i * 0.25);
            const QPointF m(d.Reel(240, 380), 470 + i * 26);
            pt.setPen(QPen(QColor(40, 40, 40), 1.4 * s));
            for (int p = 0; p < 4; ++p)
                pt.drawLine(m + QPointF((-12 + p * 8) * s, 4 * s), m + QPointF((-12 + p * 8) * s, 16 * s));
            pt.setPen(Qt::NoPen);
            pt.setBrush(QColor(248, 248, 244));
            pt.drawEllipse(m, 18 * s, 9 * s);
            pt.setBrush(QColor(30, 30, 30));
            pt.drawEllipse(m + QPointF(-6 * s, -2 * s), 7 * s, 5 * s);
            pt.drawEllipse(m + QPointF(8 * s, 2 * s), 5 * s, 4 * s);
            pt.drawEllipse(m + QPointF(-21 * s, -3 * s), 5 * s, 4 * s);
        }
        // Reed along the near bank and birds in the sky.
        pt.setPen(QPen(QColor(120, 140, 60), 1.6, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 40; ++i) {
            const double x = d.Reel(100, 190), y = d.Reel(560, 600);
            pt.drawLine(QPointF(x, y), QPointF(x + d.Reel(-6, 6), y - d.Reel(20, 46)));
        }
        pt.setPen(QPen(QColor(50, 50, 60), 1.6, Qt::SolidLine, Qt::RoundCap));
        pt.setBrush(Qt::NoBrush);
        for (int i = 0; i < 5; ++i) {
            const QPointF m(d.Reel(40, 220), d.Reel(120, 260));
            QPainterPath v(m + QPointF(-7, -3));
            v.quadTo(m + QPointF(-3, -5), m);
            v.quadTo(m + QPointF(3, -5), m + QPointF(7, -3));
            pt.drawPath(v);
        }
    }
    if (jaar < 1955)
        Maak_Oud(beel);
    return beel;
}

// The order matters here: sky, lake, mountains, shore. The mountains paint their own reflection on
// the water, so the lake has to be there before berg is called, and the shore covers the lower
// edge of the lake.
QImage Teke_Meer(uint64_t zaad, int jaar, int bree, int hoog)
{
    QImage beel = Leeg_Beel(bree, hoog);
    {
        QPainter pt(&beel);
        Zet_Pntr(pt, beel, 400, 600);
        Dobb d(zaad);
        const double oever = 380;
        QLinearGradient gl(0, 0, 0, oever);
        gl.setColorAt(0, QColor(86, 140, 210));
        gl.setColorAt(0.8, QColor(200, 220, 236));
        gl.setColorAt(1, QColor(250, 230, 200));
        pt.fillRect(QRectF(0, 0, 400, oever + 2), gl);
        Teke_Wolk(pt, d, 90, 70, 50);
        Teke_Wolk(pt, d, 300, 110, 40);

        // Mountains in two layers with snow on the tops; the lake mirrors them.
        auto berg = [&](double basis, double hoog_max, const QColor &kl) {
            // Builds a ridge from left to right as peak, valley, peak. The valley lies 40 to 70
            // units past a peak and the next peak at least 90, so the line does not turn back. The
            // peaks are kept apart for the snow.
            QPolygonF lijn;
            lijn << QPointF(-10, basis);
            std::vector<QPointF> top;
            for (double x = d.Reel(-60, 0); x <= 440; x += d.Reel(90, 150)) {
                const QPointF pk(x, basis - d.Reel(hoog_max * 0.55, hoog_max));
                top.push_back(pk);
                lijn << pk << QPointF(x + d.Reel(40, 70), basis - d.Reel(hoog_max * 0.2, hoog_max * 0.4));
            }
            lijn << QPointF(440, basis);
            QPainterPath pad;
            pad.addPolygon(lijn);
            pad.closeSubpath();
            // The lake mirrors the mountain, paler.
            QTransform tr;
            // Together these map y to 2 * basis - y: with the shore at 380 a peak at 200 is
            // mirrored to 560. The clip keeps only the strip from 380 to 480, so the rest of the
            // reflection is dropped.
            tr.translate(0, 2 * basis);
            tr.scale(1, -1);
            pt.save();
            pt.setClipRect(QRectF(0, basis, 400, 100));
            pt.setPen(Qt::NoPen);
            pt.setBrush(Doork(kl.lighter(115), 90));
            pt.drawPath(tr.map(pad));
            pt.restore();
            QLinearGradient gb(0, basis - hoog_max, 0, basis);
            gb.setColorAt(0, kl.lighter(108));
            gb.setColorAt(1, kl.darker(110));
            pt.setPen(Qt::NoPen);
            pt.setBrush(gb);
            pt.drawPath(pad);
            // Snow on the tops, down to a ragged line.
            for (const QPointF &pk : top) {
                const double sl = pk.y() + d.Reel(22, 36);
                QPolygonF sn;
                // A rough patch 160 wide around the peak, with a zigzag lower edge 22 to 36 units
                // below the top. Intersecting it with the mountain leaves snow on the rock and
                // none in the sky.
                sn << QPointF(pk.x() - 80, pk.y() - 5) << QPointF(pk.x() + 80, pk.y() - 5);
                for (int i = 0; i <= 8; ++i)
                    sn << QPointF(pk.x() + 80 - i * 20, sl + (i % 2 ? 8 : -2) + (i == 4 ? 6 : 0));
                QPainterPath sp;
                sp.addPolygon(sn);
                sp.closeSubpath();
                pt.setBrush(QColor(248, 249, 252));
                pt.drawPath(pad.intersected(sp));
            }
        };
        QLinearGradient gm(0, oever, 0, 480);
        gm.setColorAt(0, QColor(120, 160, 200));
        gm.setColorAt(1, QColor(40, 90, 140));
        pt.fillRect(QRectF(0, oever, 400, 120), gm);
        // The far range first, higher and paler; the near one is lower and darker and covers its
        // foot. Each call takes its draws from the same generator, so their order shapes both.
        berg(oever, 210, QColor(150, 164, 190));
        berg(oever, 120, QColor(96, 110, 136));
        pt.setPen(QPen(QColor(255, 255, 255, 110), 1.6));
        for (int i = 0; i < 14; ++i) {
            const double y = d.Reel(oever + 6, 476), x = d.Reel(0, 380);
            pt.drawLine(QPointF(x, y), QPointF(x + d.Reel(10, 30), y));
        }
        // A red canoe.
        QPainterPath kano(QPointF(170, 432));
        kano.quadTo(210, 446, 260, 432);
        kano.quadTo(215, 440, 170, 432);
        pt.setPen(QPen(QColor(120, 20, 20), 1));
        pt.setBrush(QColor(200, 40, 36));
        pt.drawPath(kano);
        pt.setPen(Qt::NoPen);
        pt.setBrush(QColor(40, 40, 60));
        pt.drawEllipse(QPointF(212, 428), 4, 7);
        pt.setBrush(QColor(230, 190, 160));
        pt.drawEllipse(QPointF(212, 418), 3.5, 3.5);

        // Pine forest on the near shore, rocks and grass in front.
        QLinearGradient go(0, 470, 0, 600);
        go.setColorAt(0, QColor(90, 120, 60));
        go.setColorAt(1, QColor(70, 90, 44));
        pt.setPen(Qt::NoPen);
        pt.setBrush(go);
        QPainterPath grnd(QPointF(0, 476));
        grnd.quadTo(200, 462, 400, 480);
        grnd.lineTo(400, 600);
        grnd.lineTo(0, 600);
        pt.drawPath(grnd);
        for (int i = 0; i < 18; ++i) {
            const double x = d.Reel(-10, 410);
            // Keeps the shore open in front of the canoe, which lies between 170 and 260. The x is
            // drawn before the test, the other values only for a tree that is planted.
            if (x > 150 && x < 270)
                continue;
            Teke_Den(pt, x, 490 + d.Reel(-6, 10), d.Reel(80, 140), QColor(30, 80, 50));
        }
        // Two large trees frame the view. Their foot at 610 lies below the picture, so no trunk
        // shows; the tip of this one comes at 610 - 1.09 * 420, about 152.
        Teke_Den(pt, 30, 610, 420, QColor(26, 70, 44));
        Teke_Den(pt, 376, 610, 360, QColor(30, 76, 46));
        for (int i = 0; i < 5; ++i) {
            const QPointF m(d.Reel(110, 300), d.Reel(540, 590));
            QRadialGradient gs(m - QPointF(8, 8), 30);
            gs.setColorAt(0, QColor(180, 176, 170));
            gs.setColorAt(1, QColor(100, 96, 92));
            pt.setBrush(gs);
            pt.drawEllipse(m, d.Reel(18, 34), d.Reel(10, 18));
        }
    }
    if (jaar < 1955)
        Maak_Oud(beel);
    return beel;
}

// Works in pixels without Zet_Pntr. The stripes are thirds in floating point, 8.33 for a height of
// 25, and the last takes what remains so the flag is filled to the edge.
QImage Vlag_Nede(int bree, int hoog)
{
    QImage beel = Leeg_Beel(bree, hoog);
    QPainter pt(&beel);
    const double b = hoog / 3.0;
    pt.fillRect(QRectF(0, 0, bree, b), QColor(0xAE, 0x1C, 0x28));
    pt.fillRect(QRectF(0, b, bree, b), Qt::white);
    pt.fillRect(QRectF(0, 2 * b, bree, hoog - 2 * b), QColor(0x21, 0x46, 0x8B));
    return beel;
}

QImage Vlag_Cana(int bree, int hoog)
{
    QImage beel = Leeg_Beel(bree, hoog);
    QPainter pt(&beel);
    pt.setRenderHint(QPainter::Antialiasing);
    const QColor rood(0xD5, 0x2B, 0x1E);
    // Red, white and red in the proportion 1 : 2 : 1. For a width of 57 the red bands are 14.25
    // wide and the white one 28.5.
    const double kw = bree / 4.0;
    pt.fillRect(QRectF(0, 0, kw, hoog), rood);
    pt.fillRect(QRectF(kw, 0, 2 * kw, hoog), Qt::white);
    pt.fillRect(QRectF(3 * kw, 0, bree - 3 * kw, hoog), rood);

    // Right half of the maple leaf from the top point down to the stem, in
    // units of a leaf 100 wide; the left half is its mirror image. Eleven
    // points: the top, and five on either side.
    static const double ar_half[][2] = {
        {0, -50},  {9, -34},  {19, -40}, {16, -12}, {30, -24}, {32, -16}, {49, -22},
        {43, -6},  {48, 0},   {26, 12},  {31, 24},  {5, 18},   {3, 18},   {3.5, 42}};
    QPolygonF blad;
    for (const auto &p : ar_half)
        blad << QPointF(p[0], p[1]);
    // Walks back up the left side with x negated. It stops at index 1 because the top point lies
    // on the axis and is in the polygon already; the stem's end has to be mirrored, as its two
    // corners form the lower edge.
    for (int i = int(std::size(ar_half)) - 1; i >= 1; --i)
        blad << QPointF(-ar_half[i][0], ar_half[i][1]);
    // The leaf runs from -50 to 42, so it is 92 units high; this scale makes it 84 percent of the
    // height of the flag. The width of the flag has no influence on its size.
    const double sc = hoog * 0.84 / 92.0;
    pt.translate(bree / 2.0, hoog / 2.0 - 4 * sc);
    pt.scale(sc, sc);
    pt.setPen(Qt::NoPen);
    pt.setBrush(rood);
    pt.drawPolygon(blad);
    return beel;
}
