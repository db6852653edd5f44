/*
 * Makes the help and usage errors of a command line in Dutch or English, and filters one Qt
 * warning from the message stream. Each text is chosen by by_hulp at the moment it is made, so
 * by_hulp has to be set before Hulp_Opti describes the options and stay the same until Hulp_Text
 * translates the headings around them. Args gives the list that Hulp_Taal can search without a
 * parser.
 */
#include "common/Hulp_Text.h"

#include <QCommandLineParser>
#include <QRegularExpression>

uint8_t by_hulp = 1;

uint8_t Hulp_Taal(const QStringList &args)
{
    // Starts at 1 because entry 0 is the program's own name. The first --lang that has a value
    // decides; a --lang at the very end has none and leaves Dutch.
    for (int i = 1; i < args.size(); ++i) {
        const QString &a = args.at(i);
        if (a == QLatin1String("--"))
            break;
        if (a == QLatin1String("--lang") && i + 1 < args.size())
            return args.at(i + 1) == QLatin1String("en") ? 2 : 1;
        if (a.startsWith(QLatin1String("--lang=")))
            return a.mid(7) == QLatin1String("en") ? 2 : 1;
    }
    return 1;
}

uint8_t Omgv_Taal()
{
    for (const char *naam : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString st = qEnvironmentVariable(naam);
        // A variable that is set but empty counts as not set. "en_US.UTF-8" gives 2; "C" gives 1
        // and ends the search.
        if (!st.isEmpty())
            return st.startsWith(QLatin1String("en")) ? 2 : 1;
    }
    return 1;
}

QString Hulp(const char *nl, const char *en)
{
    return QString::fromUtf8(by_hulp == 2 ? en : nl);
}

void Hulp_Opti(QCommandLineParser &pars)
{
    pars.addOption({{QStringLiteral("h"), QStringLiteral("help")},
                    Hulp("toont deze hulp", "shows this help")});
    pars.addOption({{QStringLiteral("v"), QStringLiteral("version")},
                    Hulp("toont de versie", "shows the version")});
}

QString Hulp_Text(const QCommandLineParser &pars, const QString &st_prog)
{
    QString st = pars.helpText();
    // Qt names the program by the path it was started by, or without an
    // application object by a placeholder.
    const qsizetype naam = st.indexOf(QLatin1Char(' ')) + 1;
    // In "Usage: ./bin/x [options]" the name runs from place 7 up to " [options]", so a path with
    // spaces is replaced whole. This has to come before " [options]" is translated below.
    const qsizetype eind = st.indexOf(QLatin1String(" [options]"), naam);
    if (naam > 0 && eind > naam)
        st.replace(naam, eind - naam, st_prog);
    if (by_hulp == 2)
        return st;
    // Qt writes these headings in English whatever the options say.
    static const struct {
        const char *en, *nl;
    } ar_kop[] = {{"Usage: ", "Gebruik: "}, {"Options:\n", "Opties:\n"},
                  {"Arguments:\n", "Argumenten:\n"}};
    for (const auto &k : ar_kop) {
        const QString en = QString::fromLatin1(k.en);
        if (st.startsWith(en))
            st.replace(0, en.size(), QString::fromLatin1(k.nl));
        // Only a heading at the start of a line is replaced, so the same word within an option's
        // description stays.
        st.replace(QLatin1Char('\n') + en, QLatin1Char('\n') + QString::fromLatin1(k.nl));
    }
    return st.replace(QStringLiteral(" [options]"), QStringLiteral(" [opties]"));
}

QString Hulp_Fout(const QCommandLineParser &pars)
{
    const QStringList onbk = pars.unknownOptionNames();
    if (!onbk.isEmpty())
        return Hulp("onbekende optie: ", "unknown option: ") + onbk.join(QStringLiteral(", "));
    // For "Missing value after '--lang'" the captures are Missing and --lang. An error of another
    // form is returned in Qt's own words.
    static const QRegularExpression waar(QStringLiteral("^(Missing|Unexpected) value after '(.*)'"));
    const QRegularExpressionMatch m = waar.match(pars.errorText());
    if (!m.hasMatch())
        return pars.errorText();
    return (m.captured(1) == QLatin1String("Missing")
                ? Hulp("geen waarde na %1", "no value after %1")
                : Hulp("%1 neemt geen waarde", "%1 takes no value"))
        .arg(m.captured(2));
}

QStringList Args(int argc, char **argv)
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return args;
}

namespace {
QtMessageHandler vori = nullptr;

void Filt(QtMsgType type, const QMessageLogContext &plek, const QString &st)
{
    if (type == QtWarningMsg && st.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    vori(type, plek, st);
}
} // namespace

void Stil_Qt()
{
    // Installing twice would store Filt as its own predecessor, and passing a message on would
    // then never end.
    if (!vori)
        vori = qInstallMessageHandler(Filt);
}
