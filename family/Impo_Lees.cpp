// The reading half of the GEDCOM import: each record into the persons and
// partnerships, their texts and pictures; then the pointers resolved and the
// codes given.
#include "common/Unit_Glob.h"
#include "family/Fami_Grns.h"
#include "family/Impo_Data.h"
#include "family/Impo_Datm.h"
#include "family/Impo_Note.h"
#include "family/Lees_Gedc.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <new>

namespace {

// Reader messages after this many are only counted: a file of garbage
// makes one report line per hundred thousand, not a hundred thousand.
const int MAX_LEES_MELD = 100;
// Nearly every place of a file loses its wider parts: the first few are
// shown, the rest counted.
const int MAX_PLTS_MELD = 5;

// Whether the line's tag is tag: the records' lines are searched for their
// tags a few dozen times each, and most differ in the first letter.
inline bool Is_Tag(const QByteArray &regl, const char *tag)
{
    const char *p = regl.constData();
    const qsizetype n = regl.size();
    // A shorter tag ends in its 0, which no tag of a line holds.
    for (qsizetype i = 0; i < n; ++i)
        if (p[i] != tag[i])
            return false;
    return tag[n] == '\0';
}

bool Wijzer(const QByteArray &waar)
{
    return waar.size() >= 3 && waar.startsWith('@') && waar.endsWith('@') && !waar.contains(' ');
}

// Events and facts that go into the time line, with their words.
struct Tijd_Tag {
    const char *tag, *nl, *en;
};
const Tijd_Tag ar_tijd[] = {
    {"OCCU", "Beroep", "Occupation"},       {"EDUC", "Opleiding", "Education"},
    {"RELI", "Geloof", "Religion"},         {"TITL", "Titel", "Title"},
    {"NATI", "Nationaliteit", "Nationality"}, {"EMIG", "Emigratie", "Emigration"},
    {"IMMI", "Immigratie", "Immigration"},  {"NATU", "Naturalisatie", "Naturalisation"},
    {"GRAD", "Diploma", "Graduation"},      {"RETI", "Pensioen", "Retirement"},
    {"CENS", "Volkstelling", "Census"},     {"RESI", "Woonplaats", "Residence"},
    {"EVEN", "Gebeurtenis", "Event"},       {"FACT", "Feit", "Fact"},
    {"CHR", "Doop", "Christening"},         {"BAPM", "Doop", "Baptism"},
    {"CHRA", "Doop als volwassene", "Adult christening"},
    {"CONF", "Belijdenis", "Confirmation"}, {"FCOM", "Eerste communie", "First communion"},
    {"BARM", "Bar mitswa", "Bar mitzvah"},  {"BASM", "Bat mitswa", "Bat mitzvah"},
    {"BLES", "Zegening", "Blessing"},       {"ORDN", "Wijding", "Ordination"},
    {"ADOP", "Adoptie", "Adoption"},        {"BURI", "Begraven", "Burial"},
    {"CREM", "Gecremeerd", "Cremation"},    {"PROB", "Testament geopend", "Probate"},
    {"WILL", "Testament", "Will"},          {"PROP", "Bezit", "Property"},
    {"DSCR", "Beschrijving", "Description"},
};

const Tijd_Tag *Zoek_Tijd(const QByteArray &tag)
{
    static const QHash<QByteArray, const Tijd_Tag *> ar_zoek = [] {
        QHash<QByteArray, const Tijd_Tag *> h;
        for (const Tijd_Tag &t : ar_tijd)
            h.insert(t.tag, &t);
        return h;
    }();
    return ar_zoek.value(tag);
}

struct Gebr {
    int i = -1; // the event's line in the record; -1 when there is none
    QString datm, plts, waar, type;
    QString st_gedc; // the date as written
    Datm_Wijz wijz = Datm_Wijz::Geen;
    int nr_datm = 0;
};

// One record at a time: what it carries over is marked used; the rest is
// counted by tag afterwards.
class Lezr
{
public:
    Lezr(Lees_Gedc &lees, Gedc_Reco &reco, Impo_Fami &fami, const QStringList &form)
        : g(lees), r(reco), f(fami), kop_form(form)
    {
    }

    // The value of line i, without control characters: their loss is
    // reported the first time the line is read.
    QString Waar(int i)
    {
        Gedc_Regl &rg = r[size_t(i)];
        const bool bl_eers = !rg.bl_gebr;
        rg.bl_gebr = true;
        const QString st = g.Text(rg.waar).trimmed();
        QString text = st;
        if (Wis_Stuur(text) > 0 && bl_eers)
            f.Meld(rg.nr, f.T("%1 \"%2\": stuurtekens weggelaten", "%1 \"%2\": control characters dropped")
                              .arg(QString::fromLatin1(rg.tag), st),
                   wd_pers);
        return text.trimmed();
    }
    // The lines directly below line i with the tag, in order.
    std::vector<int> Kind(int i, const char *tag) const
    {
        std::vector<int> uit;
        const int niv = r[size_t(i)].niv;
        for (size_t j = size_t(i) + 1; j < r.size() && r[j].niv > niv; ++j)
            if (r[j].ouder == i && Is_Tag(r[j].tag, tag))
                uit.push_back(int(j));
        return uit;
    }
    int Eers(int i, const char *tag) const
    {
        const int niv = r[size_t(i)].niv;
        for (size_t j = size_t(i) + 1; j < r.size() && r[j].niv > niv; ++j)
            if (r[j].ouder == i && Is_Tag(r[j].tag, tag))
                return int(j);
        return -1;
    }
    QString Kind_Waar(int i, const char *tag)
    {
        const int k = Eers(i, tag);
        return k < 0 ? QString() : Waar(k);
    }

    Gebr Lees_Gebr(int i)
    {
        Gebr e;
        e.i = i;
        e.waar = Waar(i);
        const int d = Eers(i, "DATE");
        if (d >= 0) {
            e.st_gedc = Waar(d);
            e.nr_datm = r[size_t(d)].nr;
            const Impo_Datm dt = Lees_Datm(e.st_gedc);
            e.datm = dt.st_datm;
            e.wijz = dt.wijz;
        }
        e.plts = Kind_Waar(i, "PLAC");
        if (const int k = Eers(i, "PLAC"); k >= 0)
            for (int m : Kind(k, "FORM"))
                Waar(m);
        e.type = Kind_Waar(i, "TYPE");
        return e;
    }

    // The date as the family files hold it, its change reported.
    QString Datm(const Gebr &e, int wd_pers, const char *nl, const char *en)
    {
        if (e.wijz == Datm_Wijz::Geen)
            return e.datm;
        ++f.aant_datm;
        QString st;
        switch (e.wijz) {
        case Datm_Wijz::Ongeveer:
            st = f.T("is bij benadering; bewaard als %3", "is approximate; kept as %3");
            break;
        case Datm_Wijz::Grens:
            st = f.T("is een grens (voor of na); bewaard als %3",
                     "is a bound (before or after); kept as %3");
            break;
        case Datm_Wijz::Tussen:
            st = f.T("is een periode; de eerste datum bewaard: %3",
                     "is a range; the first date kept: %3");
            break;
        case Datm_Wijz::Dubbel:
            st = f.T("heeft een dubbel jaartal; het latere bewaard: %3",
                     "has a dual year; the later one kept: %3");
            break;
        case Datm_Wijz::Kalender:
            st = f.T("omgerekend naar de gregoriaanse kalender: %3",
                     "converted to the Gregorian calendar: %3");
            break;
        case Datm_Wijz::Uitleg:
            st = f.T("is een uitleg; de datum bewaard (%3), de tekst niet",
                     "is an interpretation; the date kept (%3), the text not");
            break;
        case Datm_Wijz::Kale_Niet:
            st = f.T("is van een kalender die niet precies naar de gregoriaanse om te rekenen is; "
                     "leeg gelaten",
                     "is of a calendar not exactly convertible to the Gregorian; left empty");
            break;
        case Datm_Wijz::Frase:
            st = f.T("is een datumfrase; leeg gelaten", "is a date phrase; left empty");
            break;
        default:
            st = f.T("is geen GEDCOM-datum; leeg gelaten", "is no GEDCOM date; left empty");
            break;
        }
        f.Meld(e.nr_datm,
               QStringLiteral("%1 \"%2\" ").arg(f.T(nl, en), e.st_gedc)
                   + QString(st).replace(QLatin1String("%3"), e.datm),
               wd_pers);
        return e.datm;
    }

    // The text in its column width; a cut is reported with the whole text.
    QString Knip(const QString &text, uint8_t lang, int nr, int wd_pers, const char *nl,
                 const char *en)
    {
        QString st = text.simplified();
        if (st.size() <= lang)
            return f.Deel(st);
        ++f.aant_knip;
        // Never between the two halves of a letter outside the basic plane.
        const qsizetype n = st.at(lang - 1).isHighSurrogate() ? lang - 1 : lang;
        const QString kort = Trim_Rech(st.left(n));
        // One arg() for all: a text holding "%1" stays as it is.
        f.Meld(nr,
               f.T("%1 \"%2\" past niet in %3 tekens; afgekapt tot \"%4\"",
                   "%1 \"%2\" does not fit in %3 characters; cut to \"%4\"")
                   .arg(f.T(nl, en), st, QString::number(lang), kort),
               wd_pers);
        return kort;
    }

    // The town of the place below the event at line i, in its column width;
    // what is left out or cut is counted, and shown for the first few.
    QString Plts(int i, int wd_pers, const char *nl, const char *en)
    {
        const int k = Eers(i, "PLAC");
        if (k < 0)
            return QString();
        const QString plts = Waar(k).simplified();
        const QString eigen = Kind_Waar(k, "FORM");
        const QStringList form = eigen.isEmpty() ? kop_form : eigen.split(QLatin1Char(','));
        QStringList deel = plts.split(QLatin1Char(','));
        for (QString &d : deel)
            d = d.trimmed();
        const int stad = Stad_Deel(form, deel);
        QString st = stad < 0 ? QString() : deel.at(stad);
        bool bl_weg = false;
        for (int d = 0; d < deel.size(); ++d)
            bl_weg = bl_weg || (d != stad && !deel.at(d).isEmpty());
        if (st.size() > LANG_PLTS)
            st = Trim_Rech(st.left(LANG_PLTS));
        if ((bl_weg || st != (stad < 0 ? QString() : deel.at(stad))) && ++f.aant_plts <= MAX_PLTS_MELD)
            f.Meld(r[size_t(k)].nr,
                   f.T("%1 \"%2\" ingekort tot \"%3\"", "%1 \"%2\" shortened to \"%3\"")
                       .arg(f.T(nl, en), plts, st),
                   wd_pers);
        return f.Deel(st);
    }

    // The part of a place form that names the town; -1 when none does.
    static int Form_Stad(const QStringList &form)
    {
        static const QSet<QString> ar_stad{
            QStringLiteral("city"),      QStringLiteral("town"),     QStringLiteral("commune"),
            QStringLiteral("gemeente"),  QStringLiteral("plaats"),   QStringLiteral("woonplaats"),
            QStringLiteral("stad"),      QStringLiteral("village"),  QStringLiteral("dorp"),
            QStringLiteral("parish"),    QStringLiteral("ville"),    QStringLiteral("paroisse"),
            QStringLiteral("municipality"), QStringLiteral("municipio"), QStringLiteral("comune"),
            QStringLiteral("gemeinde"),  QStringLiteral("stadt"),    QStringLiteral("dorf"),
            QStringLiteral("ort"),       QStringLiteral("kommune"),  QStringLiteral("parochie"),
            QStringLiteral("township"),  QStringLiteral("borough"),  QStringLiteral("kirchspiel")};
        static const QRegularExpression re_woord(QStringLiteral("[^\\p{L}]+"));
        static const QRegularExpression re_acct(QStringLiteral("\\p{Mn}"));
        for (int i = 0; i < form.size(); ++i) {
            QString naam = form.at(i).normalized(QString::NormalizationForm_D).toLower();
            naam.remove(re_acct);
            for (const QString &w : naam.split(re_woord, Qt::SkipEmptyParts))
                if (ar_stad.contains(w))
                    return i;
        }
        return -1;
    }

    // The part of a place that names the town: the one the form calls so,
    // else the first that is not empty; -1 when all are empty.
    static int Stad_Deel(const QStringList &form, const QStringList &deel)
    {
        static const QRegularExpression re_getl(QStringLiteral("^[0-9 ]*$"));
        const auto bruik = [&](int d) {
            return d < deel.size() && !re_getl.match(deel.at(d)).hasMatch();
        };
        // A file has one form, or a few: the town's part of it is found once.
        thread_local QStringList vori_form;
        thread_local int vori_stad = -1;
        if (form != vori_form) {
            vori_form = form;
            vori_stad = Form_Stad(form);
        }
        if (const int i = vori_stad; i >= 0) {
            if (i < deel.size() && !deel.at(i).isEmpty())
                return i;
            // The town is not given: the nearest wider part that is no number.
            for (int d = i + 1; d < deel.size(); ++d)
                if (bruik(d))
                    return d;
        }
        for (int d = 0; d < deel.size(); ++d)
            if (!deel.at(d).isEmpty())
                return d;
        return -1;
    }

    Lees_Gedc &g;
    Gedc_Reco &r;
    Impo_Fami &f;
    const QStringList &kop_form; // the header's place form
    int wd_pers = -1;             // the record's person, for the messages
};

// The family files' date of an event without one: a death, or any event
// that says only "Y", happened on an unknown date.
QString Zond_Datm(const Gebr &e, bool bl_over)
{
    return e.st_gedc.isEmpty() && (bl_over || e.waar == QLatin1String("Y"))
               ? QStringLiteral("??-??-????")
               : QString();
}

struct Stat {
    QHash<QByteArray, int> ar_indi;         // xref -> person
    QHash<QByteArray, QString> ar_note;     // NOTE records
    QHash<QByteArray, QList<Impo_Foto>> ar_obje; // OBJE records
    // Per person: the pointers to NOTE records, each with the line and
    // its place in the two sections; to OBJE records.
    struct Note_Wijs {
        QByteArray xref;
        int nr, nede, engl;
    };
    std::vector<QList<Note_Wijs>> note_wijs;
    std::vector<QList<QPair<QByteArray, int>>> obje_wijs;
    struct Fam_Wijs {
        QPair<QByteArray, int> husb, wife;
        QList<QPair<QByteArray, int>> chil, obje;
    };
    std::vector<Fam_Wijs> fam_wijs; // per partnership
    QMap<QString, QPair<int, int>> ar_tag; // tag -> count, first line
    QStringList plac_form; // the parts of a place, as the header names them
};

// A note's text made fit for the text files, each change reported.
QString Lees_Note(Lezr &l, int k)
{
    Gedc_Regl &rg = l.r[size_t(k)];
    rg.bl_gebr = true;
    Impo_Fami &f = l.f;
    const bool bl_html = l.Kind_Waar(k, "MIME").compare(QLatin1String("text/html"), Qt::CaseInsensitive) == 0;
    Note_Wijz wijz;
    const QString text = Note_Text(l.g.Text(rg.waar), bl_html, wijz);
    if (wijz.bl_html)
        f.Meld(rg.nr, f.T("notitie in HTML; als platte tekst overgenomen",
                          "note in HTML; carried over as plain text"), l.wd_pers);
    if (wijz.aant_mark > 0)
        f.Meld(rg.nr, f.T("notitie: %1 regels begonnen met \"<\" en zouden als sectiegrens gelezen "
                          "worden; ze beginnen nu met \"\u2039\"",
                          "note: %1 lines began with \"<\" and would read as section markers; they "
                          "now begin with \"\u2039\"")
                          .arg(wijz.aant_mark), l.wd_pers);
    if (wijz.aant_stuur > 0)
        f.Meld(rg.nr, f.T("notitie: %1 stuurtekens weggelaten", "note: %1 control characters dropped")
                          .arg(wijz.aant_stuur), l.wd_pers);
    return text;
}

QList<Impo_Foto> Lees_Obje(Lezr &l, int i)
{
    QList<Impo_Foto> uit;
    for (const char *tag : {"FORM", "TITL", "_PRIM", "_TYPE"})
        for (int k : l.Kind(i, tag))
            l.Waar(k);
    for (int k : l.Kind(i, "FILE")) {
        uit.push_back({l.Waar(k), l.r[size_t(k)].nr});
        for (const char *tag : {"FORM", "TITL"})
            for (int m : l.Kind(k, tag)) {
                l.Waar(m);
                for (int n : l.Kind(m, "TYPE"))
                    l.Waar(n);
                for (int n : l.Kind(m, "MEDI"))
                    l.Waar(n);
            }
    }
    return uit;
}

// A given name's marks: a word in quotes is a nickname, and a word marked
// with "*" or "_" is the call name. Both come out in roep (the nickname
// first); the nickname is left out of the names, the call name's mark only.
QString Merk(const QString &naam, QString &roep)
{
    // Without marks the words only lose the blanks between them: most names.
    static const QString st_merk = QStringLiteral("\"\u201c\u201d\u201e*_");
    if (std::none_of(naam.cbegin(), naam.cend(), [](QChar c) { return st_merk.contains(c); })) {
        const bool bl_blnk = naam.startsWith(QLatin1Char(' ')) || naam.endsWith(QLatin1Char(' '))
                             || naam.contains(QLatin1String("  "));
        if (!bl_blnk)
            return naam;
    }
    QStringList uit;
    QString nick, merk;
    static const QString aanh = QStringLiteral("\"\u201c\u201d\u201e");
    for (QString w : naam.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (w.size() > 2 && aanh.contains(w.front()) && aanh.contains(w.back())) {
            if (nick.isEmpty())
                nick = w.mid(1, w.size() - 2);
            continue;
        }
        if (w.size() > 1 && (w.endsWith(QLatin1Char('*')) || w.startsWith(QLatin1Char('_')))) {
            while (w.endsWith(QLatin1Char('*')) || w.endsWith(QLatin1Char('_')))
                w.chop(1);
            while (w.startsWith(QLatin1Char('_')))
                w.remove(0, 1);
            if (merk.isEmpty())
                merk = w;
        }
        uit << w;
    }
    if (roep.isEmpty())
        roep = nick.isEmpty() ? merk : nick;
    return uit.join(QLatin1Char(' '));
}

// "d'", "l'": a prefix that ends in an apostrophe is written against the name.
bool Elisie(const QString &woord)
{
    return woord.endsWith(QLatin1Char('\'')) || woord.endsWith(QChar(0x2019));
}

void Lees_Naam(Lezr &l, Impo_Pers &p, int wd_pers, int i)
{
    const QString naam = l.Waar(i);
    const int s1 = int(naam.indexOf(QLatin1Char('/')));
    const int s2 = s1 < 0 ? -1 : int(naam.indexOf(QLatin1Char('/'), s1 + 1));
    const QString voor = (s1 < 0 ? naam : naam.left(s1)).simplified();
    const QString stre = s1 < 0 ? QString() : naam.mid(s1 + 1, s2 < 0 ? -1 : s2 - s1 - 1).simplified();
    const QString na = s2 < 0 ? QString() : naam.mid(s2 + 1).simplified();
    const int nr = l.r[size_t(i)].nr;
    for (int k : l.Kind(i, "TYPE"))
        l.Waar(k);

    QString surn = l.Kind_Waar(i, "SURN"), spfx = l.Kind_Waar(i, "SPFX");
    if (surn.isEmpty()) {
        surn = stre;
        if (!spfx.isEmpty() && surn.startsWith(spfx + QLatin1Char(' ')))
            surn = surn.mid(spfx.size() + 1);
        else if (!spfx.isEmpty() && Elisie(spfx) && surn.startsWith(spfx))
            surn = surn.mid(spfx.size());
    } else if (spfx.isEmpty() && stre.size() > surn.size() && stre.endsWith(surn)) {
        // "van den Berg", "d'Albret" around a SURN of "Berg", "Albret".
        const QString voor_surn = stre.left(stre.size() - surn.size());
        if (voor_surn.endsWith(QLatin1Char(' ')) || Elisie(voor_surn))
            spfx = voor_surn.trimmed();
    }
    // "van den Berg", "'t Hart": the words in small letters in front are the prefix.
    if (spfx.isEmpty() && surn.contains(QLatin1Char(' '))) {
        QStringList woord = surn.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const auto klein = [](const QString &w) {
            for (const QChar c : w)
                if (c.isLetter())
                    return c.isLower();
            return false;
        };
        int n = 0;
        while (n + 1 < woord.size() && klein(woord.at(n)))
            ++n;
        if (n > 0) {
            spfx = woord.mid(0, n).join(QLatin1Char(' '));
            surn = woord.mid(n).join(QLatin1Char(' '));
        }
    }
    // The viewer puts a blank between the prefix and the name: "d'Albret"
    // stays whole, in front of the comma.
    if (!spfx.isEmpty()) {
        QStringList pfx = spfx.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (!pfx.isEmpty() && Elisie(pfx.last()))
            surn = pfx.takeLast() + surn;
        spfx = pfx.join(QLatin1Char(' '));
    }
    const int nr_surn = l.Eers(i, "SURN") >= 0 ? l.r[size_t(l.Eers(i, "SURN"))].nr : nr;
    p.naam = l.Knip(spfx.isEmpty() ? surn : surn + QStringLiteral(", ") + spfx, LANG_NAAM, nr_surn,
                    wd_pers, "achternaam", "surname");

    // The title goes in front of the baptismal names, never into the call name.
    const QString npfx = l.Kind_Waar(i, "NPFX");
    QString roep = l.Kind_Waar(i, "NICK");
    for (const char *tag : {"_RUFNAME", "_RUFN", "_CALL"})
        if (const int k = l.Eers(i, tag); k >= 0 && roep.isEmpty())
            roep = l.Waar(k);
    // GIVN as a list, "Louis, XIV"; the NAME's given part when it holds more.
    QString givn = Merk(l.Kind_Waar(i, "GIVN").replace(QLatin1Char(','), QLatin1Char(' ')), roep);
    QString naam_voor = voor;
    if (!npfx.isEmpty() && naam_voor.startsWith(npfx + QLatin1Char(' ')))
        naam_voor = naam_voor.mid(npfx.size() + 1);
    naam_voor = Merk(naam_voor.replace(QLatin1Char(','), QLatin1Char(' ')), roep);
    if (naam_voor.count(QLatin1Char(' ')) > givn.count(QLatin1Char(' ')) || givn.isEmpty())
        givn = naam_voor;
    if (!npfx.isEmpty() && givn.startsWith(npfx + QLatin1Char(' ')))
        givn = givn.mid(npfx.size() + 1);
    p.doop = l.Knip(npfx.isEmpty() ? givn : npfx + QLatin1Char(' ') + givn, LANG_DOOP, nr, wd_pers,
                    "doopnamen", "given names");
    if (roep.isEmpty())
        roep = givn.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    // "Louis,", "Jan." are no call names.
    roep = roep.trimmed();
    while (!roep.isEmpty() && (roep.back().isPunct() || roep.back().isSpace())
           && roep.back() != QLatin1Char(')'))
        roep.chop(1);
    p.roep = l.Knip(roep, LANG_ROEP, nr, wd_pers, "roepnaam", "call name");
    if (!na.isEmpty() && l.Eers(i, "NSFX") < 0)
        l.f.Meld(nr, l.f.T("achtervoegsel \"%1\" niet overgenomen", "suffix \"%1\" not carried over").arg(na),
                 wd_pers);
}

void Lees_Indi(Lezr &l, Stat &s, const QByteArray &xref)
{
    Impo_Fami &f = l.f;
    const int wd_pers = int(f.pers.size());
    f.pers.emplace_back();
    s.note_wijs.emplace_back();
    s.obje_wijs.emplace_back();
    Impo_Pers &p = f.pers.back();
    p.nr = l.r[0].nr;
    l.r[0].bl_gebr = true;
    l.wd_pers = wd_pers;
    if (!xref.isEmpty()) {
        if (s.ar_indi.contains(xref))
            f.Meld(p.nr, f.T("%1 staat er twee keer; de verwijzingen gaan naar de eerste",
                             "%1 is there twice; the pointers go to the first")
                             .arg(QString::fromLatin1(xref)));
        else
            s.ar_indi.insert(xref, wd_pers);
    }
    static const QRegularExpression re_code(QStringLiteral("^[A-Z][0-9]{4}$"));

    const int naam = l.Eers(0, "NAME");
    if (naam >= 0)
        Lees_Naam(l, p, wd_pers, naam);
    const QString gesl = l.Kind_Waar(0, "SEX").toUpper();
    p.gesl = gesl == QLatin1String("M") ? QStringLiteral("M")
             : gesl == QLatin1String("F") ? QStringLiteral("V") : QString();

    const auto tijd = [&](const Gebr &e, const Tijd_Tag &t) {
        QString regl = l.Datm(e, wd_pers, "datum", "date");
        if (regl.isEmpty())
            regl = QStringLiteral("??-??-????");
        regl += QLatin1Char(' ') + f.T(t.nl, t.en);
        if (!e.type.isEmpty())
            regl += QStringLiteral(" (") + e.type + QLatin1Char(')');
        if (!e.waar.isEmpty() && e.waar != QLatin1String("Y"))
            regl += QStringLiteral(": ") + e.waar;
        if (!e.plts.isEmpty())
            regl += QStringLiteral(", ") + e.plts;
        p.tijd << regl.simplified();
    };
    const auto plts = [&](const Gebr &e, const char *nl, const char *en) {
        return l.Plts(e.i, wd_pers, nl, en);
    };
    // Birth, or else baptism; death, or else burial or cremation.
    const auto leven = [&](const char *const *tags, bool bl_over, QString &datm, QString &plek) {
        int eers = -1;
        for (const char *const *t = tags; *t && eers < 0; ++t)
            eers = l.Eers(0, *t);
        if (eers < 0)
            return -1;
        const Gebr e = l.Lees_Gebr(eers);
        datm = bl_over ? l.Datm(e, wd_pers, "overlijdensdatum", "date of death")
                       : l.Datm(e, wd_pers, "geboortedatum", "date of birth");
        if (datm.isEmpty() && e.wijz == Datm_Wijz::Geen)
            datm = Zond_Datm(e, bl_over);
        plek = bl_over ? plts(e, "overlijdensplaats", "place of death")
                       : plts(e, "geboorteplaats", "place of birth");
        return eers;
    };
    static const char *const ar_gebo[] = {"BIRT", "CHR", "BAPM", nullptr};
    static const char *const ar_over[] = {"DEAT", "BURI", "CREM", nullptr};
    const int gebo = leven(ar_gebo, false, p.gebo, p.gbpl);
    if (gebo >= 0 && l.r[size_t(gebo)].tag != "BIRT")
        f.Meld(l.r[size_t(gebo)].nr, f.T("geen geboorte; de doop als geboorte genomen",
                                         "no birth; the baptism taken as birth"), wd_pers);
    const int over = leven(ar_over, true, p.over, p.ovpl);
    if (over >= 0 && l.r[size_t(over)].tag != "DEAT")
        f.Meld(l.r[size_t(over)].nr, f.T("geen overlijden; de begrafenis als overlijden genomen",
                                         "no death; the burial taken as death"), wd_pers);

    // The residence: the last without a date, else the last of all.
    int wnpl = -1;
    bool bl_zond = false;
    for (int k : l.Kind(0, "RESI")) {
        const bool zond = l.Eers(k, "DATE") < 0;
        if (zond || !bl_zond)
            wnpl = k;
        bl_zond = bl_zond || zond;
    }
    // Telephone and e-mail, below a residence or the person: the first of each.
    const auto tele = [&](int ouder) {
        for (int m : l.Kind(ouder, "PHON")) {
            const QString waar = l.Waar(m);
            if (p.telf.isEmpty())
                p.telf = l.Knip(waar, LANG_TELF, l.r[size_t(m)].nr, wd_pers, "telefoon", "telephone");
        }
        for (int m : l.Kind(ouder, "EMAIL")) {
            const QString waar = l.Waar(m);
            if (p.mail.isEmpty())
                p.mail = l.Knip(waar, LANG_MAIL, l.r[size_t(m)].nr, wd_pers, "e-mail", "e-mail");
        }
    };
    for (int k : l.Kind(0, "RESI"))
        tele(k);
    tele(0);

    // Everything else that is dated or named goes into the time line.
    for (size_t j = 1; j < l.r.size(); ++j) {
        const Gedc_Regl &rg = l.r[j];
        if (rg.ouder != 0 || int(j) == gebo || int(j) == over)
            continue;
        if (rg.tag == "RESI" && l.Eers(int(j), "DATE") < 0) {
            if (int(j) == wnpl) {
                const Gebr e = l.Lees_Gebr(int(j));
                p.wnpl = plts(e, "woonplaats", "residence");
            } else if (l.Eers(int(j), "PLAC") < 0) {
                l.r[j].bl_gebr = true; // only the telephone or e-mail
            }
            if (int(j) == wnpl || l.Eers(int(j), "PLAC") < 0)
                continue;
        }
        if (const Tijd_Tag *t = Zoek_Tijd(rg.tag)) {
            const Gebr e = l.Lees_Gebr(int(j));
            if (rg.tag == "RESI" && int(j) == wnpl)
                p.wnpl = plts(e, "woonplaats", "residence");
            tijd(e, *t);
        }
    }

    for (int k : l.Kind(0, "NOTE")) {
        Gedc_Regl &rg = l.r[size_t(k)];
        if (Wijzer(rg.waar)) {
            // A place kept in both sections, filled when the records are read.
            rg.bl_gebr = true;
            s.note_wijs.back().push_back({rg.waar, rg.nr, int(p.nede.size()), int(p.engl.size())});
            p.nede.push_back({QString(), rg.nr, true});
            p.engl.push_back({QString(), rg.nr, true});
            continue;
        }
        const Impo_Note note{Lees_Note(l, k), rg.nr};
        const QString sect = l.Kind_Waar(k, "_SECT").toLower();
        const QString taal = l.Kind_Waar(k, "LANG").toLower();
        if (sect == QLatin1String("historie"))
            p.hist << note;
        else if (sect == QLatin1String("nederlands") || taal.startsWith(QLatin1String("nl"))
                 || taal == QLatin1String("dutch"))
            p.nede << note;
        else if (sect == QLatin1String("english") || taal.startsWith(QLatin1String("en")))
            p.engl << note;
        else {
            p.nede << note;
            p.engl << note;
        }
    }
    for (int k : l.Kind(0, "OBJE")) {
        Gedc_Regl &rg = l.r[size_t(k)];
        if (Wijzer(rg.waar)) {
            rg.bl_gebr = true;
            s.obje_wijs.back().push_back({rg.waar, rg.nr});
        } else {
            rg.bl_gebr = true;
            p.foto << Lees_Obje(l, k);
        }
    }
    for (int k : l.Kind(0, "REFN")) {
        const QString refn = l.g.Text(l.r[size_t(k)].waar).trimmed();
        if (p.refn.isEmpty() && re_code.match(refn).hasMatch()) {
            p.refn = refn;
            p.nr_refn = l.r[size_t(k)].nr;
            l.r[size_t(k)].bl_gebr = true;
        }
    }
    // The family links come from the FAM records.
    for (const char *tag : {"FAMC", "FAMS"})
        for (int k : l.Kind(0, tag)) {
            l.r[size_t(k)].bl_gebr = true;
            for (int m : l.Kind(k, "PEDI"))
                l.Waar(m);
        }
}

void Lees_Fam(Lezr &l, Stat &s)
{
    Impo_Fami &f = l.f;
    f.part.emplace_back();
    s.fam_wijs.emplace_back();
    Impo_Part &p = f.part.back();
    Stat::Fam_Wijs &w = s.fam_wijs.back();
    p.nr = l.r[0].nr;
    l.r[0].bl_gebr = true;
    const auto wijs = [&](const char *tag, QPair<QByteArray, int> &uit) {
        const int k = l.Eers(0, tag);
        if (k >= 0) {
            l.r[size_t(k)].bl_gebr = true;
            uit = {l.r[size_t(k)].waar.trimmed(), l.r[size_t(k)].nr};
        }
    };
    wijs("HUSB", w.husb);
    wijs("WIFE", w.wife);
    for (int k : l.Kind(0, "CHIL")) {
        l.r[size_t(k)].bl_gebr = true;
        for (const char *tag : {"_FREL", "_MREL", "PEDI"})
            for (int m : l.Kind(k, tag))
                l.Waar(m);
        w.chil.push_back({l.r[size_t(k)].waar.trimmed(), l.r[size_t(k)].nr});
    }
    const auto plts = [&](const Gebr &e, const char *nl, const char *en) {
        return l.Plts(e.i, -1, nl, en);
    };
    const int marr = l.Eers(0, "MARR");
    if (marr >= 0) {
        const Gebr e = l.Lees_Gebr(marr);
        p.trbg = l.Datm(e, -1, "trouwdatum", "date of marriage");
        if (p.trbg.isEmpty() && e.wijz == Datm_Wijz::Geen)
            p.trbg = Zond_Datm(e, false);
        p.trpl = plts(e, "trouwplaats", "place of marriage");
    }
    for (const char *tag : {"DIV", "ANUL"}) {
        const int k = l.Eers(0, tag);
        if (k >= 0 && p.tren.isEmpty()) {
            const Gebr e = l.Lees_Gebr(k);
            p.tren = l.Datm(e, -1, "einddatum", "date of the end");
            if (p.tren.isEmpty() && e.wijz == Datm_Wijz::Geen)
                p.tren = QStringLiteral("??-??-????");
            if (!e.plts.isEmpty())
                l.r[size_t(l.Eers(k, "PLAC"))].bl_gebr = false;
        }
    }
    const int resi = l.Eers(0, "RESI");
    if (resi >= 0)
        p.wnpl = plts(l.Lees_Gebr(resi), "woonplaats", "residence");
    // Our own export writes the end of a partnership this way.
    static const QString st_eind = QStringLiteral("Einde van het partnerschap: ");
    for (int k : l.Kind(0, "NOTE")) {
        const QString text = l.g.Text(l.r[size_t(k)].waar);
        if (p.tren.isEmpty() && text.startsWith(st_eind) && text.size() - st_eind.size() <= LANG_DATM) {
            p.tren = text.mid(st_eind.size());
            l.r[size_t(k)].bl_gebr = true;
        }
    }
    for (int k : l.Kind(0, "OBJE")) {
        Gedc_Regl &rg = l.r[size_t(k)];
        rg.bl_gebr = true;
        if (Wijzer(rg.waar))
            w.obje.push_back({rg.waar, rg.nr});
        else
            p.foto << Lees_Obje(l, k);
    }
}

// What the record left unused, counted by the tag of its highest line.
void Tel_Rest(const Gedc_Reco &r, Stat &s)
{
    for (size_t j = 0; j < r.size(); ++j) {
        if (r[j].bl_gebr || (j > 0 && !r[size_t(r[j].ouder)].bl_gebr))
            continue;
        auto &t = s.ar_tag[QString::fromLatin1(r[j].tag)];
        if (t.first++ == 0)
            t.second = r[j].nr;
    }
}

void Lees_Reco(Lezr &l, Stat &s)
{
    Gedc_Reco &r = l.r;
    const QByteArray &tag = r[0].tag;
    if (tag == "HEAD" || tag == "TRLR" || tag == "SUBM" || tag == "SUBN") {
        // The header and the submitter say nothing about the family, but
        // for how its places are written.
        for (Gedc_Regl &rg : r)
            rg.bl_gebr = true;
        const int plac = tag == "HEAD" ? l.Eers(0, "PLAC") : -1;
        const QString form = plac < 0 ? QString() : l.Kind_Waar(plac, "FORM");
        if (!form.isEmpty())
            s.plac_form = form.split(QLatin1Char(','));
    } else if (tag == "INDI") {
        Lees_Indi(l, s, r[0].xref);
    } else if (tag == "FAM") {
        Lees_Fam(l, s);
    } else if (tag == "NOTE" && !r[0].xref.isEmpty()) {
        s.ar_note.insert(r[0].xref, Lees_Note(l, 0));
    } else if (tag == "OBJE" && !r[0].xref.isEmpty()) {
        r[0].bl_gebr = true;
        s.ar_obje.insert(r[0].xref, Lees_Obje(l, 0));
    }
    Tel_Rest(r, s);
}

// A person by pointer; -1 (and a message) when it names nobody.
int Pers_Wijs(Impo_Fami &f, const Stat &s, const QPair<QByteArray, int> &w)
{
    if (w.first.isEmpty())
        return -1;
    const int i = s.ar_indi.value(w.first, -1);
    if (i < 0)
        f.Meld(w.second, f.T("%1 noemt niemand", "%1 names nobody").arg(QString::fromLatin1(w.first)));
    return i;
}

// Child i of partnership p, read at line nr: the family files hold ten
// children a partnership, a further one is reported.
void Voeg_Kind(Impo_Fami &f, Impo_Part &p, int i, int nr)
{
    if (p.kind.size() < size_t(MAX_KIND))
        p.kind.push_back(i);
    else
        f.Meld(nr, f.T("meer dan tien kinderen; dit kind niet in het partnerschap opgenomen",
                       "more than ten children; this child not taken into the partnership"),
               i);
}

void Koppel(Impo_Fami &f, Stat &s)
{
    for (size_t i = 0; i < f.pers.size(); ++i) {
        Impo_Pers &p = f.pers[i];
        // Into the places kept: the record's text is shared, never copied.
        for (const Stat::Note_Wijs &w : s.note_wijs[i]) {
            const auto it = s.ar_note.constFind(w.xref);
            if (it == s.ar_note.constEnd()) {
                f.Meld(w.nr, f.T("notitie %1 bestaat niet", "note %1 does not exist")
                                 .arg(QString::fromLatin1(w.xref)), int(i));
                continue;
            }
            p.nede[w.nede] = {*it, w.nr};
            p.engl[w.engl] = {*it, w.nr};
        }
        for (const auto &w : s.obje_wijs[i]) {
            const auto it = s.ar_obje.constFind(w.first);
            if (it == s.ar_obje.constEnd())
                f.Meld(w.second, f.T("object %1 bestaat niet", "object %1 does not exist")
                                     .arg(QString::fromLatin1(w.first)), int(i));
            else
                p.foto << *it;
        }
    }
    for (size_t k = 0; k < f.part.size(); ++k) {
        Impo_Part &p = f.part[k];
        const Stat::Fam_Wijs &w = s.fam_wijs[k];
        p.husb = Pers_Wijs(f, s, w.husb);
        p.wife = Pers_Wijs(f, s, w.wife);
        for (const auto &c : w.chil) {
            const int i = Pers_Wijs(f, s, c);
            if (i < 0)
                continue;
            Voeg_Kind(f, p, i, c.second);
        }
        for (const auto &o : w.obje) {
            const auto it = s.ar_obje.constFind(o.first);
            if (it == s.ar_obje.constEnd())
                f.Meld(o.second, f.T("object %1 bestaat niet", "object %1 does not exist")
                                     .arg(QString::fromLatin1(o.first)));
            else
                p.foto << *it;
        }
    }
}

// The family files hold one line per couple, and a couple of nobody shows
// nothing: a family of the same partners as one before it is merged into
// that one (an unknown partner counts as the same), one without partners
// is left out. Both are reported.
void Voeg_Samen(Impo_Fami &f)
{
    QHash<QPair<int, int>, size_t> ar_paar;
    std::vector<Impo_Part> blijf;
    blijf.reserve(f.part.size());
    for (Impo_Part &p : f.part) {
        if (p.husb < 0 && p.wife < 0) {
            f.Meld(p.nr, f.T("gezin zonder partners niet overgenomen (%1 kinderen)",
                             "family without partners not carried over (%1 children)")
                             .arg(p.kind.size()));
            continue;
        }
        const QPair<int, int> paar{std::min(p.husb, p.wife), std::max(p.husb, p.wife)};
        const auto it = ar_paar.constFind(paar);
        if (it == ar_paar.constEnd()) {
            ar_paar.insert(paar, blijf.size());
            blijf.push_back(std::move(p));
            continue;
        }
        Impo_Part &eers = blijf[*it];
        f.Meld(p.nr, f.T("gezin van dezelfde partners als op regel %1; daarmee samengevoegd",
                         "family of the same partners as at line %1; merged into it")
                         .arg(eers.nr));
        for (int k : p.kind) {
            if (std::find(eers.kind.begin(), eers.kind.end(), k) != eers.kind.end())
                continue;
            Voeg_Kind(f, eers, k, p.nr);
        }
        const auto vul = [](QString &veld, const QString &ander) {
            if (veld.isEmpty())
                veld = ander;
        };
        vul(eers.trbg, p.trbg);
        vul(eers.trpl, p.trpl);
        vul(eers.tren, p.tren);
        vul(eers.wnpl, p.wnpl);
        eers.foto << p.foto;
    }
    f.part.swap(blijf);
}

// A REFN in the form of a code that no one else has keeps it; the others
// get a letter (the surname's first, without its accent) and a number.
void Geef_Code(Impo_Fami &f)
{
    QHash<QString, int> aant;
    for (const Impo_Pers &p : f.pers)
        if (!p.refn.isEmpty())
            ++aant[p.refn];
    Code_Gene gene;
    for (Impo_Pers &p : f.pers)
        if (!p.refn.isEmpty() && aant.value(p.refn) == 1 && gene.Neem(p.refn))
            p.code = p.refn;
    for (Impo_Pers &p : f.pers) {
        if (!p.code.isEmpty())
            continue;
        const QString naam = p.naam.normalized(QString::NormalizationForm_D).toUpper();
        int lett = 'X' - 'A';
        for (const QChar c : naam)
            if (c.isLetter()) {
                if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                    lett = c.unicode() - 'A';
                break;
            }
        p.code = gene.Geef(lett);
        if (p.refn == QLatin1String("A0000") || p.refn == QLatin1String("Z9999"))
            f.Meld(p.nr_refn, f.T("REFN \"%1\" is gereserveerd; code %2 gegeven",
                                  "REFN \"%1\" is reserved; code %2 given").arg(p.refn, p.code),
                   int(&p - f.pers.data()));
        else if (!p.refn.isEmpty())
            f.Meld(p.nr_refn, f.T("REFN \"%1\" is niet uniek; code %2 gegeven",
                                  "REFN \"%1\" is not unique; code %2 given").arg(p.refn, p.code),
                   int(&p - f.pers.data()));
    }
}

const char ar_cijf[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The number of the code of letter lett (0 for A) and number getl.
uint32_t Lett_Getl(int lett, int getl)
{
    return ((((uint32_t(10 + lett) * 36 + uint32_t(getl / 1000)) * 36 + uint32_t(getl / 100 % 10)) * 36
             + uint32_t(getl / 10 % 10))
            * 36)
           + uint32_t(getl % 10);
}

} // namespace

uint32_t Impo_Max_Pers()
{
    return std::min(Max_Pers(), AANT_CODE);
}

QString Code_Volg(uint32_t n)
{
    if (n >= AANT_CODE36)
        return QString();
    QChar ar[LANG_CODE];
    for (int i = LANG_CODE - 1; i >= 0; --i, n /= 36)
        ar[i] = QLatin1Char(ar_cijf[n % 36]);
    return QString(ar, LANG_CODE);
}

int64_t Code_Getl(const QString &code)
{
    if (code.size() != LANG_CODE)
        return -1;
    int64_t n = 0;
    for (const QChar c : code) {
        const char16_t u = c.unicode();
        const int cijf = u >= '0' && u <= '9' ? u - '0' : u >= 'A' && u <= 'Z' ? u - 'A' + 10 : -1;
        if (cijf < 0)
            return -1;
        n = n * 36 + cijf;
    }
    return n;
}

Code_Gene::Code_Gene() : m_bezet((AANT_CODE36 + 63) / 64)
{
    std::fill(std::begin(m_ar_volg), std::end(m_ar_volg), 1);
    Zet(Lett_Getl(0, 0));
    Zet(Lett_Getl(25, 9999));
}

bool Code_Gene::Neem(const QString &code)
{
    const int64_t n = Code_Getl(code);
    if (n < 0 || !Vrij(uint32_t(n)))
        return false;
    Zet(uint32_t(n));
    return true;
}

bool Code_Gene::Bezet(const QString &code) const
{
    const int64_t n = Code_Getl(code);
    return n >= 0 && !Vrij(uint32_t(n));
}

int64_t Code_Gene::Geef_Getl(int lett)
{
    // A letter whose numbers are all taken passes on to the next; when all
    // are, the counting in base 36 goes on past every code already given.
    if (m_bl_lett) {
        for (int n = 0; n < 26; ++n, lett = (lett + 1) % 26)
            while (m_ar_volg[lett] <= 9999) {
                const uint32_t getl = Lett_Getl(lett, m_ar_volg[lett]++);
                if (Vrij(getl)) {
                    Zet(getl);
                    return getl;
                }
            }
        m_bl_lett = false;
    }
    while (m_volg36 < AANT_CODE36 && !Vrij(m_volg36))
        ++m_volg36;
    if (m_volg36 >= AANT_CODE36)
        return -1;
    Zet(m_volg36);
    return m_volg36++;
}

QString Code_Gene::Geef(int lett)
{
    const int64_t n = Geef_Getl(lett);
    return n < 0 ? QString() : Code_Volg(uint32_t(n));
}

QMap<QString, QPair<int, int>> Impo_Lees(QIODevice &dev, Impo_Fami &fami)
{
    int aant_lees = 0;
    Lees_Gedc lees(dev, fami.taal, [&](int nr, const QString &text) {
        if (++aant_lees <= MAX_LEES_MELD)
            fami.Meld(nr, text);
    });
    Stat s;
    // Room for the persons at once, guessed from the file's size: a file
    // spends a couple of hundred bytes or more on a person, and room never
    // touched costs no memory. More persons than that grow it as usual; a
    // system that will not give the room at once is not asked again.
    if (const qint64 lang = dev.size(); lang > 0) {
        const auto aant = size_t(std::min<qint64>(lang / 200, 1 << 21));
        try {
            fami.pers.reserve(aant);
            s.note_wijs.reserve(aant);
            s.obje_wijs.reserve(aant);
            s.ar_indi.reserve(qsizetype(aant));
        } catch (const std::bad_alloc &) {
        }
    }
    Gedc_Reco reco;
    bool bl_eers = true;
    while (lees.Volg(reco)) {
        if (bl_eers && reco[0].tag != "HEAD")
            fami.Meld(reco[0].nr, fami.T("het bestand begint niet met HEAD", "the file does not begin with HEAD"));
        bl_eers = false;
        Lezr l(lees, reco, fami, s.plac_form);
        Lees_Reco(l, s);
    }
    if (aant_lees > MAX_LEES_MELD)
        fami.Meld(lees.Aant_Regl(), fami.T("en nog %1 zulke meldingen over regels", "and %1 more such messages about lines")
                                        .arg(aant_lees - MAX_LEES_MELD));
    Koppel(fami, s);
    // The pointers are followed: their room goes before the merging takes more.
    s.ar_indi = {};
    s.note_wijs = {};
    s.obje_wijs = {};
    s.fam_wijs = {};
    Voeg_Samen(fami);
    fami.ar_deel = {};
    // Codes only for a family that fits: the import then stops.
    fami.bl_te_veel = fami.pers.size() > Impo_Max_Pers() || fami.part.size() > Max_Part();
    if (!fami.bl_te_veel)
        Geef_Code(fami);
    return s.ar_tag;
}
