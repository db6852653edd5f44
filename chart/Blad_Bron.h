// What goes on paper or into a file: laid out anew for each paper size, in
// points from the top-left of the printable part of a page.
#pragma once

#include "family/Unit_Fami.h"

#include "chart/Kaar_Geom.h"

#include <QSizeF>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QFontMetricsF;
class QPainter;

class Blad_Bron
{
public:
    virtual ~Blad_Bron() = default;
    // Lays out for pages whose printable part is blad; the number of pages.
    virtual int Deel(const QSizeF &blad) = 0;
    // Page nr, from 0, after Deel.
    virtual void Teke(QPainter &p, int nr) = 0;
    // The whole on one sheet of its own size, for SVG and PNG.
    virtual QSizeF Heel() = 0;
    virtual void Teke_Heel(QPainter &p) = 0;
    // The scale of the drawing on pages whose printable part is blad: below
    // 1 when it is shrunk to fit.
    virtual qreal Scha(const QSizeF &) const { return 1; }
};

// A table on paper: an optional heading above it, a header row repeated on
// every page it spans, rows that are never cut across pages (a text wraps
// within its cell), marked rows bold on a tint as on screen.
struct rd_tabl {
    QString st_kop;
    QStringList ar_kolm;        // no header row when empty
    std::vector<qreal> ar_bree; // relative widths, one per column
    std::vector<QStringList> ar_rij;
    std::vector<bool> ar_merk; // per row; missing rows are not marked
};

// Tables one after another, with the title on every page and a footer of
// st_voet and the page number "3 / 12".
class Tabl_Bron : public Blad_Bron
{
public:
    Tabl_Bron(QString st_titl, QString st_voet, std::vector<rd_tabl> ar_tabl);
    int Deel(const QSizeF &blad) override;
    void Teke(QPainter &p, int nr) override;
    QSizeF Heel() override;
    void Teke_Heel(QPainter &p) override;

private:
    struct rd_stuk {
        size_t tabl;
        int van, tot;
    };
    // The layout for pages bree wide and at most hoog high (0: one page).
    void Zet(qreal bree, qreal hoog);
    qreal Hoog_Rij(const QFontMetricsF &fm, const rd_tabl &t, const QStringList &rij) const;
    qreal Teke_Rij(QPainter &p, const rd_tabl &t, const QStringList &rij, qreal y, qreal h,
                   bool kop, bool merk) const;
    void Teke_Blad(QPainter &p, int nr, qreal hoog) const;

    QString m_titl, m_voet;
    std::vector<rd_tabl> m_tabl;
    std::vector<std::vector<qreal>> m_hoog; // height of each row, per table
    std::vector<qreal> m_kolm;              // height of each table's header row
    std::vector<std::vector<rd_stuk>> m_blad;
    qreal m_bree = 0, m_blad_hoog = 0;
};

// A tile of a chart on one page: the part of the chart it shows (cut edges
// widened by the overlap that keeps boxes whole), the cut lines that get
// crop marks, and its label, row letter and column number ("B3").
struct rd_tegl {
    QRect rect;
    QRect kern; // from cut to cut
    QString st_naam;
    std::vector<int> ar_vak, ar_lijn; // the boxes and lines that meet rect
};

// The cuts of one direction over a chart of length lang: positions
// 0 = c0 < c1 < ... < cn = lang, each with the overlap m around it, so that
// the tile from c(i) - m(i) to c(i+1) + m(i+1) fits blad. A cut falls
// between boxes (iv: their extents) where that is possible; where it must
// cross boxes, the overlap holds each such box whole on both sides.
struct rd_snee {
    int c, m;
};
std::vector<rd_snee> Snee_As(std::vector<std::pair<int, int>> iv, int lang, int blad);

// The tiles of a chart on pages of printable size blad (less the label's
// band), row by row; tiles that show nothing are left out.
std::vector<rd_tegl> Deel_Tegl(const rd_kaar &kaar, const QSizeF &blad);

// A chart: on one page, scaled to fit, or tiled over pages at its own size
// with an index of every person and the pages where the person stands whole.
class Kaar_Bron : public Blad_Bron
{
public:
    Kaar_Bron(const Fami &fa, rd_kaar kaar, QString st_titl, QString st_voet, bool bl_foto, bool bl_tegl);
    int Deel(const QSizeF &blad) override;
    void Teke(QPainter &p, int nr) override;
    QSizeF Heel() override;
    void Teke_Heel(QPainter &p) override;
    qreal Scha(const QSizeF &blad) const override;

    const std::vector<rd_tegl> &Tegl() const { return m_tegl; }
    // The index's rows: name, years, pages; after Deel of a tiled chart.
    const rd_tabl *Indx() const;

private:
    rd_kaar m_kaar;
    QString m_titl, m_voet;
    bool m_foto, m_wand;
    const Fami &fa;
    QSizeF m_blad;
    std::vector<rd_tegl> m_tegl;
    std::unique_ptr<Tabl_Bron> m_indx;
    rd_tabl m_indx_tabl;
    int m_indx_blad = 0;
};
