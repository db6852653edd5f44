// The main window's commands that open further windows: each writes the
// fields the window reads and opens it by Open_Vens.
#include "lists/UnFo_Pers_Sort.h"
#include "lists/UnFo_Zoek.h"
#include "main/Open_Vens.h"
#include "main/UnFo_Hoof.h"

void TForm_Hoof::Butn_ZoekClick()
{
    Open_Vens<TForm_Zoek>(this);
}

void TForm_Hoof::Butn_Pers_NaamClick()
{
    by_sort = 1;
    Open_Vens<TForm_Pers_Sort>(this);
}

void TForm_Hoof::Butn_Pers_DoopClick()
{
    by_sort = 2;
    Open_Vens<TForm_Pers_Sort>(this);
}

void TForm_Hoof::Butn_Pers_ChroClick()
{
    by_sort = 3;
    Open_Vens<TForm_Pers_Sort>(this);
}

void TForm_Hoof::Butn_Pers_LftdClick()
{
    by_sort = 4;
    Open_Vens<TForm_Pers_Sort>(this);
}

void TForm_Hoof::Butn_Pers_KalnClick()
{
    by_sort = 5;
    Open_Vens<TForm_Pers_Sort>(this);
}
