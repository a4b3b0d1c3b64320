import random
import unittest

import content_test_support  # noqa: F401
from packer import PackError, pack


def random_boxes(seed, count, largest):
    rng = random.Random(seed)
    return [(f"box{i}", rng.randint(1, largest), rng.randint(1, largest)) for i in range(count)]


class PackerTest(unittest.TestCase):
    def assert_valid_packing(self, boxes, padding, allow_rotation):
        (width, height), placements = pack(boxes, padding, 4096, allow_rotation)
        sizes = {name: (w, h) for name, w, h in boxes}
        self.assertEqual(sorted(p.name for p in placements), sorted(sizes))
        for side in (width, height):
            self.assertEqual(side & (side - 1), 0, f"page side {side} is not a power of two")
        rects = []
        for placement in placements:
            if not allow_rotation:
                self.assertFalse(placement.rotated)
            self.assertEqual((placement.width, placement.height), sizes[placement.name])
            footprint_width, footprint_height = placement.footprint
            # The page edge keeps a padding-wide border.
            self.assertGreaterEqual(placement.x, padding)
            self.assertGreaterEqual(placement.y, padding)
            self.assertLessEqual(placement.x + footprint_width + padding, width)
            self.assertLessEqual(placement.y + footprint_height + padding, height)
            rects.append((placement.x, placement.y, footprint_width, footprint_height))
        for i, (ax, ay, aw, ah) in enumerate(rects):
            for bx, by, bw, bh in rects[i + 1 :]:
                apart = (ax + aw + padding <= bx or bx + bw + padding <= ax or ay + ah + padding <= by
                         or by + bh + padding <= ay)
                self.assertTrue(apart, f"{(ax, ay, aw, ah)} and {(bx, by, bw, bh)} are closer than {padding}")
        return (width, height), placements

    def test_boxes_never_overlap_and_keep_their_padding(self):
        cases = [(1, 30, 60, 2, True), (2, 80, 120, 2, True), (3, 12, 200, 0, False), (4, 50, 8, 5, True)]
        for seed, count, largest, padding, rotation in cases:
            with self.subTest(seed=seed, padding=padding, rotation=rotation):
                self.assert_valid_packing(random_boxes(seed, count, largest), padding, rotation)

    def test_turning_boxes_packs_what_would_not_fit_upright(self):
        # A wide and a tall strip: upright they need 128x128, with one turned they share 128x64.
        boxes = [("wide", 120, 20), ("tall", 20, 120)]
        (upright_width, upright_height), _ = pack(boxes, 2, 4096, False)
        page, placements = self.assert_valid_packing(boxes, 2, True)
        self.assertLess(page[0] * page[1], upright_width * upright_height)
        self.assertTrue(any(p.rotated for p in placements))

    def test_a_set_too_large_for_the_page_limit_fails_clearly(self):
        with self.assertRaisesRegex(PackError, "split the atlas"):
            pack([("big", 300, 300), ("other", 300, 300)], 2, 512, True)

    def test_packing_is_deterministic(self):
        boxes = random_boxes(9, 40, 90)
        self.assertEqual(pack(boxes, 2, 4096, True), pack(list(reversed(boxes)), 2, 4096, True))


if __name__ == "__main__":
    unittest.main()
