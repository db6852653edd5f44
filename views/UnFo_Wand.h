// The wall charts of one person: "Kwartierstaat" (ancestors) or "Parenteel"
// (descendants) to a chosen number of generations, printed or saved tiled
// over pages with an index, or whole on one large sheet for a print shop.
#pragma once

#include <QDialog>
#include <cstdint>

class Druk_Menu;
class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class QSpinBox;

class TForm_Wand : public QDialog
{
    Q_OBJECT
public:
    // bl_pare: descendants, else ancestors.
    TForm_Wand(QWidget *ouder, uint16_t wd_pers, bool bl_pare);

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

    uint16_t m_pers;
    bool m_pare;
};
