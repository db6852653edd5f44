/*
 * Fills shared controls with pictures, text and spoken names. For a picture, Foto_Vraa makes a
 * request of path and pixel size; Toon_Foto_Pers loads it at once, or, while g_reek is set, queues
 * it there. The gathering Foto_Reek hands the results to the images in its destructor.
 */
#include "widgets/Unit_Toon.h"

#include "common/Unit_Glob.h"
#include "common/Unit_Toeg.h"
#include "family/Lees_Jpeg.h"
#include "family/Unit_Zoek.h"
#include "widgets/TImag.h"

#include <QPlainTextEdit>

static Foto_Reek *g_reek = nullptr; // the one gathering now (user-interface thread)

Beel_Vraa Foto_Vraa(const Fami &fa, uint32_t a, uint32_t b, const TImag *imag)
{
    // A picture kept in proportion is asked for at the size it fills;
    // only then is its header read.
    const QString pad = Foto_Pad(fa, a, b);
    if (!imag->Verh() || pad.isEmpty())
        return {pad, imag->Maat_Px()};
    return {pad, imag->Maat_Px(Jpeg_Maat(pad))};
}

void Toon_Foto_Pers(const Fami &fa, uint32_t a, uint32_t b, TImag *imag)
{
    const Beel_Vraa vraa = Foto_Vraa(fa, a, b, imag);
    // Flags are no persons, so they get no spoken name here.
    if (a != VLAG_NEDE && a != VLAG_CANA)
        imag->setAccessibleName(Toeg_Foto(fa, a, b));
    // A later call for the same image replaces what an earlier one noted.
    const qsizetype i = g_reek ? g_reek->m_imag.indexOf(imag) : -1;
    // Both lists lose the same index, since m_imag[i] and m_nr[i] belong together.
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
    // A nested Foto_Reek leaves g_reek alone, and its destructor then returns at once.
    if (!g_reek)
        g_reek = this;
}

Foto_Reek::~Foto_Reek()
{
    if (g_reek != this)
        return;
    // Cleared first, so that a picture shown from here on is loaded directly and not queued in a
    // finished series.
    g_reek = nullptr;
    const QList<QImage> beel = m_reek.Haal();
    // An image destroyed in the meantime has a null QPointer and is skipped. Results are looked up
    // by request number, not by i, as some requests have no image.
    for (qsizetype i = 0; i < m_imag.size(); ++i)
        if (m_imag[i])
            m_imag[i]->Zet_Beel(beel[m_nr[i]]);
}

void Foto_Reek::Vraag(const Beel_Vraa &vraa)
{
    g_reek->m_reek.Vraag(vraa); // this one, or the one it joined
}

void Lees_Text(const Fami &fa, const QString &st_naam, QPlainTextEdit *memo)
{
    QString text;
    if (!Lees_Sect(fa, st_naam, by_taal, text)) {
        memo->hide();
        return;
    }
    memo->show();
    memo->setPlainText(text);
    // textCursor() gives a copy, so the moved cursor must be set back to take effect.
    QTextCursor cursor = memo->textCursor();
    cursor.movePosition(QTextCursor::Start);
    memo->setTextCursor(cursor);
}

QString Toeg_Naam(const Fami &fa, uint32_t p)
{
    return p == 0 ? Text_Paar(31) : Naam_Pers(fa, p, 1).trimmed();
}

QString Toeg_Foto(const Fami &fa, uint32_t a, uint32_t b)
{
    const QString wie =
        b == 0 ? Toeg_Naam(fa, a) : Toeg_Text(TOEG_PAAR).arg(Toeg_Naam(fa, a), Toeg_Naam(fa, b));
    return Toeg_Text(TOEG_FOTO).arg(wie);
}

QString Tip_Naar(const Fami &fa, uint32_t p)
{
    return p == 0 ? QString() : Toeg_Text(TOEG_NAAR).arg(Toeg_Naam(fa, p));
}
