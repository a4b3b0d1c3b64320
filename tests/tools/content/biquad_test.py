import unittest

import numpy as np

import content_test_support  # noqa: F401
import biquad


def direct(samples, b, a):
    x1 = x2 = y1 = y2 = 0.0
    out = []
    for x0 in samples:
        y0 = b[0] * x0 + b[1] * x1 + b[2] * x2 - a[1] * y1 - a[2] * y2
        x2, x1, y2, y1 = x1, x0, y1, y0
        out.append(y0)
    return np.array(out)


class BiquadTest(unittest.TestCase):
    def test_the_block_recursion_matches_the_sample_by_sample_one(self):
        # Lengths round a block and over several levels of blocks; sharp and slow poles.
        noise = np.random.default_rng(3).standard_normal(5000)
        designs = [("lowpass", 500, 0.7071), ("highpass", 38, 0.5), ("bandpass", 420, 12), ("lowpass", 9000, 0.7071)]
        for kind, hertz, q in designs:
            b, a = biquad.design(kind, hertz, 22050, q)
            for count in (1, 15, 16, 17, 4099):
                with self.subTest(kind=kind, count=count):
                    np.testing.assert_allclose(biquad.apply(noise[:count], b, a), direct(noise[:count], b, a),
                                               rtol=0, atol=1e-10)

    def test_an_unknown_filter_kind_is_refused(self):
        with self.assertRaisesRegex(ValueError, "notch"):
            biquad.design("notch", 1000, 22050)


if __name__ == "__main__":
    unittest.main()
