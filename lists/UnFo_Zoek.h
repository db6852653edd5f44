// The search window: the persons whose surname holds a given text, in code
// order. A double-click or Enter on a row hands that person back to the
// window that opened this one.
#pragma once

#include "widgets/Fami_Houd.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class Pers_Keus;
class TStGr;

class TForm_Zoek : public QDialog, public Fami_Houd
{
    Q_OBJECT
public:
    TForm_Zoek(QWidget *ouder, Fami_Ptr fami, Pers_Keus *keus);

    void Butn_ZoekClick();
    void StGr_PersDblClick();

    QLabel *Labl_Zoek;
    QLineEdit *Edit_Zoek;
    QPushButton *Butn_Zoek;
    TStGr *StGr_Pers;

private:
    Pers_Keus *const m_keus;
};
