// A list of texts kept in ascending order while it is filled, compared the
// Dutch way without regard to letter case. A text that compares equal to one
// already held is not added. Loaders and lists put the key they are ordered
// by at the start of each text.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class Sort_Lijs
{
public:
    // Inserts st at its place; false (and nothing added) when an equal text
    // is held already.
    bool Voeg_Toe(const QString &st);
    // The same as Voeg_Toe of each text in turn, but sorted and merged at
    // once: many texts at random places cost no shifting of the list.
    void Voeg_Toe(const QStringList &regels);

    int count() const { return int(m_regels.size()); }
    bool isEmpty() const { return m_regels.empty(); }
    const QString &at(int i) const { return m_regels[size_t(i)]; }
    void clear() { m_regels.clear(); }

    // The comparison every sorted list uses: <0, 0 or >0.
    static int Verg(const QString &a, const QString &b);
    // The places of the texts in sorted order, the first of equal texts
    // kept and the others left out.
    static std::vector<size_t> Volg(const QStringList &regels);

private:
    std::vector<QString> m_regels;
};
