// What the two generation views share: buttons on a window joined by family
// connectors, and a one-shot timer that fills the view shortly after it is
// shown. The connectors come with the chart's geometry when the view fills
// itself, and are painted from that list on every repaint, so they survive
// being covered. Buttons and connectors stand on an area of the designed
// size, which the window scrolls when the screen is smaller.
#pragma once

#include "widgets/Fami_Houd.h"

#include "widgets/Pers_Keus.h"

#include <QDialog>
#include <QLine>
#include <cstdint>
#include <vector>

class Druk_Menu;
class QTimer;
class TButn;
class Pers_Keus;

class TForm_Lijn : public QDialog, public Fami_Houd
{
    Q_OBJECT
public:
    // Both views are this wide, frame included.
    static constexpr int VENS_BREE = 1200;

    // The segments drawn, in the coordinates of Vlak().
    std::vector<QLine> ar_lijn;
    QTimer *Timr;
    // Ctrl+P, Ctrl+S and the context menu: the chart on paper or in a file.
    Druk_Menu *m_druk = nullptr;

    // Fills the view; the timer runs it once per opening.
    virtual void Display() = 0;
    // What the window shows: the buttons, the connectors and the view's
    // other controls.
    QWidget *Vlak() const { return m_vlak; }

protected:
    TForm_Lijn(QWidget *ouder, Fami_Ptr fami, Pers_Keus *keus, const char *naam, const QString &capt, int bree,
               int hoog);

    TButn *Butn(const QByteArray &naam, int x, int y, int b, int h, const QString &capt,
                bool wrap = false);
    // Adds a segment and repaints.
    void Lijn(int x1, int y1, int x2, int y2);
    // Puts the buttons in Tab order row by row, left to right within a row,
    // as they stand when the view is built; the first has the focus.
    void Volg_Rijn();
    // Caption (Naam_Pers in mode by_mode) and spoken name of a button that
    // shows person p.
    void Noem(TButn *k, uint32_t p, uint8_t by_mode = 1);
    // Hands the person back to the window that opened this one, which
    // then shows that person's couple, and closes.
    void Geef(uint32_t wd_pers);
    // Makes the area hoog high; the window follows within the screen.
    void Zet_Hoog(int hoog);

    void showEvent(QShowEvent *event) override;

    Pers_Keus *const m_keus;

private:
    // Brings the window within the screen, its area scrolled.
    void Pas();
    QWidget *m_vlak;
};
