/*
 * Finds how two persons are related and shows it as sentences, as a list and as a chain of
 * buttons. A person picked by completion, by Enter or through the search window arrives in
 * Naar_Pers, which stores the second person, then runs Zoek and Display. Zoek fills ar_verw,
 * writes the texts and places the controls below the sentence. Display draws the path of the
 * selected list row from ar_verw, starting at the height Plaa left in m_pad_topp, so Zoek has to
 * come first.
 */
#include "views/UnFo_Verw.h"

#include "common/Unit_Glob.h"
#include "family/Unit_Fami.h"
#include "family/Unit_Zoek.h"
#include "lists/UnFo_Zoek.h"
#include "widgets/TButn.h"
#include "widgets/Unit_Toon.h"
#include "widgets/Vens_Past.h"

#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>

namespace {

// The chain's buttons; the controls stand below the sentence, the chain
// below them.
const int PAD_BREE = 150, PAD_HOOG = 26, RIJ_HOOG = 44, RAND = 16, VLAK_BREE = 1150,
          BEDI_HOOG = 120;

} // namespace

TForm_Verw::TForm_Verw(QWidget *ouder, Fami_Ptr fami, Pers_Keus *keus, uint32_t wd_a, uint8_t taal)
    : TForm_Lijn(ouder, std::move(fami), keus, "Form_Verw", Verw_Text(VERW_TITE, taal), VENS_BREE, 240),
      wd_pers_a(wd_a), by_taal_verw(taal)
{
    // The sentence comes first, for the eye and for a screen reader.
    Labl_Zin = new QLabel(Vlak());
    Labl_Zin->setObjectName(QStringLiteral("Labl_Zin"));
    Labl_Zin->setGeometry(RAND, 8, VLAK_BREE, 48);
    Labl_Zin->setWordWrap(true);
    QFont vet = Labl_Zin->font();
    vet.setBold(true);
    vet.setPixelSize(14);
    Labl_Zin->setFont(vet);
    Labl_Zin->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Labl_Zin->setFocusPolicy(Qt::StrongFocus);

    Labl_Pers = new QLabel(Verw_Text(VERW_PERS, taal), Vlak());
    Labl_Pers->setObjectName(QStringLiteral("Labl_Pers"));
    Labl_Pers->move(RAND, 66);
    Labl_Pers->adjustSize();
    Edit_Pers = new QLineEdit(Vlak());
    Edit_Pers->setObjectName(QStringLiteral("Edit_Pers"));
    Edit_Pers->setGeometry(130, 62, 320, 22);
    Edit_Pers->setAccessibleName(Labl_Pers->text());
    Labl_Pers->setBuddy(Edit_Pers);
    Butn_Zoek = Butn("Butn_Zoek", 460, 60, 75, 25, Text_Paar(17, taal));
    Butn_Wiss = Butn("Butn_Wiss", 544, 60, 75, 25, Verw_Text(VERW_WISS, taal));
    Lijs_Verw = new QListWidget(Vlak());
    Lijs_Verw->setObjectName(QStringLiteral("Lijs_Verw"));
    Lijs_Verw->setGeometry(RAND, 96, VLAK_BREE, 68);
    Lijs_Verw->setAccessibleName(Verw_Text(VERW_LIJS, taal));

    // Completion over every person: name, life years and code, the code
    // telling apart persons of the same name.
    m_tekst.assign(size_t(fa.wd_aant_pers) + 1, QString());
    // The loop stops at the first number that is not a real person. Slot 0 stays empty, so m_tekst
    // can be indexed by person number.
    for (unsigned i = 1; fa.Pers_Echt(i); ++i) {
        m_tekst[i] = Naam(uint32_t(i)) + Jaar_Pers(fa, uint32_t(i)) + QStringLiteral(", ") +
                     fa.ar_pers[i].st_code();
        // The way back from a chosen text to its person; two equal texts would share one entry,
        // which the code in the text prevents.
        m_naam.insert(m_tekst[i], uint32_t(i));
    }
    // Skips the empty slot 0.
    auto *comp = new QCompleter(QStringList(m_tekst.begin() + 1, m_tekst.end()), this);
    comp->setCaseSensitivity(Qt::CaseInsensitive);
    comp->setFilterMode(Qt::MatchContains);
    comp->setMaxVisibleItems(12);
    Edit_Pers->setCompleter(comp);

    connect(comp, qOverload<const QString &>(&QCompleter::activated), this,
            [this](const QString &st) { Naar_Pers(m_naam.value(st)); });
    connect(Edit_Pers, &QLineEdit::returnPressed, this, &TForm_Verw::Kies_Text);
    connect(Butn_Zoek, &QPushButton::clicked, this, &TForm_Verw::Butn_ZoekClick);
    connect(Butn_Wiss, &QPushButton::clicked, this, &TForm_Verw::Butn_WissClick);
    connect(Lijs_Verw, &QListWidget::currentRowChanged, this, &TForm_Verw::Display);

    setTabOrder(Labl_Zin, Edit_Pers);
    setTabOrder(Edit_Pers, Butn_Zoek);
    setTabOrder(Butn_Zoek, Butn_Wiss);
    setTabOrder(Butn_Wiss, Lijs_Verw);
    // Sets the title, the sentence and m_pad_topp before the window is shown, because the timer's
    // call to Display needs them.
    Zoek();
    Edit_Pers->setFocus();
}

QString TForm_Verw::Naam(uint32_t p) const
{
    return Naam_Pers(fa, p, 1).trimmed();
}

void TForm_Verw::Kies_Text()
{
    const QString st = Edit_Pers->text();
    // A complete text, as the completer fills it in, leads straight to its person.
    if (m_naam.contains(st)) {
        Naar_Pers(m_naam.value(st));
        return;
    }
    // Enter on a part of a name takes the first person it completes to.
    QCompleter *comp = Edit_Pers->completer();
    // The prefix has to be set before row 0 is asked for; setCurrentRow returns false when nothing
    // matches, and the view then stays as it is.
    comp->setCompletionPrefix(st);
    if (!st.trimmed().isEmpty() && comp->setCurrentRow(0))
        Naar_Pers(m_naam.value(comp->currentCompletion()));
}

// Ignores a number that is not a real person, leaving the earlier result in place. Display is
// called explicitly because Zoek silences the list's signal.
void TForm_Verw::Naar_Pers(uint32_t wd_pers)
{
    if (!fa.Pers_Echt(wd_pers))
        return;
    wd_pers_b = wd_pers;
    Zoek();
    Display();
    Labl_Zin->setFocus();
}

// Without a second person there is nothing to swap. Searching again also turns the terms and the
// title round to the new first person.
void TForm_Verw::Butn_WissClick()
{
    if (wd_pers_b == 0)
        return;
    std::swap(wd_pers_a, wd_pers_b);
    Zoek();
    Display();
}

void TForm_Verw::Butn_ZoekClick()
{
    // Passes this view as the place to hand the chosen person to, so the choice lands here and not
    // in the window that opened the view.
    TForm_Zoek zoek(this, m_fami, this);
    // Makes the native window exist before it is moved and fitted to the screen.
    zoek.winId();
    zoek.move(frameGeometry().topLeft() + QPoint(10, 10));
    Past_Vens(&zoek);
    zoek.exec();
}

void TForm_Verw::Zoek()
{
    const uint8_t taal = by_taal_verw;
    setWindowTitle(Verw_Text(VERW_TITE, taal) + QStringLiteral(": ") + Naam(wd_pers_a));
    ar_verw.clear();
    size_t meer = 0;
    if (wd_pers_b != 0) {
        ar_verw = Zoek_Verw(m_verw, wd_pers_a, wd_pers_b, true, &meer);
        Edit_Pers->setText(m_tekst[wd_pers_b]);
    }
    // The nearest few in words; pedigree collapse can make hundreds.
    constexpr size_t MAX_ZIN = 4;
    QStringList zin;
    for (size_t i = 0; i < ar_verw.size() && i < MAX_ZIN; ++i)
        zin << Verw_Zin(ar_verw[i].soort, Naam(wd_pers_a), Naam(wd_pers_b),
                        Verw_Term(fa, ar_verw[i], taal), taal);
    // Counts what the sentences leave out: with 6 relationships in the list and 10 more reported
    // in meer, the line says 6 + 10 - 4 = 12.
    if (ar_verw.size() + meer > MAX_ZIN)
        zin << Verw_Text(VERW_MEER, taal).arg(ar_verw.size() + meer - MAX_ZIN);
    if (wd_pers_b == 0)
        zin << Verw_Text(VERW_KIES, taal);
    else if (ar_verw.empty())
        zin << Geen_Verw(Naam(wd_pers_a), Naam(wd_pers_b), taal);
    Labl_Zin->setText(zin.join(QLatin1Char('\n')));
    // Line breaks separate the sentences for the eye, full stops for the voice.
    Labl_Zin->setAccessibleName(zin.join(QStringLiteral(". ")));
    // The height depends on the text just set and has to be fixed before Plaa, which places the
    // controls under the label.
    Labl_Zin->setFixedHeight(std::max(24, Labl_Zin->heightForWidth(VLAK_BREE)));
    Plaa();

    // One row per relationship: the term, the degree, the common ancestors.
    const QSignalBlocker stil(Lijs_Verw);
    // With the list's signals blocked, refilling it does not redraw the chain for every change of
    // row; the caller draws once afterwards.
    Lijs_Verw->clear();
    for (const rd_verw &v : ar_verw) {
        QStringList voor;
        for (uint32_t x : v.ar_voor)
            voor << Naam(x) + Jaar_Pers(fa, x);
        QString st = Verw_Term(fa, v, taal) + QStringLiteral(" \u2013 ") +
                     Verw_Text(VERW_GRAA, taal).arg(v.graad);
        if (!voor.isEmpty())
            st += QStringLiteral(" \u2013 ") +
                  Verw_Text(VERW_VIA, taal).arg(voor.join(Verw_Text(VERW_EN, taal)));
        Lijs_Verw->addItem(st);
    }
    // The first relationship is selected; -1 selects none, and Teke_Pad then draws no chain.
    Lijs_Verw->setCurrentRow(ar_verw.empty() ? -1 : 0);
}

// Everything hangs from the bottom of the sentence. With the label at y = 8 and 48 high, the
// controls stand at 66, the list at 100 and the chain starts at 186. The list is 68 high and ends
// at 168, so BEDI_HOOG has to grow with it.
void TForm_Verw::Plaa()
{
    const int y = Labl_Zin->y() + Labl_Zin->height() + 10;
    Labl_Pers->move(RAND, y + 4);
    Edit_Pers->move(130, y);
    Butn_Zoek->move(460, y - 2);
    Butn_Wiss->move(544, y - 2);
    Lijs_Verw->move(RAND, y + 34);
    m_pad_topp = y + BEDI_HOOG;
}

// Joins two points with a vertical, a horizontal and a vertical segment, turning halfway: from y =
// 230 to y = 212 the crossbar lies at 221.
void TForm_Verw::Hoek(int x1, int y1, int x2, int y2)
{
    const int ym = (y1 + y2) / 2;
    Lijn(x1, y1, x1, ym);
    Lijn(x1, ym, x2, ym);
    Lijn(x2, ym, x2, y2);
}

void TForm_Verw::Display()
{
    Teke_Pad();
}

// Rebuilds the chain from nothing: old buttons and segments go first, then rows, step width and
// buttons are worked out from the selected relationship.
void TForm_Verw::Teke_Pad()
{
    for (TButn *k : Butn_Pad)
        delete k;
    Butn_Pad.clear();
    ar_lijn.clear();
    Vlak()->update();
    const int r = Lijs_Verw->currentRow();
    if (r < 0 || size_t(r) >= ar_verw.size()) {
        // Without a selected relationship the area shrinks to end just below the controls.
        Zet_Hoog(m_pad_topp + RAND);
        return;
    }
    const rd_verw &v = ar_verw[size_t(r)];
    const size_t n = v.ar_pad.size();

    // Up a row for a parent, down for a child, beside for a partner; a
    // partner is a full button further, a generation a step that fits the
    // chain into the window.
    std::vector<int> rij(n, 0);
    int aant_part = 0;
    for (size_t i = 1; i < n; ++i) {
        // Step i - 1 leads from person i - 1 to person i, so the path needs one step fewer than it
        // has persons.
        const char c = v.ar_stap[i - 1];
        // Rows count from the first person and go negative upwards: the steps ">><" give rows 0,
        // -1, -2, -1.
        rij[i] = rij[i - 1] + (c == '>' ? -1 : c == '<' ? 1 : 0);
        aant_part += c == '=';
    }
    // The highest row, -2 in that case, becomes the top of the chain. The path must hold at least
    // one person, as the result of min_element is read at once.
    const int boven = *std::min_element(rij.begin(), rij.end());
    const int aant_gene = int(n) - 1 - aant_part;
    // Shares the width left after one button and the partner steps among the generation steps. Ten
    // generations get 1000 / 10 = 100 pixels each; one partner and eight generations get (1000 -
    // 160) / 8 = 105. Two would get 500 and are held to 160, and a very long chain never drops
    // below 12. A chain without generation steps gets 0, which avoids dividing by zero.
    const int stap = aant_gene == 0 ? 0
                                    : std::clamp((VLAK_BREE - PAD_BREE -
                                                  aant_part * (PAD_BREE + 10)) / aant_gene,
                                                 12, PAD_BREE + 10);
    int x = RAND, onder = 0;
    for (size_t i = 0; i < n; ++i) {
        if (i > 0)
            x += v.ar_stap[i - 1] == '=' ? PAD_BREE + 10 : stap;
        // With the top row at -2 and the chain starting at 186, the first person stands at 186 + 2
        // * 44 = 274.
        const int y = m_pad_topp + (rij[i] - boven) * RIJ_HOOG;
        onder = std::max(onder, y + PAD_HOOG);
        TButn *k = Butn("Butn_Pad_" + QByteArray::number(qulonglong(i + 1)), x, y, PAD_BREE,
                        PAD_HOOG, QString());
        const uint32_t p = v.ar_pad[i];
        Noem(k, p);
        k->setToolTip(Tip_Naar(fa, p));
        // Captures the person's number by value, so the button does not depend on the loop
        // variable or on ar_verw.
        connect(k, &QPushButton::clicked, this, [this, p] { Geef(p); });
        // A child added to a window already on screen stays hidden until it is shown.
        k->show();
        if (!Butn_Pad.empty()) {
            const QWidget *w = Butn_Pad.back();
            const char c = v.ar_stap[i - 1];
            // A partner line runs from the right edge of the last button to the left edge of this
            // one, at half height. A step up leaves from the top and arrives at the bottom of the
            // parent; a step down does the reverse.
            if (c == '=')
                Lijn(w->x() + w->width(), w->y() + PAD_HOOG / 2, x, y + PAD_HOOG / 2);
            else if (c == '>')
                Hoek(w->x() + PAD_BREE / 2, w->y(), x + PAD_BREE / 2, y + PAD_HOOG);
            else
                Hoek(w->x() + PAD_BREE / 2, w->y() + PAD_HOOG, x + PAD_BREE / 2, y);
            // Tab follows the path from person to person, which can differ from the row order
            // Volg_Rijn would give.
            setTabOrder(Butn_Pad.back(), k);
        } else {
            setTabOrder(Lijs_Verw, k);
        }
        Butn_Pad.push_back(k);
    }
    // Runs last, when the lowest button is known; the area ends one margin below it.
    Zet_Hoog(onder + RAND);
}
