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
    const QCollatorSortKey sleu = Coll().sortKey(st);
    // Binary search for the first text not below st.
    size_t lo = 0, hi = m_regels.size();
    while (lo < hi) {
        const size_t mid = (lo + hi) / 2;
        if (m_regels[mid].sleu.compare(sleu) < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    if (lo < m_regels.size() && m_regels[lo].sleu.compare(sleu) == 0)
        return false;
    m_regels.insert(m_regels.begin() + std::ptrdiff_t(lo), Regl{sleu, st});
    return true;
}
