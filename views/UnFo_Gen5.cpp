/*
 * Shows a person's ancestors on 31 buttons that share one numbering with the chart's boxes and
 * with wd_voor. The constructor takes names and positions from a chart for person 0, so the layout
 * stands before any ancestor is looked up. Display computes the chart of the real person and fills
 * in numbers, captions and tooltips, leaving the buttons where they are. Extra menu actions open
 * the wall charts for the same person.
 */
#include "views/UnFo_Gen5.h"

#include "chart/Kaar_Geom.h"
#include "chart/Blad_Bron.h"
#include "chart/Kaar_Blad.h"
#include "common/Text_Kaar.h"
#include "common/Unit_Toeg.h"
#include "family/Unit_Fami.h"
#include "views/UnFo_Wand.h"
#include "widgets/Druk_Menu.h"
#include "widgets/TButn.h"
#include "widgets/Unit_Toon.h"

#include <QAction>

TForm_Gen5::TForm_Gen5(QWidget *ouder, Fami_Ptr fami, Pers_Keus *keus, uint32_t wd_pers)
    : TForm_Lijn(ouder, std::move(fami), keus, "Form_Gen5", QStringLiteral("5 Generaties"), 1184, 429),
      m_pers(wd_pers)
{
    // The design captions are placeholders until the view fills itself.
    static const char *const capt[] = {"",       "Persoon", "Vader",  "Moeder",
                                       "Opa_01", "Oma_01",  "Opa_02", "Oma_02"};
    const rd_kaar kaar = Kaar_Gen5(fa, 0);
    for (int n = 1; n <= 31; ++n) {
        // Boxes count from 0 and ancestors from 1, so ancestor n is in box n - 1.
        const rd_vak &v = kaar.ar_vak[size_t(n - 1)];
        // From the eighth on, the placeholder is the button name without its first five
        // characters: "Butn_Over_01" becomes "Over_01".
        const QString st = n < 8 ? QLatin1String(capt[n]) : QString::fromLatin1(v.st_naam.mid(5));
        TButn *&k = Butn_Voor[size_t(n)];
        k = Butn(v.st_naam, v.rect.x(), v.rect.y(), v.rect.width(), v.rect.height(), st,
                 n == 1 || n >= 16);
        connect(k, &QPushButton::clicked, this, [this, n] { Butn_VoorClick(n); });
    }
    Volg_Rijn();
    m_druk = new Druk_Menu(
        this,
        [this](bool bl_foto) {
            return std::make_unique<Kaar_Bron>(fa, Kaar_Gen5(fa, m_pers), windowTitle(),
                                               Voet_Text(fa), bl_foto, false);
        },
        true, [this] { return windowTitle(); });
    // The wall charts of the person at the bottom.
    for (const bool pare : {false, true}) {
        auto *act = new QAction(Kaar_Text(pare ? KAAR_PARE : KAAR_KWAR) + QStringLiteral("..."), this);
        act->setObjectName(pare ? QStringLiteral("Act_Pare") : QStringLiteral("Act_Kwar"));
        connect(act, &QAction::triggered, this, [this, pare] {
            // The window lives on the stack and exec() blocks until it closes, so it is gone when
            // the handler returns.
            TForm_Wand wand(this, m_fami, m_pers, pare);
            wand.exec();
        });
        addAction(act);
    }
}

void TForm_Gen5::Butn_VoorClick(int n)
{
    if (n == 1)
        reject();
    else
        Geef(wd_voor[size_t(2 * (n / 2))]);
}

void TForm_Gen5::Display()
{
    const rd_kaar kaar = Kaar_Gen5(fa, m_pers);
    ar_lijn = kaar.ar_lijn;
    Vlak()->update();
    for (size_t n = 1; n <= 31; ++n) {
        const rd_vak &v = kaar.ar_vak[n - 1];
        wd_voor[n] = v.wd_pers;
        Noem(Butn_Voor[n], v.wd_pers, n >= 16 ? 2 : 1);
    }
    // A pair of buttons goes to its father's couple: the tooltip names the
    // box's own person, or the father where that one is unknown.
    Butn_Voor[1]->setToolTip(Toeg_Text(TOEG_TERG));
    for (size_t n = 2; n <= 31; ++n) {
        const uint32_t geef = wd_voor[2 * (n / 2)];
        // The tooltip depends on the person the click hands back: with an unknown father the
        // mother's button has none, even if she is known.
        Butn_Voor[n]->setToolTip(geef == 0 ? QString() : Tip_Naar(fa, wd_voor[n] != 0 ? wd_voor[n] : geef));
    }
}
