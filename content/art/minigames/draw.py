#!/usr/bin/env python3
"""Writes the SVG sources of the mini-games' pictures (the shared screens and panels, the
count-in, the hit-the-mouse field and its armature's parts, the find-the-cat room and its
armature's parts, the fishing sea, boat, hook and fish, the three games' cards) into the
folders beside this script, and removes pictures no drawing makes any more. Run it after
changing a drawing; the output is the same every run.

    python3 content/art/minigames/draw.py"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "front"))

import art_cards  # noqa: E402
import art_cat  # noqa: E402
import art_field  # noqa: E402
import art_fishing  # noqa: E402
import art_mouse  # noqa: E402
import art_screens  # noqa: E402
from kit import save_folders  # noqa: E402

MODULES = [art_cards, art_cat, art_field, art_fishing, art_mouse, art_screens]


def main():
    # Each module draws folders of its own.
    save_folders(HERE, {folder: drawn for module in MODULES for folder, drawn in module.pictures().items()})
    return 0


if __name__ == "__main__":
    sys.exit(main())
