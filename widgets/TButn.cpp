/*
 * Draws a push button with an optionally wrapped caption and makes Enter click it. Without
 * wrapping, painting is left to QPushButton.
 */
#include "widgets/TButn.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

void TButn::setWordWrap(bool aan)
{
    m_wrap = aan;
    update();
}

void TButn::paintEvent(QPaintEvent *event)
{
    if (!m_wrap) {
        QPushButton::paintEvent(event);
        return;
    }
    // The frame as any button, the caption wrapped; a CR LF line break in
    // a caption is one line break.
    QStylePainter painter(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QString capt = opt.text;
    // Emptied so that the style draws the frame alone; otherwise the caption would appear twice.
    opt.text.clear();
    painter.drawControl(QStyle::CE_PushButton, opt);
    QString tekst = capt;
    tekst.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const QRect vlak = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
    painter.drawItemText(vlak.adjusted(2, 0, -2, 0), Qt::AlignCenter | Qt::TextWordWrap,
                         palette(), isEnabled(), tekst, QPalette::ButtonText);
}

void TButn::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A held Enter clicks once; its repeats end here too, so they do not travel on to the
        // parent widget.
        if (!event->isAutoRepeat())
            click();
        return;
    }
    QPushButton::keyPressEvent(event);
}
