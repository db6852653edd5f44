// Push button whose caption may wrap over several lines, as the parents'
// buttons need for two names.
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

private:
    bool m_wrap = false;
};
