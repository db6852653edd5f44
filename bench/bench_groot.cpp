// A family of 65,000 persons and 30,000 partnerships over ten generations,
// once in Windows-1252 and once in UTF-8, against one of 1000 persons of the
// same shape. Each figure is printed beside its floor, measured in the same
// run: the loaders against reading the same lines through Lees_Regl; the
// start-up against the main window on the small family without pictures
// plus the loading; a navigation, the views and the lists against the same
// on the small family or against filling the grid with the same rows; the
// command-line programs against the loading and the tables' memory; the
// viewer's peak memory after 200 navigations against a bare window, twice
// the tables and the picture caches' budgets.
// Start-ups, the programs and the walk run as processes of their own; the
// families are made on first use in the folder given (or a temporary one).
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_groot [folder]
#include "bench/Bench_Help.h"
#include "family/Beel_Cach.h"
#include "family/Lees_Fami.h"
#include "family/Lees_Regl.h"
#include "family/Unit_Fami.h"
#include "main/UnFo_Hoof.h"
#include "tests/Fixt.h"
#include "tests/Maak_Vens.h"
#include "tools/Schr_Jpeg.h"
#include "views/UnFo_G212.h"
#include "views/UnFo_Gen5.h"
#include "views/UnFo_Levn.h"
#include "views/UnFo_Reek.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <memory>
#include <numeric>
#include <sys/resource.h>
#include <sys/wait.h>
#include <type_traits>
#include <unistd.h>
#include <vector>

namespace {

const int GROOT = 65000, KLEIN = 1000;
const int GENR = 10;
// The picture caches' budgets: Beel_Cach's memory cache (16,000,000 bytes)
// and the thumbnails it may hold back unwritten (4,000,000 bytes).
const double CACH_MB = 20e6 / (1 << 20);

// Person n (1-based) has code A0001 .. A9999, B0001 ...: the codes sort
// as the persons are numbered, so index and number agree.
QString Code(int n)
{
    return QChar(QLatin1Char('A').unicode() + (n - 1) / 9999)
           + QStringLiteral("%1").arg((n - 1) % 9999 + 1, 4, 10, QLatin1Char('0'));
}

struct Mens {
    QString naam, doop, roep, plts;
    bool man = true;
    QDate gebo, over;
    int vadr = 0; // the father's number, 0 when not in the family
};

struct Paar {
    int man = 0, vrou = 0;
    QDate trou;
    std::vector<int> kind;
};

// A family made by Maak_Fami: its lines and the persons the measurements
// start from.
struct Stam {
    QStringList pers, part;
    std::vector<int> foto_pers;
    std::vector<std::pair<int, int>> foto_paar;
    int start = 0; // a husband with children, the first of whom has a partner
    int diep = 0;  // a person of the last generation with the longest father line
};

const char *const ACHT[] = {"Jansen",   "Jansen",  "Berg, van den", "Müller",  "Lefèvre",
                            "Vries, de", "Bakker", "Dijk, van",     "Visser",  "Smit",
                            "Meer, van der", "Boer, de", "Mulder", "Peeters",  "Dupré",
                            "Möller",   "Brouwer", "Hoëvenaars",    "Çelik",   "Janssens"};
const char *const MAN[] = {"Jan", "Pieter", "Hendrik", "Cornelis", "Willem", "René",
                           "André", "Noël", "Jörg", "Johannes", "Gerrit", "François"};
const char *const VROU[] = {"Zoë", "Françoise", "Anna", "Maria", "Johanna", "Cornelia",
                            "Geertruida", "Hélène", "Élise", "Chloë", "Aafke", "Brigitte"};
const char *const PLTS[] = {"Zwolle", "Kampen", "Liège", "Köln", "Genève", "'s-Hertogenbosch",
                            "Bruxelles", "Münster", "Leeuwarden", "Groningen", "Besançon", "Utrecht"};

QString U8(const char *st)
{
    return QString::fromUtf8(st);
}

// A date, now and then with an unknown day or an unknown day and month.
QString Datm(const QDate &d, QRandomGenerator &gen)
{
    if (!d.isValid())
        return QString();
    const int kans = int(gen.bounded(100));
    if (kans < 1)
        return QStringLiteral("??-??-%1").arg(d.year());
    const QString dag = kans < 5 ? QStringLiteral("??") : QStringLiteral("%1").arg(d.day(), 2, 10, QLatin1Char('0'));
    return dag + QStringLiteral("-%1-%2").arg(d.month(), 2, 10, QLatin1Char('0')).arg(d.year());
}

// aant persons, about 30/65 as many partnerships, deterministic. Couples of
// generation g have the children of generation g + 1; each child who marries
// brings a partner from outside the family. The couples grow by half each
// generation and the first couples of a generation have most children, up
// to ten.
Stam Maak_Fami(int aant)
{
    QRandomGenerator gen(24);
    const int aant_paar = int(aant * 30000.0 / 65000.0 + 0.5);
    std::vector<int> paar_genr(GENR - 1);
    double som = 0, w = 1;
    for (int g = 0; g < GENR - 1; ++g, w *= 1.5)
        som += w;
    int rest = aant_paar;
    w = 1;
    for (int g = 0; g < GENR - 1; ++g, w *= 1.5) {
        paar_genr[size_t(g)] = g == GENR - 2 ? rest : std::max(1, int(aant_paar * w / som + 0.5));
        rest -= paar_genr[size_t(g)];
    }

    std::vector<Mens> mens(1); // 1-based
    std::vector<Paar> paar;
    const auto nieuw = [&](bool man, const QDate &gebo, const QString &naam) {
        Mens m;
        m.man = man;
        m.naam = naam.isEmpty() ? U8(ACHT[gen.bounded(20)]) : naam;
        const char *const *voor = man ? MAN : VROU;
        m.roep = U8(voor[gen.bounded(12)]);
        m.doop = m.roep + QLatin1Char(' ') + U8(voor[gen.bounded(12)]);
        m.plts = U8(PLTS[gen.bounded(12)]);
        m.gebo = std::min(gebo, QDate(2024, 12, 31));
        const int jaar = m.gebo.year();
        if ((jaar < 1916 && gen.bounded(10) != 0) || (jaar >= 1916 && gen.bounded(5) == 0)) {
            const QDate over = m.gebo.addDays(qint64(gen.bounded(60 * 365, 95 * 365)));
            if (over.year() <= 2025)
                m.over = over;
        }
        mens.push_back(m);
        return int(mens.size()) - 1;
    };
    const auto trouw = [&](int kind) {
        const bool man = mens[size_t(kind)].man; // nieuw moves the persons
        const QDate gebo = mens[size_t(kind)].gebo;
        const int part = nieuw(!man, gebo.addDays(qint64(gen.bounded(-5 * 365, 5 * 365))), QString());
        Paar p;
        p.man = man ? kind : part;
        p.vrou = man ? part : kind;
        p.trou = gebo.addDays(qint64(gen.bounded(20 * 365, 30 * 365)));
        paar.push_back(p);
    };

    std::vector<int> vorig; // the couples of the generation before
    for (int i = 0; i < paar_genr[0]; ++i) {
        const QDate gebo(1690 + int(gen.bounded(20)), 1 + int(gen.bounded(12)), 1 + int(gen.bounded(28)));
        nieuw(true, gebo, QString());
        trouw(int(mens.size()) - 1);
        vorig.push_back(int(paar.size()) - 1);
    }
    for (int g = 1; g < GENR; ++g) {
        const int trouwt = g < GENR - 1 ? paar_genr[size_t(g)] : 0;
        int kinder = trouwt + trouwt / 20;
        if (g == GENR - 1)
            kinder = std::max(0, aant - int(mens.size()) + 1);
        std::vector<int> kind;
        for (int k = 0; k < kinder; ++k) {
            // The first couples are the large families.
            const double u = gen.generateDouble();
            size_t p = size_t(vorig.size() * u * u);
            while (paar[size_t(vorig[p])].kind.size() >= size_t(MAX_KIND))
                p = (p + 1) % vorig.size();
            Paar &ouder = paar[size_t(vorig[p])];
            const QDate gebo = ouder.trou.addDays(qint64(365 * (1 + ouder.kind.size() * 2) + gen.bounded(300)));
            const int n = nieuw(gen.bounded(2) == 0, gebo, QString(mens[size_t(ouder.man)].naam));
            mens[size_t(n)].vadr = ouder.man;
            ouder.kind.push_back(n);
            kind.push_back(n);
        }
        std::vector<int> nu;
        for (int k = 0; k < trouwt; ++k) {
            trouw(kind[size_t(k)]);
            nu.push_back(int(paar.size()) - 1);
        }
        vorig = nu;
    }

    Stam fami;
    for (size_t n = 1; n < mens.size(); ++n) {
        const Mens &m = mens[n];
        const QString code = Code(int(n));
        fami.pers << Pers_Regl({code, m.naam, m.doop, m.roep, m.man ? QStringLiteral("M") : QStringLiteral("V"),
                                Datm(m.gebo, gen), m.plts, U8(PLTS[gen.bounded(12)]), Datm(m.over, gen),
                                m.over.isValid() ? m.plts : QString(),
                                n % 7 == 0 ? QStringLiteral("038-4221%1").arg(n % 1000, 3, 10, QLatin1Char('0')) : QString(),
                                n % 11 == 0 ? QStringLiteral("%1@voorbeeld.nl").arg(m.roep.toLower()) : QString()});
        if (n % 50 == 25)
            fami.foto_pers.push_back(int(n));
    }
    for (size_t i = 0; i < paar.size(); ++i) {
        const Paar &p = paar[i];
        QStringList kind;
        for (int k : p.kind)
            kind << Code(k);
        const QDate eind = i % 10 == 3 ? p.trou.addYears(12) : QDate();
        fami.part << Part_Regl(Code(p.man), Code(p.vrou), Datm(p.trou, gen), mens[size_t(p.vrou)].plts,
                               Datm(eind.year() <= 2025 ? eind : QDate(), gen), mens[size_t(p.man)].plts, kind);
        if (i % 50 == 25)
            fami.foto_paar.push_back({p.man, p.vrou});
    }

    // The same persons in either family's shape: the first couple of the
    // middle generation whose first child has a partner.
    const size_t midd = size_t(std::accumulate(paar_genr.begin(), paar_genr.begin() + 4, 0));
    for (size_t i = midd; i < paar.size() && fami.start == 0; ++i) {
        const Paar &p = paar[i];
        if (p.kind.size() >= 2)
            for (size_t j = i + 1; j < paar.size(); ++j)
                if (paar[j].man == p.kind[0] || paar[j].vrou == p.kind[0]) {
                    fami.start = p.man;
                    break;
                }
    }
    int best = -1;
    for (size_t n = 1; n < mens.size(); ++n) {
        int diep = 0;
        for (int v = mens[n].vadr; v != 0; v = mens[size_t(v)].vadr)
            ++diep;
        if (diep > best) {
            best = diep;
            fami.diep = int(n);
        }
    }
    if (int(mens.size()) - 1 != aant || fami.start == 0 || fami.diep == 0)
        qFatal("the family came out as %d persons (start %d, deep %d)", int(mens.size()) - 1, fami.start, fami.diep);
    return fami;
}

void Schr(const QString &naam, const QStringList &regels, const char *code)
{
    QFile file(naam);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(naam));
    QStringEncoder enc(code);
    file.write(enc.encode(regels.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

// A small portrait, as a scanned photograph is kept.
QByteArray Foto_Data()
{
    QImage beel(240, 320, QImage::Format_RGB888);
    QPainter painter(&beel);
    QLinearGradient grad(0, 0, 240, 320);
    grad.setColorAt(0, QColor(90, 120, 160));
    grad.setColorAt(1, QColor(200, 170, 120));
    painter.fillRect(beel.rect(), grad);
    painter.setBrush(QColor(230, 190, 160));
    painter.drawEllipse(QPoint(120, 130), 45, 70);
    painter.end();
    return Jpeg_Data(beel, 85);
}

void Schr_Fami(const QString &map, const Stam &fami, const char *code, bool bl_foto)
{
    if (QFile::exists(map + QStringLiteral("/klaar")))
        return;
    QDir().mkpath(map);
    Schr(map + QStringLiteral("/Pers.txt"), QStringList{QStringLiteral("Personen")} + fami.pers, code);
    Schr(map + QStringLiteral("/Part.txt"), QStringList{QStringLiteral("Partners")} + fami.part, code);
    Schr(map + QStringLiteral("/Telgboek.ini"), {QStringLiteral("[Begn]"), QStringLiteral("PersBegn=%1").arg(fami.start)},
         "windows-1252");
    if (bl_foto) {
        QDir().mkdir(map + QStringLiteral("/Foto"));
        const QByteArray foto = Foto_Data();
        const auto schr_foto = [&foto, &map](const QString &naam) {
            QFile file(map + QStringLiteral("/Foto/") + naam + QStringLiteral(".jpg"));
            if (!file.open(QIODevice::WriteOnly) || file.write(foto) != foto.size())
                qFatal("cannot write a photograph");
        };
        for (int n : fami.foto_pers)
            schr_foto(Code(n));
        for (const auto &[a, b] : fami.foto_paar)
            schr_foto(Code(a) + Code(b));
    }
    Schr(map + QStringLiteral("/klaar"), {}, "windows-1252");
}

// Milliseconds since t.
double Ms_Sinds(const QElapsedTimer &t)
{
    return t.nsecsElapsed() / 1e6;
}

double Mediaan(std::vector<double> v)
{
    std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
    return v[v.size() / 2];
}

Fami_Ptr Laad(const QString &map)
{
    const Fami_Ptr fami = Lees_Fami(map, Meld_Func([](const QString &) {}));
    if (!fami)
        qFatal("cannot read the family in %s", qPrintable(map));
    return fami;
}

// The loaders against reading and decoding the same files line by line,
// made in turn, the best of each; in the folder map.
std::pair<double, double> Meet_Lees(const QString &map, int ronden)
{
    double lees = 1e9, vloer = 1e9;
    for (int r = 0; r < ronden; ++r) {
        QElapsedTimer klok;
        klok.start();
        qint64 tekens = 0;
        for (const char *naam : {"Pers.txt", "Part.txt"}) {
            Lees_Regl lezr;
            if (!lezr.open(map, QLatin1String(naam)))
                qFatal("cannot read %s", naam);
            while (!lezr.atEnd())
                tekens += lezr.readLine().size();
        }
        vloer = std::min(vloer, Ms_Sinds(klok));
        if (tekens == 0)
            qFatal("nothing read");
        klok.restart();
        const Fami_Ptr fami = Laad(map);
        lees = std::min(lees, Ms_Sinds(klok));
    }
    return {lees, vloer};
}

// The memory the loaded tables hold: what the allocator hands out after
// loading, less what it handed out before, in a fresh process.
int Tabl(const QString &map)
{
    const struct mallinfo2 voor = mallinfo2();
    const Fami_Ptr fami = Laad(map);
    const struct mallinfo2 na = mallinfo2();
    const Fami &fa = *fami;
    Geef("tabl_mb", (double(na.uordblks + na.hblkhd) - double(voor.uordblks + voor.hblkhd)) / (1 << 20));
    Geef("pers", fa.wd_aant_pers - 1);
    Geef("part", fa.wd_aant_part - 2); // less the start marker and the closing entry
    return 0;
}

int Start(const QElapsedTimer &klok, const QString &map)
{
    const std::unique_ptr<TForm_Hoof> hoof(Open_Hoof(map));
    QCoreApplication::sendPostedEvents();
    Geef("start", Ms_Sinds(klok));
    return 0;
}

// 200 moves to persons all over the family, each shown with its pictures
// and followed by the fetching ahead.
int Wandel(const QString &map)
{
    const std::unique_ptr<TForm_Hoof> hoof(Open_Hoof(map));
    const Fami &fa = *hoof->Fami_Nu();
    QRandomGenerator gen(200);
    for (int i = 0; i < 200; ++i) {
        hoof->Naar_Pers(uint32_t(1 + gen.bounded(fa.wd_aant_pers - 1)));
        QCoreApplication::processEvents();
        Wach_Voor();
    }
    Stop_Voor();
    Wach_Voor();
    Geef("wandel_mb", Piek_Kb() / 1024.0);
    return 0;
}

// One of the command-line programs on its own: milliseconds from start to
// exit, and its peak memory.
struct Prog {
    double ms = 1e9, mb = 0, cpu = 0;
};
Prog Draai(const QList<QByteArray> &args)
{
    std::vector<char *> argv;
    for (const QByteArray &a : args)
        argv.push_back(const_cast<char *>(a.constData()));
    argv.push_back(nullptr);
    QElapsedTimer klok;
    klok.start();
    std::fflush(stdout); // not written twice by the child
    const pid_t pid = fork();
    if (pid == 0) {
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int st = 0;
    rusage ru{};
    if (pid < 0 || wait4(pid, &st, 0, &ru) != pid || !WIFEXITED(st) || WEXITSTATUS(st) > 1)
        qFatal("%s failed", args.join(' ').constData());
    const auto ms = [](const timeval &t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return {Ms_Sinds(klok), ru.ru_maxrss / 1024.0, ms(ru.ru_utime) + ms(ru.ru_stime)};
}

Prog Best_Prog(int ronden, const QList<QByteArray> &args)
{
    Prog best;
    for (int r = 0; r < ronden; ++r) {
        const Prog p = Draai(args);
        if (p.ms < best.ms)
            best = p;
    }
    return best;
}

// A navigation as a user makes it: to the first child, its "Ouders" and
// back, each painted as the event loop paints it after a click; from the
// start person, the pictures fetched ahead.
double Navi(TForm_Hoof &hoof, uint32_t start)
{
    hoof.Naar_Pers(start);
    QCoreApplication::processEvents();
    Wach_Voor();
    QElapsedTimer klok;
    klok.start();
    const uint32_t kind = hoof.Fami_Nu()->Part_Rec(hoof.wd_part_midd).ar_kind[1];
    hoof.Butn_KinClick(1);
    QCoreApplication::sendPostedEvents();
    if (hoof.wd_pers_link == kind)
        hoof.Butn_Oudr_LinkClick();
    else
        hoof.Butn_Oudr_RechClick();
    QCoreApplication::sendPostedEvents();
    hoof.Gaan_Terg();
    QCoreApplication::sendPostedEvents();
    const double ms = Ms_Sinds(klok);
    if (hoof.wd_pers_link != kind && hoof.wd_pers_rech != kind)
        qFatal("the navigation did not come back to the child");
    return ms;
}

// A view from creating its window until it is filled and painted (without
// the generation views' own 100 ms timer).
template <class TForm, class Maak>
double Vens(const Maak &maak)
{
    QElapsedTimer klok;
    klok.start();
    TForm *vens = maak();
    vens->show();
    QCoreApplication::processEvents();
    if constexpr (std::is_base_of_v<TForm_Lijn, TForm>)
        vens->Display();
    vens->repaint();
    const double ms = Ms_Sinds(klok);
    delete vens;
    return ms;
}

// The navigation (the best of the runs) and the four views (the median).
struct Vens_Meet {
    std::vector<double> navi, reek, gen5, g212, levn;
};

// One round of the navigation and the four views in the main window.
void Meet_Hoof(TForm_Hoof &hoof, const Stam &fami, Vens_Meet &m)
{
    m.navi.push_back(Navi(hoof, uint32_t(fami.start)));
    hoof.Naar_Pers(uint32_t(fami.start));
    hoof.wd_pers_gen5 = uint32_t(fami.diep);
    const Fami &fa = *hoof.Fami_Nu();
    const rd_pers link = fa.Pers_Rec(hoof.wd_pers_link);
    hoof.st_levn_pers = link.st_code();
    hoof.st_levn_rela = fa.Pers_Rec(hoof.wd_pers_rech).st_code();
    hoof.st_levn_vadr = fa.Pers_Rec(link.wd_vadr).st_code();
    hoof.st_levn_moed = fa.Pers_Rec(link.wd_moed).st_code();
    m.reek.push_back(Vens<TForm_Reek>([&] { return new TForm_Reek(&hoof, hoof.Fami_Nu(), uint32_t(fami.diep)); }));
    m.gen5.push_back(Vens<TForm_Gen5>([&] { return Maak_Vens<TForm_Gen5>(&hoof); }));
    m.g212.push_back(Vens<TForm_G212>([&] { return Maak_Vens<TForm_G212>(&hoof); }));
    m.levn.push_back(Vens<TForm_Levn>([&] { return Maak_Vens<TForm_Levn>(&hoof); }));
    // Nothing of this family's left to run once the other one is measured.
    QCoreApplication::processEvents();
    Wach_Voor();
}

void Rij(const QString &wat, const QString &fig, const QString &vloer, double doel, double waarde,
         const char *eenh = "ms")
{
    const QString st_doel = QStringLiteral("<= %1 %2").arg(doel, 0, 'f', doel < 10 ? 2 : 1).arg(QLatin1String(eenh));
    Tabl_Rij(wat, fig, vloer, st_doel, waarde <= doel);
}

QString Mb(double mb)
{
    return QStringLiteral("%1 MB").arg(mb, 0, 'f', 1);
}

int Stuur(const QString &st_map)
{
    QTemporaryDir tmp;
    const QString basis = QDir(st_map.isEmpty() ? tmp.path() : st_map).absolutePath();
    const QString klein = basis + QStringLiteral("/klein"), leeg = basis + QStringLiteral("/klein-leeg");
    const QString groot[] = {basis + QStringLiteral("/groot-1252"), basis + QStringLiteral("/groot-utf8")};
    const char *const code[] = {"windows-1252", "UTF-8"};
    const char *const code_naam[] = {"cp1252", "UTF-8"};
    QElapsedTimer klok;
    klok.start();
    const Stam f_groot = Maak_Fami(GROOT), f_klein = Maak_Fami(KLEIN);
    for (int c = 0; c < 2; ++c)
        Schr_Fami(groot[c], f_groot, code[c], true);
    Schr_Fami(klein, f_klein, code[0], true);
    Schr_Fami(leeg, f_klein, code[0], false);
    std::printf("families ready in %s (%.1f s)\n", qPrintable(basis), klok.elapsed() / 1e3);

    // In processes of their own: the tables' memory, the bare window, the
    // start-ups, each kind in turn with the others.
    QMap<QString, double> tabl[2], w, s_leeg, s_groot[2];
    for (int c = 0; c < 2; ++c)
        tabl[c] = Kind({QStringLiteral("--tabl"), groot[c]});
    const auto beter = [](QMap<QString, double> &best, const QMap<QString, double> &nieuw, const char *sleu) {
        if (best.isEmpty() || nieuw[QLatin1String(sleu)] < best[QLatin1String(sleu)])
            best = nieuw;
    };
    for (int r = 0; r < 5; ++r) {
        beter(w, Kind({QStringLiteral("--leeg")}), "W");
        beter(s_leeg, Kind({QStringLiteral("--start"), leeg}), "start");
        for (int c = 0; c < 2; ++c)
            beter(s_groot[c], Kind({QStringLiteral("--start"), groot[c]}), "start");
    }
    double wandel[2];
    for (int c = 0; c < 2; ++c)
        wandel[c] = Kind({QStringLiteral("--wandel"), groot[c]})[QStringLiteral("wandel_mb")];

    std::pair<double, double> lees[2];
    Prog check[2], gedc[2];
    for (int c = 0; c < 2; ++c) {
        lees[c] = Meet_Lees(groot[c], 5);
        check[c] = Best_Prog(3, {CHECK_PROG, "--quiet", QFile::encodeName(groot[c])});
        gedc[c] = Best_Prog(3, {GEDCOM_PROG, QFile::encodeName(groot[c]),
                                QFile::encodeName(basis + QStringLiteral("/uit.ged"))});
    }

    // In this process: both families stay loaded, each in its own main
    // window, and are measured in turn, so that a machine that is busier
    // for a while slows both alike.
    const std::unique_ptr<TForm_Hoof> hoof_klein(Open_Hoof(klein));
    const std::unique_ptr<TForm_Hoof> hoof(Open_Hoof(groot[0]));
    Vens_Meet m_klein, m_groot;
    for (int r = 0; r < 15; ++r) {
        Meet_Hoof(*hoof_klein, f_klein, m_klein);
        Meet_Hoof(*hoof, f_groot, m_groot);
    }
    const QList<Lijs_Meet> lijs = Meet_Lijs(*hoof, QStringLiteral("Jansen"), 5);

    std::printf("\n%d persons and %d partnerships against %d persons; best or median of several runs on a "
                "shared machine\n",
                int(tabl[0][QStringLiteral("pers")]), int(tabl[0][QStringLiteral("part")]), KLEIN);
    Tabl_Kop();
    for (int c = 0; c < 2; ++c) {
        const double l = lees[c].first, v = lees[c].second;
        Rij(QStringLiteral("loading both files, %1").arg(QLatin1String(code_naam[c])), Ms(l),
            QStringLiteral("lines read %1").arg(Ms(v)), 2 * v, l);
    }
    for (int c = 0; c < 2; ++c) {
        const double s = s_groot[c][QStringLiteral("start")], v = s_leeg[QStringLiteral("start")];
        Rij(QStringLiteral("start-up to the first couple painted, %1").arg(QLatin1String(code_naam[c])), Ms(s),
            QStringLiteral("1000 bare %1 + loading").arg(Ms(v)), v + lees[c].first, s);
    }
    const double navi_g = *std::min_element(m_groot.navi.begin(), m_groot.navi.end()),
                 navi_k = *std::min_element(m_klein.navi.begin(), m_klein.navi.end());
    Rij(QStringLiteral("navigation: child, \"Ouders\", back"), Ms(navi_g), QStringLiteral("1000: %1").arg(Ms(navi_k)),
        1.5 * navi_k, navi_g);
    for (const Lijs_Meet &l : lijs)
        Rij(QStringLiteral("%1, %2 rows").arg(l.wat).arg(l.rijen), Ms(l.ms),
            QStringLiteral("sorting alone %1").arg(Ms(l.vloer)), 2 * l.vloer, l.ms);
    const char *const vens[] = {"lineage", "5 generations", "2-1-2", "life course"};
    const double g[] = {Mediaan(m_groot.reek), Mediaan(m_groot.gen5), Mediaan(m_groot.g212),
                        Mediaan(m_groot.levn)};
    const double k[] = {Mediaan(m_klein.reek), Mediaan(m_klein.gen5), Mediaan(m_klein.g212),
                        Mediaan(m_klein.levn)};
    for (int i = 0; i < 4; ++i)
        Rij(QLatin1String(vens[i]), Ms(g[i]), QStringLiteral("1000: %1").arg(Ms(k[i])), 1.5 * k[i], g[i]);
    for (int c = 0; c < 2; ++c) {
        const double t = tabl[c][QStringLiteral("tabl_mb")];
        for (const auto &[naam, p] : {std::pair<const char *, Prog>{"telgboek-check", check[c]},
                                      std::pair<const char *, Prog>{"telgboek-gedcom", gedc[c]}}) {
            const QString wat = QStringLiteral("%1, %2").arg(QLatin1String(naam), QLatin1String(code_naam[c]));
            Rij(wat, Ms(p.ms), QStringLiteral("loading %1").arg(Ms(lees[c].first)), 3 * lees[c].first, p.ms);
            std::printf("|   (its processor time %s)\n", qPrintable(Ms(p.cpu)));
            Rij(QStringLiteral("  its peak memory"), Mb(p.mb), QStringLiteral("tables %1").arg(Mb(t)), 3 * t, p.mb,
                "MB");
        }
    }
    for (int c = 0; c < 2; ++c) {
        const double t = tabl[c][QStringLiteral("tabl_mb")], b = w[QStringLiteral("W_kb")] / 1024;
        Rij(QStringLiteral("viewer's peak memory, 200 navigations, %1").arg(QLatin1String(code_naam[c])),
            Mb(wandel[c]), QStringLiteral("bare %1 + 2 x %2 + %3").arg(Mb(b), Mb(t), Mb(CACH_MB)),
            b + 2 * t + CACH_MB, wandel[c], "MB");
    }
    std::printf("(the bare window started in %s; the whole run took %.0f s)\n",
                qPrintable(Ms(w[QStringLiteral("W")])), klok.elapsed() / 1e3);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer klok;
    klok.start();
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString modus = args.value(1);
    if (modus == QLatin1String("--leeg"))
        return Kale_Vens(Ms_Sinds(klok));
    if (modus == QLatin1String("--start"))
        return Start(klok, args.value(2));
    if (modus == QLatin1String("--tabl"))
        return Tabl(args.value(2));
    if (modus == QLatin1String("--wandel"))
        return Wandel(args.value(2));
    return Stuur(modus);
}
