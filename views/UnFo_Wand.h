// The wall charts of one person: "Kwartierstaat" (ancestors) or "Parenteel"
// (descendants) to a chosen number of generations, printed or saved tiled
// over pages with an index, or whole on one large sheet for a print shop.
#pragma once

#include "widgets/Fami_Houd.h"

#include <QDialog>
#include <cstdint>

class Druk_Menu;
class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class QSpinBox;

class TForm_Wand : public QDialog, public Fami_Houd
{
    Q_OBJECT
public:
    // bl_pare: descendants, else ancestors.
    TForm_Wand(QWidget *ouder, Fami_Ptr fami, uint32_t wd_pers, bool bl_pare);

    QSpinBox *Spin_Genr;
    QCheckBox *ChBx_Foto;
    QRadioButton *RaBt_Wand, *RaBt_Vel;
    QComboBox *CoBx_Papr;
    QSpinBox *Spin_Bree;
    QPushButton *Butn_Druk, *Butn_Opsl, *Butn_Slui;
    Druk_Menu *m_druk;

private:
    // The paper the choices ask for, fitted to the chart when it goes on
    // one sheet.
    void Zet_Blad();

    uint32_t m_pers;
    bool m_pare;
};
