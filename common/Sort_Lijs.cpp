#include "common/Sort_Lijs.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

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

void Sort_Lijs::Voeg_Toe(const QStringList &regels)
{
    // A stable sort keeps the first of equal texts first, as inserting
    // them one by one would; texts that come in order need no sorting.
    std::vector<QString> nieuw(regels.begin(), regels.end());
    const auto voor = [](const QString &a, const QString &b) { return Verg(a, b) < 0; };
    if (!std::is_sorted(nieuw.begin(), nieuw.end(), voor))
        std::stable_sort(nieuw.begin(), nieuw.end(), voor);
    nieuw.erase(std::unique(nieuw.begin(), nieuw.end(),
                            [](const QString &a, const QString &b) { return Verg(a, b) == 0; }),
                nieuw.end());

    std::vector<QString> samen;
    samen.reserve(m_regels.size() + nieuw.size());
    size_t i = 0, j = 0;
    while (i < m_regels.size() && j < nieuw.size()) {
        const int c = Verg(m_regels[i], nieuw[j]);
        if (c <= 0)
            samen.push_back(std::move(m_regels[i++]));
        else
            samen.push_back(std::move(nieuw[j++]));
        if (c == 0)
            ++j; // held already
    }
    std::move(m_regels.begin() + std::ptrdiff_t(i), m_regels.end(), std::back_inserter(samen));
    std::move(nieuw.begin() + std::ptrdiff_t(j), nieuw.end(), std::back_inserter(samen));
    m_regels.swap(samen);
}
