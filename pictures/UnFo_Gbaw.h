// The manual window: the section of "Telgboek GBAW.txt" in the current
// language, read afresh at every opening.
#pragma once

#include "widgets/Fami_Houd.h"

#include <QDialog>

class QPlainTextEdit;

class TForm_Gbaw : public QDialog, public Fami_Houd
{
    Q_OBJECT
public:
    TForm_Gbaw(QWidget *parent, Fami_Ptr fami);

    void FormShow();

    QPlainTextEdit *Memo_Gbaw;

protected:
    void showEvent(QShowEvent *event) override;
};
