#include "family/Impo_Gedc.h"

#include "family/Gedz_Uitp.h"
#include "family/Impo_Data.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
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

Impo_Uitk Impo_Gedc(const QString &st_in, const QString &st_map, uint8_t by_taal,
                    const Meld_Plek &meld, bool bl_rapp)
{
    Impo_Uitk uitk;
    Impo_Fami fami(by_taal);
    QStringList rapp;
    const QString naam = QFileInfo(st_in).fileName();
    const auto zend = [&](int nr, const QString &text, bool bl_info = false) {
        meld({st_in, nr, text, bl_info});
        rapp << Plek_Text({naam, nr, text, bl_info});
        if (!bl_info)
            ++uitk.aant_meld;
    };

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
    // A GEDZIP archive is unpacked into a folder of ours and read from there,
    // its pictures with it.
    QString st_gedc = st_in;
    std::unique_ptr<QTemporaryDir> zip_map;
    if (!QFileInfo(st_in).isDir() && Is_Zip(st_in)) {
        zip_map = std::make_unique<QTemporaryDir>();
        QString fout = fami.T("kan geen tijdelijke map maken", "cannot make a temporary folder");
        st_gedc = zip_map->isValid() ? Gedz_Uitp(st_in, zip_map->path(), by_taal, fout) : QString();
        if (st_gedc.isEmpty()) {
            zend(0, fout + fami.T("; niets geïmporteerd", "; nothing imported"));
            return uitk;
        }
    }
    QFile file(st_gedc);
    if (QFileInfo(st_in).isDir() || !file.open(QIODevice::ReadOnly)) {
        zend(0, fami.T("kan het bestand niet lezen: %1; niets geïmporteerd",
                       "cannot read the file: %1; nothing imported")
                    .arg(QFileInfo(st_in).isDir() ? fami.T("een map", "a folder") : file.errorString()));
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
            zend(u.nr, u.pers < 0 ? u.text : fami.pers[size_t(u.pers)].code + QStringLiteral(": ") + u.text);
        }
        fami.uitg.clear();
    };
    if (fami.pers.empty()) {
        zend_alle();
        zend(0, fami.T("geen personen gevonden; niets geïmporteerd", "no persons found; nothing imported"));
        return uitk;
    }

    // Written beside the new folder, moved into place at the end.
    const QString abs = QFileInfo(st_map).absoluteFilePath();
    const QString ouder = QFileInfo(abs).absolutePath();
    QDir().mkpath(ouder);
    QTemporaryDir temp(ouder + QStringLiteral("/.telgboek-import-XXXXXX"));
    Impo_Tel tel;
    const bool bl_schr = temp.isValid()
                         && Impo_Schr(fami, temp.path(), QFileInfo(st_gedc).absolutePath(), tel);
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
    QString fout;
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
        if (!QFile::copy(mee + QLatin1Char('/') + QFileInfo(best).fileName(), temp.path() + QLatin1Char('/') + best)) {
            fout = QStringLiteral("\"%1\"").arg(best);
            break;
        }
    }
    if (fout.isEmpty() && bl_rapp) {
        QFile uit(temp.path() + QStringLiteral("/Import.txt"));
        if (!uit.open(QIODevice::WriteOnly)
            || !uit.write(Impo_Codr(rapp.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"))))
            fout = uit.errorString();
    }
    if (fout.isEmpty())
        fout = Impo_Zet(temp.path(), abs);
    if (!fout.isEmpty()) {
        zend(0, fami.T("kan de familie niet in \"%1\" zetten: %2; niets geïmporteerd",
                       "cannot put the family into \"%1\": %2; nothing imported")
                    .arg(st_map, fout));
        return uitk;
    }
    uitk.bl_gedn = true;
    return uitk;
}
