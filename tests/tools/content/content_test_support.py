"""Shared by the content pipeline's tests: puts tools/content on the import path and
finds the fixtures."""

import os
import struct
import subprocess
import sys

REPO_ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
TOOLS = os.path.join(REPO_ROOT, "tools", "content")
FIXTURES = os.path.join(REPO_ROOT, "tests", "fixtures", "tools", "content")
CONTENT_SOURCE = os.path.join(REPO_ROOT, "content")

if TOOLS not in sys.path:
    sys.path.insert(0, TOOLS)


def decode_ogg(path):
    """(sample rate, [int16 samples]) of a mono OGG file, decoded by sox."""
    rate = int(subprocess.run(["soxi", "-r", path], capture_output=True, check=True, text=True).stdout)
    raw = subprocess.run(["sox", path, "-t", "raw", "-e", "signed", "-b", "16", "-c", "1", "-"],
                         capture_output=True, check=True).stdout
    return rate, list(struct.unpack(f"<{len(raw) // 2}h", raw))


def solid_image(width, height, rgba):
    from image import Image

    return Image(width, height, bytes(rgba) * (width * height))
