#include "widgets/TImag.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

namespace {

// What a screen reader sees: a button that it can press.
class TImag_Toeg : public QAccessibleWidget
{
public:
    explicit TImag_Toeg(TImag *imag) : QAccessibleWidget(imag, QAccessible::Button) {}

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actie) override
    {
        if (actie == pressAction())
            emit static_cast<TImag *>(widget())->clicked();
        else
            QAccessibleWidget::doAction(actie);
    }
};

QAccessibleInterface *Toeg_Fabr(const QString &klas, QObject *obj)
{
    if (klas == QLatin1String("TImag"))
        if (auto *imag = qobject_cast<TImag *>(obj))
            return new TImag_Toeg(imag);
    return nullptr;
}

} // namespace

TImag::TImag(QWidget *parent) : QWidget(parent)
{
    static const bool bl_fabr = (QAccessible::installFactory(Toeg_Fabr), true);
    Q_UNUSED(bl_fabr);
    // Tab reaches it, a mouse click does not take the focus: as the
    // buttons beside it.
    setFocusPolicy(Qt::TabFocus);
}

void TImag::Zet_Beel(const QImage &beel)
{
    // Smooth scaling of a whole photograph is slow, so a cheap pass first
    // brings it to four times the control's size.
    const QSize maat = Maat_Px(beel.size());
    if (!beel.isNull() && !maat.isEmpty()
        && (beel.width() > maat.width() || beel.height() > maat.height())) {
        const QSize tuss = maat * 4;
        const QImage klein = beel.width() > tuss.width() && beel.height() > tuss.height()
                                 ? beel.scaled(tuss, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                 : beel;
        m_beel = klein.scaled(maat, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    } else {
        m_beel = beel;
    }
    // A picture without transparency covers the whole control (letterboxed,
    // paintEvent fills the rest): what lies under it is not painted first.
    setAttribute(Qt::WA_OpaquePaintEvent, !m_beel.isNull() && !m_beel.hasAlphaChannel());
    update();
}

void TImag::Zet_Verh(bool bl_verh)
{
    if (m_verh == bl_verh)
        return;
    m_verh = bl_verh;
    update();
}

QSize TImag::Maat_Px(const QSize &beel) const
{
    const QSize maat = Maat_Px();
    if (!m_verh || beel.isEmpty() || maat.isEmpty())
        return maat;
    return beel.scaled(maat, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

QRect TImag::Beel_Vlak() const
{
    if (!m_verh || m_beel.isNull())
        return rect();
    const QSize maat = m_beel.size().scaled(size(), Qt::KeepAspectRatio);
    return QRect(QPoint((width() - maat.width()) / 2, (height() - maat.height()) / 2), maat);
}

QSize TImag::Maat_Px() const
{
    const qreal dpr = devicePixelRatioF();
    return QSize(qCeil(width() * dpr), qCeil(height() * dpr));
}

void TImag::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_beel.isNull()) {
        const QRect vlak = Beel_Vlak();
        if (vlak != rect() && testAttribute(Qt::WA_OpaquePaintEvent)) {
            // The bands beside the picture.
            const QRegion rand = QRegion(rect()).subtracted(vlak);
            for (const QRect &r : rand)
                painter.fillRect(r, palette().window());
        }
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(vlak, m_beel);
    }
    // Once the keyboard moves the focus in the window, as buttons show it:
    // a frame in their colour, plain to see on a photograph.
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void TImag::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void TImag::keyPressEvent(QKeyEvent *event)
{
    // A held key clicks once: the window a click opens would otherwise
    // get the repeats.
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat())
            emit clicked();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}
