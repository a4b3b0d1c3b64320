#!/usr/bin/env python3
"""Writes the SVG sources of the cooking tools, the tutorial hand and the progress bars
into the folders beside this script, and removes pictures no drawing makes any more.
Run it after changing a drawing; the output is the same every run.

    python3 content/art/tools/draw.py"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "front"))

import art_bars  # noqa: E402
import art_hand  # noqa: E402
import art_stirrers  # noqa: E402
from kit import save_folders  # noqa: E402

MODULES = [art_bars, art_hand, art_stirrers]


def main():
    folders = {}
    for module in MODULES:
        folders.update(module.pictures())
    save_folders(HERE, folders)
    return 0


if __name__ == "__main__":
    sys.exit(main())
