/*
 * Sets up what a test works on: a temporary working folder, record lines of fixed width, a guarded
 * pipe, and the family the test reads. A load runs from Laad_Fami through Laad_Map to Zet_Fixt,
 * which stores the result behind Fixt_Houd, sets bl_gelz and passes it to the main windows already
 * open. Fixt_Fami hands that family out until Wis_Stat clears it. A window made after the load
 * needs Fixt_Hoof to get it.
 */
#include "Fixt.h"
#include "main/UnFo_Hoof.h"

#include <QApplication>

#include "common/Unit_Glob.h"
#include "family/Best_Pad.h"
#include "family/Lees_Fami.h"
#include "family/Unit_Fami.h"

#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// No test writes the user's own thumbnail cache or settings (the recent
// families): every test program keeps them in temporary folders of its own.
static const struct Fixt_Cach {
    QTemporaryDir map, inst;
    Fixt_Cach()
    {
        // Runs while static objects are built, before main, so the application already finds these
        // folders when it starts.
        qputenv("XDG_CACHE_HOME", QFile::encodeName(map.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(inst.path()));
    }
} fixt_cach;

Fixt_Dir::Fixt_Dir() : m_oud(QDir::currentPath())
{
    QDir::setCurrent(m_dir.path());
}

Fixt_Dir::~Fixt_Dir()
{
    // Runs before m_dir is destroyed, so the process has left the folder by the time it is
    // removed.
    QDir::setCurrent(m_oud);
}

void Fixt_Dir::Schr_Data(const QString &naam, const QByteArray &data) const
{
    const QString pad = m_dir.filePath(naam);
    QDir().mkpath(QFileInfo(pad).absolutePath());
    QFile file(pad);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        qFatal("cannot write %s", qPrintable(pad));
}

void Fixt_Dir::Schr(const QString &naam, const QStringList &regels, bool crlf) const
{
    QStringEncoder code("windows-1252");
    const QString eind = crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    // The last line gets its ending too: "a" and "b" give a CR LF b CR LF, and an empty list gives
    // one bare line end.
    Schr_Data(naam, code.encode(regels.join(eind) + eind));
}

Fixt_Pijp::Fixt_Pijp(const Fixt_Dir &dir, const QString &naam)
    : m_pad(QFile::encodeName(dir.pad() + QLatin1Char('/') + naam))
{
    QDir().mkpath(QFileInfo(QFile::decodeName(m_pad)).absolutePath());
    if (::mkfifo(m_pad.constData(), 0600) != 0)
        qFatal("cannot make the pipe %s", m_pad.constData());
    // Started last, when the pipe exists and the members the thread uses are ready.
    m_wacht = std::thread([this] {
        while (!m_stop) {
            // Succeeds only while a reader has the pipe open.
            const int fd = ::open(m_pad.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                // Set before the close, so a reader that has met the end of the pipe finds Geopend
                // already true.
                m_geop = true;
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
}

Fixt_Pijp::~Fixt_Pijp()
{
    m_stop = true;
    m_wacht.join();
}

QString Pers_Regl(const Pers_Velden &p)
{
    const QStringList velden = {Vast_Lang(p.code, 5),  Vast_Lang(p.naam, 20),
                                Vast_Lang(p.doop, 30), Vast_Lang(p.roep, 20),
                                Vast_Lang(p.gesl, 1),  Vast_Lang(p.gebo, 10),
                                Vast_Lang(p.gbpl, 20), Vast_Lang(p.wnpl, 20),
                                Vast_Lang(p.over, 10), Vast_Lang(p.ovpl, 20),
                                Vast_Lang(p.telf, 16), Vast_Lang(p.mail, 40),
                                QStringLiteral("E")};
    // The 13 fields take 213 characters, and the 12 commas between them bring the line to 225.
    return velden.join(QLatin1Char(','));
}

QString Part_Regl(const QString &cod1, const QString &cod2, const QString &trbg,
                  const QString &trpl, const QString &tren, const QString &wnpl,
                  const QStringList &kind)
{
    QStringList kode;
    for (const QString &k : kind)
        kode << Vast_Lang(k, 5);
    // The children's field fits ten codes: 10 times 5 characters and 9 commas make 59. The ten
    // fields together take 150 characters, with 9 commas 159.
    const QStringList velden = {Vast_Lang(cod1, 5),  Vast_Lang(QStringLiteral("naam"), 10),
                                Vast_Lang(cod2, 5),  Vast_Lang(QStringLiteral("naam"), 10),
                                Vast_Lang(trbg, 10), Vast_Lang(trpl, 20),
                                Vast_Lang(tren, 10), Vast_Lang(wnpl, 20),
                                Vast_Lang(kode.join(QLatin1Char(',')), 59),
                                QStringLiteral("E")};
    return velden.join(QLatin1Char(','));
}

static Fami_Ptr &Fixt_Houd()
{
    // Starts as an empty family, and Zet_Fixt and Wis_Stat never store a null one, so Fa can
    // dereference it.
    static Fami_Ptr fami = std::make_shared<const Fami>();
    return fami;
}

// Before any family is read, the tests' folder of the moment holds the
// files the windows look for.
static bool bl_gelz = false;

Fami_Ptr Fixt_Fami()
{
    Fami_Ptr &fami = Fixt_Houd();
    // A test that has the main window read the family sees that one.
    if (!bl_gelz)
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *hoof = qobject_cast<TForm_Hoof *>(w); hoof && hoof->Gestart())
                return hoof->Fami_Nu();
    // The empty family is made anew only when the working folder has changed, so repeated calls in
    // one folder share one object.
    if (!bl_gelz && fami->st_map != QDir::currentPath())
        fami = Lege_Fami(QDir::currentPath());
    return fami;
}

Fami_Ptr Lege_Fami(const QString &map)
{
    auto fami = std::make_shared<Fami>();
    fami->st_map = map;
    return fami;
}

void Fixt_Hoof(TForm_Hoof *hoof)
{
    if (bl_gelz)
        hoof->Zet_Fami(Fixt_Houd());
}

static void Zet_Fixt(const QString &map, const Fami_Ptr &fami)
{
    // A null result of the reader becomes an empty family here, while the second Laad_Map still
    // returns the null to its caller.
    Fixt_Houd() = fami ? fami : Lege_Fami(map);
    bl_gelz = true;
    // The main windows work on the family the test just wrote, as the
    // command that reads a family again would have it.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *hoof = qobject_cast<TForm_Hoof *>(w))
            hoof->Zet_Fami(Fixt_Houd());
}

QStringList Laad_Map(const QString &map)
{
    QStringList meld;
    const Meld_Func func = [&meld](const QString &st) { meld << st; };
    Zet_Fixt(map, Lees_Fami(map, func));
    return meld;
}

Fami_Ptr Laad_Map(const QString &map, const Meld_Plek &meld)
{
    const Fami_Ptr fami = Lees_Fami(map, meld);
    Zet_Fixt(map, fami);
    return fami;
}

QStringList Laad_Fami(const Fixt_Dir &dir, const QStringList &pers, const QStringList &part)
{
    dir.Schr(QStringLiteral("Pers.txt"), QStringList{QStringLiteral("Personen")} + pers);
    dir.Schr(QStringLiteral("Part.txt"), QStringList{QStringLiteral("Partners")} + part);
    return Laad_Map(dir.pad());
}

void Wis_Stat()
{
    // Main windows still open keep the family they were given.
    Fixt_Houd() = std::make_shared<const Fami>();
    bl_gelz = false;
    Wis_Best_Cach();
    by_taal = 1;
    Zet_Vand(QDate());
}
