// Small family folders for the tests: a temporary working directory with
// files written the way the family's Windows machine writes them.
#pragma once

#include "family/Lees_Fami.h"
#include "family/Unit_Fami.h"

#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <atomic>
#include <thread>

class Fixt_Dir
{
public:
    Fixt_Dir();  // makes the folder the working directory
    ~Fixt_Dir(); // and goes back

    // Writes lines in Windows-1252 with CR LF (or LF); a "/" in the name
    // makes the folders.
    void Schr(const QString &naam, const QStringList &regels, bool crlf = true) const;
    void Schr_Data(const QString &naam, const QByteArray &data) const;
    QString pad() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_oud;
};

// A named pipe in the folder. Whatever opens it for reading waits for a
// writer: a guard then opens the writing end, so that the reader goes on
// and the test fails instead of hanging, and records that it happened.
class Fixt_Pijp
{
public:
    Fixt_Pijp(const Fixt_Dir &dir, const QString &naam);
    ~Fixt_Pijp();
    bool Geopend() const { return m_geop; }

private:
    QByteArray m_pad;
    std::atomic<bool> m_stop{false}, m_geop{false};
    std::thread m_wacht;
};

struct Pers_Velden {
    QString code, naam, doop, roep, gesl, gebo, gbpl, wnpl, over, ovpl, telf, mail;
};

// A person line of 225 characters, each field padded to its columns.
QString Pers_Regl(const Pers_Velden &p);
// A partnership line of 159 characters.
QString Part_Regl(const QString &cod1, const QString &cod2, const QString &trbg = QString(),
                  const QString &trpl = QString(), const QString &tren = QString(),
                  const QString &wnpl = QString(), const QStringList &kind = QStringList());

// Writes "Pers.txt" and "Part.txt" (each behind a header line), loads them
// with the parent pass and returns the loaders' messages.
QStringList Laad_Fami(const Fixt_Dir &dir, const QStringList &pers, const QStringList &part);

// The family the last Laad_Fami or Laad_Map read; an empty one before and
// after Wis_Stat.
Fami_Ptr Fixt_Fami();
inline const Fami &Fa()
{
    return *Fixt_Fami();
}
// A family without persons in the folder map: for the windows that only
// read its other files.
Fami_Ptr Lege_Fami(const QString &map);
// Reads the family of the folder map as the viewer does, for Fa(); the
// loaders' messages.
QStringList Laad_Map(const QString &map);
// Gives a main window the family last read, if any, as if it had read it.
class TForm_Hoof;
void Fixt_Hoof(TForm_Hoof *hoof);
// The same with every message whole, as the checker gets them.
Fami_Ptr Laad_Map(const QString &map, const Meld_Plek &meld);

// Puts the program's shared state back as it is at start: no family read,
// Dutch, today from the system clock.
void Wis_Stat();
