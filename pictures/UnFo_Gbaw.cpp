/*
 * Shows the manual in a text editor that fills the dialog. The constructor leaves the editor
 * empty; the text is read at each showing the program asks for, through the family the window
 * holds.
 */
#include "pictures/UnFo_Gbaw.h"

#include "common/Unit_Glob.h"
#include "widgets/Unit_Toon.h"

#include <QPlainTextEdit>
#include <QShowEvent>
#include <QVBoxLayout>

TForm_Gbaw::TForm_Gbaw(QWidget *parent, Fami_Ptr fami) : QDialog(parent), Fami_Houd(std::move(fami))
{
    setObjectName(QStringLiteral("Form_Gbaw"));
    setWindowTitle(QStringLiteral("Gebruiksaanwijzing"));
    QFont font;
    font.setFamilies({QStringLiteral("Segoe UI"), QStringLiteral("DejaVu Sans"),
                      QStringLiteral("Liberation Sans")});
    font.setPixelSize(12);
    setFont(font);

    Memo_Gbaw = new QPlainTextEdit(this);
    Memo_Gbaw->setObjectName(QStringLiteral("Memo_Gbaw"));
    QFont memo;
    memo.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Helvetica")});
    memo.setPixelSize(12);
    // Set on the editor itself, which would otherwise take over the font of the dialog.
    Memo_Gbaw->setFont(memo);
    Memo_Gbaw->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves the focus on instead of going into the text.
    Memo_Gbaw->setTabChangesFocus(true);
    auto *vlak = new QVBoxLayout(this);
    vlak->setContentsMargins(0, 0, 0, 0);
    vlak->addWidget(Memo_Gbaw);
    resize(624, 441);
}

void TForm_Gbaw::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Restoring a minimised window is a spontaneous show and does not read the text again.
    if (!event->spontaneous())
        FormShow();
}

void TForm_Gbaw::FormShow()
{
    Lees_Text(fa, QStringLiteral("Telgboek GBAW.txt"), Memo_Gbaw);
    Memo_Gbaw->setAccessibleName(Text_Paar(18));
}
