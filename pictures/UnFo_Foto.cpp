/*
 * Shows the photograph of a person or couple and lets the user browse the lettered ones that go
 * with it. Each showing starts over in FormShow, after which Toon_Foto settles the codes that make
 * up the file name and Disp_Jpeg decodes the file. Stap changes only the letter, so the codes
 * chosen by Toon_Foto hold for all browsing. Schik lays out the window by whether the browsing bar
 * is hidden, so the bar has to be shown or hidden before Zet_Hoog is called.
 */
#include "pictures/UnFo_Foto.h"

#include "common/Unit_Glob.h"
#include "common/Unit_Toeg.h"
#include "family/Best_Naam.h"
#include "family/Best_Pad.h"
#include "family/Lees_Jpeg.h"
#include "family/Unit_Fami.h"
#include "family/Unit_Zoek.h"
#include "widgets/TButn.h"
#include "widgets/TImag.h"
#include "widgets/Unit_Toon.h"
#include "widgets/Vens_Past.h"

#include <QAction>
#include <QDir>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// The last two heights include the window frame, the others do not. The full layout needs 600 + 5
// + 51 = 656 pixels inside the frame, so 700 leaves 44 for the frame before the photograph has to
// shrink.
const int VENS_BREE = 400, BOVN_HOOG = 600, ONDR_HOOG = 51, ONDR_RUIM = 5;
const int HOOG_EEN = 600, HOOG_MEER = 700;

QFrame *Panl(QWidget *ouder, const char *naam)
{
    auto *p = new QFrame(ouder);
    p->setObjectName(QLatin1String(naam));
    p->setFrameStyle(QFrame::Panel | QFrame::Raised);
    p->setLineWidth(1);
    return p;
}

// Focus comes by Tab only, so a mouse click does not take it, and without autoDefault the Enter
// key in the dialog does not press one of these buttons.
QPushButton *Butn(QWidget *ouder, const char *naam, int x, const char *capt)
{
    auto *k = new TButn(QLatin1String(capt), ouder);
    k->setObjectName(QLatin1String(naam));
    k->setGeometry(x, 10, 75, 25);
    k->setFocusPolicy(Qt::TabFocus);
    k->setAutoDefault(false);
    return k;
}

} // namespace

// The window keeps the pointer bl_verh and writes through it on every toggle, so the setting must
// outlive the window. Without it the choice lasts as long as this window.
TForm_Foto::TForm_Foto(QWidget *parent, Fami_Ptr fami, uint32_t wd_link, uint32_t wd_rech, bool *bl_verh)
    : QDialog(parent), Fami_Houd(std::move(fami)), m_link(wd_link), m_rech(wd_rech), m_verh(bl_verh)
{
    setObjectName(QStringLiteral("Form_Foto"));
    setWindowTitle(QStringLiteral("Foto"));
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial"), QStringLiteral("Helvetica")});
    font.setPixelSize(11);
    setFont(font);

    Panl_Bovn = Panl(this, "Panl_Bovn");
    Imag_Albm = new TImag(Panl_Bovn);
    Imag_Albm->setObjectName(QStringLiteral("Imag_Albm"));
    Imag_Albm->setCursor(Qt::PointingHandCursor);
    // Over the photograph's area; a click goes through to the photograph.
    Labl_Fout = new QLabel(Panl_Bovn);
    Labl_Fout->setObjectName(QStringLiteral("Labl_Fout"));
    Labl_Fout->setAlignment(Qt::AlignCenter);
    Labl_Fout->setWordWrap(true);
    Labl_Fout->setMargin(20);
    Labl_Fout->setAttribute(Qt::WA_TransparentForMouseEvents);
    Labl_Fout->hide();
    Panl_Ondr = Panl(this, "Panl_Ondr");
    Butn_Link = Butn(Panl_Ondr, "Butn_Link", 88, "<");
    Butn_Rech = Butn(Panl_Ondr, "Butn_Rech", 216, ">");
    resize(VENS_BREE, BOVN_HOOG + ONDR_RUIM + ONDR_HOOG);

    connect(Imag_Albm, &TImag::clicked, this, &TForm_Foto::Imag_AlbmClick);
    connect(Butn_Link, &QPushButton::clicked, this, &TForm_Foto::Butn_LinkClick);
    connect(Butn_Rech, &QPushButton::clicked, this, &TForm_Foto::Butn_RechClick);
    Act_Verh = new QAction(this);
    Act_Verh->setObjectName(QStringLiteral("Act_Verh"));
    Act_Verh->setCheckable(true);
    // Set before the toggled signal is connected, since the handler could call Disp_Jpeg while no
    // codes are known yet; the image therefore gets its starting state directly.
    Act_Verh->setChecked(m_verh && *m_verh);
    Imag_Albm->Zet_Verh(Act_Verh->isChecked());
    addAction(Act_Verh);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(Act_Verh, &QAction::toggled, this, [this](bool aan) {
        if (m_verh)
            *m_verh = aan;
        Imag_Albm->Zet_Verh(aan);
        // The image is hidden when no photograph was found, and then there is no file to decode.
        if (!Imag_Albm->isHidden())
            Disp_Jpeg();
    });
    // The arrow keys browse also while a button has the focus, which they
    // would otherwise move.
    Butn_Link->installEventFilter(this);
    Butn_Rech->installEventFilter(this);
}

bool TForm_Foto::eventFilter(QObject *obj, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && (obj == Butn_Link || obj == Butn_Rech)) {
        auto *toets = static_cast<QKeyEvent *>(event);
        if (toets->key() == Qt::Key_Left || toets->key() == Qt::Key_Right) {
            keyPressEvent(toets);
            return true;
        }
    }
    return QDialog::eventFilter(obj, event);
}

void TForm_Foto::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, as when a minimised window is restored; it
    // must not throw the user back to the first photograph.
    if (!event->spontaneous())
        FormShow();
}

void TForm_Foto::FormShow()
{
    Panl_Ondr->hide();
    Butn_Link->hide();
    Butn_Rech->hide();
    Butn_Link->setAccessibleName(Toeg_Text(TOEG_VORI));
    Butn_Rech->setAccessibleName(Toeg_Text(TOEG_VOLG));
    Imag_Albm->setToolTip(Toeg_Text(TOEG_DICH));
    Act_Verh->setText(Toeg_Text(TOEG_VERH));
    Zet_Hoog(HOOG_EEN);
    // Toon_Foto looks up its files with this letter, so it must be empty for a showing to open
    // with the first photograph.
    st_foto_lett.clear();
    Toon_Foto();
}

void TForm_Foto::Zet_Hoog(int hoog)
{
    // The difference between the two heights is what the frame takes: with a frame of 30 pixels,
    // 700 becomes 670 inside it.
    resize(VENS_BREE, qMax(1, hoog - (frameGeometry().height() - height())));
    // On a low screen the photograph shrinks rather than the window
    // running off the screen.
    if (isVisible())
        Past_Vens(this);
    // A resize to the size the window already has brings no resize event, while the bar may just
    // have appeared or gone, so the layout is also done here.
    Schik();
}

void TForm_Foto::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    Schik();
}

void TForm_Foto::Schik()
{
    // The photograph keeps its designed 600 pixels where they fit; under a
    // window frame that takes part of the height it shrinks rather than
    // losing its lower edge.
    const bool balk = !Panl_Ondr->isHidden();
    // With the bar and an inner height of 670, 670 - 51 - 5 = 614 is free and the photograph gets
    // its full 600; with 640 it gets 584. The lower bound of 2 keeps the image, which is 2 pixels
    // smaller than its panel, from a negative size.
    const int vrij = balk ? height() - ONDR_HOOG - ONDR_RUIM : height();
    Panl_Bovn->setGeometry(0, 0, width(), qBound(2, vrij, BOVN_HOOG));
    Imag_Albm->setGeometry(1, 1, Panl_Bovn->width() - 2, Panl_Bovn->height() - 2);
    Labl_Fout->setGeometry(Imag_Albm->geometry());
    Panl_Ondr->setGeometry(0, height() - ONDR_HOOG, width(), ONDR_HOOG);
}

QString TForm_Foto::Foto_Best(const QString &st_lett) const
{
    return fa.Pad(Best_Naam(BEST_FOTO, m_cod1, m_cod2, st_lett));
}

void TForm_Foto::Zet_Code(const QString &st_cod1, const QString &st_cod2)
{
    m_cod1 = st_cod1;
    m_cod2 = st_cod2;
    st_foto_pad = QStringLiteral("Foto\\") + st_cod1 + st_cod2;
}

// The photograph of a couple may be filed under either order of the two codes: the left person's
// code is tried first, then the reverse. The order that is found stays in m_cod1 and m_cod2 for
// the later lookups. A partner without a code is treated as no partner.
void TForm_Foto::Toon_Foto()
{
    const uint32_t wd_link = m_link, wd_rech = m_rech;
    const QString st_foto_link = fa.Pers_Rec(wd_link).st_code();
    const QString st_foto_rech = wd_rech == 0 ? QString() : fa.Pers_Rec(wd_rech).st_code();
    bool bl_gevn;
    if (!st_foto_rech.isEmpty()) {
        setWindowTitle(Naam_Pers(fa, wd_link, 1) + QStringLiteral(" en ") + Naam_Pers(fa, wd_rech, 1));
        Zet_Code(st_foto_link, st_foto_rech);
        bl_gevn = !Foto_Best(st_foto_lett).isEmpty();
        if (!bl_gevn) {
            Zet_Code(st_foto_rech, st_foto_link);
            bl_gevn = !Foto_Best(st_foto_lett).isEmpty();
        }
    } else {
        setWindowTitle(Naam_Pers(fa, wd_link, 1));
        Zet_Code(st_foto_link, QString());
        bl_gevn = !Foto_Best(st_foto_lett).isEmpty();
    }
    Imag_Albm->setAccessibleName(Toeg_Foto(fa, wd_link, st_foto_rech.isEmpty() ? 0 : wd_rech));
    if (bl_gevn) {
        Imag_Albm->show();
        Disp_Jpeg();
    } else {
        Imag_Albm->hide();
        // Closing inside the show itself would leave a modal loop that
        // has not started yet without an end.
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
    }
    // The bar appears only when there is a photograph "A". Nothing here hides it again, which is
    // why FormShow does so beforehand.
    if (!Foto_Best(QStringLiteral("A")).isEmpty()) {
        Panl_Ondr->show();
        Butn_Link->show();
        Butn_Rech->show();
        Zet_Hoog(HOOG_MEER);
    }
}

void TForm_Foto::Disp_Jpeg()
{
    // Never finer than half the photograph's size, and coarser still when
    // that keeps the photo area filled at the screen's pixel ratio.
    const QString pad = Foto_Best(st_foto_lett);
    const QSize doel = Imag_Albm->size();
    // A divisor of 1 from Kies_Deel is raised to 2, while 4 stays 4.
    const int deel = qMax(2, Kies_Deel(Jpeg_Maat(pad), doel, Imag_Albm->devicePixelRatioF()));
    const QImage beel = Lees_Jpeg(pad, deel);
    Imag_Albm->Zet_Beel(beel);
    // An empty area alone would look like a fault of the window.
    Labl_Fout->setText(Meld_Text(MELD_FOTO).arg(QDir::toNativeSeparators(QDir(fa.st_map).relativeFilePath(pad))));
    // The label lies over the image area and shows only when decoding gave a null image, so its
    // text can be set every time.
    Labl_Fout->setVisible(beel.isNull());
}

void TForm_Foto::Imag_AlbmClick()
{
    close();
}

void TForm_Foto::Stap(int stap)
{
    if (stap < 0 && st_foto_lett.isEmpty())
        return; // the first photograph is only shown on opening
    // The first photograph counts as the character before "A", 64, so a step of 1 gives 65, "A",
    // and the next one "B". Browsing ends at a gap: with "A" and "C" but no "B", "C" is not
    // reached.
    const char16_t oud = st_foto_lett.isEmpty() ? u'A' - 1 : st_foto_lett.at(0).unicode();
    const QString lett(QChar(char16_t(oud + stap)));
    if (Foto_Best(lett).isEmpty())
        return;
    // Changed only after the file was found, so a failed step leaves letter and picture in
    // agreement.
    st_foto_lett = lett;
    Disp_Jpeg();
}

void TForm_Foto::Butn_RechClick()
{
    Stap(1);
}

void TForm_Foto::Butn_LinkClick()
{
    Stap(-1);
}

void TForm_Foto::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Right)
        Butn_RechClick();
    else if (event->key() == Qt::Key_Left)
        Butn_LinkClick();
    else
        QDialog::keyPressEvent(event); // Escape closes
}
