"""Runs the real bramblo program: headless with an input script against a reference picture, and
in a window under Xvfb when Xvfb is installed."""

import os
import shutil
import subprocess
import tempfile
import unittest

from PIL import Image

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

PROGRAM = os.environ.get("BRAMBLO_PROGRAM", os.path.join(REPO, "build", "host", "bramblo"))
REFERENCE = os.path.join(REPO, "tests", "fixtures", "host", "loading-frame-60-320x480.png")
FIRST_MILKSHAKE_STEPS = os.path.join(REPO, "docs", "demo", "milkshake-fridge-to-stirring.txt")
# Filtering may differ slightly between GL drivers; a few faint pixels are not a regression.
CHANNEL_TOLERANCE = 24
DIFFERING_PIXEL_SHARE = 0.01


def read_picture(path):
    with Image.open(path) as picture:
        return picture.convert("RGBA")


def differing_share(a, b):
    if (a.width, a.height) != (b.width, b.height):
        return 1.0
    differing = 0
    pa, pb = a.tobytes(), b.tobytes()
    for i in range(0, len(pa), 4):
        if max(abs(pa[i + c] - pb[i + c]) for c in range(3)) > CHANNEL_TOLERANCE:
            differing += 1
    return differing / (a.width * a.height)


def crop(picture, left, top, width, height):
    return picture.crop((left, top, left + width, top + height))


# The title's sound switch (design point (70, 900) on a 640 x 960 screen), top row first.
SOUND_SWITCH_BOX = (40, 30, 60, 60)


class BrambloProgramTest(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="bramblo-program-")

    def tearDown(self):
        shutil.rmtree(self.work, ignore_errors=True)

    def run_program(self, args, script, runner=()):
        script_path = os.path.join(self.work, "input.txt")
        with open(script_path, "w") as file:
            file.write(script)
        out = os.path.join(self.work, "shots")
        command = list(runner) + [PROGRAM, "--input", script_path, "--out", out,
                                  "--data-dir", os.path.join(self.work, "data")] + args
        result = subprocess.run(command, capture_output=True, text=True, timeout=240)
        return result, out

    def test_headless_run_draws_the_loading_screen_as_expected(self):
        result, out = self.run_program(["--headless", "--frames", "60", "--size", "320x480",
                                        "--screenshot-every", "1000"], "60 shot loading\n")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("wrote 1 picture to", result.stdout)
        share = differing_share(read_picture(os.path.join(out, "loading.png")), read_picture(REFERENCE))
        self.assertLessEqual(share, DIFFERING_PIXEL_SHARE)

    def test_a_relative_data_folder_keeps_the_sound_switch_for_the_next_launch(self):
        def run(frames, script):
            with open(os.path.join(self.work, "input.txt"), "w") as file:
                file.write(script)
            result = subprocess.run([PROGRAM, "--headless", "--frames", str(frames), "--input", "input.txt",
                                     "--out", "shots", "--data-dir", "data"],
                                    cwd=self.work, capture_output=True, text=True, timeout=240)
            self.assertEqual(result.returncode, 0, result.stderr)

        def switch(name):
            return crop(read_picture(os.path.join(self.work, "shots", name + ".png")), *SOUND_SWITCH_BOX)

        run(300, "240 shot on\n250 down 70 900\n252 up 70 900\n290 shot off\n")
        run(250, "240 shot next-launch\n")
        self.assertGreater(differing_share(switch("on"), switch("off")), 0.1, "the tap did not turn the switch")
        self.assertLessEqual(differing_share(switch("next-launch"), switch("off")), DIFFERING_PIXEL_SHARE)

    def test_a_child_plays_from_the_title_through_the_fridge_the_ingredients_and_the_stirring(self):
        with open(FIRST_MILKSHAKE_STEPS) as file:
            script = file.read()
        result, out = self.run_program(["--headless", "--frames", "3700", "--screenshot-every", "100000"], script)
        self.assertEqual(result.returncode, 0, result.stderr)
        scenes = [line for line in result.stderr.splitlines() if line.startswith("SceneManager::showScene")]
        self.assertEqual(scenes, [f"SceneManager::showScene nType == {n}" for n in range(6)])
        shots = sorted(name for name in os.listdir(out) if not name.startswith("frame"))
        self.assertEqual(len(shots), 14, shots)

    def test_frame_times_give_one_line_per_frame_with_its_scene_and_counts(self):
        times = os.path.join(self.work, "times.tsv")
        result, _ = self.run_program(["--headless", "--frames", "140", "--screenshot-every", "1000",
                                      "--frame-times", times], "")
        self.assertEqual(result.returncode, 0, result.stderr)
        with open(times) as file:
            lines = file.read().splitlines()
        self.assertEqual(lines[0].split("\t"), ["frame", "scene", "update_ms", "draw_ms", "draw_calls", "quads",
                                                "textures_bound", "live_nodes"])
        rows = [line.split("\t") for line in lines[1:]]
        self.assertEqual([int(row[0]) for row in rows], list(range(1, 141)))
        for row in rows:
            self.assertEqual(len(row), 8, row)
            update, draw = float(row[2]), float(row[3])
            draws, quads, binds, nodes = (int(value) for value in row[4:])
            self.assertTrue(update >= 0 and draw >= 0, row)
            self.assertTrue(1 <= binds <= draws and quads > 0 and nodes > 0, row)
        # The loading screen's 125 frames, then the title.
        scenes = [row[1] for row in rows]
        self.assertEqual(scenes[0], "LoginScene")
        self.assertEqual(scenes[-1], "MainScene/0")
        self.assertEqual(scenes.index("MainScene/0"), scenes.count("LoginScene"))

    def test_an_unwritable_frame_times_file_stops_the_run(self):
        missing = os.path.join(self.work, "no-such-folder", "times.tsv")
        result, _ = self.run_program(["--headless", "--frames", "2", "--frame-times", missing], "")
        self.assertEqual(result.returncode, 1)
        self.assertIn("cannot write " + missing, result.stderr)

    def test_a_malformed_script_stops_the_run_with_its_line(self):
        result, _ = self.run_program(["--headless", "--frames", "5"], "1 back\n2 wave 3\n")
        self.assertEqual(result.returncode, 2)
        self.assertIn("line 2: unknown event 'wave'", result.stderr)

    def test_the_window_shows_the_title_under_xvfb(self):
        xvfb = shutil.which("xvfb-run")
        if not xvfb:
            self.skipTest("xvfb-run is not installed (Debian package xvfb): the window test needs it")
        # The title's back key asks the host to leave, which ends the run.
        result, out = self.run_program([], "240 shot window\n260 back\n",
                                       runner=[xvfb, "-a", "-s", "-screen 0 800x1100x24"])
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("Goodbye from Bramblo!", result.stderr)
        picture = read_picture(os.path.join(out, "window.png"))
        self.assertEqual((picture.width, picture.height), (640, 960))
        pixels = picture.tobytes()
        colours = {pixels[i:i + 3] for i in range(0, len(pixels), 4 * 997)}
        self.assertGreater(len(colours), 20, "the window picture is nearly blank")


if __name__ == "__main__":
    unittest.main()
