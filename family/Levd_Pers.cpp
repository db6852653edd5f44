/*
 * Marks who may be living in two passes: first by each person's own record, then by the birth
 * dates of the children. The second pass only clears marks, so it must come after the first.
 */
#include "family/Levd_Pers.h"

#include "common/Unit_Glob.h"
#include "family/Unit_Fami.h"
#include "family/Unit_Zoek.h"

// An empty or unusable birth date proves nothing and gives false.
static bool Lang_Gelr(const QString &st_gebo, const QDate &grns)
{
    QString gebo = st_gebo;
    Norm_Datm(gebo);
    const QDate datm = Conv_Datm(gebo);
    return datm.isValid() && datm < grns;
}

std::vector<bool> Levd_Pers(const Fami &fa)
{
    const QDate grns = Vand_Datm().addYears(-MAX_LEVN_JAAR);
    // The extra entry is for the closing record, which stays false.
    std::vector<bool> levd(size_t(fa.wd_aant_pers) + 1, false);
    for (unsigned i = 1; i < fa.wd_aant_pers; ++i)
        levd[i] = fa.Pers_Rec(i).st_over().isEmpty() && !Verm_Over(fa, uint32_t(i));
    // A parent of a child born that long ago has died too.
    for (unsigned t = 1; t < fa.wd_aant_part; ++t) {
        const rd_part &p = fa.ar_part[t];
        for (int k = 1; k <= p.by_telk && k <= MAX_KIND; ++k) {
            if (!Lang_Gelr(fa.Pers_Rec(p.ar_kind[size_t(k)]).st_gebo(), grns))
                continue;
            levd[p.wd_cod1] = false;
            levd[p.wd_cod2] = false;
        }
    }
    levd[0] = false;
    return levd;
}
