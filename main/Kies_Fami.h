// Choosing a family folder, from the start window and with Ctrl+O.
#pragma once

#include <QString>
#include <functional>

class QWidget;

// The desktop's folder chooser; empty when the user cancels.
QString Kies_Map(QWidget *ouder);

// The folder that kies returns, as an absolute path, when it holds a
// family; a folder without "Pers.txt" is named in a message box and gives
// an empty text, as a cancel does.
QString Kies_Fami(QWidget *ouder, const std::function<QString(QWidget *)> &kies);
