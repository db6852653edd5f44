#include "family/Paar_Tabl.h"

#include "family/Unit_Fami.h"

#include <QHash>

std::vector<rd_paar> Paar_Tabl()
{
    // The first partnership that names a code, either as first or as second
    // partner; the code of the first partner wins within one line.
    QHash<QString, uint16_t> eers;
    for (unsigned i = 1; i < wd_aant_part; ++i)
        for (const QString *code : {&ar_part[i].st_cod1, &ar_part[i].st_cod2})
            if (!eers.contains(*code))
                eers.insert(*code, uint16_t(i));
    std::vector<rd_paar> tabl(size_t(wd_aant_pers) + 1);
    for (unsigned i = 0; i <= wd_aant_pers; ++i) {
        const rd_pers &p = Pers_Rec(i);
        const uint16_t part = eers.value(p.st_code, 0);
        if (part == 0)
            continue;
        const rd_part &t = ar_part[part];
        rd_paar &r = tabl[i];
        r.part = part;
        r.link = uint16_t(i);
        r.rech = t.st_cod1 == p.st_code ? t.wd_cod2 : t.wd_cod1;
        if (p.st_gesl == QLatin1String("V"))
            std::swap(r.link, r.rech);
    }
    return tabl;
}
