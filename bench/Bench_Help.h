// What the benchmarks share: figures handed from a child process to the
// one that drives it, peak memory, the main window started as a user
// starts it, and the timing of the person lists.
#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class TForm_Hoof;

// A memory field of /proc/self/status in kB ("VmRSS:", "VmHWM:"), 0 when
// it cannot be read.
long Stat_Kb(const char *veld);
// The peak resident memory of this program in kB (VmHWM: unlike the
// resource usage, it does not carry the peak of the process that started
// it).
long Piek_Kb();

// A line the driving process collects: "=name value".
void Geef(const char *naam, double waarde);

// Runs this program with the arguments and collects its "=name value"
// lines; the other lines are passed on.
QMap<QString, double> Kind(const QStringList &args);

// The main window on the family in the folder map, shown and started; the
// loaders' messages are printed.
TForm_Hoof *Open_Hoof(const QString &map);

// A bare main window of the main window's size, shown: the time since
// the program started (W) and its peak memory (W_kb), handed on with Geef.
int Kale_Vens(double ms_sinds_begn);

// One person list or the search, opened and scrolled to its last row,
// against its floor: sorting the same rows' texts. Median milliseconds of
// the runs.
struct Lijs_Meet {
    QString wat;
    int rijen = 0;
    double ms = 0, vloer = 0;
};
// The five lists of the loaded family and a search for st_zoek (which the
// surnames must hold, in any letter case), each the median of ronden runs.
QList<Lijs_Meet> Meet_Lijs(TForm_Hoof &hoof, const QString &st_zoek, int ronden);

// A table of figures: what, figure, floor, goal, met.
void Tabl_Kop();
void Tabl_Rij(const QString &wat, const QString &fig, const QString &vloer, const QString &doel, bool ok);
// Milliseconds, with two decimals below 10.
QString Ms(double ms);
