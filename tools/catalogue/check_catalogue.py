#!/usr/bin/env python3
"""Consistency check of data/Lubricator.db and data/Bearingspec.db.

Usage: check_catalogue.py [data folder]
Prints every problem found and exits with status 1 if there is any.

Besides the form of each line, the bearing catalogue is checked against
itself (bearings of one ISO dimension series share D and B for a bore, and
every bearing of one diameter series shares D, taper roller bearings
included) and against a table of reference bearings copied from makers'
published tables, at least three per series, among them the series'
smallest and largest bearing.
"""

import os
import re
import sys

NUMBER = re.compile(r"^(0|[1-9][0-9]*)(\.[0-9]*[1-9])?$")  # 14, 16.25; no 16.250
BAD_NAME_CHARS = set('/\\:*?"<>|')

# Series prefix -> ISO dimension series: width series, then diameter series.
DIMENSION_SERIES = {
    "60": "10", "62": "02", "63": "03", "64": "04", "160": "00",
    "618": "18", "68": "18", "619": "19", "69": "19",
    "72": "02", "73": "03", "32": "32", "33": "33",
    "12": "02", "13": "03", "22": "22", "23": "23",
    "213": "03", "222": "22", "223": "23", "230": "30", "231": "31",
    "232": "32", "240": "40", "241": "41",
}
for _design in ("NU", "NJ", "NUP", "N"):
    for _series, _dimension in (("10", "10"), ("2", "02"), ("3", "03"),
                                ("22", "22"), ("23", "23")):
        DIMENSION_SERIES[_design + _series] = _dimension

# Taper roller bearings share only D with their diameter series: their
# width field is the overall width T.
DIAMETER_SERIES_OF_TAPER = {
    "302": "2", "303": "3", "313": "3", "320": "0", "322": "2", "323": "3",
    "332": "2",
}

# Series whose bore code may be the bore itself, one digit (608 = 8 mm).
ONE_DIGIT_BORE = {"60", "62", "63"}

# Second numbers of the same bearings: 6804 is 61804.
ALIASES = {"68": "618", "69": "619"}

FIELD_NAMES = ("type", "D", "d", "B", "duct")

# Where the reference bearings come from:
#   GC  a rolling bearing maker's "General Catalogue" (Russian edition,
#       2006), its product tables; the page is given. "as 6064" means the
#       maker prints no bearing of that number and the line is that of the
#       printed bearing of the same ISO dimension series (the cylindrical
#       designs NU, NJ, NUP and N share the boundary dimensions).
#   DG  a maker's general catalogue, chapter "Deep groove ball bearings 67,
#       68, 69, 160, 60, 62, 63, 64", dimension table.
# Where a maker's table and ISO 15 disagree the standard holds: the maker's
# 3200 (B = 14, which its own table notes departs from ISO 15) is not in
# the catalogue.
REFERENCES = [
    # Deep groove ball bearings
    ("604", "1,12,4,4,1", "GC p. 302"),
    ("608", "1,22,8,7,1", "GC p. 302"),
    ("6000", "1,26,10,8,1", "GC p. 302"),
    ("6010", "1,80,50,16,1", "GC p. 308"),
    ("6064", "1,480,320,74,1", "GC p. 318"),
    ("623", "1,10,3,4,1", "GC p. 302"),
    ("6204", "1,47,20,14,1", "GC p. 304"),
    ("6205", "1,52,25,15,1", "GC p. 306"),
    ("6210", "1,90,50,20,1", "GC p. 308"),
    ("6260", "1,540,300,85,1", "GC p. 318"),
    ("634", "1,16,4,5,1", "GC p. 302"),
    ("6305", "1,62,25,17,1", "GC p. 306"),
    ("6310", "1,110,50,27,1", "GC p. 308"),
    ("6348", "1,500,240,95,1", "GC p. 316"),
    ("6403", "1,62,17,17,1", "GC p. 304"),
    ("6408", "1,110,40,27,1", "GC p. 308"),
    ("6418", "1,225,90,54,1", "GC p. 312"),
    ("16001", "1,28,12,7,1", "DG"),
    ("16008", "1,68,40,9,1", "GC p. 308"),
    ("16064", "1,480,320,50,1", "GC p. 318"),
    ("61800", "1,19,10,5,1", "GC p. 302"),
    ("61820", "1,125,100,13,1", "GC p. 312"),
    ("61864", "1,400,320,38,1", "GC p. 318"),
    ("6800", "1,19,10,5,1", "DG"),
    ("6801", "1,21,12,5,1", "DG"),
    ("6804", "1,32,20,7,1", "GC p. 304, as 61804"),
    ("6864", "1,400,320,38,1", "GC p. 318, as 61864"),
    ("61900", "1,22,10,6,1", "GC p. 302"),
    ("61920", "1,140,100,20,1", "GC p. 312"),
    ("61964", "1,440,320,56,1", "GC p. 318"),
    ("6900", "1,22,10,6,1", "DG"),
    ("6901", "1,24,12,6,1", "DG"),
    ("6964", "1,440,320,56,1", "GC p. 318, as 61964"),
    # Angular contact ball bearings, single and double row
    ("7200", "1,30,10,9,1", "GC p. 302, as 6200"),
    ("7205", "1,52,25,15,1", "GC p. 420"),
    ("7210", "1,90,50,20,1", "GC p. 424"),
    ("7248", "1,440,240,72,1", "GC p. 430"),
    ("7300", "1,35,10,11,1", "GC p. 302, as 6300"),
    ("7310", "1,110,50,27,1", "GC p. 424"),
    ("7340", "1,420,200,80,1", "GC p. 430"),
    ("3201", "1,32,12,15.9,1", "GC p. 442"),
    ("3205", "1,52,25,20.6,1", "GC p. 442"),
    ("3210", "1,90,50,30.2,1", "GC p. 442"),
    ("3222", "1,200,110,69.8,1", "GC p. 444"),
    ("3302", "1,42,15,19,1", "GC p. 442"),
    ("3310", "1,110,50,44.4,1", "GC p. 442"),
    ("3322", "1,240,110,92.1,1", "GC p. 444"),
    # Self-aligning ball bearings
    ("1200", "2,30,10,9,1", "GC p. 484"),
    ("1205", "2,52,25,15,1", "GC p. 484"),
    ("1210", "2,90,50,20,1", "GC p. 486"),
    ("1222", "2,200,110,38,1", "GC p. 488"),
    ("1301", "2,37,12,12,1", "GC p. 484"),
    ("1310", "2,110,50,27,1", "GC p. 486"),
    ("1322", "2,240,110,50,1", "GC p. 488"),
    ("2200", "2,30,10,14,1", "GC p. 484"),
    ("2210", "2,90,50,23,1", "GC p. 486"),
    ("2222", "2,200,110,53,1", "GC p. 488"),
    ("2301", "2,37,12,17,1", "GC p. 484"),
    ("2310", "2,110,50,40,1", "GC p. 486"),
    ("2320", "2,215,100,73,1", "GC p. 488"),
    # Cylindrical roller bearings (the designs are added below)
    ("NU205", "3,52,25,15,1", "GC p. 306, as 6205"),
    # Taper roller bearings
    ("30203", "4,40,17,13.25,1", "GC p. 618"),
    ("30205", "4,52,25,16.25,1", "GC p. 618"),
    ("30210", "4,90,50,21.75,1", "GC p. 622"),
    ("30221", "4,190,105,39,1", "GC p. 632"),
    ("30240", "4,360,200,64,1", "GC p. 636"),
    ("30302", "4,42,15,14.25,1", "GC p. 618"),
    ("30310", "4,110,50,29.25,1", "GC p. 622"),
    ("30332", "4,340,160,75,1", "GC p. 636"),
    ("31305", "4,62,25,18.25,1", "GC p. 618"),
    ("31310", "4,110,50,29.25,1", "GC p. 622"),
    ("31330", "4,320,150,82,1", "GC p. 634"),
    ("32004", "4,42,20,15,1", "GC p. 618"),
    ("32010", "4,80,50,20,1", "GC p. 622"),
    ("32064", "4,480,320,100,1", "GC p. 638"),
    ("32205", "4,52,25,19.25,1", "GC p. 618"),
    ("32210", "4,90,50,24.75,1", "GC p. 622"),
    ("32240", "4,360,200,104,1", "GC p. 636"),
    ("32303", "4,47,17,20.25,1", "GC p. 618"),
    ("32310", "4,110,50,42.25,1", "GC p. 622"),
    ("32324", "4,260,120,90.5,1", "GC p. 634"),
    ("33205", "4,52,25,22,1", "GC p. 618"),
    ("33210", "4,90,50,32,1", "GC p. 622"),
    ("33220", "4,180,100,63,1", "GC p. 632"),
    # Spherical roller bearings
    ("21305", "5,62,25,17,2", "GC p. 716"),
    ("21310", "5,110,50,27,2", "GC p. 716"),
    ("21320", "5,215,100,47,2", "GC p. 718"),
    ("22205", "5,52,25,18,2", "GC p. 716"),
    ("22220", "5,180,100,46,2", "GC p. 718"),
    ("22244", "5,400,220,108,2", "GC p. 724"),
    ("22272", "5,650,360,170,2", "GC p. 728"),
    ("22308", "5,90,40,33,2", "GC p. 716"),
    ("22310", "5,110,50,40,2", "GC p. 716"),
    ("22320", "5,215,100,73,2", "GC p. 718"),
    ("22380", "5,820,400,243,2", "GC p. 728"),
    ("23022", "5,170,110,45,2", "GC p. 718"),
    ("23060", "5,460,300,118,2", "GC p. 726"),
    ("230/500", "5,720,500,167,2", "GC p. 730"),
    ("23120", "5,165,100,52,2", "GC p. 718"),
    ("23160", "5,500,300,160,2", "GC p. 726"),
    ("231/500", "5,830,500,264,2", "GC p. 730"),
    ("23218", "5,160,90,52.4,2", "GC p. 718"),
    ("23260", "5,540,300,192,2", "GC p. 726"),
    ("232/500", "5,920,500,336,2", "GC p. 730"),
    ("24013", "5,100,65,35,2", "GC p. 716"),
    ("24020", "5,150,100,50,2", "GC p. 718"),
    ("24060", "5,460,300,160,2", "GC p. 726"),
    ("240/500", "5,720,500,218,2", "GC p. 730"),
    ("24120", "5,165,100,65,2", "GC p. 718"),
    ("24160", "5,500,300,200,2", "GC p. 726"),
    ("241/500", "5,830,500,325,2", "GC p. 730"),
]

# Cylindrical roller bearings: the smallest, one in the middle and the
# largest of each series, for each of the four designs. The maker prints
# the middle ones in every design but N of 22 and 23.
for _design in ("NU", "NJ", "NUP", "N"):
    _middle_22 = "GC p. 530" if _design != "N" else "GC p. 530, as NU 2210"
    _middle_23 = "GC p. 530" if _design != "N" else "GC p. 530, as NU 2310"
    _middle_10 = "GC p. 528" if _design == "NU" else "GC p. 528, as NU 1010"
    REFERENCES += [
        (_design + "1005", "3,47,25,12,1", "GC p. 306, as 6005"),
        (_design + "1010", "3,80,50,16,1", _middle_10),
        (_design + "1064", "3,480,320,74,1", "GC p. 318, as 6064"),
        (_design + "202", "3,35,15,11,1", "GC p. 304, as 6202"),
        (_design + "210", "3,90,50,20,1", "GC p. 528"),
        (_design + "260", "3,540,300,85,1", "GC p. 318, as 6260"),
        (_design + "303", "3,47,17,14,1", "GC p. 304, as 6303"),
        (_design + "310", "3,110,50,27,1", "GC p. 530"),
        (_design + "348", "3,500,240,95,1", "GC p. 316, as 6348"),
        (_design + "2204", "3,47,20,18,1", "GC p. 484, as 2204"),
        (_design + "2210", "3,90,50,23,1", _middle_22),
        (_design + "2264", "3,580,320,150,1", "GC p. 726, as 22264"),
        (_design + "2304", "3,52,20,21,1", "GC p. 484, as 2304"),
        (_design + "2310", "3,110,50,40,1", _middle_23),
        (_design + "2356", "3,580,280,175,1", "GC p. 726, as 22356"),
    ]

problems = []


def problem(where, text):
    problems.append("%s: %s" % (where, text))


def data_lines(path):
    """Yields (line number, text) of the data lines, after checking line ends."""
    with open(path, "rb") as f:
        raw = f.read()
    name = os.path.basename(path)
    if b"\r" in raw:
        problem(name, "contains CR; lines must end in LF only")
    if raw and not raw.endswith(b"\n"):
        problem(name, "last line has no line end")
    try:
        text = raw.decode("ascii")
    except UnicodeDecodeError:
        problem(name, "not plain ASCII")
        text = raw.decode("latin-1")
    for number, line in enumerate(text.split("\n")[:-1], start=1):
        line = line.rstrip("\r")
        if line == "" or line.startswith("#"):
            continue
        yield number, line


def bore_from_code(code):
    if code.startswith("/"):
        return int(code[1:])
    if len(code) == 1:
        return int(code)
    value = int(code)
    return {0: 10, 1: 12, 2: 15, 3: 17}.get(value, value * 5)


def split_number(key):
    """(series prefix, bore code) of a bearing number, or None."""
    found = []
    for prefix in list(DIMENSION_SERIES) + list(DIAMETER_SERIES_OF_TAPER):
        if not key.startswith(prefix):
            continue
        code = key[len(prefix):]
        if (re.match(r"^[0-9]{2}$", code) or re.match(r"^/[1-9][0-9]{2,3}$", code)
                or (prefix in ONE_DIGIT_BORE and re.match(r"^[1-9]$", code))):
            found.append((prefix, code))
    return found[0] if len(found) == 1 else None


def diameter_series(prefix):
    if prefix in DIAMETER_SERIES_OF_TAPER:
        return DIAMETER_SERIES_OF_TAPER[prefix]
    return DIMENSION_SERIES[prefix][1]


def check_lubricators(path):
    names = set()
    count = 0
    for number, line in data_lines(path):
        where = "Lubricator.db:%d" % number
        count += 1
        fields = line.split(",")
        if len(fields) != 2:
            problem(where, "expected 2 fields, got %d" % len(fields))
            continue
        name, capacity = fields
        if not name or name != name.strip():
            problem(where, "name empty or with leading/trailing blanks")
        if BAD_NAME_CHARS & set(name):
            problem(where, "name is not a valid picture file stem")
        if name.startswith("Oth"):
            problem(where, "name could be mistaken for the entry Other")
        if name in names:
            problem(where, "duplicate name %s" % name)
        names.add(name)
        if not NUMBER.match(capacity) or float(capacity) <= 0:
            problem(where, "capacity %r is not a positive number" % capacity)
    if count == 0:
        problem("Lubricator.db", "no data lines")
    return count


def check_bearings(path):
    seen = {}  # number -> (line number, fields 1 to 5)
    by_series = {}  # prefix -> [(d, D, B, number, where)] in file order
    for number, line in data_lines(path):
        where = "Bearingspec.db:%d" % number
        fields = line.split(",")
        if len(fields) != 6:
            problem(where, "expected 6 fields, got %d" % len(fields))
            continue
        key, kind, outside, bore, width, duct = fields
        if key in seen:
            problem(where, "duplicate number %s (also line %d)" % (key, seen[key][0]))
            continue
        seen[key] = (number, fields[1:])
        if not re.match(r"^[A-Z0-9/]+$", key):
            problem(where, "bad bearing number %r" % key)
        if kind not in ("1", "2", "3", "4", "5"):
            problem(where, "type %r not 1 to 5" % kind)
        if duct not in ("1", "2"):
            problem(where, "duct %r not 1 or 2" % duct)
        elif (duct == "2") != (kind == "5"):
            problem(where, "duct 2 is for spherical roller bearings only")
        if not all(NUMBER.match(v) for v in (outside, bore, width)):
            problem(where, "D, d, B must be plain numbers without trailing zeros")
            continue
        D, d, B = float(outside), float(bore), float(width)
        if not D > d:
            problem(where, "D %s not greater than d %s" % (outside, bore))
        if not B > 0:
            problem(where, "B not positive")
        parts = split_number(key)
        if parts is None:
            problem(where, "%s is not a number of a known series" % key)
            continue
        prefix, code = parts
        if bore_from_code(code) != d:
            problem(where, "bore %s does not match bore code %s" % (bore, code))
        by_series.setdefault(prefix, []).append((d, D, B, key, where))
    check_series(by_series)
    check_aliases(seen)
    check_references(seen, by_series)
    return len(seen)


def check_series(by_series):
    dimension = {}  # (dimension series, d) -> (D, B, number)
    diameter = {}  # (diameter series, d) -> (D, number)
    for prefix, rows in by_series.items():
        for (d0, D0, _, _, _), (d1, D1, _, key, where) in zip(rows, rows[1:]):
            if not (d1 > d0 and D1 > D0):
                problem(where, "series %s not ascending in d and D at %s" % (prefix, key))
        for d, D, B, key, where in rows:
            if prefix in DIMENSION_SERIES:
                series = DIMENSION_SERIES[prefix]
                ref = dimension.setdefault((series, d), (D, B, key))
                if (D, B) != ref[:2]:
                    problem(where, "%s: D,B %g,%g differ from %g,%g of %s, the same "
                            "dimension series %s" % (key, D, B, ref[0], ref[1], ref[2],
                                                     series))
            series = diameter_series(prefix)
            ref = diameter.setdefault((series, d), (D, key))
            if D != ref[0]:
                problem(where, "%s: D %g differs from %g of %s, the same diameter "
                        "series %s" % (key, D, ref[0], ref[1], series))


def check_aliases(seen):
    for key, (number, fields) in seen.items():
        for alias, prefix in ALIASES.items():
            parts = split_number(key)
            if parts is None or parts[0] != alias:
                continue
            other = prefix + parts[1]
            where = "Bearingspec.db:%d" % number
            if other not in seen:
                problem(where, "%s has no line %s to be the same bearing as" % (key, other))
            elif seen[other][1] != fields:
                problem(where, "%s differs from %s, the same bearing" % (key, other))


def check_references(seen, by_series):
    counted = {}  # prefix -> number of reference bearings
    for key, expected, source in REFERENCES:
        parts = split_number(key)
        if parts is not None:
            counted[parts[0]] = counted.get(parts[0], 0) + 1
        if key not in seen:
            problem("Bearingspec.db", "reference bearing %s (%s) missing" % (key, source))
            continue
        number, fields = seen[key]
        for name, actual, wanted in zip(FIELD_NAMES, fields, expected.split(",")):
            if actual != wanted:
                problem("Bearingspec.db:%d" % number, "%s: %s is %s, the reference "
                        "(%s) gives %s" % (key, name, actual, source, wanted))
    referenced = {key for key, _, _ in REFERENCES}
    for prefix, rows in by_series.items():
        if counted.get(prefix, 0) < 3:
            problem("Bearingspec.db", "series %s has %d reference bearings, fewer than 3"
                    % (prefix, counted.get(prefix, 0)))
        ends = {min(rows)[3], max(rows)[3]}
        for key in sorted(ends - referenced):
            problem("Bearingspec.db", "%s, an end of series %s, has no reference bearing"
                    % (key, prefix))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "data")
    lubricators = check_lubricators(os.path.join(folder, "Lubricator.db"))
    bearings = check_bearings(os.path.join(folder, "Bearingspec.db"))
    for text in problems:
        print(text)
    if problems:
        print("%d problem(s)" % len(problems))
        return 1
    print("OK: %d lubricators, %d bearings, %d reference bearings"
          % (lubricators, bearings, len(REFERENCES)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
