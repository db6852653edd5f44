#include "common/Sort_Lijs.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <numeric>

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

std::vector<size_t> Sort_Lijs::Volg(const QStringList &regels)
{
    // A stable sort keeps the first of equal texts first, as inserting
    // them one by one would; texts that come in order need no sorting.
    std::vector<size_t> volg(size_t(regels.size()));
    std::iota(volg.begin(), volg.end(), size_t(0));
    const auto voor = [](const QString &a, const QString &b) { return Verg(a, b) < 0; };
    if (std::is_sorted(regels.begin(), regels.end(), voor)) {
        const auto gelk = [&regels](size_t a, size_t b) {
            return Verg(regels.at(qsizetype(a)), regels.at(qsizetype(b))) == 0;
        };
        volg.erase(std::unique(volg.begin(), volg.end(), gelk), volg.end());
        return volg;
    }
    // Sorted by each text's key, made once: a sort compares n log n times,
    // and comparing two keys costs a fraction of what the collator's
    // comparison of the texts costs.
    std::vector<QCollatorSortKey> sleu;
    sleu.reserve(size_t(regels.size()));
    for (const QString &st : regels)
        sleu.push_back(Coll().sortKey(st));
    std::stable_sort(volg.begin(), volg.end(),
                     [&sleu](size_t a, size_t b) { return sleu[a].compare(sleu[b]) < 0; });
    volg.erase(std::unique(volg.begin(), volg.end(),
                           [&sleu](size_t a, size_t b) { return sleu[a].compare(sleu[b]) == 0; }),
               volg.end());
    return volg;
}

void Sort_Lijs::Voeg_Toe(const QStringList &regels)
{
    std::vector<QString> nieuw;
    for (size_t k : Volg(regels))
        nieuw.push_back(regels.at(qsizetype(k)));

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
