// Filling the controls the windows share: a picture into an image control,
// a person's text into a memo, and the names screen readers speak for them.
#pragma once

#include <QString>
#include <cstdint>

class QPlainTextEdit;
class TImag;

// Shows the photograph of person a, of the couple a and b (b not 0), or the
// flag a = VLAG_NEDE / VLAG_CANA with b = 0; hides the image when there is
// no such file. A photograph's image is named after whose it is.
void Toon_Foto_Pers(uint16_t a, uint16_t b, TImag *imag);

// Fills the memo with the section of the current language of the text file
// st_naam (a Windows-style name), or hides it when the file is missing.
void Lees_Text(const QString &st_naam, QPlainTextEdit *memo);

// Person p as a screen reader says it: the name on one line, "Onbekend"
// for no person.
QString Toeg_Naam(uint16_t p);
// "Foto van" person a, or of the couple a and b (b not 0).
QString Toeg_Foto(uint16_t a, uint16_t b);
