/*
 * Turns a chosen folder into the absolute path of a family, or into an empty text after a cancel
 * or a message.
 */
#include "main/Kies_Fami.h"

#include "common/Unit_Open.h"
#include "family/Unit_Onla.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

QString Kies_Map(QWidget *ouder)
{
    return QFileDialog::getExistingDirectory(ouder, Open_Text(OPEN_KIES), QDir::homePath());
}

QString Kies_Fami(QWidget *ouder, const std::function<QString(QWidget *)> &kies)
{
    // An unset chooser counts as a cancel: nothing is called and nothing reported.
    const QString map = kies ? kies(ouder) : QString();
    if (map.isEmpty())
        return QString();
    const QString pad = QDir(map).absolutePath();
    if (Fami_Bsta(pad))
        return pad;
    QMessageBox::information(ouder, QStringLiteral("Telgboek"),
                             Open_Text(OPEN_GEEN).arg(QDir::toNativeSeparators(pad)));
    return QString();
}
