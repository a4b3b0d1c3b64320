"""Runs the real bramblo program: headless with an input script against a reference picture, and
in a window under Xvfb when Xvfb is installed."""

import os
import re
import shutil
import subprocess
import tempfile
import unittest

from PIL import Image

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

PROGRAM = os.environ.get("BRAMBLO_PROGRAM", os.path.join(REPO, "build", "host", "bramblo"))
REFERENCE = os.path.join(REPO, "tests", "fixtures", "host", "loading-frame-60-320x480.png")
ONE_PLAY = os.path.join(REPO, "docs", "demo", "one-play.txt")
TWO_PLAYS = os.path.join(REPO, "docs", "demo", "two-plays.txt")
# The frames of two-plays.txt: to the straw step's first picture of play 1, and to its end.
TWO_PLAYS_TO_THE_STRAW = 10276
TWO_PLAYS_FRAMES = 23008
SOAK_CYCLE = os.path.join(REPO, "tests", "fixtures", "host", "soak-cycle.txt")
# Play 1 of two-plays.txt, every step from the title back to the title, and the frames it takes.
WHOLE_PLAY_END = "# Play 2"
WHOLE_PLAY_FRAMES = 12720
# Megabytes a soak's resident memory may wander by from its second play on.
RESIDENT_SLACK_MB = 10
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


# Design boxes (left, top, width, height on a 640 x 960 picture, top row first) of two-plays.txt's
# pictures: the milkshake with its pieces on the decorating and the eating steps, the eating buttons.
PIECES_BOX = (170, 180, 300, 380)
EATING_BUTTONS_BOXES = [(12, 12, 100, 100), (528, 12, 100, 100)]
# The middles of play 1's last pieces (design points) on the decorating step, and how much lower
# the cup stands on the later steps.
LAST_PIECES = {"back piece": (246, 725), "strawberry": (250, 660), "cherry": (370, 630), "lollipop": (310, 720)}
STRAW_STEP_CUP_DROP = 275
PHOTO_CUP_DROP = 115


def piece_middle(picture, point, cup_drop=0):
    x, y = point
    return crop(picture, x - 15, 945 - y + cup_drop, 30, 30)


def scenes_shown(stderr):
    prefix = "SceneManager::showScene nType == "
    return [int(line[len(prefix):]) for line in stderr.splitlines() if line.startswith(prefix)]


# The title's sound switch (design point (70, 900) on a 640 x 960 screen), top row first.
SOUND_SWITCH_BOX = (40, 30, 60, 60)


class BrambloProgramTest(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="bramblo-program-")

    def tearDown(self):
        shutil.rmtree(self.work, ignore_errors=True)

    def pictures(self):
        return os.path.join(self.work, "pictures")

    def assert_pictures_folder_holds_what_was_saved(self, stderr, count, size=(640, 960)):
        saved = re.findall(r"^Your picture is saved at (.+)$", stderr, re.MULTILINE)
        self.assertEqual(len(saved), count, saved)
        kept = [os.path.join(self.pictures(), name) for name in os.listdir(self.pictures())]
        self.assertEqual(sorted(kept), sorted(saved))
        for path in saved:
            with Image.open(path) as picture:
                self.assertEqual((picture.format, picture.size), ("PNG", size), path)

    def run_program(self, args, script, runner=(), timeout=240):
        script_path = os.path.join(self.work, "input.txt")
        with open(script_path, "w") as file:
            file.write(script)
        out = os.path.join(self.work, "shots")
        # A fresh pictures folder: what the script keeps never lands in the user's own.
        command = list(runner) + [PROGRAM, "--input", script_path, "--out", out,
                                  "--data-dir", os.path.join(self.work, "data"),
                                  "--pictures-dir", self.pictures()] + args
        result = subprocess.run(command, capture_output=True, text=True, timeout=timeout)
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

    def test_a_child_plays_from_the_title_through_the_milkshake_the_jam_and_the_serving_to_the_drink_drunk(self):
        with open(ONE_PLAY) as file:
            script = file.read()
        result, out = self.run_program(["--headless", "--frames", "10580", "--screenshot-every", "100000"], script)
        self.assertEqual(result.returncode, 0, result.stderr)
        scenes = [line for line in result.stderr.splitlines() if line.startswith("SceneManager::showScene")]
        self.assertEqual(scenes, [f"SceneManager::showScene nType == {n}" for n in [*range(12), 8, 12, 13, 14, 15]])
        shots = sorted(name for name in os.listdir(out) if not name.startswith("frame"))
        self.assertEqual(len(shots), 81, shots)

    def run_two_plays(self, frames):
        with open(TWO_PLAYS) as file:
            script = file.read()
        # Strict: a step that asks for content and does not find it fails the run.
        result, out = self.run_program(["--headless", "--strict", "--frames", str(frames),
                                        "--screenshot-every", "100000"], script)
        self.assertEqual(result.returncode, 0, result.stderr[-2000:])
        return result, lambda name: read_picture(os.path.join(out, name + ".png"))

    def test_a_child_decorates_every_way_and_the_straw_step_shows_the_same_pieces(self):
        result, shot = self.run_two_plays(TWO_PLAYS_TO_THE_STRAW)
        self.assertEqual(scenes_shown(result.stderr), [*range(12), 8, 12, 13])
        self.assertEqual(result.stderr.count("DecorativeWindow: a card fell off the cup"), 1)

        def cup(name):
            return crop(shot(name), *PIECES_BOX)

        def same(a, b):
            return differing_share(cup(a), cup(b)) <= DIFFERING_PIXEL_SHARE

        cases = [  # (what, before, after, the same cup)
            ("a back piece appears", "d06-icecream-list", "d07-back-piece-6", False),
            ("its 90 entry takes it away", "d06-icecream-list", "d08-entry-90-takes-it-away", True),
            ("the other 6 replaces it", "d07-back-piece-6", "d09-back-piece-6-replaced-by-6", False),
            ("a 7 replaces the 6", "d09-back-piece-6-replaced-by-6", "d11-back-piece-7-replaces-6", False),
            ("its 91 entry takes it away", "d06-icecream-list", "d12-entry-91-takes-it-away", True),
            ("91 with nothing to take does nothing", "d12-entry-91-takes-it-away",
             "d13-entry-91-with-nothing-to-take", True),
            ("the ring grows the piece", "d16-free-piece-dragged", "d17-ring-drawn-out", False),
            ("the ring turns it", "d17-ring-drawn-out", "d18-ring-drawn-round", False),
            ("Refresh clears the milkshake", "d06-icecream-list", "d22-refreshed", True),
        ]
        for what, before, after, unchanged in cases:
            with self.subTest(what):
                self.assertEqual(same(before, after), unchanged)

        decorated, straw_step = shot("d24-rings-hidden"), shot("s01-straw-same-pieces-drag-hint")
        for piece, point in LAST_PIECES.items():
            with self.subTest("the straw step shows the " + piece):
                self.assertLessEqual(differing_share(piece_middle(decorated, point),
                                                     piece_middle(straw_step, point, STRAW_STEP_CUP_DROP)),
                                     DIFFERING_PIXEL_SHARE)

    def test_two_plays_fail_and_retry_the_eating_then_start_again_and_drink_to_the_end(self):
        result, shot = self.run_two_plays(TWO_PLAYS_FRAMES)
        one_play = [*range(12), 8, 12, 13, 14, 15]
        # Play 1 goes back from the eating to the photo, whose Next starts play 2 at the title; the
        # back key at play 2's end changes nothing.
        self.assertEqual(scenes_shown(result.stderr), one_play + [14] + one_play)
        # The share pop-up kept one picture from the menu overlay in the jam stirring and one in the
        # photo step, whose e-mail hand-off gives that same file.
        self.assert_pictures_folder_holds_what_was_saved(result.stderr, 2)
        self.assertEqual(re.findall(r"^E-mail: the picture to send is at (.+)$", result.stderr, re.MULTILINE),
                         re.findall(r"^Your picture is saved at (.+)$", result.stderr, re.MULTILINE)[1:])
        # The retry stamps the pieces again: its count-in shows the cup as the first turn's did.
        self.assertLessEqual(differing_share(crop(shot("e02-ready"), *PIECES_BOX),
                                             crop(shot("e06-refresh-counts-in-again"), *PIECES_BOX)),
                             DIFFERING_PIXEL_SHARE)
        decorated = shot("d24-rings-hidden")
        views = [  # (step, play 1's picture, play 2's, how much lower the cup stands than when decorating)
            ("decorating", "d24-rings-hidden", "q01-decorating-nothing-of-play-1", 0),
            ("straw", "s07-second-straw-replaces-it", "q04-straw-of-play-2", STRAW_STEP_CUP_DROP),
            ("photo", "p04-photo-again", "q05-photo-of-play-2", PHOTO_CUP_DROP),
        ]
        for step, first, second, cup_drop in views:
            for piece, point in LAST_PIECES.items():
                with self.subTest(f"the {step} step shows play 1's {piece} in play 1 only"):
                    mine = piece_middle(shot(first), point, cup_drop)
                    self.assertLessEqual(differing_share(piece_middle(decorated, point), mine),
                                         DIFFERING_PIXEL_SHARE)
                    self.assertGreater(differing_share(mine, piece_middle(shot(second), point, cup_drop)), 0.1)
        for box in EATING_BUTTONS_BOXES:
            with self.subTest(box=box):
                self.assertGreater(differing_share(crop(shot("e05-not-good"), *box),
                                                   crop(shot("q11-last-frame-no-buttons"), *box)), 0.1)
                self.assertLessEqual(differing_share(crop(shot("q10-well-done-settled"), *box),
                                                     crop(shot("q11-last-frame-no-buttons"), *box)),
                                     DIFFERING_PIXEL_SHARE)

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

    def test_paths_that_cannot_serve_stop_the_run_with_a_reason(self):
        a_file = os.path.join(self.work, "a-file")
        with open(a_file, "w") as file:
            file.write("not a folder\n")
        data = os.path.join(self.work, "data")
        cases = [  # (name, arguments, what stderr says)
            ("--out names a file", ["--out", a_file, "--data-dir", data], "cannot make the picture folder"),
            ("--data-dir names a file", ["--data-dir", a_file], "cannot make the data folder"),
            ("--input names a folder", ["--input", self.work, "--data-dir", data], "is a folder"),
            ("--content is missing", ["--content", os.path.join(self.work, "gone"), "--data-dir", data],
             "no game content in"),
        ]
        for name, args, reason in cases:
            with self.subTest(name):
                result = subprocess.run([PROGRAM, "--headless", "--frames", "5",
                                         "--out", os.path.join(self.work, "shots")] + args,
                                        capture_output=True, text=True, timeout=240)
                self.assertNotEqual(result.returncode, 0, result.stdout)
                self.assertIn(reason, result.stderr)
                self.assertNotIn("wrote", result.stdout)

    def test_a_monkey_plays_on_through_a_back_key_that_leaves_the_game(self):
        # The scripted back key at the title leaves the game (as do some of the monkey's), and it
        # starts again.
        result, _ = self.run_program(["--headless", "--monkey", "20000", "--seed", "5"], "260 back\n")
        self.assertEqual(result.returncode, 0, result.stderr[-2000:])
        self.assertRegex(result.stdout, r"the monkey sent 200\d\d events \(seed 5\); the game restarted [1-9]\d* times")
        self.assertIn("Goodbye from Bramblo!", result.stderr)

    def test_a_monkey_from_a_frame_leaves_the_frames_before_it_to_the_script(self):
        recording = os.path.join(self.work, "monkey.txt")
        result, _ = self.run_program(["--headless", "--monkey", "300", "--monkey-from", "400",
                                      "--record", recording], "")
        self.assertEqual(result.returncode, 0, result.stderr[-2000:])
        with open(recording) as file:
            frames = [int(line.split()[0]) for line in file if not line.startswith("#")]
        self.assertGreaterEqual(len(frames), 300)
        self.assertGreaterEqual(min(frames), 400)

    def test_a_soak_keeps_objects_and_textures_flat_from_play_to_play(self):
        with open(SOAK_CYCLE) as file:
            cycle = file.read()
        result, _ = self.run_program(["--headless", "--repeat", "5", "--frames", "1150"], cycle)
        self.assertEqual(result.returncode, 0, result.stderr[-2000:])
        plays = re.findall(r"play (\d) of 5: (\d+) live objects, (\d+) textures, (\d+) MB resident", result.stdout)
        self.assertEqual([int(play[0]) for play in plays], [1, 2, 3, 4, 5], result.stdout)
        # The first play also loads what every later one shares; from then on nothing may grow.
        self.assertEqual({play[1:3] for play in plays[1:]}, {plays[1][1:3]}, result.stdout)

    def test_five_whole_plays_keep_objects_and_textures_flat(self):
        with open(TWO_PLAYS) as file:
            play = file.read().split(WHOLE_PLAY_END)[0]
        result, _ = self.run_program(["--headless", "--repeat", "5", "--frames", str(WHOLE_PLAY_FRAMES)], play,
                                     timeout=900)
        self.assertEqual(result.returncode, 0, result.stderr[-2000:])
        plays = re.findall(r"play (\d) of 5: (\d+) live objects, (\d+) textures, (\d+) MB resident", result.stdout)
        self.assertEqual([int(play[0]) for play in plays], [1, 2, 3, 4, 5], result.stdout)
        self.assertEqual({play[1:3] for play in plays[1:]}, {plays[1][1:3]}, result.stdout)
        # Nor does resident memory creep; the sanitizers' quarantine grows it apart from the game.
        if "ASAN_OPTIONS" not in os.environ:
            resident = [int(play[3]) for play in plays[1:]]
            self.assertLessEqual(max(resident) - resident[0], RESIDENT_SLACK_MB, result.stdout)
        # Each play reaches the eating step and comes back to the title for the next.
        scenes = scenes_shown(result.stderr)
        self.assertEqual(scenes.count(15), 5, scenes)
        self.assertEqual(scenes.count(0), 6, scenes)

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
