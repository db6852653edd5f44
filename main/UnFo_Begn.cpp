/*
 * Builds the start window and leads three ways to a family folder: a row of the list, a chosen
 * folder or an imported file. Each of these handlers stores the folder in st_map before accept(),
 * so that the opener can read it once the dialog has closed. A cancelled chooser or a failed
 * import leaves the window open for another try. The choosers are replaceable functions, called
 * with the window as parent.
 */
#include "main/UnFo_Begn.h"

#include "common/Unit_Open.h"
#include "family/Impo_Gedc.h"
#include "family/Unit_Onla.h"
#include "main/Kies_Fami.h"
#include "widgets/Qt_Taal.h"
#include "widgets/TButn.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QVBoxLayout>

TForm_Begn::TForm_Begn(QWidget *ouder) : QDialog(ouder)
{
    const QList<rd_onla> lijs = Lees_Onla();
    // Set before any text is fetched, since the captions below are made once, here. With an empty
    // list by_taal keeps its value.
    if (!lijs.isEmpty())
        by_taal = lijs.first().by_taal;
    Zet_Qt_Taal(by_taal);
    setObjectName(QStringLiteral("Form_Begn"));
    setWindowTitle(QStringLiteral("Telgboek"));
    kies_map = Kies_Map;
    kies_gedc = [](QWidget *ouder) {
        // A GEDZIP archive is known by its contents; its name may end in anything.
        return QFileDialog::getOpenFileName(ouder, Open_Text(OPEN_GEDK), QDir::homePath(),
                                            QStringLiteral("GEDCOM, GEDZIP (*.ged *.GED *.gdz *.GDZ *.zip *.ZIP);;* (*)"));
    };
    kies_media = [](QWidget *ouder) {
        return QFileDialog::getExistingDirectory(ouder, Open_Text(OPEN_MEDK), QDir::homePath());
    };

    Labl_Onla = new QLabel(Open_Text(OPEN_ONLA), this);
    Labl_Onla->setObjectName(QStringLiteral("Labl_Onla"));
    List_Onla = new QListWidget(this);
    List_Onla->setObjectName(QStringLiteral("List_Onla"));
    List_Onla->setAccessibleName(Open_Text(OPEN_ONLA));
    List_Onla->setAlternatingRowColors(true);
    Labl_Onla->setBuddy(List_Onla);
    const auto butn = [this](const char *naam, Open_Nr capt) {
        auto *k = new TButn(Open_Text(capt), this);
        k->setObjectName(QLatin1String(naam));
        k->setAutoDefault(false); // Enter in the list opens its family, not a button
        return k;
    };
    Butn_Map = butn("Butn_Map", OPEN_MAP);
    Butn_Gedc = butn("Butn_Gedc", OPEN_GEDC);
    Butn_Slui = butn("Butn_Slui", OPEN_SLUI);

    auto *vlak = new QVBoxLayout(this);
    vlak->addWidget(Labl_Onla);
    vlak->addWidget(List_Onla);
    auto *ondr = new QHBoxLayout;
    ondr->addWidget(Butn_Map);
    ondr->addWidget(Butn_Gedc);
    ondr->addStretch();
    ondr->addWidget(Butn_Slui);
    vlak->addLayout(ondr);
    resize(600, 380);

    // A family that has gone stays in the list, dimmed, until it is chosen.
    const QColor grij = palette().color(QPalette::Disabled, QPalette::Text);
    for (const rd_onla &onla : lijs) {
        const bool bl_weg = !Fami_Bsta(onla.pad);
        const QString pad = QDir::toNativeSeparators(onla.pad);
        const QString oms = bl_weg ? Open_Text(OPEN_WEG) : Open_Text(OPEN_PERS).arg(onla.wd_aant);
        auto *item = new QListWidgetItem(QDir(onla.pad).dirName() + QLatin1Char('\n') + pad
                                             + QStringLiteral(" \u00b7 ") + oms,
                                         List_Onla);
        // List_OnlaKies reads the path from here; the row's text holds it only in native form.
        item->setData(Qt::UserRole, onla.pad);
        if (bl_weg)
            item->setForeground(grij);
    }
    if (List_Onla->count() > 0) {
        // With a current row and the focus, Enter opens the first family at once.
        List_Onla->setCurrentRow(0);
        List_Onla->setFocus();
    } else {
        Butn_Map->setFocus();
    }

    connect(List_Onla, &QListWidget::itemActivated, this, &TForm_Begn::List_OnlaKies);
    connect(Butn_Map, &QPushButton::clicked, this, &TForm_Begn::Butn_MapClick);
    connect(Butn_Gedc, &QPushButton::clicked, this, &TForm_Begn::Butn_GedcClick);
    connect(Butn_Slui, &QPushButton::clicked, this, &QDialog::reject);
}

void TForm_Begn::List_OnlaKies(QListWidgetItem *item)
{
    if (!item)
        return;
    // The folder is tested again, as it may have gone or come back since the list was built. This
    // copy of the path outlives the item deleted below.
    const QString pad = item->data(Qt::UserRole).toString();
    if (Fami_Bsta(pad)) {
        st_map = pad;
        accept();
        return;
    }
    QMessageBox::information(this, QStringLiteral("Telgboek"),
                             Open_Text(OPEN_WEGM).arg(QDir::toNativeSeparators(pad)));
    Wis_Onla(pad);
    // Deleting the item also takes its row out of the list widget.
    delete item;
}

void TForm_Begn::Butn_MapClick()
{
    const QString map = Kies_Fami(this, kies_map);
    if (map.isEmpty())
        return;
    st_map = map;
    accept();
}

// "smith.ged" goes into the folder "smith" beside it, or "smith 2", "smith 3"
// when that name is taken: the import never writes into a family.
static QString Nieu_Map(const QString &st_gedc)
{
    // Only the last suffix drops: "a.b.ged" gives "a.b". A file without a suffix has its own path
    // as basis, which exists, so "smith" gives "smith 2".
    const QFileInfo info(st_gedc);
    const QString basis = info.absolutePath() + QLatin1Char('/') + info.completeBaseName();
    QString map = basis;
    for (int n = 2; QFileInfo::exists(map); ++n)
        map = basis + QLatin1Char(' ') + QString::number(n);
    return map;
}

void TForm_Begn::Butn_GedcClick()
{
    const QString st_gedc = kies_gedc(this);
    if (st_gedc.isEmpty())
        return;
    // Settled once, before the import, and used for both the import and st_map, so that the folder
    // opened is the one asked for.
    const QString map = Nieu_Map(st_gedc);
    QStringList meld;
    Impo_Opti opti;
    // Answers the import's question about outside pictures; the number of entries and the first of
    // them go into the text. An answer other than Yes, or no chosen folder, gives an empty list.
    opti.vraag_media = [this](const QStringList &buiten) {
        const auto knop = QMessageBox::question(
            this, QStringLiteral("Telgboek"),
            Open_Text(OPEN_MEDV).arg(QString::number(buiten.size()), buiten.first()));
        const QString map = knop == QMessageBox::Yes && kies_media ? kies_media(this) : QString();
        return map.isEmpty() ? QStringList() : QStringList{map};
    };
    // Messages marked bl_info are not kept. The first one kept explains a failed import; value(0)
    // gives an empty text when there is none.
    const Impo_Uitk uitk = Impo_Gedc(st_gedc, map, by_taal, [&meld](const Meld_Regl &m) {
        if (!m.bl_info)
            meld << Plek_Text(m);
    }, true, opti);
    if (!uitk.bl_gedn) {
        QMessageBox::warning(this, QStringLiteral("Telgboek"),
                             Open_Text(OPEN_IMPF).arg(QDir::toNativeSeparators(st_gedc),
                                                      meld.value(0)));
        return;
    }
    // The import succeeded despite these messages, so their number is reported and the family
    // still opens.
    if (uitk.aant_meld > 0)
        QMessageBox::information(this, QStringLiteral("Telgboek"),
                                 Open_Text(OPEN_IMPM)
                                     .arg(QDir::toNativeSeparators(map))
                                     .arg(uitk.aant_meld));
    st_map = map;
    accept();
}
