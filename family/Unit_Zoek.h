// Lookups every window uses to name a person, write the life years, find
// the parents' couple, find a photograph or read a person's text.
#pragma once

#include "family/Unit_Fami.h"

#include <QString>
#include <cstdint>

// Flag codes for Toon_Foto_Pers.
constexpr uint32_t VLAG_NEDE = 0xFFFFFFFFu; // "Foto\Vlag Nederland.jpg"
constexpr uint32_t VLAG_CANA = 0xFFFFFFFEu; // "Foto\Vlag Canada.jpg"

// Display surname: "Berg, van den" reads "van den Berg".
QString Naam_Disp(const QString &st_naam);

// The person's fields at their widths joined by ",", 165 characters:
// code 1-5, surname 7-26, baptismal names 28-57, call name 59-78, sex 80,
// birth 82-91, birthplace 93-112, residence 114-133, death 135-144 (as
// Over_Datm gives it), place of death 146-165.
QString Regl_Pers(const Fami &fa, uint32_t wd_pers);

// Call name and surname: mode 1 on one line, any other mode on two lines.
// "??" for person 0.
QString Naam_Pers(const Fami &fa, uint32_t wd_pers, uint8_t by_mode);

// " (1901-1980)", " (1901)", " ( -1980)" or empty.
QString Jaar_Pers(const Fami &fa, uint32_t wd_pers);

// First and second partner of the couple that lists the person as a child
// (the highest such partnership); 0 and 0 when none does.
void Zoek_Oudr(const Fami &fa, uint32_t wd_pers, uint32_t &wd_oud1, uint32_t &wd_oud2);

// The platform path of the photograph of person a, of the couple a and b
// (b not 0, either order of the codes), or of the flag a = VLAG_NEDE /
// VLAG_CANA with b = 0; empty when there is no such file.
QString Foto_Pad(const Fami &fa, uint32_t a, uint32_t b);

// The lines of the section of language taal (1 "<nede...", 2 "<engl...")
// of the text file st_naam (a Windows-style name), joined with line feeds.
// False when the file cannot be opened.
bool Lees_Sect(const Fami &fa, const QString &st_naam, uint8_t taal, QString &st_text);

// A person without a recorded death date who was born more than this many
// years before today is taken to have died on an unknown date: families
// often never recorded the death of their distant ancestors.
constexpr int MAX_LEVN_JAAR = 110;

// Dead on an unknown date for that reason: no death date, and a birth date
// (its "??" parts completed) more than MAX_LEVN_JAAR years before today.
bool Verm_Over(const Fami &fa, uint32_t wd_pers);

// The death date as every window treats it: the recorded one,
// "??-??-????" for a person for whom Verm_Over holds, empty for the living.
QString Over_Datm(const Fami &fa, uint32_t wd_pers);
