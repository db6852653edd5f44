/*
 * Looks up a text for printing and saving in a table with one row for each Kaar_Nr and the Dutch
 * text before the English. The number is the row's index, so a text added to the enum needs its
 * row at the same place in the table. Markers such as %1 are returned unfilled, for the caller to
 * replace.
 */
#include "common/Text_Kaar.h"

// UTF-8 here: these texts are the program's own, not read from a family file.
static const char *const ar_kaar[KAAR_AANT][2] = {
    {"Afdrukvoorbeeld...", "Print preview..."},
    {"Opslaan als PDF, SVG of PNG...", "Save as PDF, SVG or PNG..."},
    {"met foto's", "with photographs"},
    {"Kwartierstaat", "Pedigree"},
    {"Parenteel", "Descendants"},
    {"Index", "Index"},
    {"Blad", "Page"},
    {"Naam", "Name"},
    {"Jaren", "Years"},
    {"Gezinsblad", "Family group sheet"},
    {"Kinderen", "Children"},
    {"Vader", "Father"},
    {"Moeder", "Mother"},
    {"Geboorteplaats", "Place of birth"},
    {"Plaats van overlijden", "Place of death"},
    {"Tekst", "Text"},
    {"Generaties", "Generations"},
    {"PDF (*.pdf);;SVG (*.svg);;PNG (*.png)", "PDF (*.pdf);;SVG (*.svg);;PNG (*.png)"},
    {"%1 kan niet worden geschreven.", "%1 cannot be written."},
    {"Wandkaart over pagina's", "Wall chart over pages"},
    {"Op één vel", "On one sheet"},
    {"Eigen breedte (mm)", "Custom width (mm)"},
    {"Sluiten", "Close"},
    {"Opslaan...", "Save..."},
    {"Papier", "Paper"},
    {"Op één vel past de kaart alleen op minder dan een kwart van zijn grootte; maak er een "
     "wandkaart over pagina's of een SVG van.",
     "The chart fits on one sheet only at less than a quarter of its size; make it a wall "
     "chart over pages, or an SVG."},
    {"Een PNG van de kaart zou bij 72 dpi meer dan %1 pixels breed of hoog worden; maak er een "
     "PDF of SVG van.",
     "A PNG of the chart would be more than %1 pixels wide or high at 72 dpi; make it a PDF or "
     "an SVG."},
};

QString Kaar_Text(Kaar_Nr n, uint8_t taal)
{
    // KAAR_AANT is the count and no text, so it is refused like a number out of range.
    if (n < 0 || n >= KAAR_AANT || (taal != 1 && taal != 2))
        return QString();
    // taal counts from 1 and the columns from 0: KAAR_BLAD in language 2 reads row 6, column 1,
    // "Page".
    return QString::fromUtf8(ar_kaar[n][taal - 1]);
}
