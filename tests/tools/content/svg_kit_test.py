import os
import tempfile
import unittest

import content_test_support  # noqa: F401
from palette import FILLS, outline, swatch
from svg_kit import BUTTON_DEPTH, BUTTON_MIN_SIZE, Drawing, button_pair
from svg_raster import load_picture


def brightness(rgb):
    return sum(rgb) / 3


def first_visible_row(image, column):
    return next(y for y in range(image.height) if image.getpixel((column, y))[3] == 255)


class SvgKitTest(unittest.TestCase):
    def test_outlines_are_darker_versions_of_their_fill(self):
        for name, fill in FILLS.items():
            with self.subTest(name):
                fill_rgb = [int(fill[i : i + 2], 16) for i in (1, 3, 5)]
                line = outline(fill)
                line_rgb = [int(line[i : i + 2], 16) for i in (1, 3, 5)]
                self.assertLess(brightness(line_rgb), brightness(fill_rgb) * 0.75)
                # Same hue: the strongest channel of a coloured fill stays the strongest.
                if max(fill_rgb) - min(fill_rgb) > 20:
                    self.assertEqual(line_rgb.index(max(line_rgb)), fill_rgb.index(max(fill_rgb)))

    def test_a_pressed_button_sits_lower_and_darker(self):
        with tempfile.TemporaryDirectory() as folder:
            normal_path, pressed_path = button_pair(os.path.join(folder, "ok"), "mint", 120, 96)
            normal, pressed = load_picture(normal_path), load_picture(pressed_path)
        self.assertEqual((normal.width, normal.height), (pressed.width, pressed.height))
        middle = normal.width // 2
        self.assertEqual(first_visible_row(pressed, middle) - first_visible_row(normal, middle), BUTTON_DEPTH)
        centre_y = normal.height // 2 + BUTTON_DEPTH
        self.assertLess(brightness(pressed.getpixel((middle + 20, centre_y))[:3]),
                        brightness(normal.getpixel((middle + 20, centre_y))[:3]))

    def test_buttons_smaller_than_a_finger_are_refused(self):
        with self.assertRaisesRegex(ValueError, str(BUTTON_MIN_SIZE)):
            Drawing(100, 100).button(0, 0, BUTTON_MIN_SIZE - 1, 100, "sky")
        with self.assertRaisesRegex(ValueError, "palette name"):
            swatch("neon")


if __name__ == "__main__":
    unittest.main()
