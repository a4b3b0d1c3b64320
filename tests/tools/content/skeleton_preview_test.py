import os
import tempfile
import unittest

from content_test_support import solid_image
from pipeline import build
from rgba import read_png, rotated_counter_clockwise
from skeleton_builder import EASE_IN, EASE_IN_OUT, STEPPED
from skeleton_preview import (CELL_MARGIN, SkeletonPicture, contact_sheet, curve_fraction, read_atlas, region_image,
                              sample)

RED_SQUARE = ('<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24">'
              '<rect x="2" y="2" width="20" height="20" fill="#ff0000"/></svg>')
# A red square on a bone that moves up and to the right, and a slot that fades out.
DESCRIPTION = '''
from skeleton_builder import Skeleton
skeleton = Skeleton("mover", art=["art/mover/*.svg"])
skeleton.bone("mover")
skeleton.sprite("square", "mover", picture="square")
move = skeleton.animation("move")
move.translate("mover", (0, 0, 0), (1, 30, 30))
move.color("square", (0, "ffffffff"), (1, "ffffff00"))
'''


def key(curve):
    if curve is None:
        return {}
    if curve == STEPPED:
        return {"curve": STEPPED}
    _, cx1, cy1, cx2, cy2 = curve
    return {"curve": cx1, "c2": cy1, "c3": cx2, "c4": cy2}


class SkeletonPreviewTest(unittest.TestCase):
    def test_curves_shape_the_change_between_two_keys(self):
        cases = [
            ("linear", None, 0.3, 0.3),
            ("stepped", STEPPED, 0.9, 0.0),
            ("ease in-out at the middle", EASE_IN_OUT, 0.5, 0.5),
            ("ease in starts slowly", EASE_IN, 0.25, 0.093),
        ]
        for name, curve, fraction, expected in cases:
            with self.subTest(name):
                self.assertAlmostEqual(curve_fraction(key(curve), fraction), expected, delta=0.01)

    def test_rotations_turn_the_short_way(self):
        keys = [{"time": 0, "angle": 350}, {"time": 1, "angle": 10}]
        self.assertAlmostEqual(sample(keys, 0.5, ("angle",), (0,), wrap=True)[0] % 360, 0)
        self.assertIsNone(sample(keys[1:], 0.5, ("angle",), (0,)), "before the first key: the setup pose")

    def test_rotated_regions_are_read_upright(self):
        upright = solid_image(2, 3, (0, 0, 0, 255))
        upright.putpixel((0, 0), (255, 0, 0, 255))  # the top-left pixel is red
        stored = rotated_counter_clockwise(upright)
        regions, page = read_atlas("\npage.png\nsize: 3,2\nbox\n  rotate: true\n  xy: 0, 0\n  size: 2, 3\n")
        self.assertEqual(page, "page.png")
        shown = region_image(stored, regions["box"])
        self.assertEqual((shown.width, shown.height, shown.tobytes()), (2, 3, upright.tobytes()))

    def test_the_sheet_draws_each_pose_where_the_skeleton_puts_it(self):
        with tempfile.TemporaryDirectory() as scratch:
            source, out = os.path.join(scratch, "source"), os.path.join(scratch, "out")
            for path, text in (("art/mover/square.svg", RED_SQUARE), ("skeletons/mover.py", DESCRIPTION)):
                os.makedirs(os.path.dirname(os.path.join(source, path)), exist_ok=True)
                with open(os.path.join(source, path), "w", encoding="utf-8") as file:
                    file.write(text)
            self.assertEqual(build(source, out, out + ".manifest.json", 1).errors, [])
            view = (-50, -50, 100, 100)
            sheet = read_png(contact_sheet(SkeletonPicture(out, "Ani/mover"), "move", [0, 0.5], view, columns=2,
                                           zoom=1.0))
        cell = 100 + 2 * CELL_MARGIN
        centre = CELL_MARGIN + 50
        at_rest = sheet.getpixel((centre + 6, centre - 6))  # beside the cross that marks the origin
        # Half-way the square has moved 15 right and 15 up (y grows downwards in the sheet) at half alpha.
        moved = sheet.getpixel((cell + centre + 20, centre - 20))
        left_behind = sheet.getpixel((cell + centre - 8, centre + 8))
        self.assertEqual(at_rest[:3], (255, 0, 0))
        self.assertGreater(moved[0], 200)
        self.assertLess(moved[1], 170, "half transparent red over the light cell")
        self.assertGreater(moved[1], 60)
        self.assertGreater(left_behind[1], 200, "the old place shows the cell's background")


if __name__ == "__main__":
    unittest.main()
