/*
 * Looks up a text for opening or importing a family by its number and language, leaving %1 and %2
 * for the caller to fill.
 */
#include "common/Unit_Open.h"

// The rows stand in the order of Open_Nr, which nothing checks: two rows swapped would still
// compile and show the wrong text. Long texts are adjacent literals that the compiler joins, so
// the space at a break belongs inside the quotes and a comma there would start the next column.
static const char *const ar_open[OPEN_AANT][2] = {
    {"Onlangs geopende families", "Recently opened families"},
    {"Een familiemap openen\u2026", "Open a family folder\u2026"},
    {"Een GEDCOM-bestand importeren\u2026", "Import a GEDCOM file\u2026"},
    {"Familiemap kiezen", "Choose a family folder"},
    {"%1 personen", "%1 persons"},
    {"niet meer te vinden", "no longer there"},
    {"De familie in %1 is er niet meer. Ze is van de lijst gehaald.",
     "The family in %1 is no longer there. It has been taken off the list."},
    {"In %1 staat geen Pers.txt: dat is geen familiemap.",
     "%1 holds no Pers.txt: it is no family folder."},
    {"Sluiten", "Close"},
    {"GEDCOM-bestand kiezen", "Choose a GEDCOM file"},
    {"Er is niets ge\u00efmporteerd uit %1:\n%2", "Nothing was imported from %1:\n%2"},
    {"Ge\u00efmporteerd in %1, met %2 meldingen over wat niet is overgenomen; ze staan in "
     "Import.txt in die map.",
     "Imported into %1, with %2 messages about what was not carried over; they are in "
     "Import.txt in that folder."},
    {"Het GEDCOM-bestand noemt %1 foto's buiten zijn eigen map, zoals \"%2\". Foto's worden "
     "alleen genomen uit de map van het GEDCOM-bestand en uit een map die u toestaat.\n\n"
     "Een map kiezen waaruit foto's genomen mogen worden?",
     "The GEDCOM file names %1 photographs outside its own folder, such as \"%2\". Photographs "
     "are only taken from the GEDCOM file's folder and from a folder you allow.\n\n"
     "Choose a folder that photographs may be taken from?"},
    {"Map met foto's kiezen", "Choose a folder of photographs"},
};

QString Open_Text(Open_Nr n, uint8_t taal)
{
    if (n < 0 || n >= OPEN_AANT || (taal != 1 && taal != 2))
        return QString();
    // Read as UTF-8 for the ellipsis and the accented letters. OPEN_PERS in language 1 takes row
    // 4, column 0: "%1 personen".
    return QString::fromUtf8(ar_open[n][taal - 1]);
}
