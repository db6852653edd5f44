// What every program shares on its command line: the help in one language,
// and standard error kept for the program's own messages.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

class QCommandLineParser;

// The language of the help and the usage messages, set once before the
// options are made: 1 Dutch, 2 English.
extern uint8_t by_hulp;
// 2 when the arguments hold --lang en, else 1: the command-line programs
// speak the language of their other output.
uint8_t Hulp_Taal(const QStringList &args);
// 2 when the environment's language (LC_ALL, LC_MESSAGES, LANG, the first
// one set) is English, else 1: for the viewer, which has no --lang.
uint8_t Omgv_Taal();

// The text nl or en in the help's language.
QString Hulp(const char *nl, const char *en);

// Adds -h, --help and -v, --version, described in the help's language.
void Hulp_Opti(QCommandLineParser &pars);
// The parser's help with Qt's own headings in the help's language, the
// program named st_prog.
QString Hulp_Text(const QCommandLineParser &pars, const QString &st_prog);
// The parser's message after a failed parse, in the help's language.
QString Hulp_Fout(const QCommandLineParser &pars);

// The arguments as main() got them, before an application object exists.
QStringList Args(int argc, char **argv);

// Drops Qt's notice that XDG_RUNTIME_DIR is not set (as in a container or
// a cron job), which says nothing to the user; every other message passes.
// Called before the application object.
void Stil_Qt();
