// The lineage: the father line of one person (wd_pers_reek) in a grid of
// surname, baptismal names, birth and death date, in order of person code.
#pragma once

#include <QDialog>

class QTableWidget;
class TForm_Hoof;

class TForm_Reek : public QDialog
{
    Q_OBJECT
public:
    explicit TForm_Reek(TForm_Hoof *hoof);

    QTableWidget *StGr_Reek;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    bool bl_vuln = false;
};
