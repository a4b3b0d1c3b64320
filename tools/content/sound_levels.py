#!/usr/bin/python3
"""Measures the built sounds as a listener hears them and prints a table per file:
loudness (effects: the loudest 400 ms window; music: integrated), true peak, the
loudness lost behind a 300 Hz high-pass and the leading silence; then the closest
pairs of effects by fingerprint.

    tools/content/sound_levels.py --content build/content [--sources content] [--pairs 12]"""

import argparse
import os
import subprocess
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import loudness  # noqa: E402
from sound_fingerprint import closest_pairs, fingerprint  # noqa: E402
from sound_step import read_recipes  # noqa: E402

LEAD_THRESHOLD_DB = -40.0  # below the file's peak: silence before the sound starts


def decode(path):
    """(rate, float samples) of a mono OGG file, decoded by sox."""
    rate = int(subprocess.run(["soxi", "-r", path], capture_output=True, check=True, text=True).stdout)
    raw = subprocess.run(["sox", path, "-t", "raw", "-e", "signed", "-b", "16", "-c", "1", "-"],
                         capture_output=True, check=True).stdout
    return rate, np.frombuffer(raw, dtype="<i2").astype(np.float64) / 32768


def leading_silence(samples, rate):
    """Seconds before the sound first comes within 40 dB of its peak."""
    level = np.abs(samples)
    above = np.flatnonzero(level >= level.max() * 10 ** (LEAD_THRESHOLD_DB / 20))
    return above[0] / rate if above.size else len(samples) / rate


def measure(samples, rate, recipe):
    """{loudness, true_peak, highpass_loss, leading} of one sound."""
    loop = bool(recipe.get("loop"))
    meter = loudness.integrated if recipe.get("music") else loudness.momentary_max
    level = meter(samples, rate, loop)
    return {"loudness": level, "true_peak": loudness.true_peak(samples, rate, loop),
            "highpass_loss": level - meter(loudness.phone_highpass(samples, rate), rate, loop),
            "leading": leading_silence(samples, rate)}


def main(arguments):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--content", required=True, help="the built run-time tree")
    parser.add_argument("--sources", default=os.path.join(os.path.dirname(__file__), "..", "..", "content"),
                        help="the content sources, for which sounds are music and loops")
    parser.add_argument("--pairs", type=int, default=12, help="closest effect pairs to list")
    options = parser.parse_args(arguments)
    recipes = read_recipes(os.path.abspath(options.sources))
    prints = {}
    print(f"{'file':52} {'kind':6} {'LUFS':>7} {'dBTP':>6} {'HP loss':>7} {'lead ms':>7}")
    for path, recipe in sorted(recipes.items()):
        rate, samples = decode(os.path.join(options.content, path))
        figures = measure(samples, rate, recipe)
        kind = "music" if recipe.get("music") else "effect"
        print(f"{path:52} {kind:6} {figures['loudness']:7.1f} {figures['true_peak']:6.1f} "
              f"{figures['highpass_loss']:7.1f} {figures['leading'] * 1000:7.0f}")
        if not recipe.get("music"):
            prints[path] = fingerprint(samples, rate)
    print("\nclosest effect pairs (fingerprint distance):")
    for gap, one, other in closest_pairs(prints)[: options.pairs]:
        print(f"{gap:6.2f}  {one}  {other}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
