#include "widgets/Unit_Toon.h"

#include "common/Unit_Glob.h"
#include "family/Lees_Jpeg.h"
#include "family/Unit_Zoek.h"
#include "widgets/TImag.h"

#include <QPlainTextEdit>

void Toon_Foto_Pers(uint16_t a, uint16_t b, TImag *imag)
{
    const QString pad = Foto_Pad(a, b);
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
