#!/usr/bin/env python3
"""Writes data/Bearingspec.db from the boundary-dimension tables below.

Usage: make_bearingspec.py [output path]   (default: data/Bearingspec.db
next to this repository's tools folder)

Each table maps the bore d (mm) to the outside diameter D and the width B
of one ISO dimension series; every bearing series takes its lines from one
table, so bearings of the same dimension series (62xx, 72xx, NU2xx ...)
cannot drift apart. Taper roller bearings take D from the table of their
diameter series and the overall width T from a table of their own.
tools/catalogue/check_catalogue.py checks the written file against
reference bearings from makers' general catalogue tables.
"""

import os
import sys

# Diameter series 8, width series 1 (618xx, also printed as 68xx).
SERIES_18 = {
    10: (19, 5), 12: (21, 5), 15: (24, 5), 17: (26, 5), 20: (32, 7),
    25: (37, 7), 30: (42, 7), 35: (47, 7), 40: (52, 7), 45: (58, 7),
    50: (65, 7), 55: (72, 9), 60: (78, 10), 65: (85, 10), 70: (90, 10),
    75: (95, 10), 80: (100, 10), 85: (110, 13), 90: (115, 13),
    95: (120, 13), 100: (125, 13), 105: (130, 13), 110: (140, 16),
    120: (150, 16), 130: (165, 18), 140: (175, 18), 150: (190, 20),
    160: (200, 20), 170: (215, 22), 180: (225, 22), 190: (240, 24),
    200: (250, 24), 220: (270, 24), 240: (300, 28), 260: (320, 28),
    280: (350, 33), 300: (380, 38), 320: (400, 38),
}

# Diameter series 9, width series 1 (619xx, also printed as 69xx).
SERIES_19 = {
    10: (22, 6), 12: (24, 6), 15: (28, 7), 17: (30, 7), 20: (37, 9),
    25: (42, 9), 30: (47, 9), 35: (55, 10), 40: (62, 12), 45: (68, 12),
    50: (72, 12), 55: (80, 13), 60: (85, 13), 65: (90, 13), 70: (100, 16),
    75: (105, 16), 80: (110, 16), 85: (120, 18), 90: (125, 18),
    95: (130, 18), 100: (140, 20), 105: (145, 20), 110: (150, 20),
    120: (165, 22), 130: (180, 24), 140: (190, 24), 150: (210, 28),
    160: (220, 28), 170: (230, 28), 180: (250, 33), 190: (260, 33),
    200: (280, 38), 220: (300, 38), 240: (320, 38), 260: (360, 46),
    280: (380, 46), 300: (420, 56), 320: (440, 56),
}

# Diameter series 0, width series 0 (160xx).
SERIES_00 = {
    12: (28, 7), 15: (32, 8), 17: (35, 8), 20: (42, 8), 25: (47, 8),
    30: (55, 9), 35: (62, 9), 40: (68, 9), 45: (75, 10), 50: (80, 10),
    55: (90, 11), 60: (95, 11), 65: (100, 11), 70: (110, 13),
    75: (115, 13), 80: (125, 14), 85: (130, 14), 90: (140, 16),
    95: (145, 16), 100: (150, 16), 105: (160, 18), 110: (170, 19),
    120: (180, 19), 130: (200, 22), 140: (210, 22), 150: (225, 24),
    160: (240, 25), 170: (260, 28), 180: (280, 31), 190: (290, 31),
    200: (310, 34), 220: (340, 37), 240: (360, 37), 260: (400, 44),
    280: (420, 44), 300: (460, 50), 320: (480, 50),
}

# Diameter series 0, width series 1 (60xx, NU10xx).
SERIES_10 = {
    4: (12, 4), 5: (14, 5), 6: (17, 6), 7: (19, 6), 8: (22, 7), 9: (24, 7),
    10: (26, 8), 12: (28, 8), 15: (32, 9), 17: (35, 10), 20: (42, 12),
    25: (47, 12), 30: (55, 13), 35: (62, 14), 40: (68, 15), 45: (75, 16),
    50: (80, 16), 55: (90, 18), 60: (95, 18), 65: (100, 18), 70: (110, 20),
    75: (115, 20), 80: (125, 22), 85: (130, 22), 90: (140, 24),
    95: (145, 24), 100: (150, 24), 105: (160, 26), 110: (170, 28),
    120: (180, 28), 130: (200, 33), 140: (210, 33), 150: (225, 35),
    160: (240, 38), 170: (260, 42), 180: (280, 46), 190: (290, 46),
    200: (310, 51), 220: (340, 56), 240: (360, 56), 260: (400, 65),
    280: (420, 65), 300: (460, 74), 320: (480, 74),
}

# Diameter series 0, width series 3 (spherical 230xx).
SERIES_30 = {
    110: (170, 45), 120: (180, 46), 130: (200, 52), 140: (210, 53),
    150: (225, 56), 160: (240, 60), 170: (260, 67), 180: (280, 74),
    190: (290, 75), 200: (310, 82), 220: (340, 90), 240: (360, 92),
    260: (400, 104), 280: (420, 106), 300: (460, 118), 320: (480, 121),
    340: (520, 133), 360: (540, 134), 380: (560, 135), 400: (600, 148),
    420: (620, 150), 440: (650, 157), 460: (680, 163), 480: (700, 165),
    500: (720, 167),
}

# Diameter series 0, width series 4 (spherical 240xx).
SERIES_40 = {
    65: (100, 35), 75: (115, 40), 100: (150, 50), 110: (170, 60),
    120: (180, 60), 130: (200, 69), 140: (210, 69), 150: (225, 75),
    160: (240, 80), 170: (260, 90), 180: (280, 100), 190: (290, 100),
    200: (310, 109), 220: (340, 118), 240: (360, 118), 260: (400, 140),
    280: (420, 140), 300: (460, 160), 320: (480, 160), 340: (520, 180),
    360: (540, 180), 380: (560, 180), 400: (600, 200), 420: (620, 200),
    440: (650, 212), 460: (680, 218), 480: (700, 218), 500: (720, 218),
}

# Diameter series 1, width series 3 (spherical 231xx).
SERIES_31 = {
    100: (165, 52), 110: (180, 56), 120: (200, 62), 130: (210, 64),
    140: (225, 68), 150: (250, 80), 160: (270, 86), 170: (280, 88),
    180: (300, 96), 190: (320, 104), 200: (340, 112), 220: (370, 120),
    240: (400, 128), 260: (440, 144), 280: (460, 146), 300: (500, 160),
    320: (540, 176), 340: (580, 190), 360: (600, 192), 380: (620, 194),
    400: (650, 200), 420: (700, 224), 440: (720, 226), 460: (760, 240),
    480: (790, 248), 500: (830, 264),
}

# Diameter series 1, width series 4 (spherical 241xx).
SERIES_41 = {
    100: (165, 65), 110: (180, 69), 120: (200, 80), 130: (210, 80),
    140: (225, 85), 150: (250, 100), 160: (270, 109), 170: (280, 109),
    180: (300, 118), 190: (320, 128), 200: (340, 140), 220: (370, 150),
    240: (400, 160), 260: (440, 180), 280: (460, 180), 300: (500, 200),
    320: (540, 218), 340: (580, 243), 360: (600, 243), 380: (620, 243),
    400: (650, 250), 420: (700, 280), 440: (720, 280), 460: (760, 300),
    480: (790, 308), 500: (830, 325),
}

# Diameter series 2, width series 0 (62xx, 72xx, 12xx, NU2xx).
SERIES_02 = {
    3: (10, 4), 4: (13, 5), 5: (16, 5), 6: (19, 6), 7: (22, 7), 8: (24, 8),
    9: (26, 8),
    10: (30, 9), 12: (32, 10), 15: (35, 11), 17: (40, 12), 20: (47, 14),
    25: (52, 15), 30: (62, 16), 35: (72, 17), 40: (80, 18), 45: (85, 19),
    50: (90, 20), 55: (100, 21), 60: (110, 22), 65: (120, 23),
    70: (125, 24), 75: (130, 25), 80: (140, 26), 85: (150, 28),
    90: (160, 30), 95: (170, 32), 100: (180, 34), 105: (190, 36),
    110: (200, 38), 120: (215, 40), 130: (230, 40), 140: (250, 42),
    150: (270, 45), 160: (290, 48), 170: (310, 52), 180: (320, 52),
    190: (340, 55), 200: (360, 58), 220: (400, 65), 240: (440, 72),
    260: (480, 80), 280: (500, 80), 300: (540, 85),
}

# Diameter series 2, width series 2 (22xx, NU22xx, spherical 222xx).
SERIES_22 = {
    10: (30, 14), 12: (32, 14), 15: (35, 14), 17: (40, 16), 20: (47, 18),
    25: (52, 18), 30: (62, 20), 35: (72, 23), 40: (80, 23), 45: (85, 23),
    50: (90, 23), 55: (100, 25), 60: (110, 28), 65: (120, 31),
    70: (125, 31), 75: (130, 31), 80: (140, 33), 85: (150, 36),
    90: (160, 40), 95: (170, 43), 100: (180, 46), 110: (200, 53),
    120: (215, 58), 130: (230, 64), 140: (250, 68), 150: (270, 73),
    160: (290, 80), 170: (310, 86), 180: (320, 86), 190: (340, 92),
    200: (360, 98), 220: (400, 108), 240: (440, 120), 260: (480, 130),
    280: (500, 130), 300: (540, 140), 320: (580, 150), 360: (650, 170),
}

# Diameter series 2, width series 3 (double row angular contact 32xx,
# spherical 232xx).
SERIES_32 = {
    12: (32, 15.9), 15: (35, 15.9), 17: (40, 17.5), 20: (47, 20.6),
    25: (52, 20.6), 30: (62, 23.8), 35: (72, 27), 40: (80, 30.2),
    45: (85, 30.2), 50: (90, 30.2), 55: (100, 33.3), 60: (110, 36.5),
    65: (120, 38.1), 70: (125, 39.7), 75: (130, 41.3), 80: (140, 44.4),
    85: (150, 49.2), 90: (160, 52.4), 95: (170, 55.6), 100: (180, 60.3),
    110: (200, 69.8), 120: (215, 76), 130: (230, 80), 140: (250, 88),
    150: (270, 96), 160: (290, 104), 170: (310, 110), 180: (320, 112),
    190: (340, 120), 200: (360, 128), 220: (400, 144), 240: (440, 160),
    260: (480, 174), 280: (500, 176), 300: (540, 192), 320: (580, 208),
    340: (620, 224), 360: (650, 232), 380: (680, 240), 400: (720, 256),
    420: (760, 272), 440: (790, 280), 460: (830, 296), 480: (870, 310),
    500: (920, 336),
}

# Diameter series 3, width series 0 (63xx, 73xx, 13xx, NU3xx, 213xx).
SERIES_03 = {
    4: (16, 5), 5: (19, 6), 6: (22, 7), 7: (26, 9), 8: (28, 9), 9: (30, 10),
    10: (35, 11), 12: (37, 12), 15: (42, 13), 17: (47, 14), 20: (52, 15),
    25: (62, 17), 30: (72, 19), 35: (80, 21), 40: (90, 23), 45: (100, 25),
    50: (110, 27), 55: (120, 29), 60: (130, 31), 65: (140, 33),
    70: (150, 35), 75: (160, 37), 80: (170, 39), 85: (180, 41),
    90: (190, 43), 95: (200, 45), 100: (215, 47), 105: (225, 49),
    110: (240, 50), 120: (260, 55), 130: (280, 58), 140: (300, 62),
    150: (320, 65), 160: (340, 68), 170: (360, 72), 180: (380, 75),
    190: (400, 78), 200: (420, 80), 220: (460, 88), 240: (500, 95),
}

# Diameter series 3, width series 2 (23xx, NU23xx, spherical 223xx).
SERIES_23 = {
    12: (37, 17), 15: (42, 17), 17: (47, 19), 20: (52, 21), 25: (62, 24),
    30: (72, 27), 35: (80, 31),
    40: (90, 33), 45: (100, 36), 50: (110, 40), 55: (120, 43),
    60: (130, 46), 65: (140, 48), 70: (150, 51), 75: (160, 55),
    80: (170, 58), 85: (180, 60), 90: (190, 64), 95: (200, 67),
    100: (215, 73), 110: (240, 80), 120: (260, 86), 130: (280, 93),
    140: (300, 102), 150: (320, 108), 160: (340, 114), 170: (360, 120),
    180: (380, 126), 190: (400, 132), 200: (420, 138), 220: (460, 145),
    240: (500, 155), 260: (540, 165), 280: (580, 175), 400: (820, 243),
}

# Diameter series 3, width series 3 (double row angular contact 33xx).
SERIES_33 = {
    15: (42, 19), 17: (47, 22.2), 20: (52, 22.2), 25: (62, 25.4),
    30: (72, 30.2), 35: (80, 34.9), 40: (90, 36.5), 45: (100, 39.7),
    50: (110, 44.4), 55: (120, 49.2), 60: (130, 54), 65: (140, 58.7),
    70: (150, 63.5), 75: (160, 68.3), 80: (170, 68.3), 85: (180, 73),
    90: (190, 73), 95: (200, 77.8), 100: (215, 82.6), 110: (240, 92.1),
}

# Diameter series 4, width series 0 (64xx).
SERIES_04 = {
    17: (62, 17), 20: (72, 19), 25: (80, 21), 30: (90, 23), 35: (100, 25),
    40: (110, 27), 45: (120, 29), 50: (130, 31), 55: (140, 33),
    60: (150, 35), 65: (160, 37), 70: (180, 42), 75: (190, 45),
    80: (200, 48), 85: (210, 52), 90: (225, 54),
}

# Taper roller bearings, ISO 355: d -> overall width T. D comes from the
# table of the bearing's diameter series (0 for 320, 2 for 302, 322, 332,
# 3 for 303, 313, 323).
TAPER_302_T = {
    17: 13.25, 20: 15.25, 25: 16.25, 30: 17.25, 35: 18.25, 40: 19.75,
    45: 20.75, 50: 21.75, 55: 22.75, 60: 23.75, 65: 24.75, 70: 26.25,
    75: 27.25, 80: 28.25, 85: 30.5, 90: 32.5, 95: 34.5, 100: 37, 105: 39,
    110: 41, 120: 43.5, 130: 43.75, 140: 45.75, 150: 49, 160: 52,
    170: 57, 180: 57, 190: 60, 200: 64,
}
TAPER_303_T = {
    15: 14.25, 17: 15.25, 20: 16.25, 25: 18.25, 30: 20.75, 35: 22.75,
    40: 25.25, 45: 27.25, 50: 29.25, 55: 31.5, 60: 33.5, 65: 36,
    70: 38, 75: 40, 80: 42.5, 85: 44.5, 90: 46.5, 95: 49.5, 100: 51.5,
    110: 54.5, 120: 59.5, 130: 63.75, 140: 67.75, 150: 72, 160: 75,
}
TAPER_313_T = {
    25: 18.25, 30: 20.75, 35: 22.75, 40: 25.25, 45: 27.25, 50: 29.25,
    55: 31.5, 60: 33.5, 65: 36, 70: 38, 75: 40, 80: 42.5, 85: 44.5,
    90: 46.5, 95: 49.5, 100: 56.5, 110: 63, 120: 68, 130: 72, 140: 77,
    150: 82,
}
TAPER_320_T = {
    20: 15, 25: 15, 30: 17, 35: 18, 40: 19, 45: 20, 50: 20, 55: 23,
    60: 23, 65: 23, 70: 25, 75: 25, 80: 29, 85: 29, 90: 32, 95: 32,
    100: 32, 105: 35, 110: 38, 120: 38, 130: 45, 140: 45, 150: 48,
    160: 51, 170: 57, 180: 64, 190: 64, 200: 70, 220: 76, 240: 76,
    260: 87, 280: 87, 300: 100, 320: 100,
}
TAPER_322_T = {
    25: 19.25, 30: 21.25, 35: 24.25, 40: 24.75, 45: 24.75, 50: 24.75,
    55: 26.75, 60: 29.75, 65: 32.75, 70: 33.25, 75: 33.25, 80: 35.25,
    85: 38.5, 90: 42.5, 95: 45.5, 100: 49, 105: 53, 110: 56, 120: 61.5,
    130: 67.75, 140: 71.75, 150: 77, 160: 84, 170: 91, 180: 91, 200: 104,
}
TAPER_323_T = {
    17: 20.25, 20: 22.25, 25: 25.25, 30: 28.75, 35: 32.75, 40: 35.25,
    45: 38.25, 50: 42.25, 55: 45.5, 60: 48.5, 65: 51, 70: 54, 75: 58,
    80: 61.5, 85: 63.5, 90: 67.5, 95: 71.5, 100: 77.5, 105: 81.5,
    110: 84.5, 120: 90.5,
}
TAPER_332_T = {
    25: 22, 30: 25, 35: 28, 40: 32, 45: 32, 50: 32, 55: 35, 60: 38,
    65: 41, 70: 41, 75: 41, 80: 46, 85: 49, 100: 63,
}

DEEP_GROOVE_BALL, SELF_ALIGNING_BALL, CYLINDRICAL_ROLLER = 1, 2, 3
TAPER_ROLLER, SPHERICAL_ROLLER = 4, 5
DUCT_SIDE, DUCT_GROOVE = 1, 2


def bores(table, low, high, skip=()):
    """The part of a table with low <= d <= high, without the bores in skip."""
    return {d: v for d, v in table.items() if low <= d <= high and d not in skip}


def taper(d_to_t, diameters):
    return {d: (diameters[d][0], t) for d, t in d_to_t.items()}


# (number prefix, type, duct, d -> (D, B)) in file order. The bore codes of
# a series are exactly the bores its table part lists.
BALL = [
    ("60", DEEP_GROOVE_BALL, DUCT_SIDE, SERIES_10),
    ("62", DEEP_GROOVE_BALL, DUCT_SIDE, SERIES_02),
    ("63", DEEP_GROOVE_BALL, DUCT_SIDE, SERIES_03),
    ("64", DEEP_GROOVE_BALL, DUCT_SIDE, SERIES_04),
    ("160", DEEP_GROOVE_BALL, DUCT_SIDE, SERIES_00),
    ("618", DEEP_GROOVE_BALL, DUCT_SIDE, SERIES_18),
    # Many catalogues print the thin sections 618xx and 619xx as 68xx and
    # 69xx: the same bearings under a second number.
    ("68", DEEP_GROOVE_BALL, DUCT_SIDE, SERIES_18),
    ("619", DEEP_GROOVE_BALL, DUCT_SIDE, SERIES_19),
    ("69", DEEP_GROOVE_BALL, DUCT_SIDE, SERIES_19),
    # Angular contact ball bearings: the contact-angle letter (7205B,
    # 7205AC) does not change the boundary dimensions, so one line serves
    # every letter. The relubrication chart has no row of its own for them
    # and treats them, like the double row 32xx and 33xx, as ball bearings.
    ("72", DEEP_GROOVE_BALL, DUCT_SIDE, bores(SERIES_02, 10, 240)),
    ("73", DEEP_GROOVE_BALL, DUCT_SIDE, bores(SERIES_03, 10, 200)),
    # 3200 is left out: the maker's table at hand prints a width that, as the
    # table itself notes, departs from ISO 15.
    ("32", DEEP_GROOVE_BALL, DUCT_SIDE, bores(SERIES_32, 12, 110)),
    ("33", DEEP_GROOVE_BALL, DUCT_SIDE, SERIES_33),
    # The self-aligning ball range stops at bore code 22 and skips 21.
    ("12", SELF_ALIGNING_BALL, DUCT_SIDE, bores(SERIES_02, 10, 110, (105,))),
    ("13", SELF_ALIGNING_BALL, DUCT_SIDE, bores(SERIES_03, 12, 110, (105,))),
    ("22", SELF_ALIGNING_BALL, DUCT_SIDE, bores(SERIES_22, 10, 110)),
    ("23", SELF_ALIGNING_BALL, DUCT_SIDE, bores(SERIES_23, 12, 100)),
]

# The four cylindrical designs share the boundary dimensions of a series.
CYLINDRICAL_PARTS = [
    ("10", bores(SERIES_10, 25, 320)),
    ("2", bores(SERIES_02, 15, 300, (105,))),
    ("3", bores(SERIES_03, 17, 240, (105,))),
    ("22", bores(SERIES_22, 20, 320)),
    ("23", bores(SERIES_23, 20, 280)),
]
CYLINDRICAL = [(design + series, CYLINDRICAL_ROLLER, DUCT_SIDE, table)
               for design in ("NU", "NJ", "NUP", "N")
               for series, table in CYLINDRICAL_PARTS]

TAPER = [
    ("302", TAPER_ROLLER, DUCT_SIDE, taper(TAPER_302_T, SERIES_02)),
    ("303", TAPER_ROLLER, DUCT_SIDE, taper(TAPER_303_T, SERIES_03)),
    ("313", TAPER_ROLLER, DUCT_SIDE, taper(TAPER_313_T, SERIES_03)),
    ("320", TAPER_ROLLER, DUCT_SIDE, taper(TAPER_320_T, SERIES_10)),
    ("322", TAPER_ROLLER, DUCT_SIDE, taper(TAPER_322_T, SERIES_02)),
    ("323", TAPER_ROLLER, DUCT_SIDE, taper(TAPER_323_T, SERIES_03)),
    ("332", TAPER_ROLLER, DUCT_SIDE, taper(TAPER_332_T, SERIES_02)),
]

SPHERICAL = [
    ("213", SPHERICAL_ROLLER, DUCT_GROOVE, bores(SERIES_03, 25, 100)),
    ("222", SPHERICAL_ROLLER, DUCT_GROOVE, bores(SERIES_22, 25, 360)),
    ("223", SPHERICAL_ROLLER, DUCT_GROOVE, bores(SERIES_23, 40, 400)),
    ("230", SPHERICAL_ROLLER, DUCT_GROOVE, SERIES_30),
    ("231", SPHERICAL_ROLLER, DUCT_GROOVE, SERIES_31),
    ("232", SPHERICAL_ROLLER, DUCT_GROOVE, bores(SERIES_32, 90, 500)),
    ("240", SPHERICAL_ROLLER, DUCT_GROOVE, SERIES_40),
    ("241", SPHERICAL_ROLLER, DUCT_GROOVE, SERIES_41),
]

BEARING_SERIES = BALL + CYLINDRICAL + TAPER + SPHERICAL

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
# Series held (bore code: a single digit is the bore itself, 608 = 8 mm;
# 00 = 10 mm, 01 = 12, 02 = 15, 03 = 17, 04 to 96 = code x 5 mm; from
# 500 mm the bore follows a slash, 230/500):
#   type 1, deep groove ball: 60, 62, 63 (with 604-609, 623-629, 634-639),
#     64, 160, 618 and 619 (also as 68 and 69: 6804 is 61804)
#   type 1, angular contact ball, which the relubrication chart treats as
#     ball bearings: single row 72 and 73 without the contact-angle letter
#     (7205B, 7205AC and 7205BECBP are all 7205), double row 32 and 33
#   type 2, self-aligning ball: 12, 13, 22, 23
#   type 3, cylindrical roller: NU, NJ, NUP and N of the series 10, 2, 3,
#     22 and 23 (the four designs share the boundary dimensions)
#   type 4, taper roller: 302, 303, 313, 320, 322, 323, 332
#   type 5, spherical roller, through the annular groove: 213, 222, 223,
#     230, 231, 232, 240, 241
#
# Boundary dimensions of the ISO dimension series: ISO 15 for the radial
# bearings, ISO 355 for the taper roller bearings. Checked against
# reference bearings from makers' general catalogue tables by
# tools/catalogue/check_catalogue.py.
# Generated by tools/catalogue/make_bearingspec.py.
"""


def bore_code(d):
    if d < 10:
        return str(d)
    if d in SMALL_BORE_CODES:
        return SMALL_BORE_CODES[d]
    if d >= 500:
        return "/%d" % d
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
