#include "common/Hulp_Text.h"
#include "family/Beel_Cach.h"
#include "family/Best_Pad.h"
#include "main/Lees_Args.h"
#include "main/UnFo_Begn.h"
#include "main/UnFo_Hoof.h"

#include <QApplication>
#include <QDir>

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
    if (!Lees_Args(QApplication::arguments(), stat))
        return stat;
    // Without a family here the start window asks for one.
    if (!Best_Bsta(QStringLiteral("Pers.txt"))) {
        TForm_Begn Form_Begn;
        if (Form_Begn.exec() != QDialog::Accepted || !QDir::setCurrent(Form_Begn.st_map))
            return 0;
    }
    TForm_Hoof Form_Hoof;
    Form_Hoof.show();
    const int uit = app.exec();
    Sluit_Beel();
    return uit;
}
