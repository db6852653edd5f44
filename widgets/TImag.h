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

    // A null image clears the control.
    void Zet_Beel(const QImage &beel);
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
