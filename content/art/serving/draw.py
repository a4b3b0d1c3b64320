#!/usr/bin/env python3
"""Writes the SVG sources of the straw and photo windows' pictures (backgrounds, buttons, page
dots), of the share pop-up and of the nine straws into the folders beside this script, and
removes pictures no drawing makes any more. Run it after changing a drawing.

    /usr/bin/python3 content/art/serving/draw.py"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "front"))
sys.path.insert(0, HERE)

import art_serving_ui  # noqa: E402
import art_share  # noqa: E402
import art_straws  # noqa: E402
from kit import save_folders  # noqa: E402


def main():
    folders = art_serving_ui.pictures()
    folders["straws"] = art_straws.pictures()
    folders["share_ui"] = art_share.pictures()
    save_folders(HERE, folders)
    return 0


if __name__ == "__main__":
    sys.exit(main())
