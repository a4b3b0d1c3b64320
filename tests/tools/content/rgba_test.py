import os
import random
import struct
import subprocess
import tempfile
import unittest
import zlib

import content_test_support  # noqa: F401
from PIL import Image
from rgba import PngError, read_png, write_png


def chunk(kind, payload):
    return struct.pack(">I", len(payload)) + kind + payload + struct.pack(">I", zlib.crc32(kind + payload))


def png_of(width, height, colour_type, rows, extra_chunks=b""):
    """A hand-made PNG whose rows use filter None."""
    header = struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0)
    data = b"".join(b"\0" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + extra_chunks + chunk(b"IDAT", zlib.compress(data))
            + chunk(b"IEND", b""))


class RgbaTest(unittest.TestCase):
    def test_round_trip_keeps_every_pixel_and_gives_the_same_bytes_again(self):
        rng = random.Random(7)
        for width, height in [(1, 1), (3, 5), (64, 17)]:
            # Straight alpha: colour under alpha 0 must come back too.
            pixels = bytes(rng.randrange(256) if rng.random() < 0.5 else 0 for _ in range(width * height * 4))
            image = Image.frombytes("RGBA", (width, height), pixels)
            encoded = write_png(image)
            decoded = read_png(encoded)
            self.assertEqual((decoded.width, decoded.height), (width, height))
            self.assertEqual(decoded.tobytes(), pixels)
            self.assertEqual(write_png(Image.frombytes("RGBA", (width, height), pixels)), encoded)

    def test_reads_pictures_from_another_encoder(self):
        # rsvg-convert's encoder uses the Sub, Up, Average and Paeth filters.
        svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30">'
               '<rect width="20" height="30" fill="#ff0000"/><rect x="20" width="20" height="15" fill="#0000ff"/>'
               '<circle cx="30" cy="22" r="6" fill="#00ff00" fill-opacity="0.5"/></svg>')
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "a.svg")
            with open(path, "w") as file:
                file.write(svg)
            data = subprocess.run(["rsvg-convert", path], capture_output=True, check=True).stdout
        image = read_png(data)
        self.assertEqual((image.width, image.height), (40, 30))
        self.assertEqual(image.getpixel((5, 5)), (255, 0, 0, 255))
        self.assertEqual(image.getpixel((35, 2)), (0, 0, 255, 255))
        self.assertEqual(image.getpixel((22, 27)), (0, 0, 0, 0))
        red, green, blue, alpha = image.getpixel((30, 22))
        self.assertEqual((red, green, blue), (0, 255, 0))
        # Half opaque; the rasteriser may round its coverage either way.
        self.assertAlmostEqual(alpha, 128, delta=16)

    def test_converts_other_colour_types_to_rgba(self):
        cases = [
            ("grey", png_of(2, 1, 0, [bytes([0, 200])]), [(0, 0, 0, 255), (200, 200, 200, 255)]),
            ("grey+alpha", png_of(1, 1, 4, [bytes([90, 40])]), [(90, 90, 90, 40)]),
            ("rgb", png_of(1, 1, 2, [bytes([1, 2, 3])]), [(1, 2, 3, 255)]),
            ("palette", png_of(2, 1, 3, [bytes([1, 0])], chunk(b"PLTE", bytes([9, 8, 7, 4, 5, 6]))
                               + chunk(b"tRNS", bytes([0]))), [(4, 5, 6, 255), (9, 8, 7, 0)]),
        ]
        for name, data, expected in cases:
            with self.subTest(name):
                image = read_png(data)
                self.assertEqual([image.getpixel((x, 0)) for x in range(image.width)], expected)

    def test_broken_files_raise_an_error_naming_the_file(self):
        good = write_png(Image.new("RGBA", (2, 2)))
        crc_broken = bytearray(good)
        crc_broken[30] ^= 0xFF
        cases = [
            ("not a png", b"GIF89a...."),
            ("truncated", good[: len(good) - 20]),
            ("bad crc", bytes(crc_broken)),
        ]
        for name, data in cases:
            with self.subTest(name):
                with self.assertRaisesRegex(PngError, "^broken.png: "):
                    read_png(data, "broken.png")


if __name__ == "__main__":
    unittest.main()
