#!/usr/bin/env python3
"""Runs engine_sprites beside raw_sprites (the hand-written one-draw-call yardstick) in the order
raw, engine, engine, raw per repeat, so that drifting machine load hits both alike, and prints the
median fps of each and their ratio.

usage: compare.py BUILD_DIR [REPEATS]"""

import os
import re
import statistics
import subprocess
import sys

CASES = [  # (N, F, quad edge)
    (1000, 300, 64),
    (5000, 100, 64),
    (20000, 40, 64),
    (20000, 150, 8),
]


def fps(program, n, frames, quad):
    env = dict(os.environ, BENCH_QUAD=str(quad))
    env.pop("BENCH_DUMP", None)
    out = subprocess.run([program, str(n), str(frames)], env=env, capture_output=True, text=True, check=True)
    return float(re.search(r"fps=([0-9.]+)", out.stdout).group(1))


def main():
    build = sys.argv[1]
    repeats = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    engine = os.path.join(build, "bench", "sprites", "engine_sprites")
    raw = os.path.join(build, "bench", "sprites", "raw_sprites")
    print("cores=%d" % os.cpu_count())
    for n, frames, quad in CASES:
        runs = {"engine": [], "raw": []}
        for _ in range(repeats):
            for name in ("raw", "engine", "engine", "raw"):
                runs[name].append(fps(raw if name == "raw" else engine, n, frames, quad))
        e, r = statistics.median(runs["engine"]), statistics.median(runs["raw"])
        print("N=%-6d quad=%-3d engine=%7.2f fps  raw=%7.2f fps  engine/raw=%.3f" % (n, quad, e, r, e / r))


if __name__ == "__main__":
    main()
