/*
 * Lists the files of a generated site and checks the links between its pages. Test_Link takes the
 * pages from Site_Best, tests each target first for leaving the site, then for its file, then for
 * the element named after the "#", and reports only the first failure of a link. Pages and their
 * ids are read on first use and kept until the call ends.
 */
#include "Web_Link.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

QStringList Site_Best(const QString &wort)
{
    QStringList best;
    QDirIterator it(wort, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        best << QDir(wort).relativeFilePath(it.next());
    // Gives the same order whatever order the file system lists.
    best.sort();
    return best;
}

QStringList Test_Link(const QString &wort)
{
    static const QRegularExpression link(QStringLiteral("(?:href|src)=\"([^\"]*)\""));
    // The space in front keeps attributes such as data-id from counting.
    static const QRegularExpression id(QStringLiteral(" id=\"([^\"]*)\""));
    QHash<QString, QSet<QString>> ids; // file -> its ids, read once
    QHash<QString, QString> tekst;
    const auto Lees = [&](const QString &pad) -> const QString & {
        auto t = tekst.find(pad);
        if (t == tekst.end()) {
            QFile f(pad);
            f.open(QIODevice::ReadOnly);
            t = tekst.insert(pad, QString::fromUtf8(f.readAll()));
        }
        return *t;
    };
    QStringList fout;
    for (const QString &rel : Site_Best(wort)) {
        if (!rel.endsWith(QLatin1String(".html")))
            continue;
        const QString pad = wort + QLatin1Char('/') + rel;
        // A copy, because reading a target later can rehash tekst and move what Lees returned.
        const QString html = Lees(pad);
        auto m = link.globalMatch(html);
        while (m.hasNext()) {
            const QString doel = m.next().captured(1);
            if (doel.contains(QLatin1Char(':')) || doel.startsWith(QLatin1Char('/'))) {
                fout << rel + QStringLiteral(": outside the site: ") + doel;
                continue;
            }
            // "b.html#x" splits into "b.html" and "x"; "#x" leaves the name empty, which means the
            // page itself.
            const QString best = doel.section(QLatin1Char('#'), 0, 0);
            const QString frag = doel.section(QLatin1Char('#'), 1);
            const QString naar = QDir::cleanPath(QFileInfo(pad).path() + QLatin1Char('/')
                                                 + (best.isEmpty() ? QFileInfo(pad).fileName() : best));
            // The closing slash keeps a neighbour such as "site2" from passing as part of "site".
            if (!naar.startsWith(QDir::cleanPath(wort) + QLatin1Char('/')) || !QFileInfo(naar).isFile()) {
                fout << rel + QStringLiteral(": no file: ") + doel;
                continue;
            }
            if (frag.isEmpty())
                continue;
            auto i = ids.find(naar);
            if (i == ids.end()) {
                QSet<QString> set;
                auto n = id.globalMatch(Lees(naar));
                while (n.hasNext())
                    set.insert(n.next().captured(1));
                i = ids.insert(naar, set);
            }
            if (!i->contains(frag))
                fout << rel + QStringLiteral(": no element: ") + doel;
        }
    }
    return fout;
}
