// The controls of the main window at their designed places. The window is
// designed 1206 x 717; a smaller window scrolls, and the command bar stays
// at the bottom of the designed area or of a larger window.
#include "widgets/TImag.h"
#include "widgets/TButn.h"
#include "main/UnFo_Hoof.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>

namespace {

// The bar's designed top follows from these: 717 - 51 = 666, the y that Bouw gives Panl_Ondr.
const int VLAK_BREE = 1206, VLAK_HOOG = 717, ONDR_HOOG = 51;

// The surface inside the scroll area that carries all the controls and keeps the command bar along
// its bottom edge.
class Hoof_Vlak : public QWidget
{
public:
    using QWidget::QWidget;
    // Set by Bouw once the bar exists; the bar is a child of this widget, which deletes it.
    QFrame *ondr = nullptr;

protected:
    void resizeEvent(QResizeEvent *) override
    {
        // Resizes that come before the bar is made are passed over. At a height of 900 the bar
        // moves to y 849 and takes the full width.
        if (ondr)
            ondr->setGeometry(0, height() - ONDR_HOOG, width(), ONDR_HOOG);
    }
};

// Makes a control of any widget type that can be built from a parent alone. The parent owns it,
// and x and y count from the parent's corner, not the window's. The name is copied into the
// object, so a temporary from Naam may be passed.
template <class T>
T *Maak(QWidget *ouder, const char *naam, int x, int y, int b, int h)
{
    T *w = new T(ouder);
    w->setObjectName(QLatin1String(naam));
    w->setGeometry(x, y, b, h);
    return w;
}

QFrame *Panl(QWidget *ouder, const char *naam, int x, int y, int b, int h)
{
    QFrame *p = Maak<QFrame>(ouder, naam, x, y, b, h);
    p->setFrameStyle(QFrame::Panel | QFrame::Raised);
    p->setAutoFillBackground(true);
    return p;
}

// Value labels start empty, and their size here is provisional: Capt fits a label to its text each
// time it fills one, so only the position lasts.
QLabel *Labl(QWidget *ouder, const char *naam, int x, int y, int b, int h,
             const char *capt = "")
{
    QLabel *l = Maak<QLabel>(ouder, naam, x, y, b, h);
    l->setText(QString::fromLatin1(capt));
    return l;
}

// Every command is a TButn, so that Enter presses it as Space does.
TButn *Butn(QWidget *ouder, const char *naam, int x, int y, int b, int h, const char *capt)
{
    TButn *k = Maak<TButn>(ouder, naam, x, y, b, h);
    k->setText(QString::fromLatin1(capt));
    // Reachable by Tab, but a mouse click leaves the keyboard focus where it was.
    k->setFocusPolicy(Qt::TabFocus);
    return k;
}

QPlainTextEdit *Memo(QWidget *ouder, const char *naam, int x, int y, int b, int h)
{
    QPlainTextEdit *m = Maak<QPlainTextEdit>(ouder, naam, x, y, b, h);
    // A bar that is always there keeps the line width the same for short and long texts.
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab goes on to the next command rather than into the text.
    m->setTabChangesFocus(true);
    return m;
}

// Returns an owning array rather than a pointer, because the joined text has to live until the
// call that uses it is finished.
QByteArray Naam(const char *romp, const char *eind)
{
    return QByteArray(romp) + eind;
}

} // namespace

// Makes the designed size available outside this file, where the constants above cannot be
// reached.
QSize TForm_Hoof::Vlak_Maat()
{
    return {VLAK_BREE, VLAK_HOOG};
}

// Builds the same set of labels for either side and stores them in z, through which Disp_Pers
// fills them. Value labels are named with eind and captions with kort, as in Labl_Gebo_Link beside
// Labl_GbLi. z.foto is not set here; the caller must do so before Disp_Pers runs, which reads the
// photograph's position.
void TForm_Hoof::Bouw_Pers(QFrame *panl, Zijde &z, const char *eind, const char *kort)
{
    // The sides differ by one pixel in three places: the name, the date of birth and the e-mail
    // caption.
    const bool link = qstrcmp(eind, "_Link") == 0;
    z.naam = Labl(panl, Naam("Labl_Naam", eind), 8, link ? 8 : 9, 134, 20);
    // Starts from the font inherited from the window, so the family stays the same and only weight
    // and size change.
    QFont vet = z.naam->font();
    vet.setBold(true);
    vet.setPixelSize(16);
    z.naam->setFont(vet);
    z.gbcp = Labl(panl, Naam("Labl_Gb", kort), 8, 44, 56, 13, "Geboren op");
    z.gebo = Labl(panl, Naam("Labl_Gebo", eind), 96, link ? 44 : 45, 78, 13);
    z.gbpl = Labl(panl, Naam("Labl_GbPl", eind), 156, 44, 75, 13);
    z.ovcp = Labl(panl, Naam("Labl_Ov", kort), 8, 64, 64, 13, "Overleden op");
    z.over = Labl(panl, Naam("Labl_Over", eind), 96, 64, 75, 13);
    z.ovpl = Labl(panl, Naam("Labl_OvPl", eind), 156, 64, 75, 13);
    z.lfcp = Labl(panl, Naam("Labl_Lf", kort), 8, 84, 83, 13, "Op de leeftijd van");
    z.lftd = Labl(panl, Naam("Labl_Lftd", eind), 96, 84, 70, 13);
    z.tlcp = Labl(panl, Naam("Labl_Tl", kort), 8, 104, 42, 13, "Telefoon");
    z.telf = Labl(panl, Naam("Labl_Telf", eind), 96, 104, 70, 13);
    z.emcp = Labl(panl, Naam("Labl_Em", kort), 8, link ? 125 : 124, 28, 13, "E-mail");
    z.mail = Labl(panl, Naam("Labl_Mail", eind), 96, 124, 71, 13);
    z.wncp = Labl(panl, Naam("Labl_Wn", kort), 8, 144, 57, 13, "Woonplaats");
    z.woon = Labl(panl, Naam("Labl_Woon", eind), 96, 144, 81, 13);
}

void TForm_Hoof::Bouw()
{
    // MS Sans Serif where it exists; elsewhere a sans serif of the same
    // width, so that the captions fit their designed places.
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial"), QStringLiteral("Helvetica")});
    font.setPixelSize(11);
    // Has to precede the controls: Bouw_Pers copies the inherited font for the bold name, and a
    // later change of family would not reach that copy.
    setFont(font);

    // The controls are made in the order Tab visits them: the left side
    // from the top, the marriage and the children row by row, the right
    // side, the command bar.
    auto *scroll = new QScrollArea(this);
    // The surface grows with the window but not below its minimum size; under 1206 x 717 the
    // scroll bars appear instead.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus); // Tab goes to the controls, which it scrolls into view
    auto *vlak = new Hoof_Vlak;
    vlak->setMinimumSize(VLAK_BREE, VLAK_HOOG);
    // The scroll area takes ownership of the surface, which was made without a parent.
    scroll->setWidget(vlak);
    setCentralWidget(scroll);

    Panl_Oudr_Link = Panl(vlak, "Panl_Oudr_Link", 8, 8, 385, 50);
    Imag_Vadr_Link = Maak<TImag>(Panl_Oudr_Link, "Imag_Vadr_Link", 0, 0, 34, 51);
    Imag_Moed_Link = Maak<TImag>(Panl_Oudr_Link, "Imag_Moed_Link", 34, 0, 34, 51);
    // Starts where the two pictures end, 34 + 34 = 68, and fills the rest of the panel: 68 + 317 =
    // 385.
    Butn_Oudr_Link = Butn(Panl_Oudr_Link, "Butn_Oudr_Link", 68, 0, 317, 51, "Ouders");
    Butn_Oudr_Link->setWordWrap(true);

    Panl_Pers_Link = Panl(vlak, "Panl_Pers_Link", 8, 65, 385, 170);
    Bouw_Pers(Panl_Pers_Link, m_link, "_Link", "Li");
    Imag_Link = Maak<TImag>(Panl_Pers_Link, "Imag_Link", 272, 1, 112, 168);
    // Disp_Pers cuts the name short before this picture: with the label at 8 and the picture at
    // 272 there is room for 272 - 8 - 6 = 258 pixels. Without a photograph the panel's width
    // counts, giving 371.
    m_link.foto = Imag_Link;

    Butn_Levn_Link = Butn(vlak, "Butn_Levn_Link", 8, 248, 80, 25, "Levensloop");
    Butn_Gen5_Link = Butn(vlak, "Butn_Gen5_Link", 105, 249, 80, 25, "5 Generaties");
    Butn_Reek_Link = Butn(vlak, "Butn_Reek_Link", 197, 249, 80, 25, "Stamreeks");
    Memo_Link = Memo(vlak, "Memo_Link", 8, 280, 385, 372);

    Panl_Trou = Panl(vlak, "Panl_Trou", 408, 72, 312, 90);
    Labl_TrBg = Labl(Panl_Trou, "Labl_TrBg", 8, 4, 61, 13, "Getrouwd op");
    Labl_Trou_Begn = Labl(Panl_Trou, "Labl_Trou_Begn", 88, 4, 79, 13);
    Labl_Trou_Plts = Labl(Panl_Trou, "Labl_Trou_Plts", 176, 4, 71, 13);
    Labl_TrEn = Labl(Panl_Trou, "Labl_TrEn", 8, 24, 47, 13, "tot en met");
    Labl_Trou_Eind = Labl(Panl_Trou, "Labl_Trou_Eind", 88, 24, 75, 13);
    Labl_TrDu = Labl(Panl_Trou, "Labl_TrDu", 8, 44, 53, 13, "Gedurende");
    Labl_Trou_Duur = Labl(Panl_Trou, "Labl_Trou_Duur", 88, 44, 77, 13);
    Labl_TrWp = Labl(Panl_Trou, "Labl_TrWp", 8, 64, 57, 13, "Woonplaats");
    Labl_Trou_Woon = Labl(Panl_Trou, "Labl_Trou_Woon", 88, 64, 83, 13);
    // Lies on the surface rather than in the panel, directly against its right edge: 408 + 312 =
    // 720.
    Imag_Trou = Maak<TImag>(vlak, "Imag_Trou", 720, 73, 76, 112);
    Butn_G212 = Butn(vlak, "Butn_G212", 539, 168, 99, 25, "2-1-2 Generaties");

    // Indexed by child number, so slot 0 is unused; the tenth child gets "A", which keeps each
    // suffix one character long.
    static const char *const kind_eind[] = {"", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A"};
    for (int k = 1; k <= 10; ++k) {
        // Rows are 40 apart and 36 high. The first is at 256 and the tenth at 616, ending at 652,
        // level with the bottom of both text fields.
        const int y = 256 + 40 * (k - 1);
        Imag_Kin[size_t(k)] = Maak<TImag>(vlak, Naam("Imag_Kin", kind_eind[k]), 496, y, 24, 36);
        // The text is only a first filling, such as Kind3; Disp_Data replaces it for each child
        // shown and hides the other fields.
        Butn_Kin[size_t(k)] = Butn(vlak, Naam("Butn_Kin", kind_eind[k]), 520, y, 200, 36,
                                   QByteArray("Kind" + QByteArray::number(k)).constData());
    }

    Panl_Oudr_Rech = Panl(vlak, "Panl_Oudr_Rech", 810, 8, 385, 51);
    Imag_Vadr_Rech = Maak<TImag>(Panl_Oudr_Rech, "Imag_Vadr_Rech", 0, 0, 34, 51);
    Imag_Moed_Rech = Maak<TImag>(Panl_Oudr_Rech, "Imag_Moed_Rech", 34, 0, 34, 51);
    Butn_Oudr_Rech = Butn(Panl_Oudr_Rech, "Butn_Oudr_Rech", 68, 0, 317, 51, "Ouders");
    Butn_Oudr_Rech->setWordWrap(true);

    Panl_Pers_Rech = Panl(vlak, "Panl_Pers_Rech", 813, 65, 385, 170);
    Bouw_Pers(Panl_Pers_Rech, m_rech, "_Rech", "Re");
    Imag_Rech = Maak<TImag>(Panl_Pers_Rech, "Imag_Rech", 272, 1, 112, 168);
    // Needed by Disp_Pers for the right side as well, just as m_link.foto is for the left.
    m_rech.foto = Imag_Rech;

    Butn_Reek_Rech = Butn(vlak, "Butn_Reek_Rech", 926, 248, 80, 25, "Stamreeks");
    Butn_Gen5_Rech = Butn(vlak, "Butn_Gen5_Rech", 1020, 248, 80, 25, "5 Generaties");
    Butn_Levn_Rech = Butn(vlak, "Butn_Levn_Rech", 1115, 248, 80, 25, "Levensloop");
    Memo_Rech = Memo(vlak, "Memo_Rech", 810, 279, 385, 373);

    Panl_Ondr = Panl(vlak, "Panl_Ondr", 0, 666, VLAK_BREE, ONDR_HOOG);
    // From here on the surface moves the bar when it is resized; without this the bar would stay
    // at 666 in a taller window.
    vlak->ondr = Panl_Ondr;
    Imag_Vlag = Maak<TImag>(Panl_Ondr, "Imag_Vlag", 19, 12, 57, 25);
    Imag_Vlag->setCursor(Qt::PointingHandCursor);
    Butn_Gbaw = Butn(Panl_Ondr, "Butn_Gbaw", 82, 12, 75, 25, "Handleiding");
    Butn_Zoek = Butn(Panl_Ondr, "Butn_Zoek", 163, 12, 75, 25, "Zoek");
    Butn_Pers_Naam = Butn(Panl_Ondr, "Butn_Pers_Naam", 243, 12, 149, 25, "Personen op Achternaam");
    Butn_Pers_Doop = Butn(Panl_Ondr, "Butn_Pers_Doop", 395, 12, 149, 25, "Personen op Doopnaam");
    Butn_Pers_Chro = Butn(Panl_Ondr, "Butn_Pers_Chro", 547, 12, 149, 25, "Personen Chronologisch");
    Butn_Pers_Lftd = Butn(Panl_Ondr, "Butn_Pers_Lftd", 702, 12, 149, 25, "Leeftijden");
    Butn_Pers_Kaln = Butn(Panl_Ondr, "Butn_Pers_Kaln", 857, 12, 149, 25, "Kalender");
    Butn_Verw = Butn(Panl_Ondr, "Butn_Verw", 1012, 12, 100, 25, "Verwantschap");
}
