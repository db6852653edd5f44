// The main window: one couple at a time, the left person and the partner
// with their parents above, the marriage between them and their children
// below. Its public fields are the selection state; a window it opens gets
// what it shows as arguments and hands a person back through Pers_Keus.
#pragma once

#include "family/Beel_Cach.h"
#include "family/Lees_Fami.h"
#include "family/Unit_Inst.h"
#include "widgets/Pers_Keus.h"

#include <QMainWindow>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class TButn;
class TImag;
struct rd_levn;

class TForm_Hoof : public QMainWindow, public Pers_Keus
{
    Q_OBJECT
public:
    // The family in the folder st_map.
    explicit TForm_Hoof(const QString &st_map, QWidget *parent = nullptr);
    ~TForm_Hoof() override;

    // The family on display, and its folder; an empty family when it
    // could not be read.
    Fami_Ptr Fami_Nu() const { return m_fami; }
    const QString &Map() const { return m_map; }
    // Shows the family fami, already read, from its folder on: tests and
    // benchmarks read theirs once for many windows.
    void Zet_Fami(Fami_Ptr fami);

    // Selection state.
    uint32_t wd_pers_link = 0;
    QString st_pers_link;
    bool bl_vind_part = false;
    uint32_t wd_part_midd = 0;
    uint32_t wd_pers_rech = 0;
    QString st_pers_rech;
    std::array<uint32_t, 11> wd_code_kind{}; // positions 1..10
    uint32_t wd_code_vadr_link = 0, wd_code_moed_link = 0;
    QString st_code_vadr_link, st_code_moed_link;
    uint32_t wd_code_vadr_rech = 0, wd_code_moed_rech = 0;
    QString st_code_vadr_rech, st_code_moed_rech;
    QString st_levn_pers, st_levn_rela, st_levn_vadr, st_levn_moed;
    QString st_levn_hist;
    uint8_t by_sort = 0;
    uint32_t wd_pers_gen5 = 0;
    uint32_t wd_foto_link = 0, wd_foto_rech = 0;
    // Photographs keep their proportions (the photo window's context menu).
    bool bl_foto_verh = false;

    // Where the texts of the loaders' messages go instead of their boxes
    // (Toon_Meld); unset, the boxes show.
    Meld_Func meld;

    // The start-up sequence, run once on the first showing.
    void FormShow();
    bool Gestart() const { return bl_gestart; }

    // Another family (Ctrl+O): the folder chooser, then Wiss_Fami.
    void Open_Fami();
    // Writes the settings of the family shown, as closing does, and shows
    // the family of folder st_map with its own settings and a new history.
    void Wiss_Fami(const QString &st_map);
    // Reads the family files again (F5) and shows the same persons by
    // code; person 1 when the one on display has gone.
    void Herl_Fami();
    // The folder chooser of Open_Fami; tests put their own in its place.
    std::function<QString(QWidget *)> kies_map;
    // The size of the designed layout, which a first window shows whole.
    static QSize Vlak_Maat();

    // Finds the partnership, the partner and who stands left.
    void Verz_Data();
    // Fills the window from the selection state.
    void Disp_Data();
    // Renews every language-dependent caption and shows the couple again.
    void Wijz_Taal();
    // The move to another person: every command and view goes through it.
    // The window keeps the persons it showed as a web browser keeps pages:
    // a move adds the person and cuts off those ahead of the current one.
    void Naar_Pers(uint32_t wd_pers) override;
    // Back and forward through those persons (Alt+Left, Alt+Right, the
    // mouse's back and forward buttons), and to the start person of the
    // settings (Alt+Home). Stepping keeps the persons ahead.
    void Gaan_Terg();
    void Gaan_Voor();
    void Gaan_Begn();
    // Adds the pictures that the move to wd_pers would show, at the sizes
    // of their images.
    void Foto_Paar(uint32_t wd_pers, QList<Beel_Vraa> &vraag) const;

    void Imag_VlagClick();
    void Butn_KinClick(int k);
    void Butn_Oudr_LinkClick();
    void Butn_Oudr_RechClick();
    // Commands that open the generation views.
    void Butn_G212Click();
    void Butn_Gen5_LinkClick();
    void Butn_Gen5_RechClick();
    void Butn_Reek_LinkClick();
    void Butn_Reek_RechClick();

    // Picture commands: each names the person or couple of the photo
    // window, which Toon_Foto_Groo then opens.
    void Imag_LinkClick();
    void Imag_RechClick();
    void Imag_TrouClick();
    void Imag_Vadr_LinkClick();
    void Imag_Moed_LinkClick();
    void Imag_Vadr_RechClick();
    void Imag_Moed_RechClick();
    void Imag_KinClick(int k);
    void Toon_Foto_Groo();
    void Butn_GbawClick();
    void Butn_ZoekClick();
    void Butn_Pers_NaamClick();
    void Butn_Pers_DoopClick();
    void Butn_Pers_ChroClick();
    void Butn_Pers_LftdClick();
    void Butn_Pers_KalnClick();
    void Butn_Levn_LinkClick();
    void Butn_Levn_RechClick();
    // What the life course is to show, from the st_levn_* fields.
    rd_levn Levn_Vraa();
    // How someone is related to the left person (Ctrl+R).
    void Butn_VerwClick();

    // Controls, named as the window's layout names them.
    QFrame *Panl_Oudr_Link, *Panl_Pers_Link, *Panl_Trou, *Panl_Oudr_Rech, *Panl_Pers_Rech,
        *Panl_Ondr;
    TImag *Imag_Vadr_Link, *Imag_Moed_Link, *Imag_Link, *Imag_Trou, *Imag_Vadr_Rech,
        *Imag_Moed_Rech, *Imag_Rech, *Imag_Vlag;
    TButn *Butn_Oudr_Link, *Butn_Oudr_Rech;
    QLabel *Labl_TrBg, *Labl_Trou_Begn, *Labl_Trou_Plts, *Labl_TrEn, *Labl_Trou_Eind, *Labl_TrDu,
        *Labl_Trou_Duur, *Labl_TrWp, *Labl_Trou_Woon;
    QPushButton *Butn_Levn_Link, *Butn_Gen5_Link, *Butn_Reek_Link, *Butn_Reek_Rech,
        *Butn_Gen5_Rech, *Butn_Levn_Rech, *Butn_G212;
    QPushButton *Butn_Gbaw, *Butn_Zoek, *Butn_Pers_Naam, *Butn_Pers_Doop, *Butn_Pers_Chro,
        *Butn_Pers_Lftd, *Butn_Pers_Kaln;
    QPushButton *Butn_Verw;
    QPlainTextEdit *Memo_Link, *Memo_Rech;
    std::array<QPushButton *, 11> Butn_Kin{}; // 1..10: Butn_Kin1 .. Butn_KinA
    std::array<TImag *, 11> Imag_Kin{};       // 1..10: Imag_Kin1 .. Imag_KinA

    void setVisible(bool visible) override;

    // The stored frame raam as it is shown: unchanged when a third of its
    // title bar (titl pixels high) lies on one of the screens' available
    // areas vlak; else moved onto the primary screen's available area
    // hoofd and shrunk to fit it.
    static QRect Op_Scherm(const QRect &raam, int titl, const QList<QRect> &vlak, const QRect &hoofd);

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QString m_map;
    Fami_Ptr m_fami = std::make_shared<const Fami>();
    // The labels of one side of the couple: Labl_Naam_Link, Labl_GbLi,
    // Labl_Gebo_Link ... on the left, their _Rech / Re twins on the right.
    struct Zijde {
        QLabel *naam, *gbcp, *gebo, *gbpl, *ovcp, *over, *ovpl, *lfcp, *lftd, *tlcp, *telf,
            *emcp, *mail, *wncp, *woon;
        TImag *foto; // beside the name
    };
    // Caption of a label (which then fits its text) or a button.
    static void Capt(QWidget *w, const QString &st);
    void Bouw();
    void Bouw_Pers(QFrame *panl, Zijde &z, const char *eind, const char *kort);
    void Disp_Pers(uint32_t p, const Zijde &z);
    // The parent fields of one side of the couple.
    struct Oudr {
        uint32_t &wd_vadr, &wd_moed;
        QString &st_vadr, &st_moed;
    };
    void Disp_Oudr(uint32_t wd_pers, Oudr oudr, TButn *butn, TImag *imag_vadr, TImag *imag_moed);
    void Disp_Trou();
    // Gives the photographs' controls the way bl_foto_verh asks.
    void Zet_Verh();
    QString Eind_Trou() const;
    void Lees_Inst_Hoof();
    void Zet_Raam();
    // Reads the family of the working directory; false when a family file
    // is missing. The pictures and folder listings of before are forgotten.
    bool Laad_Fami();
    // The flag and the couple of wd_pers_link, once the family is read.
    void Toon_Fami();
    // Names the person (wd_rech 0) or couple of the photo window and opens it.
    void Foto_Klik(uint32_t wd_link, uint32_t wd_rech);
    // Brings the pictures of the couples one click away into the memory
    // cache while the user looks at this one.
    void Haal_Voor();
    void FormClose();
    // Naar_Pers without showing the couple.
    void Kies_Pers(uint32_t wd_pers);
    void Stap(int stap);

    Zijde m_link{}, m_rech{};
    QRect m_inst;     // the frame's place and size as the settings stored them
    QMargins m_rand;  // the frame known when they were applied
    bool bl_rand = false; // corrected for the window manager's frame
    bool bl_toon = false;    // the first show was seen
    bool bl_gestart = false; // the start-up sequence has run
    bool bl_inst = false;    // settings were read, so closing writes them
    bool bl_past = false;    // no settings file: the window fits its layout
    std::vector<uint32_t> m_gesc; // the persons asked for, oldest first
    size_t m_plek = 0;            // the one on display
    uint32_t wd_pers_begn = 0;    // the start person of the settings
    QTimer *m_voor = nullptr; // starts Haal_Voor once a display is done
};
