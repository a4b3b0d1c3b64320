#!/usr/bin/env python3
"""Writes the SVG sources of the eating window's pictures into the folders beside this script,
and removes pictures no drawing makes any more. Run it after changing a drawing.

    /usr/bin/python3 content/art/eat/draw.py"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "front"))
sys.path.insert(0, os.path.join(HERE, "..", "decoration"))

import art_eat  # noqa: E402
from kit import save_folders  # noqa: E402


def main():
    save_folders(HERE, art_eat.pictures())
    return 0


if __name__ == "__main__":
    sys.exit(main())
