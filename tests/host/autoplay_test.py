"""Plays the game with the robot through the real bramblo program, headless, from a fresh data
folder: three seeds as far as the step players go, a recorded play replayed to the same last
picture, missing content failing a strict run, and a step made deaf to touches stalling with
its name."""

import os
import re
import shutil
import subprocess
import tempfile
import unittest

from PIL import Image, ImageChops

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PROGRAM = os.environ.get("BRAMBLO_PROGRAM", os.path.join(REPO, "build", "host", "bramblo"))
TEST_PROGRAM = os.environ.get("BRAMBLO_TEST_PROGRAM", os.path.join(REPO, "build", "host", "bramblo_test_host"))
CONTENT = os.environ.get("BRAMBLO_CONTENT", os.path.join(REPO, "build", "content"))
END_LINE = re.compile(r"autoplay: (no player for scene (?P<scene>\d+) yet; stopping|the play is over)")
# The pictures of the steps from launch to the pouring, the same for every seed.
FIRST_STEPS = ["01-launch-loading.png", "02-scene-0-title.png", "03-scene-1-second-loading.png",
               "04-scene-2-fridge.png", "05-scene-3-ingredients.png", "06-scene-4-stirring.png",
               "07-scene-5-blending.png", "08-scene-6-cup.png", "09-scene-7-pouring.png"]


def pictures_in(folder):
    return sorted(name for name in os.listdir(folder) if re.match(r"\d\d-.*\.png$", name))


def same_picture(a, b):
    with Image.open(a) as first, Image.open(b) as second:
        return ImageChops.difference(first.convert("RGB"), second.convert("RGB")).getbbox() is None


class AutoplayTest(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="bramblo-autoplay-")

    def tearDown(self):
        shutil.rmtree(self.work, ignore_errors=True)

    def play(self, name, args, program=PROGRAM, env=None):
        out = os.path.join(self.work, name)
        command = [program, "--headless", "--out", out, "--data-dir", os.path.join(out, "data")] + args
        result = subprocess.run(command, capture_output=True, text=True, timeout=600,
                                env=dict(os.environ, **(env or {})))
        return result, out

    def test_three_seeds_play_through_the_milkshake_at_least(self):
        for seed in ("1", "2", "3"):
            with self.subTest(seed=seed):
                result, out = self.play("seed" + seed, ["--autoplay", "--strict", "--seed", seed])
                self.assertEqual(result.returncode, 0, result.stderr[-3000:])
                end = END_LINE.search(result.stdout)
                self.assertIsNotNone(end, result.stdout[-2000:])
                if end.group("scene") is not None:
                    self.assertGreaterEqual(int(end.group("scene")), 8, end.group(0))
                self.assertNotIn("not found:", result.stderr)
                self.assertEqual(pictures_in(out)[:len(FIRST_STEPS)], FIRST_STEPS)
                with Image.open(os.path.join(out, "storyboard.png")) as sheet:
                    self.assertGreaterEqual(sheet.width, 4 * 240)

    def test_the_default_picture_folder_gets_its_storyboard_sheet(self):
        # Without --out the pictures go to the working folder's bramblo-frames/, as with ./play.
        command = [PROGRAM, "--headless", "--autoplay", "--content", CONTENT,
                   "--data-dir", os.path.join(self.work, "data")]
        result = subprocess.run(command, capture_output=True, text=True, timeout=600, cwd=self.work)
        self.assertEqual(result.returncode, 0, result.stderr[-3000:])
        self.assertNotIn("no step picture could be read", result.stderr)
        self.assertTrue(os.path.isfile(os.path.join(self.work, "bramblo-frames", "storyboard.png")))

    def test_the_same_seed_gives_the_same_pictures(self):
        runs = [self.play(name, ["--autoplay", "--seed", "5"]) for name in ("first", "second")]
        for result, _ in runs:
            self.assertEqual(result.returncode, 0, result.stderr[-3000:])
        (_, first), (_, second) = runs
        self.assertEqual(pictures_in(first), pictures_in(second))
        for name in pictures_in(first):
            self.assertTrue(same_picture(os.path.join(first, name), os.path.join(second, name)), name)

    def test_seeds_vary_the_fridge_order_and_the_cup(self):
        orders = []
        for seed in ("1", "2", "3"):
            recording = os.path.join(self.work, "play%s.txt" % seed)
            result, _ = self.play("vary" + seed, ["--autoplay", "--seed", seed, "--record", recording])
            self.assertEqual(result.returncode, 0, result.stderr[-3000:])
            with open(recording) as file:
                presses = [tuple(line.split()[2:]) for line in file if line.split()[1:2] == ["down"]]
            # After the title and the fridge door, the five ingredients in the order taken.
            orders.append(presses[2:7])
        self.assertEqual(len(set(map(tuple, orders))), 3, orders)
        for order in orders:
            self.assertEqual(sorted(order), sorted(orders[0]), "the same five ingredients")
        cups = [os.path.join(self.work, "vary" + seed, "08-scene-6-cup.png") for seed in ("1", "2", "3")]
        for a, b in ((0, 1), (0, 2), (1, 2)):
            self.assertFalse(same_picture(cups[a], cups[b]), "seeds %d and %d" % (a + 1, b + 1))

    def test_a_recorded_play_replays_to_the_same_last_picture(self):
        recording = os.path.join(self.work, "play.txt")
        result, played = self.play("played", ["--autoplay", "--seed", "2", "--record", recording])
        self.assertEqual(result.returncode, 0, result.stderr[-3000:])
        with open(recording) as file:
            last_frame = max(int(line.split()[0]) for line in file if line[:1].isdigit())
        result, replayed = self.play("replayed", ["--input", recording, "--frames", str(last_frame),
                                                  "--screenshot-every", "100000"])
        self.assertEqual(result.returncode, 0, result.stderr[-3000:])
        last = pictures_in(played)[-1]
        self.assertEqual(pictures_in(replayed), pictures_in(played))
        self.assertTrue(same_picture(os.path.join(played, last), os.path.join(replayed, last)), last)

    def test_the_robot_plays_and_records_in_the_window_under_xvfb(self):
        xvfb = shutil.which("xvfb-run")
        if not xvfb:
            self.skipTest("xvfb-run is not installed (Debian package xvfb): the window test needs it")
        out = os.path.join(self.work, "window")
        recording = os.path.join(self.work, "window-play.txt")
        result = subprocess.run([xvfb, "-a", "-s", "-screen 0 800x1100x24", PROGRAM, "--autoplay", "--out", out,
                                 "--record", recording, "--data-dir", os.path.join(out, "data")],
                                capture_output=True, text=True, timeout=600)
        self.assertEqual(result.returncode, 0, result.stderr[-3000:])
        self.assertRegex(result.stdout, END_LINE)
        self.assertTrue(os.path.exists(os.path.join(out, "storyboard.png")))
        with open(recording) as file:
            self.assertRegex(file.read(), r"\d+ down [\d.]+ [\d.]+\n")

    def test_missing_content_fails_a_strict_run_with_its_list(self):
        cases = [
            ("Sound/android/effect_beginbutton.ogg", "sound Sound/android/effect_beginbutton.ogg"),
            ("Particles/effect_chibang.plist", "particle file Particles/effect_chibang.plist"),
        ]
        for removed, listed in cases:
            with self.subTest(removed=removed):
                content = os.path.join(self.work, "content")
                shutil.rmtree(content, ignore_errors=True)
                shutil.copytree(CONTENT, content)
                os.remove(os.path.join(content, removed))
                result, _ = self.play("missing", ["--autoplay", "--content", content])
                self.assertEqual(result.returncode, 1, result.stdout[-2000:])
                self.assertIn("asked for and not found:", result.stderr)
                self.assertIn(listed, result.stderr)

    def test_a_step_deaf_to_touches_stalls_naming_it(self):
        cases = [
            ("0", r"scene 0 \(title, window 1\) stalled after \d+ frames waiting for the start button's press "
                  r"to open the next scene"),
            ("2", r"scene 2 \(fridge, window 3\) stalled after \d+ frames waiting for the fridge door to open"),
            ("5", r"scene 5 \(blending, window 6\) stalled after \d+ frames waiting for the lid to open at a tap"),
            ("6", r"scene 6 \(cup, window 7\) stalled after \d+ frames waiting for the cup to land on the stage"),
        ]
        for scene, message in cases:
            with self.subTest(scene=scene):
                result, _ = self.play("deaf" + scene, ["--autoplay"], program=TEST_PROGRAM,
                                      env={"BRAMBLO_TEST_DEAF_SCENE": scene})
                self.assertEqual(result.returncode, 1, result.stdout[-2000:])
                self.assertRegex(result.stderr, "autoplay: " + message)


if __name__ == "__main__":
    unittest.main()
