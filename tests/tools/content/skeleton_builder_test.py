import json
import os
import unittest

from content_test_support import FIXTURES
from skeleton_builder import EASE_IN_OUT, STEPPED, Skeleton, SkeletonError, bezier

EXPECTED = os.path.join(FIXTURES, "skeleton", "pot_expected.json")
PICTURE_SIZES = {"lid": (160, 30), "pot": (200, 120), "pot_shine": (40, 20)}


def pot():
    """The documented hand-written pot lid, grown to use every timeline and curve kind."""
    skeleton = Skeleton("pot")
    skeleton.bone("body", y=60)
    skeleton.bone("lid", parent="body", y=60, rotation=-5, scale_x=1.1)
    skeleton.sprite("body", "body", picture="pot")
    skeleton.region("body", "shiny", picture="pot_shine", x=-40, y=20, rotation=30)
    skeleton.sprite("lid", "lid")
    skeleton.hit_box("lidHit", "lid", vertices=[-80, -15, 80, -15, 80, 15, -80, 15])
    skeleton.event("clank", int=1)
    boil = skeleton.animation("boil")
    boil.rotate("lid", (0, 0, bezier(0.25, 0, 0.75, 1)), (0.2, 8), (0.4, 0))
    boil.event(0.2, "clank")
    wobble = skeleton.animation("wobble")
    wobble.translate("lid", (0, 0, 0, STEPPED), (0.1, 0, 4), (0.3, 0, 0))
    wobble.scale("body", (0, 1, 1, EASE_IN_OUT), (0.3, 1.05, 0.95))
    wobble.shear("body", (0, 0, 0), (0.3, 3, 0))
    wobble.attachment("body", (0.1, "shiny"), (0.3, "body"))
    wobble.color("lid", (0, "FFFFFFFF"), (0.3, "ffcccc80"))
    wobble.draw_order(0.1, {"lid": -1})
    wobble.draw_order(0.3)
    wobble.event(0.3, "clank", int=2, string="loud")
    return skeleton


class SkeletonBuilderTest(unittest.TestCase):
    def test_the_description_gives_the_expected_json(self):
        with open(EXPECTED, encoding="utf-8") as file:
            expected = json.load(file)
        self.assertEqual(pot().to_json(PICTURE_SIZES), expected)

    def test_bezier_keys_always_carry_all_four_handles(self):
        animations = pot().to_json(PICTURE_SIZES)["animations"]
        first_key = animations["boil"]["bones"]["lid"]["rotate"][0]
        self.assertEqual([first_key[k] for k in ("curve", "c2", "c3", "c4")], [0.25, 0, 0.75, 1])
        ease = animations["wobble"]["bones"]["body"]["scale"][0]
        self.assertEqual([ease[k] for k in ("curve", "c2", "c3", "c4")], [0.42, 0, 0.58, 1])

    def test_setup_bounds_cover_the_shown_attachments(self):
        header = pot().to_json(PICTURE_SIZES)["skeleton"]
        self.assertEqual(header["spine"][:3], "3.8")
        # The pot (200x120 centred at y 60) is the widest part; the turned lid pokes out on top.
        self.assertEqual((header["x"], header["y"], header["width"]), (-100, 0, 200))
        self.assertGreater(header["height"], 120 + 15)

    def test_a_hit_box_around_a_slot_covers_its_picture(self):
        skeleton = Skeleton("cup")
        skeleton.bone("cup")
        skeleton.sprite("cup", "cup", x=10, y=5, rotation=90, scale_x=0.5)
        skeleton.hit_box("cupHit", "cup", around="cup", margin=2)
        box = skeleton.to_json({"cup": (40, 20)})["skins"][0]["attachments"]["cupHit"]["cupHit"]
        # 40 x 0.5 + 4 wide, 20 + 4 tall, turned a quarter counter-clockwise about (10, 5).
        self.assertEqual(box, {"type": "boundingbox", "vertexCount": 4,
                               "vertices": [22, -7, 22, 17, -2, 17, -2, -7]})
        skeleton.bone("saucer")
        with self.assertRaisesRegex(SkeletonError, "on another bone"):
            skeleton.hit_box("saucerHit", "saucer", around="cup")

    def test_helpers_key_whole_cycles_that_return_to_rest(self):
        skeleton = Skeleton("helper")
        skeleton.part("arm", y=10, picture="hand")
        self.assertEqual((skeleton.bones[-1], skeleton.slots[-1]), ({"name": "arm", "parent": "root", "y": 10},
                                                                  {"name": "arm", "bone": "arm", "attachment": "arm"}))
        idle = skeleton.animation("idle")
        idle.swing("arm", 10, period=1.0, cycles=2)
        idle.bob("arm", 0, 5, period=0.5)
        keys = idle.to_json()["bones"]["arm"]
        self.assertEqual([(k["time"], k["angle"]) for k in keys["rotate"]],
                         [(0, 0), (0.25, 10), (0.75, -10), (1, 0), (1.25, 10), (1.75, -10), (2, 0)])
        self.assertEqual([(k["time"], k["y"]) for k in keys["translate"]], [(0, 0), (0.25, 5), (0.5, 0)])

    def test_an_armature_lists_its_movements_and_keeps_the_given_box(self):
        skeleton = pot()
        skeleton.armature("wobble", ("boil", True))
        skeleton.set_box(-50, -60, 100, 120)
        data = skeleton.to_json(PICTURE_SIZES)
        self.assertEqual(data["armature"], {"name": "pot", "movements": [{"name": "wobble"},
                                                                         {"name": "boil", "loop": True}]})
        self.assertEqual([data["skeleton"][k] for k in ("x", "y", "width", "height")], [-50, -60, 100, 120])
        self.assertNotIn("armature", pot().to_json(PICTURE_SIZES))
        with self.assertRaisesRegex(SkeletonError, "movement 'hop' is not an animation"):
            skeleton.armature("hop")

    def test_mistakes_name_what_is_wrong(self):
        def build(step):
            skeleton = Skeleton("broken")
            skeleton.bone("arm")
            skeleton.sprite("hand", "arm")
            skeleton.slot("empty", "arm")
            skeleton.event("tap")
            step(skeleton, skeleton.animation("go"))
            return skeleton.to_json({"hand": (10, 10)})

        cases = [
            ("unknown parent", lambda s, a: s.bone("finger", parent="elbow"), "parent 'elbow'"),
            ("slot on unknown bone", lambda s, a: s.slot("cup", "wrist"), "bone 'wrist'"),
            ("bone defined twice", lambda s, a: s.bone("arm"), "defined twice"),
            ("timeline on unknown bone", lambda s, a: a.rotate("leg", (0, 1)), "bone 'leg'"),
            ("keys out of order", lambda s, a: a.rotate("arm", (0.5, 1), (0.2, 0)), "not in order"),
            ("negative time", lambda s, a: a.translate("arm", (-1, 0, 0)), "negative"),
            ("key of the wrong size", lambda s, a: a.translate("arm", (0, 1)), r"must be \(time, x, y\[, curve\]\)"),
            ("unknown curve", lambda s, a: a.rotate("arm", (0, 1, "bouncy")), "curve"),
            ("handle outside 0..1", lambda s, a: bezier(1.5, 0, 0.5, 1), "outside"),
            ("attachment not in slot", lambda s, a: a.attachment("empty", (0, "hand")), "not defined in that slot"),
            ("undefined event", lambda s, a: a.event(0, "boom"), "not defined"),
            ("bad colour", lambda s, a: a.color("hand", (0, "red")), "RRGGBBAA"),
            ("draw order collision", lambda s, a: a.draw_order(0, {"hand": 0, "empty": -1}), "collides"),
            ("draw order out of range", lambda s, a: a.draw_order(0, {"empty": 1}), "leaves the order"),
            ("missing picture", lambda s, a: s.sprite("cup", "arm"), "no picture for cup"),
            ("empty animation", lambda s, a: None, "has no timeline"),
            ("too few box vertices", lambda s, a: s.box("empty", "hit", vertices=[0, 0, 1, 1]), "three"),
        ]
        for name, step, message in cases:
            with self.subTest(name):
                with self.assertRaisesRegex(SkeletonError, message):
                    build(step)


if __name__ == "__main__":
    unittest.main()
