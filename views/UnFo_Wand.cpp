/*
 * Lets the user set up a chart of one person and hands it to a Druk_Menu for preview or saving.
 * The controls hold the choices; when a button is pressed, Zet_Blad first puts the paper in
 * m_druk, and m_druk then calls back to build the chart from the controls as they stand. That
 * order matters, since m_druk keeps the last paper it was given.
 */
#include "views/UnFo_Wand.h"

#include "chart/Kaar_Blad.h"
#include "chart/Schr_Blad.h"
#include "common/Text_Kaar.h"
#include "family/Unit_Zoek.h"
#include "widgets/Druk_Menu.h"
#include "widgets/Vens_Past.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

TForm_Wand::TForm_Wand(QWidget *ouder, Fami_Ptr fami, uint32_t wd_pers, bool bl_pare)
    : QDialog(ouder), Fami_Houd(std::move(fami)), m_pers(wd_pers), m_pare(bl_pare)
{
    setObjectName(QStringLiteral("Form_Wand"));
    const QString titl = Kaar_Text(bl_pare ? KAAR_PARE : KAAR_KWAR);
    setWindowTitle(titl + QStringLiteral(": ") + Naam_Pers(fa, wd_pers, 1));
    if (ouder)
        move(ouder->pos() + QPoint(10, 10));

    const auto noem = [](QWidget *w, const char *naam, const QString &capt) {
        w->setObjectName(QLatin1String(naam));
        w->setAccessibleName(capt);
    };
    Spin_Genr = new QSpinBox(this);
    Spin_Genr->setRange(2, bl_pare ? 30 : 12);
    Spin_Genr->setValue(bl_pare ? 4 : 5);
    noem(Spin_Genr, "Spin_Genr", Kaar_Text(KAAR_GENR));
    ChBx_Foto = new QCheckBox(Kaar_Text(KAAR_FOTO), this);
    noem(ChBx_Foto, "ChBx_Foto", ChBx_Foto->text());
    RaBt_Wand = new QRadioButton(Kaar_Text(KAAR_WAND), this);
    noem(RaBt_Wand, "RaBt_Wand", RaBt_Wand->text());
    RaBt_Wand->setChecked(true);
    RaBt_Vel = new QRadioButton(Kaar_Text(KAAR_VEL), this);
    noem(RaBt_Vel, "RaBt_Vel", RaBt_Vel->text());
    CoBx_Papr = new QComboBox(this);
    CoBx_Papr->addItems({QStringLiteral("A4"), QStringLiteral("A3"), QStringLiteral("A2"),
                         QStringLiteral("A1"), QStringLiteral("A0"), Kaar_Text(KAAR_EIGE)});
    noem(CoBx_Papr, "CoBx_Papr", Kaar_Text(KAAR_PAPR));
    Spin_Bree = new QSpinBox(this);
    // The range goes before the value: a new spin box ends at 99, so 1189 would be cut down to 99
    // and then raised to 200.
    Spin_Bree->setRange(200, 5000);
    Spin_Bree->setValue(1189);
    Spin_Bree->setSuffix(QStringLiteral(" mm"));
    // Off at first because the list opens on A4; the handler below turns it on for index 5, the
    // custom width, the same number Zet_Blad tests.
    Spin_Bree->setEnabled(false);
    noem(Spin_Bree, "Spin_Bree", Kaar_Text(KAAR_EIGE));
    connect(CoBx_Papr, &QComboBox::currentIndexChanged, this,
            [this](int i) { Spin_Bree->setEnabled(i == 5); });

    auto *form = new QFormLayout;
    form->addRow(Kaar_Text(KAAR_GENR), Spin_Genr);
    form->addRow(QString(), ChBx_Foto);
    form->addRow(QString(), RaBt_Wand);
    form->addRow(QString(), RaBt_Vel);
    form->addRow(Kaar_Text(KAAR_PAPR), CoBx_Papr);
    form->addRow(Kaar_Text(KAAR_EIGE), Spin_Bree);

    // The callback reads the controls anew at each Bron() call. As bl_kaar is false there is no
    // photo action, so the bool goes unused and ChBx_Foto decides.
    m_druk = new Druk_Menu(
        this,
        [this](bool) -> std::unique_ptr<Blad_Bron> {
            const int n = Spin_Genr->value();
            rd_kaar kaar = m_pare ? Kaar_Pare(fa, m_pers, n) : Kaar_Kwar(fa, m_pers, n);
            return std::make_unique<Kaar_Bron>(fa, std::move(kaar), windowTitle(), Voet_Text(fa),
                                               ChBx_Foto->isChecked(), RaBt_Wand->isChecked());
        },
        false, [this] { return windowTitle(); });
    Butn_Druk = new QPushButton(Kaar_Text(KAAR_DRUK), this);
    noem(Butn_Druk, "Butn_Druk", Butn_Druk->text());
    Butn_Opsl = new QPushButton(Kaar_Text(KAAR_OPSN), this);
    noem(Butn_Opsl, "Butn_Opsl", Butn_Opsl->text());
    Butn_Slui = new QPushButton(Kaar_Text(KAAR_SLUI), this);
    noem(Butn_Slui, "Butn_Slui", Butn_Slui->text());
    Butn_Druk->setDefault(true);
    connect(Butn_Druk, &QPushButton::clicked, this, [this] {
        Zet_Blad();
        m_druk->Druk();
    });
    connect(Butn_Opsl, &QPushButton::clicked, this, [this] {
        Zet_Blad();
        m_druk->Opsl();
    });
    connect(Butn_Slui, &QPushButton::clicked, this, &QDialog::reject);
    // Ctrl+P and Ctrl+S go by the same choices as the buttons.
    m_druk->Act_Druk->disconnect(m_druk);
    // If these connections stayed, a shortcut would run Druk or Opsl once before the paper is set
    // and again through the button.
    m_druk->Act_Opsl->disconnect(m_druk);
    connect(m_druk->Act_Druk, &QAction::triggered, Butn_Druk, &QPushButton::click);
    connect(m_druk->Act_Opsl, &QAction::triggered, Butn_Opsl, &QPushButton::click);

    auto *knop = new QDialogButtonBox(this);
    // A button with ActionRole leaves the dialog open, so several charts can be printed or saved
    // in turn.
    knop->addButton(Butn_Druk, QDialogButtonBox::ActionRole);
    knop->addButton(Butn_Opsl, QDialogButtonBox::ActionRole);
    knop->addButton(Butn_Slui, QDialogButtonBox::RejectRole);
    auto *lijn = new QVBoxLayout(this);
    lijn->addLayout(form);
    lijn->addWidget(knop);
    // Beside its opener, but on the screen.
    adjustSize();
    Past_Vens(this);
}

void TForm_Wand::Zet_Blad()
{
    const int i = CoBx_Papr->currentIndex();
    if (RaBt_Wand->isChecked() || i < 5) {
        // The chart is built here just to be measured, and only for one sheet; with RaBt_Wand
        // chosen, ligg is false without building it.
        const bool ligg = RaBt_Vel->isChecked() && [this] {
            const QSizeF heel = m_druk->Bron()->Heel();
            return heel.width() > heel.height();
        }();
        m_druk->Zet_Blad(Papr_Blad(CoBx_Papr->currentText(), ligg));
        return;
    }
    // A custom width: the sheet as long as the chart needs at that width.
    const QSizeF heel = m_druk->Bron()->Heel();
    const qreal b = Spin_Bree->value();
    // The margins take 10 mm on each side, so the chart is scaled to b - 20 and the 20 is added
    // back to the height. At 1189 mm, a chart twice as wide as high gets 1169 / 2 + 20 = 604.5 mm.
    const QPageSize maat(QSizeF(b, 20 + (b - 20) * heel.height() / heel.width()),
                         QPageSize::Millimeter, QStringLiteral("Telgboek"));
    // Portrait keeps width and height as computed, even for a wide sheet; Landscape would swap
    // them.
    m_druk->Zet_Blad(QPageLayout(maat, QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                 QPageLayout::Millimeter));
}
