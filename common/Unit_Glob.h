// General helpers shared by every window: fixed-width texts and numbers,
// dates with unknown parts, ages, and the Dutch/English interface texts.
#pragma once

#include <QDate>
#include <QString>
#include <cstdint>

// Interface language: 1 Dutch, 2 English. Read from the settings, switched by
// the flag of the main window.
extern uint8_t by_taal;

// The 31 Dutch/English text pairs, Dutch before English within each pair.
extern const char *const ar_text[62];

// Text of pair n (1..31) in language taal; empty for any other language.
QString Text_Paar(int n, uint8_t taal = by_taal);

// The phrases of the life course's rows: %1 the name, %2 a number of years.
enum Levn_Nr {
    LEVN_GEBO, // "%1 wordt geboren"
    LEVN_WORD, // "%1 wordt %2 jaar"
    LEVN_OVER, // "%1 overlijdt op de leeftijd van %2 jaar"
    LEVN_NU,   // "%1 is nu %2 jaar"
    LEVN_ONBK, // "%1 overlijdt op onbekende datum"
    LEVN_AANT
};
// Phrase n in language taal; empty for any other language.
QString Levn_Text(Levn_Nr n, uint8_t taal = by_taal);

// Messages in a window: %1 a file's name.
enum Meld_Nr {
    MELD_FOTO, // "De foto "%1" kan niet getoond worden."
    MELD_REGL, // "%1, regel %2": where a family file's message is about
    MELD_REST, // "Nog %1 meldingen niet getoond."
    MELD_REEN, // "Nog 1 melding niet getoond."
    MELD_ALLE, // "Alle meldingen tonen", the button that opens the list
    MELD_LIJS, // "Meldingen", the title of the list
    MELD_AANT
};
// Message n in language taal; empty for any other language.
QString Meld_Text(Meld_Nr n, uint8_t taal = by_taal);

QString Trim_Rech(const QString &st);
QString Vast_Lang(const QString &st, uint8_t wd_lang);
QString Str_Getl(int32_t getl, uint8_t wd_lang);
QString Nul_Getl(int32_t getl, uint8_t wd_lang);

// Replaces an unknown day ("??") by 16 and an unknown day and month
// ("??-??") by 1 July; what still is not a date becomes empty.
// "??-??-????" is kept as it is.
void Norm_Datm(QString &st_datm);

// Converts a dd-mm-yyyy text (one-digit day and month allowed) to a date;
// an invalid QDate when it is no real calendar date.
QDate Conv_Datm(const QString &st_datm);

// Age between two date texts in whole years and months, with its text in
// language by_taal ("5 jr 3 mn", "34 jaar"; "1 yr 3 mn", "5 yrs 3 mn",
// "34 years"). An empty end means today.
QString Bere_Lftd(const QString &st_eind, const QString &st_begn, uint8_t by_taal_lftd,
                  uint32_t *wd_jaar = nullptr, uint32_t *wd_mnd = nullptr);

// Today's date. Tests fix it with Zet_Vand so that no result depends on the
// day they run; an invalid date returns to the system clock.
QDate Vand_Datm();
void Zet_Vand(const QDate &datm);
// Today written as the family files write dates: dd-mm-yyyy.
QString Vand_Text();
