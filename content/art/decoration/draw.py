#!/usr/bin/env python3
"""Writes the SVG sources of the decorating window's pictures (background, panel, buttons, the
ring around a piece, the list entries) and of the decoration pieces into the folders beside
this script, and removes pictures no drawing makes any more. Run it after changing a drawing.

    /usr/bin/python3 content/art/decoration/draw.py"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "front"))

import art_ui  # noqa: E402
from kit import save_folders  # noqa: E402


def main():
    save_folders(HERE, art_ui.pictures())
    return 0


if __name__ == "__main__":
    sys.exit(main())
