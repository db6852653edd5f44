#include "views/UnFo_G212.h"

#include "common/Unit_Toeg.h"
#include "family/Unit_Fami.h"
#include "family/Unit_Zoek.h"
#include "widgets/TButn.h"
#include "widgets/Unit_Toon.h"

#include <QPushButton>

static const char *const kind_eind[] = {"", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A"};

TForm_G212::TForm_G212(QWidget *ouder, Pers_Keus *keus, uint16_t wd_link, uint16_t wd_rech,
                       uint16_t wd_part)
    : TForm_Lijn(ouder, keus, "Form_G212", QStringLiteral("2-1-2 Generaties"), 1184, 546),
      m_link(wd_link), m_rech(wd_rech), m_part(wd_part)
{
    static const char *const grot[] = {"VaVa", "VaMo", "MoVa", "MoMo"};
    for (int i = 0; i < 8; ++i) {
        const QByteArray naam = QByteArray("Butn_") + grot[i % 4] + (i < 4 ? "_Link" : "_Rech");
        Butn_Grot[size_t(i)] = Butn(naam, 8 + 146 * i, 8, 140, 25, QLatin1String(grot[i % 4]));
        connect(Butn_Grot[size_t(i)], &QPushButton::clicked, this, [this, i] { Butn_GrotClick(i); });
    }
    static const char *const oudr[] = {"Butn_Vadr_Link", "Butn_Moed_Link", "Butn_Vadr_Rech",
                                       "Butn_Moed_Rech"};
    static const int oudr_x[] = {58, 354, 650, 936};
    for (int i = 0; i < 4; ++i) {
        Butn_Oudr[size_t(i)] = Butn(oudr[i], oudr_x[i], 88, 180, 25,
                                    i % 2 ? QStringLiteral("Moeder") : QStringLiteral("Vader"));
        connect(Butn_Oudr[size_t(i)], &QPushButton::clicked, this,
                i < 2 ? &TForm_G212::Butn_Vadr_LinkClick : &TForm_G212::Butn_Vadr_RechClick);
    }
    Butn_Pers_Link = Butn("Butn_Pers_Link", 204, 168, 180, 25, QStringLiteral("Persoon"));
    Butn_Pers_Rech = Butn("Butn_Pers_Rech", 794, 168, 180, 25, QStringLiteral("Partner"));
    connect(Butn_Pers_Link, &QPushButton::clicked, this, &QDialog::reject);
    connect(Butn_Pers_Rech, &QPushButton::clicked, this, &QDialog::reject);
    for (int k = 1; k <= MAX_KIND; ++k) {
        const int x = 8 + 116 * (k - 1);
        Butn_Kin[size_t(k)] = Butn(QByteArray("Butn_Kin") + kind_eind[k], x, 232, 110, 51,
                                   QStringLiteral("Kind %1").arg(k), true);
        Butn_Kkn[size_t(k)] = Butn(QByteArray("Butn_Kkn") + kind_eind[k], x, 328, 110, 25,
                                   QStringLiteral("Kleinkind %1").arg(k), true);
        connect(Butn_Kin[size_t(k)], &QPushButton::clicked, this, [this, k] { Butn_KinClick(k); });
    }
    Volg_Rijn();
}

void TForm_G212::Butn_Vadr_LinkClick()
{
    Geef(Pers_Rec(m_link).wd_vadr);
}

void TForm_G212::Butn_Vadr_RechClick()
{
    Geef(Pers_Rec(m_rech).wd_vadr);
}

void TForm_G212::Butn_GrotClick(int i)
{
    Geef(wd_grot[size_t(i & ~1)]);
}

void TForm_G212::Butn_KinClick(int k)
{
    Geef(Part_Rec(m_part).ar_kind[size_t(k)]);
}

void TForm_G212::Display()
{
    ar_lijn.clear();

    // The couple line.
    const int xL = Butn_Pers_Link->x() + Butn_Pers_Link->width() / 2;
    const int xR = Butn_Pers_Rech->x() + Butn_Pers_Rech->width() / 2;
    const int yB = Butn_Pers_Link->y() + Butn_Pers_Link->height();
    const int yC = Butn_Kin[1]->y(), yM = (yB + yC) / 2;
    Lijn(xL, yB, xL, yM);
    Lijn(xR, yB, xR, yM);
    Lijn(xL, yM, xR, yM);
    Noem(Butn_Pers_Link, m_link);
    Noem(Butn_Pers_Rech, m_rech);

    // Parents and grandparents. The grandparents stand in the order of
    // their partnership record, whatever their sex.
    Teke_Lijn(Butn_Oudr[0], Butn_Oudr[1], Butn_Pers_Link);
    Teke_Lijn(Butn_Oudr[2], Butn_Oudr[3], Butn_Pers_Rech);
    const uint16_t oudr[] = {Pers_Rec(m_link).wd_vadr, Pers_Rec(m_link).wd_moed,
                             Pers_Rec(m_rech).wd_vadr, Pers_Rec(m_rech).wd_moed};
    for (size_t i = 0; i < 4; ++i) {
        Noem(Butn_Oudr[i], oudr[i]);
        Teke_Lijn(Butn_Grot[2 * i], Butn_Grot[2 * i + 1], Butn_Oudr[i]);
        Zoek_Oudr(oudr[i], wd_grot[2 * i], wd_grot[2 * i + 1]);
    }
    for (size_t i = 0; i < 8; ++i)
        Noem(Butn_Grot[i], wd_grot[i]);

    // The children's row, centred under the couple; the bar is drawn also
    // without children, on the couple line.
    for (int k = 1; k <= MAX_KIND; ++k) {
        Butn_Kin[size_t(k)]->hide();
        Butn_Kkn[size_t(k)]->hide();
    }
    const int n = Part_Rec(m_part).by_telk;
    const int h = Butn_Kin[1]->width() / 2, s = Butn_Kin[1]->width() + 8;
    const int x0 = VENS_BREE / 2 - 40 - n * h;
    Lijn(x0 + h + 8, yM, n * s + x0 - h + 8, yM);
    for (int k = 1; k <= n; ++k) {
        const int xk = x0 + (k - 1) * s + h + 8;
        Lijn(xk, yM, xk, yC);
        Disp_Kind(k, x0 + (k - 1) * s);
    }
}

// Child k with the child's first partner, and that partnership's children.
void TForm_G212::Disp_Kind(int k, int x)
{
    const uint16_t c = Part_Rec(m_part).ar_kind[size_t(k)];
    // A child whose code was not found (index 0) has no family: searching
    // for 0 would only find some partnership with an unknown partner.
    const rd_part *fami = nullptr;
    uint16_t wd_part = 0;
    if (const uint16_t i = c != 0 ? Eerst_Part(unsigned(c)) : 0) {
        fami = &ar_part[i];
        wd_part = fami->wd_cod1 == c ? fami->wd_cod2 : fami->wd_cod1;
    }
    TButn *kind = Butn_Kin[size_t(k)];
    Noem(kind, c);
    if (wd_part != 0) {
        kind->setText(kind->text() + QStringLiteral("\r\n") + Naam_Pers(wd_part, 1));
        kind->setAccessibleName(Toeg_Text(TOEG_PAAR).arg(Toeg_Naam(c), Toeg_Naam(wd_part)));
    }
    kind->move(x, kind->y());
    kind->show();

    QString st_kkn;
    QStringList kkn_naam;
    const int g = fami ? fami->by_telk : 0;
    for (int j = 1; j <= g; ++j) {
        const QString &roep = Pers_Rec(fami->ar_kind[size_t(j)]).st_roep;
        st_kkn += roep + QStringLiteral("\r\n");
        kkn_naam << roep;
    }
    st_kkn.chop(2);
    if (st_kkn.isEmpty())
        return;
    TButn *kkn = Butn_Kkn[size_t(k)];
    kkn->setGeometry(x, kkn->y(), kkn->width(), 15 * g + 10);
    kkn->setText(st_kkn);
    kkn->setAccessibleName(Toeg_Text(TOEG_KLKN).arg(kkn_naam.join(QStringLiteral(", "))));
    kkn->show();
    const int xd = x + kind->width() / 2;
    Lijn(xd, kind->y() + kind->height(), xd, kkn->y());
}
