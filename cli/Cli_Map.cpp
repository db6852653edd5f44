/*
 * Handles what surrounds a command-line program's own work: the language of its help, its options,
 * the folder it is given, its output and its messages. Cli_Begn goes first; Lees_Opti needs the
 * application object, as it takes the arguments from there. Uit only remembers the first failure
 * in uit_fout, and Slot_Uit reports it, so Slot_Uit belongs after the last output. Meld_Taal and
 * Toon_Regl turn text into a form fit for a message and write nothing themselves.
 */
#include "cli/Cli_Map.h"

#include "common/Hulp_Text.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {
int uit_fout = 0; // errno of the first failed write to standard output
}

void Cli_Begn(int argc, char **argv)
{
    Stil_Qt();
    by_hulp = Hulp_Taal(Args(argc, argv));
}

void Fout(const QString &st)
{
    const QByteArray data = (st + QLatin1Char('\n')).toUtf8();
    std::fwrite(data.constData(), 1, size_t(data.size()), stderr);
}

void Uit(const QString &st)
{
    const QByteArray data = st.toUtf8();
    if (std::fwrite(data.constData(), 1, size_t(data.size()), stdout) != size_t(data.size())
        && uit_fout == 0)
        uit_fout = errno ? errno : EIO;
}

bool Slot_Uit()
{
    // Standard output is buffered, so a full disk may first show here, after every fwrite seemed
    // to succeed.
    if (std::fflush(stdout) != 0 && uit_fout == 0)
        uit_fout = errno ? errno : EIO;
    // The stream's error flag also catches a failed write that did not go through Uit; its errno
    // is no longer known.
    if (uit_fout == 0 && std::ferror(stdout))
        uit_fout = EIO;
    if (uit_fout == 0)
        return true;
    Fout(Hulp("%1: kan de standaarduitvoer niet schrijven: %2",
              "%1: cannot write standard output: %2")
             .arg(QCoreApplication::applicationName(),
                  QString::fromLocal8Bit(std::strerror(uit_fout))));
    return false;
}

QString Toon_Regl(const QString &st)
{
    QString uit;
    uit.reserve(st.size());
    for (QChar c : st) {
        // An escape character becomes \x1b and a NUL \x00. Two digits are enough, as the
        // characters of this category all lie below U+00A0. A backslash already in the line is not
        // doubled.
        if (c.category() == QChar::Other_Control && c != QLatin1Char('\t'))
            uit += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            uit += c;
    }
    return uit;
}

bool Test_Map(const QString &st_map, QString &voor)
{
    // Cleaning makes "fam/" and "fam" alike, both giving "fam/" in voor, and turns "./" into ".".
    // The message shows the name as it was typed, and voor is left alone on failure.
    const QString map = QDir::cleanPath(st_map);
    if (!QFileInfo(map).isDir()) {
        Fout(Hulp("%1: \"%2\" is geen map", "%1: \"%2\" is no folder")
                 .arg(QCoreApplication::applicationName(), st_map));
        return false;
    }
    voor = map == QLatin1String(".") ? QString() : map + QLatin1Char('/');
    return true;
}

bool Lees_Opti(QCommandLineParser &pars)
{
    // The program's own options must be in pars before this function is called, since parsing
    // follows at once.
    Hulp_Opti(pars);
    if (!pars.parse(QCoreApplication::arguments())) {
        Fout(QCoreApplication::applicationName() + QStringLiteral(": ") + Hulp_Fout(pars));
        return false;
    }
    if (pars.isSet(QStringLiteral("help")))
        Uit(Hulp_Text(pars, QCoreApplication::applicationName()));
    else if (pars.isSet(QStringLiteral("version")))
        Uit(QCoreApplication::applicationName() + QLatin1Char(' ')
            + QCoreApplication::applicationVersion() + QLatin1Char('\n'));
    else
        return true;
    // Ends the process without unwinding, so destructors of the caller's local objects do not run.
    // The status is 2 when the help or version text could not be written.
    std::exit(Slot_Uit() ? 0 : 2);
}

// The loaders' messages, each with its English form; %n stands for what
// the message names (a number, a file, a line of the file).
static const struct {
    // nl is a regular expression over the whole message; its groups fill %1, %2 and %3 of en by
    // number.
    const char *nl, *en;
} ar_meld[] = {
    {"^Geen komma voor (.*?) *-- (.*)$", "No comma before %1 -- %2"},
    {"^Meer dan (\\d+) personen$", "More than %1 persons"},
    {"^Meer dan (\\d+) partners$", "More than %1 partners"},
    {"^Tweemaal dezelfde code, maar niet gelijk (.*)$", "The same code twice, but not the same line %1"},
    {"^Geen Personen gevonden$", "No persons found"},
    {"^Geen Partners gevonden$", "No partners found"},
    {"^Kan \"(.*)\" niet lezen: bestand niet gevonden$", "Cannot read \"%1\": file not found"},
    {"^Kan \"(.*)\" niet lezen: geen gewoon bestand$", "Cannot read \"%1\": not a regular file"},
    {"^Kan \"(.*)\" niet lezen: (.*)$", "Cannot read \"%1\": %2"},
    {"^\"(.*)\" is groter dan (\\d+) MiB; de rest is niet gelezen$",
     "\"%1\" is larger than %2 MiB; the rest was not read"},
    {"^regel van (\\d+) tekens overgeslagen, verwacht (\\d+)$",
     "line of %1 characters skipped, expected %2"},
    {"^regel van (\\d+) tekens overgeslagen, verwacht (\\d+) \\(opgeslagen als (UTF-\\d+)\\?\\)$",
     "line of %1 characters skipped, expected %2 (saved as %3?)"},
    {"^regel van (\\d+) tekens overgeslagen, verwacht (\\d+) \\(kolommen verschoven\\)$",
     "line of %1 characters skipped, expected %2 (columns shifted)"},
};

QString Meld_Taal(const QString &st, uint8_t taal)
{
    if (taal != 2)
        return st;
    // Compiled once, in the order of ar_meld, so that one index serves both. The option lets a dot
    // match a line break inside a quoted name or line too.
    static const std::vector<QRegularExpression> ar_re = [] {
        std::vector<QRegularExpression> re;
        for (const auto &m : ar_meld)
            re.emplace_back(QString::fromUtf8(m.nl),
                            QRegularExpression::DotMatchesEverythingOption);
        return re;
    }();
    // The first match wins, so a specific pattern must stand before a general one: "bestand niet
    // gevonden" also fits the pattern for any other reason, which would leave that reason in
    // Dutch.
    for (size_t i = 0; i < ar_re.size(); ++i) {
        const QRegularExpressionMatch m = ar_re[i].match(st);
        if (!m.hasMatch())
            continue;
        QString en = QString::fromUtf8(ar_meld[i].en);
        // Filled in one pass, so that a line holding "%2" stays as it is.
        QString uit;
        for (qsizetype k = 0; k < en.size(); ++k) {
            if (en.at(k) == QLatin1Char('%') && k + 1 < en.size() && en.at(k + 1).isDigit()) {
                // "Meer dan 500 personen" has 500 as group 1, which gives "More than 500 persons".
                uit += m.captured(en.at(k + 1).digitValue());
                ++k;
            } else {
                uit += en.at(k);
            }
        }
        return uit;
    }
    // A message without a pattern stays in Dutch.
    return st;
}
