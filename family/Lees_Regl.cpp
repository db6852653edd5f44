#include "family/Lees_Regl.h"

#include "family/Best_Pad.h"

#include <QFileInfo>

bool Lees_Regl::open(const QString &st_naam)
{
    const QString pad = Best_Pad(st_naam);
    if (pad.isEmpty()) {
        m_fout = QStringLiteral("bestand niet gevonden");
        return false;
    }
    m_file.setFileName(pad);
    if (!m_file.open(QIODevice::ReadOnly)) {
        m_fout = m_file.errorString();
        return false;
    }
    // A folder or device opens but does not read like a file.
    if (!QFileInfo(pad).isFile()) {
        m_file.close();
        m_fout = QStringLiteral("geen gewoon bestand");
        return false;
    }
    return true;
}

QString Lees_Regl::readLine()
{
    QByteArray regl = m_file.readLine();
    if (regl.endsWith('\n'))
        regl.chop(1);
    if (regl.endsWith('\r'))
        regl.chop(1);
    return m_deco.decode(regl);
}
