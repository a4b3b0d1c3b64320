import unittest

import content_test_support  # noqa: F401
from atlas_layout import AtlasPage, Frame
from rgba import new_image
from spine_atlas import skeleton_atlas_text


class SpineAtlasTest(unittest.TestCase):
    def test_regions_follow_the_text_atlas_grammar(self):
        # The documented region: 128x70 original, 120x64 kept, 3 pixels stripped on the left
        # and 2 on the bottom (so 4 on the top), stored turned at (4, 310).
        lid = Frame("pot/lid", 4, 310, 120, 64, True, 3, 70 - 2 - 64, 128, 70)
        spoon = Frame("spoon_01", 200, 8, 30, 90, False, 0, 0, 30, 90)
        page = AtlasPage(1024, 1024, new_image(1, 1), [lid, spoon])
        expected = "\n".join([
            "",
            "kitchen.png",
            "size: 1024,1024",
            "format: RGBA8888",
            "filter: Linear,Linear",
            "repeat: none",
            "pot/lid",
            "  rotate: true",
            "  xy: 4, 310",
            "  size: 120, 64",
            "  orig: 128, 70",
            "  offset: 3, 2",
            "  index: -1",
            "spoon_01",
            "  rotate: false",
            "  xy: 200, 8",
            "  size: 30, 90",
            "  orig: 30, 90",
            "  offset: 0, 0",
            "  index: -1",
        ]) + "\n"
        self.assertEqual(skeleton_atlas_text(page, "kitchen.png"), expected)


if __name__ == "__main__":
    unittest.main()
