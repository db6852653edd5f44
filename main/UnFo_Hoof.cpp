#include "main/UnFo_Hoof.h"

#include "common/Unit_Glob.h"
#include "common/Unit_Toeg.h"
#include "common/Verw_Woor.h"
#include "family/Beel_Cach.h"
#include "family/Best_Pad.h"
#include "main/Hoof_Druk.h"
#include "widgets/TImag.h"
#include "widgets/Unit_Toon.h"
#include "family/Unit_Fami.h"
#include "family/Unit_Onla.h"
#include "family/Unit_Zoek.h"
#include "main/Kies_Fami.h"
#include "main/UnFo_Meld.h"
#include "family/Test_Fami.h"
#include "widgets/TButn.h"
#include "widgets/Qt_Taal.h"

#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <QWindow>

TForm_Hoof::TForm_Hoof(const QString &st_map, QWidget *parent) : QMainWindow(parent), m_map(st_map)
{
    Beel_Begn(); // the picture helpers start while the window is built
    setObjectName(QStringLiteral("Form_Hoof"));
    setWindowTitle(QStringLiteral("Telgboek"));
    Bouw();
    Bouw_Druk(this);
    resize(792, 444);

    for (int k = 1; k <= MAX_KIND; ++k)
        connect(Butn_Kin[size_t(k)], &QPushButton::clicked, this, [this, k] { Butn_KinClick(k); });
    connect(Butn_Oudr_Link, &QPushButton::clicked, this, &TForm_Hoof::Butn_Oudr_LinkClick);
    connect(Butn_Oudr_Rech, &QPushButton::clicked, this, &TForm_Hoof::Butn_Oudr_RechClick);
    connect(Butn_Levn_Link, &QPushButton::clicked, this, &TForm_Hoof::Butn_Levn_LinkClick);
    connect(Butn_Levn_Rech, &QPushButton::clicked, this, &TForm_Hoof::Butn_Levn_RechClick);
    connect(Imag_Vlag, &TImag::clicked, this, &TForm_Hoof::Imag_VlagClick);
    connect(Butn_G212, &QPushButton::clicked, this, &TForm_Hoof::Butn_G212Click);
    connect(Butn_Gen5_Link, &QPushButton::clicked, this, &TForm_Hoof::Butn_Gen5_LinkClick);
    connect(Butn_Gen5_Rech, &QPushButton::clicked, this, &TForm_Hoof::Butn_Gen5_RechClick);
    connect(Butn_Reek_Link, &QPushButton::clicked, this, &TForm_Hoof::Butn_Reek_LinkClick);
    connect(Butn_Reek_Rech, &QPushButton::clicked, this, &TForm_Hoof::Butn_Reek_RechClick);

    const auto foto = [this](TImag *imag, void (TForm_Hoof::*klik)()) {
        imag->setCursor(Qt::PointingHandCursor);
        connect(imag, &TImag::clicked, this, klik);
    };
    foto(Imag_Link, &TForm_Hoof::Imag_LinkClick);
    foto(Imag_Rech, &TForm_Hoof::Imag_RechClick);
    foto(Imag_Trou, &TForm_Hoof::Imag_TrouClick);
    foto(Imag_Vadr_Link, &TForm_Hoof::Imag_Vadr_LinkClick);
    foto(Imag_Moed_Link, &TForm_Hoof::Imag_Moed_LinkClick);
    foto(Imag_Vadr_Rech, &TForm_Hoof::Imag_Vadr_RechClick);
    foto(Imag_Moed_Rech, &TForm_Hoof::Imag_Moed_RechClick);
    for (int k = 1; k <= MAX_KIND; ++k) {
        Imag_Kin[size_t(k)]->setCursor(Qt::PointingHandCursor);
        connect(Imag_Kin[size_t(k)], &TImag::clicked, this, [this, k] { Imag_KinClick(k); });
    }
    connect(Butn_Gbaw, &QPushButton::clicked, this, &TForm_Hoof::Butn_GbawClick);
    connect(Butn_Zoek, &QPushButton::clicked, this, &TForm_Hoof::Butn_ZoekClick);
    connect(Butn_Pers_Naam, &QPushButton::clicked, this, &TForm_Hoof::Butn_Pers_NaamClick);
    connect(Butn_Pers_Doop, &QPushButton::clicked, this, &TForm_Hoof::Butn_Pers_DoopClick);
    connect(Butn_Pers_Chro, &QPushButton::clicked, this, &TForm_Hoof::Butn_Pers_ChroClick);
    connect(Butn_Pers_Lftd, &QPushButton::clicked, this, &TForm_Hoof::Butn_Pers_LftdClick);
    connect(Butn_Pers_Kaln, &QPushButton::clicked, this, &TForm_Hoof::Butn_Pers_KalnClick);
    connect(Butn_Verw, &QPushButton::clicked, this, &TForm_Hoof::Butn_VerwClick);

    const auto toets = [this](QKeyCombination toet, void (TForm_Hoof::*doen)()) {
        connect(new QShortcut(QKeySequence(toet), this), &QShortcut::activated, this, doen);
    };
    toets(Qt::ALT | Qt::Key_Left, &TForm_Hoof::Gaan_Terg);
    toets(Qt::ALT | Qt::Key_Right, &TForm_Hoof::Gaan_Voor);
    toets(Qt::ALT | Qt::Key_Home, &TForm_Hoof::Gaan_Begn);
    toets(Qt::CTRL | Qt::Key_O, &TForm_Hoof::Open_Fami);
    toets(Qt::Key_F5, &TForm_Hoof::Herl_Fami);
    kies_map = Kies_Map;
    toets(Qt::CTRL | Qt::Key_R, &TForm_Hoof::Butn_VerwClick);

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

void TForm_Hoof::setVisible(bool visible)
{
    // The settings place the window before it is created: only then does
    // the window manager learn that the stored point is the frame's corner.
    if (visible && !bl_inst)
        Lees_Inst_Hoof();
    QMainWindow::setVisible(visible);
}

void TForm_Hoof::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (bl_toon)
        return;
    bl_toon = true;
    // The family files are read once the window is there, so that their
    // messages have a window.
    QTimer::singleShot(0, this, &TForm_Hoof::FormShow);
}

void TForm_Hoof::Lees_Inst_Hoof()
{
    const rd_inst inst = Lees_Inst(m_map);
    QList<QRect> vlak;
    for (const QScreen *scherm : QGuiApplication::screens())
        vlak << scherm->availableGeometry();
    const QScreen *hoofd = QGuiApplication::primaryScreen();
    // The title bar's height before the window manager has framed the window.
    const int titl = qMax(windowHandle() ? windowHandle()->frameMargins().top() : 0,
                          style()->pixelMetric(QStyle::PM_TitleBarHeight));
    m_inst = Op_Scherm(QRect(inst.wd_link, inst.wd_topp, inst.wd_bree, inst.wd_hoog), titl, vlak,
                       hoofd ? hoofd->availableGeometry() : QRect());
    bl_past = !inst.bl_gelz;
    Zet_Raam();
    wd_pers_link = inst.wd_pers_link;
    by_taal = inst.by_taal;
    st_levn_hist = inst.st_levn_hist;
    bl_foto_verh = inst.bl_verh;
    Zet_Verh();
    bl_inst = true;
}

QRect TForm_Hoof::Op_Scherm(const QRect &raam, int titl, const QList<QRect> &vlak,
                            const QRect &hoofd)
{
    // The title bar is what the user takes hold of to move the window: a
    // third of it on one screen is enough to fetch the rest.
    const QRect balk(raam.topLeft(), QSize(raam.width(), qMax(1, titl)));
    const qint64 nodig = (qint64(balk.width()) * balk.height() + 2) / 3;
    for (const QRect &v : vlak) {
        const QRect deel = balk.intersected(v);
        if (!deel.isEmpty() && qint64(deel.width()) * deel.height() >= nodig)
            return raam;
    }
    if (hoofd.isEmpty())
        return raam;
    const QSize maat = raam.size().boundedTo(hoofd.size());
    return QRect(QPoint(qBound(hoofd.left(), raam.left(), hoofd.right() + 1 - maat.width()),
                        qBound(hoofd.top(), raam.top(), hoofd.bottom() + 1 - maat.height())),
                 maat);
}

void TForm_Hoof::Zet_Raam()
{
    // The stored place and size are those of the frame. A window manager
    // frames the window only after it is mapped, so the frame known now may
    // be none; event() corrects the size once the real one is known.
    QWindow *raam = windowHandle();
    m_rand = raam ? raam->frameMargins() : QMargins();
    const QSize rand(m_rand.left() + m_rand.right(), m_rand.top() + m_rand.bottom());
    // Without settings the whole layout shows, within the screen's
    // available area, at its top left.
    if (bl_past) {
        const QRect vlak = screen()->availableGeometry();
        m_inst = QRect(vlak.topLeft(), (Vlak_Maat() + rand).boundedTo(vlak.size()));
    }
    resize(qMax(1, m_inst.width() - rand.width()), qMax(1, m_inst.height() - rand.height()));
    move(m_inst.topLeft());
}

bool TForm_Hoof::event(QEvent *event)
{
    // The window manager's frame shows in the first move or resize after
    // mapping: the frame, not the inner area, gets the stored size.
    if (bl_inst && !bl_rand && (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        && windowHandle() && windowHandle()->frameMargins() != m_rand) {
        bl_rand = true;
        Zet_Raam();
    }
    return QMainWindow::event(event);
}

void TForm_Hoof::FormShow()
{
    if (bl_gestart)
        return;
    bl_gestart = true;
    if (!bl_inst)
        Lees_Inst_Hoof();
    if (!Laad_Fami())
        return;
    wd_pers_begn = wd_pers_link;
    Toon_Fami();
}

bool TForm_Hoof::Laad_Fami()
{
    // Nothing read before may show: no picture fetched ahead, no picture
    // or folder listing kept.
    Stop_Voor();
    Wach_Voor();
    Wis_Beel_Cach();
    Wis_Best_Cach();
    m_fami = std::make_shared<const Fami>();
    // The messages of both files are shown once both are read, so that
    // their count is known and the whole list can be offered.
    std::vector<Meld_Regl> lijs;
    const Meld_Plek plek = [&lijs](const Meld_Regl &m) { lijs.push_back(m); };
    const Fami_Ptr fami = Lees_Fami(m_map, plek);
    Toon_Meld(this, lijs, meld, [&fami](const Meld_Plek &meer) {
        if (fami)
            Test_Fami(*fami, by_taal, meer);
    });
    if (fami)
        m_fami = fami;
    // A family that could not be read has no persons: the start person
    // stored for it is no longer one.
    wd_pers_link = Test_Begn(*m_fami, wd_pers_link);
    if (!fami)
        return false;
    Voeg_Onla({m_map, int(fami->wd_aant_pers - 1), by_taal});
    return true;
}

void TForm_Hoof::Zet_Fami(Fami_Ptr fami)
{
    m_map = fami->st_map;
    m_fami = std::move(fami);
}

void TForm_Hoof::Toon_Fami()
{
    const Fami &fa = *m_fami;
    // The couple is shown once, by the language switch, and the flag is
    // made beside the couple's pictures.
    Foto_Reek reek;
    const bool vlag = fa.Bsta(QStringLiteral("Foto\\Vlag Nederland.jpg"));
    if (vlag) {
        if (by_taal == 1)
            Toon_Foto_Pers(fa, VLAG_CANA, 0, Imag_Vlag);
        else if (by_taal == 2)
            Toon_Foto_Pers(fa, VLAG_NEDE, 0, Imag_Vlag);
    }
    Imag_Vlag->setVisible(vlag);
    Kies_Pers(wd_pers_link);
    // The couple's pictures are set going before the captions and texts,
    // which take a fresh process some milliseconds: by the time the
    // display asks for them, most are made; the display asks again and
    // joins the same requests.
    QList<Beel_Vraa> vraag;
    Foto_Paar(wd_pers_link, vraag);
    for (const Beel_Vraa &vraa : vraag)
        reek.Vraag(vraa);
    Wijz_Taal();
}

void TForm_Hoof::Open_Fami()
{
    if (!bl_gestart)
        return;
    const QString map = Kies_Fami(this, kies_map);
    if (!map.isEmpty())
        Wiss_Fami(map);
}

void TForm_Hoof::Wiss_Fami(const QString &st_map)
{
    FormClose();
    if (!QFileInfo(st_map).isDir())
        return;
    m_map = st_map;
    // The window stays where it is, as another document opens in the same
    // window; the rest of the settings are the new family's.
    const rd_inst inst = Lees_Inst(m_map);
    wd_pers_link = inst.wd_pers_link;
    by_taal = inst.by_taal;
    st_levn_hist = inst.st_levn_hist;
    bl_foto_verh = inst.bl_verh;
    Zet_Verh();
    m_gesc.clear();
    m_plek = 0;
    if (!Laad_Fami())
        wd_pers_link = 0; // shown empty, as the tables are
    wd_pers_begn = wd_pers_link;
    Toon_Fami();
}

void TForm_Hoof::Herl_Fami()
{
    if (!bl_gestart)
        return;
    // The history by code: the indexes of the old tables mean nothing in
    // the new ones.
    QStringList gesc;
    for (uint32_t p : m_gesc)
        gesc << m_fami->Pers_Rec(p).st_code();
    const QString begn = m_fami->Pers_Rec(wd_pers_begn).st_code();
    const size_t plek = m_plek;
    m_gesc.clear();
    m_plek = 0;
    if (!Laad_Fami()) {
        wd_pers_link = wd_pers_begn = 0;
        Toon_Fami();
        return;
    }
    // The first of a twice-used code wins; such persons stand side by side.
    const Fami &neu = *m_fami;
    const auto zoek = [&neu](const QString &code) {
        uint32_t p = neu.Pers_Code(code);
        while (p > 1 && neu.Pers_Rec(p - 1).st_code() == code)
            --p;
        return p;
    };
    // The persons that have gone drop out of the history. When the one on
    // display has gone, person 1 follows the persons before it.
    size_t voor = 0;
    bool bl_nu = false;
    for (qsizetype k = 0; k < gesc.size(); ++k) {
        const uint32_t p = zoek(gesc[k]);
        if (p == 0)
            continue;
        voor += size_t(k) < plek;
        bl_nu |= size_t(k) == plek;
        m_gesc.push_back(p);
    }
    if (!bl_nu)
        m_gesc.resize(voor);
    m_plek = bl_nu ? voor : voor > 0 ? voor - 1 : 0;
    wd_pers_link = bl_nu ? m_gesc[m_plek] : 1;
    wd_pers_begn = zoek(begn) != 0 ? zoek(begn) : 1;
    Toon_Fami();
}

void TForm_Hoof::closeEvent(QCloseEvent *event)
{
    FormClose();
    QMainWindow::closeEvent(event);
}

void TForm_Hoof::FormClose()
{
    const Fami &fa = *m_fami;
    if (!bl_inst)
        return;
    // The start window takes the language of the family last left.
    if (fa.wd_aant_pers > 0)
        Voeg_Onla({m_map, int(fa.wd_aant_pers - 1), by_taal});
    rd_inst inst;
    const QRect raam = frameGeometry();
    inst.wd_topp = raam.top();
    inst.wd_link = raam.left();
    inst.wd_bree = raam.width();
    inst.wd_hoog = raam.height();
    inst.wd_pers_link = wd_pers_link;
    inst.by_taal = by_taal;
    inst.st_levn_hist = st_levn_hist;
    inst.bl_verh = bl_foto_verh;
    Schr_Inst(m_map, inst);
}

void TForm_Hoof::Naar_Pers(uint32_t wd_pers)
{
    const Fami &fa = *m_fami;
    // The pictures fetched ahead for this move go on; the rest stop.
    QList<Beel_Vraa> vraag;
    Foto_Paar(wd_pers <= fa.wd_aant_pers ? wd_pers : 0, vraag);
    Houd_Voor(vraag);
    Kies_Pers(wd_pers);
    Disp_Data();
}

void TForm_Hoof::Kies_Pers(uint32_t wd_pers)
{
    const Fami &fa = *m_fami;
    // Only a damaged settings file or a fault could hand an index past the
    // table; it is shown as "no person".
    wd_pers_link = wd_pers <= fa.wd_aant_pers ? wd_pers : 0;
    // The person asked for, not the one Verz_Data puts on the left: only
    // that brings back the same couple. A step back or forward moves to
    // the person the history stands on and so keeps it whole.
    if (m_gesc.empty() || m_gesc[m_plek] != wd_pers_link) {
        if (!m_gesc.empty())
            m_gesc.resize(m_plek + 1);
        m_gesc.push_back(wd_pers_link);
        m_plek = m_gesc.size() - 1;
    }
    Verz_Data();
}

void TForm_Hoof::Stap(int stap)
{
    const size_t plek = m_plek + size_t(stap); // past the front wraps to past the end
    if (plek >= m_gesc.size())
        return;
    m_plek = plek;
    Naar_Pers(m_gesc[plek]);
}

void TForm_Hoof::Gaan_Terg()
{
    Stap(-1);
}

void TForm_Hoof::Gaan_Voor()
{
    Stap(1);
}

void TForm_Hoof::Gaan_Begn()
{
    if (!m_gesc.empty()) // nothing is shown before start-up has finished
        Naar_Pers(wd_pers_begn);
}

void TForm_Hoof::mousePressEvent(QMouseEvent *event)
{
    // The controls pass on every button but the left one.
    if (event->button() == Qt::BackButton)
        Gaan_Terg();
    else if (event->button() == Qt::ForwardButton)
        Gaan_Voor();
    else
        QMainWindow::mousePressEvent(event);
}

void TForm_Hoof::Butn_KinClick(int k)
{
    const Fami &fa = *m_fami;
    if (k >= 1 && k <= MAX_KIND)
        Naar_Pers(fa.Part_Rec(wd_part_midd).ar_kind[size_t(k)]);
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
    const Fami &fa = *m_fami;
    if (by_taal == 1) {
        by_taal = 2;
        Toon_Foto_Pers(fa, VLAG_NEDE, 0, Imag_Vlag);
    } else {
        by_taal = 1;
        Toon_Foto_Pers(fa, VLAG_CANA, 0, Imag_Vlag);
    }
    Wijz_Taal();
}

void TForm_Hoof::Wijz_Taal()
{
    Zet_Qt_Taal(by_taal);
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
    Capt(Butn_Verw, Verw_Text(VERW_TITE, by_taal));
    // Spoken names: the flag names the language it switches to.
    Imag_Vlag->setAccessibleName(Text_Paar(16));
    Imag_Vlag->setToolTip(Toeg_Text(TOEG_WISL));
    for (TImag *imag : {Imag_Link, Imag_Rech, Imag_Trou, Imag_Vadr_Link, Imag_Moed_Link,
                        Imag_Vadr_Rech, Imag_Moed_Rech})
        imag->setToolTip(Toeg_Text(TOEG_GROO));
    for (int k = 1; k <= MAX_KIND; ++k)
        Imag_Kin[size_t(k)]->setToolTip(Toeg_Text(TOEG_GROO));
    Butn_G212->setAccessibleName(Toeg_Text(TOEG_G212));
    Taal_Druk(this);
    Disp_Data();
}
