#include "cli/Web_Site.h"

#include "common/Unit_Glob.h"
#include "family/Best_Pad.h"
#include "family/Levn_Rijn.h"
#include "family/Levd_Pers.h"
#include "family/Lees_Jpeg.h"
#include "family/Trou_Eind.h"
#include "family/Unit_Fami.h"
#include "family/Unit_Zoek.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QSet>
#include <algorithm>

// Pictures are shown at the size of the main window's images; the thumbnail
// has twice as many pixels each way for sharp screens, the large version at
// most this many.
static const QSize vak_pers(112, 168), vak_paar(76, 112);
constexpr int MAX_GROO = 1600;

QString Code_Best(const QString &code)
{
    if (code.isEmpty())
        return QStringLiteral("~");
    // The common code of capitals and digits is its own name.
    if (std::all_of(code.begin(), code.end(), [](QChar c) {
            return (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
        }))
        return code;
    QString uit;
    for (const QChar c : code) {
        const char16_t u = c.unicode();
        if ((u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9'))
            uit += c;
        else if (u >= 'a' && u <= 'z')
            uit += QLatin1Char('_') + c;
        else
            uit += QLatin1Char('~') + QString::number(u, 16) + QLatin1Char('~');
    }
    return uit;
}

// The names of a folder of the family in small letters; their sizes and
// times go into the fingerprint.
static void Lees_Map(const Fami &fa, const QString &naam, QSet<QString> &namn, QCryptographicHash &ving)
{
    const QString map = fa.Map_Pad(naam);
    if (map.isEmpty())
        return;
    for (const QFileInfo &i : QDir(map).entryInfoList(QDir::Files, QDir::Name)) {
        namn.insert(i.fileName().toLower());
        ving.addData(QStringLiteral("%1/%2:%3:%4\n")
                         .arg(naam, i.fileName())
                         .arg(i.size())
                         .arg(i.lastModified().toMSecsSinceEpoch())
                         .toUtf8());
    }
}

Web_Site::Web_Site(const Fami &fa, const Web_Opti &opti, Web_Schr &schr)
    : fa(fa), m_opti(opti), m_schr(schr), m_paar(Paar_Tabl(fa)), m_levd(Levd_Pers(fa)),
      m_blad(size_t(fa.wd_aant_pers) + 1)
{
    // The page is named by the codes of the couple, so that it keeps its
    // address from run to run.
    QSet<QString> alln;
    for (unsigned p = 1; p < fa.wd_aant_pers; ++p) {
        const rd_paar &r = m_paar[p];
        QString naam;
        if (r.part != 0) {
            const rd_part &t = fa.ar_part[r.part];
            naam = QStringLiteral("p/") + Code_Best(t.st_cod1()) + QLatin1Char('-')
                   + Code_Best(t.st_cod2()) + QStringLiteral(".html");
        } else {
            naam = QStringLiteral("p/") + Code_Best(fa.ar_pers[p].st_code());
            // Two persons with one code, both alone: each has a page.
            if (alln.contains(naam))
                naam += QLatin1Char('~') + QString::number(p);
            alln.insert(naam);
            naam += QStringLiteral(".html");
        }
        m_blad[p] = naam;
    }

    // Everything the site is made from: the program, the settings, today
    // (who counts as living), the family's files.
    QCryptographicHash ving(QCryptographicHash::Sha1);
    const QFileInfo prog(QCoreApplication::applicationFilePath());
    QString talen;
    for (uint8_t taal : m_opti.talen)
        talen += Taal_Code(taal);
    ving.addData(QStringLiteral("%1:%2:%3\n%4:%5:%6\n")
                     .arg(prog.size())
                     .arg(prog.lastModified().toMSecsSinceEpoch())
                     .arg(Vand_Datm().toJulianDay())
                     .arg(int(m_opti.toon))
                     .arg(talen, m_opti.titl)
                     .toUtf8());
    for (const char *naam : {"Pers.txt", "Part.txt"}) {
        QFile f(fa.Pad(QLatin1String(naam)));
        if (f.open(QIODevice::ReadOnly))
            ving.addData(&f);
        ving.addData("\n");
    }
    Lees_Map(fa, QStringLiteral("Foto"), m_foto_namn, ving);
    Lees_Map(fa, QStringLiteral("Text"), m_text_namn, ving);
    Lees_Map(fa, QStringLiteral("Hist"), m_hist_namn, ving);
    m_ving = ving.result().toHex();
}

bool Web_Site::Heef_Best(const QSet<QString> &namn, const QString &naam) const
{
    return namn.contains(naam.toLower());
}

QString Web_Site::Blad(uint32_t p) const
{
    return p < m_blad.size() ? m_blad[p] : QString();
}

bool Web_Site::Naam_Vrij(uint32_t p) const
{
    return !m_levd[p] || m_opti.toon != Levd_Toon::Verb;
}

bool Web_Site::Alle_Vrij(uint32_t p) const
{
    return !m_levd[p] || m_opti.toon == Levd_Toon::Alle;
}

QString Web_Site::Naam(uint32_t p, uint8_t taal) const
{
    if (!Naam_Vrij(p))
        return Web_Text(WW_LEVD, taal) + QLatin1Char(' ') + Naam_Disp(fa.Pers_Rec(p).st_naam());
    return Naam_Pers(fa, p, 1).trimmed();
}

QString Web_Site::Roep(uint32_t p, uint8_t taal) const
{
    if (!Naam_Vrij(p))
        return Web_Text(WW_LEVD, taal);
    const QString &roep = fa.Pers_Rec(p).st_roep();
    return roep.isEmpty() ? Naam(p, taal) : roep;
}

QString Web_Site::Jaar(uint32_t p) const
{
    return Alle_Vrij(p) ? Jaar_Pers(fa, p) : QString();
}

QString Web_Site::Link(uint32_t p, const QString &tekst, const QString &naar_taal) const
{
    if (Blad(p).isEmpty())
        return Html(tekst);
    return QStringLiteral("<a href=\"%1%2#p-%3\">%4</a>")
        .arg(naar_taal, m_blad[p], Code_Best(fa.ar_pers[p].st_code()), Html(tekst));
}

// The size of a picture of size beel fitted inside vak, never enlarged.
static QSize Past(QSize beel, QSize vak)
{
    return beel.width() <= vak.width() && beel.height() <= vak.height()
               ? beel
               : beel.scaled(vak, Qt::KeepAspectRatio);
}

// Re-encoding keeps no metadata of the original: no EXIF, no comments.
static QByteArray Jpeg_Data(const QImage &beel)
{
    QByteArray data;
    QBuffer buf(&data);
    buf.open(QIODevice::WriteOnly);
    QImageWriter schr(&buf, "jpeg");
    schr.setQuality(85);
    schr.setOptimizedWrite(true);
    return schr.write(beel) ? data : QByteArray();
}

QString Web_Site::Foto(const QString &bron, const QString &naam, QSize vak, const QString &alt,
                       const QString &naar_wort)
{
    auto it = m_foto.find(naam);
    if (it == m_foto.end()) {
        const QFileInfo info(bron);
        const QString sleu = QStringLiteral("%1:%2:%3")
                                 .arg(info.size())
                                 .arg(info.lastModified().toMSecsSinceEpoch())
                                 .arg(MAX_GROO);
        const QString groo = QStringLiteral("foto/") + naam + QStringLiteral(".jpg");
        const QString duim = QStringLiteral("foto/") + naam + QStringLiteral("-k.jpg");
        QSize maat;
        if (m_schr.Hou(groo, sleu) && m_schr.Hou(duim, sleu)) {
            maat = Jpeg_Maat(m_schr.Pad(duim));
        } else {
            const QSize voll = Jpeg_Maat(bron);
            QImage beel = Lees_Jpeg(bron, Kies_Deel(voll, QSize(MAX_GROO, MAX_GROO)));
            if (!beel.isNull()) {
                beel = beel.scaled(Past(beel.size(), QSize(MAX_GROO, MAX_GROO)),
                                   Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                const QImage klei = beel.scaled(Past(beel.size(), vak * 2), Qt::IgnoreAspectRatio,
                                                Qt::SmoothTransformation);
                const QByteArray data_groo = Jpeg_Data(beel), data_duim = Jpeg_Data(klei);
                if (!data_groo.isEmpty() && !data_duim.isEmpty()) {
                    m_schr.Schr(groo, data_groo, sleu);
                    m_schr.Schr(duim, data_duim, sleu);
                    maat = klei.size();
                }
            }
        }
        it = m_foto.insert(naam, maat);
    }
    if (!it->isValid())
        return QString();
    return QStringLiteral("<figure><a href=\"%1foto/%2.jpg\"><img src=\"%1foto/%2-k.jpg\" "
                          "width=\"%3\" height=\"%4\" alt=\"%5\"></a></figure>\n")
        .arg(naar_wort, naam)
        .arg((it->width() + 1) / 2)
        .arg((it->height() + 1) / 2)
        .arg(Html(alt));
}

static QString Rij(const QString &kop, const QString &waar)
{
    return QStringLiteral("<tr><th scope=\"row\">%1</th><td>%2</td></tr>\n").arg(Html(kop), Html(waar));
}

static QString Plek(const QString &datm, const QString &plek)
{
    if (plek.isEmpty())
        return datm;
    return datm.isEmpty() ? plek : datm + QStringLiteral(" in ") + plek;
}

// Paragraphs at empty lines, the other line breaks kept.
static QString Tekst_Html(const QString &tekst)
{
    QString uit;
    for (const QString &alin : tekst.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts)) {
        const QString t = alin.trimmed();
        if (!t.isEmpty())
            uit += QStringLiteral("<p>") + Html(t).replace(QLatin1Char('\n'), QStringLiteral("<br>\n"))
                   + QStringLiteral("</p>\n");
    }
    return uit;
}

QString Web_Site::Pers_Html(uint32_t p, uint8_t taal, const Web_Blad &b)
{
    const rd_pers &r = fa.Pers_Rec(p);
    const QString id = p == 0 ? QString() : Code_Best(r.st_code());
    QString naam = p == 0 ? QStringLiteral("??") : Naam(p, taal);
    if (p != 0 && Naam_Vrij(p) && !r.st_doop().isEmpty() && r.st_doop() != r.st_roep())
        naam += QStringLiteral(" (") + r.st_doop() + QLatin1Char(')');
    QString h = id.isEmpty() ? QStringLiteral("<section class=\"pers\">\n<h2>")
                             : QStringLiteral("<section class=\"pers\" id=\"p-%1\">\n<h2>").arg(id);
    h += Html(naam) + QStringLiteral("</h2>\n");
    const QString wort = Naar_Wort(b), ntaal = Naar_Taal(b);
    if (p != 0 && Alle_Vrij(p)) {
        const QString foto = Heef_Best(m_foto_namn, r.st_code() + QStringLiteral(".jpg")) ? Foto_Pad(fa, p, 0)
                                                                                       : QString();
        if (!foto.isEmpty())
            h += Foto(foto, Code_Best(r.st_code()), vak_pers,
                      Web_Text(WW_FOTO, taal).arg(Naam(p, taal)), wort);
        QString rijn;
        if (!r.st_gebo().isEmpty() || !r.st_gbpl().isEmpty())
            rijn += Rij(Text_Paar(1, taal), Plek(r.st_gebo(), r.st_gbpl()));
        const QString over = Over_Datm(fa, p);
        if (!over.isEmpty()) {
            rijn += Rij(Text_Paar(2, taal), Plek(over, r.st_ovpl()));
            QString gebo = r.st_gebo(), eind = over;
            Norm_Datm(gebo);
            Norm_Datm(eind);
            const QString st_open = QStringLiteral("??-??-????");
            const QString lftd = gebo == st_open || eind == st_open ? QStringLiteral("??")
                                                                    : Bere_Lftd(eind, gebo, taal);
            if (!lftd.isEmpty())
                rijn += Rij(Text_Paar(4, taal), lftd);
        }
        if (!r.st_wnpl().isEmpty())
            rijn += Rij(Text_Paar(13, taal), r.st_wnpl());
        if (!rijn.isEmpty())
            h += QStringLiteral("<table class=\"gegv\">\n") + rijn + QStringLiteral("</table>\n");
    }
    if (p != 0) {
        h += QStringLiteral("<p class=\"oudr\">%1: %2, %3</p>\n")
                 .arg(Web_Text(WW_OUDR, taal), Link(r.wd_vadr, Naam(r.wd_vadr, taal), ntaal),
                      Link(r.wd_moed, Naam(r.wd_moed, taal), ntaal));
    }
    if (p != 0) {
        h += QStringLiteral("<p><a href=\"%1g5/%2.html\">%3</a>").arg(ntaal, id, Html(Text_Paar(8, taal)));
        const QString levn = Levn_Blad(p);
        if (!levn.isEmpty())
            h += QStringLiteral(" · <a href=\"%1%2\">%3</a>").arg(ntaal, levn, Html(Text_Paar(7, taal)));
        h += QStringLiteral("</p>\n");
    }
    if (p != 0 && Alle_Vrij(p)) {
        QString tekst;
        if (Heef_Best(m_text_namn, r.st_code() + QStringLiteral(".txt")) && Lees_Sect(fa, QStringLiteral("Text\\") + r.st_code() + QStringLiteral(".txt"), taal, tekst)) {
            const QString html = Tekst_Html(tekst);
            if (!html.isEmpty())
                h += QStringLiteral("<div class=\"tekst\">\n") + html + QStringLiteral("</div>\n");
        }
    }
    h += QStringLiteral("</section>\n");
    return h;
}

QString Web_Site::Trou_Html(uint32_t part, uint32_t link, uint32_t rech, uint8_t taal,
                            const Web_Blad &b)
{
    const rd_part &t = fa.ar_part[part];
    QString h = QStringLiteral("<section class=\"trou\">\n<h2>%1</h2>\n").arg(Web_Text(WW_TROU, taal));
    // The marriage tells about both: only when both are shown in full.
    if (Alle_Vrij(link) && Alle_Vrij(rech)) {
        QString rijn;
        if (!t.st_trbg().isEmpty() || !t.st_trpl().isEmpty())
            rijn += Rij(Text_Paar(10, taal), Plek(t.st_trbg(), t.st_trpl()));
        if (!t.st_tren().isEmpty())
            rijn += Rij(Text_Paar(11, taal), t.st_tren());
        // A marriage lasts until its end or the first recorded death of the
        // two; one that still lasts gets no length, which would be out of
        // date the day after the site was made.
        const QString eind = t.st_tren().isEmpty() ? Trou_Eind(fa, link, rech) : t.st_tren();
        const QString st_open = QStringLiteral("??-??-????");
        if (t.st_trbg() == st_open || eind == st_open) {
            rijn += Rij(Text_Paar(12, taal), QStringLiteral("??"));
        } else if (!eind.isEmpty()) {
            const QString duur = Bere_Lftd(Eind_Datm(eind), t.st_trbg(), taal);
            if (!duur.isEmpty())
                rijn += Rij(Text_Paar(12, taal), duur);
        }
        if (!t.st_wnpl().isEmpty())
            rijn += Rij(Text_Paar(13, taal), t.st_wnpl());
        if (!rijn.isEmpty())
            h += QStringLiteral("<table class=\"gegv\">\n") + rijn + QStringLiteral("</table>\n");
        const QString &cod1 = fa.Pers_Rec(link).st_code(), &cod2 = fa.Pers_Rec(rech).st_code();
        const bool bl_foto = Heef_Best(m_foto_namn, cod1 + cod2 + QStringLiteral(".jpg"))
                             || Heef_Best(m_foto_namn, cod2 + cod1 + QStringLiteral(".jpg"));
        const QString foto = bl_foto ? Foto_Pad(fa, link, rech) : QString();
        if (!foto.isEmpty())
            h += Foto(foto, Code_Best(QFileInfo(foto).completeBaseName()), vak_paar,
                      Web_Text(WW_FOTO, taal).arg(Web_Text(WW_PAAR, taal).arg(Naam(link, taal), Naam(rech, taal))),
                      Naar_Wort(b));
    }
    h += QStringLiteral("<p><a href=\"%1g212/%2\">%3</a></p>\n")
             .arg(Naar_Taal(b), b.pad.mid(2), Html(Web_Text(WW_G212, taal)));
    h += QStringLiteral("</section>\n");
    return h;
}

void Web_Site::Maak_Paar(uint32_t p, uint8_t taal)
{
    const rd_paar &r = m_paar[p];
    const uint32_t link = r.part ? r.link : p;
    Web_Blad b = Blad_Info(taal, m_blad[p], QString());
    b.titl = r.part ? Web_Text(WW_PAAR, taal).arg(Naam(link, taal), Naam(r.rech, taal))
                    : Naam(p, taal);
    QString h = QStringLiteral("<h1>%1</h1>\n<div class=\"paar\">\n").arg(Html(b.titl));
    h += Pers_Html(link, taal, b);
    if (r.part) {
        h += Trou_Html(r.part, link, r.rech, taal, b);
        h += Pers_Html(r.rech, taal, b);
    }
    h += QStringLiteral("</div>\n");
    if (r.part) {
        const rd_part &t = fa.ar_part[r.part];
        QString kind;
        for (int k = 1; k <= t.by_telk && k <= MAX_KIND; ++k) {
            const uint32_t c = t.ar_kind[size_t(k)];
            kind += QStringLiteral("<li>") + Link(c, c ? Roep(c, taal) + Jaar(c) : QStringLiteral("??"),
                                                  Naar_Taal(b))
                    + QStringLiteral("</li>\n");
        }
        if (!kind.isEmpty())
            h += QStringLiteral("<section class=\"kind\">\n<h2>%1</h2>\n<ul>\n%2</ul>\n</section>\n")
                     .arg(Web_Text(WW_KIND, taal), kind);
    }
    b.titl += QStringLiteral(" - ") + m_opti.titl;
    m_schr.Schr(Taal_Code(taal) + QLatin1Char('/') + b.pad, Blad_Html(b, h));
}

Web_Blad Web_Site::Blad_Info(uint8_t taal, const QString &pad, const QString &titl) const
{
    Web_Blad b;
    b.taal = taal;
    b.pad = pad;
    b.titl = titl;
    b.bl_ande = m_opti.talen.size() > 1;
    b.st_site = m_opti.titl;
    return b;
}

void Web_Site::Maak()
{
    if (m_schr.Zelfde(m_ving))
        return;
    Maak_Best();
    Sorteer();
    m_hist = Hist_Alle(fa);
    // Page by page in every language: the charts' geometry and the life
    // course's rows are the same in all of them and are made once.
    QSet<QString> klaar;
    for (unsigned p = 1; p < fa.wd_aant_pers; ++p) {
        if (klaar.contains(m_blad[p]))
            continue;
        klaar.insert(m_blad[p]);
        for (uint8_t taal : m_opti.talen)
            Maak_Paar(uint32_t(p), taal);
        if (m_paar[p].part)
            Maak_G212(uint32_t(p));
    }
    for (unsigned p = 1; p < fa.wd_aant_pers; ++p) {
        Maak_Gen5(uint32_t(p));
        Maak_Levn(uint32_t(p));
    }
    for (uint8_t taal : m_opti.talen) {
        Maak_Lijs(taal);
        Maak_Strt(taal);
        Maak_Zoek(taal);
    }
}
