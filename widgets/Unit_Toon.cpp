#include "widgets/Unit_Toon.h"

#include "common/Unit_Glob.h"
#include "common/Unit_Toeg.h"
#include "family/Lees_Jpeg.h"
#include "family/Unit_Zoek.h"
#include "widgets/TImag.h"

#include <QPlainTextEdit>

static Foto_Reek *g_reek = nullptr; // the one gathering now (user-interface thread)

Beel_Vraa Foto_Vraa(uint16_t a, uint16_t b, const TImag *imag)
{
    // A picture kept in proportion is asked for at the size it fills;
    // only then is its header read.
    const QString pad = Foto_Pad(a, b);
    if (!imag->Verh() || pad.isEmpty())
        return {pad, imag->Maat_Px()};
    return {pad, imag->Maat_Px(Jpeg_Maat(pad))};
}

void Toon_Foto_Pers(uint16_t a, uint16_t b, TImag *imag)
{
    const Beel_Vraa vraa = Foto_Vraa(a, b, imag);
    if (a != VLAG_NEDE && a != VLAG_CANA)
        imag->setAccessibleName(Toeg_Foto(a, b));
    // A later call for the same image replaces what an earlier one noted.
    const qsizetype i = g_reek ? g_reek->m_imag.indexOf(imag) : -1;
    if (i >= 0) {
        g_reek->m_imag.removeAt(i);
        g_reek->m_nr.removeAt(i);
    }
    if (vraa.pad.isEmpty()) {
        imag->Zet_Beel(QImage());
        imag->hide();
        return;
    }
    imag->show();
    if (g_reek) {
        g_reek->m_imag << imag;
        g_reek->m_nr << g_reek->m_reek.Vraag(vraa);
    } else {
        imag->Zet_Beel(Haal_Beel(vraa));
    }
}

Foto_Reek::Foto_Reek()
{
    if (!g_reek)
        g_reek = this;
}

Foto_Reek::~Foto_Reek()
{
    if (g_reek != this)
        return;
    g_reek = nullptr;
    const QList<QImage> beel = m_reek.Haal();
    for (qsizetype i = 0; i < m_imag.size(); ++i)
        if (m_imag[i])
            m_imag[i]->Zet_Beel(beel[m_nr[i]]);
}

void Foto_Reek::Vraag(const Beel_Vraa &vraa)
{
    g_reek->m_reek.Vraag(vraa); // this one, or the one it joined
}

void Lees_Text(const QString &st_naam, QPlainTextEdit *memo)
{
    QString text;
    if (!Lees_Sect(st_naam, by_taal, text)) {
        memo->hide();
        return;
    }
    memo->show();
    memo->setPlainText(text);
    QTextCursor cursor = memo->textCursor();
    cursor.movePosition(QTextCursor::Start);
    memo->setTextCursor(cursor);
}

QString Toeg_Naam(uint16_t p)
{
    return p == 0 ? Text_Paar(31) : Naam_Pers(p, 1).trimmed();
}

QString Toeg_Foto(uint16_t a, uint16_t b)
{
    const QString wie =
        b == 0 ? Toeg_Naam(a) : Toeg_Text(TOEG_PAAR).arg(Toeg_Naam(a), Toeg_Naam(b));
    return Toeg_Text(TOEG_FOTO).arg(wie);
}

QString Tip_Naar(uint16_t p)
{
    return p == 0 ? QString() : Toeg_Text(TOEG_NAAR).arg(Toeg_Naam(p));
}
