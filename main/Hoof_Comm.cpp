// The main window's commands that open another window: each writes the
// fields that window reads and opens it modally.
#include "main/Open_Vens.h"
#include "main/UnFo_Hoof.h"
#include "views/UnFo_Levn.h"

void TForm_Hoof::Butn_Levn_LinkClick()
{
    st_levn_pers = st_pers_link;
    st_levn_rela = st_pers_rech;
    st_levn_vadr = st_code_vadr_link;
    st_levn_moed = st_code_moed_link;
    Open_Vens<TForm_Levn>(this);
}

void TForm_Hoof::Butn_Levn_RechClick()
{
    st_levn_pers = st_pers_rech;
    st_levn_rela = st_pers_link;
    st_levn_vadr = st_code_vadr_rech;
    st_levn_moed = st_code_moed_rech;
    Open_Vens<TForm_Levn>(this);
}
