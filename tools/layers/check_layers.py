#!/usr/bin/env python3
"""Checks that no include of src/ runs up the layers.

Each folder of src/ may include its own headers and those of the folders below it:

    app -> aux_windows, capture, main_window, plan_window -> main_window/cycles, plan
        -> toolkit, resources -> wording -> calculation -> catalogues
    plan -> wording -> calculation -> catalogues

Prints every include that reaches a folder it may not, and exits 1 when there is one.
Usage: check_layers.py SRC_FOLDER
"""
import pathlib
import re
import sys

ENGINE = {"catalogues", "calculation"}
WORDS = ENGINE | {"wording"}
WINDOWS_BELOW = WORDS | {"toolkit", "resources", "quenra"}
# What each folder may include besides itself; app may include everything.
ALLOWED = {
    "catalogues": set(),
    "calculation": {"catalogues"},
    "wording": ENGINE,
    "plan": WORDS | {"quenra"},
    "toolkit": set(),
    "resources": set(),
    "main_window/cycles": WORDS | {"toolkit", "resources"},
    "main_window": WINDOWS_BELOW | {"main_window/cycles"},
    "aux_windows": WINDOWS_BELOW,
    "capture": WINDOWS_BELOW,
    "plan_window": WINDOWS_BELOW | {"plan"},
}


def folder_of(path: str) -> str:
    return "main_window/cycles" if path.startswith("main_window/cycles/") else path.split("/")[0]


def main() -> int:
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")
    wrong = []
    for file in sorted(src.rglob("*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        folder = folder_of(file.relative_to(src).as_posix())
        if folder not in ALLOWED:
            continue
        for included in re.findall(r'#include "([^"]+/[^"]+)"', file.read_text(encoding="utf-8")):
            target = folder_of(included)
            if target != folder and target not in ALLOWED[folder]:
                wrong.append(f"{file.relative_to(src)}: includes {included}")
    for line in wrong:
        print(line)
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
