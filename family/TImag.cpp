#include "family/TImag.h"

#include <QMouseEvent>
#include <QPainter>

TImag::TImag(QWidget *parent) : QWidget(parent) {}

void TImag::Zet_Beel(const QImage &beel)
{
    // A photograph is often far larger than the control that shows it;
    // keeping twice the control's size is sharp enough and spares memory.
    const QSize maat = size() * 2;
    if (!beel.isNull() && !maat.isEmpty()
        && (beel.width() > maat.width() || beel.height() > maat.height()))
        m_beel = beel.scaled(maat, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    else
        m_beel = beel;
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
