// The main window's commands that open another window: each gives the
// window what it shows, and itself as the one a chosen person goes back to.
#include "common/Unit_Glob.h"
#include "family/Unit_Fami.h"
#include "lists/UnFo_Pers_Sort.h"
#include "lists/UnFo_Zoek.h"
#include "main/Open_Vens.h"
#include "main/UnFo_Hoof.h"
#include "pictures/UnFo_Foto.h"
#include "pictures/UnFo_Gbaw.h"
#include "views/UnFo_G212.h"
#include "views/UnFo_Gen5.h"
#include "views/UnFo_Levn.h"
#include "views/UnFo_Reek.h"
#include "views/UnFo_Verw.h"

void TForm_Hoof::Butn_G212Click()
{
    // wd_part_midd counts only while bl_vind_part says that a couple was found; otherwise 0 is
    // passed for no marriage.
    Open_Vens<TForm_G212>(this, m_fami, this, wd_pers_link, wd_pers_rech,
                          bl_vind_part ? wd_part_midd : uint32_t(0));
}

void TForm_Hoof::Butn_Gen5_LinkClick()
{
    wd_pers_gen5 = wd_pers_link;
    Open_Vens<TForm_Gen5>(this, m_fami, this, wd_pers_gen5);
}

void TForm_Hoof::Butn_Gen5_RechClick()
{
    wd_pers_gen5 = wd_pers_rech;
    Open_Vens<TForm_Gen5>(this, m_fami, this, wd_pers_gen5);
}

void TForm_Hoof::Butn_Reek_LinkClick()
{
    // Passes only the family and the person, without this window as the receiver of a choice.
    Open_Vens<TForm_Reek>(this, m_fami, wd_pers_link);
}

void TForm_Hoof::Butn_Reek_RechClick()
{
    Open_Vens<TForm_Reek>(this, m_fami, wd_pers_rech);
}

// Shared by the picture clicks: one person goes with 0 as the second, the marriage picture with
// both. The members must be set first, since Toon_Foto_Groo reads them.
void TForm_Hoof::Foto_Klik(uint32_t wd_link, uint32_t wd_rech)
{
    wd_foto_link = wd_link;
    wd_foto_rech = wd_rech;
    Toon_Foto_Groo();
}

void TForm_Hoof::Imag_LinkClick()
{
    Foto_Klik(wd_pers_link, 0);
}

void TForm_Hoof::Imag_RechClick()
{
    Foto_Klik(wd_pers_rech, 0);
}

void TForm_Hoof::Imag_TrouClick()
{
    Foto_Klik(wd_pers_link, wd_pers_rech);
}

void TForm_Hoof::Imag_Vadr_LinkClick()
{
    Foto_Klik(wd_code_vadr_link, 0);
}

void TForm_Hoof::Imag_Moed_LinkClick()
{
    Foto_Klik(wd_code_moed_link, 0);
}

void TForm_Hoof::Imag_Vadr_RechClick()
{
    Foto_Klik(wd_code_vadr_rech, 0);
}

void TForm_Hoof::Imag_Moed_RechClick()
{
    Foto_Klik(wd_code_moed_rech, 0);
}

void TForm_Hoof::Imag_KinClick(int k)
{
    // Children count from 1. Slots past the present couple's children may hold older persons, but
    // Disp_Data hides their pictures.
    if (k >= 1 && k <= MAX_KIND)
        Foto_Klik(wd_code_kind[size_t(k)], 0);
}

void TForm_Hoof::Toon_Foto_Groo()
{
    // The photo window gets the address of bl_foto_verh and can change it, so the old value is
    // kept to compare with afterwards.
    const bool verh = bl_foto_verh;
    Open_Vens<TForm_Foto>(this, m_fami, wd_foto_link, wd_foto_rech, &bl_foto_verh);
    if (bl_foto_verh != verh) {
        // Passes the new setting to the picture fields before Disp_Data fills them again.
        Zet_Verh();
        Disp_Data();
    }
}

void TForm_Hoof::Butn_GbawClick()
{
    Open_Vens<TForm_Gbaw>(this, m_fami);
}

void TForm_Hoof::Butn_ZoekClick()
{
    Open_Vens<TForm_Zoek>(this, m_fami, this);
}

void TForm_Hoof::Butn_Pers_NaamClick()
{
    // The number chooses both the sort order and the title: 1 gives Text_Paar(19), and 5, for the
    // birthdays, Text_Paar(23).
    by_sort = 1;
    Open_Vens<TForm_Pers_Sort>(this, m_fami, this, by_sort);
}

void TForm_Hoof::Butn_Pers_DoopClick()
{
    by_sort = 2;
    Open_Vens<TForm_Pers_Sort>(this, m_fami, this, by_sort);
}

void TForm_Hoof::Butn_Pers_ChroClick()
{
    by_sort = 3;
    Open_Vens<TForm_Pers_Sort>(this, m_fami, this, by_sort);
}

void TForm_Hoof::Butn_Pers_LftdClick()
{
    by_sort = 4;
    Open_Vens<TForm_Pers_Sort>(this, m_fami, this, by_sort);
}

void TForm_Hoof::Butn_Pers_KalnClick()
{
    by_sort = 5;
    Open_Vens<TForm_Pers_Sort>(this, m_fami, this, by_sort);
}

void TForm_Hoof::Butn_Levn_LinkClick()
{
    // All four must be set before Levn_Vraa, which reads them. Without a partner st_pers_rech is
    // empty, and so is the relation.
    st_levn_pers = st_pers_link;
    st_levn_rela = st_pers_rech;
    st_levn_vadr = st_code_vadr_link;
    st_levn_moed = st_code_moed_link;
    Open_Vens<TForm_Levn>(this, m_fami, Levn_Vraa());
}

void TForm_Hoof::Butn_Levn_RechClick()
{
    st_levn_pers = st_pers_rech;
    st_levn_rela = st_pers_link;
    st_levn_vadr = st_code_vadr_rech;
    st_levn_moed = st_code_moed_rech;
    Open_Vens<TForm_Levn>(this, m_fami, Levn_Vraa());
}

rd_levn TForm_Hoof::Levn_Vraa()
{
    // The last field points to a member, so it stays valid as long as the main window exists.
    return {st_levn_pers, st_levn_rela,  st_levn_vadr,
            st_levn_moed, bl_vind_part ? wd_part_midd : uint32_t(0), &st_levn_hist};
}

void TForm_Hoof::Butn_VerwClick()
{
    // Starts from the left person, who is on display even without a partner.
    Open_Vens<TForm_Verw>(this, m_fami, this, wd_pers_link, by_taal);
}
