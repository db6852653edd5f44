#include "common/Hulp_Text.h"
#include "family/Beel_Cach.h"
#include "family/Best_Pad.h"
#include "main/Lees_Args.h"
#include "main/UnFo_Begn.h"
#include "main/UnFo_Hoof.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    Stil_Qt();
    QCoreApplication::setApplicationName(QStringLiteral("Telgboek"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TELGBOEK_VERSIE));
    int stat = 0;
    // Over SSH or in a package check there may be no display: the help and
    // the version are given without one.
    const QStringList args = Args(argc, argv);
    if (Vraa_Hulp(args) && !Lees_Args(args, stat))
        return stat;
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Telgboek"));
    QString map;
    if (!Lees_Args(QApplication::arguments(), stat, &map))
        return stat;
    // Without a family named the start window asks for one.
    if (map.isEmpty() || !Best_Bsta(map, QStringLiteral("Pers.txt"))) {
        TForm_Begn Form_Begn;
        if (Form_Begn.exec() != QDialog::Accepted)
            return 0;
        map = Form_Begn.st_map;
    }
    TForm_Hoof Form_Hoof(map);
    Form_Hoof.show();
    const int uit = app.exec();
    Sluit_Beel();
    return uit;
}
