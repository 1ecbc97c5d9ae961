#!/usr/bin/env python3
"""The catalogue tools: the generator writes the sample as committed, and
the check finds a wrong sample line and names the bearing, the field and
both values."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TOOLS = os.path.join(ROOT, "tools", "catalogue")
DATA = os.path.join(ROOT, "data")


def run(*args):
    return subprocess.run([sys.executable] + list(args), capture_output=True, text=True)


class CatalogueToolsTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.folder)
        for name in ("Lubricator.db", "Bearingspec.db"):
            shutil.copy(os.path.join(DATA, name), self.folder)
        with open(os.path.join(DATA, "Bearingspec.db")) as f:
            self.sample = f.read()

    def check(self, bearings):
        with open(os.path.join(self.folder, "Bearingspec.db"), "w", newline="\n") as f:
            f.write(bearings)
        return run(os.path.join(TOOLS, "check_catalogue.py"), self.folder)

    def test_generator_writes_the_committed_sample(self):
        path = os.path.join(self.folder, "generated.db")
        result = run(os.path.join(TOOLS, "make_bearingspec.py"), path)
        self.assertEqual(result.returncode, 0, result.stderr)
        with open(path) as f:
            self.assertEqual(f.read(), self.sample,
                             "data/Bearingspec.db differs from what the generator writes")

    def test_sample_passes(self):
        result = self.check(self.sample)
        self.assertEqual(result.returncode, 0, result.stdout)

    def test_faults_are_found_and_named(self):
        # (what is wrong, line replaced, its replacement or None to delete,
        #  a text the report must hold)
        cases = [
            ("reference width", "6204,1,47,20,14,1\n", "6204,1,47,20,15,1\n",
             "6204: B is 15, the reference (GC p. 304) gives 14"),
            ("reference outside diameter", "22220,5,180,100,46,2\n",
             "22220,5,190,100,46,2\n",
             "22220: D is 190, the reference (GC p. 718) gives 180"),
            ("reference type", "3205,1,52,25,20.6,1\n", "3205,2,52,25,20.6,1\n",
             "3205: type is 2, the reference (GC p. 442) gives 1"),
            ("reference bearing missing", "23120,5,165,100,52,2\n", None,
             "reference bearing 23120 (GC p. 718) missing"),
            ("dimension series broken", "7312,1,130,60,31,1\n", "7312,1,130,60,32,1\n",
             "7312: D,B 130,32 differ from 130,31 of 6312, the same dimension series 03"),
            ("taper outside diameter", "30312,4,130,60,33.5,1\n",
             "30312,4,131,60,33.5,1\n",
             "30312: D 131 differs from 130 of 6312, the same diameter series 3"),
            ("second number drifts", "6810,1,65,50,7,1\n", "6810,1,65,50,8,1\n",
             "6810 differs from 61810, the same bearing"),
            ("series end without reference", "6064,1,480,320,74,1\n",
             "6064,1,480,320,74,1\n6068,1,520,340,82,1\n",
             "6068, an end of series 60, has no reference bearing"),
            ("bore against bore code", "6211,1,100,55,21,1\n", "6211,1,100,56,21,1\n",
             "bore 56 does not match bore code 11"),
            ("unknown series", "6000,1,26,10,8,1\n", "6000,1,26,10,8,1\nXY205,1,52,25,15,1\n",
             "XY205 is not a number of a known series"),
        ]
        for what, old, new, expected in cases:
            with self.subTest(what):
                self.assertIn(old, self.sample)
                result = self.check(self.sample.replace(old, new or "", 1))
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(expected, result.stdout)


if __name__ == "__main__":
    unittest.main()
