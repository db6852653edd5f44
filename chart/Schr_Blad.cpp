#include "chart/Schr_Blad.h"

#include "chart/Blad_Bron.h"
#include "common/Text_Kaar.h"

#include <QBuffer>
#include <QFileInfo>
#include <QSaveFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

bool Druk_Blad(Blad_Bron &bron, QPagedPaintDevice &dev)
{
    QPainter p;
    if (!p.begin(&dev))
        return false;
    // The painter counts in points from the printable part's corner.
    const qreal s = dev.logicalDpiX() / 72.0;
    const QSizeF blad = dev.pageLayout().paintRect(QPageLayout::Point).size();
    const int n = bron.Deel(blad);
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            dev.newPage();
        p.save();
        p.scale(s, s);
        bron.Teke(p, i);
        p.restore();
    }
    return p.end();
}

namespace {

// Where a writer's bytes go: a new or regular file through a QSaveFile, so
// that the old file stays until every byte is written; a device or pipe
// directly, checked when it is closed. The writers' streams pass over a
// short write (a full disk, a file size limit), so every write is checked
// here.
class Schr_Doel : public QIODevice
{
public:
    Schr_Doel(const QString &pad, QString *fout) : m_fout(fout)
    {
        const QFileInfo info(pad);
        if (info.exists() && !info.isFile() && !info.isDir())
            m_file = std::make_unique<QFile>(pad);
        else
            m_file = std::make_unique<QSaveFile>(pad);
    }
    // The device to write to; null with the reason when it cannot be opened.
    QIODevice *Open()
    {
        if (m_file->open(QIODevice::WriteOnly) && open(QIODevice::WriteOnly))
            return this;
        Fout(m_file->errorString());
        return nullptr;
    }
    // After the drawing: true when every byte reached the file. A drawing
    // that failed (goed false) is thrown away.
    bool Slot(bool goed)
    {
        auto *save = qobject_cast<QSaveFile *>(m_file.get());
        if (goed && m_reden.isEmpty()) {
            errno = 0;
            if (!m_file->flush())
                Reden();
            else if (save ? save->commit() : Sluit())
                return true;
            else
                m_reden = m_file->errorString();
        }
        // A QSaveFile is never closed: its destructor removes what was
        // written.
        if (save)
            save->cancelWriting();
        else
            m_file->close();
        return Fout(m_reden);
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 len) override
    {
        if (!m_reden.isEmpty())
            return -1;
        // A short write is tried again for the rest; the next try fails
        // with the system's reason.
        for (qint64 klaar = 0; klaar < len;) {
            errno = 0;
            const qint64 n = m_file->write(data + klaar, len - klaar);
            if (n <= 0) {
                Reden();
                return -1;
            }
            klaar += n;
        }
        return len;
    }

private:
    // Why the write just now failed: Qt's buffered file may lose the
    // system's reason of a write it retried, errno still holds it.
    void Reden()
    {
        m_reden = errno != 0 ? QString::fromLocal8Bit(std::strerror(errno)) : m_file->errorString();
        if (m_reden.isEmpty())
            m_reden = QStringLiteral("?");
    }
    bool Fout(const QString &st)
    {
        if (m_fout)
            *m_fout = st;
        return false;
    }
    bool Sluit()
    {
        // close() forgets an earlier error once its own flush went well.
        if (m_file->error() != QFileDevice::NoError)
            return false;
        m_file->close();
        return m_file->error() == QFileDevice::NoError;
    }
    std::unique_ptr<QFileDevice> m_file;
    QString *m_fout;
    QString m_reden; // why a write failed
};

// Made smaller to fit Png_Maxi, a chart must stay readable; a small width
// that was asked for is taken as it is.
bool Png_Klei(const QSizeF &heel, qreal s)
{
    const qreal maxi = std::min(Png_Maxi / heel.width(), Png_Maxi / heel.height());
    return s > maxi && maxi < Png_Mini;
}

} // namespace

QString Te_Klei(Blad_Bron &bron, const QString &pad, const QPageLayout &blad, int png_bree)
{
    const QString ext = QFileInfo(pad).suffix().toLower();
    if (ext == QLatin1String("pdf") && bron.Scha(blad.paintRect(QPageLayout::Point).size()) < Pdf_Mini)
        return Kaar_Text(KAAR_KLEI);
    if (ext == QLatin1String("png")) {
        const QSizeF heel = bron.Heel();
        if (Png_Klei(heel, png_bree > 0 ? png_bree / heel.width() : 300 / 72.0))
            return Kaar_Text(KAAR_PIXL).arg(Png_Maxi);
    }
    return QString();
}

bool Schr_Pdf(Blad_Bron &bron, const QString &pad, const QPageLayout &blad, const QString &st_titl,
              QString *fout)
{
    Schr_Doel doel(pad, fout);
    QIODevice *dev = doel.Open();
    if (!dev)
        return false;
    bool goed;
    {
        QPdfWriter pdf(dev);
        pdf.setTitle(st_titl);
        pdf.setCreator(QStringLiteral("Telgboek"));
        pdf.setResolution(1200);
        pdf.setPageLayout(blad);
        goed = Druk_Blad(bron, pdf);
    }
    return doel.Slot(goed);
}

bool Schr_Svg(Blad_Bron &bron, const QString &pad, const QString &st_titl, QString *fout)
{
    const QSizeF heel = bron.Heel();
    Schr_Doel doel(pad, fout);
    QIODevice *dev = doel.Open();
    if (!dev)
        return false;
    bool goed;
    {
        QSvgGenerator svg;
        svg.setOutputDevice(dev);
        svg.setTitle(st_titl);
        svg.setResolution(72);
        svg.setSize(heel.toSize());
        svg.setViewBox(QRectF(QPointF(0, 0), heel));
        QPainter p;
        goed = p.begin(&svg);
        if (goed) {
            bron.Teke_Heel(p);
            goed = p.end();
        }
    }
    return doel.Slot(goed);
}

bool Schr_Png(Blad_Bron &bron, const QString &pad, int dpi, int bree, QString *fout)
{
    const QSizeF heel = bron.Heel();
    qreal s = bree > 0 ? bree / heel.width() : dpi / 72.0;
    if (Png_Klei(heel, s)) {
        if (fout)
            *fout = Kaar_Text(KAAR_PIXL).arg(Png_Maxi);
        return false;
    }
    s = std::min({s, Png_Maxi / heel.width(), Png_Maxi / heel.height()});
    QImage beel((heel * s).toSize(), QImage::Format_RGB32);
    if (beel.isNull()) {
        if (fout)
            *fout = QStringLiteral("%1 x %2").arg(beel.width()).arg(beel.height());
        return false;
    }
    beel.fill(Qt::white);
    // Drawn at 72 dots an inch so that Kaar_Lett's points are the painter's
    // units; the file then says the resolution it has.
    beel.setDotsPerMeterX(2835);
    beel.setDotsPerMeterY(2835);
    {
        QPainter p(&beel);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.scale(s, s);
        bron.Teke_Heel(p);
    }
    const int dpm = qRound(s * 72 / 0.0254);
    beel.setDotsPerMeterX(dpm);
    beel.setDotsPerMeterY(dpm);
    // Made in memory first: when a write fails inside libpng, Qt's PNG
    // writer leaks its buffers, and our own writer names the reason anyway.
    QByteArray data;
    QBuffer buf(&data);
    if (!buf.open(QIODevice::WriteOnly) || !beel.save(&buf, "PNG")) {
        if (fout)
            *fout = QStringLiteral("PNG");
        return false;
    }
    Schr_Doel doel(pad, fout);
    QIODevice *dev = doel.Open();
    return dev && doel.Slot(dev->write(data) == data.size());
}

bool Schr_Best(Blad_Bron &bron, const QString &pad, const QPageLayout &blad, const QString &st_titl,
               int png_bree, QString *fout)
{
    const QString ext = QFileInfo(pad).suffix().toLower();
    if (ext == QLatin1String("pdf"))
        return Schr_Pdf(bron, pad, blad, st_titl, fout);
    if (ext == QLatin1String("svg"))
        return Schr_Svg(bron, pad, st_titl, fout);
    if (ext == QLatin1String("png"))
        return Schr_Png(bron, pad, 300, png_bree, fout);
    return false;
}

QPageLayout Papr_Blad(const QString &st_papr, bool bl_ligg)
{
    const QString n = st_papr.toLower();
    QPageSize maat;
    if (n == QLatin1String("a4"))
        maat = QPageSize(QPageSize::A4);
    else if (n == QLatin1String("a3"))
        maat = QPageSize(QPageSize::A3);
    else if (n == QLatin1String("a2"))
        maat = QPageSize(QPageSize::A2);
    else if (n == QLatin1String("a1"))
        maat = QPageSize(QPageSize::A1);
    else if (n == QLatin1String("a0") || n == QLatin1String("poster"))
        maat = QPageSize(QPageSize::A0);
    else if (n == QLatin1String("letter"))
        maat = QPageSize(QPageSize::Letter);
    else
        return QPageLayout();
    return QPageLayout(maat, bl_ligg ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}
