#include "family/Beel_Cach.h"
#include "main/UnFo_Hoof.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Telgboek"));
    QApplication::setApplicationDisplayName(QStringLiteral("Telgboek"));
    TForm_Hoof Form_Hoof;
    Form_Hoof.show();
    const int uit = app.exec();
    Sluit_Beel();
    return uit;
}
