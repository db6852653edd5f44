// The generation views as the main window's commands make them, from its
// selection state, for the tests and benchmarks that open them directly.
#pragma once

#include "main/UnFo_Hoof.h"
#include "views/UnFo_G212.h"
#include "views/UnFo_Gen5.h"

template <class TForm>
TForm *Maak_Vens(TForm_Hoof *hoof);

template <>
inline TForm_G212 *Maak_Vens(TForm_Hoof *hoof)
{
    return new TForm_G212(hoof, hoof, hoof->wd_pers_link, hoof->wd_pers_rech,
                          hoof->bl_vind_part ? hoof->wd_part_midd : uint16_t(0));
}

template <>
inline TForm_Gen5 *Maak_Vens(TForm_Hoof *hoof)
{
    return new TForm_Gen5(hoof, hoof, hoof->wd_pers_gen5);
}
