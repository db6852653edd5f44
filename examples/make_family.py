#!/usr/bin/env python3
"""Write the sample family that ships with Telgboek.

The family van den Berg is fictional: 65 persons over seven generations, from
Hendrik van den Berg (born 1842 in Deventer) to his great-great-great-grandchildren
born after 2000, with the families they married into.

Running this script (re)creates, next to it, the folder family/ with

    Pers.txt              persons, fixed columns, 225 characters a line
    Part.txt              partnerships with their children, 159 characters a line
    Text/<code>.txt       personal texts (Dutch and English) and time lines
    Hist/Hist <theme>.txt historical events per theme
    Telgboek GBAW.txt     the user's manual (Dutch and English)

All files are Windows-1252 text with CR LF line ends.  The family data below is
kept as tables, one person or partnership per row; the script pads every field to
its columns and checks every line it produces (and the family itself) before it
writes anything.  Any fault stops the script with a message.

Usage:  python3 examples/make_family.py
"""

import datetime
import os
import re
import sys

ENCODING = "cp1252"
EOL = "\r\n"

HERE = os.path.dirname(os.path.abspath(__file__))
OUT_DIR = os.path.join(HERE, "family")


class FamilyError(Exception):
    pass


def fail(msg):
    raise FamilyError(msg)


# ---------------------------------------------------------------------------
# Persons
# ---------------------------------------------------------------------------
# Women are recorded under their own (maiden) surname.  A surname prefix is
# written behind the surname after a comma and a blank ("Berg, van den").
# Dates are dd-mm-yyyy; "??" marks an unknown day, month or year.
# An empty date of death means the person is living.
#
# The code letter groups a family: A van den Berg, B Jansen, C van 't Hoek,
# D Müller, E Smit, F Kuipers, G Postma, H Visser, J Brouwer, K Dekker,
# L Lefèvre, M Jonker, N O'Brien.

PERSONS = [
    # code     surname             baptismal names         call name    sex  born          place of birth       residence            died          place of death
    ("A0001", "Berg, van den",     "Hendrikus Johannes",   "Hendrik",   "M", "14-03-1842", "Deventer",          "Deventer",          "02-11-1915", "Deventer"),
    ("A0002", "Vries, de",         "Johanna Wilhelmina",   "Johanna",   "V", "??-??-1845", "Zwolle",            "Deventer",          "17-01-1921", "Deventer"),
    ("A0003", "Berg, van den",     "Johannes Hendrikus",   "Jan",       "M", "05-06-1869", "Deventer",          "Zwolle",            "23-08-1938", "Zwolle"),
    ("A0004", "Berg, van den",     "Aaltje Johanna",       "Aaltje",    "V", "11-12-1871", "Deventer",          "Deventer",          "04-04-1950", "Deventer"),
    ("A0005", "Berg, van den",     "Willem Frederik",      "Willem",    "M", "28-02-1874", "Deventer",          "Kampen",            "12-01-1941", "Kampen"),
    ("A0006", "Berg, van den",     "Hendrikus Gerardus",   "Henk",      "M", "02-03-1894", "Zwolle",            "Zwolle",            "15-07-1968", "Zwolle"),
    ("A0007", "Berg, van den",     "Geertruida Maria",     "Truus",     "V", "??-05-1896", "Zwolle",            "Enschede",          "21-11-1979", "Enschede"),
    ("A0008", "Berg, van den",     "Gerrit",               "Gerrit",    "M", "21-10-1899", "Zwolle",            "Zwolle",            "08-02-1901", "Zwolle"),
    ("A0009", "Berg, van den",     "Frederik Willem",      "Frits",     "M", "30-04-1902", "Kampen",            "Winnipeg (Canada)", "11-08-1975", ""),
    ("A0010", "Berg, van den",     "Hendrik Johannes",     "Hein",      "M", "14-02-1920", "Zwolle",            "Zwolle",            "07-08-1997", "Zwolle"),
    ("A0011", "Berg, van den",     "Maria Johanna",        "Riet",      "V", "03-07-1921", "Zwolle",            "Deventer",          "22-10-2008", "Deventer"),
    ("A0012", "Berg, van den",     "Johannes Hendrikus",   "Hans",      "M", "19-11-1922", "Zwolle",            "Zwolle",            "14-03-2011", "Zwolle"),
    ("A0013", "Berg, van den",     "Catharina",            "Tineke",    "V", "05-01-1924", "Zwolle",            "Zwolle",            "19-08-1924", "Zwolle"),
    ("A0014", "Berg, van den",     "Gerrit Jacobus",       "Gert",      "M", "??-06-1925", "Zwolle",            "Amersfoort",        "29-09-2001", "Amersfoort"),
    ("A0015", "Berg, van den",     "Wilhelmina Aleida",    "Mien",      "V", "12-09-1927", "Zwolle",            "Zwolle",            "18-02-2016", "Zwolle"),
    ("A0016", "Berg, van den",     "Jacobus",              "Koos",      "M", "30-03-1929", "Zwolle",            "Utrecht",           "02-12-1990", "Utrecht"),
    ("A0017", "Berg, van den",     "Anna Geertruida",      "Annie",     "V", "21-12-1931", "Zwolle",            "Kampen",            "",           ""),
    ("A0018", "Berg, van den",     "Pieter",               "Piet",      "M", "08-08-1934", "Zwolle",            "Edmonton (Canada)", "23-01-2019", "Edmonton (Canada)"),
    ("A0019", "Berg, van den",     "Elisabeth Cornelia",   "Els",       "V", "16-01-1938", "Zwolle",            "Zwolle",            "",           ""),
    ("A0020", "Berg, van den",     "Hendrik Sjoerd",       "Erik",      "M", "22-07-1950", "Zwolle",            "Deventer",          "",           ""),
    ("A0021", "Berg, van den",     "Maria Geeske",         "Marijke",   "V", "09-03-1953", "Zwolle",            "Groningen",         "",           ""),
    ("A0022", "Berg, van den",     "Jacob Sjoerd",         "Jaap",      "M", "30-10-1957", "Zwolle",            "Zwolle",            "",           ""),
    ("A0023", "Berg, van den",     "Peter Hendrik",        "Peter",     "M", "14-02-1960", "Edmonton (Canada)", "Edmonton (Canada)", "",           ""),
    ("A0024", "Berg, van den",     "Marcus Johannes",      "Mark",      "M", "11-04-1976", "Amsterdam",         "Utrecht",           "",           ""),
    ("A0025", "Berg, van den",     "Charlotte Ingrid",     "Lotte",     "V", "30-09-1979", "Amsterdam",         "Haarlem",           "",           ""),
    ("A0026", "Berg, van den",     "Noël François",        "Noël",      "M", "25-12-1987", "Deventer",          "Rotterdam",         "",           ""),
    ("A0027", "Berg, van den",     "Zoë Hélène",           "Zoë",       "V", "08-05-1990", "Deventer",          "Leiden",            "",           ""),
    ("B0001", "Jansen",            "Gerrit",               "Gerrit",    "M", "??-??-1840", "Kampen",            "Zwolle",            "??-??-1902", "Zwolle"),
    ("B0002", "Mulder",            "Hendrika",             "Hendrika",  "V", "03-04-1843", "Hattem",            "Zwolle",            "12-12-1910", "Zwolle"),
    ("B0003", "Jansen",            "Maria Geertruida",     "Marie",     "V", "19-09-1870", "Zwolle",            "Zwolle",            "30-03-1952", "Zwolle"),
    ("C0001", "Hoek, van 't",      "Frederik Hendrik",     "Frederik",  "M", "22-07-1846", "Kampen",            "Kampen",            "30-06-1918", "Kampen"),
    ("C0002", "Bakker",            "Cornelia",             "Cornelia",  "V", "09-01-1849", "Genemuiden",        "Kampen",            "13-02-1930", "Kampen"),
    ("C0003", "Hoek, van 't",      "Geertje Cornelia",     "Geertje",   "V", "17-10-1876", "Kampen",            "Kampen",            "??-03-1959", "Kampen"),
    ("D0001", "Müller",            "Karl Friedrich",       "Karl",      "M", "04-02-1894", "Nordhorn",          "Enschede",          "30-10-1966", "Enschede"),
    ("D0002", "Müller",            "Hélène Geertruida",    "Hélène",    "V", "22-09-1922", "Enschede",          "Enschede",          "14-04-2013", "Enschede"),
    ("D0003", "Müller",            "Gerhard Johannes",     "Gerard",    "M", "??-??-1926", "Enschede",          "Hengelo",           "05-11-1995", "Hengelo"),
    ("E0001", "Smit",              "Jacobus",              "Koos",      "M", "??-??-????", "",                  "Hasselt",           "14-02-1931", "Hasselt"),
    ("E0002", "Dijk, van",         "Aleida Johanna",       "Aleida",    "V", "25-08-1868", "Zwartsluis",        "Hasselt",           "03-09-1944", "Hasselt"),
    ("E0003", "Smit",              "Catharina Aleida",     "Cato",      "V", "11-11-1898", "Hasselt",           "Zwolle",            "06-01-1985", "Zwolle"),
    ("F0001", "Kuipers",           "Johannes Bernardus",   "Johan",     "M", "17-05-1890", "Olst",              "Deventer",          "??-??-????", ""),
    ("F0002", "Ruiter, de",        "Hermina",              "Mina",      "V", "08-12-1893", "Deventer",          "Deventer",          "21-06-1962", "Deventer"),
    ("F0003", "Kuipers",           "Bernardus",            "Ben",       "M", "06-10-1918", "Deventer",          "Deventer",          "13-06-1990", "Deventer"),
    ("F0004", "Kuipers",           "Bernardus Johannes",   "Bert",      "M", "15-05-1947", "Deventer",          "Deventer",          "",           ""),
    ("F0005", "Kuipers",           "Catharina Maria",      "Karin",     "V", "02-02-1950", "Deventer",          "Nijmegen",          "",           ""),
    ("G0001", "Postma",            "Sjoerd",               "Sjoerd",    "M", "12-04-1894", "Dokkum",            "Leeuwarden",        "20-11-1963", "Leeuwarden"),
    ("G0002", "Boer, de",          "Geeske",               "Geeske",    "V", "??-??-1897", "Franeker",          "Leeuwarden",        "01-05-1971", "Leeuwarden"),
    ("G0003", "Postma",            "Anna",                 "Anneke",    "V", "28-02-1926", "Leeuwarden",        "Zwolle",            "09-11-2019", "Zwolle"),
    ("H0001", "Visser",            "Cornelis",             "Kees",      "M", "10-10-1922", "Haarlem",           "Haarlem",           "30-12-2004", "Haarlem"),
    ("H0002", "Linden, van der",   "Margaretha Johanna",   "Greet",     "V", "06-06-1925", "Bloemendaal",       "Haarlem",           "11-11-2011", "Haarlem"),
    ("H0003", "Visser",            "Ingrid Margaretha",    "Ingrid",    "V", "03-03-1952", "Haarlem",           "Haarlem",           "",           ""),
    ("J0001", "Brouwer",           "Pieter",               "Pieter",    "M", "18-01-1920", "Groningen",         "Groningen",         "27-04-1999", "Groningen"),
    ("J0002", "Koning, de",        "Grietje",              "Grietje",   "V", "02-09-1924", "Appingedam",        "Groningen",         "15-03-2007", "Groningen"),
    ("J0003", "Brouwer",           "Daniël Pieter",        "Daniël",    "M", "27-06-1951", "Groningen",         "Groningen",         "",           ""),
    ("J0004", "Brouwer",           "Susanne Maria",        "Sanne",     "V", "17-01-1980", "Groningen",         "Groningen",         "",           ""),
    ("J0005", "Brouwer",           "Matthijs Daniël",      "Thijs",     "M", "05-08-1983", "Groningen",         "Utrecht",           "",           ""),
    ("K0001", "Dekker",            "Willem",               "Wim",       "M", "23-05-1948", "Utrecht",           "Zeist",             "",           ""),
    ("K0002", "Bosch, ten",        "Johanna Maria",        "Ans",       "V", "14-08-1950", "Zeist",             "Zeist",             "",           ""),
    ("K0003", "Dekker",            "Sophie Anne",          "Sophie",    "V", "19-02-1978", "Utrecht",           "Utrecht",           "",           ""),
    ("L0001", "Lefèvre",           "François Marcel",      "François",  "M", "18-03-1919", "Lille (Frankrijk)", "Enschede",          "27-07-1999", "Enschede"),
    ("L0002", "Lefèvre",           "Françoise Hélène",     "Françoise", "V", "14-12-1955", "Enschede",          "Deventer",          "",           ""),
    ("M0001", "Jonker",            "Abraham",              "Bram",      "M", "02-11-1978", "Assen",             "Groningen",         "",           ""),
    ("N0001", "O'Brien",           "Margaret Ellen",       "Peggy",     "V", "19-03-1936", "Edmonton (Canada)", "Edmonton (Canada)", "04-10-2015", "Edmonton (Canada)"),
    # added later, at the end of the file, as a user adds new persons
    ("A0028", "Berg, van den",     "Daan Hendrik",         "Daan",      "M", "03-03-2006", "Utrecht",           "Utrecht",           "",           ""),
    ("A0029", "Berg, van den",     "Emma Sophie",          "Emma",      "V", "21-07-2009", "Utrecht",           "Utrecht",           "",           ""),
    ("M0002", "Jonker",            "Fenna Susanne",        "Fenna",     "V", "12-12-2012", "Groningen",         "Groningen",         "",           ""),
]

# Telephone and e-mail of some living persons (fictional numbers and addresses).
CONTACTS = {
    "A0017": ("038-3317751",     ""),
    "A0019": ("038-4215566",     ""),
    "A0020": ("06-12345678",     "erik.vandenberg@example.nl"),
    "A0021": ("050-5271234",     "marijke.brouwer@example.com"),
    "A0023": ("+1 780 555 0142", "peter.vandenberg@example.com"),
    "A0024": ("06-23456789",     "mark.vandenberg@example.nl"),
    "A0025": ("",                "lotte.vdberg@example.com"),
    "A0027": ("06-34567890",     "zoe.vandenberg@example.nl"),
    "J0004": ("06-45678901",     ""),
    "L0002": ("",                "francoise.lefevre@example.com"),
}

# Persons still written in one of the older, shorter line layouts: the line
# ends with ",E" right behind the last field the layout has.
#   135: up to the residence     146: up to the date of death
#   167: up to the place of death  184: up to the telephone
OLD_LAYOUT = {
    "A0022": 135,
    "A0009": 146,
    "A0014": 167,
    "A0017": 184,
}

# ---------------------------------------------------------------------------
# Partnerships
# ---------------------------------------------------------------------------
PARTNERSHIPS = [
    # first   second   married       place of marriage  ended         residence            children
    ("A0001", "A0002", "??-??-1868", "Deventer",        "",           "Deventer",          ["A0003", "A0004", "A0005"]),
    ("A0003", "B0003", "14-05-1892", "Zwolle",          "",           "Zwolle",            ["A0006", "A0007", "A0008"]),
    ("A0005", "C0003", "08-06-1900", "Kampen",          "",           "Kampen",            ["A0009"]),
    ("A0006", "E0003", "09-05-1919", "Zwolle",          "",           "Zwolle",            ["A0010", "A0011", "A0012", "A0013", "A0014",
                                                                                             "A0015", "A0016", "A0017", "A0018", "A0019"]),
    # written with the woman first
    ("A0007", "D0001", "17-06-1921", "Enschede",        "",           "Enschede",          ["D0002", "D0003"]),
    ("A0012", "G0003", "12-10-1949", "Zwolle",          "",           "Zwolle",            ["A0020", "A0021", "A0022"]),
    ("A0018", "N0001", "??-06-1958", "Edmonton (Canada)", "",         "Edmonton (Canada)", ["A0023"]),
    # Erik: first marriage, ended in divorce, then a second marriage
    ("A0020", "H0003", "18-10-1974", "Amsterdam",       "30-06-1983", "Amsterdam",         ["A0024", "A0025"]),
    ("A0020", "L0002", "21-03-1986", "Enschede",        "",           "Deventer",          ["A0026", "A0027"]),
    ("A0024", "K0003", "14-06-2003", "Utrecht",         "",           "Utrecht",           ["A0028", "A0029"]),
    ("B0001", "B0002", "12-05-1866", "Zwolle",          "",           "Zwolle",            ["B0003"]),
    ("C0001", "C0002", "??-??-1872", "Kampen",          "",           "Kampen",            ["C0003"]),
    ("E0001", "E0002", "22-04-1896", "Hasselt",         "",           "Hasselt",           ["E0003"]),
    ("F0001", "F0002", "??-??-1914", "Deventer",        "",           "Deventer",          ["F0003"]),
    ("F0003", "A0011", "24-08-1946", "Zwolle",          "",           "Deventer",          ["F0004", "F0005"]),
    ("G0001", "G0002", "03-03-1921", "Leeuwarden",      "",           "Leeuwarden",        ["G0003"]),
    ("H0001", "H0002", "15-04-1949", "Haarlem",         "",           "Haarlem",           ["H0003"]),
    ("J0001", "J0002", "20-08-1948", "Groningen",       "",           "Groningen",         ["J0003"]),
    ("J0003", "A0021", "26-05-1978", "Zwolle",          "",           "Groningen",         ["J0004", "J0005"]),
    ("K0001", "K0002", "30-05-1975", "Zeist",           "",           "Zeist",             ["K0003"]),
    ("L0001", "D0002", "07-07-1951", "Enschede",        "",           "Enschede",          ["L0002"]),
    # added later
    ("M0001", "J0004", "09-09-2009", "Groningen",       "",           "Groningen",         ["M0002"]),
]

# ---------------------------------------------------------------------------
# Column layouts
# ---------------------------------------------------------------------------
# (field, width); the fields are joined by "," and the line ends with ",E".
PERSON_COLUMNS = [
    ("code", 5), ("surname", 20), ("baptismal", 30), ("call", 20), ("sex", 1),
    ("born", 10), ("birthplace", 20), ("residence", 20), ("died", 10),
    ("deathplace", 20), ("telephone", 16), ("email", 40),
]
PERSON_LENGTH = 225
# Line length of each older layout -> number of fields it holds.
OLD_LAYOUT_FIELDS = {135: 8, 146: 9, 167: 10, 184: 11}

PART_COLUMNS = [
    ("code1", 5), ("name1", 10), ("code2", 5), ("name2", 10), ("married", 10),
    ("place", 20), ("ended", 10), ("residence", 20), ("children", 59),
]
PART_LENGTH = 159
MAX_CHILDREN = 10

PERSON_HEADER = ["Code", "Achternaam", "Doopnamen", "Roepnaam", "S", "Geboren",
                 "Geb.plaats", "Woonplaats", "Overleden", "Ovl.plaats", "Telefoon",
                 "E-mail"]
PART_HEADER = ["Code1", "Naam1", "Code2", "Naam2", "Getrouwd", "Trouwplaats",
               "Einde", "Woonplaats", "Kinderen"]


def separator_columns(columns, nfields):
    """1-based columns of the "," behind each of the first nfields fields."""
    cols, pos = [], 0
    for _, width in columns[:nfields]:
        pos += width + 1
        cols.append(pos)
    return cols


def fit(value, width, what):
    if len(value) > width:
        fail("%s: %r is longer than %d characters" % (what, value, width))
    return value.ljust(width)


def join_fields(values, columns, what):
    parts = [fit(v, w, "%s %s" % (what, name)) for v, (name, w) in zip(values, columns)]
    return ",".join(parts) + ",E"


def check_fixed_line(line, columns, nfields, length, what):
    """Check a produced line: length, separators, end mark, encoding."""
    if len(line) != length:
        fail("%s: line is %d characters, expected %d: %r" % (what, len(line), length, line))
    for col in separator_columns(columns, nfields):
        if line[col - 1] != ",":
            fail("%s: no ',' in column %d: %r" % (what, col, line))
    if line[-1] != "E":
        fail("%s: line does not end in 'E': %r" % (what, line))
    if line != line.rstrip():
        fail("%s: trailing blanks: %r" % (what, line))
    try:
        line.encode(ENCODING)
    except UnicodeEncodeError as exc:
        fail("%s: not representable in %s: %s" % (what, ENCODING, exc))


def read_back(line, columns, nfields):
    """Fields of a line, each from its exact columns, trailing blanks removed."""
    values, pos = [], 0
    for _, width in columns[:nfields]:
        values.append(line[pos:pos + width].rstrip())
        pos += width + 1
    return values


# ---------------------------------------------------------------------------
# Dates
# ---------------------------------------------------------------------------
DATE_RE = re.compile(r"^(\d\d|\?\?)-(\d\d|\?\?)-(\d{4}|\?{4})$")


def check_date(text, what, allow_empty=True):
    if text == "":
        if not allow_empty:
            fail("%s: empty date" % what)
        return
    m = DATE_RE.match(text)
    if not m:
        fail("%s: malformed date %r" % (what, text))
    day, month, year = m.groups()
    if text == "??-??-????":
        return
    if year == "????":
        fail("%s: a date with an unknown year must be ??-??-????: %r" % (what, text))
    if day != "??" and month == "??":
        fail("%s: a known day needs a known month: %r" % (what, text))
    d = 1 if day == "??" else int(day)
    mo = 1 if month == "??" else int(month)
    try:
        datetime.date(int(year), mo, d)
    except ValueError:
        fail("%s: no such date %r" % (what, text))


def approx(text):
    """A comparable date for a date text: unknown day -> 16th, unknown day and
    month -> 1 July; None for an empty or fully unknown date."""
    if text in ("", "??-??-????"):
        return None
    if text.startswith("??-??"):
        text = "01-07" + text[5:]
    elif text.startswith("??"):
        text = "16" + text[2:]
    return datetime.date(int(text[6:10]), int(text[3:5]), int(text[0:2]))


def year_of(text):
    return None if text in ("", "??-??-????") else int(text[6:10])


# ---------------------------------------------------------------------------
# Family checks
# ---------------------------------------------------------------------------
def person_records():
    recs = {}
    for row in PERSONS:
        if len(row) != 10:
            fail("person row with %d fields: %r" % (len(row), row))
        code = row[0]
        if code in recs:
            fail("code %s occurs twice" % code)
        tel, mail = CONTACTS.get(code, ("", ""))
        recs[code] = dict(zip([c for c, _ in PERSON_COLUMNS], list(row) + [tel, mail]))
    for code in CONTACTS:
        if code not in recs:
            fail("contact for unknown person %s" % code)
    return recs


def check_family(pers):
    for code, p in pers.items():
        if not re.match(r"^[A-Z]\d{4}$", code) or code in ("A0000", "Z9999"):
            fail("bad person code %r" % code)
        if p["sex"] not in ("M", "V"):
            fail("%s: sex must be M or V" % code)
        if not p["call"]:
            fail("%s: no call name" % code)
        check_date(p["born"], code + " born", allow_empty=False)
        check_date(p["died"], code + " died")
        if p["died"] == "" and p["deathplace"]:
            fail("%s: place of death without date of death" % code)
        if p["died"] and (p["telephone"] or p["email"]):
            fail("%s: telephone or e-mail of a deceased person" % code)
        b, d = approx(p["born"]), approx(p["died"])
        if b and d and d < b:
            fail("%s: dies before being born" % code)
        if b and b.year < 1838:
            fail("%s: born before the oldest generation" % code)
        if p["died"] == "" and b and b.year < 1925:
            fail("%s: living but born in %d" % (code, b.year))

    for code, length in OLD_LAYOUT.items():
        if code not in pers:
            fail("old layout for unknown person %s" % code)
        if length not in OLD_LAYOUT_FIELDS:
            fail("%s: no layout of length %d" % (code, length))
        nfields = OLD_LAYOUT_FIELDS[length]
        lost = [name for name, _ in PERSON_COLUMNS[nfields:] if pers[code][name]]
        if lost:
            fail("%s: layout %d cannot hold %s" % (code, length, ", ".join(lost)))

    child_of = {}
    partners = {}
    seen_couples = set()
    for i, (c1, c2, married, place, ended, residence, kids) in enumerate(PARTNERSHIPS):
        what = "partnership %s/%s" % (c1, c2)
        for c in (c1, c2):
            if c not in pers:
                fail("%s: unknown person %s" % (what, c))
            partners.setdefault(c, []).append(i)
        if (c1, c2) in seen_couples:
            fail("%s: couple listed twice" % what)
        seen_couples.add((c1, c2))
        if pers[c1]["sex"] == pers[c2]["sex"]:
            fail("%s: partners of the same sex in this family" % what)
        check_date(married, what + " married")
        check_date(ended, what + " ended")
        if len(kids) > MAX_CHILDREN:
            fail("%s: more than %d children" % (what, MAX_CHILDREN))
        if len(set(kids)) != len(kids):
            fail("%s: a child listed twice" % what)
        m, e = approx(married), approx(ended)
        if m and e and e < m:
            fail("%s: ends before it begins" % what)
        for c in (c1, c2):
            bc = approx(pers[c]["born"])
            if m and bc and (m.year - bc.year) < 18:
                fail("%s: %s marries younger than 18" % (what, c))
            dc = approx(pers[c]["died"])
            if m and dc and dc < m:
                fail("%s: %s died before the marriage" % (what, c))
        for k in kids:
            if k not in pers:
                fail("%s: unknown child %s" % (what, k))
            if k in child_of:
                fail("%s: %s is already a child of another partnership" % (what, k))
            child_of[k] = i
            bk = approx(pers[k]["born"])
            if m and bk and bk <= m:
                fail("%s: child %s born before the marriage" % (what, k))
            for c in (c1, c2):
                yc, yk = year_of(pers[c]["born"]), year_of(pers[k]["born"])
                if yc is not None and yk is not None and not 18 <= yk - yc <= 45:
                    fail("%s: %s is %d years older than child %s" % (what, c, yk - yc, k))
                dc = approx(pers[c]["died"])
                if dc and bk and dc < bk:
                    fail("%s: %s died before child %s was born" % (what, c, k))
    for code in pers:
        if code not in partners and code not in child_of:
            fail("%s is neither partner nor child anywhere" % code)
    return child_of, partners


def notable(pers, child_of, partners):
    """The notable cases the sample family is meant to hold."""
    info = {}
    info["woman first"] = [(c1, c2) for c1, c2, *_ in PARTNERSHIPS if pers[c1]["sex"] == "V"]
    info["ten children"] = [(c1, c2) for c1, c2, *_, kids in PARTNERSHIPS if len(kids) == 10]
    info["ended"] = [(c1, c2, end) for c1, c2, _, _, end, _, _ in PARTNERSHIPS if end]
    two = []
    for code, idx in partners.items():
        if pers[code]["sex"] == "M" and len(idx) >= 2 and all(PARTNERSHIPS[i][6] for i in idx):
            two.append((code, [(PARTNERSHIPS[i][0], PARTNERSHIPS[i][1]) for i in idx]))
    info["man with two partnerships"] = two
    info["no partnership"] = sorted(c for c in pers if c not in partners)
    info["no recorded parents"] = sorted(c for c in pers if c not in child_of)
    info["old layout"] = sorted((v, k) for k, v in OLD_LAYOUT.items())
    qq = []
    for code, p in sorted(pers.items()):
        for f in ("born", "died"):
            if "??" in p[f]:
                qq.append("%s %s %s" % (code, f, p[f]))
    for c1, c2, married, _, ended, _, _ in PARTNERSHIPS:
        for f, v in (("married", married), ("ended", ended)):
            if "??" in v:
                qq.append("%s/%s %s %s" % (c1, c2, f, v))
    info["dates with ??"] = qq
    for key in ("woman first", "ten children", "ended", "man with two partnerships",
                "no partnership"):
        if not info[key]:
            fail("the family has no case of: %s" % key)
    if sorted(OLD_LAYOUT.values()) != sorted(OLD_LAYOUT_FIELDS):
        fail("not every older layout is present")
    kinds = {"day": False, "year only": False, "unknown": False}
    all_dates = [p[f] for p in pers.values() for f in ("born", "died")]
    all_dates += [x for row in PARTNERSHIPS for x in (row[2], row[4])]
    for t in all_dates:
        if t == "??-??-????":
            kinds["unknown"] = True
        elif t.startswith("??-??"):
            kinds["year only"] = True
        elif t.startswith("??"):
            kinds["day"] = True
    for k, v in kinds.items():
        if not v:
            fail("no date of the kind: %s" % k)
    return info


# ---------------------------------------------------------------------------
# Producing the two family files
# ---------------------------------------------------------------------------
def short_name(p):
    """The name written in a partnership line for the human reader."""
    name = "%s %s" % (p["call"], p["surname"][0])
    return name if len(name) <= 10 else p["call"][:10]


def person_lines(pers):
    header = join_fields(PERSON_HEADER, PERSON_COLUMNS, "header")
    check_fixed_line(header, PERSON_COLUMNS, len(PERSON_COLUMNS), PERSON_LENGTH, "Pers.txt header")
    lines = [header]
    for row in PERSONS:
        p = pers[row[0]]
        values = [p[name] for name, _ in PERSON_COLUMNS]
        length = OLD_LAYOUT.get(p["code"], PERSON_LENGTH)
        nfields = OLD_LAYOUT_FIELDS.get(length, len(PERSON_COLUMNS))
        line = join_fields(values[:nfields], PERSON_COLUMNS, p["code"])
        check_fixed_line(line, PERSON_COLUMNS, nfields, length, "Pers.txt " + p["code"])
        if read_back(line, PERSON_COLUMNS, nfields) != values[:nfields]:
            fail("Pers.txt %s: fields do not read back" % p["code"])
        lines.append(line)
    return lines


def children_field(kids):
    return ",".join(kids)


def marriage_end(p1, p2):
    """A marriage without a divorce lasts until the first partner dies."""
    deaths = [p["died"] for p in (p1, p2) if p["died"] not in ("", "??-??-????")]
    return min(deaths, key=sort_key) if deaths else ""


def part_lines(pers):
    header = join_fields(PART_HEADER, PART_COLUMNS, "header")
    check_fixed_line(header, PART_COLUMNS, len(PART_COLUMNS), PART_LENGTH, "Part.txt header")
    lines = [header]
    for c1, c2, married, place, ended, residence, kids in PARTNERSHIPS:
        ended = ended or marriage_end(pers[c1], pers[c2])
        values = [c1, short_name(pers[c1]), c2, short_name(pers[c2]), married, place,
                  ended, residence, children_field(kids)]
        what = "Part.txt %s/%s" % (c1, c2)
        line = join_fields(values, PART_COLUMNS, what)
        check_fixed_line(line, PART_COLUMNS, len(PART_COLUMNS), PART_LENGTH, what)
        if read_back(line, PART_COLUMNS, len(PART_COLUMNS)) != values:
            fail("%s: fields do not read back" % what)
        # the children field read as the loader reads it: groups of five
        # characters, each followed by one separator
        field = line[98:157].rstrip()
        got = []
        while field:
            got.append(field[:5])
            field = field[6:]
        if got != kids:
            fail("%s: children read back as %r" % (what, got))
        lines.append(line)
    return lines


# ---------------------------------------------------------------------------
# Personal texts and time lines
# ---------------------------------------------------------------------------
# Per person: the Dutch text, the English text and (optionally) the time line
# that the life course shows: "dd-mm-yyyy event".
TEXTS = {
    "A0001": (
        """
Hendrik van den Berg werd op 14 maart 1842 in Deventer geboren als zoon van een schipper
op de IJssel. Op zijn veertiende ging hij in de leer bij timmerman Wolters aan de Brink.

In 1868 trouwde hij met Johanna de Vries uit Zwolle. Zij kregen drie kinderen: Jan, Aaltje
en Willem.

In 1872 opende Hendrik een eigen timmerwerkplaats in de Bergstraat. Zijn zoon Willem
leerde daar het vak, voordat hij naar Kampen vertrok. Hendrik stond bekend als een
rustige, precieze vakman die nooit een klus half afmaakte.

Hij overleed op 2 november 1915 in Deventer, 73 jaar oud.
""",
        """
Hendrik van den Berg was born in Deventer on 14 March 1842, the son of a skipper on the
river IJssel. At fourteen he was apprenticed to the carpenter Wolters on the Brink.

In 1868 he married Johanna de Vries from Zwolle. They had three children: Jan, Aaltje and
Willem.

In 1872 Hendrik opened his own carpenter's workshop in the Bergstraat. His son Willem
learned the trade there before he left for Kampen. Hendrik was known as a quiet, precise
craftsman who never left a job half done.

He died in Deventer on 2 November 1915, aged 73.
""",
        """
??-??-1856 Gaat in de leer bij timmerman Wolters aan de Brink in Deventer
??-??-1868 Trouwt in Deventer met Johanna de Vries uit Zwolle
01-05-1872 Opent een eigen timmerwerkplaats in de Bergstraat in Deventer
??-??-1888 Neemt zijn zoon Willem als leerling in de werkplaats
14-03-1912 Viert zijn zeventigste verjaardag met kinderen en kleinkinderen
??-??-1913 Draagt de werkplaats over aan Derk Wolters, kleinzoon van zijn oude leermeester
""",
    ),
    "A0004": (
        """
Aaltje van den Berg was de enige dochter van Hendrik van den Berg en Johanna de Vries.
Na de kweekschool werd zij in 1891 onderwijzeres aan de lagere school in de Assenstraat
in Deventer, waar zij veertig jaar lang lesgaf. Zij is nooit getrouwd.

Na de dood van haar vader zorgde zij voor haar moeder, tot die in 1921 overleed.
Voor haar neven en nichten was zij 'tante Aal', die op elke verjaardag een boek meebracht.

In de oorlogsjaren hield zij een dagboek bij; de schriften worden nog altijd in de familie
bewaard.
""",
        """
Aaltje van den Berg was the only daughter of Hendrik van den Berg and Johanna de Vries.
After training college she became a teacher at the primary school in the Assenstraat in
Deventer in 1891, where she taught for forty years. She never married.

After her father's death she cared for her mother until her mother died in 1921.
To her nephews and nieces she was 'Aunt Aal', who brought a book to every birthday.

During the war years she kept a diary; the notebooks are still kept in the family.
""",
        """
??-??-1890 Behaalt haar akte als onderwijzeres
01-09-1891 Begint als onderwijzeres aan de lagere school in de Assenstraat in Deventer
17-01-1921 Haar moeder overlijdt; Aaltje heeft haar tot het laatst verzorgd
??-07-1931 Neemt na veertig jaar afscheid van de school
10-05-1940 Begint aan een dagboek, dat zij tot de bevrijding bijhoudt
??-04-1945 Maakt de bevrijding van Deventer mee
""",
    ),
    "A0006": (
        """
Henk van den Berg was de oudste zoon van Jan van den Berg en Marie Jansen. Hij leerde het
bakkersvak bij bakkerij Kamphuis in Zwolle. In 1919 trouwde hij met Cato Smit uit Hasselt
en begon hij een eigen bakkerij in de Diezerstraat.

Henk en Cato kregen tien kinderen. Hun dochtertje Tineke overleed in 1924, nog geen jaar
oud.

In de oorlog bakte Henk zolang er meel was. In de hongerwinter gaf hij brood aan mensen
uit het westen die op voedseltocht door Zwolle kwamen.

In 1959 droeg hij de bakkerij over aan zijn oudste zoon Hein. Henk overleed in 1968.
""",
        """
Henk van den Berg was the eldest son of Jan van den Berg and Marie Jansen. He learned the
baker's trade at the Kamphuis bakery in Zwolle. In 1919 he married Cato Smit from Hasselt
and opened his own bakery in the Diezerstraat.

Henk and Cato had ten children. Their little daughter Tineke died in 1924, less than a
year old.

During the war Henk baked as long as there was flour. In the hunger winter he gave bread
to people from the west of the country who came through Zwolle in search of food.

In 1959 he handed the bakery over to his eldest son Hein. Henk died in 1968.
""",
        """
??-??-1908 Begint als bakkersknecht bij bakkerij Kamphuis in Zwolle
09-05-1919 Trouwt in Zwolle met Cato Smit uit Hasselt
01-06-1919 Opent een eigen bakkerij in de Diezerstraat in Zwolle
??-12-1944 Deelt in de hongerwinter brood uit aan mensen op voedseltocht
??-??-1959 Draagt de bakkerij over aan zijn zoon Hein
02-03-1964 Viert zijn zeventigste verjaardag met een groot familiefeest
""",
    ),
    "E0003": (
        """
Cato Smit groeide op in Hasselt als enig kind van Koos Smit en Aleida van Dijk. Als jong
meisje werkte zij als dienstbode in Zwolle, waar zij Henk van den Berg leerde kennen.

Naast de zorg voor tien kinderen stond Cato elke dag achter de toonbank van de bakkerij.

Zij bleef tot op hoge leeftijd het middelpunt van de familie: op haar tachtigste
verjaardag, in november 1978, kwam de hele familie bij elkaar in Zwolle.
Cato overleed in januari 1985, 86 jaar oud.
""",
        """
Cato Smit grew up in Hasselt as the only child of Koos Smit and Aleida van Dijk. As a
young girl she worked as a maid in Zwolle, where she met Henk van den Berg.

Besides caring for ten children, Cato stood behind the counter of the bakery every day.

Until old age she remained the centre of the family: on her eightieth birthday, in
November 1978, the whole family came together in Zwolle.
Cato died in January 1985, aged 86.
""",
        None,
    ),
    "A0012": (
        """
Hans van den Berg was de derde van de tien kinderen van Henk en Cato. Hij werd geen bakker
zoals zijn vader, maar timmerman, net als zijn overgrootvader Hendrik in Deventer.

In de oorlog dook hij onder op een boerderij bij Dalfsen, om niet in Duitsland te hoeven
werken. In 1949 trouwde hij met Anneke Postma uit Leeuwarden; zij kregen drie kinderen:
Erik, Marijke en Jaap.

In 1955 begon Hans een eigen timmerbedrijf in Zwolle, dat hij tot 1987 leidde. Hans en
Anneke vierden in 1999 hun gouden bruiloft. Hans overleed in 2011.
""",
        """
Hans van den Berg was the third of the ten children of Henk and Cato. He did not become a
baker like his father but a carpenter, like his great-grandfather Hendrik in Deventer.

During the war he went into hiding on a farm near Dalfsen, so as not to be sent to work
in Germany. In 1949 he married Anneke Postma from Leeuwarden; they had three children:
Erik, Marijke and Jaap.

In 1955 Hans started his own carpentry business in Zwolle, which he ran until 1987. Hans
and Anneke celebrated their golden wedding in 1999. Hans died in 2011.
""",
        """
01-09-1937 Gaat in de leer bij timmerbedrijf Hofman in Zwolle
??-??-1943 Duikt onder op een boerderij bij Dalfsen om de Arbeitseinsatz te ontlopen
12-10-1949 Trouwt in Zwolle met Anneke Postma uit Leeuwarden
??-02-1953 Helpt als vrijwilliger bij het herstel van de dijken in Zeeland
01-04-1955 Begint een eigen timmerbedrijf in Zwolle
??-??-1987 Stopt met werken en verkoopt het timmerbedrijf
12-10-1999 Viert met Anneke de gouden bruiloft
""",
    ),
    "A0018": (
        """
Piet van den Berg was het negende kind van Henk en Cato. Na zijn diensttijd zag hij in
Nederland weinig toekomst, en in 1956 emigreerde hij naar Canada. Hij werkte eerst op een
boerderij bij Edmonton en trouwde daar in 1958 met Margaret (Peggy) O'Brien. Hun zoon
Peter werd in 1960 geboren.

Later begon Piet een eigen bouwbedrijf. Pas in 1981 kwam hij voor het eerst terug in
Zwolle, waar zijn moeder hem na 25 jaar weer in de armen sloot.

Piet overleed in januari 2019 in Edmonton.
""",
        """
Piet van den Berg was the ninth child of Henk and Cato. After his military service he saw
little future in the Netherlands, and in 1956 he emigrated to Canada. He first worked on
a farm near Edmonton, and there in 1958 he married Margaret (Peggy) O'Brien. Their son
Peter was born in 1960.

Later Piet started his own building company. Only in 1981 did he come back to Zwolle for
the first time, where his mother embraced him again after 25 years.

Piet died in Edmonton in January 2019.
""",
        """
??-04-1956 Vertrekt per schip vanuit Rotterdam naar Canada
??-05-1956 Begint als landarbeider op een boerderij bij Edmonton
??-06-1958 Trouwt in Edmonton met Margaret (Peggy) O'Brien
??-??-1965 Begint een eigen bouwbedrijf in Edmonton
??-??-1981 Bezoekt na 25 jaar voor het eerst weer Zwolle
??-??-1999 Gaat met pensioen en draagt het bedrijf over aan zijn zoon Peter
""",
    ),
    "A0020": (
        """
Erik van den Berg is de oudste zoon van Hans van den Berg en Anneke Postma. Hij studeerde
civiele techniek in Delft en ging daarna werken bij Rijkswaterstaat, waar hij meebouwde
aan de Oosterscheldekering.

In 1974 trouwde hij met Ingrid Visser; zij kregen twee kinderen, Mark en Lotte. Het
huwelijk eindigde in 1983 in een scheiding.

Op een familiereünie in Zwolle ontmoette Erik Françoise Lefèvre, een achternicht van hem:
haar grootmoeder Truus was een zus van zijn grootvader Henk. Zij trouwden in 1986 en
kregen twee kinderen, Noël en Zoë. Erik en Françoise wonen in Deventer.
""",
        """
Erik van den Berg is the eldest son of Hans van den Berg and Anneke Postma. He studied
civil engineering in Delft and then joined Rijkswaterstaat, the national water authority,
where he helped to build the Eastern Scheldt storm surge barrier.

In 1974 he married Ingrid Visser; they had two children, Mark and Lotte. The marriage
ended in divorce in 1983.

At a family reunion in Zwolle Erik met Françoise Lefèvre, a second cousin of his: her
grandmother Truus was a sister of his grandfather Henk. They married in 1986 and had two
children, Noël and Zoë. Erik and Françoise live in Deventer.
""",
        """
01-09-1968 Begint aan de studie civiele techniek in Delft
??-06-1974 Studeert af en gaat werken bij Rijkswaterstaat
18-10-1974 Trouwt in Amsterdam met Ingrid Visser
??-??-1979 Gaat werken aan de bouw van de Oosterscheldekering
30-06-1983 Scheiding van Ingrid Visser
??-08-1985 Ontmoet Françoise Lefèvre op een familiereünie in Zwolle
21-03-1986 Trouwt in Enschede met Françoise Lefèvre
04-10-1986 Is aanwezig bij de opening van de Oosterscheldekering
??-??-2015 Gaat met pensioen
""",
    ),
    "D0002": (
        """
Hélène Müller was de dochter van Karl Müller, die uit Nordhorn over de grens naar
Enschede was gekomen om in de textiel te werken, en Truus van den Berg uit Zwolle.

Zij studeerde Frans in Amsterdam en gaf daarna ruim dertig jaar Franse les aan een
middelbare school in Enschede. Tijdens een studiereis naar Lille leerde zij François
Lefèvre kennen. Zij trouwden in 1951 en kregen een dochter, Françoise.

Bij de vuurwerkramp van mei 2000 raakte haar huis in de wijk Roombeek zwaar beschadigd.
Hélène overleed in 2013 in Enschede, 90 jaar oud.
""",
        """
Hélène Müller was the daughter of Karl Müller, who had come across the border from
Nordhorn to Enschede to work in the textile industry, and Truus van den Berg from Zwolle.

She studied French in Amsterdam and then taught French at a secondary school in Enschede
for more than thirty years. On a study trip to Lille she met François Lefèvre. They
married in 1951 and had a daughter, Françoise.

In the fireworks disaster of May 2000 her house in the Roombeek district was badly
damaged. Hélène died in Enschede in 2013, aged 90.
""",
        None,
    ),
}

TEXT_WIDTH = 90          # longest line of a text or manual section
EVENT_WIDTH = 80         # longest event text behind a date


def block(text):
    lines = text.strip("\n").split("\n")
    for line in lines:
        if line != line.rstrip():
            fail("trailing blanks in %r" % line)
    return lines


def reflow(lines):
    """One line a paragraph or list item; the viewer wraps them to its width.

    A list item starts with "- " after its indentation; its continuation lines
    are indented deeper. A blank line ends a paragraph.
    """
    out = []
    item = False
    for line in lines:
        is_item = line.lstrip().startswith("- ")
        if not line.strip():
            out.append("")
            item = False
        elif is_item:
            out.append(line)
            item = True
        elif out and out[-1] and (line.startswith("    ") if item else not line.startswith(" ")):
            out[-1] += " " + line.strip()
        else:
            out.append(line)
            item = False
    return out


def check_section(lines, what):
    for line in lines:
        if line.startswith("<"):
            fail("%s: a line of a section may not begin with '<': %r" % (what, line))
        if len(line) > TEXT_WIDTH:
            fail("%s: line longer than %d characters: %r" % (what, TEXT_WIDTH, line))
        if "\t" in line:
            fail("%s: tab in %r" % (what, line))


def check_event_line(line, what, first=None, last=None):
    """A dated line: date in 1-10, a blank at 11, the event text from 12 on."""
    date = line[:10]
    check_date(date, what)
    if date == "??-??-????":
        fail("%s: event without year: %r" % (what, line))
    if len(line) < 12 or line[10] != " " or line[11] == " ":
        fail("%s: expected date, one blank, text: %r" % (what, line))
    if len(line) - 11 > EVENT_WIDTH:
        fail("%s: event text longer than %d characters: %r" % (what, EVENT_WIDTH, line))
    year = int(date[6:10])
    if first is not None and year < first:
        fail("%s: event before %d: %r" % (what, first, line))
    if last is not None and year > last:
        fail("%s: event after %d: %r" % (what, last, line))


def sort_key(date):
    return date[6:10] + date[3:5].replace("??", "00") + date[0:2].replace("??", "00")


def text_lines(code, pers):
    nl, en, hist = TEXTS[code]
    nl, en = block(nl), block(en)
    check_section(nl, "Text %s (nl)" % code)
    check_section(en, "Text %s (en)" % code)
    lines = (["<nederlands>"] + reflow(nl) + ["</nederlands>", "<english>"] + reflow(en)
             + ["</english>"])
    if hist is not None:
        events = block(hist)
        p = pers[code]
        first = year_of(p["born"])
        last = year_of(p["died"]) or datetime.date.today().year
        prev = ""
        for ev in events:
            check_event_line(ev, "Text %s time line" % code, first, last)
            if sort_key(ev[:10]) < prev:
                fail("Text %s: time line out of date order at %r" % (code, ev))
            prev = sort_key(ev[:10])
        lines += ["<historie>"] + events + ["</historie>"]
    return lines


# ---------------------------------------------------------------------------
# History themes
# ---------------------------------------------------------------------------
HISTORY = {
    "Nederland": """
03-11-1848 De herziene grondwet van Thorbecke wordt afgekondigd
01-07-1863 Afschaffing van de slavernij in Suriname en op de Antillen
23-11-1890 Koning Willem III overlijdt; koningin Emma wordt regentes
06-09-1898 Inhuldiging van koningin Wilhelmina in de Nieuwe Kerk in Amsterdam
30-04-1909 Geboorte van prinses Juliana
31-07-1914 Algemene mobilisatie; Nederland blijft neutraal in de Eerste Wereldoorlog
??-??-1919 Vrouwen krijgen het actief kiesrecht
28-05-1932 De Afsluitdijk wordt gesloten; de Zuiderzee wordt het IJsselmeer
10-05-1940 Duitse troepen vallen Nederland binnen
14-05-1940 Bombardement op Rotterdam
15-05-1940 Capitulatie van het Nederlandse leger
25-02-1941 Februaristaking in Amsterdam en omgeving tegen de Jodenvervolging
17-09-1944 Begin van operatie Market Garden bij Arnhem en Nijmegen
05-05-1945 Bevrijding: de Duitse troepen in Nederland capituleren
04-09-1948 Koningin Wilhelmina doet afstand van de troon; Juliana wordt koningin
27-12-1949 Nederland draagt de soevereiniteit over aan Indonesië
01-02-1953 Watersnoodramp in Zeeland, Zuid-Holland en West-Brabant
01-01-1957 De Algemene Ouderdomswet (AOW) gaat in
10-03-1966 Huwelijk van prinses Beatrix en Claus von Amsberg
30-04-1980 Inhuldiging van koningin Beatrix
04-10-1986 Koningin Beatrix opent de Oosterscheldekering
04-10-1992 Een vrachtvliegtuig stort neer op flats in de Bijlmermeer in Amsterdam
13-05-2000 Vuurwerkramp in Enschede
01-04-2001 Nederland opent als eerste land het huwelijk voor paren van gelijk geslacht
01-01-2002 De euro vervangt de gulden
06-05-2002 Pim Fortuyn wordt in Hilversum vermoord
30-04-2013 Inhuldiging van koning Willem-Alexander
17-07-2014 Vlucht MH17 wordt boven Oekraïne neergeschoten
""",
    "Wereld": """
??-02-1848 Februarirevolutie in Parijs; in heel Europa volgen opstanden
12-04-1861 Begin van de Amerikaanse Burgeroorlog bij Fort Sumter
14-04-1865 President Abraham Lincoln wordt in Washington neergeschoten
17-11-1869 Opening van het Suezkanaal
18-01-1871 In Versailles wordt het Duitse Keizerrijk uitgeroepen
28-10-1886 Het Vrijheidsbeeld in New York wordt ingewijd
15-04-1912 De Titanic zinkt na een aanvaring met een ijsberg
28-06-1914 Aanslag in Sarajevo op aartshertog Frans Ferdinand
11-11-1918 Wapenstilstand: einde van de Eerste Wereldoorlog
24-10-1929 Zwarte Donderdag: koersval op de beurs van Wall Street
30-01-1933 Adolf Hitler wordt rijkskanselier van Duitsland
01-09-1939 Duitsland valt Polen binnen; begin van de Tweede Wereldoorlog
07-12-1941 Japanse aanval op Pearl Harbor
06-06-1944 D-Day: geallieerde landing in Normandië
06-08-1945 Atoombom op Hiroshima
24-10-1945 Oprichting van de Verenigde Naties
04-04-1949 Oprichting van de NAVO in Washington
13-08-1961 Begin van de bouw van de Berlijnse Muur
22-11-1963 President John F. Kennedy wordt in Dallas vermoord
20-07-1969 Maanlanding: Neil Armstrong en Buzz Aldrin landen met de Eagle op de maan
09-11-1989 Val van de Berlijnse Muur
11-02-1990 Nelson Mandela wordt na 27 jaar gevangenschap vrijgelaten
03-10-1990 Hereniging van Duitsland
26-12-1991 De Sovjet-Unie houdt op te bestaan
11-09-2001 Aanslagen op het World Trade Center in New York en op het Pentagon
26-12-2004 Tsunami in de Indische Oceaan na een zware zeebeving
11-03-2011 Zeebeving en tsunami in Japan; kernramp in Fukushima
11-03-2020 De WHO verklaart de uitbraak van het coronavirus tot pandemie
""",
    "Techniek": """
24-05-1844 Samuel Morse verstuurt een telegram van Washington naar Baltimore
27-08-1859 Edwin Drake slaat in Pennsylvania een oliebron aan
10-03-1876 Alexander Graham Bell voert het eerste telefoongesprek
??-10-1879 Thomas Edison laat een gloeilamp met koolstofdraad urenlang branden
29-01-1886 Carl Benz vraagt octrooi aan op zijn automobiel
??-05-1891 Gerard en Frederik Philips richten in Eindhoven een gloeilampenfabriek op
08-11-1895 Wilhelm Röntgen ontdekt de röntgenstraling
28-12-1895 De gebroeders Lumière vertonen in Parijs films voor betalend publiek
12-12-1901 Marconi ontvangt een radiosignaal over de Atlantische Oceaan
17-12-1903 Eerste gemotoriseerde vlucht van de gebroeders Wright
??-10-1908 Ford brengt de T-Ford op de markt
07-10-1919 Oprichting van de KLM
??-09-1928 Alexander Fleming ontdekt de penicilline
??-02-1946 In de Verenigde Staten wordt de ENIAC-computer aan het publiek getoond
??-12-1947 Bij Bell Labs wordt de eerste transistor gedemonstreerd
02-10-1951 Eerste officiële televisie-uitzending in Nederland
04-10-1957 De Sovjet-Unie lanceert de Spoetnik, de eerste kunstmaan
12-04-1961 Joeri Gagarin is de eerste mens in de ruimte
??-08-1963 Philips presenteert de compactcassette
03-12-1967 Christiaan Barnard voert in Kaapstad de eerste harttransplantatie uit
29-10-1969 Het eerste bericht gaat over het ARPANET, de voorloper van internet
??-03-1979 Philips toont het prototype van de compact disc
12-08-1981 IBM brengt de personal computer op de markt
24-01-1984 Apple introduceert de Macintosh
??-08-1991 Tim Berners-Lee maakt het World Wide Web openbaar
09-01-2007 Apple presenteert de iPhone
""",
}


def history_lines(theme):
    lines = block(HISTORY[theme])
    if not 15 <= len(lines) <= 30:
        fail("Hist %s: %d events" % (theme, len(lines)))
    prev = ""
    for line in lines:
        check_event_line(line, "Hist " + theme, 1840, 2020)
        if sort_key(line[:10]) < prev:
            fail("Hist %s: out of date order at %r" % (theme, line))
        prev = sort_key(line[:10])
    return lines


# ---------------------------------------------------------------------------
# The user's manual
# ---------------------------------------------------------------------------
MANUAL_NL = """
TELGBOEK - GEBRUIKSAANWIJZING

Telgboek toont de stamboom van een familie. Het programma leest de gegevens uit een paar
tekstbestanden en laat u door de familie wandelen: van ouders naar kinderen en weer terug.
Bij het starten toont Telgboek de persoon die bij het afsluiten in beeld was; de eerste
keer is dat de persoon met de laagste code.

HET HOOFDVENSTER

Het hoofdvenster toont steeds een paar: links een persoon, rechts de partner. Kiest u een
vrouw die een partner heeft, dan staat de partner links en zij zelf rechts.

Van beide personen ziet u:
  - de naam: roepnaam en achternaam, met de doopnamen tussen haakjes;
  - geboortedatum en geboorteplaats;
  - datum en plaats van overlijden;
  - de leeftijd: nu, of op de dag van overlijden;
  - telefoon en e-mail, als die bekend zijn, en de woonplaats;
  - de foto, als die er is.

Een datum die niet helemaal bekend is, staat er met vraagtekens: ??-05-1920 betekent
'ergens in mei 1920', ??-??-1890 'ergens in 1890' en ??-??-???? 'onbekend'. Voor een
leeftijd rekent Telgboek een onbekende dag als de 16e en een onbekende dag en maand als
1 juli. Is een datum helemaal onbekend, dan staat er bij de leeftijd ??.

Boven elke persoon staat een knop met de namen van de vader en de moeder, met hun kleine
foto's. Een klik op die knop toont de vader met zijn partner, meestal dus het ouderpaar.
Is de vader niet bekend, dan gebeurt er niets.

In het midden staat het huwelijk: de datum en plaats van het trouwen, de datum waarop het
huwelijk eindigde (als dat zo is), hoe lang het duurde of nu duurt, en de woonplaats van
het paar. Ernaast staat de foto van het paar.

Daaronder staan de kinderen van het paar, hoogstens tien, elk met roepnaam, levensjaren
en een kleine foto. Een klik op een kind toont dat kind, met zijn of haar partner en
kinderen. Zo loopt u de familie af, naar beneden via de kinderen en naar boven via de
knoppen met de ouders.

Telgboek onthoudt, zoals een webbrowser, welke personen u na elkaar hebt bekeken. Met
Alt+Pijl links gaat u terug naar de vorige persoon en met Alt+Pijl rechts weer vooruit;
Alt+Home toont de persoon waarmee Telgboek startte. De knoppen Terug en Vooruit van een
muis doen hetzelfde. Kiest u na een stap terug een andere persoon, dan vervalt de weg
vooruit.

Met Ctrl+O opent u een andere familiemap. Met F5 leest Telgboek de familiebestanden, de
foto's en de teksten opnieuw in, bijvoorbeeld nadat u Pers.txt hebt bijgewerkt; u ziet
dan dezelfde personen terug. Is de persoon die u bekeek verdwenen, dan toont Telgboek
persoon 1.

Afdrukken en opslaan kan vanuit elk venster: het paar in het hoofdvenster (als
gezinsblad), 2-1-2 Generaties, 5 Generaties, Stamreeks, Levensloop, de vijf lijsten en de
zoekresultaten. Ctrl+P opent het afdrukvoorbeeld, waarin u papierformaat, stand en printer
kiest. Ctrl+S slaat op als PDF, SVG of PNG, naar de extensie van de bestandsnaam. Beide
staan ook in het menu onder de rechter muisknop, bij de schema's met de keuze "met
foto's". In dat menu van het hoofdvenster en van 5 Generaties staan ook de wandkaarten
Kwartierstaat (de voorouders, 2 tot 12 generaties) en Parenteel (de nakomelingen met hun
partners). Een wandkaart wordt over pagina's verdeeld, met snijtekens, een letter en
nummer op elke pagina ("B3") en een index van alle personen, of komt in zijn geheel op
één groot vel (A0, A1 of een eigen breedte) voor een drukkerij.

Heeft iemand meer dan een partner gehad, dan toont Telgboek het paar dat als eerste in
het partnerbestand staat. Het andere paar ziet u door de andere partner te kiezen,
bijvoorbeeld via Zoek of een van de lijsten. Heeft iemand geen partner, dan blijven de
rechterhelft, het huwelijk en de kinderen leeg.

Onder elke persoon staan de knoppen Levensloop, 5 Generaties en Stamreeks, en daaronder de
persoonlijke tekst over die persoon, als die er is.

Een klik op een foto (van een persoon, een ouder, het paar of een kind) opent het
fotovenster.

Onderaan het venster staan:
  - de vlag: een klik wisselt de taal. De Canadese vlag schakelt naar het Engels, de
    Nederlandse vlag terug naar het Nederlands. Ook de persoonlijke teksten en deze
    handleiding verschijnen dan in de andere taal;
  - Handleiding: deze tekst;
  - Zoek: zoeken op achternaam;
  - de vijf lijsten van personen.

HET FOTOVENSTER

Het fotovenster toont de foto groot, met de naam van de persoon of van het paar als titel.
Zijn er meer foto's, dan staan onderaan de knoppen < en >: met > ziet u de volgende foto,
met < de vorige; de pijltjestoetsen doen hetzelfde. Klik op de foto of druk op Esc om het
venster te sluiten.

2-1-2 GENERATIES

De knop 2-1-2 Generaties in het midden toont het paar met twee generaties erboven en twee
eronder: bovenaan de grootouders en daaronder de ouders van beide partners, in het midden
het paar, daaronder de kinderen, elk met zijn of haar partner, en onderaan de roepnamen
van de kleinkinderen. Lijnen verbinden de ouders met hun kind.
Een klik op een ouder of een grootouder toont in het hoofdvenster het paar waartoe die
persoon behoort, een klik op een kind toont dat kind; het venster sluit dan. Een klik op
het paar zelf sluit het venster zonder iets te veranderen.

5 GENERATIES

De knop 5 Generaties onder een persoon toont de voorouders van die persoon: onderaan de
persoon zelf, daarboven de ouders, de vier grootouders, de acht overgrootouders en de
zestien betovergrootouders. Een onbekende voorouder staat er als ??. Een klik op een
voorouder toont in het hoofdvenster het paar waartoe die voorouder behoort, en sluit het
venster. Een klik op de persoon onderaan sluit het venster zonder iets te veranderen.

STAMREEKS

De stamreeks is de lijn van de vaders: de persoon, de vader, de vader van de vader, en zo
verder zover ze bekend zijn, met achternaam, doopnamen, geboortedatum en datum van
overlijden.

LEVENSLOOP

De levensloop zet het leven van een persoon op datum onder elkaar:
  - de geboorte, elke verjaardag en het overlijden, of bij iemand die nog leeft de
    leeftijd van nu;
  - de geboorte en de verjaardagen van partner, vader, moeder en kinderen, voor zover die
    binnen het leven van de persoon vallen, en van ieder van hen het overlijden of de
    leeftijd van nu;
  - de gebeurtenissen uit de eigen tijdlijn van de persoon;
  - historische gebeurtenissen uit de thema's die u aanvinkt.
Onderaan, in het vak Historie, staat een vinkje voor elk thema (bijvoorbeeld Nederland,
Wereld en Techniek; hoogstens acht). Bij een aangevinkt thema verschijnen de
gebeurtenissen die binnen het leven van de persoon vallen. Telgboek onthoudt welke
thema's aangevinkt zijn.

DE LIJSTEN

De vijf knoppen onderaan tonen alle personen in een lijst:
  - Personen op Achternaam: op achternaam; personen met dezelfde achternaam op code;
  - Personen op Doopnaam: op doopnamen, of op roepnaam als de doopnamen ontbreken;
  - Personen op Geboortedatum: op geboortedatum, de oudste eerst;
  - Personen op Leeftijd: op leeftijd in hele jaren, de jongste eerst; bij levenden tot
    vandaag, bij overledenen tot de dag van overlijden;
  - Personen op Geboortedag: een verjaardagskalender, op dag en maand van de geboorte,
    vanaf 1 januari.
Wie een (deels) onbekende geboortedatum heeft, staat niet in de lijsten op geboortedatum
en op geboortedag; wie jonger is dan een jaar of geen bekende leeftijd heeft, staat niet
in de lijst op leeftijd. Dubbelklik op een regel om die persoon in het hoofdvenster te
zien.

ZOEK

Typ een deel van een achternaam en klik op Zoek (of druk op Enter). Hoofdletters en kleine
letters maken niet uit; letters met een accent typt u zoals ze in de naam staan. Ook een
voorvoegsel telt mee: 'van' vindt ook 'van den Berg'. Dubbelklik op een gevonden persoon
om hem of haar in het hoofdvenster te zien.

VERWANTSCHAP

De knop Verwantschap rechts in de knoppenbalk (of Ctrl+R) vertelt hoe een tweede persoon
verwant is aan de linker persoon van het hoofdvenster. Typ een deel van de naam van de
tweede persoon (roepnaam, achternaam, levensjaren en code vullen het aan) en druk op
Enter, of kies hem of haar met Zoek. Het venster zegt elke verwantschap als een zin
('Sara Berg is de nicht van Jan Berg'), noemt de graad en de gemeenschappelijke
voorouders, en tekent de weg van de eerste persoon omhoog naar de gemeenschappelijke
voorouder en omlaag naar de tweede als een rij knoppen; een knop toont die persoon in het
hoofdvenster. Wissel maakt de tweede persoon de eerste.

AFDRUKKEN EN BEWAREN

Elk venster drukt af en bewaart: het paar van het hoofdvenster (als gezinsblad, met de
teksten van beide personen), de overzichten van 2-1-2 en 5 generaties, de stamreeks, de
levensloop, de vijf lijsten en wat Zoek vond. Ctrl+P opent een afdrukvoorbeeld met
papierformaat, richting en printer; Ctrl+S bewaart als PDF, SVG of PNG, naar de extensie
van de bestandsnaam. Het snelmenu (rechter muisknop) biedt beide, en bij de twee
overzichten ook 'met foto's'. In het snelmenu van het hoofdvenster en van 5 generaties
staan ook de wandkaarten Kwartierstaat (de voorouders) en Parenteel (de nakomelingen met
hun partners), op een vel of verdeeld over genummerde pagina's met een register.

HET STARTVENSTER

Wordt Telgboek gestart in een map zonder familie (zoals vanuit het menu), dan toont het
een startvenster:
  - de tien families die het laatst geopend zijn, de nieuwste eerst; dubbelklik (of
    Enter) opent er een;
  - Familiemap openen: kies een map met een Pers.txt;
  - GEDCOM importeren: kies een GEDCOM-bestand (.ged) of GEDZIP-archief (een zip met
    gedcom.ged en de foto's) uit een ander stamboomprogramma. Telgboek maakt ernaast een
    nieuwe familiemap met dezelfde naam, met de vlaggen en deze handleiding, en opent die.
    Wat niet over te nemen is, staat in het verslag Import.txt in die map.
In het hoofdvenster opent Ctrl+O een andere familiemap en leest F5 de bestanden opnieuw
na een wijziging.

DE OPDRACHTREGEL

Naast het venster zijn er programma's voor de opdrachtregel; ze openen geen venster en
schrijven hun meldingen als 'bestand:regel: melding':
  - telgboek-check MAP controleert de familiebestanden: wat het inlezen meldt, en wat
    een lezer een fout zou noemen (een datum die geen datum is, een kind dat geboren is
    voor zijn ouder twaalf was, een code die niemand noemt).
  - telgboek-gedcom MAP UIT.ged schrijft de familie als GEDCOM voor andere
    stamboomprogramma's; telgboek-gedcom --import IN.ged MAP maakt van een
    GEDCOM-bestand of GEDZIP-archief een nieuwe familiemap.
  - telgboek-relatie MAP CODE1 CODE2 zegt hoe twee personen verwant zijn.
  - telgboek-chart zet de overzichten, wandkaarten en lijsten op papier als PDF, SVG of
    PNG.
  - telgboek-web MAP UIT maakt van de familie een website die zonder server werkt en de
    levenden verbergt.
Elk programma toont met --help wat het kan.

DE BESTANDEN

Telgboek leest alles uit de map waarin het wordt gestart:
  Pers.txt           de personen, een per regel, in vaste kolommen
  Part.txt           de paren met hun kinderen (hoogstens tien per paar)
  Foto               map met foto's: A0001.jpg voor een persoon, A0001A0002.jpg
                     voor een paar, A0001A.jpg, A0001B.jpg enzovoort voor meer
                     foto's, en de vlaggen Vlag Nederland.jpg en Vlag Canada.jpg
  Text               map met de persoonlijke teksten, bijvoorbeeld A0001.txt: het
                     Nederlandse deel staat tussen de regels <nederlands> en
                     </nederlands>, het Engelse tussen <english> en </english>, en
                     de tijdlijn voor de levensloop tussen <historie> en
                     </historie>, met op elke regel een datum, een spatie en de
                     gebeurtenis
  Hist               map met de historische thema's, zoals Hist Nederland.txt: op
                     elke regel een datum, een spatie en de gebeurtenis
  Telgboek.ini       onthoudt plaats en grootte van het venster, de persoon in
                     beeld, de taal en de aangevinkte thema's
  Telgboek GBAW.txt  deze handleiding

Telgboek verandert de familiebestanden nooit: het leest ze alleen. Bij het afsluiten
schrijft het alleen Telgboek.ini. Ontbreekt een foto, tekst of thema, dan wordt die
eenvoudig niet getoond.
"""

MANUAL_EN = """
TELGBOEK - USER'S MANUAL

Telgboek shows the family tree of one family. The program reads the data from a few text
files and lets you walk through the family: from parents to children and back again.
At start-up Telgboek shows the person who was on display when it was last closed; the
first time, that is the person with the lowest code.

THE MAIN WINDOW

The main window always shows one couple: a person on the left and the partner on the
right. When you choose a woman who has a partner, the partner stands on the left and she
herself on the right.

For both persons you see:
  - the name: call name and surname, with the baptismal names in brackets;
  - date and place of birth;
  - date and place of death;
  - the age: now, or on the day of death;
  - telephone and e-mail, when known, and the place of residence;
  - the photo, when there is one.

A date that is not fully known is written with question marks: ??-05-1920 means
'some day in May 1920', ??-??-1890 'some time in 1890' and ??-??-???? 'unknown'. For an
age Telgboek counts an unknown day as the 16th and an unknown day and month as 1 July.
When a date is fully unknown, the age reads ??.

Above each person is a button with the names of the father and the mother, with their
small photos. A click on that button shows the father with his partner, which is usually
the parents' couple. When the father is not known, nothing happens.

In the middle is the marriage: the date and place of the wedding, the date the marriage
ended (if it did), how long it lasted or lasts until now, and the couple's place of
residence. Beside it is the photo of the couple.

Below are the children of the couple, at most ten, each with call name, years of life and
a small photo. A click on a child shows that child, with his or her partner and children.
This is how you walk the family: down through the children and up through the buttons
with the parents.

Like a web browser, Telgboek remembers the persons you have looked at one after the
other. Alt+Left takes you back to the previous person and Alt+Right forward again;
Alt+Home shows the person Telgboek started with. The back and forward buttons of a mouse
do the same. When you choose another person after a step back, the way forward is
dropped.

Ctrl+O opens another family folder. F5 reads the family files, the photographs and the
texts again, for instance after you have edited Pers.txt; you then see the same persons
again. When the person you were looking at has gone, Telgboek shows person 1.

Every window prints and saves: the couple in the main window (as a family group sheet),
2-1-2 Generations, 5 Generations, Lineage, Life cycle, the five lists and the search
results. Ctrl+P opens the print preview, where you choose paper size, orientation and
printer. Ctrl+S saves as PDF, SVG or PNG, by the extension of the file name. Both are in
the menu under the right mouse button too, with the choice "with photographs" for the
charts. That menu of the main window and of 5 Generations also holds the wall charts
Pedigree (the ancestors, 2 to 12 generations) and Descendants (with their partners). A
wall chart is spread over pages, with crop marks, a letter and number on every page
("B3") and an index of every person, or goes whole on one large sheet (A0, A1 or a custom
width) for a print shop.

When someone has had more than one partner, Telgboek shows the couple that comes first in
the partner file. You reach the other couple by choosing the other partner, for example
through Find or one of the lists. When someone has no partner, the right half, the
marriage and the children stay empty.

Below each person are the buttons Life cycle, 5 Generations and Lineage, and below them
the personal text about that person, when there is one.

A click on a photo (of a person, a parent, the couple or a child) opens the photo window.

At the bottom of the window you find:
  - the flag: a click switches the language. The Canadian flag switches to English, the
    Dutch flag back to Dutch. The personal texts and this manual then also appear in the
    other language;
  - Manual: this text;
  - Find: search by surname;
  - the five lists of persons.

THE PHOTO WINDOW

The photo window shows the photo large, with the name of the person or the couple as its
title. When there are more photos, the buttons < and > appear at the bottom: > shows the
next photo, < the previous one; the arrow keys do the same. Click the photo or press Esc
to close the window.

2-1-2 GENERATIES

The button 2-1-2 Generaties in the middle shows the couple with two generations above and
two below: at the top the grandparents and below them the parents of both partners, in the
middle the couple, below that the children, each with his or her partner, and at the
bottom the call names of the grandchildren. Lines join the parents to their child.
A click on a parent or a grandparent shows the couple that person belongs to in the main
window, a click on a child shows that child; the window then closes. A click on the
couple itself closes the window without changing anything.

5 GENERATIONS

The button 5 Generations below a person shows the ancestors of that person: the person at
the bottom, above that the parents, the four grandparents, the eight great-grandparents
and the sixteen great-great-grandparents. An unknown ancestor reads ??. A click on an
ancestor shows the couple that ancestor belongs to in the main window and closes the
window. A click on the person at the bottom closes the window without changing anything.

LINEAGE

The lineage is the line of fathers: the person, the father, the father's father, and so
on as far as they are known, with surname, baptismal names, date of birth and date of
death.

LIFE CYCLE

The life cycle lists the life of one person by date:
  - the birth, every birthday and the death, or for someone still living the age now;
  - the birth and birthdays of partner, father, mother and children, as far as they fall
    within the person's life, and for each of them the death or the age now;
  - the events of the person's own time line;
  - historical events from the themes you tick.
At the bottom, in the box Historie, there is a check box for each theme (for example
Nederland, Wereld and Techniek; at most eight). For a ticked theme, the events that fall
within the person's life appear. Telgboek remembers which themes are ticked.
The lines of the life cycle and of the themes are in Dutch.

THE LISTS

The five buttons at the bottom show all persons in a list:
  - Persons by Surname: by surname; persons with the same surname by code;
  - Persons by Baptismal Name: by baptismal names, or by call name when those are missing;
  - Persons by Birthdate: by date of birth, the oldest first;
  - Persons by Age: by age in whole years, the youngest first; for the living up to
    today, for the deceased up to the day of death;
  - Persons by Birthday: a birthday calendar, by day and month of birth, from 1 January.
Someone whose date of birth is (partly) unknown is not in the lists by birthdate and by
birthday; someone younger than one year or without a known age is not in the list by age.
Double-click a row to see that person in the main window.

FIND

Type part of a surname and click Find (or press Enter). Capitals and small letters are
the same to the search; type accented letters as they are written in the name. A prefix
counts as well: 'van' also finds 'van den Berg'. Double-click a person found to see him or
her in the main window.

RELATIONSHIP

The Relationship button on the right of the button bar (or Ctrl+R) tells how a second
person is related to the left person of the main window. Type part of the second
person's name (call name, surname, life years and code complete it) and press Enter, or
choose him or her with Find. The window says each relationship as a sentence ('Sara Berg
is the niece of Jan Berg'), gives its degree and the common
ancestors, and draws the way from the first person up to the common ancestor and down to
the second as a row of buttons; a button shows that person in the main window. Swap
makes the second person the first.

PRINTING AND SAVING

Every window prints and saves: the couple of the main window (as a family group sheet,
with both persons' texts), the 2-1-2 and 5-generation charts, the lineage, the life
cycle, the five lists and the results of Find. Ctrl+P opens a print preview with paper
size, orientation and printer; Ctrl+S saves as PDF, SVG or PNG, by the extension of the
file name. The context menu (right mouse button) offers both, and for the two charts
also 'with photographs'. The context menu of the main window and of the 5 generations
also holds the wall charts Pedigree (the ancestors) and Descendants (the descendants with
their partners), on one sheet or over numbered pages with an index.

THE START WINDOW

When Telgboek is started in a folder without a family (as from the menu), it shows a
start window:
  - the ten families opened last, newest first; double-click (or Enter) opens one;
  - Open a family folder: choose a folder that holds a Pers.txt;
  - Import GEDCOM: choose a GEDCOM file (.ged) or GEDZIP archive (a zip with gedcom.ged
    and the photographs) from another genealogy program. Telgboek makes a new family
    folder of the same name beside it, with the flags and this manual, and opens it.
    What could not be carried over is listed in the report Import.txt in that folder.
In the main window Ctrl+O opens another family folder and F5 reads the files again after
an edit.

THE COMMAND LINE

Beside the window there are programs for the command line; they open no window and write
their messages as 'file:line: message':
  - telgboek-check FOLDER checks the family files: what reading them reports, and what
    a reader would call a mistake (a date that is no date, a child born before its parent
    was twelve, a code that names nobody).
  - telgboek-gedcom FOLDER OUT.ged writes the family as GEDCOM for other genealogy
    programs; telgboek-gedcom --import IN.ged FOLDER makes a GEDCOM file or GEDZIP archive
    a new family folder.
  - telgboek-relatie FOLDER CODE1 CODE2 tells how two persons are related.
  - telgboek-chart puts the charts, wall charts and lists on paper as PDF, SVG or PNG.
  - telgboek-web FOLDER OUT makes the family a web site that works without a server and
    hides the living.
Each program shows with --help what it does.

THE FILES

Telgboek reads everything from the folder in which it is started:
  Pers.txt           the persons, one per line, in fixed columns
  Part.txt           the couples with their children (at most ten per couple)
  Foto               folder with photos: A0001.jpg for a person, A0001A0002.jpg
                     for a couple, A0001A.jpg, A0001B.jpg and so on for more
                     photos, and the flags Vlag Nederland.jpg and Vlag Canada.jpg
  Text               folder with the personal texts, for example A0001.txt: the
                     Dutch part is between the lines <nederlands> and
                     </nederlands>, the English part between <english> and
                     </english>, and the time line for the life cycle between
                     <historie> and </historie>, each line a date, a blank and
                     the event
  Hist               folder with the historical themes, such as Hist
                     Nederland.txt: each line a date, a blank and the event
  Telgboek.ini       remembers the place and size of the window, the person on
                     display, the language and the ticked themes
  Telgboek GBAW.txt  this manual

Telgboek never changes the family files: it only reads them. When it closes it writes
only Telgboek.ini. A photo, text or theme that is missing is simply not shown.
"""


def manual_lines():
    nl, en = block(MANUAL_NL), block(MANUAL_EN)
    check_section(nl, "manual (nl)")
    check_section(en, "manual (en)")
    return (["<nederlands>"] + reflow(nl) + ["</nederlands>", "<english>"] + reflow(en)
            + ["</english>"])


# ---------------------------------------------------------------------------
# Writing
# ---------------------------------------------------------------------------
def encode(lines, what):
    for line in lines:
        if "\r" in line or "\n" in line:
            fail("%s: line break inside a line: %r" % (what, line))
    try:
        return "".join(line + EOL for line in lines).encode(ENCODING)
    except UnicodeEncodeError as exc:
        fail("%s: not representable in %s: %s" % (what, ENCODING, exc))


def main():
    pers = person_records()
    child_of, partners = check_family(pers)
    info = notable(pers, child_of, partners)

    files = {
        "Pers.txt": person_lines(pers),
        "Part.txt": part_lines(pers),
        "Telgboek GBAW.txt": manual_lines(),
    }
    for code in TEXTS:
        if code not in pers:
            fail("text for unknown person %s" % code)
        files[os.path.join("Text", code + ".txt")] = text_lines(code, pers)
    for theme in HISTORY:
        files[os.path.join("Hist", "Hist " + theme + ".txt")] = history_lines(theme)

    data = {name: encode(lines, name) for name, lines in files.items()}

    os.makedirs(os.path.join(OUT_DIR, "Text"), exist_ok=True)
    os.makedirs(os.path.join(OUT_DIR, "Hist"), exist_ok=True)
    for name, raw in sorted(data.items()):
        with open(os.path.join(OUT_DIR, name), "wb") as fh:
            fh.write(raw)

    print("Wrote %d files into %s" % (len(data), OUT_DIR))
    print("  %d persons, %d partnerships" % (len(pers), len(PARTNERSHIPS)))
    for key, value in info.items():
        print("  %s: %s" % (key, value))
    print("  texts: %s" % ", ".join(sorted(TEXTS)))
    print("  time lines: %s" % ", ".join(sorted(c for c, t in TEXTS.items() if t[2])))


if __name__ == "__main__":
    try:
        main()
    except FamilyError as exc:
        sys.stderr.write("make_family.py: %s\n" % exc)
        sys.exit(1)
