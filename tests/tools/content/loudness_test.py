import math
import unittest

import numpy as np

import content_test_support  # noqa: F401
import loudness

RATE = 22050


def tone(hertz, seconds, amplitude=1.0, phase=0.0):
    return amplitude * np.sin(2 * math.pi * hertz * np.arange(int(seconds * RATE)) / RATE + phase)


class LoudnessTest(unittest.TestCase):
    def test_a_full_scale_1_khz_tone_reads_minus_3_lufs_and_level_shifts_it_one_for_one(self):
        for amplitude_db in (0, -20, -40):
            with self.subTest(amplitude_db):
                samples = tone(997, 5, 10 ** (amplitude_db / 20))
                self.assertAlmostEqual(loudness.integrated(samples, RATE), amplitude_db - 3.01, delta=0.1)
                self.assertAlmostEqual(loudness.momentary_max(samples, RATE), amplitude_db - 3.01, delta=0.1)

    def test_the_gates_ignore_silence_and_quiet_passages(self):
        loud = tone(997, 4, 0.5)
        padded = np.concatenate((np.zeros(RATE * 4), loud, tone(997, 4, 0.005)))
        # Only the blocks across the two edges count part silence.
        self.assertAlmostEqual(loudness.integrated(padded, RATE), loudness.integrated(loud, RATE), delta=0.5)

    def test_a_short_sound_is_measured_in_a_window_of_silence(self):
        blip = tone(997, 0.1)
        self.assertAlmostEqual(loudness.momentary_max(blip, RATE), -3.01 + 10 * math.log10(0.1 / 0.4), delta=0.2)

    def test_loops_are_measured_round_the_seam(self):
        # A burst split across the wrap is one burst when the loop plays.
        loop = np.zeros(RATE * 2)
        burst = tone(997, 0.4)
        loop[-RATE // 5:] = burst[: RATE // 5]
        loop[: burst.size - RATE // 5] = burst[RATE // 5:]
        self.assertAlmostEqual(loudness.momentary_max(loop, RATE, loop=True), -3.01, delta=0.2)
        self.assertLess(loudness.momentary_max(loop, RATE), -5.5)

    def test_the_true_peak_finds_peaks_between_samples(self):
        # A quarter-rate tone sampled 45 degrees off its crests: samples at -3 dB, crests at 0.
        samples = tone(RATE / 4, 1, phase=math.pi / 4) * np.hanning(RATE)
        self.assertAlmostEqual(20 * math.log10(np.max(np.abs(samples))), -3.01, delta=0.01)
        self.assertAlmostEqual(loudness.true_peak(samples, RATE), 0.0, delta=0.1)

    def test_the_phone_high_pass_keeps_the_middle_and_drops_the_bass(self):
        cases = [(80, 30, 60), (150, 15, 30), (1000, -0.1, 0.1), (4000, -0.1, 0.1)]
        for hertz, least, most in cases:
            with self.subTest(hertz):
                samples = tone(hertz, 2)
                loss = loudness.momentary_max(samples, RATE) - loudness.momentary_max(
                    loudness.phone_highpass(samples, RATE), RATE)
                self.assertGreaterEqual(loss, least)
                self.assertLessEqual(loss, most)


if __name__ == "__main__":
    unittest.main()
