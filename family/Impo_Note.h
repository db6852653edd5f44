// Notes and values of a GEDCOM file made fit for the family files: HTML as
// plain text, no control characters, and no line that the readers of
// "Text\<code>.txt" would take for a section marker (any line that begins
// with "<" is one to them).
#pragma once

#include <QString>
#include <QStringView>

// What Note_Text changed.
struct Note_Wijz {
    bool bl_html = false; // read as HTML
    int aant_mark = 0;    // lines that began with "<"
    int aant_stuur = 0;   // control characters dropped
};

// The text of a note, lines apart by '\n': HTML (bl_html, or text that holds
// HTML tags) as plain text; control characters other than tab dropped; "<"
// at the start of a line (after blanks) made "‹".
QString Note_Text(const QString &text, bool bl_html, Note_Wijz &wijz);

// Whether the text holds tags of HTML such as <p>, <br> or </i>.
bool Is_Html(QStringView text);

// HTML as plain text: tags dropped, entities decoded, blanks collapsed,
// each paragraph its own line with an empty line between; <br>, lists and
// other blocks begin new lines. Linear in the text's length.
QString Html_Text(QStringView html);

// Drops the control characters that are no blank (NUL, ESC, DEL, C1) from
// a value of one line; the number dropped.
int Wis_Stuur(QString &text);

// The text with control characters, line and bidirectional marks written
// as \xNN or \uNNNN, so that a report shows them instead of obeying them.
QString Toon_Stuur(const QString &text);
