#include "widgets/Unit_Toon.h"

#include "common/Unit_Glob.h"
#include "common/Unit_Toeg.h"
#include "family/Lees_Jpeg.h"
#include "family/Unit_Zoek.h"
#include "widgets/TImag.h"

#include <QPlainTextEdit>

void Toon_Foto_Pers(uint16_t a, uint16_t b, TImag *imag)
{
    const QString pad = Foto_Pad(a, b);
    if (a != VLAG_NEDE && a != VLAG_CANA)
        imag->setAccessibleName(Toeg_Foto(a, b));
    if (pad.isEmpty()) {
        imag->Zet_Beel(QImage());
        imag->hide();
        return;
    }
    imag->show();
    imag->Zet_Beel(Lees_Jpeg(pad, 1));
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
