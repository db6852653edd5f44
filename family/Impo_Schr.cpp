// The writing half of the GEDCOM import: the family files in their fixed
// columns, the texts, and the pictures copied (or converted) from where the
// GEDCOM file names them.
#include "common/Unit_Glob.h"
#include "family/Impo_Data.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QUrl>
#include <QStringEncoder>
#include <algorithm>

namespace {

// The folder of the GEDCOM file is searched for a picture at most this deep
// and this wide: it may be someone's whole home folder.
const int MAX_DIEP = 8;
const int MAX_ZOEK = 200000;

bool Past_1252(const QString &text)
{
    static const char16_t ar_extr[] = {0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                       0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x017D, 0x2018,
                                       0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC,
                                       0x2122, 0x0161, 0x203A, 0x0153, 0x017E, 0x0178};
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
            continue;
        if (std::find(std::begin(ar_extr), std::end(ar_extr), u) == std::end(ar_extr))
            return false;
    }
    return true;
}

QByteArray Codr(const QString &text, bool bl_1252)
{
    if (!bl_1252)
        return text.toUtf8();
    // Made once: finding the converter by its name costs more than a line.
    thread_local QStringEncoder enc("windows-1252", QStringEncoder::Flag::Stateless);
    return enc(text);
}

const char *const st_pers_kop =
    "Code ,Achternaam          ,Doopnamen                     ,Roepnaam            ,S,Geboren   "
    ",Geb.plaats          ,Woonplaats          ,Overleden ,Ovl.plaats          ,Telefoon        "
    ",E-mail                                  ,E";
const char *const st_part_kop =
    "Code1,Naam1     ,Code2,Naam2     ,Getrouwd  ,Trouwplaats         ,Einde     ,Woonplaats   "
    "       ,Kinderen                                                   ,E";

QString Pers_Regl(const Impo_Pers &p)
{
    const QStringList veld{Vast_Lang(p.code, LANG_CODE), Vast_Lang(p.naam, LANG_NAAM),
                           Vast_Lang(p.doop, LANG_DOOP), Vast_Lang(p.roep, LANG_ROEP),
                           Vast_Lang(p.gesl, 1),         Vast_Lang(p.gebo, LANG_DATM),
                           Vast_Lang(p.gbpl, LANG_PLTS), Vast_Lang(p.wnpl, LANG_PLTS),
                           Vast_Lang(p.over, LANG_DATM), Vast_Lang(p.ovpl, LANG_PLTS),
                           Vast_Lang(p.telf, LANG_TELF), Vast_Lang(p.mail, LANG_MAIL),
                           QStringLiteral("E")};
    return veld.join(QLatin1Char(','));
}

QString Part_Regl(const Impo_Fami &f, const Impo_Part &p)
{
    const auto code = [&](int i) { return i < 0 ? QString() : f.pers[size_t(i)].code; };
    // The partner's name is only for the reader of the file.
    const auto naam = [&](int i) {
        return i < 0 ? QString()
                     : f.pers[size_t(i)].roep + QLatin1Char(' ') + f.pers[size_t(i)].naam.left(1);
    };
    QStringList kind;
    for (int i : p.kind)
        kind << code(i);
    // The known partner first: a child's father is the second partner when
    // the first is nobody.
    const int een = p.husb >= 0 ? p.husb : p.wife, twee = p.husb >= 0 ? p.wife : -1;
    const QStringList veld{Vast_Lang(code(een), LANG_CODE),  Vast_Lang(naam(een), LANG_PNAM),
                           Vast_Lang(code(twee), LANG_CODE), Vast_Lang(naam(twee), LANG_PNAM),
                           Vast_Lang(p.trbg, LANG_DATM),      Vast_Lang(p.trpl, LANG_PLTS),
                           Vast_Lang(p.tren, LANG_DATM),      Vast_Lang(p.wnpl, LANG_PLTS),
                           Vast_Lang(kind.join(QLatin1Char(',')), LANG_KIND),
                           QStringLiteral("E")};
    return veld.join(QLatin1Char(','));
}

// Writes the lines behind their header line, CR LF, in one of the two
// encodings for the whole file; the lines are made twice rather than held.
template <class Func>
QString Schr_Best(const QString &pad, const char *kop, int aant, const Func &regl)
{
    bool bl_1252 = true;
    for (int i = 0; i < aant && bl_1252; ++i)
        bl_1252 = Past_1252(regl(i));
    QFile file(pad);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    QByteArray data = bl_1252 ? QByteArray() : QByteArray("\xEF\xBB\xBF");
    data += kop;
    data += "\r\n";
    for (int i = 0; i < aant; ++i) {
        data += Codr(regl(i), bl_1252);
        data += "\r\n";
        if (data.size() > (1 << 20) || i + 1 == aant) {
            if (file.write(data) != data.size())
                return file.errorString();
            data.clear();
        }
    }
    if (file.write(data) != data.size() || !file.flush())
        return file.errorString();
    return QString();
}

// The files below the GEDCOM file's folder by their names in small
// letters, listed once, when a picture is not where its FILE says.
class Foto_Zoek
{
public:
    explicit Foto_Zoek(const QString &map) : m_map(map) {}

    QString Zoek(const QString &st_file)
    {
        QString naam = st_file.trimmed();
        if (naam.startsWith(QLatin1String("file://"), Qt::CaseInsensitive))
            naam = QUrl(naam).toLocalFile();
        naam.replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (naam.isEmpty())
            return QString();
        const bool bl_drve = naam.size() >= 2 && naam.at(1) == QLatin1Char(':');
        const bool bl_abs = bl_drve || naam.startsWith(QLatin1Char('/'));
        if (bl_abs && !bl_drve && QFileInfo(naam).isFile())
            return naam;
        if (!bl_abs && QFileInfo(m_map + QLatin1Char('/') + naam).isFile())
            return m_map + QLatin1Char('/') + naam;
        Lijs();
        if (!bl_abs) {
            const QString pad = m_pad.value(QDir::cleanPath(naam).toLower());
            if (!pad.isEmpty())
                return pad;
        }
        return m_naam.value(naam.section(QLatin1Char('/'), -1).toLower());
    }

private:
    void Lijs()
    {
        if (m_bl_lijs)
            return;
        m_bl_lijs = true;
        QStringList alle;
        QDirIterator it(m_map, QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
        while (it.hasNext() && alle.size() < MAX_ZOEK) {
            const QString pad = it.next();
            if (pad.count(QLatin1Char('/')) - m_map.count(QLatin1Char('/')) <= MAX_DIEP)
                alle << pad;
        }
        // The nearest first, so that a name found twice is taken from the top.
        std::sort(alle.begin(), alle.end(), [](const QString &a, const QString &b) {
            const auto na = a.count(QLatin1Char('/')), nb = b.count(QLatin1Char('/'));
            return na != nb ? na < nb : a < b;
        });
        for (const QString &pad : alle) {
            m_pad.insert(pad.mid(m_map.size() + 1).toLower(), pad);
            const QString naam = pad.section(QLatin1Char('/'), -1).toLower();
            if (!m_naam.contains(naam))
                m_naam.insert(naam, pad);
        }
    }

    QString m_map;
    bool m_bl_lijs = false;
    QHash<QString, QString> m_pad, m_naam;
};

// Copies a JPEG; converts a PNG or a TIFF. The kind, or empty when it is
// none of these or cannot be read (fout then says why).
QString Kopi(const QString &bron, const QString &doel, QString &fout)
{
    QFile file(bron);
    if (!file.open(QIODevice::ReadOnly)) {
        fout = file.errorString();
        return QString();
    }
    const QByteArray kop = file.read(8);
    file.close();
    if (kop.startsWith("\xFF\xD8\xFF")) {
        if (!QFile::copy(bron, doel))
            fout = file.errorString();
        return fout.isEmpty() ? QStringLiteral("JPEG") : QString();
    }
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
    QImageWriter schr(doel, "jpeg");
    schr.setQuality(90);
    if (!schr.write(beld)) {
        fout = schr.errorString();
        return QString();
    }
    return QLatin1String(png ? "PNG" : "TIFF");
}

void Schr_Foto(Impo_Fami &f, Foto_Zoek &zoek, const QString &map, const QString &stam,
               const QList<Impo_Foto> &foto, int wd_pers, Impo_Tel &tel)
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
            f.Meld(o.nr, f.T("foto \"%1\" niet gevonden", "photograph \"%1\" not found").arg(o.st_file), wd_pers);
            continue;
        }
        const QString naam = stam + (n == 0 ? QString() : QString(QChar(u'A' + n - 1))) + QStringLiteral(".jpg");
        QString fout;
        const QString soort = Kopi(bron, map + QStringLiteral("/Foto/") + naam, fout);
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
        ++tel.aant_foto;
        ++n;
    }
}

QString Text_Best(const Impo_Pers &p)
{
    QStringList regl;
    const auto sect = [&](const char *naam, const QStringList &text) {
        if (text.isEmpty())
            return;
        regl << QStringLiteral("<%1>").arg(QLatin1String(naam)) << text
             << QStringLiteral("</%1>").arg(QLatin1String(naam));
    };
    sect("nederlands", p.nede);
    sect("english", p.engl);
    sect("historie", p.tijd);
    return regl.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

} // namespace

QByteArray Impo_Codr(const QString &text)
{
    const bool bl_1252 = Past_1252(text);
    return (bl_1252 ? QByteArray() : QByteArray("\xEF\xBB\xBF")) + Codr(text, bl_1252);
}

bool Impo_Schr(Impo_Fami &f, const QString &map, const QString &ged_map, Impo_Tel &tel)
{
    std::vector<int> volg(f.pers.size());
    for (size_t i = 0; i < volg.size(); ++i)
        volg[i] = int(i);
    std::sort(volg.begin(), volg.end(),
              [&](int a, int b) { return f.pers[size_t(a)].code < f.pers[size_t(b)].code; });
    QString fout = Schr_Best(map + QStringLiteral("/Pers.txt"), st_pers_kop, int(volg.size()),
                             [&](int i) { return Pers_Regl(f.pers[size_t(volg[size_t(i)])]); });
    if (fout.isEmpty())
        fout = Schr_Best(map + QStringLiteral("/Part.txt"), st_part_kop, int(f.part.size()),
                         [&](int k) { return Part_Regl(f, f.part[size_t(k)]); });
    if (!fout.isEmpty()) {
        f.Meld(0, f.T("kan de familiebestanden niet schrijven: %1", "cannot write the family files: %1").arg(fout));
        return false;
    }

    // The folders once: a family may have tens of thousands of texts.
    QDir(map).mkdir(QStringLiteral("Text"));
    QDir(map).mkdir(QStringLiteral("Foto"));
    for (size_t i = 0; i < f.pers.size(); ++i) {
        const Impo_Pers &p = f.pers[i];
        if (p.nede.isEmpty() && p.engl.isEmpty() && p.tijd.isEmpty())
            continue;
        QFile file(map + QStringLiteral("/Text/") + p.code + QStringLiteral(".txt"));
        const QByteArray data = Impo_Codr(Text_Best(p));
        if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size()) {
            f.Meld(p.nr, f.T("kan de tekst niet schrijven: %1", "cannot write the text: %1").arg(file.errorString()), int(i));
            continue;
        }
        ++tel.aant_text;
    }

    Foto_Zoek zoek(ged_map);
    for (size_t i = 0; i < f.pers.size(); ++i)
        Schr_Foto(f, zoek, map, f.pers[i].code, f.pers[i].foto, int(i), tel);
    for (const Impo_Part &p : f.part) {
        if (p.foto.isEmpty())
            continue;
        if (p.husb < 0 || p.wife < 0) {
            f.Meld(p.nr, f.T("foto's van een partnerschap zonder twee partners niet overgenomen",
                             "photographs of a partnership without two partners not carried over"));
            continue;
        }
        Schr_Foto(f, zoek, map, f.pers[size_t(p.husb)].code + f.pers[size_t(p.wife)].code, p.foto,
                  -1, tel);
    }
    // An empty folder tells nothing.
    QDir(map).rmdir(QStringLiteral("Text"));
    QDir(map).rmdir(QStringLiteral("Foto"));
    return true;
}

QString Impo_Zet(const QString &temp, const QString &map)
{
    if (!QFileInfo::exists(map))
        return QDir().rename(temp, map) ? QString() : QStringLiteral("rename");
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
    for (const QString &b : best) {
        QDir(map).mkpath(QFileInfo(b).path());
        if (!QFile::rename(temp + QLatin1Char('/') + b, map + QLatin1Char('/') + b))
            return QStringLiteral("\"%1\"").arg(b);
    }
    return QString();
}
