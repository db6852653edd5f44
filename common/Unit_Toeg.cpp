/*
 * Looks up a spoken name or tooltip by its number and language, in a table whose rows follow the
 * order of Toeg_Nr.
 */
#include "common/Unit_Toeg.h"

static const char *const ar_toeg[TOEG_AANT][2] = {
    {"Foto van %1", "Photo of %1"},
    {"%1 en %2", "%1 and %2"},
    {"Ouders: %1", "Parents: %1"},
    {"Kind: %1", "Child: %1"},
    {"Kleinkinderen: %1", "Grandchildren: %1"},
    {"Tekst over %1", "Text about %1"},
    {"2-1-2 Generaties", "2-1-2 Generations"},
    {"Vorige foto", "Previous photo"},
    {"Volgende foto", "Next photo"},
    {"Historie", "History"},
    {"Gevonden personen", "Persons found"},
    {"Switch to English", "Naar het Nederlands"},
    {"Klik om de foto groot te zien", "Click to see the photograph large"},
    {"Klik om naar %1 te gaan", "Click to go to %1"},
    {"Klik om terug te gaan", "Click to go back"},
    {"Klik om de foto te sluiten", "Click to close the photograph"},
    {"Verhoudingen van de foto behouden", "Keep the photograph's proportions"},
};

QString Toeg_Text(Toeg_Nr n, uint8_t taal)
{
    if (n < 0 || n >= TOEG_AANT || (taal != 1 && taal != 2))
        return QString();
    // Latin-1 suffices while the table holds plain ASCII; an accented letter stored as UTF-8 would
    // come out as two characters. TOEG_WISL in language 1 gives "Switch to English", as its row
    // names the other language.
    return QString::fromLatin1(ar_toeg[n][taal - 1]);
}
