// Writing what goes on paper: pages onto a PDF or a printer, the whole on
// one sheet as SVG or PNG, and the choice by the file's extension.
#pragma once

#include <QPageLayout>
#include <QString>

class Blad_Bron;
class QPagedPaintDevice;

// Every page, laid out for the device's printable part; false when the
// device cannot be painted on.
bool Druk_Blad(Blad_Bron &bron, QPagedPaintDevice &dev);

// The writers below replace the file at pad only when all of it was
// written; a device (/dev/stdout) is written directly and checked at its
// close. On failure they return false with the reason in *fout, and the
// file stays as it was (or absent).

// Pages of the layout's size; for wall charts on one sheet, a page of any
// size. The text stays text, in embedded fonts.
bool Schr_Pdf(Blad_Bron &bron, const QString &pad, const QPageLayout &blad,
              const QString &st_titl = QString(), QString *fout = nullptr);
bool Schr_Svg(Blad_Bron &bron, const QString &pad, const QString &st_titl = QString(),
              QString *fout = nullptr);
// At dpi dots an inch, or bree pixels wide when bree > 0. A picture that
// would be larger than Png_Maxi on a side is made smaller to fit, but not
// below Png_Mini pixels a point (72 dots an inch, a name in a box then some
// 8 pixels high): such a chart is not written.
bool Schr_Png(Blad_Bron &bron, const QString &pad, int dpi = 300, int bree = 0,
              QString *fout = nullptr);
constexpr int Png_Maxi = 20000;
constexpr qreal Png_Mini = 1.0;

// Why the file Schr_Best would write at pad is of no use, or empty: a chart
// shrunk below Pdf_Mini of its size to fit one page of a PDF, a PNG made
// smaller than Png_Mini to fit Png_Maxi.
QString Te_Klei(Blad_Bron &bron, const QString &pad, const QPageLayout &blad, int png_bree = 0);
constexpr qreal Pdf_Mini = 0.25;

// By the extension: .pdf, .svg or .png (any letter case); false for any
// other, or when the file cannot be written.
bool Schr_Best(Blad_Bron &bron, const QString &pad, const QPageLayout &blad,
               const QString &st_titl = QString(), int png_bree = 0, QString *fout = nullptr);

// A page layout of the paper's name ("A4", "A3", "A0", "letter", "poster"
// for A0), with 10 mm margins; invalid for an unknown name.
QPageLayout Papr_Blad(const QString &st_papr, bool bl_ligg);
