#include "family/Unit_Zoek.h"

#include "common/Unit_Glob.h"
#include "family/Best_Naam.h"
#include "family/Best_Pad.h"
#include "family/Lees_Regl.h"
#include "family/Unit_Fami.h"

#include <QStringList>
#include <algorithm>

// Appends the display surname to s; built in place, for the wall charts ask
// it of every box.
static void Voeg_Naam(QString &s, const QString &st_naam)
{
    const qsizetype komm = st_naam.indexOf(QLatin1Char(','));
    if (komm < 0) {
        s += st_naam;
        return;
    }
    QStringView voor = QStringView(st_naam).sliced(std::min(komm + 2, st_naam.size()));
    while (!voor.isEmpty() && voor.back() == u' ')
        voor.chop(1);
    s += voor;
    s += QLatin1Char(' ');
    s += QStringView(st_naam).left(komm);
}

QString Naam_Disp(const QString &st_naam)
{
    if (!st_naam.contains(QLatin1Char(',')))
        return st_naam;
    QString s;
    s.reserve(st_naam.size());
    Voeg_Naam(s, st_naam);
    return s;
}

QString Regl_Pers(const Fami &fa, uint32_t wd_pers)
{
    const rd_pers &p = fa.Pers_Rec(wd_pers);
    const QStringList velden = {Vast_Lang(p.st_code(), 5),  Vast_Lang(p.st_naam(), 20),
                                Vast_Lang(p.st_doop(), 30), Vast_Lang(p.st_roep(), 20),
                                Vast_Lang(p.st_gesl(), 1),  Vast_Lang(p.st_gebo(), 10),
                                Vast_Lang(p.st_gbpl(), 20), Vast_Lang(p.st_wnpl(), 20),
                                Vast_Lang(Over_Datm(fa, wd_pers), 10), Vast_Lang(p.st_ovpl(), 20)};
    return velden.join(QLatin1Char(','));
}

QString Naam_Pers(const Fami &fa, uint32_t wd_pers, uint8_t by_mode)
{
    if (wd_pers == 0)
        return QStringLiteral("??");
    const rd_pers &p = fa.Pers_Rec(wd_pers);
    QString s;
    s.reserve(p.st_roep().size() + 2 + p.st_naam().size());
    s += p.st_roep();
    s += by_mode == 1 ? QStringView(u" ") : QStringView(u"\r\n");
    Voeg_Naam(s, p.st_naam());
    return s;
}

QString Jaar_Pers(const Fami &fa, uint32_t wd_pers)
{
    const rd_pers &p = fa.Pers_Rec(wd_pers);
    const QString st_gebo = p.st_gebo(), st_over = p.st_over();
    const QStringView gebo = st_gebo.size() >= 7 ? QStringView(st_gebo).mid(6, 4) : QStringView();
    const QStringView over = st_over.size() >= 7 ? QStringView(st_over).mid(6, 4) : QStringView();
    if (gebo.isEmpty() && over.isEmpty())
        return QString();
    // " (1850-1920)", " (1850)" or " ( -1920)", in one allocation.
    QString s;
    s.reserve(12);
    s += u" (";
    s += gebo;
    if (!over.isEmpty()) {
        s += gebo.isEmpty() ? QStringView(u" -") : QStringView(u"-");
        s += over;
    }
    s += QLatin1Char(')');
    return s;
}

void Zoek_Oudr(const Fami &fa, uint32_t wd_pers, uint32_t &wd_oud1, uint32_t &wd_oud2)
{
    wd_oud1 = wd_oud2 = 0;
    if (wd_pers == 0)
        return;
    const rd_part &p = fa.Part_Rec(fa.Oudr_Part(wd_pers));
    wd_oud1 = p.wd_cod1;
    wd_oud2 = p.wd_cod2;
}

QString Foto_Pad(const Fami &fa, uint32_t a, uint32_t b)
{
    if (b == 0 && a == VLAG_NEDE)
        return fa.Pad(QStringLiteral("Foto\\Vlag Nederland.jpg"));
    if (b == 0 && a == VLAG_CANA)
        return fa.Pad(QStringLiteral("Foto\\Vlag Canada.jpg"));
    if (b == 0)
        return fa.Pad(Best_Naam(BEST_FOTO, fa.Pers_Rec(a).st_code()));
    const QString &code_a = fa.Pers_Rec(a).st_code(), &code_b = fa.Pers_Rec(b).st_code();
    const QString pad = fa.Pad(Best_Naam(BEST_FOTO, code_a, code_b));
    return pad.isEmpty() ? fa.Pad(Best_Naam(BEST_FOTO, code_b, code_a)) : pad;
}

bool Lees_Sect(const Fami &fa, const QString &st_naam, uint8_t taal, QString &st_text)
{
    st_text.clear();
    Lees_Regl lezr;
    if (!lezr.open(fa.st_map, st_naam, &fa))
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

bool Verm_Over(const Fami &fa, uint32_t wd_pers)
{
    const rd_pers &p = fa.Pers_Rec(wd_pers);
    if (wd_pers == 0 || !p.st_over().isEmpty())
        return false;
    QString gebo = p.st_gebo();
    Norm_Datm(gebo);
    const QDate datm = Conv_Datm(gebo);
    return datm.isValid() && datm < Vand_Datm().addYears(-MAX_LEVN_JAAR);
}

QString Over_Datm(const Fami &fa, uint32_t wd_pers)
{
    return Verm_Over(fa, wd_pers) ? QStringLiteral("??-??-????") : fa.Pers_Rec(wd_pers).st_over();
}
