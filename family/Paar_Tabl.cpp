#include "family/Paar_Tabl.h"

#include "family/Unit_Fami.h"

#include <utility>

bool Zoek_Paar(uint16_t wd_pers, uint16_t &link, uint16_t &rech, uint16_t &part)
{
    const QString &code = Pers_Rec(wd_pers).st_code;
    link = wd_pers;
    const uint16_t i = Eerst_Part(code);
    if (i == 0)
        return false;
    const rd_part &p = ar_part[i];
    part = i;
    rech = p.st_cod1 == code ? p.wd_cod2 : p.wd_cod1;
    // A woman goes to the right of her partner.
    if (Pers_Rec(wd_pers).st_gesl == QLatin1String("V"))
        std::swap(link, rech);
    return true;
}

std::vector<rd_paar> Paar_Tabl()
{
    std::vector<rd_paar> tabl(size_t(wd_aant_pers) + 1);
    for (unsigned i = 0; i <= wd_aant_pers; ++i) {
        rd_paar &r = tabl[i];
        if (!Zoek_Paar(uint16_t(i), r.link, r.rech, r.part))
            r = rd_paar();
    }
    return tabl;
}
