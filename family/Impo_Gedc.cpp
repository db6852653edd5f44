#include "family/Impo_Gedc.h"

#include "family/Impo_Data.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>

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
    QFile file(st_in);
    if (QFileInfo(st_in).isDir() || !file.open(QIODevice::ReadOnly)) {
        zend(0, fami.T("kan het bestand niet lezen: %1; niets geïmporteerd",
                       "cannot read the file: %1; nothing imported")
                    .arg(QFileInfo(st_in).isDir() ? fami.T("een map", "a folder") : file.errorString()));
        return uitk;
    }

    const QMap<QString, QPair<int, int>> ar_tag = Impo_Lees(file, fami);

    // The messages in line order, each person's code in front.
    const auto zend_alle = [&] {
        std::stable_sort(fami.uitg.begin(), fami.uitg.end(),
                         [](const Impo_Uitg &a, const Impo_Uitg &b) { return a.nr < b.nr; });
        for (const Impo_Uitg &u : fami.uitg)
            zend(u.nr, u.pers < 0 ? u.text : fami.pers[size_t(u.pers)].code + QStringLiteral(": ") + u.text);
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
                         && Impo_Schr(fami, temp.path(), QFileInfo(st_in).absolutePath(), tel);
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
    zend(0, fami.T("datums gewijzigd: %1, namen en plaatsen afgekapt: %2, tags niet overgenomen: %3",
                   "dates changed: %1, names and places cut: %2, tags not carried over: %3")
                .arg(uitk.aant_datm)
                .arg(uitk.aant_knip)
                .arg(tags.isEmpty() ? fami.T("geen", "none") : tags.join(QStringLiteral(", "))),
         true);

    QString fout;
    if (bl_rapp) {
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
