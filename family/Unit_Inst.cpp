#include "family/Unit_Inst.h"

#include "family/Best_Pad.h"
#include "family/Fami_Grns.h"
#include "family/Unit_Fami.h"
#include "family/Open_Best.h"
#include "family/Unit_Fami.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <SimpleIni.h>
#include <optional>
#include <string>

static const char st_inst_naam[] = "Telgboek.ini";

// A few hundred bytes in use; anything above this is no settings file of
// ours and is neither read nor rewritten.
static const qint64 MAX_INST = 1024 * 1024;

// The file as the family left it, in whatever letter case.
static QString Inst_Pad(const QString &st_map)
{
    const QString pad = Best_Pad(st_map, QString::fromLatin1(st_inst_naam));
    return pad.isEmpty() ? st_map + QLatin1Char('/') + QString::fromLatin1(st_inst_naam) : pad;
}

static bool Is_Utf8(const QByteArray &data)
{
    // Stateless: a lead byte at the very end is an error, not a wait for more.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString st = utf8.decode(data);
    return !utf8.hasError();
}

// A line that opens a section but does not close it is no section; the
// reader would take it, and the lines up to the next "=", for the name of
// the section of the entries that follow, and every write would grow it.
static QByteArray Zond_Open_Sect(const QByteArray &data)
{
    QByteArray uit;
    uit.reserve(data.size());
    qsizetype begn = 0;
    while (begn < data.size()) {
        qsizetype eind = begn;
        while (eind < data.size() && data[eind] != '\n' && data[eind] != '\r')
            ++eind;
        qsizetype tekn = begn;
        while (tekn < eind && (data[tekn] == ' ' || data[tekn] == '\t'))
            ++tekn;
        const QByteArrayView regl(data.constData() + begn, eind - begn);
        if (tekn == eind || data[tekn] != '[' || regl.contains(']'))
            uit += regl;
        while (eind < data.size() && (data[eind] == '\n' || data[eind] == '\r'))
            uit += data[eind++];
        begn = eind;
    }
    return uit;
}

// The file is kept in UTF-8; one written on Windows in its 8-bit code page
// is read as such. False when there is no file to read, or it cannot be
// read, is no regular file or is too large.
static bool Laad(const QString &pad, CSimpleIniA &ini)
{
    QByteArray data;
    if (!Lees_Best(pad, MAX_INST, data))
        return false;
    if (!Is_Utf8(data))
        data = QString(QStringDecoder("windows-1252").decode(data)).toUtf8();
    data = Zond_Open_Sect(data);
    ini.SetUnicode(true);
    return ini.LoadData(data.constData(), size_t(data.size())) >= 0;
}

// A text entry is one line without blanks around it: a line break in a
// caption would end the entry and make the rest a line of its own, so
// control characters are read and written as blanks.
static QString Een_Regl(QString st)
{
    for (QChar &c : st)
        if (c.unicode() < 0x20)
            c = QLatin1Char(' ');
    int begn = 0, eind = int(st.size());
    while (begn < eind && st.at(begn) == QLatin1Char(' '))
        ++begn;
    while (eind > begn && st.at(eind - 1) == QLatin1Char(' '))
        --eind;
    return st.mid(begn, eind - begn);
}

// Decimal whole number in [min, max]; anything else is no value.
static std::optional<long> Getl(const CSimpleIniA &ini, const char *sect, const char *sleu,
                                long min, long max)
{
    const char *st = ini.GetValue(sect, sleu, nullptr);
    if (!st)
        return std::nullopt;
    bool ok = false;
    const long getl = QString::fromUtf8(st).trimmed().toLong(&ok, 10);
    if (!ok || getl < min || getl > max)
        return std::nullopt;
    return getl;
}

rd_inst Lees_Inst(const QString &st_map)
{
    rd_inst inst;
    CSimpleIniA ini;
    if (!Laad(Inst_Pad(st_map), ini))
        return inst;
    inst.bl_gelz = true;
    // Any size beyond what a screen can hold is as damaged as letters.
    const long max_maat = 16384;
    inst.wd_topp = int(Getl(ini, "Form", "HoofTopp", -max_maat, max_maat).value_or(inst.wd_topp));
    inst.wd_link = int(Getl(ini, "Form", "HoofLink", -max_maat, max_maat).value_or(inst.wd_link));
    inst.wd_bree = int(Getl(ini, "Form", "HoofBree", 1, max_maat).value_or(inst.wd_bree));
    inst.wd_hoog = int(Getl(ini, "Form", "HoofHoog", 1, max_maat).value_or(inst.wd_hoog));
    inst.wd_pers_link = uint32_t(Getl(ini, "Begn", "PersBegn", 1, Max_Pers()).value_or(1));
    inst.by_taal = uint8_t(Getl(ini, "Begn", "Taal", 1, 2).value_or(1));
    inst.st_levn_hist = Een_Regl(QString::fromUtf8(ini.GetValue("Hist", "Hist", "")));
    inst.bl_verh = Getl(ini, "Foto", "Verhouding", 0, 1).value_or(0) == 1;
    return inst;
}

uint32_t Test_Begn(const Fami &fa, uint32_t wd_pers_link)
{
    const unsigned aant = fa.wd_aant_pers > 0 ? fa.wd_aant_pers - 1u : 0u;
    return wd_pers_link == 0 || wd_pers_link > aant ? 1 : wd_pers_link;
}

bool Schr_Inst(const QString &st_map, const rd_inst &inst)
{
    // Only a regular file in the family folder is written, never through a
    // link (it may lead anywhere, or nowhere yet), and only after its other
    // entries were read: what cannot be kept is left as it is.
    const QString pad = Inst_Pad(st_map);
    CSimpleIniA ini;
    const QFileInfo info(pad);
    if (info.isSymLink() || (info.exists() && !info.isFile()))
        return false;
    if (info.exists() && !Laad(pad, ini))
        return false;
    ini.SetUnicode(true);
    ini.SetSpaces(false);
    const auto getl = [&](const char *sect, const char *sleu, long waar) {
        ini.SetLongValue(sect, sleu, waar);
    };
    getl("Form", "HoofTopp", inst.wd_topp);
    getl("Form", "HoofLink", inst.wd_link);
    getl("Form", "HoofBree", inst.wd_bree);
    getl("Form", "HoofHoog", inst.wd_hoog);
    getl("Begn", "PersBegn", inst.wd_pers_link);
    getl("Begn", "Taal", inst.by_taal);
    ini.SetValue("Hist", "Hist", Een_Regl(inst.st_levn_hist).toUtf8().constData());
    getl("Foto", "Verhouding", inst.bl_verh ? 1 : 0);

    std::string data;
    if (ini.Save(data) < 0)
        return false;
    QSaveFile file(pad);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(data.data(), qint64(data.size()));
    return file.commit();
}
