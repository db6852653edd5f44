/*
 * Fits windows to their screen and lets controls follow their parent's size. Past_Vens works once,
 * on the frame as it is or is expected to be; Houd_Rand installs an event filter that acts on each
 * later resize of the parent.
 */
#include "widgets/Vens_Past.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

void Past_Vens(QWidget *vens)
{
    const QWidget *ouder = vens->parentWidget() ? vens->parentWidget()->window() : nullptr;
    QMargins rand = vens->windowHandle() ? vens->windowHandle()->frameMargins() : QMargins();
    if (rand.isNull() && ouder && ouder->windowHandle())
        rand = ouder->windowHandle()->frameMargins();
    // A window's position is that of its frame.
    const QRect raam(vens->isVisible() ? vens->frameGeometry().topLeft() : vens->pos(),
                     vens->size().grownBy(rand));
    // The frame's centre decides the screen; when it lies on none, the opener's screen is used, or
    // else the window's own.
    QScreen *scherm = QGuiApplication::screenAt(raam.center());
    if (!scherm)
        scherm = ouder ? ouder->screen() : vens->screen();
    if (!scherm)
        return;
    const QRect vlak = scherm->availableGeometry();
    if (vlak.contains(raam))
        return;
    const QSize maat = raam.size().boundedTo(vlak.size()).shrunkBy(rand);
    vens->resize(maat.expandedTo(QSize(1, 1)));
    // The minimum size may keep it larger: its left and top edges then
    // stay on the screen.
    const QSize echt = vens->size().grownBy(rand);
    // With an area from 0 to 1919 and a frame 800 wide at 1500, left becomes 1120. The outer qMax
    // wins when the frame is too wide.
    vens->move(qMax(vlak.left(), qMin(raam.left(), vlak.right() + 1 - echt.width())),
               qMax(vlak.top(), qMin(raam.top(), vlak.bottom() + 1 - echt.height())));
}

namespace {

class Rand_Filt : public QObject
{
public:
    // Owned by w and deleted with it. The parent must exist, which Houd_Rand checks.
    Rand_Filt(QWidget *w) : QObject(w), m_w(w)
    {
        const QWidget *ouder = w->parentWidget();
        // A control at x 10, 300 wide, in a parent of 400 gives 90; at parent width 500 it becomes
        // 400 wide.
        m_rech = ouder->width() - w->geometry().right() - 1;
        m_ondr = ouder->height() - w->geometry().bottom() - 1;
        w->parentWidget()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *obj, QEvent *event) override
    {
        if (event->type() == QEvent::Resize && obj == m_w->parentWidget()) {
            const QWidget *ouder = m_w->parentWidget();
            m_w->resize(qMax(1, ouder->width() - m_rech - m_w->x()),
                        qMax(1, ouder->height() - m_ondr - m_w->y()));
        }
        // The parent still handles its own resize.
        return false;
    }

private:
    QWidget *m_w;
    int m_rech, m_ondr;
};

} // namespace

void Houd_Rand(QWidget *w)
{
    if (w->parentWidget())
        new Rand_Filt(w);
}
