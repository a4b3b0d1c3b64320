"""The robot under a monkey and in a soak, through the real bramblo program, headless: with
--monkey each step starts with a storm of random events and the robot still plays as far as its
players go, a back key that leaves the game launching it again in the same process; with
--repeat each play ends with a line of live objects, cached textures and resident memory."""

import re
import unittest

from autoplay_minigames_test import END_LINE, VERDICT, RobotRunTestCase

STORMED = re.compile(r"autoplay: the monkey stormed (\d+) steps with (\d+) events \(seed (\d+)\)")
RESTARTED = re.compile(r"bramblo: the game restarted (\d+) times")
SOAK_LINE = re.compile(r"bramblo: play (\d+) of (\d+): (\d+) live objects, (\d+) textures, (\d+) MB resident")


class AutoplayStormTest(RobotRunTestCase):
    def play(self, args):
        result, _ = self.run_program(args)
        self.assertEqual(result.returncode, 0, result.stderr[-3000:])
        self.assertNotIn("not found:", result.stderr)
        return result

    def test_storms_at_each_step_leave_the_robot_playing_as_far_as_its_players_go(self):
        result = self.play(["--autoplay", "--monkey", "2000", "--seed", "5"])
        self.assertRegex(result.stdout, END_LINE)
        steps, events, seed = map(int, STORMED.search(result.stdout).groups())
        self.assertGreaterEqual(steps, 2)
        self.assertGreaterEqual(events, 2 * 40)
        self.assertEqual(seed, 5)
        # This seed's storms press the back key where it leaves the game.
        self.assertGreaterEqual(int(RESTARTED.search(result.stdout).group(1)), 1)

    def test_the_mini_game_tour_still_sees_every_verdict_under_storms(self):
        # These seeds' storms leave the share pop-up, or the go-home question, open over the step.
        for seed, cover in (("6", "the camera's share pop-up"), ("14", "the message box")):
            with self.subTest(seed=seed):
                result = self.play(["--autoplay=minigames", "--monkey", "3000", "--seed", seed])
                self.assertRegex(result.stdout, END_LINE)
                self.assertIsNotNone(STORMED.search(result.stdout))
                self.assertIn(f"autoplay: closing {cover} over the step", result.stderr)
                verdicts = {found.group(1, 2) for found in VERDICT.finditer(result.stderr)}
                self.assertEqual(verdicts, {(game, verdict) for game in ("hit the mouse", "find the cat", "fishing")
                                            for verdict in ("lost", "won")})

    def test_a_soak_of_the_robot_prints_flat_counts_after_each_play(self):
        result = self.play(["--autoplay", "--repeat", "4"])
        lines = [tuple(map(int, found.groups())) for found in SOAK_LINE.finditer(result.stdout)]
        self.assertEqual([(play, plays) for play, plays, *_ in lines], [(1, 4), (2, 4), (3, 4), (4, 4)])
        # The first play may fill caches that stay; from the second on nothing grows (the live
        # objects of the same play differ by one now and then, as its last frame leaves them).
        second_objects, second_textures = lines[1][2:4]
        for play, _, objects, textures, _ in lines[1:]:
            with self.subTest(play=play):
                self.assertEqual(textures, second_textures)
                self.assertLessEqual(abs(objects - second_objects), 2)
        self.assertEqual(result.stdout.count("autoplay: the storyboard is"), 1)


if __name__ == "__main__":
    unittest.main()
