#!/usr/bin/env python3
"""A full ancestor fan as GEDCOM 5.5.1, for timing the import at sizes no
real family file has: python3 bench/make_fan.py GENERATIONS OUT.ged

Persons are numbered as in an ahnentafel: person 1, its father 2 and mother
3, the father of k is 2k and the mother 2k+1, so GENERATIONS g give 2^g - 1
persons and 2^(g-1) - 1 couples. Each generation is born about 30 years
before the next; the same arguments always give the same bytes."""

import sys

GIVEN_M = ["Jan", "Pieter", "Hendrik", "Cornelis", "Willem", "Johannes", "Gerrit",
           "Jacob", "Dirk", "Adriaan", "Klaas", "Teunis", "Arie", "Gijsbert", "Huib"]
GIVEN_F = ["Maria", "Johanna", "Anna", "Cornelia", "Geertje", "Grietje", "Neeltje",
           "Aaltje", "Trijntje", "Hendrika", "Jannetje", "Willemijn", "Lijntje", "Sara"]
SURNAMES = ["de Vries", "Jansen", "van den Berg", "Bakker", "Visser", "Smit", "Meijer",
            "de Boer", "Mulder", "de Groot", "Bos", "Vos", "Peters", "Hendriks",
            "van Leeuwen", "Dekker", "Brouwer", "de Wit", "Dijkstra", "Smits", "de Graaf",
            "van der Meer", "van der Linden", "Kok", "Jacobs", "de Haan", "Vermeulen",
            "van den Heuvel", "van der Veen", "van den Broek", "de Bruijn", "de Jong",
            "Schouten", "van Beek", "Willems", "van Dijk", "Hoekstra", "Maas", "Verhoeven",
            "Koster", "Prins", "Blom", "Huisman", "Peeters", "Kuiper", "Postma", "Zwart"]
PLACES = ["Amsterdam", "Rotterdam", "Utrecht", "Leiden", "Haarlem", "Delft", "Gouda",
          "Dordrecht", "Zwolle", "Deventer", "Kampen", "Groningen", "Leeuwarden", "Alkmaar",
          "Hoorn", "Enkhuizen", "Middelburg", "Breda", "Nijmegen", "Arnhem", "Zutphen",
          "Maastricht", "Venlo", "Assen", "Sneek", "Harlingen", "Schiedam", "Vlaardingen"]
MONTHS = ["JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"]


def mix(k, salt):
    """A fixed pseudo-random number for person k: the same on every run."""
    x = (k * 0x9E3779B1 + salt * 0x85EBCA77) & 0xFFFFFFFF
    x ^= x >> 15
    x = (x * 0x2C1B3C6D) & 0xFFFFFFFF
    x ^= x >> 12
    x = (x * 0x297A2D39) & 0xFFFFFFFF
    x ^= x >> 15
    return x


def date(day, month, year):
    return "%d %s %d" % (day, MONTHS[month], year)


def main():
    if len(sys.argv) != 3 or not sys.argv[1].isdigit() or not 1 <= int(sys.argv[1]) <= 30:
        sys.exit("usage: make_fan.py GENERATIONS(1-30) OUT.ged")
    gens = int(sys.argv[1])
    last = (1 << gens) - 1  # the highest person number
    first_parent_less = 1 << (gens - 1)  # persons from here on have no parents
    births = [0] * (last + 1)
    surname = [""] * (last + 1)
    surname[1] = SURNAMES[0]
    for k in range(2, last + 1):
        # A father carries his child's surname; a mother has her own.
        surname[k] = surname[k // 2] if k % 2 == 0 else SURNAMES[mix(k, 1) % len(SURNAMES)]

    with open(sys.argv[2], "w", encoding="utf-8", newline="\r\n") as out:
        w = out.write
        w("0 HEAD\n1 SOUR make_fan\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n"
          "1 CHAR UTF-8\n1 SUBM @U1@\n0 @U1@ SUBM\n1 NAME make_fan\n")
        for k in range(1, last + 1):
            gen = k.bit_length()  # 1 for person 1
            r = mix(k, 2)
            year = 1990 - 30 * (gen - 1) + (r % 11) - 5
            births[k] = year
            male = k % 2 == 0 or (k == 1 and r & 1)
            given = (GIVEN_M if male else GIVEN_F)
            name = given[r % len(given)]
            if (r >> 8) % 3 == 0:
                name += " " + given[(r >> 12) % len(given)]
            w("0 @I%d@ INDI\n1 NAME %s /%s/\n1 SEX %s\n" % (k, name, surname[k], "M" if male else "F"))
            w("1 BIRT\n2 DATE %s\n2 PLAC %s\n"
              % (date(1 + (r >> 4) % 28, (r >> 9) % 12, year), PLACES[(r >> 14) % len(PLACES)]))
            # Never before a child is born: children come at most 40 years later.
            if year < 1935:
                d = mix(k, 3)
                w("1 DEAT\n2 DATE %s\n2 PLAC %s\n"
                  % (date(1 + d % 28, (d >> 5) % 12, year + 46 + d % 40),
                     PLACES[(d >> 10) % len(PLACES)]))
            if k < first_parent_less:
                w("1 FAMC @F%d@\n" % k)
            if k > 1:
                w("1 FAMS @F%d@\n" % (k // 2))
        # The couple of the parents of k is family k.
        for k in range(1, first_parent_less):
            r = mix(k, 4)
            w("0 @F%d@ FAM\n1 HUSB @I%d@\n1 WIFE @I%d@\n1 CHIL @I%d@\n"
              "1 MARR\n2 DATE %s\n2 PLAC %s\n"
              % (k, 2 * k, 2 * k + 1, k,
                 date(1 + r % 28, (r >> 5) % 12, births[k] - 1 - (r >> 10) % 4),
                 PLACES[(r >> 14) % len(PLACES)]))
        w("0 TRLR\n")


if __name__ == "__main__":
    main()
