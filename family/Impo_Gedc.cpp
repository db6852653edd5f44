#include "family/Impo_Gedc.h"

#include "family/Fami_Grns.h"
#include "family/Gedz_Uitp.h"
#include "family/Impo_Data.h"
#include "family/Impo_Note.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <memory>

// The flags and the manual every family folder needs, shipped with the
// program: installed in share/telgboek beside its bin/, in the build tree
// beside the programs.
static QString Mee_Map()
{
    const QString bin = QCoreApplication::applicationDirPath();
    for (const QString &map : {bin + QStringLiteral("/../share/telgboek"), bin + QStringLiteral("/share/telgboek")})
        if (QFileInfo(map + QStringLiteral("/Telgboek GBAW.txt")).isFile())
            return QDir::cleanPath(map);
    return QString();
}

namespace {

const QString st_temp = QStringLiteral(".telgboek-import-");

// The working folder of an import, beside the new one: ".telgboek-import-"
// and six letters, with its lock file beside it for as long as the import
// runs. The lock comes first, so that a folder of ours without a live lock
// is what a killed import left.
class Impo_Temp
{
public:
    explicit Impo_Temp(const QString &ouder)
    {
        static const char ar_lett[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        for (int n = 0; n < 100 && m_pad.isEmpty(); ++n) {
            QString stam = ouder + QLatin1Char('/') + st_temp;
            for (int i = 0; i < 6; ++i)
                stam += QLatin1Char(ar_lett[QRandomGenerator::global()->bounded(62)]);
            auto lock = std::make_unique<QLockFile>(stam + QStringLiteral(".lock"));
            lock->setStaleLockTime(0);
            if (!lock->tryLock(0))
                continue;
            // The user's umask gives the folder its mode, as any other.
            if (!QDir().mkdir(stam)) {
                if (QFileInfo::exists(stam))
                    continue;
                return;
            }
            m_lock = std::move(lock);
            m_pad = stam;
        }
    }
    ~Impo_Temp()
    {
        if (!m_pad.isEmpty() && QFileInfo::exists(m_pad))
            QDir(m_pad).removeRecursively();
    }
    bool isValid() const { return !m_pad.isEmpty(); }
    QString path() const { return m_pad; }

private:
    std::unique_ptr<QLockFile> m_lock; // unlocked after the folder is gone
    QString m_pad;
};

// Removes what killed imports left in ouder: our working folders and lock
// files that no running import holds.
void Wis_Oud(const QString &ouder)
{
    static const QRegularExpression re_naam(
        QStringLiteral("^\\.telgboek-import-[A-Za-z0-9]{6}(\\.lock)?$"));
    const QFileInfoList lijs = QDir(ouder).entryInfoList(
        {st_temp + QLatin1Char('*')}, QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &info : lijs) {
        if (info.isSymLink() || !re_naam.match(info.fileName()).hasMatch())
            continue;
        const bool bl_lock = info.fileName().endsWith(QLatin1String(".lock"));
        if (bl_lock == info.isDir())
            continue;
        const QString stam = bl_lock ? info.absoluteFilePath().chopped(5) : info.absoluteFilePath();
        QLockFile lock(stam + QStringLiteral(".lock"));
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0))
            continue; // an import at work
        if (QFileInfo(stam).isDir() && !QFileInfo(stam).isSymLink())
            QDir(stam).removeRecursively();
    }
}

} // namespace

Impo_Uitk Impo_Gedc(const QString &st_in, const QString &st_map, uint8_t by_taal,
                    const Meld_Plek &meld, bool bl_rapp, const Impo_Opti &opti)
{
    Impo_Uitk uitk;
    Impo_Fami fami(by_taal);
    QStringList rapp;
    const QString naam = QFileInfo(st_in).fileName();
    // The messages go out at the end: the information (what was taken,
    // the counts) only when the import is whole, for it tells of success.
    std::vector<Meld_Regl> uitv;
    const auto zend = [&](int nr, const QString &st, bool bl_info = false) {
        // What the file holds is shown, never obeyed by a terminal.
        const QString text = Toon_Stuur(st);
        uitv.push_back({st_in, nr, text, bl_info});
        rapp << Plek_Text({naam, nr, text, bl_info});
        if (!bl_info)
            ++uitk.aant_meld;
    };
    struct Eind {
        std::function<void()> f;
        ~Eind() { f(); }
    } eind{[&] {
        for (const Meld_Regl &m : uitv)
            if (uitk.bl_gedn || !m.bl_info)
                meld(m);
    }};

    // Nothing is ever overwritten.
    const QDir map(st_map);
    if (QFileInfo(st_map).exists()) {
        if (!QFileInfo(st_map).isDir()) {
            zend(0, fami.T("\"%1\" is geen map; niets geïmporteerd", "\"%1\" is no folder; nothing imported").arg(st_map));
            return uitk;
        }
        for (const QString &best : map.entryList(QDir::Files | QDir::Hidden))
            if (best.compare(QLatin1String("Pers.txt"), Qt::CaseInsensitive) == 0
                || best.compare(QLatin1String("Part.txt"), Qt::CaseInsensitive) == 0) {
                zend(0, fami.T("\"%1\" heeft al een familie (%2); niets geïmporteerd",
                               "\"%1\" already holds a family (%2); nothing imported")
                            .arg(st_map, best));
                return uitk;
            }
    }
    // Only a regular file: a device or a pipe may never end.
    const QFileInfo info_in(st_in);
    const bool bl_ande = info_in.exists() && !info_in.isFile();
    // A GEDZIP archive is unpacked into a folder of ours and read from there,
    // its pictures with it.
    QString st_gedc = st_in;
    std::unique_ptr<QTemporaryDir> zip_map;
    if (!bl_ande && info_in.isFile() && Is_Zip(st_in)) {
        zip_map = std::make_unique<QTemporaryDir>();
        QString fout = fami.T("kan geen tijdelijke map maken", "cannot make a temporary folder");
        st_gedc = zip_map->isValid() ? Gedz_Uitp(st_in, zip_map->path(), by_taal, fout) : QString();
        if (st_gedc.isEmpty()) {
            zend(0, fout + fami.T("; niets geïmporteerd", "; nothing imported"));
            return uitk;
        }
    }
    QFile file(st_gedc);
    if (bl_ande || !file.open(QIODevice::ReadOnly)) {
        zend(0, fami.T("kan het bestand niet lezen: %1; niets geïmporteerd",
                       "cannot read the file: %1; nothing imported")
                    .arg(info_in.isDir() ? fami.T("een map", "a folder")
                         : bl_ande       ? fami.T("geen gewoon bestand", "not a regular file")
                                         : file.errorString()));
        return uitk;
    }

    const QMap<QString, QPair<int, int>> ar_tag = Impo_Lees(file, fami);

    // The messages in line order, each person's code in front; a loss met
    // twice at the same line (a picture of a person and of a couple) once.
    const auto zend_alle = [&] {
        std::stable_sort(fami.uitg.begin(), fami.uitg.end(),
                         [](const Impo_Uitg &a, const Impo_Uitg &b) { return a.nr < b.nr; });
        QSet<QPair<int, QString>> gezn;
        for (const Impo_Uitg &u : fami.uitg) {
            if (u.nr > 0 && !gezn.contains({u.nr, u.text}))
                gezn.insert({u.nr, u.text});
            else if (u.nr > 0)
                continue;
            // A family too big to import has no codes.
            const QString code = u.pers < 0 ? QString() : fami.pers[size_t(u.pers)].code;
            zend(u.nr, code.isEmpty() ? u.text : code + QStringLiteral(": ") + u.text, u.bl_info);
        }
        fami.uitg.clear();
    };
    if (fami.bl_te_veel) {
        zend_alle();
        if (fami.pers.size() > Impo_Max_Pers())
            zend(0, fami.T("te veel personen: %1; Telgboek leest er hoogstens %2; niets geïmporteerd",
                           "too many persons: %1; Telgboek reads at most %2; nothing imported")
                        .arg(fami.pers.size())
                        .arg(Impo_Max_Pers()));
        if (fami.part.size() > Max_Part())
            zend(0, fami.T("te veel partnerschappen: %1; Telgboek leest er hoogstens %2; niets geïmporteerd",
                           "too many partnerships: %1; Telgboek reads at most %2; nothing imported")
                        .arg(fami.part.size())
                        .arg(Max_Part()));
        return uitk;
    }
    if (fami.pers.empty()) {
        zend_alle();
        zend(0, fami.T("geen personen gevonden; niets geïmporteerd", "no persons found; nothing imported"));
        return uitk;
    }

    // Pictures from the GEDCOM's folder and the folders allowed; the user
    // may allow more when the file names pictures elsewhere.
    Foto_Zoek zoek(QStringList{QFileInfo(st_gedc).absolutePath()} + opti.ar_media);
    if (opti.vraag_media) {
        QStringList buiten;
        const auto kijk = [&](const QList<Impo_Foto> &foto) {
            for (const Impo_Foto &o : foto)
                if (!buiten.contains(o.st_file) && zoek.Buiten(o.st_file))
                    buiten << o.st_file;
        };
        for (const Impo_Pers &p : fami.pers)
            kijk(p.foto);
        for (const Impo_Part &p : fami.part)
            kijk(p.foto);
        if (!buiten.isEmpty())
            for (const QString &map : opti.vraag_media(buiten))
                zoek.Voeg_Toe(map);
    }

    // Written beside the new folder, moved into place at the end.
    const QString abs = QFileInfo(st_map).absoluteFilePath();
    const QString ouder = QFileInfo(abs).absolutePath();
    QDir().mkpath(ouder);
    Wis_Oud(ouder);
    Impo_Temp temp(ouder);
    Impo_Tel tel;
    const bool bl_schr = temp.isValid() && Impo_Schr(fami, temp.path(), st_map, zoek, tel);
    if (!temp.isValid())
        fami.Meld(0, fami.T("kan geen tijdelijke map maken in \"%1\"", "cannot make a temporary folder in \"%1\"").arg(ouder));
    zend_alle();
    if (!bl_schr) {
        zend(0, fami.T("niets geïmporteerd", "nothing imported"));
        return uitk;
    }

    uitk.aant_pers = int(fami.pers.size());
    uitk.aant_part = int(fami.part.size());
    uitk.aant_foto = tel.aant_foto;
    uitk.aant_text = tel.aant_text;
    uitk.aant_datm = fami.aant_datm;
    uitk.aant_knip = fami.aant_knip;
    uitk.aant_plts = fami.aant_plts;
    for (auto it = ar_tag.cbegin(); it != ar_tag.cend(); ++it) {
        uitk.ar_tag.insert(it.key(), it->first);
        zend(it->second, fami.T("%1 niet overgenomen: %2 keer", "%1 not carried over: %2 times")
                             .arg(it.key())
                             .arg(it->first));
    }
    zend(0, fami.T("overgenomen: %1 personen, %2 partnerschappen, %3 foto's, %4 teksten",
                   "carried over: %1 persons, %2 partnerships, %3 photographs, %4 texts")
                .arg(uitk.aant_pers)
                .arg(uitk.aant_part)
                .arg(uitk.aant_foto)
                .arg(uitk.aant_text),
         true);
    QStringList tags;
    for (auto it = uitk.ar_tag.cbegin(); it != uitk.ar_tag.cend(); ++it)
        tags << QStringLiteral("%1 %2").arg(it.key()).arg(*it);
    zend(0, fami.T("datums gewijzigd: %1, namen afgekapt: %2, plaatsen ingekort: %3, "
                   "tags niet overgenomen: %4",
                   "dates changed: %1, names cut: %2, places shortened: %3, "
                   "tags not carried over: %4")
                .arg(uitk.aant_datm)
                .arg(uitk.aant_knip)
                .arg(uitk.aant_plts)
                .arg(tags.isEmpty() ? fami.T("geen", "none") : tags.join(QStringLiteral(", "))),
         true);

    // The language flags and the manual, unless the folder has its own.
    const QString mee = Mee_Map();
    const QStringList ar_mee{QStringLiteral("Foto/Vlag Nederland.jpg"), QStringLiteral("Foto/Vlag Canada.jpg"),
                             QStringLiteral("Telgboek GBAW.txt")};
    if (mee.isEmpty())
        zend(0, fami.T("de vlaggen en de handleiding van Telgboek zijn niet gevonden; de nieuwe "
                       "familie heeft ze niet",
                       "Telgboek's flags and manual were not found; the new family lacks them"));
    for (const QString &best : ar_mee) {
        if (mee.isEmpty() || QFileInfo::exists(abs + QLatin1Char('/') + best))
            continue;
        QDir(temp.path()).mkpath(QFileInfo(best).path());
        // Small files, written as every other file of the import is, so
        // that a full disk stops the import here too.
        QFile bron(mee + QLatin1Char('/') + QFileInfo(best).fileName());
        QString fout = bron.open(QIODevice::ReadOnly) ? QString() : bron.errorString();
        if (fout.isEmpty())
            fout = Impo_Schr_Best(temp.path() + QLatin1Char('/') + best, bron.readAll());
        if (!fout.isEmpty()) {
            zend(0, fami.T("kan \"%1\" niet schrijven: %2; niets geïmporteerd",
                           "cannot write \"%1\": %2; nothing imported")
                        .arg(st_map + QLatin1Char('/') + best, fout));
            return uitk;
        }
    }
    if (bl_rapp) {
        const QString fout = Impo_Schr_Best(temp.path() + QStringLiteral("/Import.txt"),
                                            Impo_Codr(rapp.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
        if (!fout.isEmpty()) {
            zend(0, fami.T("kan \"%1\" niet schrijven: %2; niets geïmporteerd",
                           "cannot write \"%1\": %2; nothing imported")
                        .arg(st_map + QStringLiteral("/Import.txt"), fout));
            return uitk;
        }
    }
    const QString fout = Impo_Zet(temp.path(), abs);
    if (!fout.isEmpty()) {
        zend(0, fami.T("kan de familie niet in \"%1\" zetten: %2; niets geïmporteerd",
                       "cannot put the family into \"%1\": %2; nothing imported")
                    .arg(st_map, fout));
        return uitk;
    }
    uitk.bl_gedn = true;
    return uitk;
}
