import plistlib
import unittest

import content_test_support  # noqa: F401
from atlas_layout import AtlasPage, AtlasSettings, Frame, lay_out
from plist_atlas import atlas_plist, frame_offset
from rgba import new_image


def carrot_frame(rotated=True):
    # The worked example: a 40x40 original trimmed to {{6,4},{30,20}}, packed rotated at (130, 2).
    return Frame("carrot.png", 130, 2, 30, 20, rotated, 6, 4, 40, 40)


class PlistAtlasTest(unittest.TestCase):
    def test_the_worked_example_gives_the_documented_frame(self):
        page = AtlasPage(256, 128, new_image(256, 128), [carrot_frame()])
        data = plistlib.loads(atlas_plist(page, "kitchen.png"))
        self.assertEqual(data["frames"]["carrot.png"], {
            "frame": "{{130,2},{30,20}}",
            "offset": "{1,6}",
            "rotated": True,
            "sourceColorRect": "{{6,4},{30,20}}",
            "sourceSize": "{40,40}",
        })
        self.assertEqual(data["metadata"], {"format": 2, "premultiplyAlpha": False, "size": "{256,128}",
                                            "realTextureFileName": "kitchen.png", "textureFileName": "kitchen.png"})

    def test_offsets_follow_the_trim_with_y_up_and_keep_halves(self):
        cases = [
            ((6, 4, 30, 20, 40, 40), (1, 6)),
            ((0, 0, 40, 40, 40, 40), (0, 0)),
            ((0, 0, 5, 5, 10, 10), (-2.5, 2.5)),
            ((3, 7, 4, 2, 10, 10), (0, -3)),
        ]
        for (x, y, w, h, source_w, source_h), expected in cases:
            with self.subTest(trim=(x, y, w, h)):
                self.assertEqual(frame_offset(Frame("f.png", 0, 0, w, h, False, x, y, source_w, source_h)), expected)
        page = AtlasPage(16, 16, new_image(16, 16), [Frame("half.png", 2, 2, 5, 5, False, 0, 0, 10, 10)])
        self.assertEqual(plistlib.loads(atlas_plist(page, "a.png"))["frames"]["half.png"]["offset"], "{-2.5,2.5}")

    def test_a_laid_out_page_reads_back_as_frames_that_rebuild_each_picture(self):
        picture = new_image(12, 9)
        for y in range(2, 6):
            for x in range(3, 10):
                picture.putpixel((x, y), (x, y, 9, 255))
        page = lay_out({"bit.png": picture}, AtlasSettings())
        frame_dict = plistlib.loads(atlas_plist(page, "a.png"))["frames"]["bit.png"]
        self.assertEqual(frame_dict["sourceColorRect"], "{{3,2},{7,4}}")
        self.assertEqual(frame_dict["sourceSize"], "{12,9}")
        # The quad sits at left = W/2 + ox - w/2, bottom = H/2 + oy - h/2 (y up) in the original.
        ox, oy = (float(v) for v in frame_dict["offset"].strip("{}").split(","))
        self.assertEqual((12 / 2 + ox - 7 / 2, 9 / 2 + oy - 4 / 2), (3, 9 - 2 - 4))


if __name__ == "__main__":
    unittest.main()
