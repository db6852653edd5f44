// The writing half of the GEDCOM import: the family files in their fixed
// columns, the texts, and the pictures copied (or converted) from where the
// GEDCOM file names them.
#include "common/Unit_Glob.h"
#include "family/Impo_Data.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QUrl>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// The folder of the GEDCOM file is searched for a picture at most this deep
// and this wide: it may be someone's whole home folder.
const int MAX_DIEP = 8;
const int MAX_ZOEK = 200000;

// The characters of Windows-1252 outside Latin-1, and their bytes.
const char16_t ar_extr[] = {0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x017D, 0x2018,
                            0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC,
                            0x2122, 0x0161, 0x203A, 0x0153, 0x017E, 0x0178};
const uint8_t ar_extr_byte[] = {0x80, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89,
                                0x8A, 0x8B, 0x8C, 0x8E, 0x91, 0x92, 0x93, 0x94, 0x95,
                                0x96, 0x97, 0x98, 0x99, 0x9A, 0x9B, 0x9C, 0x9E, 0x9F};
static_assert(std::size(ar_extr) == std::size(ar_extr_byte));

bool Past_1252(QStringView text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
            continue;
        if (std::find(std::begin(ar_extr), std::end(ar_extr), u) == std::end(ar_extr))
            return false;
    }
    return true;
}

// Appends text to uit, in Windows-1252 (every character of it fits, as
// Past_1252 said) or UTF-8. By hand: the family files of a million persons
// are hundreds of megabytes, and a converter per line costs more than them.
void Codr_Naar(QByteArray &uit, const QString &text, bool bl_1252)
{
    if (!bl_1252) {
        uit += text.toUtf8();
        return;
    }
    const qsizetype begn = uit.size();
    uit.resize(begn + text.size());
    char *p = uit.data() + begn;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u <= 0xFF) {
            *p++ = char(u);
            continue;
        }
        const auto it = std::find(std::begin(ar_extr), std::end(ar_extr), u);
        *p++ = it == std::end(ar_extr) ? '?' : char(ar_extr_byte[it - std::begin(ar_extr)]);
    }
}

QByteArray Codr(const QString &text, bool bl_1252)
{
    QByteArray uit;
    Codr_Naar(uit, text, bl_1252);
    return uit;
}

const char *const st_pers_kop =
    "Code ,Achternaam          ,Doopnamen                     ,Roepnaam            ,S,Geboren   "
    ",Geb.plaats          ,Woonplaats          ,Overleden ,Ovl.plaats          ,Telefoon        "
    ",E-mail                                  ,E";
const char *const st_part_kop =
    "Code1,Naam1     ,Code2,Naam2     ,Getrouwd  ,Trouwplaats         ,Einde     ,Woonplaats   "
    "       ,Kinderen                                                   ,E";

// A field in its column and the comma behind it, as Vast_Lang makes it:
// the blanks at the end dropped, then cut or filled to the width.
void Veld(QString &regl, QStringView st, int lang)
{
    qsizetype n = st.size();
    while (n > 0 && st.at(n - 1) == QLatin1Char(' '))
        --n;
    n = std::min<qsizetype>(n, lang);
    regl.append(st.constData(), n);
    regl.resize(regl.size() + lang - n, QLatin1Char(' '));
    regl.append(QLatin1Char(','));
}

// The lines are made into one buffer each: a million persons make no
// million lists of fields.
void Pers_Regl(const Impo_Pers &p, QString &regl)
{
    regl.resize(0);
    Veld(regl, p.code, LANG_CODE);
    Veld(regl, p.naam, LANG_NAAM);
    Veld(regl, p.doop, LANG_DOOP);
    Veld(regl, p.roep, LANG_ROEP);
    Veld(regl, p.gesl, 1);
    Veld(regl, p.gebo, LANG_DATM);
    Veld(regl, p.gbpl, LANG_PLTS);
    Veld(regl, p.wnpl, LANG_PLTS);
    Veld(regl, p.over, LANG_DATM);
    Veld(regl, p.ovpl, LANG_PLTS);
    Veld(regl, p.telf, LANG_TELF);
    Veld(regl, p.mail, LANG_MAIL);
    regl.append(QLatin1Char('E'));
}

// What a partnership's line takes of a person, side by side for all of
// them: the partners and children are met out of order, and a million
// persons' records lie far apart.
struct Pers_Kort {
    char16_t code[LANG_CODE];
    char16_t naam[LANG_PNAM]; // the call name and the surname's initial
    uint8_t lang_code = 0, lang_naam = 0;
    QStringView Code() const { return QStringView(code, lang_code); }
    QStringView Naam() const { return QStringView(naam, lang_naam); }
};

std::vector<Pers_Kort> Maak_Kort(const Impo_Fami &f)
{
    std::vector<Pers_Kort> uit(f.pers.size());
    QString st;
    for (size_t i = 0; i < uit.size(); ++i) {
        const Impo_Pers &p = f.pers[i];
        Pers_Kort &k = uit[i];
        // Cut to the column: the blanks a cut leaves at the end are the
        // column's own filling.
        k.lang_code = uint8_t(std::min<qsizetype>(p.code.size(), LANG_CODE));
        std::copy_n(p.code.utf16(), k.lang_code, k.code);
        st.resize(0);
        st.append(p.roep).append(QLatin1Char(' ')).append(QStringView(p.naam).left(1));
        k.lang_naam = uint8_t(std::min<qsizetype>(st.size(), LANG_PNAM));
        std::copy_n(st.utf16(), k.lang_naam, k.naam);
    }
    return uit;
}

void Part_Regl(const std::vector<Pers_Kort> &ar_kort, const Impo_Part &p, QString &regl)
{
    const auto code = [&](int i) { return i < 0 ? QStringView() : ar_kort[size_t(i)].Code(); };
    // The partner's name is only for the reader of the file.
    const auto naam = [&](int i) { return i < 0 ? QStringView() : ar_kort[size_t(i)].Naam(); };
    // The known partner first: a child's father is the second partner when
    // the first is nobody.
    const int een = p.husb >= 0 ? p.husb : p.wife, twee = p.husb >= 0 ? p.wife : -1;
    regl.resize(0);
    Veld(regl, code(een), LANG_CODE);
    Veld(regl, naam(een), LANG_PNAM);
    Veld(regl, code(twee), LANG_CODE);
    Veld(regl, naam(twee), LANG_PNAM);
    Veld(regl, p.trbg, LANG_DATM);
    Veld(regl, p.trpl, LANG_PLTS);
    Veld(regl, p.tren, LANG_DATM);
    Veld(regl, p.wnpl, LANG_PLTS);
    thread_local QString st;
    st.resize(0);
    for (size_t k = 0; k < p.kind.size(); ++k) {
        if (k > 0)
            st.append(QLatin1Char(','));
        st.append(code(p.kind[k]));
    }
    Veld(regl, st, LANG_KIND);
    regl.append(QLatin1Char('E'));
}

// Windows-1252 when every line fits, else UTF-8 for the whole file: the
// lines are made twice rather than held.
template <class Func>
bool Past_Alle(int aant, const Func &regl)
{
    QString st;
    for (int i = 0; i < aant; ++i) {
        regl(i, st);
        if (!Past_1252(st))
            return false;
    }
    return true;
}

// Whether the persons' lines fit, from their fields as the columns cut
// them, in the order the persons are held rather than that of the file.
bool Past_Pers(const Impo_Fami &f)
{
    const auto past = [](const QString &st, int lang) {
        return Past_1252(QStringView(st).left(lang));
    };
    for (const Impo_Pers &p : f.pers)
        if (!past(p.code, LANG_CODE) || !past(p.naam, LANG_NAAM) || !past(p.doop, LANG_DOOP)
            || !past(p.roep, LANG_ROEP) || !past(p.gesl, 1) || !past(p.gebo, LANG_DATM)
            || !past(p.gbpl, LANG_PLTS) || !past(p.wnpl, LANG_PLTS) || !past(p.over, LANG_DATM)
            || !past(p.ovpl, LANG_PLTS) || !past(p.telf, LANG_TELF) || !past(p.mail, LANG_MAIL))
            return false;
    return true;
}

// Writes the lines behind their header line, CR LF, in Windows-1252 or in
// UTF-8 behind its mark.
template <class Func>
QString Schr_Best(const QString &pad, const char *kop, int aant, const Func &regl, bool bl_1252)
{
    QString st;
    Impo_Uit file(pad);
    QByteArray data = bl_1252 ? QByteArray() : QByteArray("\xEF\xBB\xBF");
    data += kop;
    data += "\r\n";
    for (int i = 0; i < aant; ++i) {
        regl(i, st);
        Codr_Naar(data, st, bl_1252);
        data += "\r\n";
        if (data.size() > (1 << 20)) {
            if (!file.Schr(data))
                return file.Fout();
            data.resize(0);
        }
    }
    if (!file.Schr(data) || !file.Sluit())
        return file.Fout();
    return QString();
}

// A FILE as a path: a file: URL made local, backslashes made slashes.
QString Foto_Pad(const QString &st_file)
{
    QString naam = st_file.trimmed();
    if (naam.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        naam = QUrl(naam).toLocalFile();
    naam.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return naam;
}

bool Is_Drve(const QString &naam)
{
    return naam.size() >= 2 && naam.at(1) == QLatin1Char(':');
}

} // namespace

Foto_Zoek::Foto_Zoek(const QStringList &ar_map)
{
    for (const QString &map : ar_map)
        Voeg_Toe(map);
}

void Foto_Zoek::Voeg_Toe(const QString &map)
{
    const QString pad = QFileInfo(map).canonicalFilePath();
    if (!pad.isEmpty() && QFileInfo(pad).isDir() && !m_map.contains(pad)) {
        m_map << pad;
        m_bl_lijs = false;
    }
}

// The canonical path when it is a regular file inside one of the folders.
QString Foto_Zoek::Binn(const QString &pad) const
{
    const QFileInfo info(pad);
    const QString echt = info.canonicalFilePath();
    if (echt.isEmpty() || !QFileInfo(echt).isFile())
        return QString();
    for (const QString &map : m_map)
        if (echt.startsWith(map + QLatin1Char('/')) || (map == QLatin1String("/") && echt.startsWith(map)))
            return echt;
    return QString();
}

QString Foto_Zoek::Zoek(const QString &st_file)
{
    const QString naam = Foto_Pad(st_file);
    if (naam.isEmpty() || m_map.isEmpty())
        return QString();
    const bool bl_drve = Is_Drve(naam);
    const bool bl_abs = bl_drve || naam.startsWith(QLatin1Char('/'));
    if (bl_abs && !bl_drve) {
        const QString pad = Binn(naam);
        if (!pad.isEmpty())
            return pad;
    }
    if (!bl_abs)
        for (const QString &map : m_map) {
            const QString pad = Binn(map + QLatin1Char('/') + naam);
            if (!pad.isEmpty())
                return pad;
        }
    Lijs();
    if (!bl_abs) {
        const QString pad = m_pad.value(QDir::cleanPath(naam).toLower());
        if (!pad.isEmpty())
            return Binn(pad);
    }
    return Binn(m_naam.value(naam.section(QLatin1Char('/'), -1).toLower()));
}

bool Foto_Zoek::Buiten(const QString &st_file)
{
    const QString naam = Foto_Pad(st_file);
    if (naam.isEmpty() || !Zoek(st_file).isEmpty())
        return false;
    if (Is_Drve(naam) || naam.startsWith(QLatin1Char('/')))
        return true;
    return QDir::cleanPath(naam).startsWith(QLatin1String("../")) || naam.contains(QLatin1String("/../"));
}

QString Foto_Zoek::Toon(const QString &pad) const
{
    if (!m_map.isEmpty() && pad.startsWith(m_map.first() + QLatin1Char('/')))
        return pad.mid(m_map.first().size() + 1);
    return pad;
}

// The files below the folders by their names in small letters, listed
// once, when a picture is not where its FILE says. Links are not followed:
// a link may lead anywhere.
void Foto_Zoek::Lijs()
{
    if (m_bl_lijs)
        return;
    m_bl_lijs = true;
    m_pad.clear();
    m_naam.clear();
    for (const QString &map : m_map) {
        QStringList alle;
        QDirIterator it(map, QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
        while (it.hasNext() && alle.size() < MAX_ZOEK) {
            const QString pad = it.next();
            if (pad.count(QLatin1Char('/')) - map.count(QLatin1Char('/')) <= MAX_DIEP)
                alle << pad;
        }
        // The nearest first, so that a name found twice is taken from the top.
        std::sort(alle.begin(), alle.end(), [](const QString &a, const QString &b) {
            const auto na = a.count(QLatin1Char('/')), nb = b.count(QLatin1Char('/'));
            return na != nb ? na < nb : a < b;
        });
        for (const QString &pad : alle) {
            const QString rela = pad.mid(map.size() + 1).toLower();
            if (!m_pad.contains(rela))
                m_pad.insert(rela, pad);
            const QString naam = pad.section(QLatin1Char('/'), -1).toLower();
            if (!m_naam.contains(naam))
                m_naam.insert(naam, pad);
        }
    }
}

namespace {

// Copies a JPEG; converts a PNG or a TIFF. The kind, or empty when it is
// none of these or cannot be taken: fout then says why, and bl_doel tells a
// failed write from a picture that cannot be read.
QString Kopi(const QString &bron, const QString &doel, QString &fout, bool &bl_doel)
{
    QFile file(bron);
    if (!file.open(QIODevice::ReadOnly)) {
        fout = file.errorString();
        return QString();
    }
    const QByteArray kop = file.peek(8);
    if (kop.startsWith("\xFF\xD8\xFF")) {
        Impo_Uit uit(doel);
        for (;;) {
            const QByteArray stuk = file.read(1 << 20);
            if (stuk.isEmpty()) {
                if (file.error() == QFileDevice::NoError)
                    break;
                fout = file.errorString();
                return QString();
            }
            if (!uit.Schr(stuk)) {
                fout = uit.Fout();
                bl_doel = true;
                return QString();
            }
        }
        if (!uit.Sluit()) {
            fout = uit.Fout();
            bl_doel = true;
            return QString();
        }
        return QStringLiteral("JPEG");
    }
    file.close();
    const bool png = kop.startsWith("\x89PNG"), tiff = kop.startsWith("II*") || kop.startsWith("MM");
    if (!png && !tiff)
        return QString(); // fout stays empty: another kind
    QImageReader lees(bron, png ? "png" : "tiff");
    QImage beld = lees.read();
    if (beld.isNull()) {
        fout = lees.errorString();
        return QString();
    }
    if (beld.hasAlphaChannel()) {
        // A JPEG has no transparency: what was see-through becomes white.
        QImage wit(beld.size(), QImage::Format_RGB32);
        wit.fill(Qt::white);
        QPainter(&wit).drawImage(0, 0, beld);
        beld = wit;
    }
    QByteArray data;
    QBuffer buf(&data);
    buf.open(QIODevice::WriteOnly);
    QImageWriter schr(&buf, "jpeg");
    schr.setQuality(90);
    if (!schr.write(beld)) {
        fout = schr.errorString();
        return QString();
    }
    fout = Impo_Schr_Best(doel, data);
    if (!fout.isEmpty()) {
        bl_doel = true;
        return QString();
    }
    return QLatin1String(png ? "PNG" : "TIFF");
}

// False when a write failed (reported): the import stops.
bool Schr_Foto(Impo_Fami &f, Foto_Zoek &zoek, const QString &map, const QString &st_toon,
               const QString &stam, const QList<Impo_Foto> &foto, int wd_pers, Impo_Tel &tel)
{
    int n = 0;
    for (const Impo_Foto &o : foto) {
        if (n > 26) {
            f.Meld(o.nr, f.T("meer dan 27 foto's; \"%1\" niet overgenomen",
                             "more than 27 photographs; \"%1\" not carried over").arg(o.st_file), wd_pers);
            continue;
        }
        const QString bron = zoek.Zoek(o.st_file);
        if (bron.isEmpty()) {
            // Whether a file outside exists is nobody's business here.
            if (zoek.Buiten(o.st_file))
                f.Meld(o.nr, f.T("foto \"%1\" niet overgenomen: ligt niet in de map van het "
                                 "GEDCOM-bestand of een toegestane map (--media)",
                                 "photograph \"%1\" not carried over: not in the GEDCOM file's "
                                 "folder or an allowed folder (--media)")
                                 .arg(o.st_file), wd_pers);
            else
                f.Meld(o.nr, f.T("foto \"%1\" niet gevonden", "photograph \"%1\" not found").arg(o.st_file), wd_pers);
            continue;
        }
        const QString naam = stam + (n == 0 ? QString() : QString(QChar(u'A' + n - 1))) + QStringLiteral(".jpg");
        QString fout;
        bool bl_doel = false;
        const QString soort = Kopi(bron, map + QStringLiteral("/Foto/") + naam, fout, bl_doel);
        if (bl_doel) {
            f.Meld(o.nr, f.T("kan \"%1\" niet schrijven: %2", "cannot write \"%1\": %2")
                             .arg(st_toon + QStringLiteral("/Foto/") + naam, fout), wd_pers);
            return false;
        }
        if (soort.isEmpty() && fout.isEmpty())
            fout = f.T("geen JPEG, PNG of TIFF", "no JPEG, PNG or TIFF");
        if (soort.isEmpty()) {
            f.Meld(o.nr, f.T("foto \"%1\" niet overgenomen: %2", "photograph \"%1\" not carried over: %2")
                             .arg(o.st_file, fout), wd_pers);
            continue;
        }
        if (soort != QLatin1String("JPEG"))
            f.Meld(o.nr, f.T("foto \"%1\" is %2; omgezet naar JPEG als \"Foto\\%3\"",
                             "photograph \"%1\" is %2; converted to JPEG as \"Foto\\%3\"")
                             .arg(o.st_file, soort, naam), wd_pers);
        f.Info(o.nr, f.T("foto \"%1\" overgenomen uit \"%2\" als \"Foto\\%3\"",
                         "photograph \"%1\" taken from \"%2\" as \"Foto\\%3\"")
                         .arg(o.st_file, zoek.Toon(bron), naam), wd_pers);
        ++tel.aant_foto;
        ++n;
    }
    return true;
}

// Writes a person's text file, note by note: a note may be shared by
// thousands and is never copied whole into one text. Each section holds at
// most MAX_SECT characters; nr_knip is then the line of the first note left
// out. bl_leeg when there is nothing to write (no file then). The error, or
// empty.
QString Schr_Text(const Impo_Pers &p, const QString &pad, int &nr_knip, bool &bl_leeg)
{
    struct Sect {
        const char *naam;
        const QList<Impo_Note> &note;
        const QStringList &rij;
        qsizetype aant = 0; // the notes that fit
        bool bl_iets = false;
    };
    const QStringList geen;
    Sect ar_sect[] = {{"nederlands", p.nede, geen}, {"english", p.engl, geen}, {"historie", p.hist, p.tijd}};
    bool bl_1252 = true;
    bl_leeg = true;
    for (Sect &s : ar_sect) {
        qsizetype lang = 0;
        for (const QString &r : s.rij) {
            lang += r.size();
            bl_1252 = bl_1252 && Past_1252(r);
        }
        s.bl_iets = !s.rij.isEmpty();
        for (const Impo_Note &n : s.note) {
            if (!n.bl_wijs && lang + n.text.size() > MAX_SECT) {
                if (nr_knip == 0 || n.nr < nr_knip)
                    nr_knip = n.nr;
                break;
            }
            ++s.aant;
            if (n.bl_wijs)
                continue;
            lang += n.text.size();
            bl_1252 = bl_1252 && Past_1252(n.text);
            s.bl_iets = true;
        }
        bl_leeg = bl_leeg && !s.bl_iets;
    }
    if (bl_leeg)
        return QString();
    Impo_Uit uit(pad);
    bool bl_goed = bl_1252 || uit.Schr("\xEF\xBB\xBF");
    const auto schr = [&](const QString &text) { bl_goed = bl_goed && uit.Schr(Codr(text, bl_1252)); };
    const QString eind = QStringLiteral("\r\n");
    for (const Sect &s : ar_sect) {
        if (!s.bl_iets)
            continue;
        QString kop = QStringLiteral("<%1>\r\n").arg(QLatin1String(s.naam));
        for (const QString &r : s.rij)
            kop += r + eind;
        schr(kop);
        for (qsizetype k = 0; k < s.aant; ++k)
            if (!s.note.at(k).bl_wijs)
                schr(QString(s.note.at(k).text).replace(QLatin1Char('\n'), eind) + eind);
        schr(QStringLiteral("</%1>\r\n").arg(QLatin1String(s.naam)));
    }
    if (!bl_goed || !uit.Sluit())
        return uit.Fout();
    return QString();
}

} // namespace

QByteArray Impo_Codr(const QString &text)
{
    const bool bl_1252 = Past_1252(text);
    return (bl_1252 ? QByteArray() : QByteArray("\xEF\xBB\xBF")) + Codr(text, bl_1252);
}

qint64 impo_vol_na = -1;

Impo_Uit::Impo_Uit(const QString &pad) : m_file(pad)
{
    if (!m_file.open(QIODevice::WriteOnly))
        m_fout = m_file.errorString();
}

Impo_Uit::~Impo_Uit()
{
    if (!m_bl_dicht) {
        m_file.close();
        m_file.remove();
    }
}

bool Impo_Uit::Schr(const QByteArray &data)
{
    if (!m_fout.isEmpty())
        return false;
    if (impo_vol_na >= 0 && data.size() > impo_vol_na) {
        // As a full disk does: part of it written, then the system's word.
        m_file.write(data.left(impo_vol_na));
        impo_vol_na = 0;
        m_fout = QString::fromLocal8Bit(std::strerror(ENOSPC));
        return false;
    }
    if (m_file.write(data) != data.size()) {
        m_fout = m_file.errorString();
        return false;
    }
    if (impo_vol_na >= 0)
        impo_vol_na -= data.size();
    return true;
}

bool Impo_Uit::Sluit()
{
    if (m_fout.isEmpty() && !m_file.flush())
        m_fout = m_file.errorString();
    m_file.close();
    if (m_fout.isEmpty() && m_file.error() != QFileDevice::NoError)
        m_fout = m_file.errorString();
    if (!m_fout.isEmpty()) {
        m_file.remove();
        return false;
    }
    m_bl_dicht = true;
    return true;
}

QString Impo_Schr_Best(const QString &pad, const QByteArray &data)
{
    Impo_Uit uit(pad);
    if (!uit.Schr(data) || !uit.Sluit())
        return uit.Fout();
    return QString();
}

bool Impo_Schr(Impo_Fami &f, const QString &map, const QString &st_toon, Foto_Zoek &zoek,
               Impo_Tel &tel)
{
    const auto fout_best = [&](int nr, const QString &naam, const QString &fout, int wd_pers = -1) {
        f.Meld(nr, f.T("kan \"%1\" niet schrijven: %2", "cannot write \"%1\": %2")
                       .arg(st_toon + QLatin1Char('/') + naam, fout), wd_pers);
        return false;
    };
    // In the order of the codes: as their numbers, which sort as the codes
    // do, side by side with the persons' places, so that a million persons
    // are sorted without going to each person's code at every step.
    std::vector<std::pair<int64_t, int>> ar_code(f.pers.size());
    for (size_t i = 0; i < ar_code.size(); ++i)
        ar_code[i] = {Code_Getl(f.pers[i].code), int(i)};
    if (std::all_of(ar_code.begin(), ar_code.end(), [](const auto &c) { return c.first >= 0; }))
        std::sort(ar_code.begin(), ar_code.end());
    else
        std::sort(ar_code.begin(), ar_code.end(), [&](const auto &a, const auto &b) {
            return f.pers[size_t(a.second)].code < f.pers[size_t(b.second)].code;
        });
    std::vector<int> volg(ar_code.size());
    for (size_t i = 0; i < volg.size(); ++i)
        volg[i] = ar_code[i].second;
    ar_code = {};
    QString fout = Schr_Best(map + QStringLiteral("/Pers.txt"), st_pers_kop, int(volg.size()),
                             [&](int i, QString &regl) { Pers_Regl(f.pers[size_t(volg[size_t(i)])], regl); },
                             Past_Pers(f));
    if (!fout.isEmpty())
        return fout_best(0, QStringLiteral("Pers.txt"), fout);
    const std::vector<Pers_Kort> ar_kort = Maak_Kort(f);
    const auto part_regl = [&](int k, QString &regl) { Part_Regl(ar_kort, f.part[size_t(k)], regl); };
    fout = Schr_Best(map + QStringLiteral("/Part.txt"), st_part_kop, int(f.part.size()), part_regl,
                     Past_Alle(int(f.part.size()), part_regl));
    if (!fout.isEmpty())
        return fout_best(0, QStringLiteral("Part.txt"), fout);

    // The folders once: a family may have tens of thousands of texts.
    for (const QString &sub : {QStringLiteral("Text"), QStringLiteral("Foto")})
        if (!QDir(map).mkdir(sub))
            return fout_best(0, sub, QString::fromLocal8Bit(std::strerror(errno)));
    for (size_t i = 0; i < f.pers.size(); ++i) {
        const Impo_Pers &p = f.pers[i];
        if (p.nede.isEmpty() && p.engl.isEmpty() && p.tijd.isEmpty() && p.hist.isEmpty())
            continue;
        int nr_knip = 0;
        bool bl_leeg = false;
        const QString naam = QStringLiteral("Text/") + p.code + QStringLiteral(".txt");
        fout = Schr_Text(p, map + QLatin1Char('/') + naam, nr_knip, bl_leeg);
        if (!fout.isEmpty())
            return fout_best(p.nr, naam, fout, int(i));
        if (bl_leeg)
            continue; // only pointers to notes that are not there
        if (nr_knip > 0)
            f.Meld(nr_knip, f.T("tekst langer dan %1 tekens; deze notitie en wat volgt niet overgenomen",
                                "text longer than %1 characters; this note and what follows not carried over")
                                .arg(MAX_SECT), int(i));
        ++tel.aant_text;
    }

    for (size_t i = 0; i < f.pers.size(); ++i)
        if (!Schr_Foto(f, zoek, map, st_toon, f.pers[i].code, f.pers[i].foto, int(i), tel))
            return false;
    for (const Impo_Part &p : f.part) {
        if (p.foto.isEmpty())
            continue;
        if (p.husb < 0 || p.wife < 0) {
            f.Meld(p.nr, f.T("foto's van een partnerschap zonder twee partners niet overgenomen",
                             "photographs of a partnership without two partners not carried over"));
            continue;
        }
        if (!Schr_Foto(f, zoek, map, st_toon, f.pers[size_t(p.husb)].code + f.pers[size_t(p.wife)].code,
                       p.foto, -1, tel))
            return false;
    }
    // An empty folder tells nothing.
    QDir(map).rmdir(QStringLiteral("Text"));
    QDir(map).rmdir(QStringLiteral("Foto"));
    return true;
}

QString Impo_Zet(const QString &temp, const QString &map)
{
    if (!QFileInfo::exists(map)) {
        if (QDir().rename(temp, map))
            return QString();
        return QString::fromLocal8Bit(std::strerror(errno));
    }
    // Into a folder that is there: every name must be free first.
    QStringList best;
    QDirIterator it(temp, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        best << it.next().mid(temp.size() + 1);
    for (const QString &b : best)
        if (QFileInfo::exists(map + QLatin1Char('/') + b))
            return QStringLiteral("\"%1\"").arg(b);
    std::stable_partition(best.begin(), best.end(),
                          [](const QString &b) { return b != QLatin1String("Pers.txt"); });
    // What was moved goes back when a later move fails: all or nothing.
    for (qsizetype k = 0; k < best.size(); ++k) {
        const QString &b = best.at(k);
        QDir(map).mkpath(QFileInfo(b).path());
        if (!QFile::rename(temp + QLatin1Char('/') + b, map + QLatin1Char('/') + b)) {
            const QString fout = QStringLiteral("\"%1\"").arg(b);
            for (qsizetype t = k - 1; t >= 0; --t)
                QFile::rename(map + QLatin1Char('/') + best.at(t), temp + QLatin1Char('/') + best.at(t));
            return fout;
        }
    }
    return QString();
}
