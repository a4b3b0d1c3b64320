#!/usr/bin/python3
"""Writes the SVG sources of the front windows' pictures (title, loading screens, menu
overlay, message box, result banner, their skeletons and particles) into the folders
beside this script, and removes pictures no drawing makes any more. Run it after
changing a drawing; the output is the same every run.

    python3 content/art/front/draw.py"""

import os
import sys

import art_backgrounds
import art_buttons
import art_clouds
import art_girl
import art_logo
import art_mascot
import art_panels
import art_particles
import art_start
import art_welldone
from kit import save_folders

HERE = os.path.dirname(os.path.abspath(__file__))
MODULES = [art_backgrounds, art_buttons, art_clouds, art_girl, art_logo, art_mascot, art_panels, art_particles,
           art_start, art_welldone]


def main():
    folders = {}
    for module in MODULES:
        for folder, pictures in module.pictures().items():
            clashes = set(folders.setdefault(folder, {})) & set(pictures)
            if clashes:
                raise SystemExit(f"{folder}: {', '.join(sorted(clashes))} drawn twice")
            folders[folder].update(pictures)
    save_folders(HERE, folders)
    return 0


if __name__ == "__main__":
    sys.exit(main())
