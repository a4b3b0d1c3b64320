"""The robot plays a whole play in a window under xvfb, as fast as a screen shows it (some two and
a half minutes), recording its input: the same steps as the same seed headless."""

import os
import shutil
import subprocess
import tempfile
import unittest

from autoplay_test import PROGRAM, pictures_in


class AutoplayWindowTest(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="bramblo-autoplay-window-")

    def tearDown(self):
        shutil.rmtree(self.work, ignore_errors=True)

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
        self.assertIn("autoplay: the play is over", result.stdout)
        self.assertTrue(os.path.exists(os.path.join(out, "storyboard.png")))
        with open(recording) as file:
            self.assertRegex(file.read(), r"\d+ down [\d.]+ [\d.]+\n")
        headless = os.path.join(self.work, "headless")
        subprocess.run([PROGRAM, "--headless", "--autoplay", "--out", headless, "--data-dir",
                        os.path.join(headless, "data")], capture_output=True, text=True, timeout=600, check=True)
        self.assertEqual(pictures_in(out), pictures_in(headless))


if __name__ == "__main__":
    unittest.main()
