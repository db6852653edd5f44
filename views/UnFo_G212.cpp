/*
 * Shows a couple's relatives as clickable buttons placed by a computed chart. The constructor
 * creates a full set of buttons under fixed object names, with design positions that settle the
 * Tab order. Display then computes the chart for the couple and matches boxes to buttons by name,
 * hiding a button that has no box. It also stores the grandparents' numbers in wd_grot, which the
 * click handlers and tooltips read later, while printing computes the chart afresh.
 */
#include "views/UnFo_G212.h"

#include "chart/Blad_Bron.h"
#include "chart/Kaar_Blad.h"
#include "chart/Kaar_Geom.h"
#include "common/Unit_Toeg.h"
#include "family/Unit_Fami.h"
#include "family/Unit_Zoek.h"
#include "widgets/Druk_Menu.h"
#include "widgets/TButn.h"
#include "widgets/Unit_Toon.h"

#include <QPushButton>

// Name endings by child number, where the tenth is "A"; index 0 just lets the numbering start at
// 1. The names built from them must equal those of the chart's boxes, or Display hides the button.
static const char *const kind_eind[] = {"", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A"};

TForm_G212::TForm_G212(QWidget *ouder, Fami_Ptr fami, Pers_Keus *keus, uint32_t wd_link, uint32_t wd_rech,
                       uint32_t wd_part)
    : TForm_Lijn(ouder, std::move(fami), keus, "Form_G212", QStringLiteral("2-1-2 Generaties"), 1184, 546),
      m_link(wd_link), m_rech(wd_rech), m_part(wd_part)
{
    static const char *const grot[] = {"VaVa", "VaMo", "MoVa", "MoMo"};
    for (int i = 0; i < 8; ++i) {
        // The remainder picks the name and the half picks the side: i = 5 gives "Butn_VaMo_Rech"
        // at x = 8 + 146 * 5 = 738.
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
        // Both parents on one side share a handler: 0 and 1 go to the left one, 2 and 3 to the
        // right one.
        connect(Butn_Oudr[size_t(i)], &QPushButton::clicked, this,
                i < 2 ? &TForm_G212::Butn_Vadr_LinkClick : &TForm_G212::Butn_Vadr_RechClick);
    }
    Butn_Pers_Link = Butn("Butn_Pers_Link", 204, 168, 180, 25, QStringLiteral("Persoon"));
    Butn_Pers_Rech = Butn("Butn_Pers_Rech", 794, 168, 180, 25, QStringLiteral("Partner"));
    connect(Butn_Pers_Link, &QPushButton::clicked, this, &QDialog::reject);
    connect(Butn_Pers_Rech, &QPushButton::clicked, this, &QDialog::reject);
    for (int k = 1; k <= MAX_KIND; ++k) {
        // The tenth child starts at 8 + 116 * 9 = 1052 and ends at 1162, inside the area's width
        // of 1184.
        const int x = 8 + 116 * (k - 1);
        Butn_Kin[size_t(k)] = Butn(QByteArray("Butn_Kin") + kind_eind[k], x, 232, 110, 51,
                                   QStringLiteral("Kind %1").arg(k), true);
        Butn_Kkn[size_t(k)] = Butn(QByteArray("Butn_Kkn") + kind_eind[k], x, 328, 110, 25,
                                   QStringLiteral("Kleinkind %1").arg(k), true);
        connect(Butn_Kin[size_t(k)], &QPushButton::clicked, this, [this, k] { Butn_KinClick(k); });
    }
    // Needs the complete set of buttons at their design positions; Display moves them later
    // without changing the Tab order.
    Volg_Rijn();
    m_druk = new Druk_Menu(
        this,
        [this](bool bl_foto) {
            return std::make_unique<Kaar_Bron>(fa, Kaar_G212(fa, m_link, m_rech, m_part),
                                               windowTitle(), Voet_Text(fa), bl_foto, false);
        },
        true, [this] { return windowTitle(); });
}

void TForm_G212::Butn_Vadr_LinkClick()
{
    Geef(fa.Pers_Rec(m_link).wd_vadr);
}

void TForm_G212::Butn_Vadr_RechClick()
{
    Geef(fa.Pers_Rec(m_rech).wd_vadr);
}

void TForm_G212::Butn_GrotClick(int i)
{
    // Clearing the lowest bit gives the first of the pair: 4 and 5 both read wd_grot[4]. The array
    // is zero until Display has filled it.
    Geef(wd_grot[size_t(i & ~1)]);
}

void TForm_G212::Butn_KinClick(int k)
{
    // The children are numbered from 1 here too, so the button number serves directly as the
    // index.
    Geef(fa.Part_Rec(m_part).ar_kind[size_t(k)]);
}

QString TForm_G212::Tip_Klik(const TButn *k, const rd_vak &v) const
{
    if (k == Butn_Pers_Link || k == Butn_Pers_Rech)
        return Toeg_Text(TOEG_TERG);
    // The grandchildren's box goes nowhere; a grandparent of a pair hands
    // back the first of the pair, a parent the father.
    uint32_t geef = v.wd_pers;
    // A button that matches none of these tests, such as a child's, keeps the person of its own
    // box.
    for (int i = 0; i < 8; ++i)
        if (k == Butn_Grot[size_t(i)])
            geef = wd_grot[size_t(i & ~1)];
    if (k == Butn_Oudr[1] || k == Butn_Oudr[3])
        geef = fa.Pers_Rec(k == Butn_Oudr[1] ? m_link : m_rech).wd_vadr;
    if (k->objectName().startsWith(QLatin1String("Butn_Kkn")) || geef == 0)
        return QString();
    // Names the person on the box even when the click hands back the other of the pair. Where that
    // person is unknown, the one handed back is named instead.
    return Tip_Naar(fa, v.wd_pers != 0 ? v.wd_pers : geef);
}

void TForm_G212::Display()
{
    const rd_kaar kaar = Kaar_G212(fa, m_link, m_rech, m_part);
    ar_lijn = kaar.ar_lijn;
    Vlak()->update();
    // Relies on the chart listing the eight grandparents first, in the order of Butn_Grot. This
    // has to be done before the loop below, since Tip_Klik reads wd_grot.
    for (size_t i = 0; i < 8; ++i)
        wd_grot[i] = kaar.ar_vak[i].wd_pers;
    for (TButn *k : Vlak()->findChildren<TButn *>(QString(), Qt::FindDirectChildrenOnly)) {
        const rd_vak *v = kaar.Vak(k->objectName().toLatin1());
        if (!v) {
            k->hide();
            continue;
        }
        k->setGeometry(v->rect);
        k->setText(v->ar_regl.join(QStringLiteral("\r\n")));
        // Grandchildren are tested first, because their box holds a list of names rather than one
        // person or a pair. The lines are joined with commas for the spoken name.
        if (k->objectName().startsWith(QLatin1String("Butn_Kkn")))
            k->setAccessibleName(Toeg_Text(TOEG_KLKN).arg(v->ar_regl.join(QStringLiteral(", "))));
        else if (v->wd_part != 0)
            k->setAccessibleName(Toeg_Text(TOEG_PAAR).arg(Toeg_Naam(fa, v->wd_pers), Toeg_Naam(fa, v->wd_part)));
        else
            k->setAccessibleName(Toeg_Naam(fa, v->wd_pers));
        k->setToolTip(Tip_Klik(k, *v));
        k->show();
    }
}
