#include "family/Lees_Fami.h"
#include "family/Unit_Fami.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Telgboek"));
    const Meld_Func meld = [](const QString &st) {
        QMessageBox::information(nullptr, QStringLiteral("Telgboek"), st);
    };
    QLabel label;
    label.setMinimumSize(400, 100);
    label.show();
    QString st;
    if (Lees_Pers(meld) && Lees_Part(meld)) {
        Vuln_Oudr();
        st = QStringLiteral("%1 personen, %2 partners").arg(wd_aant_pers - 1).arg(wd_aant_part - 2);
    }
    label.setText(st);
    return app.exec();
}
