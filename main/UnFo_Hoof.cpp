#include "main/UnFo_Hoof.h"

#include "common/Unit_Glob.h"
#include "family/Best_Pad.h"
#include "widgets/TImag.h"
#include "widgets/Unit_Toon.h"
#include "family/Unit_Fami.h"
#include "family/Unit_Zoek.h"
#include "widgets/TButn.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

TForm_Hoof::TForm_Hoof(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form_Hoof"));
    setWindowTitle(QStringLiteral("Telgboek"));
    Bouw();
    resize(792, 444);

    meld = [](const QString &st) {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Telgboek"), st, QMessageBox::Ok);
        box.exec();
    };

    for (int k = 1; k <= MAX_KIND; ++k)
        connect(Butn_Kin[size_t(k)], &QPushButton::clicked, this, [this, k] { Butn_KinClick(k); });
    connect(Butn_Oudr_Link, &QPushButton::clicked, this, &TForm_Hoof::Butn_Oudr_LinkClick);
    connect(Butn_Oudr_Rech, &QPushButton::clicked, this, &TForm_Hoof::Butn_Oudr_RechClick);
    connect(Imag_Vlag, &TImag::clicked, this, &TForm_Hoof::Imag_VlagClick);

    m_voor = new QTimer(this);
    m_voor->setSingleShot(true);
    m_voor->setInterval(0);
    connect(m_voor, &QTimer::timeout, this, &TForm_Hoof::Haal_Voor);
}

TForm_Hoof::~TForm_Hoof()
{
    // No picture is fetched for a window that is gone.
    Stop_Voor();
    Wach_Voor();
}

void TForm_Hoof::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (bl_toon)
        return;
    bl_toon = true;
    // The settings place the window before it appears; the family files
    // are read once it is there, so that their messages have a window.
    Lees_Inst_Hoof();
    QTimer::singleShot(0, this, &TForm_Hoof::FormShow);
}

void TForm_Hoof::Lees_Inst_Hoof()
{
    const rd_inst inst = Lees_Inst();
    m_rand = frameGeometry().size() - size();
    resize(qMax(1, inst.wd_bree - m_rand.width()), qMax(1, inst.wd_hoog - m_rand.height()));
    move(inst.wd_link, inst.wd_topp);
    wd_pers_link = inst.wd_pers_link;
    by_taal = inst.by_taal;
    st_levn_hist = inst.st_levn_hist;
    bl_inst = true;
}

void TForm_Hoof::FormShow()
{
    if (bl_gestart)
        return;
    bl_gestart = true;
    if (!bl_inst)
        Lees_Inst_Hoof();
    if (!Lees_Pers(meld))
        return;
    wd_pers_link = Test_Begn(wd_pers_link);
    if (!Lees_Part(meld))
        return;
    Vuln_Oudr();
    Verz_Data();
    Disp_Data();
    if (Best_Bsta(QStringLiteral("Foto\\Vlag Nederland.jpg"))) {
        if (by_taal == 1)
            Toon_Foto_Pers(VLAG_CANA, 0, Imag_Vlag);
        else if (by_taal == 2)
            Toon_Foto_Pers(VLAG_NEDE, 0, Imag_Vlag);
    } else {
        Imag_Vlag->hide();
    }
    Wijz_Taal();
}

void TForm_Hoof::closeEvent(QCloseEvent *event)
{
    FormClose();
    QMainWindow::closeEvent(event);
}

void TForm_Hoof::FormClose()
{
    if (!bl_inst)
        return;
    rd_inst inst;
    // The frame as it was counted when the size was read: a window manager
    // may add its frame only after that, and the window must not grow by
    // it from one run to the next.
    inst.wd_topp = frameGeometry().top();
    inst.wd_link = frameGeometry().left();
    inst.wd_bree = width() + m_rand.width();
    inst.wd_hoog = height() + m_rand.height();
    inst.wd_pers_link = wd_pers_link;
    inst.by_taal = by_taal;
    inst.st_levn_hist = st_levn_hist;
    Schr_Inst(inst);
}

void TForm_Hoof::Naar_Pers(uint16_t wd_pers)
{
    // Only a damaged settings file or a fault could hand an index past the
    // table; it is shown as "no person".
    wd_pers_link = wd_pers <= wd_aant_pers ? wd_pers : 0;
    Verz_Data();
    Disp_Data();
}

void TForm_Hoof::Butn_KinClick(int k)
{
    if (k >= 1 && k <= MAX_KIND)
        Naar_Pers(Part_Rec(wd_part_midd).ar_kind[size_t(k)]);
}

void TForm_Hoof::Butn_Oudr_LinkClick()
{
    if (wd_code_vadr_link != 0)
        Naar_Pers(wd_code_vadr_link);
}

void TForm_Hoof::Butn_Oudr_RechClick()
{
    if (wd_code_vadr_rech != 0)
        Naar_Pers(wd_code_vadr_rech);
}

void TForm_Hoof::Imag_VlagClick()
{
    if (by_taal == 1) {
        by_taal = 2;
        Toon_Foto_Pers(VLAG_NEDE, 0, Imag_Vlag);
    } else {
        by_taal = 1;
        Toon_Foto_Pers(VLAG_CANA, 0, Imag_Vlag);
    }
    Wijz_Taal();
}

void TForm_Hoof::Wijz_Taal()
{
    const auto capt = [](QWidget *w, int paar) { Capt(w, Text_Paar(paar)); };
    capt(m_link.gbcp, 1);
    capt(m_rech.gbcp, 1);
    capt(Butn_Levn_Link, 7);
    capt(Butn_Levn_Rech, 7);
    capt(Butn_Gen5_Link, 8);
    capt(Butn_Gen5_Rech, 8);
    capt(Butn_Reek_Link, 9);
    capt(Butn_Reek_Rech, 9);
    capt(Labl_TrBg, 10);
    capt(Labl_TrEn, 11);
    capt(Labl_TrDu, 12);
    capt(Labl_TrWp, 13);
    capt(Butn_Zoek, 17);
    capt(Butn_Gbaw, 18);
    capt(Butn_Pers_Naam, 19);
    capt(Butn_Pers_Doop, 20);
    capt(Butn_Pers_Chro, 21);
    capt(Butn_Pers_Lftd, 22);
    capt(Butn_Pers_Kaln, 23);
    Disp_Data();
}
