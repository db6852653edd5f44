// The relationship window: how a second person B is related to person A,
// each relationship as a sentence with its degree and common ancestors, and
// the way from A up to the common ancestor and down to B as a chain of
// person buttons. A button hands its person back to the main window; the
// search window and the typed name hand a person to this window as B.
#pragma once

#include "family/Zoek_Verw.h"
#include "views/Teke_Lijn.h"

#include <QHash>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TForm_Verw : public TForm_Lijn, public Pers_Keus
{
    Q_OBJECT
public:
    // A is wd_a; the texts are in language taal; keus takes the person of a
    // button in the chain.
    TForm_Verw(QWidget *ouder, Fami_Ptr fami, Pers_Keus *keus, uint32_t wd_a, uint8_t taal);

    void Display() override;
    // Makes wd_pers person B.
    void Naar_Pers(uint32_t wd_pers) override;
    // B becomes A and A becomes B.
    void Butn_WissClick();
    void Butn_ZoekClick();

    uint32_t wd_pers_a = 0, wd_pers_b = 0;
    std::vector<rd_verw> ar_verw; // nearest first, blood before marriage

    QLabel *Labl_Zin;
    QLabel *Labl_Pers;
    QLineEdit *Edit_Pers;
    QPushButton *Butn_Zoek, *Butn_Wiss;
    QListWidget *Lijs_Verw;
    // The chain of the relationship chosen in Lijs_Verw, from A to B.
    std::vector<TButn *> Butn_Pad;

private:
    void Kies_Text();
    void Zoek();
    void Teke_Pad();
    // A connector between two generations, square as in the other views.
    void Hoek(int x1, int y1, int x2, int y2);
    // Places the controls below the sentence, however many lines it has.
    void Plaa();
    QString Naam(uint32_t p) const;

    const uint8_t by_taal_verw;
    const Verw_Fami m_verw{fa};
    QHash<QString, uint32_t> m_naam; // completion text -> person
    std::vector<QString> m_tekst;    // person -> completion text
    int m_pad_topp = 0;
};
