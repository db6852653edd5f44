// Lookups every window uses to name a person, write the life years, find
// the parents' couple, show a photograph or read a person's text.
#pragma once

#include <QString>
#include <cstdint>

class QPlainTextEdit;
class TImag;

// Flag codes for Toon_Foto_Pers.
constexpr uint16_t VLAG_NEDE = 65535; // "Foto\Vlag Nederland.jpg"
constexpr uint16_t VLAG_CANA = 65534; // "Foto\Vlag Canada.jpg"

// Display surname: "Berg, van den" reads "van den Berg".
QString Naam_Disp(const QString &st_naam);

// Call name and surname: mode 1 on one line, any other mode on two lines.
// "??" for person 0.
QString Naam_Pers(uint16_t wd_pers, uint8_t by_mode);

// " (1901-1980)", " (1901)", " ( -1980)" or empty.
QString Jaar_Pers(uint16_t wd_pers);

// First and second partner of the couple that lists the person as a child
// (the highest such partnership); 0 and 0 when none does.
void Zoek_Oudr(uint16_t wd_pers, uint16_t &wd_oud1, uint16_t &wd_oud2);

// Shows the photograph of person a, of the couple a and b (b not 0), or the
// flag a = VLAG_NEDE / VLAG_CANA with b = 0; hides the image when there is
// no such file.
void Toon_Foto_Pers(uint16_t a, uint16_t b, TImag *imag);

// Fills the memo with the section of the current language of the text file
// st_naam (a Windows-style name), or hides it when the file is missing.
void Lees_Text(const QString &st_naam, QPlainTextEdit *memo);
