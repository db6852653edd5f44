// What the command-line programs share: the family folder named on the
// command line, whose files are named in messages from where the program
// was started.
#pragma once

#include <QString>
#include <cstdint>

class QCommandLineParser;

// The first call of every program, before its application object: the
// language of the help from the arguments, and standard error kept for
// the program's own messages.
void Cli_Begn(int argc, char **argv);

// One line on standard error, in UTF-8.
void Fout(const QString &st);

// Text on standard output, in UTF-8, whole (a NUL too). A failed write is
// remembered for Slot_Uit.
void Uit(const QString &st);
// At the end: flushes standard output. False, with the system's reason on
// standard error, when anything written there was lost (a full disk,
// /dev/full, a closed pipe).
bool Slot_Uit();

// A line of a family file as a message may show it: control characters,
// NUL among them, as \xHH, so that none cuts the message or acts on the
// terminal.
QString Toon_Regl(const QString &st);

// False, with a message on standard error, when st_map is no folder. voor
// is what goes in front of the name of a file of the family: "" for ".",
// else the folder and "/".
bool Test_Map(const QString &st_map, QString &voor);

// Adds the help and version options and parses the program's arguments. False,
// with the parser's message on standard error, when they do not parse;
// --help and --version end the program here, the help in one language.
bool Lees_Opti(QCommandLineParser &pars);

// A loader's message in the language taal (1 Dutch as the loaders give
// them, 2 English); the windows show them in Dutch, the programs here in
// the language asked for.
QString Meld_Taal(const QString &st, uint8_t taal);
