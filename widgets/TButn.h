// Push button whose caption may wrap over several lines, as the parents'
// buttons need for two names. Enter presses it as Space does, also in a
// window that is no dialog.
#pragma once

#include <QPushButton>

class TButn : public QPushButton
{
    Q_OBJECT
public:
    using QPushButton::QPushButton;

    void setWordWrap(bool aan);
    bool wordWrap() const { return m_wrap; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_wrap = false;
};
