/*
 * Turns the list of loader messages into warning boxes, or into calls of func when that is set,
 * and offers the rest as one read-only list. Toon_Meld walks the messages once, counting as it
 * goes, and the count left over decides whether a closing box appears. Only its extra button leads
 * to TForm_Meld, which gets its lines ready made and does no formatting of its own.
 */
#include "main/UnFo_Meld.h"

#include "common/Text_Kaar.h"
#include "common/Unit_Glob.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TForm_Meld::TForm_Meld(QWidget *ouder, const QStringList &regels) : QDialog(ouder)
{
    setObjectName(QStringLiteral("Form_Meld"));
    setWindowTitle(Meld_Text(MELD_LIJS));
    Memo_Meld = new QPlainTextEdit(this);
    Memo_Meld->setObjectName(QStringLiteral("Memo_Meld"));
    Memo_Meld->setReadOnly(true);
    Memo_Meld->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo_Meld->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Memo_Meld->setTabChangesFocus(true);
    Memo_Meld->setAccessibleName(Meld_Text(MELD_LIJS));
    Memo_Meld->setPlainText(regels.join(QLatin1Char('\n')));
    auto *knop = new QDialogButtonBox(this);
    Butn_Slui = knop->addButton(Kaar_Text(KAAR_SLUI), QDialogButtonBox::RejectRole);
    Butn_Slui->setObjectName(QStringLiteral("Butn_Slui"));
    Butn_Slui->setAccessibleName(Butn_Slui->text());
    connect(knop, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *vlak = new QVBoxLayout(this);
    vlak->addWidget(Memo_Meld);
    vlak->addWidget(knop);
    resize(760, 420);
    Memo_Meld->setFocus();
}

QString Plek_Regl(const Meld_Regl &m)
{
    return m.nr > 0 ? Meld_Text(MELD_REGL).arg(m.best).arg(m.nr) : m.best;
}

void Toon_Meld(QWidget *ouder, const std::vector<Meld_Regl> &lijs, const Meld_Func &func,
               const std::function<void(const Meld_Plek &)> &meer)
{
    int aant = 0;
    for (const Meld_Regl &m : lijs) {
        // The order of the two tests matters: a message with bl_over set is passed over before the
        // count goes up, so it neither uses up a box nor adds to the rest.
        if (m.bl_over || ++aant > MAX_BOX)
            continue;
        if (func) {
            func(m.text);
            continue;
        }
        // The text exactly as the loader gives it; where to find the
        // line under it.
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Telgboek"),
                        m.text + QLatin1Char('\n') + Plek_Regl(m), QMessageBox::Ok, ouder);
        box.exec();
    }
    if (aant <= MAX_BOX)
        return;
    // With 12 counted messages ten were shown, aant ended at 12 and rest is 2; one left over has a
    // text of its own without a number.
    const int rest = aant - MAX_BOX;
    const QString text = rest == 1 ? Meld_Text(MELD_REEN) : Meld_Text(MELD_REST).arg(rest);
    if (func) {
        func(text);
        return;
    }
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Telgboek"), text, QMessageBox::Ok, ouder);
    QPushButton *alle = box.addButton(Meld_Text(MELD_ALLE), QMessageBox::ActionRole);
    alle->setObjectName(QStringLiteral("Butn_Alle"));
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
    if (box.clickedButton() != alle)
        return;
    // The list starts again from the first message, so it also holds those already shown in boxes
    // and those with bl_over.
    QStringList regels;
    for (const Meld_Regl &m : lijs)
        regels << Plek_Text(m);
    if (meer)
        meer([&regels](const Meld_Regl &m) { regels << Plek_Text(m); });
    // The lines are joined in the constructor, so meer must have delivered its findings before it
    // returned; the function it was given refers to the local regels.
    TForm_Meld vens(ouder, regels);
    vens.exec();
}
