#include "family/Schr_Gedc.h"

#include "common/Unit_Glob.h"
#include "family/Best_Naam.h"
#include "family/Best_Pad.h"
#include "family/Lees_Regl.h"
#include "family/Unit_Fami.h"
#include "family/Unit_Zoek.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <vector>

namespace {

// GEDCOM allows 255 characters a line with its end; we count UTF-8 bytes,
// which is never less, and end lines with CR LF.
const int MAX_REGL = 253;

// CR LF, LF and CR each end a line.
const QRegularExpression re_eind(QStringLiteral("\r\n|\r|\n"));

const char *const ar_maan[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                 "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// How many characters of st fit in ruim bytes, "@" written twice. A cut
// moves back to where neither side is a space, since readers drop spaces
// at the ends of a line.
int Knip(const QString &st, int ruim)
{
    int i = 0, byte = 0;
    while (i < st.size()) {
        const char16_t c = st.at(i).unicode();
        const bool paar = QChar::isHighSurrogate(c) && i + 1 < st.size()
                          && st.at(i + 1).isLowSurrogate();
        const int lang = paar ? 4 : c == u'@' ? 2 : c >= 0x800 ? 3 : c >= 0x80 ? 2 : 1;
        if (byte + lang > ruim)
            break;
        byte += lang;
        i += paar ? 2 : 1;
    }
    if (i == st.size())
        return i;
    for (int k = i; k > i / 2; --k)
        if (st.at(k - 1) != QLatin1Char(' ') && st.at(k) != QLatin1Char(' ')
            && !st.at(k).isLowSurrogate())
            return k;
    return i;
}

class Gedc
{
public:
    explicit Gedc(const Fami &fa) : fa(fa) {}
    const Fami &fa;
    QByteArray data;
    QString basis; // the folder picture names are relative to; empty: the family's

    // A record: "0 @I1@ INDI".
    void Kop(const QByteArray &xref, const char *tag)
    {
        data += "0 " + xref + ' ' + tag + "\r\n";
    }
    // A pointer to a record, written as it is.
    void Wijs(int niv, const char *tag, const QByteArray &xref)
    {
        data += QByteArray::number(niv) + ' ' + tag + ' ' + xref + "\r\n";
    }
    // A value; its lines go on in CONT lines, and what does not fit on a
    // line in CONC lines.
    void Regl(int niv, const char *tag, const QString &waar = QString())
    {
        // Most values are one line: no pattern match for them.
        const bool bl_een = !waar.contains(QLatin1Char('\n')) && !waar.contains(QLatin1Char('\r'));
        const QStringList regels = bl_een ? QStringList{waar} : waar.split(re_eind);
        for (int r = 0; r < regels.size(); ++r) {
            QString rest = regels.at(r);
            int n = r == 0 ? niv : niv + 1;
            const char *t = r == 0 ? tag : "CONT";
            for (;;) {
                const QByteArray kop = QByteArray::number(n) + ' ' + t;
                const int stuk = Knip(rest, MAX_REGL - int(kop.size()) - 1);
                data += kop;
                if (stuk > 0) {
                    data += ' ';
                    data += rest.left(stuk).replace(QLatin1Char('@'), QLatin1String("@@")).toUtf8();
                }
                data += "\r\n";
                rest.remove(0, stuk);
                if (rest.isEmpty())
                    break;
                n = niv + 1;
                t = "CONC";
            }
        }
    }
};

QByteArray Xref(char soort, unsigned n)
{
    return '@' + QByteArray(1, soort) + QByteArray::number(n) + '@';
}

// The couple every load adds, not a partnership of the family.
bool Begn_Merk(const rd_part &p)
{
    return p.st_cod1() == QLatin1String("A0000") && p.st_cod2() == QLatin1String("A0000")
           && p.st_trbg().isEmpty() && p.st_trpl().isEmpty() && p.st_tren().isEmpty()
           && p.st_wnpl().isEmpty() && p.by_telk == 0;
}

// An event with its date and place, "Y" when nothing more is known. False
// when the date is no date (it is then written as a date phrase).
bool Gebr(Gedc &g, const char *tag, const QString &st_datm, const QString &st_plts)
{
    bool bl_goed = true;
    if (st_datm.isEmpty() && st_plts.isEmpty())
        return bl_goed;
    const QString datm = Gedc_Datm(st_datm, &bl_goed);
    g.Regl(1, tag, datm.isEmpty() && st_plts.isEmpty() ? QStringLiteral("Y") : QString());
    if (!datm.isEmpty())
        g.Regl(2, "DATE", datm);
    if (!st_plts.isEmpty())
        g.Regl(2, "PLAC", st_plts);
    return bl_goed;
}

// The photographs of the person st_cod1 or the couple st_cod1 and st_cod2
// and the lettered ones after them, as the photo window browses them.
void Foto(Gedc &g, const QString &st_cod1, const QString &st_cod2, const QString &st_titl)
{
    const Fami &fa = g.fa;
    QString pad = fa.Pad(Best_Naam(BEST_FOTO, st_cod1, st_cod2));
    for (char lett = 'A'; !pad.isEmpty(); ++lett) {
        g.Regl(1, "OBJE");
        g.Regl(2, "FILE",
               QDir(g.basis.isEmpty() ? fa.st_map : g.basis).relativeFilePath(QFileInfo(pad).absoluteFilePath()));
        g.Regl(3, "FORM", QStringLiteral("jpg"));
        g.Regl(2, "TITL", st_titl);
        if (lett > 'Z')
            break;
        pad = fa.Pad(Best_Naam(BEST_FOTO, st_cod1, st_cod2, QString(QLatin1Char(lett))));
    }
}

// The time line of a personal text, between "<historie>" and "</historie>".
QString Lees_Tijd(const Fami &fa, const QString &st_naam)
{
    Lees_Regl lezr;
    if (!lezr.open(fa.st_map, st_naam, &fa))
        return QString();
    QStringList regels;
    bool bl_open = false;
    while (!lezr.atEnd()) {
        const QString regl = lezr.readLine();
        if (regl == QLatin1String("<historie>"))
            bl_open = true;
        else if (regl == QLatin1String("</historie>"))
            bl_open = false;
        else if (bl_open && !regl.startsWith(QLatin1Char('<')))
            regels << regl;
    }
    return regels.join(QLatin1Char('\n'));
}

// The Dutch and the English section and the time line, a NOTE each.
void Note_Text(Gedc &g, const QString &st_code, const Meld_Func &meld)
{
    const Fami &fa = g.fa;
    const QString naam = Best_Naam(BEST_TEXT, st_code);
    if (!fa.Bsta(naam))
        return;
    QString sect[3];
    if (!Lees_Sect(fa, naam, 1, sect[0])) {
        meld(QStringLiteral("\"%1\" is niet te lezen; tekst niet overgenomen").arg(fa.Pad(naam)));
        return;
    }
    Lees_Sect(fa, naam, 2, sect[1]);
    sect[2] = Lees_Tijd(fa, naam);
    // Which section a note is, for an import of this file.
    const char *const ar_sect[3] = {"nederlands", "english", "historie"};
    for (int s = 0; s < 3; ++s)
        if (!sect[s].trimmed().isEmpty()) {
            g.Regl(1, "NOTE", sect[s]);
            g.Regl(2, "_SECT", QLatin1String(ar_sect[s]));
        }
}

struct Gedc_Fami {
    unsigned wd_part;
    uint32_t wd_husb = 0, wd_wife = 0;
};

void Schr_Indi(Gedc &g, uint32_t i, const QList<QByteArray> &famc, const QList<QByteArray> &fams,
               const Meld_Plek &meld_plek)
{
    const Fami &fa = g.fa;
    const rd_pers &p = fa.ar_pers[i];
    const auto meld = [&](const QString &text) {
        meld_plek({QStringLiteral("Pers.txt"), fa.ar_pers[i].nr,
                   p.st_code() + QStringLiteral(": ") + text});
    };
    const auto geen_datm = [&](const char *wat, const QString &st_datm) {
        meld(QStringLiteral("%1 \"%2\" is geen datum; als tekst geschreven")
                 .arg(QLatin1String(wat), st_datm));
    };
    g.Kop(Xref('I', i), "INDI");
    // "Berg, van den": the prefix behind the comma.
    const int komm = p.st_naam().indexOf(QLatin1Char(','));
    const QString surn = komm < 0 ? p.st_naam() : p.st_naam().left(komm).trimmed();
    const QString spfx = komm < 0 ? QString() : p.st_naam().mid(komm + 1).trimmed();
    const QString voor = p.st_doop().isEmpty() ? p.st_roep() : p.st_doop();
    g.Regl(1, "NAME",
           (voor.isEmpty() ? QString() : voor + QLatin1Char(' ')) + QLatin1Char('/')
               + (spfx.isEmpty() ? surn : spfx + QLatin1Char(' ') + surn) + QLatin1Char('/'));
    if (!p.st_doop().isEmpty())
        g.Regl(2, "GIVN", p.st_doop());
    if (!p.st_roep().isEmpty())
        g.Regl(2, "NICK", p.st_roep());
    if (!spfx.isEmpty())
        g.Regl(2, "SPFX", spfx);
    if (!surn.isEmpty())
        g.Regl(2, "SURN", surn);

    const bool man = p.st_gesl() == QLatin1String("M"), vrou = p.st_gesl() == QLatin1String("V");
    g.Regl(1, "SEX", QLatin1String(man ? "M" : vrou ? "F" : "U"));
    if (!man && !vrou && !p.st_gesl().isEmpty())
        meld(QStringLiteral("geslacht \"%1\" is geen M of V; geschreven als onbekend")
                 .arg(p.st_gesl()));
    if (!Gebr(g, "BIRT", p.st_gebo(), p.st_gbpl()))
        geen_datm("geboortedatum", p.st_gebo());
    // Long-dead ancestors without a recorded death are dead, date unknown.
    if (!Gebr(g, "DEAT", Over_Datm(fa, i), p.st_ovpl()))
        geen_datm("overlijdensdatum", p.st_over());
    if (!p.st_wnpl().isEmpty() || !p.st_telf().isEmpty() || !p.st_mail().isEmpty()) {
        g.Regl(1, "RESI");
        if (!p.st_wnpl().isEmpty())
            g.Regl(2, "PLAC", p.st_wnpl());
        if (!p.st_telf().isEmpty())
            g.Regl(2, "PHON", p.st_telf());
        if (!p.st_mail().isEmpty())
            g.Regl(2, "EMAIL", p.st_mail());
    }
    Foto(g, p.st_code(), QString(), Naam_Pers(fa, i, 1).trimmed());
    Note_Text(g, p.st_code(), meld);
    for (const QByteArray &xref : famc)
        g.Wijs(1, "FAMC", xref);
    for (const QByteArray &xref : fams)
        g.Wijs(1, "FAMS", xref);
    if (!p.st_code().isEmpty())
        g.Regl(1, "REFN", p.st_code());
}

void Schr_Fam(Gedc &g, unsigned nr, const Gedc_Fami &fami, const Meld_Plek &meld_plek)
{
    const Fami &fa = g.fa;
    const rd_part &p = fa.ar_part[fami.wd_part];
    const auto meld = [&](const QString &text) {
        meld_plek({QStringLiteral("Part.txt"), p.nr,
                   p.st_cod1() + QStringLiteral(" en ") + p.st_cod2() + QStringLiteral(": ") + text});
    };
    const auto niemand = [&](const char *wat, const QString &st_code) {
        meld(QStringLiteral("%1 \"%2\" noemt niemand").arg(QLatin1String(wat), st_code));
    };
    g.Kop(Xref('F', nr), "FAM");
    if (!fa.Pers_Echt(p.wd_cod1) && !p.st_cod1().isEmpty())
        niemand("partnercode", p.st_cod1());
    if (!fa.Pers_Echt(p.wd_cod2) && !p.st_cod2().isEmpty())
        niemand("partnercode", p.st_cod2());
    if (fami.wd_husb != 0)
        g.Wijs(1, "HUSB", Xref('I', fami.wd_husb));
    if (fami.wd_wife != 0)
        g.Wijs(1, "WIFE", Xref('I', fami.wd_wife));
    const QString &gesl = fa.ar_pers[fami.wd_husb].st_gesl();
    if (fami.wd_husb != 0 && fami.wd_wife != 0 && !gesl.isEmpty()
        && gesl == fa.ar_pers[fami.wd_wife].st_gesl())
        meld(QStringLiteral("partners van hetzelfde geslacht; als HUSB en WIFE geschreven"));

    // A child code that names nobody: its code from the line itself.
    const QStringList kind = Kind_Code(p.st_kind());
    for (int c = 1; c <= p.by_telk; ++c) {
        const QString code = Trim_Rech(kind.value(c - 1));
        const uint32_t wd_kind = p.ar_kind[size_t(c)];
        if (fa.Pers_Echt(wd_kind))
            g.Wijs(1, "CHIL", Xref('I', wd_kind));
        else if (!code.isEmpty())
            niemand("kindcode", code);
    }

    if (!Gebr(g, "MARR", p.st_trbg(), p.st_trpl()))
        meld(QStringLiteral("trouwdatum \"%1\" is geen datum; als tekst geschreven")
                 .arg(p.st_trbg()));
    if (!p.st_wnpl().isEmpty()) {
        g.Regl(1, "RESI");
        g.Regl(2, "PLAC", p.st_wnpl());
    }
    if (fa.Pers_Echt(p.wd_cod1) && fa.Pers_Echt(p.wd_cod2)) {
        // A couple's photographs carry both codes, in either order.
        const bool bl_een = fa.Bsta(Best_Naam(BEST_FOTO, p.st_cod1(), p.st_cod2()));
        Foto(g, bl_een ? p.st_cod1() : p.st_cod2(), bl_een ? p.st_cod2() : p.st_cod1(),
             Naam_Pers(fa, p.wd_cod1, 1).trimmed() + QStringLiteral(" en ")
                 + Naam_Pers(fa, p.wd_cod2, 1).trimmed());
    }
    // The files do not say why a partnership ended.
    if (!p.st_tren().isEmpty())
        g.Regl(1, "NOTE", QStringLiteral("Einde van het partnerschap: ") + p.st_tren());
}

} // namespace

QString Gedc_Datm(const QString &st_datm, bool *bl_goed)
{
    if (bl_goed)
        *bl_goed = true;
    if (st_datm.isEmpty() || st_datm == QLatin1String("??-??-????"))
        return QString();
    const QStringList deel = st_datm.split(QLatin1Char('-'));
    if (deel.size() == 3) {
        const bool dag = deel[0] != QLatin1String("??"), maan = deel[1] != QLatin1String("??");
        const QDate datm = Conv_Datm((dag ? deel[0] : QStringLiteral("1")) + QLatin1Char('-')
                                     + (maan ? deel[1] : QStringLiteral("1")) + QLatin1Char('-')
                                     + deel[2]);
        if (datm.isValid() && (maan || !dag)) {
            QString uit = QString::number(datm.year());
            if (maan)
                uit = QLatin1String(ar_maan[datm.month() - 1]) + QLatin1Char(' ') + uit;
            if (dag)
                uit = QString::number(datm.day()) + QLatin1Char(' ') + uit;
            return uit;
        }
    }
    if (bl_goed)
        *bl_goed = false;
    return QLatin1Char('(') + st_datm + QLatin1Char(')');
}

QByteArray Schr_Gedc(const Fami &fa, const QString &st_vers, const Meld_Plek &meld, const QString &st_basis)
{
    // The partners as husband and wife by their sex; in table order when
    // the sex does not tell.
    std::vector<Gedc_Fami> ar_fami;
    std::vector<QList<QByteArray>> ar_fams(fa.wd_aant_pers), ar_famc(fa.wd_aant_pers);
    for (unsigned k = 1; k < fa.wd_aant_part; ++k) {
        const rd_part &p = fa.ar_part[k];
        if (Begn_Merk(p))
            continue;
        Gedc_Fami f{k};
        f.wd_husb = fa.Pers_Echt(p.wd_cod1) ? p.wd_cod1 : 0;
        f.wd_wife = fa.Pers_Echt(p.wd_cod2) ? p.wd_cod2 : 0;
        const QString &gesl1 = fa.ar_pers[f.wd_husb].st_gesl(), &gesl2 = fa.ar_pers[f.wd_wife].st_gesl();
        if ((gesl1 == QLatin1String("V") && gesl2 != QLatin1String("V"))
            || (gesl2 == QLatin1String("M") && gesl1 != QLatin1String("M")))
            std::swap(f.wd_husb, f.wd_wife);
        ar_fami.push_back(f);
        const QByteArray xref = Xref('F', unsigned(ar_fami.size()));
        for (uint32_t i : {f.wd_husb, f.wd_wife})
            if (i != 0)
                ar_fams[i] << xref;
        for (int c = 1; c <= p.by_telk; ++c)
            if (fa.Pers_Echt(p.ar_kind[size_t(c)]))
                ar_famc[p.ar_kind[size_t(c)]] << xref;
    }

    Gedc g(fa);
    g.basis = st_basis;
    g.Regl(0, "HEAD");
    g.Regl(1, "SOUR", QStringLiteral("Telgboek"));
    g.Regl(2, "VERS", st_vers);
    g.Regl(2, "NAME", QStringLiteral("Telgboek"));
    g.Wijs(1, "SUBM", Xref('U', 1));
    g.Regl(1, "GEDC");
    g.Regl(2, "VERS", QStringLiteral("5.5.1"));
    g.Regl(2, "FORM", QStringLiteral("LINEAGE-LINKED"));
    g.Regl(1, "CHAR", QStringLiteral("UTF-8"));
    g.Kop(Xref('U', 1), "SUBM");
    g.Regl(1, "NAME", QStringLiteral("Telgboek"));

    for (uint32_t i = 1; fa.Pers_Echt(i); ++i)
        Schr_Indi(g, i, ar_famc[i], ar_fams[i], meld);
    for (size_t f = 0; f < ar_fami.size(); ++f)
        Schr_Fam(g, unsigned(f + 1), ar_fami[f], meld);
    g.Regl(0, "TRLR");
    return g.data;
}
