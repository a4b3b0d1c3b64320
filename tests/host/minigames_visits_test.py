"""Plays three visits to the mini-games through the real bramblo program, headless, from the
title to the fridge gate (scene 2) and the menu overlay's mini-game button:

1. hit the mouse lost (no taps until the time is up), Quit, the loading screen, the list, Close;
2. the back key pauses and resumes, the pause button and Restart, then a game won by tapping
   the four paths, Quit;
3. the list closed at once.

Each visit must report its result (0, 1, 2), leave scene 2 as it was and bring its music back.
Run with --print to see the input script and --storyboard for what each shot shows; set
BRAMBLO_SHOTS=DIR to keep the pictures."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PROGRAM = os.environ.get("BRAMBLO_PROGRAM", os.path.join(REPO, "build", "host", "bramblo"))

FPS = 60
START_BUTTON = (320, 360)
MINI_BUTTON = (70, 894)
FIRST_ITEM = (128, 700)
PREVIEW_START = (555, 114)
LIST_CLOSE = (574, 910)
PAUSE_BUTTON = (580, 910)
PAUSE_RESTART = (230, 445)
VERDICT_QUIT_LOST = (420, 320)
VERDICT_QUIT_WON = (320, 320)
HOLE_CENTRES = (95, 245, 395, 545)
HIT_BAND_Y = 600
COUNT_IN = int(2.4 * FPS)
PLAY_TIME = 120 * FPS
LOADING = 3 * FPS
MUSIC_PLAY = "SoundManage::playMusic id == 1"


class Script:
    """An input script built frame by frame, with the shots it asks for in order."""

    def __init__(self):
        self.lines = []
        self.shots = []
        self.frame = 1

    def wait(self, frames):
        self.frame += frames
        return self

    def tap(self, point, after=30):
        x, y = point
        self.lines += [f"{self.frame} down {x} {y}", f"{self.frame + 2} up {x} {y}"]
        return self.wait(after)

    def back(self, after=30):
        self.lines.append(f"{self.frame} back")
        return self.wait(after)

    def shot(self, name, what):
        self.lines.append(f"{self.frame} shot {name}")
        self.shots.append((name, what))
        return self.wait(1)

    def tap_the_paths(self, frames):
        """Taps the four paths in turn, one tap every other frame."""
        end = self.frame + frames
        hole = 0
        while self.frame < end:
            x = HOLE_CENTRES[hole % len(HOLE_CENTRES)]
            self.lines += [f"{self.frame} down {x} {HIT_BAND_Y}", f"{self.frame + 1} up {x} {HIT_BAND_Y}"]
            self.frame += 2
            hole += 1
        return self

    def text(self):
        return "\n".join(self.lines) + "\n"


def visits_script():
    s = Script()
    s.wait(329).tap(START_BUTTON, after=230).shot("01-step-with-menu", "scene 2: the fridge gate's menu overlay")
    s.wait(40)

    # Visit 1: lost.
    s.tap(MINI_BUTTON, after=20).shot("02-mini-button-pressed", "the mini-game button pressed; the scene waits 1 s")
    s.wait(60 + 40).shot("03-loading", "the mini-games' loading screen, dots counting")
    s.wait(LOADING).shot("04-list", "the list: hit the mouse, find the cat, fishing")
    s.tap(FIRST_ITEM, after=40).shot("05-preview", "the preview of hit the mouse with its start button")
    s.tap(PREVIEW_START, after=8).shot("06-count-in-3", "the count-in: a big 3")
    s.wait(COUNT_IN - 8 + 3 * FPS).shot("07-first-mice", "play: the first mouse runs up a path, the clock runs")
    s.wait(10 * FPS).shot("08-escapes", "untouched mice reach their holes; the time loses seconds")
    s.wait(PLAY_TIME - 13 * FPS + 2 * FPS).shot("09-time-up", "time up: the verdict card with the coins and target")
    s.tap(VERDICT_QUIT_LOST, after=60).shot("10-loading-again", "quitting below target shows the loading screen again")
    s.wait(LOADING).shot("11-list-again", "the list again")
    s.tap(LIST_CLOSE, after=60).shot("12-back-at-the-step", "back at scene 2 with its music; result 0")

    # Visit 2: paused, restarted, won.
    s.tap(MINI_BUTTON, after=60 + 20 + LOADING + 20)
    s.tap(FIRST_ITEM, after=40).tap(PREVIEW_START, after=COUNT_IN + 60)
    s.back(after=60).shot("13-paused", "the back key: the pause panel (restart, quit, close)")
    s.back(after=40).shot("14-resumed", "the back key again: the game goes on")
    s.tap(PAUSE_BUTTON, after=70).shot("15-pause-button", "the pause button: the pause panel again")
    s.tap(PAUSE_RESTART, after=10).shot("16-restarted", "Restart: a new game counts in")
    s.wait(COUNT_IN)
    s.tap_the_paths(5 * FPS)
    s.shot("17-bonk", "tapping the paths: the hammer bonks mice, coins fly to the counter")
    s.tap_the_paths(PLAY_TIME - 5 * FPS + 30)
    s.wait(2 * FPS).shot("18-won", "time up with the target reached: one centred Quit button")
    s.tap(VERDICT_QUIT_WON, after=60).shot("19-back-after-win", "back at scene 2 with its music; result 1")

    # Visit 3: closed at once.
    s.tap(MINI_BUTTON, after=60 + 20 + LOADING + 20).shot("20-list-third", "the list of the third visit")
    s.tap(LIST_CLOSE, after=60).shot("21-back-after-close", "back at scene 2 with its music; result 2")
    return s


def play(test, script):
    """Runs the program headless on the script in the test's work folder; checks that it ends
    well and takes every shot, and returns its log lines."""
    path = os.path.join(test.work, "input.txt")
    with open(path, "w") as file:
        file.write(script.text())
    out = os.environ.get("BRAMBLO_SHOTS") or os.path.join(test.work, "shots")
    result = subprocess.run([PROGRAM, "--headless", "--frames", str(script.frame + 10), "--input", path,
                             "--out", out, "--screenshot-every", "100000",
                             "--data-dir", os.path.join(test.work, "data")],
                            capture_output=True, text=True, timeout=900)
    test.assertEqual(result.returncode, 0, result.stderr[-3000:])
    for name, _ in script.shots:
        test.assertTrue(os.path.exists(os.path.join(out, name + ".png")), name)
    return result.stderr.splitlines()


def visit_results(test, log):
    """The results the visits reported, in order; after each one the play music starts again."""
    marks = [i for i, line in enumerate(log) if "gotoMiniGameScene result" in line]
    for start, end in zip(marks, marks[1:] + [len(log)]):
        test.assertIn(MUSIC_PLAY, log[start:end])
    return [int(re.search(r"gotoMiniGameScene result == (\d+)", log[i]).group(1)) for i in marks]


def assert_step_unchanged(test, log):
    """The visits come back to scene 2 without showing another scene."""
    scenes = [line for line in log if "SceneManager::showScene" in line]
    test.assertEqual(scenes[-1], "SceneManager::showScene nType == 2", "a visit changed the step")
    test.assertEqual(len(scenes), 3, scenes)


class VisitsTestCase(unittest.TestCase):
    """Gives each test a work folder of its own."""

    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="bramblo-minigames-")

    def tearDown(self):
        shutil.rmtree(self.work, ignore_errors=True)


class MiniGameVisitsTest(VisitsTestCase):
    def test_three_visits_report_zero_one_and_two_and_leave_the_step_as_it_was(self):
        log = play(self, visits_script())
        self.assertEqual(visit_results(self, log), [0, 1, 2])
        assert_step_unchanged(self, log)


def main(make_script=visits_script):
    """--print writes the script, --storyboard says what each shot shows; else the tests run."""
    if "--print" in sys.argv:
        sys.stdout.write(make_script().text())
        return 0
    if "--storyboard" in sys.argv:
        for name, what in make_script().shots:
            print(f"{name}: {what}")
        return 0
    unittest.main()
    return 0


if __name__ == "__main__":
    sys.exit(main())
