// make_pictures <family folder>: draws the sample family's photographs into
// <folder>/Foto: portraits for most persons, couple photographs for about
// half of the couples, some further lettered photographs and the two
// language flags. The same family always gives the same files.
#include "family/Lees_Fami.h"
#include "family/Unit_Fami.h"
#include "tools/Schr_Jpeg.h"
#include "tools/Teke_Foto.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const int KWAL = 82;
// Portraits as large as the main window could want them; further
// photographs are read at half size and stretched to 398 x 598, so they get
// twice that.
const int PORT_BREE = 240, PORT_HOOG = 360;
const int PAAR_BREE = 228, PAAR_HOOG = 336;
const int ALBM_BREE = 480, ALBM_HOOG = 720;

int ar_telr[4]; // portraits, couples, further photographs, flags
bool bl_fout = false;
QString st_foto; // the family's folder of photographs, with "/" behind

void Schr(const QString &st_naam, const QImage &beel, int soor)
{
    if (Schr_Jpeg(st_foto + st_naam, beel, KWAL)) {
        ++ar_telr[soor];
    } else {
        std::fprintf(stderr, "Kan Foto/%s niet schrijven\n", qPrintable(st_naam));
        bl_fout = true;
    }
}

struct rd_foto {
    unsigned wd_part = 0;
    QString st_naam; // both codes in the order of the file name
    rd_pers p1, p2;
    int wd_jaar = 0;
    bool bl_trou = false;
    int wd_eind = JAAR_NU; // last year both were alive and together
    int wd_gebo = 0;       // year of birth of the younger partner
};

rd_foto Maak_Paar(const Fami &fa, unsigned i)
{
    const rd_part &k = fa.ar_part[i];
    rd_foto f;
    f.wd_part = i;
    f.p1 = fa.ar_pers[k.wd_cod1];
    f.p2 = fa.ar_pers[k.wd_cod2];
    f.st_naam = k.st_cod1() + k.st_cod2();
    Dobb d(Hash_Text(f.st_naam, 13));
    const int trou = Jaar_Datm(k.st_trbg());
    for (const QString &st : {f.p1.st_over(), f.p2.st_over(), k.st_tren()})
        if (const int j = Jaar_Datm(st))
            f.wd_eind = std::min(f.wd_eind, j);
    f.wd_gebo = std::max(Jaar_Datm(f.p1.st_gebo()), Jaar_Datm(f.p2.st_gebo()));
    if (trou && d.Kans(0.5)) {
        f.bl_trou = true;
        f.wd_jaar = trou;
        return f;
    }
    int jaar = trou ? trou + d.Tuss(3, 30)
                    : f.wd_gebo ? f.wd_gebo + d.Tuss(25, 45) : JAAR_NU - d.Tuss(0, 10);
    jaar = std::min(jaar, f.wd_eind - d.Tuss(0, 2));
    f.wd_jaar = std::max(jaar, trou);
    return f;
}

bool Heef_Port(const Fami &fa, unsigned i)
{
    return QFileInfo::exists(st_foto + fa.ar_pers[i].st_code() + QStringLiteral(".jpg"));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "Gebruik: make_pictures <familiemap>\n");
        return 2;
    }
    const QString st_map = QString::fromLocal8Bit(argv[1]);
    if (!QFileInfo(st_map).isDir()) {
        std::fprintf(stderr, "Kan niet naar %s\n", argv[1]);
        return 1;
    }
    const Meld_Func meld = [](const QString &st) { std::fprintf(stderr, "%s\n", qPrintable(st)); };
    const Fami_Ptr fami = Lees_Fami(st_map, meld);
    if (!fami)
        return 1;
    const Fami &fa = *fami;

    st_foto = st_map + QStringLiteral("/Foto/");
    if (!QDir().mkpath(st_foto)) {
        std::fprintf(stderr, "Kan de map Foto niet maken\n");
        return 1;
    }
    // The folder holds only what this tool draws: a changed family must not
    // keep pictures of persons that are gone.
    QDir map(st_foto);
    for (const QString &st : map.entryList({QStringLiteral("*.jpg")}, QDir::Files))
        map.remove(st);

    // Portraits for most persons, always for person 1, whom the viewer
    // shows first; the end marker has none.
    for (unsigned i = 1; i < fa.wd_aant_pers; ++i) {
        const rd_pers &p = fa.ar_pers[i];
        if (p.st_code().isEmpty() || (i != 1 && Hash_Text(p.st_code(), 11) % 100 >= 85))
            continue;
        Schr(p.st_code() + QStringLiteral(".jpg"), Teke_Port(p, Jaar_Port(p), PORT_BREE, PORT_HOOG), 0);
    }

    // Couple photographs for about half of the couples and for person 1's,
    // some stored with the codes the other way round.
    std::vector<rd_foto> ar_paar;
    for (unsigned i = 1; i < fa.wd_aant_part; ++i) {
        const rd_part &k = fa.ar_part[i];
        if (k.wd_cod1 == 0 || k.wd_cod2 == 0 || k.st_cod1() == QLatin1String("A0000"))
            continue;
        const bool bl_eers = k.wd_cod1 == 1 || k.wd_cod2 == 1;
        if (!bl_eers && Hash_Text(k.st_cod1() + k.st_cod2(), 12) % 2)
            continue;
        rd_foto f = Maak_Paar(fa, i);
        if (Hash_Text(f.st_naam, 14) % 3 == 0)
            f.st_naam = k.st_cod2() + k.st_cod1();
        ar_paar.push_back(f);
    }
    const bool bl_omge = std::any_of(ar_paar.begin(), ar_paar.end(), [&fa](const rd_foto &f) {
        return f.st_naam.left(5) != fa.ar_part[f.wd_part].st_cod1();
    });
    if (!bl_omge && !ar_paar.empty()) {
        rd_foto &f = ar_paar.back();
        f.st_naam = fa.ar_part[f.wd_part].st_cod2() + fa.ar_part[f.wd_part].st_cod1();
    }
    for (const rd_foto &f : ar_paar)
        Schr(f.st_naam + QStringLiteral(".jpg"),
             Teke_Paar(f.p1, f.p2, f.wd_jaar, f.bl_trou, PAAR_BREE, PAAR_HOOG), 1);

    // Further photographs. The eldest person with a portrait: the house and a
    // picture from when he or she was young.
    unsigned wd_oud = 0;
    for (unsigned i = 1; i < fa.wd_aant_pers; ++i) {
        const int gebo = Jaar_Datm(fa.ar_pers[i].st_gebo());
        if (gebo && Heef_Port(fa, i) && (!wd_oud || gebo < Jaar_Datm(fa.ar_pers[wd_oud].st_gebo())))
            wd_oud = i;
    }
    if (wd_oud) {
        const rd_pers &p = fa.ar_pers[wd_oud];
        const int jaar = Jaar_Port(p);
        Schr(p.st_code() + QStringLiteral("A.jpg"),
             Teke_Huis(Hash_Text(p.st_code(), 21), jaar, nullptr, nullptr, ALBM_BREE, ALBM_HOOG), 2);
        Schr(p.st_code() + QStringLiteral("B.jpg"),
             Teke_Port(p, Jaar_Datm(p.st_gebo()) + 21, ALBM_BREE, ALBM_HOOG), 2);
        std::printf("Verdere foto's: %s (A, B)\n", qPrintable(p.st_code()));
    }

    // The eldest of the living ones born after the war: a windmill, the child
    // he or she was, and the holiday in Canada.
    unsigned wd_leef = 0;
    for (unsigned i = 1; i < fa.wd_aant_pers; ++i) {
        const int gebo = Jaar_Datm(fa.ar_pers[i].st_gebo());
        if (i != wd_oud && gebo >= 1945 && fa.ar_pers[i].st_over().isEmpty() && Heef_Port(fa, i)
            && (!wd_leef || gebo < Jaar_Datm(fa.ar_pers[wd_leef].st_gebo())))
            wd_leef = i;
    }
    if (wd_leef) {
        const rd_pers &p = fa.ar_pers[wd_leef];
        const int gebo = Jaar_Datm(p.st_gebo());
        Schr(p.st_code() + QStringLiteral("A.jpg"),
             Teke_Moln(Hash_Text(p.st_code(), 22), std::max(gebo + 20, 1975), ALBM_BREE, ALBM_HOOG), 2);
        Schr(p.st_code() + QStringLiteral("B.jpg"), Teke_Port(p, gebo + 7, ALBM_BREE, ALBM_HOOG), 2);
        Schr(p.st_code() + QStringLiteral("C.jpg"),
             Teke_Meer(Hash_Text(p.st_code(), 23), std::max(gebo + 30, 1985), ALBM_BREE, ALBM_HOOG), 2);
        std::printf("Verdere foto's: %s (A, B, C)\n", qPrintable(p.st_code()));
    }

    // One couple in colour: in front of their house, and at their wedding or
    // years later.
    const rd_foto *paar = nullptr;
    for (const rd_foto &f : ar_paar)
        if (f.wd_jaar >= 1960 && f.wd_gebo) {
            paar = &f;
            break;
        }
    if (!paar && !ar_paar.empty())
        paar = &ar_paar.front();
    if (paar) {
        const rd_part &k = fa.ar_part[paar->wd_part];
        const int trou = Jaar_Datm(k.st_trbg());
        const int huis = paar->bl_trou ? std::min(paar->wd_jaar + 12, paar->wd_eind) : paar->wd_jaar;
        Schr(paar->st_naam + QStringLiteral("A.jpg"),
             Teke_Huis(Hash_Text(paar->st_naam, 24), huis, &paar->p1, &paar->p2, ALBM_BREE, ALBM_HOOG), 2);
        if (paar->bl_trou || !trou) {
            const int jaar = std::min(paar->wd_jaar + 30, paar->wd_eind);
            Schr(paar->st_naam + QStringLiteral("B.jpg"),
                 Teke_Paar(paar->p1, paar->p2, jaar, false, ALBM_BREE, ALBM_HOOG), 2);
        } else {
            Schr(paar->st_naam + QStringLiteral("B.jpg"),
                 Teke_Paar(paar->p1, paar->p2, trou, true, ALBM_BREE, ALBM_HOOG), 2);
        }
        std::printf("Verdere foto's: %s (A, B)\n", qPrintable(paar->st_naam));
    }

    Schr(QStringLiteral("Vlag Nederland.jpg"), Vlag_Nede(228, 100), 3);
    Schr(QStringLiteral("Vlag Canada.jpg"), Vlag_Cana(228, 100), 3);

    std::printf("%d portretten, %d paren, %d verdere foto's, %d vlaggen\n", ar_telr[0], ar_telr[1],
                ar_telr[2], ar_telr[3]);
    return bl_fout ? 1 : 0;
}
