// The start window, shown instead of an empty main window when the folder
// holds no family: the recently opened families, a folder chooser and the
// import of a GEDCOM file into a new family folder.
#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QListWidget;
class QListWidgetItem;
class TButn;

class TForm_Begn : public QDialog
{
    Q_OBJECT
public:
    // In the language of the family last left.
    explicit TForm_Begn(QWidget *ouder = nullptr);

    // The family folder chosen, once the window is accepted.
    QString st_map;
    // The folder chooser; tests put their own in its place.
    std::function<QString(QWidget *)> kies_map;
    // The GEDCOM file chooser, likewise.
    std::function<QString(QWidget *)> kies_gedc;
    // The chooser of a folder that pictures may come from, likewise.
    std::function<QString(QWidget *)> kies_media;

    // A family of the list, by double-click or Enter: opened when it is
    // still there, else taken off the list with a message.
    void List_OnlaKies(QListWidgetItem *item);
    void Butn_MapClick();
    // Imports a GEDCOM file or GEDZIP archive into a new folder beside it,
    // named after it, and opens that family. When the file names pictures
    // outside its folder, the user is asked for a folder they may come from.
    void Butn_GedcClick();

    QLabel *Labl_Onla;
    QListWidget *List_Onla;
    TButn *Butn_Map, *Butn_Gedc, *Butn_Slui;
};
