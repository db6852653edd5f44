#include "family/Unit_Zoek.h"

#include "common/Unit_Glob.h"
#include "family/Best_Pad.h"
#include "family/Lees_Jpeg.h"
#include "family/Lees_Regl.h"
#include "family/TImag.h"
#include "family/Unit_Fami.h"

#include <QPlainTextEdit>
#include <QStringList>

QString Naam_Disp(const QString &st_naam)
{
    const int komm = st_naam.indexOf(QLatin1Char(','));
    if (komm < 0)
        return st_naam;
    return Trim_Rech(st_naam.mid(komm + 2)) + QLatin1Char(' ') + st_naam.left(komm);
}

QString Naam_Pers(uint16_t wd_pers, uint8_t by_mode)
{
    if (wd_pers == 0)
        return QStringLiteral("??");
    const rd_pers &p = Pers_Rec(wd_pers);
    return p.st_roep + (by_mode == 1 ? QStringLiteral(" ") : QStringLiteral("\r\n"))
           + Naam_Disp(p.st_naam);
}

QString Jaar_Pers(uint16_t wd_pers)
{
    const rd_pers &p = Pers_Rec(wd_pers);
    const QString gebo = p.st_gebo.size() >= 7 ? p.st_gebo.mid(6, 4) : QString();
    const QString over = p.st_over.size() >= 7 ? p.st_over.mid(6, 4) : QString();
    if (!gebo.isEmpty() && !over.isEmpty())
        return QStringLiteral(" (%1-%2)").arg(gebo, over);
    if (!gebo.isEmpty())
        return QStringLiteral(" (%1)").arg(gebo);
    if (!over.isEmpty())
        return QStringLiteral(" ( -%1)").arg(over);
    return QString();
}

void Zoek_Oudr(uint16_t wd_pers, uint16_t &wd_oud1, uint16_t &wd_oud2)
{
    wd_oud1 = wd_oud2 = 0;
    if (wd_pers == 0)
        return;
    for (unsigned i = 1; i < wd_aant_part; ++i) {
        const rd_part &p = ar_part[i];
        for (int k = 1; k <= p.by_telk; ++k)
            if (p.ar_kind[size_t(k)] == wd_pers) {
                wd_oud1 = p.wd_cod1;
                wd_oud2 = p.wd_cod2;
            }
    }
}

// A code that holds a folder separator must not steer the name elsewhere.
static QString Foto_Naam(const QString &st_code)
{
    if (st_code.contains(QLatin1Char('\\')) || st_code.contains(QLatin1Char('/')))
        return QString();
    return QStringLiteral("Foto\\") + st_code + QStringLiteral(".jpg");
}

void Toon_Foto_Pers(uint16_t a, uint16_t b, TImag *imag)
{
    QString pad;
    if (b == 0 && a == VLAG_NEDE)
        pad = Best_Pad(QStringLiteral("Foto\\Vlag Nederland.jpg"));
    else if (b == 0 && a == VLAG_CANA)
        pad = Best_Pad(QStringLiteral("Foto\\Vlag Canada.jpg"));
    else if (b == 0)
        pad = Best_Pad(Foto_Naam(Pers_Rec(a).st_code));
    else {
        const QString &code_a = Pers_Rec(a).st_code, &code_b = Pers_Rec(b).st_code;
        pad = Best_Pad(Foto_Naam(code_a + code_b));
        if (pad.isEmpty())
            pad = Best_Pad(Foto_Naam(code_b + code_a));
    }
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
    Lees_Regl lezr;
    if (!lezr.open(st_naam)) {
        memo->hide();
        return;
    }
    memo->show();
    memo->clear();
    const QLatin1String aan(by_taal == 1 ? "<nede" : by_taal == 2 ? "<engl" : "");
    const QLatin1String uit(by_taal == 1 ? "</ned" : by_taal == 2 ? "</eng" : "");
    bool bl_aan = false;
    QStringList regels;
    while (!lezr.atEnd()) {
        const QString regl = lezr.readLine();
        if (regl.startsWith(QLatin1Char('<'))) {
            const QStringView tag = QStringView(regl).left(5);
            if (aan.size() > 0 && tag == aan)
                bl_aan = true;
            else if (uit.size() > 0 && tag == uit)
                bl_aan = false;
        } else if (bl_aan) {
            regels.append(regl);
        }
    }
    memo->setPlainText(regels.join(QLatin1Char('\n')));
    QTextCursor cursor = memo->textCursor();
    cursor.movePosition(QTextCursor::Start);
    memo->setTextCursor(cursor);
}
