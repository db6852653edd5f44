#include "views/UnFo_Gen5.h"

#include "family/Unit_Fami.h"
#include "widgets/TButn.h"

#include <QMouseEvent>

// The name of ancestor n's button; the eighth great-great-grandparent's is
// spelled with a capital V.
static QByteArray Naam_Voor(int n)
{
    static const char *const naam[] = {"",          "Butn_Pers",    "Butn_Vadr",   "Butn_Moed",
                                       "Butn_Opaa_01", "Butn_Omaa_01", "Butn_Opaa_02",
                                       "Butn_Omaa_02"};
    if (n < 8)
        return naam[n];
    const QByteArray nr = QByteArray::number(n < 16 ? n - 7 : n - 15).rightJustified(2, '0');
    if (n == 23)
        return "Butn_OvOV_08";
    return (n < 16 ? "Butn_Over_" : "Butn_OvOv_") + nr;
}

TForm_Gen5::TForm_Gen5(QWidget *ouder, Pers_Keus *keus, uint16_t wd_pers)
    : TForm_Lijn(ouder, keus, "Form_Gen5", QStringLiteral("5 Generaties"), 1184, 429),
      m_pers(wd_pers)
{
    static const char *const capt[] = {"",       "Persoon", "Vader",  "Moeder",
                                       "Opa_01", "Oma_01",  "Opa_02", "Oma_02"};
    static const int over_x[] = {16, 168, 312, 456, 600, 744, 888, 1032};
    static const int opaa_x[] = {88, 376, 666, 952};
    for (int n = 1; n <= 31; ++n) {
        const QByteArray naam = Naam_Voor(n);
        const QString st = n < 8 ? QLatin1String(capt[n]) : QString::fromLatin1(naam.mid(5));
        TButn *&k = Butn_Voor[size_t(n)];
        if (n >= 16)
            k = Butn(naam, 16 + 72 * (n - 16), 24, 70, 50, st, true);
        else if (n >= 8)
            k = Butn(naam, over_x[n - 8], 128, 120, 25, st);
        else if (n >= 4)
            k = Butn(naam, opaa_x[n - 4], 208, 140, 25, st);
        else if (n == 3)
            k = Butn(naam, 810, 288, 140, 25, st);
        else if (n == 2)
            k = Butn(naam, 232, 272, 140, 25, st);
        else
            k = Butn(naam, 528, 368, 120, 25, st, true);
        connect(k, &QPushButton::clicked, this, [this, n] { Butn_VoorClick(n); });
    }
    Volg_Rijn();
}

void TForm_Gen5::Butn_VoorClick(int n)
{
    if (n == 1)
        reject();
    else
        Geef(wd_voor[size_t(2 * (n / 2))]);
}

void TForm_Gen5::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Butn_VoorClick(2);
    else
        TForm_Lijn::mouseReleaseEvent(event);
}

void TForm_Gen5::Display()
{
    ar_lijn.clear();
    // A fixed number of lookups: a person recorded as their own ancestor
    // only repeats names. Person 0 has no parents.
    wd_voor[1] = m_pers;
    for (size_t n = 1; n <= 15; ++n) {
        const rd_pers &p = Pers_Rec(wd_voor[n]);
        wd_voor[2 * n] = p.wd_vadr;
        wd_voor[2 * n + 1] = p.wd_moed;
    }
    for (size_t n = 1; n <= 31; ++n)
        Noem(Butn_Voor[n], wd_voor[n], n >= 16 ? 2 : 1);
    for (size_t n = 1; n <= 15; ++n)
        Teke_Lijn(Butn_Voor[2 * n], Butn_Voor[2 * n + 1], Butn_Voor[n]);
}
