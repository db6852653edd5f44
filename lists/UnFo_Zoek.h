// The search window: the persons whose surname holds a given text, in code
// order. A double-click or Enter on a row shows that person in the main
// window, or hands it to the window that opened the search (keus).
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class Pers_Keus;
class TStGr;

class TForm_Zoek : public QDialog
{
    Q_OBJECT
public:
    explicit TForm_Zoek(QWidget *ouder, Pers_Keus *keus = nullptr);

    void Butn_ZoekClick();
    void StGr_PersDblClick();

    QLabel *Labl_Zoek;
    QLineEdit *Edit_Zoek;
    QPushButton *Butn_Zoek;
    TStGr *StGr_Pers;

private:
    Pers_Keus *m_keus;
};
