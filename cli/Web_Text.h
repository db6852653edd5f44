// The words of the family web site in Dutch and English, and the frame that
// every page of it shares.
#pragma once

#include <QString>
#include <cstdint>

enum Web_Woor {
    WW_LEVD,    // "Levend"
    WW_FOTO,    // "Foto van %1"
    WW_OUDR,    // "Ouders"
    WW_KIND,    // "Kinderen"
    WW_TROU,    // "Huwelijk"
    WW_PERS,    // "Personen"
    WW_PART,    // "Partnerschappen"
    WW_PERI,    // "Periode"
    WW_ACHT,    // "Achternamen"
    WW_LIJS,    // "Lijsten"
    WW_ZNJS,    // search without a script
    WW_SPRG,    // "Naar de inhoud"
    WW_STRT,    // "Startpagina"
    WW_AANT,    // "Aantal"
    WW_ZRES,    // "Zoekresultaten"
    WW_GEEN,    // "Niets gevonden"
    WW_DEEL,    // "Delen"
    WW_NAVI,    // "Navigatie"
    WW_VOLG,    // "%1 (deel %2)"
    WW_PAAR,    // "%1 en %2"
    WW_G212,    // "2-1-2 Generaties"
    WW_DATM,    // "Datum"
    WW_GEBT,    // "Gebeurtenis"
    WW_AANT_WOOR
};

// The word w in language taal (1 Dutch, 2 English).
QString Web_Text(Web_Woor w, uint8_t taal);
// "nl" or "en".
QString Taal_Code(uint8_t taal);

// The text with &, <, > and " written as HTML writes them.
QString Html(const QString &st);

// One page: its language, its place inside the language's folder ("p/x.html")
// and title; body is the inside of <main>.
struct Web_Blad {
    uint8_t taal = 1;
    QString pad;
    QString titl;
    bool bl_ande = false; // the other language exists: a switch
    bool bl_zoek = false; // loads the search
    QString st_site;      // the site's title
};

// The way from the page to the site's own folder: "../" once per level,
// the language's folder included.
QString Naar_Wort(const Web_Blad &b);
// The way from the page to the language's folder.
QString Naar_Taal(const Web_Blad &b);

QByteArray Blad_Html(const Web_Blad &b, const QString &body);
