#!/usr/bin/env python3
"""Writes data/Bearingspec.db from the boundary-dimension tables below.

Usage: make_bearingspec.py [output path]   (default: data/Bearingspec.db
next to this repository's tools folder)

Each table maps the bore d (mm) to the dimensions of one ISO dimension
series; every bearing series refers to one table, so bearings of the same
dimension series (62xx, 12xx, NU2xx ...) cannot drift apart.
"""

import os
import sys

# Dimension series 10 (diameter series 0): d -> (D, B)
SERIES_10 = {
    10: (26, 8), 12: (28, 8), 15: (32, 9), 17: (35, 10), 20: (42, 12),
    25: (47, 12), 30: (55, 13), 35: (62, 14), 40: (68, 15), 45: (75, 16),
    50: (80, 16), 55: (90, 18), 60: (95, 18), 65: (100, 18), 70: (110, 20),
    75: (115, 20), 80: (125, 22), 85: (130, 22), 90: (140, 24),
    95: (145, 24), 100: (150, 24), 105: (160, 26), 110: (170, 28),
    120: (180, 28), 130: (200, 33), 140: (210, 33), 150: (225, 35),
    160: (240, 38), 170: (260, 42), 180: (280, 46), 190: (290, 46),
    200: (310, 51),
}

# Dimension series 02 (diameter series 2, width series 0): d -> (D, B)
SERIES_02 = {
    10: (30, 9), 12: (32, 10), 15: (35, 11), 17: (40, 12), 20: (47, 14),
    25: (52, 15), 30: (62, 16), 35: (72, 17), 40: (80, 18), 45: (85, 19),
    50: (90, 20), 55: (100, 21), 60: (110, 22), 65: (120, 23),
    70: (125, 24), 75: (130, 25), 80: (140, 26), 85: (150, 28),
    90: (160, 30), 95: (170, 32), 100: (180, 34), 105: (190, 36),
    110: (200, 38), 120: (215, 40), 130: (230, 40), 140: (250, 42),
    150: (270, 45), 160: (290, 48), 170: (310, 52), 180: (320, 52),
    190: (340, 55), 200: (360, 58),
}

# Dimension series 03 (diameter series 3, width series 0): d -> (D, B)
SERIES_03 = {
    10: (35, 11), 12: (37, 12), 15: (42, 13), 17: (47, 14), 20: (52, 15),
    25: (62, 17), 30: (72, 19), 35: (80, 21), 40: (90, 23), 45: (100, 25),
    50: (110, 27), 55: (120, 29), 60: (130, 31), 65: (140, 33),
    70: (150, 35), 75: (160, 37), 80: (170, 39), 85: (180, 41),
    90: (190, 43), 95: (200, 45), 100: (215, 47), 105: (225, 49),
    110: (240, 50), 120: (260, 55), 130: (280, 58), 140: (300, 62),
    150: (320, 65), 160: (340, 68), 170: (360, 72), 180: (380, 75),
    190: (400, 78), 200: (420, 80),
}

# Dimension series 22 (diameter series 2, width series 2): d -> (D, B)
SERIES_22 = {
    10: (30, 14), 12: (32, 14), 15: (35, 14), 17: (40, 16), 20: (47, 18),
    25: (52, 18), 30: (62, 20), 35: (72, 23), 40: (80, 23), 45: (85, 23),
    50: (90, 23), 55: (100, 25), 60: (110, 28), 65: (120, 31),
    70: (125, 31), 75: (130, 31), 80: (140, 33), 85: (150, 36),
    90: (160, 40), 95: (170, 43), 100: (180, 46), 110: (200, 53),
    120: (215, 58), 130: (230, 64), 140: (250, 68), 150: (270, 73),
    160: (290, 80), 170: (310, 86), 180: (320, 86), 190: (340, 92),
    200: (360, 98),
}

# Dimension series 23 (diameter series 3, width series 2), as used by the
# spherical roller bearings 223xx: d -> (D, B)
SERIES_23 = {
    40: (90, 33), 45: (100, 36), 50: (110, 40), 55: (120, 43),
    60: (130, 46), 65: (140, 48), 70: (150, 51), 75: (160, 55),
    80: (170, 58), 85: (180, 60), 90: (190, 64), 95: (200, 67),
    100: (215, 73), 110: (240, 80), 120: (260, 86), 130: (280, 93),
    140: (300, 102), 150: (320, 108), 160: (340, 114), 170: (360, 120),
    180: (380, 126), 190: (400, 132), 200: (420, 138),
}

# Taper roller bearings 302xx: d -> T (overall width); D is series 02's.
TAPER_302_T = {
    17: 13.25, 20: 15.25, 25: 16.25, 30: 17.25, 35: 18.25, 40: 19.75,
    45: 20.75, 50: 21.75, 55: 22.75, 60: 23.75, 65: 24.75, 70: 26.25,
    75: 27.25, 80: 28.25, 85: 30.5, 90: 32.5, 95: 34.5, 100: 37,
    110: 41, 120: 43.5, 130: 43.75, 140: 45.75, 150: 49, 160: 52,
    170: 57, 180: 57, 190: 60, 200: 64,
}

# Taper roller bearings 303xx: d -> T (overall width); D is series 03's.
TAPER_303_T = {
    15: 14.25, 17: 15.25, 20: 16.25, 25: 18.25, 30: 20.75, 35: 22.75,
    40: 25.25, 45: 27.25, 50: 29.25, 55: 31.5, 60: 33.5, 65: 36,
    70: 38, 75: 40, 80: 42.5, 85: 44.5, 90: 46.5, 95: 49.5, 100: 51.5,
    110: 54.5, 120: 59.5, 130: 63.75, 140: 67.75, 150: 72, 160: 75,
    170: 80, 180: 83, 190: 86, 200: 89,
}

DEEP_GROOVE_BALL, SELF_ALIGNING_BALL, CYLINDRICAL_ROLLER = 1, 2, 3
TAPER_ROLLER, SPHERICAL_ROLLER = 4, 5
DUCT_SIDE, DUCT_GROOVE = 1, 2


def taper(d_to_t, diameters):
    return {d: (diameters[d][0], t) for d, t in d_to_t.items()}


# (number prefix, type, duct, d -> (D, B)) in file order. The bore codes
# of a series are exactly the bores its table lists.
BEARING_SERIES = [
    ("60", DEEP_GROOVE_BALL, DUCT_SIDE, SERIES_10),
    ("62", DEEP_GROOVE_BALL, DUCT_SIDE, SERIES_02),
    ("63", DEEP_GROOVE_BALL, DUCT_SIDE, SERIES_03),
    # The self-aligning ball range stops at bore code 22 and skips 21.
    ("12", SELF_ALIGNING_BALL, DUCT_SIDE,
     {d: v for d, v in SERIES_02.items() if d <= 110 and d != 105}),
    ("13", SELF_ALIGNING_BALL, DUCT_SIDE,
     {d: v for d, v in SERIES_03.items() if d <= 110 and d != 105}),
    ("22", SELF_ALIGNING_BALL, DUCT_SIDE,
     {d: v for d, v in SERIES_22.items() if d <= 110}),
    ("NU2", CYLINDRICAL_ROLLER, DUCT_SIDE,
     {d: v for d, v in SERIES_02.items() if d >= 15 and d != 105}),
    ("NU3", CYLINDRICAL_ROLLER, DUCT_SIDE,
     {d: v for d, v in SERIES_03.items() if d >= 17 and d != 105}),
    ("302", TAPER_ROLLER, DUCT_SIDE, taper(TAPER_302_T, SERIES_02)),
    ("303", TAPER_ROLLER, DUCT_SIDE, taper(TAPER_303_T, SERIES_03)),
    ("222", SPHERICAL_ROLLER, DUCT_GROOVE,
     {d: v for d, v in SERIES_22.items() if d >= 25}),
    ("223", SPHERICAL_ROLLER, DUCT_GROOVE, SERIES_23),
]

SMALL_BORE_CODES = {10: "00", 12: "01", 15: "02", 17: "03"}

HEADER = """\
# Bearingspec.db - bearing catalogue (boundary dimensions)
#
# One bearing per data line, six fields separated by commas:
#   number,type,D,d,B,duct
# number  bearing number as typed in "Bearing No.", compared exactly
#         (case and blanks count), e.g. 6204, NU205, 30205, 22220
# type    1 deep groove ball, 2 self-aligning ball, 3 cylindrical roller,
#         4 taper roller, 5 spherical roller
# D       outside diameter, mm
# d       bore, mm
# B       width, mm (for taper roller bearings the overall width T)
# duct    1 = replenishment from the side,
#         2 = through the annular groove (lubrication groove and holes
#             in the outer ring)
#
# Empty lines and lines starting with "#" are skipped; any other line,
# even one starting with a blank, is a data line. No quoting, no blanks
# around the commas. Where a number appears twice the upper line wins.
#
# Boundary dimensions of the ISO dimension series (ISO 15, ISO 355 for
# the taper roller bearings), bore codes 00 to 40 where the series has
# them: 00 = 10 mm, 01 = 12, 02 = 15, 03 = 17, 04 and up = code x 5 mm.
# Generated by tools/catalogue/make_bearingspec.py.
"""


def bore_code(d):
    if d in SMALL_BORE_CODES:
        return SMALL_BORE_CODES[d]
    assert d % 5 == 0 and d >= 20, d
    return "%02d" % (d // 5)


def number_text(x):
    # Widths such as 16.25 keep their decimals, whole values have none.
    return ("%.2f" % x).rstrip("0").rstrip(".")


def lines():
    out = []
    for prefix, kind, duct, table in BEARING_SERIES:
        for d in sorted(table):
            outside, width = table[d]
            out.append(",".join([prefix + bore_code(d), str(kind),
                                 number_text(outside), number_text(d),
                                 number_text(width), str(duct)]))
    return out


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default = os.path.join(here, "..", "..", "data", "Bearingspec.db")
    path = sys.argv[1] if len(sys.argv) > 1 else default
    data = lines()
    # newline="\n" keeps LF line ends on every platform.
    with open(path, "w", encoding="ascii", newline="\n") as f:
        f.write(HEADER)
        f.write("\n".join(data) + "\n")
    print("%s: %d bearings" % (os.path.normpath(path), len(data)))


if __name__ == "__main__":
    main()
