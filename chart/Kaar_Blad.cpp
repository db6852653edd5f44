/*
 * Builds the tables of a family group sheet and the footer line from the family records, and draws
 * nothing itself. Tabl_Gezn returns its tables in print order: the details of both persons, then
 * the marriage and the children, then the persons' own texts. The details table is in the result
 * even when it has no rows, the others only when they have something to show. A wd_part of 0
 * blanks the right-hand column and leaves out the marriage, the children and the second person's
 * text.
 */
#include "chart/Kaar_Blad.h"

#include "common/Text_Kaar.h"
#include "family/Unit_Fami.h"
#include "family/Unit_Zoek.h"

#include <QDate>
#include <QFileInfo>
#include <QFileInfo>

QString Voet_Text(const Fami &fa)
{
    // fileName() gives what follows the last slash, "Berg" for "/data/Berg", so st_map must not
    // end in a slash or the name is lost.
    return QFileInfo(fa.st_map).fileName() + QStringLiteral("  \u2014  ")
           + QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"));
}

std::vector<rd_tabl> Tabl_Gezn(const Fami &fa, uint32_t wd_link, uint32_t wd_rech, uint32_t wd_part)
{
    const rd_pers &L = fa.Pers_Rec(wd_link), &R = fa.Pers_Rec(wd_rech);
    rd_tabl paar;
    paar.ar_kolm =
        QStringList{QString(), Naam_Pers(fa, wd_link, 1), wd_part ? Naam_Pers(fa, wd_rech, 1) : QString()};
    paar.ar_bree = {2, 3, 3};
    // One known value is enough to keep a row; the other cell then stays blank.
    auto rij = [&](const QString &kop, const QString &l, const QString &r) {
        if (!l.isEmpty() || !r.isEmpty())
            paar.ar_rij.push_back({kop, l, wd_part ? r : QString()});
    };
    rij(Text_Paar(25), L.st_doop(), R.st_doop());
    rij(Text_Paar(28), L.st_gebo(), R.st_gebo());
    rij(Kaar_Text(KAAR_GBPL), L.st_gbpl(), R.st_gbpl());
    rij(Text_Paar(13), L.st_wnpl(), R.st_wnpl());
    rij(Text_Paar(29), Over_Datm(fa, wd_link), Over_Datm(fa, wd_rech));
    rij(Kaar_Text(KAAR_OVPL), L.st_ovpl(), R.st_ovpl());
    rij(Kaar_Text(KAAR_VADR),
        L.wd_vadr ? Naam_Pers(fa, L.wd_vadr, 1) + Jaar_Pers(fa, L.wd_vadr) : QString(),
        R.wd_vadr ? Naam_Pers(fa, R.wd_vadr, 1) + Jaar_Pers(fa, R.wd_vadr) : QString());
    rij(Kaar_Text(KAAR_MOED),
        L.wd_moed ? Naam_Pers(fa, L.wd_moed, 1) + Jaar_Pers(fa, L.wd_moed) : QString(),
        R.wd_moed ? Naam_Pers(fa, R.wd_moed, 1) + Jaar_Pers(fa, R.wd_moed) : QString());
    std::vector<rd_tabl> blad{paar};

    const rd_part &t = fa.Part_Rec(wd_part);
    if (wd_part != 0) {
        rd_tabl trou;
        trou.st_kop = Text_Paar(10);
        trou.ar_bree = {2, 6};
        // With only a date or only a place, trimmed() takes off the joining space; with neither,
        // the text is empty and its row is dropped below.
        const QString trbg = (t.st_trbg() + QLatin1Char(' ') + t.st_trpl()).trimmed();
        for (const QStringList &r :
             {QStringList{Text_Paar(10), trbg}, QStringList{Text_Paar(11), t.st_tren()},
              QStringList{Text_Paar(13), t.st_wnpl()}})
            if (!r.at(1).isEmpty())
                trou.ar_rij.push_back(r);
        if (!trou.ar_rij.empty())
            blad.push_back(trou);

        rd_tabl kind;
        kind.st_kop = Kaar_Text(KAAR_KIND);
        kind.ar_kolm = QStringList{Kaar_Text(KAAR_NAAM), Text_Paar(28), Text_Paar(29)};
        kind.ar_bree = {4, 2, 2};
        // ar_kind is filled from index 1, and MAX_KIND bounds the index whatever by_telk says.
        for (int k = 1; k <= t.by_telk && k <= MAX_KIND; ++k) {
            const uint32_t c = t.ar_kind[size_t(k)];
            kind.ar_rij.push_back({Naam_Pers(fa, c, 1), fa.Pers_Rec(c).st_gebo(), Over_Datm(fa, c)});
        }
        if (!kind.ar_rij.empty())
            blad.push_back(kind);
    }

    // Each person's text, one row a line, so that no page cuts a line.
    for (uint32_t p : {wd_link, wd_part ? wd_rech : uint32_t(0)}) {
        QString text;
        // The order of the tests matters: Lees_Sect must have filled text before it is tested for
        // being blank.
        if (p == 0
            || !Lees_Sect(fa, QStringLiteral("Text\\") + fa.Pers_Rec(p).st_code() + QStringLiteral(".txt"),
                          by_taal, text)
            || text.trimmed().isEmpty())
            continue;
        rd_tabl teks;
        teks.st_kop = Kaar_Text(KAAR_TEKS) + QStringLiteral(": ") + Naam_Pers(fa, p, 1);
        teks.ar_bree = {1};
        for (const QString &r : text.split(QLatin1Char('\n')))
            if (!r.trimmed().isEmpty())
                teks.ar_rij.push_back({r});
        blad.push_back(teks);
    }
    return blad;
}
