// Filling the controls the windows share: a picture into an image control,
// a person's text into a memo, and the names screen readers speak for them.
#pragma once

#include "family/Unit_Fami.h"

#include "family/Beel_Cach.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <cstdint>

class QPlainTextEdit;
class TImag;

// What Toon_Foto_Pers(fa, a, b, imag) shows: the picture's path (empty when
// there is none) and the image's size in device pixels.
Beel_Vraa Foto_Vraa(const Fami &fa, uint32_t a, uint32_t b, const TImag *imag);

// Shows the photograph of person a, of the couple a and b (b not 0), or the
// flag a = VLAG_NEDE / VLAG_CANA with b = 0; hides the image when there is
// no such file. A photograph's image is named after whose it is.
void Toon_Foto_Pers(const Fami &fa, uint32_t a, uint32_t b, TImag *imag);

// While a Foto_Reek lives, Toon_Foto_Pers shows or hides the image at once
// and sets a worker thread on its picture; the Foto_Reek fills the images
// before its destructor returns. A window that shows many pictures at once
// thus has them decoded on all processor cores, while it fills its other
// controls, rather than one after another. A Foto_Reek made while another
// one gathers adds to that one, which fills the images when it ends.
class Foto_Reek
{
public:
    Foto_Reek();
    ~Foto_Reek();
    Foto_Reek(const Foto_Reek &) = delete;
    Foto_Reek &operator=(const Foto_Reek &) = delete;

    // Sets a worker on a picture that a control will ask for later.
    void Vraag(const Beel_Vraa &vraa);

private:
    friend void Toon_Foto_Pers(const Fami &, uint32_t, uint32_t, TImag *);
    Beel_Reek m_reek;
    QList<QPointer<TImag>> m_imag;
    QList<int> m_nr; // of each image's request in m_reek
};

// Fills the memo with the section of the current language of the text file
// st_naam (a Windows-style name), or hides it when the file is missing.
void Lees_Text(const Fami &fa, const QString &st_naam, QPlainTextEdit *memo);

// Person p as a screen reader says it: the name on one line, "Onbekend"
// for no person.
QString Toeg_Naam(const Fami &fa, uint32_t p);
// "Foto van" person a, or of the couple a and b (b not 0).
QString Toeg_Foto(const Fami &fa, uint32_t a, uint32_t b);
// The tooltip of a control whose click goes to person p: empty for no
// person, where the click shows nothing.
QString Tip_Naar(const Fami &fa, uint32_t p);
