#!/usr/bin/env python3
"""Plays each demo script (docs/demo/*.txt) headless with --frame-times and prints, per scene and
step, the median and worst update and draw times (main-thread CPU, ms) and draw calls.

Usage: bench/play/step_times.py [BUILD_DIR] [SCRIPT...]   (default: build, every demo script)
"""

import os
import statistics
import subprocess
import sys
import tempfile

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# Frames played after a script's last event, so that its last step settles.
TAIL_FRAMES = 60


def last_event_frame(script):
    last = 0
    with open(script) as file:
        for line in file:
            words = line.split("#", 1)[0].split()
            if words and words[0].isdigit():
                last = max(last, int(words[0]))
    return last


def frame_rows(program, script, work):
    times = os.path.join(work, "times.tsv")
    command = [program, "--headless", "--input", script, "--frames", str(last_event_frame(script) + TAIL_FRAMES),
               "--screenshot-every", "100000", "--out", os.path.join(work, "shots"),
               "--data-dir", os.path.join(work, "data"), "--frame-times", times]
    result = subprocess.run(command, capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f"{script}: bramblo failed ({result.returncode}):\n{result.stderr}")
    with open(times) as file:
        header = file.readline().rstrip("\n").split("\t")
        return [dict(zip(header, line.rstrip("\n").split("\t"))) for line in file]


def print_table(title, rows):
    print(f"\n{title}")
    print(f"{'scene':<22}{'frames':>7}{'update med':>12}{'worst':>9}{'draw med':>10}{'worst':>9}"
          f"{'draws med':>11}{'worst':>7}")
    scenes = []
    for row in rows:
        if row["scene"] not in scenes:
            scenes.append(row["scene"])
    for scene in scenes:
        of_scene = [row for row in rows if row["scene"] == scene]
        update = [float(row["update_ms"]) for row in of_scene]
        draw = [float(row["draw_ms"]) for row in of_scene]
        draws = [int(row["draw_calls"]) for row in of_scene]
        print(f"{scene:<22}{len(of_scene):>7}{statistics.median(update):>12.3f}{max(update):>9.3f}"
              f"{statistics.median(draw):>10.3f}{max(draw):>9.3f}{statistics.median(draws):>11g}{max(draws):>7}")


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(REPO, "build")
    scripts = sys.argv[2:] or sorted(
        os.path.join(REPO, "docs", "demo", name) for name in os.listdir(os.path.join(REPO, "docs", "demo"))
        if name.endswith(".txt"))
    program = os.path.join(build, "host", "bramblo")
    for script in scripts:
        with tempfile.TemporaryDirectory(prefix="step-times-") as work:
            print_table(os.path.relpath(script, REPO), frame_rows(program, script, work))


if __name__ == "__main__":
    main()
