// The photo window: the photograph of one person or of a couple, large,
// with the names as caption, and the further lettered photographs ("A",
// "B", ...) behind "<" and ">". Its caption and its files' names come from
// the persons it is given.
#pragma once

#include "widgets/Fami_Houd.h"

#include <QDialog>
#include <cstdint>

class QAction;
class QFrame;
class QLabel;
class QPushButton;
class TImag;

class TForm_Foto : public QDialog, public Fami_Houd
{
    Q_OBJECT
public:
    // Person wd_link, or the couple wd_link and wd_rech (0: no couple).
    // bl_verh, when given, is the setting whether photographs keep their
    // proportions, which the context menu changes.
    TForm_Foto(QWidget *parent, Fami_Ptr fami, uint32_t wd_link = 0, uint32_t wd_rech = 0,
                        bool *bl_verh = nullptr);

    // "Foto\" + the code or codes of the photographs shown, no letter.
    QString st_foto_pad;
    // Empty for the first photograph, else the letter of the one shown.
    QString st_foto_lett;

    void FormShow();
    void Toon_Foto();
    // Decodes and shows the current photograph; an unreadable one leaves
    // the area empty.
    void Disp_Jpeg();
    void Imag_AlbmClick();
    void Butn_LinkClick();
    void Butn_RechClick();

    QFrame *Panl_Bovn, *Panl_Ondr;
    TImag *Imag_Albm;
    // Says, in the photograph's place, that a photograph cannot be shown.
    QLabel *Labl_Fout;
    QPushButton *Butn_Link, *Butn_Rech;
    // The context menu's "keep the proportions", letterboxed; off, the
    // photograph fills the frame.
    QAction *Act_Verh;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *obj, QEvent *event) override;

private:
    const uint32_t m_link, m_rech;
    bool *const m_verh;
    // The platform path of the photograph with letter st_lett; empty when
    // there is none.
    QString Foto_Best(const QString &st_lett) const;
    // The codes of the photographs shown, in the order of their file name.
    void Zet_Code(const QString &st_cod1, const QString &st_cod2);
    // Steps the letter by stap and shows that photograph when it exists;
    // otherwise nothing changes.
    void Stap(int stap);
    // Sets the height of the window with its frame.
    void Zet_Hoog(int hoog);
    // Places the photograph and the browsing bar in the window.
    void Schik();

    QString m_cod1, m_cod2;
};
