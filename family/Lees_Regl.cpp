#include "family/Lees_Regl.h"

#include "family/Best_Pad.h"
#include "family/Open_Best.h"

#include <QFileInfo>
#include <cstring>

static qint64 g_max_best = 0;

qint64 Lees_Regl::Max_Best()
{
    return g_max_best > 0 ? g_max_best : qint64(16) << 30;
}

void Lees_Regl::Zet_Max_Best(qint64 max)
{
    g_max_best = max;
}

bool Lees_Regl::open(const QString &st_map, const QString &st_naam, const Fami *fa)
{
    m_gelz = 0;
    m_afgk = false;
    m_nr = 0;
    m_volg = 1;
    m_cr = false;
    const QString pad = Best_Pad(st_map, st_naam, fa);
    if (pad.isEmpty()) {
        // Something else (a folder, a pipe, a link to a device) may stand
        // under the very name; a name that leads elsewhere is not looked at.
        const QString pad_los = st_map + QLatin1Char('/') + QString(st_naam).replace(QLatin1Char('\\'), QLatin1Char('/'));
        const bool bl_iets = Best_Veil(st_naam) && QFileInfo(pad_los).exists();
        m_fout = bl_iets ? QStringLiteral("geen gewoon bestand") : QStringLiteral("bestand niet gevonden");
        return false;
    }
    return Open_Best(m_file, pad, m_fout) && Kies_Code();
}

namespace {

// How far a valid UTF-8 sequence in p[0..n) reaches: the number of bytes
// checked, or -1 at the first invalid byte. A sequence cut off at the end
// is left unchecked (the bytes before it are counted), so that the next
// piece of the file can complete it.
qsizetype Utf8_Geld(const unsigned char *p, qsizetype n, bool &hoog)
{
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        hoog = true;
        int lang;
        unsigned char min2 = 0x80, max2 = 0xBF; // the second byte's range
        if (c >= 0xC2 && c <= 0xDF) {
            lang = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            lang = 3;
            if (c == 0xE0)
                min2 = 0xA0; // no overlong forms
            else if (c == 0xED)
                max2 = 0x9F; // no surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            lang = 4;
            if (c == 0xF0)
                min2 = 0x90;
            else if (c == 0xF4)
                max2 = 0x8F; // nothing past U+10FFFF
        } else {
            return -1;
        }
        for (int k = 1; k < lang; ++k) {
            if (i + k >= n)
                return i;
            const unsigned char d = p[i + k];
            if (k == 1 ? d < min2 || d > max2 : d < 0x80 || d > 0xBF)
                return -1;
        }
        i += lang;
    }
    return i;
}

} // namespace

// Decides the file's encoding from its bytes, then reads on from its start
// (behind a byte order mark).
bool Lees_Regl::Kies_Code()
{
    static const char bom[] = "\xEF\xBB\xBF";
    const QByteArray begn = m_file.peek(3);
    m_utf8 = begn == QByteArray(bom, 3);
    if (m_utf8) {
        m_file.skip(3);
    } else {
        bool hoog = false, geld = true;
        QByteArray stuk(256 * 1024, Qt::Uninitialized);
        qsizetype rest = 0; // the start of a sequence the last piece cut off
        qint64 gelz = 0;
        while (geld && gelz < Max_Best()) {
            const qint64 n = m_file.read(stuk.data() + rest, stuk.size() - rest);
            if (n <= 0)
                break;
            gelz += n;
            const qsizetype lang = rest + qsizetype(n);
            const qsizetype goed =
                Utf8_Geld(reinterpret_cast<const unsigned char *>(stuk.constData()), lang, hoog);
            if (goed < 0 || lang - goed >= 4) {
                geld = false;
                break;
            }
            rest = lang - goed;
            std::memmove(stuk.data(), stuk.constData() + goed, size_t(rest));
        }
        // A sequence still open at the end of the file is no UTF-8.
        m_utf8 = geld && hoog && (rest == 0 || gelz >= Max_Best());
        if (!m_file.seek(0)) {
            m_fout = m_file.errorString();
            return false;
        }
    }
    // Each line is decoded on its own: a line cut at the cap must not carry
    // half a character into the next.
    m_deco = m_utf8 ? QStringDecoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless)
                    : QStringDecoder("windows-1252", QStringConverter::Flag::Stateless);
    return true;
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
        while (!m_file.atEnd() && m_gelz + lang <= Max_Best()) {
            const QByteArray rest = Lees_Stuk();
            Tel_Cr(rest);
            lang += rest.size();
            if (rest.isEmpty() || rest.endsWith('\n'))
                break;
        }
        regl.truncate(MAX_REGL);
    }
    m_gelz += lang;
    if (m_gelz > Max_Best())
        m_afgk = true;
    if (regl.endsWith('\n'))
        regl.chop(1);
    if (regl.endsWith('\r'))
        regl.chop(1);
    m_ruw = regl;
    QString st = m_deco.decode(regl);
    // The Windows-1252 decoder reserves two characters for every byte, and
    // the loaders keep every line they take.
    if (!m_utf8)
        st.squeeze();
    return st;
}
