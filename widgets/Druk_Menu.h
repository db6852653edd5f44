// Printing and saving from a window: Ctrl+P opens a print preview with
// paper size, orientation and printer, Ctrl+S saves as PDF, SVG or PNG by the
// file's extension, and the window's context menu offers both (and, for
// charts, "met foto's"). What goes on paper is made at the moment of the
// command, from what the window shows then.
#pragma once

#include "chart/Blad_Bron.h"

#include <QObject>
#include <QPageLayout>
#include <functional>
#include <memory>

class QAction;
class QTableView;
class QWidget;

class Druk_Menu : public QObject
{
    Q_OBJECT
public:
    using Maak = std::function<std::unique_ptr<Blad_Bron>(bool bl_foto)>;
    // bl_kaar: a chart, whose photographs may go along, and which goes on
    // landscape paper when it is wider than high.
    // naam: the document's name, and the file's at first, when asked.
    Druk_Menu(QWidget *vens, Maak maak, bool bl_kaar, std::function<QString()> naam);

    // Renews the texts in the current language.
    void Taal();
    // The preview, modal.
    void Druk();
    // The save dialog, then the file.
    void Opsl();
    // The file the save dialog offers: the document's name as a file name
    // in the home folder, with ".pdf".
    QString Opsl_Naam() const;
    // Writes the file pad, its kind by its extension; false, after a
    // message box, when it cannot be written.
    bool Opsl_Best(const QString &pad);
    // The paper for what follows; by default A4, landscape for a chart
    // wider than high.
    void Zet_Blad(const QPageLayout &blad) { m_blad = blad; }
    std::unique_ptr<Blad_Bron> Bron() const;

    QAction *Act_Druk, *Act_Opsl, *Act_Foto = nullptr;

private:
    QPageLayout Blad(Blad_Bron &bron) const;

    QWidget *m_vens;
    Maak m_maak;
    bool m_kaar;
    std::function<QString()> m_naam;
    QPageLayout m_blad;
};

// A document's name as a file name that every common file system takes
// (FAT and exFAT on a USB stick, NTFS, ext4, APFS): no : \ / * ? " < > | nor
// control characters, no dot or blank at the end, no name Windows keeps for
// a device, at most 200 bytes in UTF-8; "Telgboek" when nothing is left.
QString Veil_Naam(const QString &naam);

// Printing and saving for a window whose content is the grid: one table
// under the title titl() gives at the moment of the command.
Druk_Menu *Druk_Grid(const Fami &fa, QWidget *vens, const QTableView *grid, std::function<QString()> titl);

// A grid as a table for paper: its headers, its column widths, its cells,
// and its rows marked as on screen (a bold font or a background).
rd_tabl Tabl_Grid(const QTableView *grid);
