// Assembling the couple on display and filling the main window with it.
#include "common/Unit_Glob.h"
#include "common/Unit_Toeg.h"
#include "widgets/TImag.h"
#include "widgets/Unit_Toon.h"
#include "family/Best_Naam.h"
#include "family/Unit_Fami.h"
#include "family/Paar_Tabl.h"
#include "family/Trou_Eind.h"
#include "family/Unit_Zoek.h"
#include "widgets/TButn.h"
#include "main/UnFo_Hoof.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

static const QString st_open = QStringLiteral("??-??-????");

void TForm_Hoof::Capt(QWidget *w, const QString &st)
{
    if (auto *labl = qobject_cast<QLabel *>(w)) {
        // Labels size themselves to their text, as the designed ones did.
        labl->setText(st);
        labl->adjustSize();
    } else if (auto *butn = qobject_cast<QPushButton *>(w)) {
        butn->setText(st);
    }
}

void TForm_Hoof::Zet_Verh()
{
    for (TImag *imag : {Imag_Link, Imag_Rech, Imag_Trou, Imag_Vadr_Link, Imag_Moed_Link,
                        Imag_Vadr_Rech, Imag_Moed_Rech})
        imag->Zet_Verh(bl_foto_verh);
    for (int k = 1; k <= MAX_KIND; ++k)
        Imag_Kin[size_t(k)]->Zet_Verh(bl_foto_verh);
}

void TForm_Hoof::Verz_Data()
{
    const Fami &fa = *m_fami;
    st_pers_link = fa.Pers_Rec(wd_pers_link).st_code();
    bl_vind_part = Zoek_Paar(fa, wd_pers_link, wd_pers_link, wd_pers_rech, wd_part_midd);
}

void TForm_Hoof::Disp_Pers(uint32_t wd_pers, const Zijde &z)
{
    const Fami &fa = *m_fami;
    const rd_pers &p = fa.Pers_Rec(wd_pers);
    QString naam = Naam_Pers(fa, wd_pers, 1);
    if (!p.st_doop().isEmpty() && p.st_doop() != p.st_roep())
        naam += QStringLiteral(" (") + p.st_doop() + QLatin1Char(')');
    // Elided where it would run under the photograph, or past the panel
    // without one; the whole name for screen readers and as tooltip.
    const int rech = Foto_Pad(fa, wd_pers, 0).isEmpty() ? z.naam->parentWidget()->width() : z.foto->x();
    const QString kort =
        z.naam->fontMetrics().elidedText(naam, Qt::ElideRight, rech - z.naam->x() - 6);
    Capt(z.naam, kort);
    z.naam->setAccessibleName(naam.trimmed());
    z.naam->setToolTip(kort == naam ? QString() : naam.trimmed());

    Capt(z.gebo, p.st_gebo());
    QString gebo = p.st_gebo();
    Norm_Datm(gebo);
    Capt(z.gbpl, QStringLiteral("in ") + p.st_gbpl());

    // A person born too long ago to be alive shows as died on an unknown date.
    const QString over = Over_Datm(fa, wd_pers);
    QString eind;
    if (over.isEmpty()) {
        Capt(z.ovcp, QString());
        Capt(z.over, QString());
        Capt(z.ovpl, QString());
        eind = Vand_Text();
        Capt(z.lfcp, Text_Paar(3));
    } else {
        Capt(z.ovcp, Text_Paar(2));
        Capt(z.over, over);
        Capt(z.ovpl, QStringLiteral("in ") + p.st_ovpl());
        eind = over;
        Norm_Datm(eind);
        Capt(z.lfcp, Text_Paar(4));
    }
    Capt(z.lftd, gebo == st_open || eind == st_open ? QStringLiteral("??")
                                                     : Bere_Lftd(eind, gebo, by_taal));

    const bool telf = !p.st_telf().isEmpty(), mail = !p.st_mail().isEmpty();
    Capt(z.tlcp, telf ? Text_Paar(5) : QString());
    Capt(z.telf, p.st_telf());
    Capt(z.emcp, mail ? Text_Paar(6) : QString());
    Capt(z.mail, p.st_mail());
    Capt(z.wncp, Text_Paar(13));
    Capt(z.woon, p.st_wnpl());
}

void TForm_Hoof::Disp_Oudr(uint32_t wd_pers, Oudr oudr, TButn *butn, TImag *imag_vadr,
                           TImag *imag_moed)
{
    const Fami &fa = *m_fami;
    oudr.wd_vadr = fa.Pers_Rec(wd_pers).wd_vadr;
    oudr.wd_moed = fa.Pers_Rec(wd_pers).wd_moed;
    oudr.st_vadr = fa.Pers_Rec(oudr.wd_vadr).st_code();
    oudr.st_moed = fa.Pers_Rec(oudr.wd_moed).st_code();
    butn->setText(Naam_Pers(fa, oudr.wd_vadr, 1) + QStringLiteral("\r\n") + Naam_Pers(fa, oudr.wd_moed, 1));
    const QString paar = Toeg_Text(TOEG_PAAR).arg(Toeg_Naam(fa, oudr.wd_vadr), Toeg_Naam(fa, oudr.wd_moed));
    butn->setAccessibleName(Toeg_Text(TOEG_OUDR).arg(paar));
    // The click goes to the father's couple; without a father it does nothing.
    butn->setToolTip(oudr.wd_vadr == 0 ? QString() : Toeg_Text(TOEG_NAAR).arg(paar));
    Toon_Foto_Pers(fa, oudr.wd_vadr, 0, imag_vadr);
    Toon_Foto_Pers(fa, oudr.wd_moed, 0, imag_moed);
    butn->show();
}

QString TForm_Hoof::Eind_Trou() const
{
    const Fami &fa = *m_fami;
    // A marriage without an end date lasts until the first recorded death
    // of the two; only a couple who are both alive are married until today.
    const QString eind = Trou_Eind(fa, wd_pers_link, wd_pers_rech);
    return eind.isEmpty() ? Vand_Text() : eind;
}

void TForm_Hoof::Disp_Trou()
{
    const Fami &fa = *m_fami;
    const rd_part &t = fa.Part_Rec(wd_part_midd);
    Panl_Trou->show();
    Butn_G212->show();
    Capt(Labl_Trou_Begn, t.st_trbg());
    Capt(Labl_Trou_Plts, t.st_trpl().isEmpty() ? QString() : QStringLiteral("in ") + t.st_trpl());
    Capt(Labl_TrEn, t.st_tren().isEmpty() ? QString() : Text_Paar(11));
    Capt(Labl_Trou_Eind, t.st_tren());
    const QString eind = t.st_tren().isEmpty() ? Eind_Trou() : t.st_tren();
    if (t.st_trbg() == st_open || eind == st_open)
        Capt(Labl_Trou_Duur, QStringLiteral("??"));
    else
        Capt(Labl_Trou_Duur, Bere_Lftd(Eind_Datm(eind), t.st_trbg(), by_taal));
    Capt(Labl_Trou_Woon, t.st_wnpl());
}

void TForm_Hoof::Disp_Data()
{
    const Fami &fa = *m_fami;
    // Each picture is made on a worker thread from the moment it is asked
    // for (or taken from the fetching ahead), and all are in place when the
    // display is filled; the neighbours' pictures are fetched once it is
    // shown.
    m_voor->start();
    Foto_Reek reek;
    st_pers_link = fa.Pers_Rec(wd_pers_link).st_code();
    Disp_Pers(wd_pers_link, m_link);
    Toon_Foto_Pers(fa, wd_pers_link, 0, Imag_Link);
    Lees_Text(fa, Best_Naam(BEST_TEXT, st_pers_link), Memo_Link);
    Memo_Link->setAccessibleName(Toeg_Text(TOEG_TEKS).arg(Toeg_Naam(fa, wd_pers_link)));

    Disp_Oudr(wd_pers_link,
              {wd_code_vadr_link, wd_code_moed_link, st_code_vadr_link, st_code_moed_link},
              Butn_Oudr_Link, Imag_Vadr_Link, Imag_Moed_Link);

    // Only the fields past the new couple's children are hidden: hiding a
    // field that is filled again straight after costs a repaint of its
    // area and moves the keyboard focus away from it.
    const int by_kind = bl_vind_part ? qMin<int>(fa.Part_Rec(wd_part_midd).by_telk, MAX_KIND) : 0;
    for (int k = by_kind + 1; k <= MAX_KIND; ++k) {
        Butn_Kin[size_t(k)]->hide();
        Imag_Kin[size_t(k)]->hide();
    }
    if (!bl_vind_part) {
        st_pers_rech.clear();
        const std::initializer_list<QWidget *> rech = {
            Panl_Trou,      Imag_Trou,      Butn_G212,      Panl_Pers_Rech, Panl_Oudr_Rech,
            Memo_Rech,      Butn_Reek_Rech, Butn_Gen5_Rech, Butn_Levn_Rech};
        for (QWidget *w : rech)
            w->hide();
        return;
    }

    st_pers_rech = fa.Pers_Rec(wd_pers_rech).st_code();
    Panl_Pers_Rech->show();
    Disp_Pers(wd_pers_rech, m_rech);
    Disp_Trou();
    Toon_Foto_Pers(fa, wd_pers_rech, 0, Imag_Rech);
    Lees_Text(fa, Best_Naam(BEST_TEXT, st_pers_rech), Memo_Rech);
    Memo_Rech->setAccessibleName(Toeg_Text(TOEG_TEKS).arg(Toeg_Naam(fa, wd_pers_rech)));

    Disp_Oudr(wd_pers_rech,
              {wd_code_vadr_rech, wd_code_moed_rech, st_code_vadr_rech, st_code_moed_rech},
              Butn_Oudr_Rech, Imag_Vadr_Rech, Imag_Moed_Rech);
    // On the right a parent without a picture keeps its (empty) place.
    Panl_Oudr_Rech->show();
    Imag_Vadr_Rech->show();
    Imag_Moed_Rech->show();
    Butn_Reek_Rech->show();
    Butn_Gen5_Rech->show();
    Butn_Levn_Rech->show();

    Toon_Foto_Pers(fa, wd_pers_link, wd_pers_rech, Imag_Trou);

    const rd_part &t = fa.Part_Rec(wd_part_midd);
    for (int k = 1; k <= by_kind; ++k) {
        const uint32_t c = t.ar_kind[size_t(k)];
        const QString capt = fa.Pers_Rec(c).st_roep() + Jaar_Pers(fa, c);
        Butn_Kin[size_t(k)]->setText(capt);
        Butn_Kin[size_t(k)]->setAccessibleName(
            Toeg_Text(TOEG_KIND).arg(c == 0 ? Toeg_Naam(fa, 0) : capt));
        Butn_Kin[size_t(k)]->setToolTip(Tip_Naar(fa, c));
        Butn_Kin[size_t(k)]->show();
        Toon_Foto_Pers(fa, c, 0, Imag_Kin[size_t(k)]);
        wd_code_kind[size_t(k)] = c;
    }
}
