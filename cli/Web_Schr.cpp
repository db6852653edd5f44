#include "cli/Web_Schr.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

// The list of the files a run made, with the source of each picture.
static const QString st_lijs = QStringLiteral(".telgboek-web");

Web_Schr::Web_Schr(const QString &uit) : m_uit(QDir::cleanPath(uit)) {}

bool Web_Schr::Begn(QString &fout)
{
    if (!QDir().mkpath(m_uit)) {
        fout = QStringLiteral("kan de map niet maken");
        return false;
    }
    QFile lijs(Pad(st_lijs));
    if (lijs.open(QIODevice::ReadOnly)) {
        for (const QByteArray &regl : lijs.readAll().split('\n')) {
            const QList<QByteArray> deel = regl.split('\t');
            const QString rel = QString::fromUtf8(deel.at(0));
            // Only names that stay inside the folder are ever removed.
            if (!rel.isEmpty() && !rel.startsWith(QLatin1Char('/')) && !rel.contains(QLatin1String("..")))
                m_oud.insert(rel, deel.size() > 1 ? QString::fromUtf8(deel.at(1)) : QString());
        }
    }
    m_mapn.insert(QString());
    return true;
}

bool Web_Schr::Maak_Map(const QString &rel)
{
    const QString map = rel.section(QLatin1Char('/'), 0, -2);
    if (m_mapn.contains(map))
        return true;
    if (!QDir(m_uit).mkpath(map))
        return false;
    m_mapn.insert(map);
    return true;
}

bool Web_Schr::Schr(const QString &rel, const QByteArray &data, const QString &sleu)
{
    m_nieu.insert(rel, sleu);
    m_stat.byte += data.size();
    if (rel.endsWith(QLatin1String(".html")) && data.size() > m_stat.groot) {
        m_stat.groot = data.size();
        m_stat.st_groot = rel;
    }
    const QString pad = Pad(rel);
    QFile oud(pad);
    if (oud.size() == data.size() && oud.open(QIODevice::ReadOnly) && oud.readAll() == data) {
        ++m_stat.gelk;
        return true;
    }
    oud.close();
    QSaveFile file(pad);
    if (!Maak_Map(rel) || !file.open(QIODevice::WriteOnly) || file.write(data) != data.size()
        || !file.commit()) {
        m_fout.append(QStringLiteral("%1: kan niet schrijven: %2").arg(pad, file.errorString()));
        return false;
    }
    ++m_stat.schr;
    return true;
}

bool Web_Schr::Hou(const QString &rel, const QString &sleu)
{
    const auto oud = m_oud.constFind(rel);
    if (oud == m_oud.constEnd() || oud.value() != sleu)
        return false;
    const QFileInfo info(Pad(rel));
    if (!info.isFile())
        return false;
    m_nieu.insert(rel, sleu);
    m_stat.byte += info.size();
    ++m_stat.gelk;
    return true;
}

bool Web_Schr::Slot()
{
    for (auto i = m_oud.constBegin(); i != m_oud.constEnd(); ++i) {
        if (m_nieu.contains(i.key()))
            continue;
        if (QFile::remove(Pad(i.key())))
            ++m_stat.weg;
        else if (QFileInfo::exists(Pad(i.key())))
            m_fout.append(QStringLiteral("%1: kan niet verwijderen").arg(Pad(i.key())));
    }
    QStringList namn = m_nieu.keys();
    std::sort(namn.begin(), namn.end());
    QByteArray lijs;
    for (const QString &rel : namn)
        lijs += rel.toUtf8() + '\t' + m_nieu.value(rel).toUtf8() + '\n';
    return Schr(st_lijs, lijs) && m_fout.isEmpty();
}
