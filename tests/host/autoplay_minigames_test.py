"""The robot's mini-game tour through the real bramblo program, headless, from a fresh data
folder: at the first cooking step it opens each mini-game from the menu overlay, loses it,
retries, wins it and comes back with the result; then the step's own player (or the end of
the players) carries on. A step made deaf to touches stalls naming the mini-game step."""

import os
import re
import shutil
import subprocess
import tempfile
import unittest

from autoplay_test import PROGRAM, TEST_PROGRAM, pictures_in

# How a robot's run ends well: the play over, or the first scene no player plays yet.
END_LINE = re.compile(r"autoplay: (no player for scene \d+ yet; stopping|the play is over)")

GAMES = ("hit the mouse", "find the cat", "fishing")
VERDICT = re.compile(r"autoplay: (hit the mouse|find the cat|fishing) (lost|won) with (\d+) coins of (\d+)")
RESULT = re.compile(r"gotoMiniGameScene result == (\d+)")
SCENE = re.compile(r"SceneManager::showScene nType == (\d+)")


class RobotRunTestCase(unittest.TestCase):
    """A work folder per test, and runs of the program headless from a fresh data folder in it."""

    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="bramblo-robot-")

    def tearDown(self):
        shutil.rmtree(self.work, ignore_errors=True)

    def run_program(self, args, program=PROGRAM, env=None):
        out = os.path.join(self.work, "out")
        command = [program, "--headless", "--strict", "--out", out, "--data-dir", os.path.join(self.work, "data")]
        result = subprocess.run(command + args, capture_output=True, text=True, timeout=600,
                                env=dict(os.environ, **(env or {})))
        return result, out


class AutoplayMiniGamesTest(RobotRunTestCase):
    def play(self, program=PROGRAM, env=None):
        return self.run_program(["--autoplay=minigames"], program, env)

    def tour(self, log):
        """The verdicts, the results and the steps shown, in the order the log has them."""
        events = []
        for line in log.splitlines():
            for kind, pattern in (("verdict", VERDICT), ("result", RESULT), ("scene", SCENE)):
                found = pattern.search(line)
                if found:
                    events.append((kind,) + found.groups())
        return events

    def test_each_game_is_lost_then_won_and_the_robot_comes_back_to_the_step(self):
        result, out = self.play()
        self.assertEqual(result.returncode, 0, result.stderr[-3000:])
        self.assertRegex(result.stdout, END_LINE)
        self.assertNotIn("not found:", result.stderr)
        events = self.tour(result.stderr)
        first = next(i for i, event in enumerate(events) if event[0] == "verdict")
        self.assertEqual(events[:first], [("scene", "0"), ("scene", "1"), ("scene", "2")])
        # Per game: a loss below the target, a win at or over it, the visit's result; no step changes.
        expected = []
        for game in GAMES:
            expected += [("verdict", game, "lost"), ("verdict", game, "won"), ("result", "1")]
        tour = events[first:first + len(expected)]
        self.assertEqual([event[:3] if event[0] == "verdict" else event for event in tour], expected)
        for _, game, verdict, coins, target in (event for event in tour if event[0] == "verdict"):
            with self.subTest(game=game, verdict=verdict):
                self.assertEqual(int(coins) >= int(target), verdict == "won", (coins, target))
        shots = pictures_in(out)
        for index, game in enumerate(GAMES):
            for offset, verdict in enumerate(("lost", "won")):
                name = f"{4 + 2 * index + offset:02d}-scene-2-{game.replace(' ', '-')}-{verdict}.png"
                self.assertIn(name, shots)

    def test_a_deaf_step_stalls_naming_the_mini_game_step_and_what_it_waited_for(self):
        result, _ = self.play(program=TEST_PROGRAM, env={"BRAMBLO_TEST_DEAF_SCENE": "2"})
        self.assertEqual(result.returncode, 1, result.stdout[-2000:])
        self.assertRegex(result.stderr, r"autoplay: scene 2 \(hit the mouse lost, window 17\) stalled after \d+ "
                                        r"frames waiting for the menu overlay's mini-game button")


if __name__ == "__main__":
    unittest.main()
