#!/usr/bin/env python3
"""Writes the SVG sources of the first milkshake steps' pictures (the kitchen with its fridge,
the mixing bowl and what goes into it, the step buttons, the cold air and the splashes) into
the folders beside this script, and removes pictures no drawing makes any more. Run it after
changing a drawing; the output is the same every run.

    python3 content/art/milkshake/draw.py"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "front"))

import art_bowl  # noqa: E402
import art_fridge  # noqa: E402
import art_kitchen  # noqa: E402
import art_step_buttons  # noqa: E402
from kit import save_folders  # noqa: E402

MODULES = [art_bowl, art_fridge, art_kitchen, art_step_buttons]


def main():
    folders = {}
    for module in MODULES:
        for folder, pictures in module.pictures().items():
            folders.setdefault(folder, {}).update(pictures)
    save_folders(HERE, folders)
    return 0


if __name__ == "__main__":
    sys.exit(main())
