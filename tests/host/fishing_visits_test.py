"""Plays fishing through the real bramblo program, headless, from the fridge gate's mini-game
button (the same road as the other mini-game visits):

1. fishing lost: no taps for 120 seconds, the fail verdict, Quit, the loading screen, the list,
   Close;
2. the pause button pauses, Close resumes, then a cast each time the hook is back wins the
   game (35 coins or more when the time is up), Quit.

Each visit must report its result (0, then 1), leave scene 2 as it was and bring its music
back. Run with --print to see the input script and --storyboard for what each shot shows; set
BRAMBLO_SHOTS=DIR to keep the pictures."""

import sys

from minigames_visits_test import (COUNT_IN, FPS, LIST_CLOSE, LOADING, MINI_BUTTON, PAUSE_BUTTON,
                                   PLAY_TIME, PREVIEW_START, START_BUTTON, VERDICT_QUIT_LOST, VERDICT_QUIT_WON,
                                   Script, VisitsTestCase, assert_step_unchanged, main, play, visit_results)

FISHING_ITEM = (512, 700)
PAUSE_CLOSE = PAUSE_BUTTON
SEA = (320, 400)
# The won game: time fish stretch it beyond 120 s, so the casts and the verdict come later.
WON_GAME = 190 * FPS
# Frames after the won game's start with a tap on the sea: one every four frames from just
# after the pause, so the hook goes out again as soon as it is back. A tap while the hook is
# out is not claimed, so a run casts at the same frames every time.
WINNING_CASTS = tuple(range(COUNT_IN + 180, WON_GAME - 15 * FPS, 4))


def cast_at(script, start, frames):
    """Taps the sea at each frame counted from `start`."""
    for frame in frames:
        script.lines += [f"{start + frame} down {SEA[0]} {SEA[1]}", f"{start + frame + 1} up {SEA[0]} {SEA[1]}"]


def fishing_script():
    s = Script()
    s.wait(329).tap(START_BUTTON, after=230).wait(40)

    # Visit 1: lost without a tap.
    s.tap(MINI_BUTTON, after=60 + 20 + LOADING + 20).shot("01-list", "the list: fishing is the third game")
    s.tap(FISHING_ITEM, after=40).shot("02-preview", "the preview of fishing with its start button")
    s.tap(PREVIEW_START, after=8).shot("03-count-in", "the count-in over the sea; the clock already runs")
    s.wait(COUNT_IN - 8 + 2).shot("04-ready", "count-in over at 1:58; the hook swings under the boat")
    s.wait(8 * FPS).shot("05-fish", "fish cross the sea in lanes of their own, time fish with their signs")
    s.wait(PLAY_TIME - COUNT_IN - 8 * FPS + 2 * FPS).shot("06-time-up", "time up: the fail verdict")
    s.tap(VERDICT_QUIT_LOST, after=60).shot("07-loading-again", "Quit below target: the loading screen")
    s.wait(LOADING).tap(LIST_CLOSE, after=60).shot("08-back-at-the-step", "back at scene 2; result 0")

    # Visit 2: paused, resumed, won.
    s.tap(MINI_BUTTON, after=60 + 20 + LOADING + 20)
    s.tap(FISHING_ITEM, after=40)
    start = s.frame
    s.tap(PREVIEW_START, after=COUNT_IN + 60)
    s.tap(PAUSE_BUTTON, after=70).shot("09-paused", "the pause button: fish, rope and clock stand still")
    s.tap(PAUSE_CLOSE, after=30).shot("10-resumed", "Close: the rope swings on")
    cast_at(s, start, WINNING_CASTS)
    s.wait(start + 40 * FPS - s.frame).shot("11-reeling", "a fish on the hook is reeled in; coins fly to the counter")
    s.wait(start + WON_GAME - s.frame).shot("12-won", "time up with 35 coins or more: one centred Quit")
    s.tap(VERDICT_QUIT_WON, after=60).shot("13-back-after-win", "back at scene 2 with its music; result 1")
    s.lines.sort(key=lambda line: int(line.split()[0]))
    return s


class FishingVisitsTest(VisitsTestCase):
    def test_fishing_lost_then_won_reports_zero_then_one_and_leaves_the_step_as_it_was(self):
        log = play(self, fishing_script())
        self.assertEqual(visit_results(self, log), [0, 1])
        assert_step_unchanged(self, log)
        self.assertTrue(any("MiniFishingScene::catchFish" in line for line in log), "no fish was caught")


if __name__ == "__main__":
    sys.exit(main(fishing_script))
