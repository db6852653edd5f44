// The loaders' messages as the main window shows them: a box for each of
// the first MAX_BOX, with its file and line under the text, then one box
// that says how many more there are and offers the whole list.
#pragma once

#include "family/Lees_Fami.h"

#include <QDialog>
#include <functional>
#include <vector>

class QPlainTextEdit;
class QPushButton;

// Every message as the checker prints it, "Pers.txt:47: text" a line, to
// read and to copy.
class TForm_Meld : public QDialog
{
    Q_OBJECT
public:
    TForm_Meld(QWidget *ouder, const QStringList &regels);

    QPlainTextEdit *Memo_Meld;
    QPushButton *Butn_Slui;
};

constexpr int MAX_BOX = 10;

// Where a message is about, as a person reads it: "Pers.txt, regel 47",
// the file alone for the file as a whole.
QString Plek_Regl(const Meld_Regl &m);

// Shows the messages of a load. Lines the loaders skipped as no line of the
// family go only into the list. With func set, the texts of the boxes go
// there instead. meer, when set, adds the further findings of the checker
// to the list when it is opened.
void Toon_Meld(QWidget *ouder, const std::vector<Meld_Regl> &lijs, const Meld_Func &func,
               const std::function<void(const Meld_Plek &)> &meer = nullptr);
