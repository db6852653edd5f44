// The main window's commands that open another window: each writes the
// fields the window reads, then opens it.
#include "family/Unit_Fami.h"
#include "main/Open_Vens.h"
#include "main/UnFo_Hoof.h"
#include "views/UnFo_G212.h"
#include "views/UnFo_Gen5.h"
#include "views/UnFo_Reek.h"

void TForm_Hoof::Butn_G212Click()
{
    Open_Vens<TForm_G212>(this);
}

void TForm_Hoof::Butn_Gen5_LinkClick()
{
    wd_pers_gen5 = wd_pers_link;
    Open_Vens<TForm_Gen5>(this);
}

void TForm_Hoof::Butn_Gen5_RechClick()
{
    wd_pers_gen5 = wd_pers_rech;
    Open_Vens<TForm_Gen5>(this);
}

void TForm_Hoof::Butn_Reek_LinkClick()
{
    wd_pers_reek = wd_pers_link;
    Open_Vens<TForm_Reek>(this);
}

void TForm_Hoof::Butn_Reek_RechClick()
{
    wd_pers_reek = wd_pers_rech;
    Open_Vens<TForm_Reek>(this);
}
