#include "common/Sort_Lijs.h"

#include <QCollator>
#include <QLocale>

// One collator for the whole program: creating one costs far more than a
// comparison.
static const QCollator &Coll()
{
    static const QCollator coll = [] {
        QCollator c(QLocale(QLocale::Dutch, QLocale::Netherlands));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        c.setNumericMode(false);
        c.setIgnorePunctuation(false);
        return c;
    }();
    return coll;
}

int Sort_Lijs::Verg(const QString &a, const QString &b)
{
    return Coll().compare(a, b);
}

bool Sort_Lijs::Voeg_Toe(const QString &st)
{
    // Binary search for the first text not below st. The collator stops
    // at the first difference, which in these lists is mostly near the
    // start of the text.
    size_t lo = 0, hi = m_regels.size();
    while (lo < hi) {
        const size_t mid = (lo + hi) / 2;
        if (Verg(m_regels[mid], st) < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    if (lo < m_regels.size() && Verg(m_regels[lo], st) == 0)
        return false;
    m_regels.insert(m_regels.begin() + std::ptrdiff_t(lo), st);
    return true;
}
