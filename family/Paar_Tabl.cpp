/*
 * Finds a person's couple through the first partnership holding their code, for one person or as a
 * table over all person indexes.
 */
#include "family/Paar_Tabl.h"

#include "family/Unit_Fami.h"

#include <utility>

bool Zoek_Paar(const Fami &fa, uint32_t wd_pers, uint32_t &link, uint32_t &rech, uint32_t &part)
{
    const QString &code = fa.Pers_Rec(wd_pers).st_code();
    link = wd_pers;
    const uint32_t i = fa.Eerst_Part(code);
    if (i == 0)
        return false;
    const rd_part &p = fa.ar_part[i];
    part = i;
    rech = p.st_cod1() == code ? p.wd_cod2 : p.wd_cod1;
    // A woman goes to the right of her partner.
    if (fa.Pers_Rec(wd_pers).st_gesl() == QLatin1String("V"))
        std::swap(link, rech);
    return true;
}

std::vector<rd_paar> Paar_Tabl(const Fami &fa)
{
    std::vector<rd_paar> tabl(size_t(fa.wd_aant_pers) + 1);
    for (unsigned i = 0; i <= fa.wd_aant_pers; ++i) {
        rd_paar &r = tabl[i];
        // On failure Zoek_Paar has already put the person in link, so the reset brings the entry
        // back to all zeros.
        if (!Zoek_Paar(fa, uint32_t(i), r.link, r.rech, r.part))
            r = rd_paar();
    }
    return tabl;
}
