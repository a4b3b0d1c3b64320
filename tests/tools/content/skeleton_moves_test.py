import unittest

import content_test_support  # noqa: F401
from skeleton_builder import EASE_IN_OUT, Skeleton, SkeletonError
from skeleton_moves import blink, check_loop, drop_in, pop_in
from skeleton_preview import posed_bones, posed_slots


def skeleton_with_piece():
    skeleton = Skeleton("piece")
    skeleton.bone("piece", x=10, y=20)
    skeleton.slot("piece", "piece", attachment="open")
    skeleton.region("piece", "open", width=10, height=10)
    skeleton.region("piece", "closed", width=10, height=10)
    return skeleton


def pose(skeleton, animation, time):
    """(bone dict of "piece", (attachment, alpha) of slot "piece") at time."""
    data = {"bones": skeleton.bones, "slots": skeleton.slots}
    json = animation.to_json()
    bone = next(b for b in posed_bones(data, json, time) if b["name"] == "piece")
    slot = next((key, alpha) for s, key, alpha in posed_slots(data, json, time) if s["name"] == "piece")
    return bone, slot


class SkeletonMovesTest(unittest.TestCase):
    def test_pop_in_grows_from_nothing_past_full_size_and_settles(self):
        skeleton = skeleton_with_piece()
        animation = skeleton.animation("in")
        self.assertEqual(pop_in(animation, "piece", start=0.2, length=0.5), 0.7)
        scales = [pose(skeleton, animation, step / 100)[0].get("scaleX", 1) for step in range(0, 71)]
        self.assertEqual(scales[:20], [0] * 20, "nothing shows before the start")
        self.assertGreater(max(scales), 1.1, "it overshoots")
        self.assertAlmostEqual(scales[-1], 1)

    def test_drop_in_waits_above_falls_faster_and_lands_squashed(self):
        skeleton = skeleton_with_piece()
        animation = skeleton.animation("drop")
        self.assertAlmostEqual(drop_in(animation, "piece", start=0.3, height=200, fall=0.4, slot="piece"), 0.7)
        waiting, (_, hidden) = pose(skeleton, animation, 0.1)
        self.assertEqual((waiting["x"], waiting["y"], hidden), (10, 220, 0))
        heights = [pose(skeleton, animation, time)[0]["y"] - 20 for time in (0.3, 0.4, 0.5, 0.6, 0.7)]
        drops = [before - after for before, after in zip(heights, heights[1:])]
        self.assertEqual(drops, sorted(drops), "the fall speeds up")
        landed, (_, shown) = pose(skeleton, animation, 0.7)
        self.assertEqual((landed["y"], shown), (20, 1))
        self.assertGreater(landed["scaleX"], 1)
        self.assertLess(landed["scaleY"], 1)

    def test_blink_closes_the_eyes_for_a_moment(self):
        skeleton = skeleton_with_piece()
        animation = skeleton.animation("blink")
        blink(animation, "piece", "open", "closed", [0.5], length=0.1)
        shown = [pose(skeleton, animation, time)[1][0] for time in (0.0, 0.55, 0.65)]
        self.assertEqual(shown, ["open", "closed", "open"])

    def test_check_loop_accepts_only_loops_that_end_where_they_start(self):
        cases = [
            ("a swing there and back", lambda a: a.swing("piece", 10, 1.0), None),
            ("a full turn", lambda a: a.rotate("piece", (0, 0), (0.5, 180), (1.0, 360)), None),
            ("a held attachment that comes back", lambda a: a.attachment("piece", (0, "open"), (0.3, "closed"),
                                                                         (0.4, "open")), None),
            ("a turn that stops short", lambda a: a.rotate("piece", (0, 0), (1.0, 90)), "starts at"),
            ("a timeline that ends early", lambda a: a.bob("piece", 0, 5, 0.5), "runs 0..0.5"),
            ("a timeline that starts late", lambda a: a.scale("piece", (0.2, 1, 1), (1.0, 1, 1)), "runs 0.2"),
            ("an attachment left closed", lambda a: a.attachment("piece", (0, "open"), (0.5, "closed")), "ends at"),
        ]
        for name, keys, problem in cases:
            with self.subTest(name):
                animation = skeleton_with_piece().animation("loop")
                keys(animation)
                if problem is None:
                    check_loop(animation, 1.0)
                else:
                    with self.assertRaisesRegex(SkeletonError, problem):
                        check_loop(animation, 1.0)

    def test_check_loop_refuses_an_event_after_the_end(self):
        skeleton = skeleton_with_piece()
        skeleton.event("sound", int=3)
        animation = skeleton.animation("loop")
        animation.swing("piece", 5, 1.0, curve=EASE_IN_OUT)
        animation.event(1.2, "sound")
        with self.assertRaisesRegex(SkeletonError, "after the end"):
            check_loop(animation, 1.0)


if __name__ == "__main__":
    unittest.main()
