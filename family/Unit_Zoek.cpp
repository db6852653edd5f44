#include "family/Unit_Zoek.h"

#include "common/Unit_Glob.h"
#include "family/Best_Naam.h"
#include "family/Best_Pad.h"
#include "family/Lees_Regl.h"
#include "family/Unit_Fami.h"

#include <QStringList>

QString Naam_Disp(const QString &st_naam)
{
    const int komm = st_naam.indexOf(QLatin1Char(','));
    if (komm < 0)
        return st_naam;
    return Trim_Rech(st_naam.mid(komm + 2)) + QLatin1Char(' ') + st_naam.left(komm);
}

QString Regl_Pers(uint16_t wd_pers)
{
    const rd_pers &p = Pers_Rec(wd_pers);
    const QStringList velden = {Vast_Lang(p.st_code, 5),  Vast_Lang(p.st_naam, 20),
                                Vast_Lang(p.st_doop, 30), Vast_Lang(p.st_roep, 20),
                                Vast_Lang(p.st_gesl, 1),  Vast_Lang(p.st_gebo, 10),
                                Vast_Lang(p.st_gbpl, 20), Vast_Lang(p.st_wnpl, 20),
                                Vast_Lang(Over_Datm(wd_pers), 10), Vast_Lang(p.st_ovpl, 20)};
    return velden.join(QLatin1Char(','));
}

QString Naam_Pers(uint16_t wd_pers, uint8_t by_mode)
{
    if (wd_pers == 0)
        return QStringLiteral("??");
    const rd_pers &p = Pers_Rec(wd_pers);
    return p.st_roep + (by_mode == 1 ? QStringLiteral(" ") : QStringLiteral("\r\n"))
           + Naam_Disp(p.st_naam);
}

QString Jaar_Pers(uint16_t wd_pers)
{
    const rd_pers &p = Pers_Rec(wd_pers);
    const QString gebo = p.st_gebo.size() >= 7 ? p.st_gebo.mid(6, 4) : QString();
    const QString over = p.st_over.size() >= 7 ? p.st_over.mid(6, 4) : QString();
    if (!gebo.isEmpty() && !over.isEmpty())
        return QStringLiteral(" (%1-%2)").arg(gebo, over);
    if (!gebo.isEmpty())
        return QStringLiteral(" (%1)").arg(gebo);
    if (!over.isEmpty())
        return QStringLiteral(" ( -%1)").arg(over);
    return QString();
}

void Zoek_Oudr(uint16_t wd_pers, uint16_t &wd_oud1, uint16_t &wd_oud2)
{
    wd_oud1 = wd_oud2 = 0;
    if (wd_pers == 0)
        return;
    const rd_part &p = Part_Rec(Oudr_Part(wd_pers));
    wd_oud1 = p.wd_cod1;
    wd_oud2 = p.wd_cod2;
}

QString Foto_Pad(uint16_t a, uint16_t b)
{
    if (b == 0 && a == VLAG_NEDE)
        return Best_Pad(QStringLiteral("Foto\\Vlag Nederland.jpg"));
    if (b == 0 && a == VLAG_CANA)
        return Best_Pad(QStringLiteral("Foto\\Vlag Canada.jpg"));
    if (b == 0)
        return Best_Pad(Best_Naam(BEST_FOTO, Pers_Rec(a).st_code));
    const QString &code_a = Pers_Rec(a).st_code, &code_b = Pers_Rec(b).st_code;
    const QString pad = Best_Pad(Best_Naam(BEST_FOTO, code_a, code_b));
    return pad.isEmpty() ? Best_Pad(Best_Naam(BEST_FOTO, code_b, code_a)) : pad;
}

bool Lees_Sect(const QString &st_naam, uint8_t taal, QString &st_text)
{
    st_text.clear();
    Lees_Regl lezr;
    if (!lezr.open(st_naam))
        return false;
    const QLatin1String aan(taal == 1 ? "<nede" : taal == 2 ? "<engl" : "");
    const QLatin1String uit(taal == 1 ? "</ned" : taal == 2 ? "</eng" : "");
    bool bl_aan = false;
    QStringList regels;
    while (!lezr.atEnd()) {
        const QString regl = lezr.readLine();
        if (regl.startsWith(QLatin1Char('<'))) {
            const QStringView tag = QStringView(regl).left(5);
            if (aan.size() > 0 && tag == aan)
                bl_aan = true;
            else if (uit.size() > 0 && tag == uit)
                bl_aan = false;
        } else if (bl_aan) {
            regels.append(regl);
        }
    }
    st_text = regels.join(QLatin1Char('\n'));
    return true;
}

bool Verm_Over(uint16_t wd_pers)
{
    const rd_pers &p = Pers_Rec(wd_pers);
    if (wd_pers == 0 || !p.st_over.isEmpty())
        return false;
    QString gebo = p.st_gebo;
    Norm_Datm(gebo);
    const QDate datm = Conv_Datm(gebo);
    return datm.isValid() && datm < Vand_Datm().addYears(-MAX_LEVN_JAAR);
}

QString Over_Datm(uint16_t wd_pers)
{
    return Verm_Over(wd_pers) ? QStringLiteral("??-??-????") : Pers_Rec(wd_pers).st_over;
}
