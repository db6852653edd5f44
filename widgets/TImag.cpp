#include "widgets/TImag.h"

#include <QMouseEvent>
#include <QPainter>

TImag::TImag(QWidget *parent) : QWidget(parent) {}

void TImag::Zet_Beel(const QImage &beel)
{
    // A photograph is often far larger than the control that shows it;
    // keeping twice the control's size is sharp enough and spares memory.
    // Smooth scaling of a whole photograph is slow, so a cheap pass first
    // brings it to four times that size.
    const QSize maat = size() * 2;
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
