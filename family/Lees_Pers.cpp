#include "common/Unit_Glob.h"
#include "family/Best_Pad.h"
#include "family/Lees_Fami.h"
#include "family/Lees_Regl.h"
#include "family/Unit_Fami.h"

static const int PERS_LANG = 225;

static const Komm_Kolm ar_komm_pers[] = {
    {6, "Geen komma voor Achternaam -- "},
    {27, "Geen komma voor Doopnamen  -- "},
    {58, "Geen komma voor Roepnaam   -- "},
    {79, "Geen komma voor Geslacht   -- "},
    {81, "Geen komma voor Geboren    -- "},
    {92, "Geen komma voor Geb.plaats -- "},
    {113, "Geen komma voor Woonplaats -- "},
    {134, "Geen komma voor Overleden  -- "},
    {145, "Geen komma voor Ovl.plaats -- "},
    {166, "Geen komma voor Telefoon   -- "},
    {183, "Geen komma voor E-mail     -- "},
    {224, "Geen komma voor E          -- "},
};

// Older layouts end earlier; each step inserts the missing field in front
// of the closing "E", so a line of 135 grows step by step to 225.
static const struct {
    int lang;
    int blnk;
} ar_hers[] = {{135, 10}, {146, 20}, {167, 16}, {184, 40}};

static void Hers_Regl(QString &regl)
{
    if (!regl.endsWith(QLatin1String(",E")))
        return;
    for (const auto &h : ar_hers)
        if (regl.size() == h.lang)
            regl.insert(h.lang - 1, QString(h.blnk, QLatin1Char(' ')) + QLatin1Char(','));
}

bool Lees_Pers(const Meld_Plek &meld_plek)
{
    const Meld_Best meld{meld_plek, QStringLiteral("Pers.txt")};
    Lees_Regl lezr;
    if (!Open_Fami(lezr, meld)) {
        Maak_Pers(0);
        wd_aant_pers = 0;
        Zet_Best_Code({});
        return false;
    }

    Regl_Lijs lijs;
    if (!lezr.atEnd())
        lezr.readLine();
    while (!lezr.atEnd()) {
        QString regl = Trim_Rech(lezr.readLine());
        Hers_Regl(regl);
        if (regl.size() != PERS_LANG || regl.at(PERS_LANG - 1) != QLatin1Char('E')) {
            Meld_Over(meld, lezr.nr(), regl, lezr.ruw(), lezr.utf8(), PERS_LANG);
            continue;
        }
        Test_Komm(regl, lezr.nr(), ar_komm_pers, meld);
        lijs.Voeg_Toe(regl, lezr.nr());
    }
    Test_Afgk(lezr, meld);
    lijs.Sorteer(MAX_PERS, [&meld](int nr) {
        meld(nr, QStringLiteral("Meer dan %1 personen").arg(MAX_PERS));
    });

    for (int i = 0; i + 1 < lijs.count(); ++i)
        if (lijs.at(i).left(5) == lijs.at(i + 1).left(5))
            meld(lijs.nr(i),
                 QStringLiteral("Tweemaal dezelfde code, maar niet gelijk ") + lijs.at(i));
    if (lijs.count() == 0)
        meld(0, QStringLiteral("Geen Personen gevonden"));

    wd_aant_pers = uint16_t(lijs.count() + 1);
    Maak_Pers(wd_aant_pers + 1u);
    for (int k = 1; k <= lijs.count(); ++k) {
        const QString &regl = lijs.at(k - 1);
        ar_pers_bron[size_t(k)] = {lijs.nr(k - 1), regl};
        rd_pers &p = ar_pers[size_t(k)];
        p.st_code = Kolm(regl, 1, 5);
        p.st_naam = Kolm(regl, 7, 26);
        p.st_doop = Kolm(regl, 28, 57);
        p.st_roep = Kolm(regl, 59, 78);
        p.st_gesl = Kolm(regl, 80, 80);
        p.st_gebo = Kolm(regl, 82, 91);
        p.st_gbpl = Kolm(regl, 93, 112);
        p.st_wnpl = Kolm(regl, 114, 133);
        p.st_over = Kolm(regl, 135, 144);
        p.st_ovpl = Kolm(regl, 146, 165);
        p.st_telf = Kolm(regl, 167, 182);
        p.st_mail = Kolm(regl, 184, 223);
    }
    ar_pers[wd_aant_pers].st_code = QStringLiteral("Z9999");
    ar_pers[wd_aant_pers].st_naam = QStringLiteral("Xx");
    // Which files in other letter case belong to someone else.
    QStringList codes;
    for (unsigned k = 1; k < wd_aant_pers; ++k)
        codes << ar_pers[k].st_code;
    Zet_Best_Code(codes);
    return true;
}
