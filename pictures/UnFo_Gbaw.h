// The manual window: the section of "Telgboek GBAW.txt" in the current
// language, read afresh at every opening.
#pragma once

#include <QDialog>

class QPlainTextEdit;

class TForm_Gbaw : public QDialog
{
    Q_OBJECT
public:
    explicit TForm_Gbaw(QWidget *parent = nullptr);

    void FormShow();

    QPlainTextEdit *Memo_Gbaw;

protected:
    void showEvent(QShowEvent *event) override;
};
