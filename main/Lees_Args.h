// The viewer's command line: telgboek [FOLDER].
#pragma once

#include <QStringList>

// Makes FOLDER (or, without it, the folder the program was started in) the
// family's folder, the working directory. False when the program is to end
// at once, with its exit status in stat: 0 after --help or --version, 2
// after a message on standard error (an unknown option, more than one
// folder, no such folder).
bool Lees_Args(const QStringList &args, int &stat);

// The arguments ask for the help or the version: the program can answer
// before it connects to a display.
bool Vraa_Hulp(const QStringList &args);
