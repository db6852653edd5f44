// The viewer's command line: telgboek [FOLDER].
#pragma once

#include <QStringList>

// FOLDER, made absolute, goes into st_map: the family to show; without it
// the start window asks for one. False when the program is to end
// at once, with its exit status in stat: 0 after --help or --version, 2
// after a message on standard error (an unknown option, more than one
// folder, no such folder).
bool Lees_Args(const QStringList &args, int &stat, QString *st_map = nullptr);

// The arguments ask for the help or the version: the program can answer
// before it connects to a display.
bool Vraa_Hulp(const QStringList &args);
