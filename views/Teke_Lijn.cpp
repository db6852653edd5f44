/*
 * Gives a chart window its shared mechanics: a scrolled area that paints connector segments under
 * child buttons, and helpers that build, order and caption those buttons. The constructor makes
 * the area and a one-shot timer but fills nothing. Showing the window sets its size, fits it to
 * the screen and starts the timer, which calls the Display of the derived view. That view writes
 * to ar_lijn, which the area reads when it paints, and a click ends in Geef.
 */
#include "views/Teke_Lijn.h"

#include "family/Unit_Zoek.h"
#include "widgets/Pers_Keus.h"
#include "widgets/TButn.h"
#include "widgets/Unit_Toon.h"

#include "widgets/Vens_Past.h"

#include <QPainter>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The area that paints the connectors of its view.
class Lijn_Vlak : public QWidget
{
public:
    explicit Lijn_Vlak(const std::vector<QLine> &lijn) : m_lijn(lijn) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawLines(m_lijn.data(), int(m_lijn.size()));
    }

private:
    // A reference to the view's own vector, so segments added or replaced there appear at the next
    // repaint. Whoever changes the list has to call update() on the area.
    const std::vector<QLine> &m_lijn;
};

} // namespace

TForm_Lijn::TForm_Lijn(QWidget *ouder, Fami_Ptr fami, Pers_Keus *keus, const char *naam, const QString &capt,
                       int bree, int hoog)
    : QDialog(ouder), Fami_Houd(std::move(fami)), m_keus(keus)
{
    setObjectName(QLatin1String(naam));
    setWindowTitle(capt);
    if (ouder)
        setFont(ouder->font());
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("Scrl_Vlak"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setFocusPolicy(Qt::NoFocus); // Tab goes to the buttons, which it scrolls into view
    m_vlak = new Lijn_Vlak(ar_lijn);
    m_vlak->setObjectName(QStringLiteral("Vlak"));
    m_vlak->setMinimumSize(bree, hoog);
    scroll->setWidget(m_vlak);
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(scroll);
    resize(bree, hoog);
    Timr = new QTimer(this);
    Timr->setObjectName(QStringLiteral("Timr"));
    Timr->setInterval(100);
    Timr->setSingleShot(true);
    connect(Timr, &QTimer::timeout, this, &TForm_Lijn::Display);
}

void TForm_Lijn::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // VENS_BREE counts the frame, while resize() sets the inside: with a frame 16 pixels wide in
    // total, the inside becomes 1184.
    resize(VENS_BREE - (frameGeometry().width() - width()), m_vlak->minimumHeight());
    Pas();
    Timr->start();
}

void TForm_Lijn::Pas()
{
    Past_Vens(this);
    // A horizontal scroll bar takes its height from the area.
    if (width() < m_vlak->minimumWidth()) {
        resize(width(), m_vlak->minimumHeight() + style()->pixelMetric(QStyle::PM_ScrollBarExtent));
        Past_Vens(this);
    }
}

void TForm_Lijn::Zet_Hoog(int hoog)
{
    // The minimum comes first, because Pas reads it to reckon the height with a scroll bar.
    m_vlak->setMinimumHeight(hoog);
    resize(width(), hoog);
    if (isVisible())
        Pas();
}

void TForm_Lijn::Lijn(int x1, int y1, int x2, int y2)
{
    ar_lijn.emplace_back(x1, y1, x2, y2);
    m_vlak->update();
}

TButn *TForm_Lijn::Butn(const QByteArray &naam, int x, int y, int b, int h, const QString &capt,
                        bool wrap)
{
    TButn *k = new TButn(capt, m_vlak);
    k->setObjectName(QLatin1String(naam));
    k->setGeometry(x, y, b, h);
    k->setWordWrap(wrap);
    k->setAutoDefault(false);
    return k;
}

void TForm_Lijn::Volg_Rijn()
{
    QList<TButn *> butn = m_vlak->findChildren<TButn *>(QString(), Qt::FindDirectChildrenOnly);
    // Sorts by top edge, then by left edge: a button at (354, 88) follows one at (58, 88) and
    // precedes one at (204, 168). Buttons that differ by one pixel in y count as separate rows.
    std::stable_sort(butn.begin(), butn.end(), [](const TButn *a, const TButn *b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    for (qsizetype i = 1; i < butn.size(); ++i)
        setTabOrder(butn.at(i - 1), butn.at(i));
    // The view opens on its first button.
    if (!butn.isEmpty())
        butn.first()->setFocus();
}

void TForm_Lijn::Noem(TButn *k, uint32_t p, uint8_t by_mode)
{
    k->setText(Naam_Pers(fa, p, by_mode));
    k->setAccessibleName(Toeg_Naam(fa, p));
}

void TForm_Lijn::Geef(uint32_t wd_pers)
{
    if (m_keus)
        m_keus->Naar_Pers(wd_pers);
    // The person is passed on before the dialog closes. Without a receiver the window just closes.
    accept();
}
