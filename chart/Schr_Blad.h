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

// Pages of the layout's size; for wall charts on one sheet, a page of any
// size. The text stays text, in embedded fonts.
bool Schr_Pdf(Blad_Bron &bron, const QString &pad, const QPageLayout &blad,
              const QString &st_titl = QString());
bool Schr_Svg(Blad_Bron &bron, const QString &pad, const QString &st_titl = QString());
// At dpi dots an inch, or bree pixels wide when bree > 0. A picture that
// would be larger than Png_Maxi on a side is made smaller to fit.
bool Schr_Png(Blad_Bron &bron, const QString &pad, int dpi = 300, int bree = 0);
constexpr int Png_Maxi = 20000;

// By the extension: .pdf, .svg or .png (any letter case); false for any
// other, or when the file cannot be written.
bool Schr_Best(Blad_Bron &bron, const QString &pad, const QPageLayout &blad,
               const QString &st_titl = QString(), int png_bree = 0);

// A page layout of the paper's name ("A4", "A3", "A0", "letter", "poster"
// for A0), with 10 mm margins; invalid for an unknown name.
QPageLayout Papr_Blad(const QString &st_papr, bool bl_ligg);
