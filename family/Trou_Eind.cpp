#include "family/Trou_Eind.h"

#include "common/Unit_Glob.h"
#include "family/Unit_Zoek.h"

QString Eind_Datm(QString datm)
{
    for (int pos : {0, 3}) {
        const QString deel = datm.mid(pos, 2);
        if (deel == QLatin1String("00") || deel == QLatin1String("??"))
            datm.replace(pos, 2, QStringLiteral("01"));
    }
    return datm;
}

QString Trou_Eind(const Fami &fa, uint32_t a, uint32_t b)
{
    QString eind;
    QDate eerst;
    bool open = false;
    for (uint32_t p : {a, b}) {
        const QString over = Over_Datm(fa, p);
        if (over.isEmpty())
            continue;
        const QDate datm = Conv_Datm(Eind_Datm(over));
        if (!datm.isValid()) {
            open = true;
        } else if (!eerst.isValid() || datm < eerst) {
            eerst = datm;
            eind = over;
        }
    }
    if (eerst.isValid())
        return eind;
    return open ? QStringLiteral("??-??-????") : QString();
}
