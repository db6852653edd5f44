// Windows that fit the screen: a window larger than the available area of
// its screen (the desktop less its panels) is made smaller and moved onto
// it; its content scrolls or shrinks with it.
#pragma once

class QWidget;

// Brings the frame of the window vens within the available area of the
// screen it stands on, shrinking it where needed. Before the window manager
// has framed it, the frame is taken to be as wide as its opener's.
void Past_Vens(QWidget *vens);

// Keeps the distances of control w to the right and bottom edges of its
// parent as they are now: it grows and shrinks with the window.
void Houd_Rand(QWidget *w);
