// What the command-line programs share: the family folder named on the
// command line becomes the working directory, and the family's files are
// named in messages from where the program was started.
#pragma once

#include <QString>

class QCommandLineParser;

// One line on standard error, in UTF-8.
void Fout(const QString &st);

// Makes the folder st_map the working directory. False, with a message on
// standard error, when it is no folder. voor is what goes in front of the
// name of a file of the family: "" for ".", else the folder and "/".
bool Naar_Map(const QString &st_map, QString &voor);

// Adds the help and version options and parses the program's arguments. False,
// with the parser's message on standard error, when they do not parse;
// --help and --version end the program here.
bool Lees_Opti(QCommandLineParser &pars);
