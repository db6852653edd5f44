// The lineage: the father line of one person in a grid of
// surname, baptismal names, birth and death date, in order of person code.
#pragma once

#include "widgets/Fami_Houd.h"

#include <QDialog>
#include <cstdint>

class QTableWidget;

class TForm_Reek : public QDialog, public Fami_Houd
{
    Q_OBJECT
public:
    // The father line of person wd_pers.
    TForm_Reek(QWidget *ouder, Fami_Ptr fami, uint32_t wd_pers);

    QTableWidget *StGr_Reek;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    const uint32_t m_pers;
    bool bl_vuln = false;
};
