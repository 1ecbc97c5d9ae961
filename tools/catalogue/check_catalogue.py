#!/usr/bin/env python3
"""Consistency check of data/Lubricator.db and data/Bearingspec.db.

Usage: check_catalogue.py [data folder]
Prints every problem found and exits with status 1 if there is any.
"""

import os
import re
import sys

NUMBER = re.compile(r"^(0|[1-9][0-9]*)(\.[0-9]*[1-9])?$")  # 14, 16.25; no 16.250
BAD_NAME_CHARS = set('/\\:*?"<>|')

# Series prefix -> dimension series, for the cross-series checks. Bearings of
# one dimension series share D and B for a bore; taper roller bearings share
# only D (their width field is the overall width T).
DIMENSION_SERIES = {
    "60": "10", "62": "02", "12": "02", "NU2": "02", "63": "03", "13": "03",
    "NU3": "03", "22": "22", "222": "22", "223": "23",
}
DIAMETER_SERIES_OF_TAPER = {"302": "02", "303": "03"}

# Reference lines the lookup relies on (number -> type, D, d, B, duct).
KNOWN = {
    "6000": "1,26,10,8,1", "6204": "1,47,20,14,1", "6205": "1,52,25,15,1",
    "6305": "1,62,25,17,1", "1205": "2,52,25,15,1", "2210": "2,90,50,23,1",
    "NU205": "3,52,25,15,1", "30205": "4,52,25,16.25,1",
    "22220": "5,180,100,46,2", "22310": "5,110,50,40,2",
}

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
    value = int(code)
    return {0: 10, 1: 12, 2: 15, 3: 17}.get(value, value * 5)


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
    seen = {}
    by_series = {}  # prefix -> [(d, D, B)] in file order
    for number, line in data_lines(path):
        where = "Bearingspec.db:%d" % number
        fields = line.split(",")
        if len(fields) != 6:
            problem(where, "expected 6 fields, got %d" % len(fields))
            continue
        key, kind, outside, bore, width, duct = fields
        if key in seen:
            problem(where, "duplicate number %s (also line %d)" % (key, seen[key]))
        seen[key] = number
        if not re.match(r"^[A-Z0-9]+$", key):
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
        if key in KNOWN and ",".join(fields[1:]) != KNOWN[key]:
            problem(where, "%s should be %s,%s" % (key, key, KNOWN[key]))
        prefix, code = key[:-2], key[-2:]
        if code.isdigit():
            if bore_from_code(code) != d:
                problem(where, "bore %s does not match bore code %s" % (bore, code))
            by_series.setdefault(prefix, []).append((d, D, B, where))
    for key in KNOWN:
        if key not in seen:
            problem("Bearingspec.db", "reference bearing %s missing" % key)
    check_series(by_series)
    return len(seen)


def check_series(by_series):
    for prefix, rows in by_series.items():
        for (d0, D0, _, _), (d1, D1, _, where) in zip(rows, rows[1:]):
            if not (d1 > d0 and D1 > D0):
                problem(where, "series %s not ascending in d and D" % prefix)
    # First bearing met of each (dimension series, d) sets the reference.
    reference = {}
    for prefix, rows in by_series.items():
        series = DIMENSION_SERIES.get(prefix)
        for d, D, B, where in rows:
            if series:
                ref = reference.setdefault((series, d), (D, B, prefix))
                if (D, B) != ref[:2]:
                    problem(where, "D,B differ from %s of the same dimension "
                            "series %s" % (ref[2], series))
    for prefix, diameter_series in DIAMETER_SERIES_OF_TAPER.items():
        for d, D, B, where in by_series.get(prefix, []):
            ref = [r for (s, rd), r in reference.items()
                   if rd == d and s[1] == diameter_series[1]]
            if any(r[0] != D for r in ref):
                problem(where, "D differs from diameter series %s" % diameter_series)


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
    print("OK: %d lubricators, %d bearings" % (lubricators, bearings))
    return 0


if __name__ == "__main__":
    sys.exit(main())
