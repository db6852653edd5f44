/*
 * Joins the codes and the letter into one string, checks that string once, and only then puts the
 * folder and the extension around it.
 */
#include "family/Best_Naam.h"

static bool Naam_Deel(const QString &st)
{
    for (const QChar c : st)
        if (c == QLatin1Char('\\') || c == QLatin1Char('/') || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    return true;
}

QString Best_Naam(Best_Soor soor, const QString &st_cod1, const QString &st_cod2,
                  const QString &st_lett)
{
    // With st_cod2 empty, "A0001" and "B" give "Foto\A0001B.jpg".
    const QString deel = st_cod1 + st_cod2 + st_lett;
    if (!Naam_Deel(deel))
        return QString();
    return soor == BEST_FOTO ? QStringLiteral("Foto\\") + deel + QStringLiteral(".jpg")
                             : QStringLiteral("Text\\") + deel + QStringLiteral(".txt");
}
