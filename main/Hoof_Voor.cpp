// Fetching ahead: while the user looks at a couple, the pictures of the
// couples one click away (each child's, both parents') are decoded in the
// background, so that the next move finds them ready.
#include "family/Paar_Tabl.h"
#include "family/Unit_Fami.h"
#include "main/UnFo_Hoof.h"
#include "widgets/TImag.h"
#include "widgets/Unit_Toon.h"

// The pictures that Disp_Data would show for person wd_pers.
void TForm_Hoof::Foto_Paar(uint32_t wd_pers, QList<Beel_Vraa> &vraag) const
{
    const Fami &fa = *m_fami;
    uint32_t link = 0, rech = 0, part = 0;
    const bool bl_part = Zoek_Paar(fa, wd_pers, link, rech, part);
    // An unknown parent (person 0, "Foto\.jpg") is left out: hardly ever
    // there, and looking for it lists the whole folder.
    const auto foto = [&vraag, &fa](uint32_t a, uint32_t b, const TImag *imag) {
        if (a == 0)
            return;
        const Beel_Vraa vraa = Foto_Vraa(fa, a, b, imag);
        if (!vraa.pad.isEmpty())
            vraag << vraa;
    };
    const auto pers = [&](uint32_t p, const TImag *imag, const TImag *vadr, const TImag *moed) {
        foto(p, 0, imag);
        foto(fa.Pers_Rec(p).wd_vadr, 0, vadr);
        foto(fa.Pers_Rec(p).wd_moed, 0, moed);
    };
    pers(link, Imag_Link, Imag_Vadr_Link, Imag_Moed_Link);
    if (!bl_part)
        return;
    pers(rech, Imag_Rech, Imag_Vadr_Rech, Imag_Moed_Rech);
    foto(link, rech, Imag_Trou);
    const rd_part &t = fa.Part_Rec(part);
    for (int k = 1; k <= t.by_telk && k <= MAX_KIND; ++k)
        foto(t.ar_kind[size_t(k)], 0, Imag_Kin[size_t(k)]);
}

void TForm_Hoof::Haal_Voor()
{
    const Fami &fa = *m_fami;
    QList<Beel_Vraa> vraag;
    if (bl_vind_part) {
        const rd_part &t = fa.Part_Rec(wd_part_midd);
        for (int k = 1; k <= t.by_telk && k <= MAX_KIND; ++k)
            if (t.ar_kind[size_t(k)] != 0)
                Foto_Paar(t.ar_kind[size_t(k)], vraag);
    }
    // "Ouders" moves to the father.
    for (uint32_t vadr : {wd_code_vadr_link, bl_vind_part ? wd_code_vadr_rech : uint32_t(0)})
        if (vadr != 0)
            Foto_Paar(vadr, vraag);
    Voor_Beel(vraag);
}
