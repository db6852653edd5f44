#include "widgets/Qt_Taal.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

void Zet_Qt_Taal(uint8_t taal)
{
    // One translator for the program's life; it is loaded once and then
    // only put in or taken out, which renews the texts of open windows.
    static QTranslator *qt_nl = nullptr;
    static bool bl_gelz = false;
    if (!bl_gelz) {
        bl_gelz = true;
        auto *tr = new QTranslator(QCoreApplication::instance());
        if (tr->load(QStringLiteral("qtbase_nl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            qt_nl = tr;
        else
            delete tr;
    }
    // Installing twice would stack it, and one removal would not undo that.
    static bool bl_aan = false;
    if (!qt_nl || bl_aan == (taal == 1))
        return;
    bl_aan = taal == 1;
    if (bl_aan)
        QCoreApplication::installTranslator(qt_nl);
    else
        QCoreApplication::removeTranslator(qt_nl);
}
