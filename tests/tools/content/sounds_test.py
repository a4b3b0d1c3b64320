"""Checks the built sounds against the game's two sound tables and the house rules,
measured as a listener hears them: every id has its file, effects are short and
start at once, every sound sits at its loudness target under the peak ceiling and
still carries through a phone's speaker, effects can be told apart, music has
room to breathe and loops wrap without a click or a fade."""

import os
import tempfile
import unittest

import numpy as np

from content_test_support import CONTENT_SOURCE  # first: it puts the tools on the path
import loudness
from pipeline import build
from sound_fingerprint import closest_pairs, fingerprint
from sound_levels import decode, measure
from sound_recipe import EFFECT_LUFS, MUSIC_LUFS, TRUE_PEAK_CEILING
from sound_step import read_recipes

MAIN_SOUNDS = [
    "music_mian", "music_play", "effect_automaticmixerworking", "effect_beginbutton", "effect_button",
    "effect_countdown", "effect_cutfruit", "effect_eat", "effect_firework", "effect_fruitfallin", "effect_go",
    "effect_great", "effect_handbeatermix", "effect_jacksup", "effect_kickegg", "effect_ladlejam", "effect_logo",
    "effect_lose", "effect_machinebutton", "effect_machineworking", "effect_makeicescream", "effect_openfridge",
    "effect_pitchon", "effect_pourbatter", "effect_pouringicecreampowder", "effect_pouringjam", "effect_pouringwater",
    "effect_progressbargrow", "effect_propsputright", "effect_ready", "effect_spillsuger", "effect_sweeplight",
    "effect_takeprops", "game_start_btn", "item_jacksdown", "item_machineindicatormove",
    "item_nextaddfruitbuttonapper", "item_welldone", "effect_ornamentfall", "menuframe_camera", "effect_chui",
    "effect_cry", "effect_daomianfen", "effect_girl_eat", "effect_kaoxiangbutton", "effect_kaoxiangworking",
    "effect_laugh", "effect_liukoushui", "effect_logo", "effect_liukoushui", "effect_zhizhenmove",
    "effect_kaoxiangmen", "effect_loading_tantiao", "effect_daobingkuai", "effect_daoguojiang", "effect_daonaixifen",
    "effect_daorubingsha", "effect_daorunaixi", "effect_henaixi", "effect_jiaoban", "effect_jiaobankaiguan",
    "effect_jiaobanout", "effect_jiaobanwancheng", "effect_jinglingfeiru", "effect_kaigaizi", "effect_kongpingzi",
    "effect_logochuxian", "effect_tianjiaguojiang", "effect_xuanbeizi", "effect_yaoguojiang", "effect_logomofa",
]
MAIN_MUSIC_IDS = {0, 1}
MINIGAME_SOUNDS = [  # (file, music flag) by mini-game sound id
    ("catmiaomiao", False), ("coin1", False), ("coin2", False), ("decreasetime", False), ("increasetime", False),
    ("escape", False), ("hit1", False), ("hit2", False), ("hit3", False), ("hit4", False), ("hitmouse", False),
    ("rope", True), ("button", False), ("321", False), ("go", False), ("damage", False), ("junk", False),
    ("catbg", True), ("fishbg", True), ("mousebg", True), ("gamewin", True), ("gameover", True),
]
REEL = "rope"  # the fishing reel plays on the music channel but sounds as an effect
EFFECT_SECONDS = (0.05, 2.5)
TYPICAL_EFFECT_SECONDS = 1.5
ONSET_SECONDS = 0.001
ONSET_MAX_FRACTION = 0.25  # of the peak: a click starts at full level
WRAP_PERCENTILE = 0.995
EFFECT_TOLERANCE_LU = 2.0
MUSIC_TOLERANCE_LU = 0.5
CODEC_PEAK_MARGIN_DB = 0.1
LEADING_SILENCE_MAX = 0.04  # seconds: later than this, a sound seems to lag the tap
HIGHPASS_LOSS_MAX = 6.0  # LU lost behind 300 Hz: more, and a phone speaker barely plays it
MAIN_MUSIC_SECONDS = (60.0, 90.0)
MINIGAME_MUSIC_SECONDS = 30.0
SECTION_LIKENESS_MAX = 0.8  # correlation of a track's two halves: above, it repeats itself
SEAM_DROP_MAX_LU = 10.0  # the last 400 ms before a seam against the whole loop
DISTINCT_MIN = 6.0  # fingerprint distance under which two effects sound alike
MEANT_ALIKE = {  # pairs of effects that play the same kind of event
    frozenset({"Sound/android/effect_daoguojiang.ogg", "Sound/android/effect_pouringjam.ogg"}),  # jam pours
    frozenset({"Sound/android/effect_jiaobankaiguan.ogg", "Sound/android/effect_jiaobanout.ogg"}),  # the motor up, down
}


def main_path(name):
    return f"Sound/android/{name}.ogg"


def minigame_path(name):
    return f"Minigames/Sound/{name}.ogg"


class SoundsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = None
        cls.content = os.environ.get("BRAMBLO_CONTENT_DIR")
        if not cls.content or not os.path.isdir(cls.content):
            # Run by hand without a build tree: build the content here.
            cls.scratch = tempfile.TemporaryDirectory()
            cls.content = os.path.join(cls.scratch.name, "content")
            report = build(CONTENT_SOURCE, cls.content, cls.content + ".manifest.json", os.cpu_count() or 1)
            assert not report.errors, report.errors
        cls.recipes = read_recipes(CONTENT_SOURCE)
        cls.decoded = {}

    @classmethod
    def tearDownClass(cls):
        if cls.scratch:
            cls.scratch.cleanup()

    def samples(self, path):
        if path not in self.decoded:
            self.decoded[path] = decode(os.path.join(self.content, path))
        return self.decoded[path]

    def music_paths(self):
        paths = [main_path(MAIN_SOUNDS[i]) for i in sorted(MAIN_MUSIC_IDS)]
        return paths + [minigame_path(name) for name, music in MINIGAME_SOUNDS if music and name != REEL]

    def effect_paths(self):
        paths = {main_path(name) for index, name in enumerate(MAIN_SOUNDS) if index not in MAIN_MUSIC_IDS}
        paths |= {minigame_path(name) for name, music in MINIGAME_SOUNDS if not music}
        return sorted(path for path in paths if not self.recipes[path].get("loop"))

    def test_every_id_of_both_tables_has_its_file_and_nothing_else_is_made(self):
        self.assertEqual(len(MAIN_SOUNDS), 71)
        self.assertEqual(len(MINIGAME_SOUNDS), 22)
        wanted = {main_path(name) for name in MAIN_SOUNDS} | {minigame_path(name) for name, _ in MINIGAME_SOUNDS}
        for path in sorted(wanted):
            with self.subTest(path):
                self.assertTrue(os.path.isfile(os.path.join(self.content, path)), "missing")
                rate, samples = self.samples(path)
                self.assertGreater(len(samples), rate // 20)
        self.assertEqual(set(self.recipes), wanted)
        self.assertEqual({path for path, recipe in self.recipes.items() if recipe.get("music")},
                         set(self.music_paths()))

    def test_effects_are_short_and_start_at_once_but_gently(self):
        lengths = []
        for path in self.effect_paths():
            with self.subTest(path):
                rate, samples = self.samples(path)
                seconds = len(samples) / rate
                lengths.append(seconds)
                self.assertGreaterEqual(seconds, EFFECT_SECONDS[0])
                self.assertLessEqual(seconds, EFFECT_SECONDS[1])
                peak = np.max(np.abs(samples))
                onset = samples[: int(ONSET_SECONDS * rate)]
                self.assertLess(np.sqrt(np.mean(onset * onset)), ONSET_MAX_FRACTION * peak)
                lead = measure(samples, rate, self.recipes[path])["leading"]
                self.assertLessEqual(lead, LEADING_SILENCE_MAX, f"starts {lead * 1000:.0f} ms late")
        lengths.sort()
        self.assertLessEqual(lengths[len(lengths) // 2], TYPICAL_EFFECT_SECONDS)

    def test_every_sound_is_at_its_loudness_under_the_ceiling_and_carries_on_a_phone(self):
        for path, recipe in sorted(self.recipes.items()):
            with self.subTest(path):
                rate, samples = self.samples(path)
                figures = measure(samples, rate, recipe)
                target, tolerance = (MUSIC_LUFS, MUSIC_TOLERANCE_LU) if recipe.get("music") else \
                    (EFFECT_LUFS, EFFECT_TOLERANCE_LU)
                self.assertLessEqual(abs(figures["loudness"] - target), tolerance,
                                     f"loudness {figures['loudness']:.1f} LUFS, not {target:g}")
                self.assertLessEqual(figures["true_peak"], TRUE_PEAK_CEILING + CODEC_PEAK_MARGIN_DB,
                                     f"true peak {figures['true_peak']:.2f} dBTP")
                self.assertLessEqual(figures["highpass_loss"], HIGHPASS_LOSS_MAX,
                                     f"loses {figures['highpass_loss']:.1f} LU behind a 300 Hz high-pass")

    def test_effects_can_be_told_apart(self):
        prints = {}
        for path, recipe in self.recipes.items():
            if not recipe.get("music"):
                rate, samples = self.samples(path)
                prints[path] = fingerprint(samples, rate)
        alike = [f"{one} ~ {other}: {gap:.2f}" for gap, one, other in closest_pairs(prints)
                 if gap < DISTINCT_MIN and frozenset({one, other}) not in MEANT_ALIKE]
        self.assertEqual(alike, [])

    def test_music_lasts_long_enough_to_have_form(self):
        main_music = {main_path(MAIN_SOUNDS[i]) for i in MAIN_MUSIC_IDS}
        for path in self.music_paths():
            with self.subTest(path):
                rate, samples = self.samples(path)
                seconds = samples.size / rate
                if path in main_music:
                    self.assertGreaterEqual(seconds, MAIN_MUSIC_SECONDS[0])
                    self.assertLessEqual(seconds, MAIN_MUSIC_SECONDS[1])
                    half = samples.size // 2
                    likeness = np.corrcoef(samples[:half], samples[half:2 * half])[0, 1]
                    self.assertLess(likeness, SECTION_LIKENESS_MAX, "the second half repeats the first")
                else:
                    self.assertGreaterEqual(seconds, MINIGAME_MUSIC_SECONDS)

    def test_loops_last_whole_beats_and_wrap_without_a_click(self):
        loops = sorted(path for path, recipe in self.recipes.items() if recipe.get("loop"))
        self.assertGreaterEqual(len(loops), 8)
        for path in loops:
            with self.subTest(path):
                recipe = self.recipes[path]
                rate, samples = self.samples(path)
                beats = recipe["bars"] * recipe.get("beatsPerBar", 4)
                self.assertEqual(len(samples), round(beats * 60 / recipe["tempo"] * rate))
                typical = np.quantile(np.abs(np.diff(samples)), WRAP_PERCENTILE)
                self.assertLessEqual(abs(samples[0] - samples[-1]), typical)
                window = int(loudness.MOMENTARY * rate)
                ending = loudness.momentary_max(samples[-window:], rate)
                whole = loudness.integrated(samples, rate, loop=True)
                self.assertGreaterEqual(ending, whole - SEAM_DROP_MAX_LU, f"fades to {ending:.1f} LUFS before the seam")


if __name__ == "__main__":
    unittest.main()
