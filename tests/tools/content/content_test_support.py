"""Shared by the content pipeline's tests: puts tools/content on the import path and
finds the fixtures."""

import os
import sys

REPO_ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
TOOLS = os.path.join(REPO_ROOT, "tools", "content")
FIXTURES = os.path.join(REPO_ROOT, "tests", "fixtures", "tools", "content")
CONTENT_SOURCE = os.path.join(REPO_ROOT, "content")

if TOOLS not in sys.path:
    sys.path.insert(0, TOOLS)


def solid_image(width, height, rgba):
    from PIL import Image

    return Image.new("RGBA", (width, height), tuple(rgba))
