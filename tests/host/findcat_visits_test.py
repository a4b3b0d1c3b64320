"""Plays two visits to find the cat through the real bramblo program, headless, from the title
to the fridge gate (scene 2) and the menu overlay's mini-game button:

1. the back key pauses the shuffle and resumes it, then a wrong pick at level 1: the verdict,
   Quit, the loading screen, the list, Close (result 0);
2. ten right picks (levels 1 to 10, 21 coins), a wrong pick at level 11, the won verdict,
   Quit (result 1).

The taps land on the box the log names as holding the cat (runs are repeatable, so the
slots below come from a first run). Run with --print to see the input script and
--storyboard for what each shot shows; set BRAMBLO_SHOTS=DIR to keep the pictures."""

import re
import sys

from minigames_visits_test import (COUNT_IN, FPS, LIST_CLOSE, LOADING, MINI_BUTTON, PREVIEW_START, START_BUTTON,
                                   VERDICT_QUIT_LOST, VERDICT_QUIT_WON, Script, VisitsTestCase, main, play, visit_results)

FINDCAT_ITEM = (320, 700)
CENTRE = (320, 480)
# Per box count: the box layer's scale and the slots in the window before scaling.
SLOTS = {
    2: (1.0, [(160, 384), (480, 384)]),
    3: (0.9, [(160, 192), (480, 192), (320, 576)]),
    4: (0.8, [(128, 192), (512, 192), (128, 576), (512, 576)]),
}
# Level: (boxes, swaps, seconds per swap), levels 1 to 11.
LEVELS = [(2, 1, 0.75), (2, 2, 0.75), (2, 3, 0.75), (2, 3, 0.75), (2, 4, 0.75), (3, 4, 0.5), (3, 4, 0.5),
          (3, 5, 0.5), (3, 5, 0.5), (3, 5, 0.5), (3, 5, 0.5)]
SHOW = 2 * FPS
AFTER_PICK = 2 * FPS
PICK_MARGIN = 30
PAUSED_FOR = FPS
# Where the cat ends each level in this run, from the log's "the cat is on slot" lines.
LOST_VISIT_CAT = 0
WON_VISIT_CATS = [1, 0, 1, 1, 0, 2, 1, 0, 1, 2, 2]


def slot_point(boxes, slot):
    scale, slots = SLOTS[boxes]
    x, y = slots[slot]
    return round(CENTRE[0] + (x - CENTRE[0]) * scale), round(CENTRE[1] + (y - CENTRE[1]) * scale)


def shuffle_frames(level):
    boxes, swaps, seconds = LEVELS[level - 1]
    return SHOW + round(swaps * seconds * FPS)


def wrong_slot(boxes, cat):
    return (cat + 1) % boxes


def open_find_the_cat(s, after_loading=20):
    s.tap(MINI_BUTTON, after=60 + 20 + LOADING + after_loading)
    s.tap(FINDCAT_ITEM, after=40)


def wait_until(s, frame):
    return s.wait(frame - s.frame)


def start_game(s, after):
    """Taps Start; returns the frame the first level begins on."""
    begins = s.frame + 2 + COUNT_IN
    s.tap(PREVIEW_START, after=after)
    return begins


def findcat_script():
    s = Script()
    s.wait(329).tap(START_BUTTON, after=230).wait(40)

    # Visit 1: paused, resumed, lost at level 1.
    open_find_the_cat(s)
    s.shot("01-preview", "the preview of find the cat with its start button")
    level = start_game(s, after=8)
    s.shot("02-count-in", "the count-in over two closed boxes")
    wait_until(s, level + 30).shot("03-peek", "level 1: both boxes lift, the cat sits under one")
    wait_until(s, level + SHOW + 20).shot("04-swapping", "the boxes swap places")
    s.back(after=PAUSED_FOR - 5).shot("05-paused", "the back key: the pause panel; the boxes stand still")
    wait_until(s, level + SHOW + 20 + PAUSED_FOR).back(after=2)
    wait_until(s, level + PAUSED_FOR + shuffle_frames(1) + PICK_MARGIN)
    s.tap(slot_point(2, wrong_slot(2, LOST_VISIT_CAT)), after=40).shot(
        "06-wrong-pick", "a wrong pick: the empty box shakes out dust, the other opens to show the cat")
    s.wait(AFTER_PICK - 40 + 80).shot("07-lost", "2 s later the verdict: failed, 0 coins of 20")
    s.tap(VERDICT_QUIT_LOST, after=60 + LOADING).shot("08-list-again", "Quit below the target: the list again")
    s.tap(LIST_CLOSE, after=60).shot("09-back-at-the-step", "List closed: back at scene 2; result 0")

    # Visit 2: ten right picks, then a wrong one.
    open_find_the_cat(s)
    level_start = start_game(s, after=2)
    for level, cat in enumerate(WON_VISIT_CATS, start=1):
        boxes = LEVELS[level - 1][0]
        pick_frame = level_start + shuffle_frames(level) + PICK_MARGIN
        wait_until(s, pick_frame)
        right = level < len(WON_VISIT_CATS)
        s.tap(slot_point(boxes, cat if right else wrong_slot(boxes, cat)), after=40)
        if level in (1, 6):
            s.shot(f"1{level // 6}-right-pick-{level}", f"level {level}: the cat cheers, coins fly to the counter")
        if level == 10:
            s.shot("12-level-10", "level 10 found: 21 coins")
        level_start = pick_frame + AFTER_PICK
    s.wait(AFTER_PICK + 80).shot("13-won", "the wrong pick at level 11 ends it: success, 21 coins, one Quit button")
    s.tap(VERDICT_QUIT_WON, after=60).shot("14-back-after-win", "Quit with the target reached: scene 2; result 1")
    return s


class FindCatVisitsTest(VisitsTestCase):
    def test_a_lost_and_a_won_game_report_zero_and_one(self):
        log = play(self, findcat_script())
        cats = [int(m.group(1)) for line in log for m in [re.search(r"the cat is on slot (\d+)", line)] if m]
        self.assertEqual(cats, [LOST_VISIT_CAT] + WON_VISIT_CATS, "the shuffles differ from the first run")
        self.assertEqual(visit_results(self, log), [0, 1])


if __name__ == "__main__":
    sys.exit(main(findcat_script))
