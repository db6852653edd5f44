// Checks of a generated web site shared by its tests and its benchmark.
#pragma once

#include <QString>
#include <QStringList>

// Every link and source of every page of the site in folder wort: a file of
// the site that exists and, with a "#", an element of that id in it. What
// is wrong, one line each: a broken link or a reference outside the site.
QStringList Test_Link(const QString &wort);

// The files of the site, relative to wort, the list of the run included.
QStringList Site_Best(const QString &wort);
