// The windows as the main window's commands make them, from its selection
// state, for the tests and benchmarks that open them directly.
#pragma once

#include "family/Unit_Fami.h"
#include "main/UnFo_Hoof.h"
#include "views/UnFo_G212.h"
#include "views/UnFo_Gen5.h"
#include "views/UnFo_Levn.h"
#include "views/UnFo_Reek.h"
#include "lists/UnFo_Pers_Sort.h"
#include "lists/UnFo_Zoek.h"

// Declared without a body: a window type that has no specialisation below compiles but does not
// link. The windows take the selection as it stands at the call, so a test sets hoof's fields
// first.
template <class TForm>
TForm *Maak_Vens(TForm_Hoof *hoof);

// The return type tells the compiler which TForm this specialises.
template <>
inline TForm_G212 *Maak_Vens(TForm_Hoof *hoof)
{
    // wd_part_midd counts only while bl_vind_part is set; otherwise the window gets 0.
    return new TForm_G212(hoof, hoof->Fami_Nu(), hoof, hoof->wd_pers_link, hoof->wd_pers_rech,
                          hoof->bl_vind_part ? hoof->wd_part_midd : uint32_t(0));
}

template <>
inline TForm_Gen5 *Maak_Vens(TForm_Hoof *hoof)
{
    return new TForm_Gen5(hoof, hoof->Fami_Nu(), hoof, hoof->wd_pers_gen5);
}

template <>
inline TForm_Reek *Maak_Vens(TForm_Hoof *hoof)
{
    return new TForm_Reek(hoof, hoof->Fami_Nu(), hoof->wd_pers_link);
}

template <>
inline TForm_Levn *Maak_Vens(TForm_Hoof *hoof)
{
    return new TForm_Levn(hoof, hoof->Fami_Nu(), hoof->Levn_Vraa());
}

template <>
inline TForm_Pers_Sort *Maak_Vens(TForm_Hoof *hoof)
{
    return new TForm_Pers_Sort(hoof, hoof->Fami_Nu(), hoof, hoof->by_sort);
}

template <>
inline TForm_Zoek *Maak_Vens(TForm_Hoof *hoof)
{
    return new TForm_Zoek(hoof, hoof->Fami_Nu(), hoof);
}
