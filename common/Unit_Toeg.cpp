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
};

QString Toeg_Text(Toeg_Nr n, uint8_t taal)
{
    if (n < 0 || n >= TOEG_AANT || (taal != 1 && taal != 2))
        return QString();
    return QString::fromLatin1(ar_toeg[n][taal - 1]);
}
