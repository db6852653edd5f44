/*
 * Stores the recent families as one settings array that is read and rewritten whole. Adding or
 * removing a family loads the list, changes it in memory and writes it back only when something
 * changed. Each read or write opens its own settings object, whose destruction flushes pending
 * changes to disk.
 */
#include "family/Unit_Onla.h"

#include <QDir>
#include <QSettings>
#include <memory>

// ~/.config/telgboek/telgboek.conf
static std::unique_ptr<QSettings> Inst()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("telgboek"), QStringLiteral("telgboek"));
}

QList<rd_onla> Lees_Onla()
{
    const auto inst = Inst();
    QList<rd_onla> lijs;
    const int n = inst->beginReadArray(QStringLiteral("Onlangs"));
    // The limit counts accepted entries, so one without a path takes no place from a later one.
    for (int i = 0; i < n && lijs.size() < MAX_ONLA; ++i) {
        inst->setArrayIndex(i);
        rd_onla onla;
        onla.pad = inst->value(QStringLiteral("Map")).toString();
        onla.wd_aant = qMax(0, inst->value(QStringLiteral("Pers")).toInt());
        const int taal = inst->value(QStringLiteral("Taal"), 1).toInt();
        // Any stored value other than 2, even text, reads as 1.
        onla.by_taal = taal == 2 ? 2 : 1;
        if (!onla.pad.isEmpty())
            lijs << onla;
    }
    inst->endArray();
    return lijs;
}

static void Schr_Onla(const QList<rd_onla> &lijs)
{
    const auto inst = Inst();
    // Without this, a shorter list would leave the old entries past its end in the settings.
    inst->remove(QStringLiteral("Onlangs"));
    inst->beginWriteArray(QStringLiteral("Onlangs"), int(lijs.size()));
    for (int i = 0; i < lijs.size(); ++i) {
        inst->setArrayIndex(i);
        inst->setValue(QStringLiteral("Map"), lijs[i].pad);
        inst->setValue(QStringLiteral("Pers"), lijs[i].wd_aant);
        inst->setValue(QStringLiteral("Taal"), int(lijs[i].by_taal));
    }
    inst->endArray();
}

void Voeg_Onla(const rd_onla &onla)
{
    QList<rd_onla> lijs = Lees_Onla();
    // Reading the family again leaves the list as it was: nothing to write.
    if (!lijs.isEmpty() && lijs.first().pad == onla.pad && lijs.first().wd_aant == onla.wd_aant
        && lijs.first().by_taal == onla.by_taal)
        return;
    // Paths are compared exactly, so two spellings of one folder stay two entries.
    lijs.removeIf([&onla](const rd_onla &o) { return o.pad == onla.pad; });
    lijs.prepend(onla);
    // With ten other folders stored, the new one makes eleven and the last drops off.
    Schr_Onla(lijs.mid(0, MAX_ONLA));
}

void Wis_Onla(const QString &pad)
{
    QList<rd_onla> lijs = Lees_Onla();
    if (lijs.removeIf([&pad](const rd_onla &o) { return o.pad == pad; }) > 0)
        Schr_Onla(lijs);
}

bool Fami_Bsta(const QString &pad)
{
    // The family's files come from a case-insensitive file system.
    return !pad.isEmpty()
           && !QDir(pad).entryList({QStringLiteral("Pers.txt")}, QDir::Files | QDir::Readable).isEmpty();
}
