// Image control: shows its picture stretched to its own size, the aspect
// ratio not kept, or (Zet_Verh) whole in its proportions, centred on the
// window's background, and reports clicks. Tab gives it the focus, Space or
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
    // Keeps the picture's proportions rather than filling the control.
    void Zet_Verh(bool bl_verh);
    bool Verh() const { return m_verh; }
    // The device pixels a picture of size beel needs to be sharp: the
    // control's, or in proportion that part of them the picture fills.
    QSize Maat_Px(const QSize &beel) const;
    // Where the picture stands in the control.
    QRect Beel_Vlak() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QImage m_beel;
    bool m_verh = false;
};
