/*
 * Adds printing to the main window and keeps its command texts in the current language. Bouw_Druk
 * hands Druk_Menu functions that read the window's couple when they are called, and adds two
 * actions that each open a wall chart. It ends in Taal_Druk, which finds those objects again among
 * the window's children.
 */
#include "main/Hoof_Druk.h"

#include "chart/Kaar_Blad.h"
#include "common/Text_Kaar.h"
#include "family/Unit_Zoek.h"
#include "main/UnFo_Hoof.h"
#include "views/UnFo_Wand.h"
#include "widgets/Druk_Menu.h"

#include <QAction>

void Bouw_Druk(TForm_Hoof *hoof)
{
    const auto titl = [hoof] {
        return Kaar_Text(KAAR_GEZN) + QStringLiteral(": ") + Naam_Pers(*hoof->Fami_Nu(), hoof->wd_pers_link, 1);
    };
    new Druk_Menu(
        hoof,
        [hoof, titl](bool) {
            const Fami &fa = *hoof->Fami_Nu();
            // When bl_vind_part is false, 0 is passed instead of whatever wd_part_midd holds.
            return std::make_unique<Tabl_Bron>(
                titl(), Voet_Text(fa),
                Tabl_Gezn(fa, hoof->wd_pers_link, hoof->wd_pers_rech,
                          hoof->bl_vind_part ? hoof->wd_part_midd : 0));
        },
        false, titl);
    for (const bool pare : {false, true}) {
        auto *act = new QAction(hoof);
        act->setObjectName(pare ? QStringLiteral("Act_Pare") : QStringLiteral("Act_Kwar"));
        QObject::connect(act, &QAction::triggered, hoof, [hoof, pare] {
            TForm_Wand wand(hoof, hoof->Fami_Nu(), hoof->wd_pers_link, pare);
            wand.exec();
        });
        hoof->addAction(act);
    }
    Taal_Druk(hoof);
}

void Taal_Druk(TForm_Hoof *hoof)
{
    if (auto *druk = hoof->findChild<Druk_Menu *>())
        druk->Taal();
    // The object names must match those set in Bouw_Druk, or the action gets no new text.
    for (const bool pare : {false, true})
        if (auto *act = hoof->findChild<QAction *>(pare ? QStringLiteral("Act_Pare")
                                                        : QStringLiteral("Act_Kwar")))
            act->setText(Kaar_Text(pare ? KAAR_PARE : KAAR_KWAR) + QStringLiteral("..."));
}
