import unittest

import numpy as np

import content_test_support  # noqa: F401
import loudness
from sound_recipe import (EFFECT_LUFS, MUSIC_LUFS, TRUE_PEAK_CEILING, RecipeError, loop_samples, note_frequency,
                          parse_notes, render)
from synth import SAMPLE_RATE


def largest_step(samples):
    return float(np.max(np.abs(np.diff(samples))))


class NotesTest(unittest.TestCase):
    def test_note_names_give_equal_tempered_frequencies(self):
        cases = [("A4", 440.0), ("A5", 880.0), ("C4", 261.626), ("A#4", 466.164), ("Bb4", 466.164), ("C#-1", 8.662)]
        for name, hertz in cases:
            with self.subTest(name):
                self.assertAlmostEqual(note_frequency(name), hertz, places=3)

    def test_note_strings_give_beats_durations_and_chords(self):
        events, total = parse_notes("C4:1 E4+G4:0.5 r:0.5 | x:2", beats_per_bar=2)
        self.assertEqual(events, [(0.0, 1.0, ["C4"]), (1.0, 0.5, ["E4", "G4"]), (1.5, 0.5, []), (2.0, 2.0, ["x"])])
        self.assertEqual(total, 4.0)

    def test_malformed_note_strings_are_rejected(self):
        cases = [("C4", "needs a duration"), ("C4:fast", "not a number"), ("H4:1", "not a note name"),
                 ("C4:0", "positive"), ("C4:1 | C4:2", "bar 1")]
        for text, message in cases:
            with self.subTest(text):
                with self.assertRaisesRegex(RecipeError, message):
                    parse_notes(text, beats_per_bar=2)


class RenderTest(unittest.TestCase):
    def test_sounds_reach_their_loudness_target_under_the_peak_ceiling(self):
        hum = {"wave": "saw", "freq": 200, "length": 1.0, "level": 0.01}
        tune = {"loop": True, "music": True, "tempo": 120, "bars": 2,
                "tracks": [{"instrument": "marimba", "notes": "C5:1 E5:1 G5:2 | A5:2 G5:2"}]}
        click = {"wave": "noise", "length": 0.01, "attack": 0.003, "release": 0.005}
        cases = [("an effect", {"layers": [hum]}, loudness.momentary_max, EFFECT_LUFS),
                 ("music", tune, loudness.integrated, MUSIC_LUFS)]
        for name, recipe, meter, target in cases:
            with self.subTest(name):
                samples = render(recipe, name)
                self.assertAlmostEqual(meter(samples, SAMPLE_RATE, recipe.get("loop", False)), target, delta=0.05)
        samples = render({"layers": [click]}, "click")
        self.assertAlmostEqual(loudness.true_peak(samples, SAMPLE_RATE), TRUE_PEAK_CEILING - 0.5, delta=0.05)
        self.assertLess(loudness.momentary_max(samples, SAMPLE_RATE), EFFECT_LUFS - 3)

    def test_one_shots_start_where_they_are_heard_and_end_silent(self):
        late = {"layers": [{"wave": "saw", "freq": 200, "start": 0.2, "length": 0.2, "attack": 0}]}
        samples = render(late, "late")
        self.assertEqual(samples[0], 0.0)
        self.assertAlmostEqual(samples.size / SAMPLE_RATE, 0.2, delta=0.005)
        self.assertGreater(np.max(np.abs(samples[: int(0.005 * SAMPLE_RATE)])), 0.05)
        self.assertLess(abs(samples[-1]), 1e-3)

    def test_bells_keep_their_sidebands_below_the_alias_limit(self):
        # At C7 the bell's upper sidebands would fold back down as inharmonic whistles.
        bell = {"layers": [{"freq": 2093, "fm": [3.5, 0.9], "length": 0.5, "attack": 0.01}]}
        samples = render(bell, "bell")
        spectrum = np.abs(np.fft.rfft(samples * np.hanning(samples.size)))
        hertz = np.fft.rfftfreq(samples.size, 1 / SAMPLE_RATE)
        allowed = {round(abs(2093 * (1 + n * 3.5))) for n in range(-4, 5)}
        strong = hertz[spectrum > spectrum.max() * 1e-3]
        stray = [f for f in strong if min(abs(f - a) for a in allowed) > 30]
        self.assertEqual(stray, [])

    def test_loops_last_whole_beats_and_wrap_their_tails_without_a_jump(self):
        # The last note rings past the loop end: its tail must reappear at the start.
        recipe = {"loop": True, "tempo": 150, "beatsPerBar": 2, "bars": 1,
                  "tracks": [{"instrument": {"wave": "sine", "attack": 0.01, "decay": 0.3, "release": 0.3},
                              "notes": "C5:1 E5:1"}]}
        samples = render(recipe, "loop")
        self.assertEqual(len(samples), loop_samples(recipe))
        self.assertEqual(len(samples), round(2 * 60 / 150 * SAMPLE_RATE))
        self.assertGreater(abs(samples[1]), 0.01)
        self.assertLessEqual(abs(samples[0] - samples[-1]), largest_step(samples))

    def test_loop_layers_are_crossfaded_across_the_wrap(self):
        recipe = {"loop": True, "tempo": 120, "bars": 1, "layers": [{"wave": "noise", "lowpass": 500}]}
        samples = render(recipe, "hum")
        self.assertEqual(len(samples), SAMPLE_RATE * 2)
        self.assertLessEqual(abs(samples[0] - samples[-1]), largest_step(samples))
        self.assertGreater(np.max(np.abs(samples[:50])), 0.01)

    def test_repeated_layers_step_in_time_pitch_and_level(self):
        repeat = {"count": 3, "every": 0.2, "pitch": 12, "fade": 0.5}
        three = render({"layers": [{"freq": 440, "length": 0.1, "repeat": repeat}]}, "three")
        self.assertAlmostEqual(len(three) / SAMPLE_RATE, 0.5, places=2)
        second = three[int(0.2 * SAMPLE_RATE) : int(0.3 * SAMPLE_RATE)]
        crossings = int(np.sum((second[:-1] < 0) & (second[1:] >= 0)))
        self.assertIn(crossings, range(86, 91))  # one octave up: 880 Hz over 0.1 s
        first = three[: int(0.1 * SAMPLE_RATE)]
        self.assertAlmostEqual(np.max(np.abs(second)) / np.max(np.abs(first)), 0.5, places=1)

    def test_the_same_recipe_always_gives_the_same_samples(self):
        recipe = {"layers": [{"scatter": {"kind": "bubble", "density": 30}, "length": 0.4},
                             {"wave": "noise", "length": 0.2}]}
        self.assertTrue(np.array_equal(render(recipe, "pour"), render(recipe, "pour")))
        self.assertFalse(np.array_equal(render(recipe, "pour"), render(recipe, "other pour")))

    def test_faulty_recipes_say_what_is_wrong(self):
        cases = [
            ({"layers": [{"freq": 440, "length": 0.1}], "gain": -6}, "unknown field"),
            ({}, "neither layers nor tracks"),
            ({"layers": [{"freq": 440}]}, "'length'"),
            ({"layers": [{"wave": "organ", "length": 0.1}]}, "wave 'organ'"),
            ({"layers": [{"length": 0.1, "pitch": 3}]}, "unknown voice field"),
            ({"layers": [{"freq": 440, "length": 0.1, "level": 0}]}, "silent"),
            ({"layers": [{"freq": 440, "length": 0.1, "repeat": {"count": 2}}]}, "'repeat' must be"),
            ({"layers": [{"length": 0.1, "scatter": {"kind": "grain", "dens": 3}}]}, "unknown scatter field"),
            ({"tracks": [{"instrument": "bell", "notes": "C4:1"}]}, "tempo"),
            ({"tempo": 90, "tracks": [{"instrument": "tuba", "notes": "C4:1"}]}, "instrument 'tuba'"),
            ({"loop": True, "tempo": 90, "bars": 1, "tracks": [{"instrument": "bell", "notes": "C4:3"}]},
             "the loop is 4"),
            ({"loop": True, "tempo": 90, "layers": [{"freq": 440}]}, "bars"),
        ]
        for recipe, message in cases:
            with self.subTest(message):
                with self.assertRaisesRegex(RecipeError, message):
                    render(recipe, "faulty")


if __name__ == "__main__":
    unittest.main()
