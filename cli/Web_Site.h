// The family as a static web site: a start page, one page per couple as the
// main window shows it, the five person lists, the surnames and a search,
// in Dutch, English or both. Persons who may still be alive are hidden by
// default; telephone numbers and e-mail addresses are never published.
#pragma once

#include "family/Unit_Fami.h"

#include "cli/Web_Schr.h"
#include "cli/Web_Text.h"
#include "common/Sort_Lijs.h"
#include "family/Paar_Tabl.h"

#include <QHash>
#include <QLine>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QString>
#include <array>
#include <vector>

struct rd_kaar;
class Levn_Rijn;

// What is shown of a living person: nothing but "Levend" and the surname,
// the names, or everything.
enum class Levd_Toon { Verb, Naam, Alle };

struct Web_Opti {
    std::vector<uint8_t> talen{1};
    Levd_Toon toon = Levd_Toon::Verb;
    QString titl;
};

class Web_Site
{
public:
    Web_Site(const Fami &fa, const Web_Opti &opti, Web_Schr &schr);
    const Fami &fa;
    void Maak();

    // The page of person p inside a language's folder ("p/A0001-A0002.html");
    // empty for person 0 and the end marker.
    QString Blad(uint32_t p) const;

private:
    bool Naam_Vrij(uint32_t p) const;
    bool Alle_Vrij(uint32_t p) const;
    QString Naam(uint32_t p, uint8_t taal) const;
    QString Roep(uint32_t p, uint8_t taal) const;
    QString Jaar(uint32_t p) const;
    QString Link(uint32_t p, const QString &tekst, const QString &naar_taal) const;
    QString Foto(const QString &bron, const QString &naam, QSize vak, const QString &alt,
                 const QString &naar_wort);

    void Maak_Paar(uint32_t p, uint8_t taal);
    QString Pers_Html(uint32_t p, uint8_t taal, const Web_Blad &b);
    QString Trou_Html(uint32_t part, uint32_t link, uint32_t rech, uint8_t taal,
                      const Web_Blad &b);
    void Maak_Gen5(uint32_t p);
    void Maak_G212(uint32_t p);
    // The life course, for a person whose dates are shown and whose birth
    // date is a date; its page inside the language's folder or empty.
    QString Levn_Blad(uint32_t p) const;
    // Its pages in every language, from one set of rows.
    void Maak_Levn(uint32_t p);
    void Schr_Levn(uint32_t p, const Levn_Rijn &rijn, const QString &pad, uint8_t taal);
    QString Kaar_Svg(const rd_kaar &kaar, uint8_t taal, const QString &titl);
    void Sorteer();
    void Maak_Lijs(uint8_t taal);
    void Maak_Strt(uint8_t taal);
    void Maak_Zoek(uint8_t taal);
    void Maak_Wort();
    void Maak_Best();
    Web_Blad Blad_Info(uint8_t taal, const QString &pad, const QString &titl) const;
    bool Heef_Best(const QSet<QString> &namn, const QString &naam) const;

    Web_Opti m_opti;
    Web_Schr &m_schr;
    std::vector<rd_paar> m_paar;
    std::vector<bool> m_levd;
    std::vector<QString> m_blad;
    // A published picture: its thumbnail's size, empty when it could not be
    // read.
    QHash<QString, QSize> m_foto;
    // Surname -> its first row in the list by surname, per language.
    QHash<QString, QString> m_naam_plek;
    // The names in the folders "Foto" and "Text" in small letters, listed
    // once, so that only files that exist are looked for one by one; and a
    // fingerprint of all the site is made from.
    QSet<QString> m_foto_namn, m_text_namn, m_hist_namn;
    // The rows of every history theme, for the life courses.
    Sort_Lijs m_hist;
    QByteArray m_ving;
    // The five lists sorted once for every language: the row texts and
    // whose they are.
    std::array<Sort_Lijs, 6> m_lijs;
    std::array<QHash<QString, uint32_t>, 6> m_lijs_pers;
    // The SVG of the last chart's connectors and of its boxes' frames.
    std::vector<QLine> m_svg_lijn;
    QString m_svg_pad;
    std::vector<std::pair<QRect, QString>> m_svg_vak;
};

// A person code as part of a file name: letters and digits as they are, a
// small letter behind "_" (so that codes differing in case stay apart on
// file systems that ignore case), anything else as "~" and its hex value.
QString Code_Best(const QString &code);
