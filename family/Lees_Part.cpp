#include "common/Unit_Glob.h"
#include "family/Lees_Fami.h"
#include "family/Lees_Regl.h"
#include "family/Unit_Fami.h"

#include <QHash>

static const int PART_LANG = 159;

static const Komm_Kolm ar_komm_part[] = {
    {6, "Geen komma voor Naam1       -- "},
    {17, "Geen komma voor Code2       -- "},
    {23, "Geen komma voor Naam2       -- "},
    {34, "Geen komma voor Trouw begin -- "},
    {45, "Geen komma voor Plaats      -- "},
    {66, "Geen komma voor Trouw eind  -- "},
    {98, "Geen komma voor Kinderen    -- "},
};

// Every load holds this couple, as if the file had the line.
static const char st_begn_regl[] = "A0000,          ,A0000,";

bool Lees_Part(const Meld_Plek &meld_plek)
{
    const Meld_Best meld{meld_plek, QStringLiteral("Part.txt")};
    Lees_Regl lezr;
    if (!Open_Fami(lezr, meld)) {
        Maak_Part(0);
        wd_aant_part = 0;
        return false;
    }

    Regl_Lijs lijs;
    lijs.Voeg_Toe(QString::fromLatin1(st_begn_regl), 0);
    bool bl_gevo = false;
    if (!lezr.atEnd())
        lezr.readLine();
    while (!lezr.atEnd()) {
        const QString regl = Trim_Rech(lezr.readLine());
        if (regl.size() != PART_LANG || regl.at(PART_LANG - 1) != QLatin1Char('E')) {
            Meld_Over(meld, lezr.nr(), regl, lezr.ruw(), lezr.utf8(), PART_LANG);
            continue;
        }
        Test_Komm(regl, lezr.nr(), ar_komm_part, meld);
        lijs.Voeg_Toe(regl, lezr.nr());
        bl_gevo = true;
    }
    Test_Afgk(lezr, meld);
    lijs.Sorteer(MAX_PART, [&meld](int nr) {
        meld(nr, QStringLiteral("Meer dan %1 partners").arg(MAX_PART));
    });
    if (!bl_gevo)
        meld(0, QStringLiteral("Geen Partners gevonden"));

    for (int i = 0; i + 1 < lijs.count(); ++i) {
        const QString &a = lijs.at(i), &b = lijs.at(i + 1);
        // The start marker is no line of the file: then name the other.
        if (a.left(5) == b.left(5) && a.mid(17, 5) == b.mid(17, 5))
            meld(lijs.nr(i) > 0 ? lijs.nr(i) : lijs.nr(i + 1),
                 QStringLiteral("Tweemaal dezelfde code, maar niet gelijk ") + a);
    }

    // Several persons may share a code: the highest index wins.
    QHash<QString, uint16_t> ar_code;
    for (unsigned i = 1; i <= wd_aant_pers; ++i)
        ar_code.insert(ar_pers[i].st_code, uint16_t(i));

    wd_aant_part = uint16_t(lijs.count() + 1);
    Maak_Part(wd_aant_part + 1u);
    for (int k = 1; k <= lijs.count(); ++k) {
        const QString &regl = lijs.at(k - 1);
        ar_part_bron[size_t(k)] = {lijs.nr(k - 1), regl};
        rd_part &p = ar_part[size_t(k)];
        p.st_cod1 = Kolm(regl, 1, 5);
        p.wd_cod1 = ar_code.value(p.st_cod1, 0);
        p.st_cod2 = Kolm(regl, 18, 22);
        p.wd_cod2 = ar_code.value(p.st_cod2, 0);
        p.st_trbg = Kolm(regl, 35, 44);
        p.st_trpl = Kolm(regl, 46, 65);
        p.st_tren = Kolm(regl, 67, 76);
        p.st_wnpl = Kolm(regl, 78, 97);
        for (const QString &code : Kind_Code(regl))
            p.ar_kind[++p.by_telk] = ar_code.value(code, 0);
    }
    Bouw_Zoek();
    return true;
}

void Vuln_Oudr()
{
    for (unsigned i = 1; i <= wd_aant_pers; ++i)
        ar_pers[i].wd_vadr = ar_pers[i].wd_moed = 0;
    // Later partnerships overwrite earlier ones: the highest index wins.
    for (unsigned i = 1; i < wd_aant_part; ++i) {
        const rd_part &p = ar_part[i];
        const bool man1 = ar_pers[p.wd_cod1].st_gesl == QLatin1String("M");
        for (int k = 1; k <= p.by_telk; ++k) {
            const uint16_t kind = p.ar_kind[size_t(k)];
            if (kind == 0)
                continue; // slot 0 stays the empty record
            ar_pers[kind].wd_vadr = man1 ? p.wd_cod1 : p.wd_cod2;
            ar_pers[kind].wd_moed = man1 ? p.wd_cod2 : p.wd_cod1;
        }
    }
}
