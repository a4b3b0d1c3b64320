#!/usr/bin/env python3
"""Writes the SVG sources of the decorating window's pictures (background, panel, buttons, the
ring around a piece, the list entries) and of the decoration pieces into the folders beside
this script, and removes pictures no drawing makes any more. Run it after changing a drawing.

    /usr/bin/python3 content/art/decoration/draw.py"""

import glob
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "front"))

import art_ui  # noqa: E402
from kit import save_all  # noqa: E402


def main():
    for folder, pictures in art_ui.pictures().items():
        target = os.path.join(HERE, folder)
        os.makedirs(target, exist_ok=True)
        wanted = set(save_all(target, pictures))
        for stale in set(glob.glob(os.path.join(target, "*.svg"))) - wanted:
            os.remove(stale)
    return 0


if __name__ == "__main__":
    sys.exit(main())
