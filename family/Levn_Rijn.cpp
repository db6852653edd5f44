#include "family/Levn_Rijn.h"

#include "common/Unit_Glob.h"
#include "family/Best_Naam.h"
#include "family/Best_Pad.h"
#include "family/Lees_Regl.h"
#include "family/Paar_Tabl.h"
#include "family/Unit_Fami.h"
#include "family/Unit_Zoek.h"

#include <QDir>
#include <algorithm>

namespace {

const QString st_open = QStringLiteral("??-??-????");

// A date of the family files as the life course uses it: "??" parts are
// completed the way Norm_Datm completes them, so that such a person still
// gets rows, but the shown date keeps its question marks.
struct Levn_Datm {
    QDate datm; // invalid: no usable date
    bool bl_dag = false, bl_mnd = false;

    explicit Levn_Datm(const QString &st)
    {
        QString norm = st;
        Norm_Datm(norm);
        datm = Conv_Datm(norm);
        bl_mnd = datm.isValid() && st.startsWith(QLatin1String("??-??"));
        bl_dag = datm.isValid() && st.startsWith(QLatin1String("??"));
    }
    explicit Levn_Datm(const QDate &d) : datm(d) {}

    // The key and the shown date of this day and month in year jaar.
    QString Sleu(int jaar) const
    {
        return Nul_Getl(jaar, 4) + Nul_Getl(datm.month(), 2) + Nul_Getl(datm.day(), 2);
    }
    QString Toon(int jaar) const
    {
        const QString vrag = QStringLiteral("??");
        return (bl_dag ? vrag : Nul_Getl(datm.day(), 2)) + QLatin1Char('-')
               + (bl_mnd ? vrag : Nul_Getl(datm.month(), 2)) + QLatin1Char('-') + Nul_Getl(jaar, 4);
    }
    QString Sleu() const { return Sleu(datm.year()); }
};

// How a life ends: on a known date, today for the living, or on an unknown
// date ("??-??-????", or born so long ago that the person must have died).
struct Levn_Eind {
    enum Soort { Over, Leeft, Onbk } soort;
    QString st_datm; // the date the age is counted to
    Levn_Datm datm;
};

Levn_Eind Eind_Pers(const Fami &fa, uint32_t wd_pers)
{
    const QString over = Over_Datm(fa, wd_pers);
    QString norm = over;
    Norm_Datm(norm);
    if (norm == st_open)
        return {Levn_Eind::Onbk, over, Levn_Datm(QDate())};
    if (norm.isEmpty()) {
        // A death date that is no date at all counts as none; then, as
        // without one, the long dead died on an unknown date.
        const Levn_Datm gebo(fa.Pers_Rec(wd_pers).st_gebo());
        if (gebo.datm.isValid() && gebo.datm < Vand_Datm().addYears(-MAX_LEVN_JAAR))
            return {Levn_Eind::Onbk, st_open, Levn_Datm(QDate())};
        return {Levn_Eind::Leeft, Vand_Text(), Levn_Datm(Vand_Datm())};
    }
    return {Levn_Eind::Over, over, Levn_Datm(over)};
}

} // namespace

bool Levn_Gebo(const Fami &fa, uint32_t wd_pers)
{
    return Levn_Datm(fa.Pers_Rec(wd_pers).st_gebo()).datm.isValid();
}

rd_levn Levn_Pers(const Fami &fa, uint32_t wd_pers)
{
    rd_levn levn;
    const rd_pers &p = fa.Pers_Rec(wd_pers);
    levn.st_pers = p.st_code();
    levn.st_vadr = fa.Pers_Rec(p.wd_vadr).st_code();
    levn.st_moed = fa.Pers_Rec(p.wd_moed).st_code();
    uint32_t link = 0, rech = 0, part = 0;
    if (Zoek_Paar(fa, wd_pers, link, rech, part)) {
        levn.st_rela = fa.Pers_Rec(link == wd_pers ? rech : link).st_code();
        levn.wd_part = part;
    }
    return levn;
}

QStringList Hist_Bstn(const Fami &fa)
{
    const QString map = fa.Map_Pad(QStringLiteral("Hist"));
    if (map.isEmpty())
        return {};
    QStringList namen = QDir(map).entryList({QStringLiteral("Hist*.txt")},
                                            QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    std::sort(namen.begin(), namen.end(), [](const QString &a, const QString &b) {
        const int c = Sort_Lijs::Verg(a, b);
        return c != 0 ? c < 0 : a < b;
    });
    return namen;
}

QString Hist_Naam(QString naam)
{
    const int blnk = naam.indexOf(QLatin1Char(' '));
    if (blnk >= 0)
        naam.remove(0, blnk + 1);
    const int ext = naam.indexOf(QLatin1String(".txt"));
    if (ext >= 0)
        naam.remove(ext, 4);
    return naam;
}

void Lees_Hist(const Fami &fa, const QString &st_bstn, QStringList &rijen)
{
    Lees_Regl lezr;
    if (!lezr.open(fa.st_map, QStringLiteral("Hist\\") + st_bstn))
        return;
    while (!lezr.atEnd()) {
        const QString regl = lezr.readLine();
        if (regl.size() >= 10)
            rijen << Regl_Rij(regl);
    }
}

Sort_Lijs Hist_Alle(const Fami &fa)
{
    QStringList rijen;
    for (const QString &bstn : Hist_Bstn(fa))
        Lees_Hist(fa, bstn, rijen);
    Sort_Lijs hist;
    hist.Voeg_Toe(rijen);
    return hist;
}

QString Regl_Rij(const QString &st_regl)
{
    // A line shorter than a date is keyed as if filled up with blanks, so
    // that whatever it holds still lands in the date column.
    const QString datm = st_regl.left(10).leftJustified(10, QLatin1Char(' '));
    return datm.mid(6, 4) + datm.mid(3, 2) + datm.left(2) + QLatin1Char(',') + st_regl.left(255);
}

QString Levn_Rijn::Text(int r, uint8_t taal) const
{
    const QString &regl = ar_levn.at(r);
    return taal == 2 ? m_enge.value(regl, regl.mid(20, 255)) : regl.mid(20, 255);
}

QString Levn_Rijn::Kaal(int r, uint8_t taal) const
{
    QString text = Text(r, taal);
    if (!Kade(r))
        return text;
    while (text.endsWith(QLatin1Char('=')))
        text.chop(1);
    return text.mid(11).trimmed();
}

void Levn_Rijn::Vuln(const rd_levn &levn, const Sort_Lijs &ar_hist)
{
    ar_levn.clear();
    m_enge.clear();
    m_kade.clear();
    // The rows are gathered and sorted once: the family's, the history's,
    // then the time line's, so that of two equal rows the first is kept.
    m_nieu.clear();
    // An empty code is a person missing from the data: it names nobody.
    wd_levn_pers = fa.Pers_Code(levn.st_pers);
    wd_levn_rela = fa.Pers_Code(levn.st_rela);
    wd_levn_vadr = fa.Pers_Code(levn.st_vadr);
    wd_levn_moed = fa.Pers_Code(levn.st_moed);

    // The window of the life: birth to death, or to today. A life that
    // ended on an unknown date is taken to have lasted no longer than the
    // longest life the family data reckon with, and not beyond today.
    const Levn_Datm gebo(fa.Pers_Rec(wd_levn_pers).st_gebo());
    st_levn_begn = gebo.datm.isValid() ? gebo.Sleu() : QString();
    const Levn_Eind eind = Eind_Pers(fa, wd_levn_pers);
    if (eind.soort == Levn_Eind::Onbk) {
        QDate grns = Vand_Datm();
        if (gebo.datm.isValid())
            grns = qMin(grns, gebo.datm.addYears(MAX_LEVN_JAAR));
        st_levn_eind = Levn_Datm(grns).Sleu();
    } else {
        st_levn_eind = eind.datm.Sleu();
    }

    Toev_Verj(wd_levn_pers, true);
    const bool part = levn.wd_part != 0;
    if (part)
        Toev_Verj(wd_levn_rela, false);
    Toev_Verj(wd_levn_vadr, false);
    Toev_Verj(wd_levn_moed, false);
    if (part) {
        const rd_part &p = fa.Part_Rec(levn.wd_part);
        for (int k = 1; k <= p.by_telk && k <= MAX_KIND; ++k)
            Toev_Verj(p.ar_kind[size_t(k)], false);
    }

    // A day or month given as "??" counts as the first for the window.
    const QString vul = QStringLiteral("0101");
    QStringList hist;
    for (int i = 0; i < ar_hist.count(); ++i) {
        const QString &rij = ar_hist.at(i);
        QString sleu = rij.left(8);
        for (int c = 4; c < sleu.size(); ++c)
            if (sleu.at(c) == QLatin1Char('?'))
                sleu[c] = vul.at(c - 4);
        if (st_levn_begn <= sleu && sleu <= st_levn_eind)
            m_nieu << rij;
    }

    Lees_Tijd(levn.st_pers);
    ar_levn.Voeg_Toe(m_nieu);
    m_nieu.clear();
}

void Levn_Rijn::Lees_Tijd(const QString &st_pers)
{
    Lees_Regl lezr;
    if (!lezr.open(fa.st_map, Best_Naam(BEST_TEXT, st_pers), &fa))
        return;
    bool bl_open = false;
    while (!lezr.atEnd()) {
        const QString regl = lezr.readLine();
        if (regl.startsWith(QLatin1Char('<'))) {
            if (regl == QLatin1String("<historie>"))
                bl_open = true;
            else if (regl == QLatin1String("</historie>"))
                bl_open = false;
        } else if (bl_open) {
            m_nieu << Regl_Rij(regl);
        }
    }
}

void Levn_Rijn::Toev_Verj(uint32_t wd_rela, bool bl_zelf)
{
    if (wd_rela == 0 || (Mag && !Mag(wd_rela)))
        return;
    const rd_pers &p = fa.Pers_Rec(wd_rela);
    const Levn_Datm gebo(p.st_gebo());
    if (!gebo.datm.isValid())
        return;
    const QString naam = Naam_Pers(fa, wd_rela, 1);
    const Levn_Eind eind = Eind_Pers(fa, wd_rela);
    const bool onbk = eind.soort == Levn_Eind::Onbk;

    // Nobody has a birthday after the own end; of a life that ended on an
    // unknown date only the birth is certain.
    const int jaar_gebo = gebo.datm.year();
    const int jaar_eind = onbk ? jaar_gebo : eind.datm.datm.year();
    const QString sleu_eind = onbk ? gebo.Sleu() : eind.datm.Sleu();
    for (int jaar = jaar_gebo; jaar <= jaar_eind; ++jaar) {
        const QString sleu = gebo.Sleu(jaar);
        if (sleu < st_levn_begn || sleu > st_levn_eind || sleu > sleu_eind)
            continue;
        Voeg_Rij(sleu + QLatin1Char(',') + gebo.Toon(jaar) + QLatin1Char(','),
                 jaar == jaar_gebo ? LEVN_GEBO : LEVN_WORD, naam, jaar - jaar_gebo, bl_zelf);
    }

    // The end row, wherever it falls. An unknown date sorts after every
    // known one.
    if (onbk) {
        Voeg_Rij(QStringLiteral("99999999,") + st_open + QLatin1Char(','), LEVN_ONBK, naam, 0, false);
        return;
    }
    uint32_t wd_jaar = 0;
    Bere_Lftd(eind.st_datm, p.st_gebo(), 1, &wd_jaar);
    Voeg_Rij(eind.datm.Sleu() + QLatin1Char(',') + eind.datm.Toon(eind.datm.datm.year()) + QLatin1Char(','),
             eind.soort == Levn_Eind::Leeft ? LEVN_NU : LEVN_OVER, naam, wd_jaar, false);
}

void Levn_Rijn::Voeg_Rij(const QString &st_kop, int nr, const QString &naam, int jaar,
                         bool bl_kade)
{
    const auto text = [&](uint8_t taal) {
        // The years go in first, so that a name holding "%2" stays as it is.
        const QString st = Levn_Text(Levn_Nr(nr), taal).replace(QLatin1String("%2"), QString::number(jaar)).arg(naam);
        return bl_kade ? QStringLiteral("========== ") + st + QLatin1Char(' ') + QString(80, QLatin1Char('='))
                       : st;
    };
    // The row is kept under its Dutch text, so that the rows stand in the
    // same order in either language.
    const QString regl = st_kop + text(1);
    m_nieu << regl;
    m_enge.insert(regl, text(2).left(255));
    if (bl_kade)
        m_kade.insert(regl);
}
