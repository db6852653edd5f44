// The GEDCOM reader and the whole import on any bytes: every record keeps
// its shape (level 0 first, each line below one of the level above), every
// value decodes, every date comes back as a date of the family files or
// empty, and an import (of a small input) either writes nothing or a family
// whose lines all have their fixed length, one per person. Any bytes as a
// note come out as lines no reader takes for a section marker.
#include "Fuzz_Map.h"

#include "common/Unit_Glob.h"
#include "family/Impo_Datm.h"
#include "family/Impo_Gedc.h"
#include "family/Impo_Note.h"
#include "family/Lees_Gedc.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QStringDecoder>

static void Test_Lees(const QByteArray &inho)
{
    QByteArray kopie = inho;
    QBuffer buf(&kopie);
    buf.open(QIODevice::ReadOnly);
    int aant_meld = 0;
    Lees_Gedc lees(buf, 1, [&](int nr, const QString &) {
        FUZZ_TEST(nr >= 0);
        ++aant_meld;
    });
    Gedc_Reco reco;
    int vorig = 0;
    while (lees.Volg(reco)) {
        FUZZ_TEST(!reco.empty() && reco[0].niv == 0 && reco[0].ouder == -1);
        FUZZ_TEST(reco[0].nr > vorig);
        vorig = reco[0].nr;
        for (size_t j = 1; j < reco.size(); ++j) {
            const Gedc_Regl &r = reco[j];
            FUZZ_TEST(r.ouder >= 0 && size_t(r.ouder) < j && reco[size_t(r.ouder)].niv == r.niv - 1);
            FUZZ_TEST(r.waar.size() <= Lees_Gedc::MAX_WAAR && !r.tag.isEmpty());
            const QString text = lees.Text(r.waar);
            FUZZ_TEST(text.size() <= r.waar.size() + 1);
            if (r.tag == "DATE") {
                const Impo_Datm d = Lees_Datm(text);
                if (!d.st_datm.isEmpty()) {
                    QString norm = d.st_datm;
                    Norm_Datm(norm);
                    FUZZ_TEST(d.st_datm.size() == 10 && !norm.isEmpty());
                }
            }
        }
    }
    FUZZ_TEST(lees.Aant_Regl() <= inho.count('\n') + inho.count('\r') + 1);
}

// Any text as a note, HTML or not: no line of it reads as a section marker
// of the text files, and no control character but the tab is left.
static void Test_Note(const QByteArray &inho)
{
    Note_Wijz wijz;
    const QString text = Note_Text(QString::fromUtf8(inho), inho.size() % 2 == 0, wijz);
    for (const QString &regl : text.split(QLatin1Char('\n'))) {
        qsizetype i = 0;
        while (i < regl.size() && (regl.at(i).isSpace() || regl.at(i).unicode() == 0xFEFF))
            ++i;
        FUZZ_TEST(i == regl.size() || regl.at(i) != QLatin1Char('<'));
        for (const QChar c : regl)
            FUZZ_TEST(c == QLatin1Char('\t') || !(c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F)));
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz_Map();
    const QByteArray inho(reinterpret_cast<const char *>(data), qsizetype(size));
    Test_Lees(inho);
    Test_Note(inho);
    // The import writes a folder of files each time: only on small inputs,
    // so that the reader gets most of the runs.
    if (inho.size() > 8192)
        return 0;

    Fuzz_Schr("in.ged", inho);
    const Impo_Uitk u = Impo_Gedc(Fuzz_Pad("in.ged"), Fuzz_Pad("uit"), 2, [](const Meld_Regl &) {});
    QFile file(Fuzz_Pad("uit/Pers.txt"));
    FUZZ_TEST(u.bl_gedn == file.exists());
    if (u.bl_gedn) {
        FUZZ_TEST(file.open(QIODevice::ReadOnly));
        QByteArray pers = file.readAll();
        if (pers.startsWith("\xEF\xBB\xBF"))
            pers.remove(0, 3);
        QStringDecoder deco(pers.size() == file.size() ? "windows-1252" : "UTF-8");
        const QStringList regels = QString(deco(pers)).split(QStringLiteral("\r\n"));
        FUZZ_TEST(regels.size() == u.aant_pers + 2 && regels.last().isEmpty());
        for (int i = 1; i <= u.aant_pers; ++i)
            FUZZ_TEST(regels[i].size() == 225 && regels[i].endsWith(QLatin1String(",E")));
        QDir(Fuzz_Pad("uit")).removeRecursively();
    }
    return 0;
}
