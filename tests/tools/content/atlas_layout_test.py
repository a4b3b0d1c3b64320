import unittest

import content_test_support  # noqa: F401
from atlas_layout import CLOCKWISE, COUNTER_CLOCKWISE, AtlasSettings, lay_out
from rgba import bleed_into_transparent, new_image


def patterned(width, height, border):
    """A picture whose visible pixels all differ, inside a transparent border."""
    image = new_image(width, height)
    for y in range(border, height - border):
        for x in range(border, width - border):
            image.putpixel((x, y), (x * 7 % 256, y * 11 % 256, (x + y) % 256, 255))
    return image


def stored_position(frame, column, row, rotation):
    """Where upright pixel (column, row) of a frame sits in the page, from the corner
    tables of the plist (stored clockwise) and skeleton atlas (counter-clockwise) formats."""
    if not frame.rotated:
        return frame.x + column, frame.y + row
    if rotation == CLOCKWISE:
        return frame.x + frame.height - 1 - row, frame.y + column
    return frame.x + row, frame.y + frame.width - 1 - column


class AtlasLayoutTest(unittest.TestCase):
    def pictures(self):
        # The wide and the tall strip make the packer turn one of them.
        return {"wide.png": patterned(124, 24, 2), "tall.png": patterned(26, 125, 3), "box.png": patterned(30, 30, 0)}

    def test_frames_hold_the_trimmed_pixels_in_both_turn_directions(self):
        for rotation in (CLOCKWISE, COUNTER_CLOCKWISE):
            with self.subTest(rotation=rotation):
                pictures = self.pictures()
                originals = {name: picture.copy() for name, picture in pictures.items()}
                page = lay_out(pictures, AtlasSettings(padding=2, extrude=1, rotation=rotation))
                self.assertTrue(any(frame.rotated for frame in page.frames))
                for frame in page.frames:
                    original = originals[frame.name]
                    for row in range(frame.height):
                        for column in range(frame.width):
                            expected = original.getpixel((frame.trim_x + column, frame.trim_y + row))
                            self.assertEqual(page.image.getpixel(stored_position(frame, column, row, rotation)),
                                             expected)

    def test_trimming_records_the_box_inside_the_original(self):
        page = lay_out({"tall.png": patterned(26, 125, 3), "box.png": patterned(30, 30, 0)}, AtlasSettings())
        frames = {frame.name: frame for frame in page.frames}
        tall = frames["tall.png"]
        self.assertEqual((tall.trim_x, tall.trim_y, tall.width, tall.height), (3, 3, 20, 119))
        self.assertEqual((tall.source_width, tall.source_height), (26, 125))
        box = frames["box.png"]
        self.assertEqual((box.trim_x, box.trim_y, box.width, box.height), (0, 0, 30, 30))
        untrimmed = lay_out({"tall.png": patterned(26, 125, 3)}, AtlasSettings(trim=False)).frames[0]
        self.assertEqual((untrimmed.trim_x, untrimmed.trim_y, untrimmed.width, untrimmed.height), (0, 0, 26, 125))

    def test_extruded_pixels_repeat_the_nearest_edge_pixel(self):
        extrude = 2
        page = lay_out(self.pictures(), AtlasSettings(padding=1, extrude=extrude, rotation=CLOCKWISE))
        for frame in page.frames:
            footprint_width, footprint_height = (frame.height, frame.width) if frame.rotated else (
                frame.width, frame.height)
            for y in range(frame.y - extrude, frame.y + footprint_height + extrude):
                for x in range(frame.x - extrude, frame.x + footprint_width + extrude):
                    inside_x = min(max(x, frame.x), frame.x + footprint_width - 1)
                    inside_y = min(max(y, frame.y), frame.y + footprint_height - 1)
                    self.assertEqual(page.image.getpixel((x, y)), page.image.getpixel((inside_x, inside_y)),
                                     (frame.name, x, y))

    def test_transparent_pixels_next_to_visible_ones_take_their_colour(self):
        image = new_image(3, 1)
        image.putpixel((1, 0), (200, 100, 50, 255))
        bled = bleed_into_transparent(image)
        self.assertEqual([bled.getpixel((x, 0)) for x in range(3)],
                         [(200, 100, 50, 0), (200, 100, 50, 255), (200, 100, 50, 0)])

    def test_a_fully_transparent_picture_keeps_one_pixel(self):
        page = lay_out({"empty.png": new_image(10, 8)}, AtlasSettings())
        frame = page.frames[0]
        self.assertEqual((frame.width, frame.height, frame.source_width, frame.source_height), (1, 1, 10, 8))


if __name__ == "__main__":
    unittest.main()
