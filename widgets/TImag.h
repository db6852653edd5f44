// Image control: shows its picture stretched to its own size, the aspect
// ratio not kept, and reports clicks. Tab gives it the focus, Space or
// Enter then click it, and screen readers see it as a button.
#pragma once

#include <QImage>
#include <QWidget>

class TImag : public QWidget
{
    Q_OBJECT
public:
    explicit TImag(QWidget *parent = nullptr);

    // A null image clears the control. A picture larger than the control's
    // device pixels is brought down to them.
    void Zet_Beel(const QImage &beel);
    // The control's size in device pixels: what a picture needs to be sharp.
    QSize Maat_Px() const;
    const QImage &Beel() const { return m_beel; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QImage m_beel;
};
