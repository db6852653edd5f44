// Opening a window from the main window: a fresh instance, placed 10 pixels
// right of and below the main window's top-left corner (within the screen),
// shown modally and released when it closes, also when showing it throws.
#pragma once

#include "widgets/Vens_Past.h"

#include <QPoint>
#include <QWidget>
#include <memory>

// The window is built with the opener as its parent, followed by what it
// shows.
template <class TForm, class... Arg>
void Open_Vens(QWidget *hoof, const Arg &...arg)
{
    std::unique_ptr<TForm> vens(new TForm(hoof, arg...));
    vens->winId(); // the frame is known once the window exists
    vens->move(hoof->frameGeometry().topLeft() + QPoint(10, 10));
    Past_Vens(vens.get()); // on a small screen, smaller and scrolled
    vens->exec();
}
