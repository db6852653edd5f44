// Opening a window from the main window: a fresh instance, placed 10 pixels
// right of and below the main window's top-left corner, shown modally and
// released when it closes, also when showing it throws.
#pragma once

#include <QPoint>
#include <QWidget>
#include <memory>

// The window is built with the opener as its parent, so a view can take the
// main window itself and read its selection state; a window that is given
// what it shows takes it after that.
template <class TForm, class THoof, class... Args>
void Open_Vens(THoof *hoof, Args... args)
{
    std::unique_ptr<TForm> vens(new TForm(hoof, args...));
    vens->winId(); // the frame is known once the window exists
    vens->move(hoof->frameGeometry().topLeft() + QPoint(10, 10));
    vens->exec();
}
