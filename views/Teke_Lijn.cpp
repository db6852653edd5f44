#include "views/Teke_Lijn.h"

#include "family/Unit_Zoek.h"
#include "widgets/Pers_Keus.h"
#include "widgets/TButn.h"
#include "widgets/Unit_Toon.h"

#include <QPainter>
#include <QTimer>
#include <algorithm>

TForm_Lijn::TForm_Lijn(QWidget *ouder, Pers_Keus *keus, const char *naam, const QString &capt,
                       int bree, int hoog)
    : QDialog(ouder), m_keus(keus)
{
    setObjectName(QLatin1String(naam));
    setWindowTitle(capt);
    if (ouder)
        setFont(ouder->font());
    resize(bree, hoog);
    Timr = new QTimer(this);
    Timr->setObjectName(QStringLiteral("Timr"));
    Timr->setInterval(100);
    Timr->setSingleShot(true);
    connect(Timr, &QTimer::timeout, this, &TForm_Lijn::Display);
}

void TForm_Lijn::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    resize(VENS_BREE - (frameGeometry().width() - width()), height());
    Timr->start();
}

void TForm_Lijn::Lijn(int x1, int y1, int x2, int y2)
{
    ar_lijn.emplace_back(x1, y1, x2, y2);
    update();
}

TButn *TForm_Lijn::Butn(const QByteArray &naam, int x, int y, int b, int h, const QString &capt,
                        bool wrap)
{
    TButn *k = new TButn(capt, this);
    k->setObjectName(QLatin1String(naam));
    k->setGeometry(x, y, b, h);
    k->setWordWrap(wrap);
    k->setAutoDefault(false);
    return k;
}

void TForm_Lijn::Volg_Rijn()
{
    QList<TButn *> butn = findChildren<TButn *>(QString(), Qt::FindDirectChildrenOnly);
    std::stable_sort(butn.begin(), butn.end(), [](const TButn *a, const TButn *b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    for (qsizetype i = 1; i < butn.size(); ++i)
        setTabOrder(butn.at(i - 1), butn.at(i));
    // The view opens on its first button.
    if (!butn.isEmpty())
        butn.first()->setFocus();
}

void TForm_Lijn::Noem(TButn *k, uint16_t p, uint8_t by_mode)
{
    k->setText(Naam_Pers(p, by_mode));
    k->setAccessibleName(Toeg_Naam(p));
}

void TForm_Lijn::Geef(uint16_t wd_pers)
{
    if (m_keus)
        m_keus->Naar_Pers(wd_pers);
    accept();
}

void TForm_Lijn::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLines(ar_lijn.data(), int(ar_lijn.size()));
}
