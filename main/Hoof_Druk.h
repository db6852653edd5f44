// The main window on paper: its couple as a family group sheet (Ctrl+P,
// Ctrl+S, context menu), and the two wall charts of the left person.
#pragma once

class TForm_Hoof;

void Bouw_Druk(TForm_Hoof *hoof);
// Renews the commands' texts in the current language.
void Taal_Druk(TForm_Hoof *hoof);
