#include "family/Lees_Regl.h"

#include "family/Best_Pad.h"
#include "family/Open_Best.h"

#include <QFileInfo>

bool Lees_Regl::open(const QString &st_naam)
{
    m_gelz = 0;
    m_afgk = false;
    m_nr = 0;
    m_volg = 1;
    m_cr = false;
    const QString pad = Best_Pad(st_naam);
    if (pad.isEmpty()) {
        // Something else (a folder, a pipe, a link to a device) may stand
        // under the very name; a name that leads elsewhere is not looked at.
        const QString pad_los = QString(st_naam).replace(QLatin1Char('\\'), QLatin1Char('/'));
        const bool bl_iets = Best_Veil(st_naam) && QFileInfo(pad_los).exists();
        m_fout = bl_iets ? QStringLiteral("geen gewoon bestand") : QStringLiteral("bestand niet gevonden");
        return false;
    }
    return Open_Best(m_file, pad, m_fout);
}

// Up to MAX_REGL bytes of the line, with its line end when it fits.
QByteArray Lees_Regl::Lees_Stuk()
{
    if (m_buf.isEmpty())
        m_buf.resize(MAX_REGL + 2);
    const qint64 n = m_file.readLine(m_buf.data(), MAX_REGL + 2);
    return n > 0 ? QByteArray(m_buf.constData(), n) : QByteArray();
}

// Every CR that no LF follows starts a line for an editor; a CR LF may be
// split over two pieces.
void Lees_Regl::Tel_Cr(const QByteArray &stuk)
{
    if (m_cr && !stuk.startsWith('\n'))
        ++m_volg;
    for (qsizetype i = stuk.indexOf('\r'); i >= 0; i = stuk.indexOf('\r', i + 1))
        if (i + 1 < stuk.size() && stuk.at(i + 1) != '\n')
            ++m_volg;
    m_cr = stuk.endsWith('\r');
}

QString Lees_Regl::readLine()
{
    if (atEnd())
        return QString();
    m_nr = m_volg++;
    QByteArray regl = Lees_Stuk();
    Tel_Cr(regl);
    qint64 lang = regl.size();
    if (!regl.endsWith('\n')) {
        // Skip the rest of an overlong line.
        while (!m_file.atEnd() && m_gelz + lang <= MAX_BEST) {
            const QByteArray rest = Lees_Stuk();
            Tel_Cr(rest);
            lang += rest.size();
            if (rest.isEmpty() || rest.endsWith('\n'))
                break;
        }
        regl.truncate(MAX_REGL);
    }
    m_gelz += lang;
    if (m_gelz > MAX_BEST)
        m_afgk = true;
    if (regl.endsWith('\n'))
        regl.chop(1);
    if (regl.endsWith('\r'))
        regl.chop(1);
    return m_deco.decode(regl);
}
