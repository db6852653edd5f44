#include "chart/Tabl_Lijs.h"

#include "common/Sort_Lijs.h"
#include "common/Unit_Glob.h"
#include "family/Levn_Rijn.h"
#include "family/Unit_Fami.h"
#include "family/Unit_Zoek.h"

QString Kop_Text(const rd_kolm &k)
{
    return k.paar ? Text_Paar(k.paar) : QStringLiteral("Code");
}

QString Cel_Text(const QString &regl, const rd_kolm &k, bool bl_naam)
{
    const QString cel = regl.mid(k.begn - 1, k.lang);
    return bl_naam ? Naam_Disp(cel) : cel;
}

std::vector<rd_kolm> Kolm_Sort()
{
    // Positions in the row text: key 1-30, then the person row line from 32,
    // the age from 198.
    return {{24, 38, 20, 150}, {25, 59, 30, 150}, {26, 90, 20, 150}, {27, 111, 1, 20},
            {28, 113, 10, 100}, {29, 166, 10, 100}, {30, 198, -1, 64}, {0, 32, 5, 64}};
}

rd_tabl Tabl_Lijs(const Sort_Lijs &lijs, const std::vector<rd_kolm> &kolm)
{
    rd_tabl t;
    for (const rd_kolm &k : kolm) {
        t.ar_kolm << Kop_Text(k);
        t.ar_bree.push_back(k.bree);
    }
    for (int j = 0; j < lijs.count(); ++j) {
        QStringList rij;
        for (size_t k = 0; k < kolm.size(); ++k)
            rij << Cel_Text(lijs.at(j), kolm[k], k == 0);
        t.ar_rij.push_back(rij);
    }
    return t;
}

rd_tabl Tabl_Reek(const Fami &fa, uint32_t wd_pers)
{
    // Up the father links; the start person is always listed. A person met
    // twice (faulty data with a cycle) ends the walk.
    Sort_Lijs lijs;
    std::vector<bool> gezien(size_t(UINT16_MAX) + 1);
    uint32_t p = wd_pers;
    do {
        gezien[p] = true;
        lijs.Voeg_Toe(Regl_Pers(fa, p));
        p = fa.Pers_Rec(p).wd_vadr;
    } while (p != 0 && !gezien[p]);

    rd_tabl t;
    t.ar_kolm = QStringList{Text_Paar(24), Text_Paar(25), Text_Paar(28), Text_Paar(29)};
    t.ar_bree = {100, 100, 100, 100};
    for (int k = 0; k < lijs.count(); ++k) {
        const QString &regl = lijs.at(k);
        t.ar_rij.push_back({Naam_Disp(regl.mid(6, 20)), regl.mid(27, 30), regl.mid(81, 10),
                            regl.mid(134, 10)});
    }
    return t;
}

rd_tabl Tabl_Levn(const Levn_Rijn &rijn, uint8_t taal)
{
    // The grid has no header row; a framed row's run of "=" runs off the
    // screen's edge, and on paper it is cut to the ten it opens with, so
    // that the row keeps to one line.
    const QString kade(10, QLatin1Char('='));
    rd_tabl t;
    t.ar_bree = {80, 650};
    for (int r = 0; r < rijn.count(); ++r) {
        const bool merk = rijn.Kade(r);
        const QString text = merk ? kade + QLatin1Char(' ') + rijn.Kaal(r, taal) + QLatin1Char(' ') + kade
                                  : rijn.Text(r, taal);
        t.ar_rij.push_back({rijn.Datm(r), text});
        t.ar_merk.push_back(merk);
    }
    return t;
}
