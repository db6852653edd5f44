// Drawing of the sample family's pictures: portraits, couples, scenes and the
// two language flags. Everything is drawn with QPainter and every choice comes
// from a hash of the person codes, so the same family always gives the same
// files.
#pragma once

#include "family/Unit_Fami.h"

#include <QImage>
#include <QString>
#include <cstdint>

// Own generator instead of <random>: the std distributions give different
// numbers with different standard libraries.
class Dobb
{
public:
    explicit Dobb(uint64_t zaad) : m_stat(zaad) {}
    uint64_t Getl();
    double Reel(); // [0, 1)
    double Reel(double van, double tot) { return van + (tot - van) * Reel(); }
    int Tuss(int van, int tot); // van..tot, both included
    bool Kans(double p) { return Reel() < p; }

private:
    uint64_t m_stat;
};

uint64_t Hash_Text(const QString &st_text, uint64_t zout = 0);

// Year of a date dd-mm-yyyy; 0 when the year is not known.
int Jaar_Datm(const QString &st_datm);

// The year the pictures pretend to be taken in, when nothing older is meant.
constexpr int JAAR_NU = 2024;

// The year a person's own portrait shows.
int Jaar_Port(const rd_pers &p);

// A person's portrait as taken in the given year, 2:3.
QImage Teke_Port(const rd_pers &p, int jaar, int bree, int hoog);

// Two partners side by side, taken in the given year; bl_trou dresses them
// for their wedding.
QImage Teke_Paar(const rd_pers &a, const rd_pers &b, int jaar, bool bl_trou, int bree, int hoog);

// Scenes for further photographs, 2:3. The house may show two partners in
// front of it (pass 0 for an empty garden).
QImage Teke_Huis(uint64_t zaad, int jaar, const rd_pers *a, const rd_pers *b, int bree, int hoog);
QImage Teke_Moln(uint64_t zaad, int jaar, int bree, int hoog);
QImage Teke_Meer(uint64_t zaad, int jaar, int bree, int hoog);

QImage Vlag_Nede(int bree, int hoog);
QImage Vlag_Cana(int bree, int hoog);
