import math
import unittest

import numpy as np

import content_test_support  # noqa: F401
from sound_fingerprint import closest_pairs, distance, fingerprint

RATE = 22050


def noise(seconds, seed=1):
    return np.random.default_rng(seed).standard_normal(int(seconds * RATE)) * 0.1


def pulsing(samples, hertz):
    times = np.arange(samples.size) / RATE
    return samples * (0.5 + 0.5 * np.cos(2 * math.pi * hertz * times)) ** 2


def tone(hertz, seconds):
    return 0.3 * np.sin(2 * math.pi * hertz * np.arange(int(seconds * RATE)) / RATE)


class FingerprintTest(unittest.TestCase):
    def test_what_a_listener_confuses_is_close_and_what_they_tell_apart_is_far(self):
        shhh = fingerprint(noise(1.0), RATE)
        cases = [("the same sound quieter", noise(1.0) * 0.1, 0.0, 0.01),
                 ("other noise of the same kind", noise(1.0, seed=2), 0.0, 2.0),
                 ("the same noise pulsing 6 times a second", pulsing(noise(1.0), 6), 6.0, math.inf),
                 ("a tone", tone(800, 1.0), 10.0, math.inf),
                 ("four times as long", noise(4.0), 1.9, math.inf)]
        for name, samples, least, most in cases:
            with self.subTest(name):
                gap = distance(shhh, fingerprint(samples, RATE))
                self.assertGreaterEqual(gap, least)
                self.assertLessEqual(gap, most)

    def test_pairs_come_closest_first(self):
        prints = {"low": fingerprint(tone(300, 0.5), RATE), "high": fingerprint(tone(2400, 0.5), RATE),
                  "low too": fingerprint(tone(320, 0.5), RATE)}
        self.assertEqual([set(pair[1:]) for pair in closest_pairs(prints)][0], {"low", "low too"})


if __name__ == "__main__":
    unittest.main()
