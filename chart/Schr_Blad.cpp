#include "chart/Schr_Blad.h"

#include "chart/Blad_Bron.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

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

bool Schr_Pdf(Blad_Bron &bron, const QString &pad, const QPageLayout &blad, const QString &st_titl)
{
    QPdfWriter pdf(pad);
    pdf.setTitle(st_titl);
    pdf.setCreator(QStringLiteral("Telgboek"));
    pdf.setResolution(1200);
    pdf.setPageLayout(blad);
    return Druk_Blad(bron, pdf);
}

bool Schr_Svg(Blad_Bron &bron, const QString &pad, const QString &st_titl)
{
    const QSizeF heel = bron.Heel();
    QSvgGenerator svg;
    svg.setFileName(pad);
    svg.setTitle(st_titl);
    svg.setResolution(72);
    svg.setSize(heel.toSize());
    svg.setViewBox(QRectF(QPointF(0, 0), heel));
    QPainter p;
    if (!p.begin(&svg))
        return false;
    bron.Teke_Heel(p);
    return p.end() && QFileInfo(pad).size() > 0;
}

bool Schr_Png(Blad_Bron &bron, const QString &pad, int dpi, int bree)
{
    const QSizeF heel = bron.Heel();
    qreal s = bree > 0 ? bree / heel.width() : dpi / 72.0;
    s = std::min({s, Png_Maxi / heel.width(), Png_Maxi / heel.height()});
    QImage beel((heel * s).toSize(), QImage::Format_RGB32);
    if (beel.isNull())
        return false;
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
    return beel.save(pad, "PNG");
}

bool Schr_Best(Blad_Bron &bron, const QString &pad, const QPageLayout &blad, const QString &st_titl,
               int png_bree)
{
    const QString ext = QFileInfo(pad).suffix().toLower();
    if (ext == QLatin1String("pdf"))
        return Schr_Pdf(bron, pad, blad, st_titl);
    if (ext == QLatin1String("svg"))
        return Schr_Svg(bron, pad, st_titl);
    if (ext == QLatin1String("png"))
        return Schr_Png(bron, pad, 300, png_bree);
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
