#include "widgets/TImag.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

TImag::TImag(QWidget *parent) : QWidget(parent) {}

void TImag::Zet_Beel(const QImage &beel)
{
    // Smooth scaling of a whole photograph is slow, so a cheap pass first
    // brings it to four times the control's size.
    const QSize maat = Maat_Px();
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
    update();
}

QSize TImag::Maat_Px() const
{
    const qreal dpr = devicePixelRatioF();
    return QSize(qCeil(width() * dpr), qCeil(height() * dpr));
}

void TImag::paintEvent(QPaintEvent *)
{
    if (m_beel.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), m_beel);
}

void TImag::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
