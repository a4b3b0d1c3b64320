"""Checks the built sounds against the game's two sound tables and the house rules:
every id has its file, effects are short and soft, loops last whole beats and wrap
without a click."""

import json
import os
import tempfile
import unittest

from content_test_support import CONTENT_SOURCE, decode_ogg
from pipeline import build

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
FULL_SCALE = 32768
EFFECT_PEAK_DB = (-9.0, -3.0)
MUSIC_PEAK_MAX_DB = -9.0
EFFECT_SECONDS = (0.05, 2.5)
TYPICAL_EFFECT_SECONDS = 1.5
ONSET_SECONDS = 0.001
ONSET_MAX_FRACTION = 0.25  # of the peak: a click starts at full level
WRAP_PERCENTILE = 0.995


def decibels(sample):
    import math

    return 20 * math.log10(max(abs(sample), 1) / FULL_SCALE)


def recipes():
    found = {}
    folder = os.path.join(CONTENT_SOURCE, "sounds")
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), encoding="utf-8") as file:
            found.update({path: recipe for path, recipe in json.load(file).items() if path.endswith(".ogg")})
    return found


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
        cls.recipes = recipes()
        cls.decoded = {}

    @classmethod
    def tearDownClass(cls):
        if cls.scratch:
            cls.scratch.cleanup()

    def samples(self, path):
        if path not in self.decoded:
            self.decoded[path] = decode_ogg(os.path.join(self.content, path))
        return self.decoded[path]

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

    def test_effects_are_short_soft_and_start_gently(self):
        lengths = []
        for path in self.effect_paths():
            with self.subTest(path):
                rate, samples = self.samples(path)
                seconds = len(samples) / rate
                lengths.append(seconds)
                self.assertGreaterEqual(seconds, EFFECT_SECONDS[0])
                self.assertLessEqual(seconds, EFFECT_SECONDS[1])
                peak = abs(max(samples, key=abs))
                self.assertGreaterEqual(decibels(peak), EFFECT_PEAK_DB[0])
                self.assertLessEqual(decibels(peak), EFFECT_PEAK_DB[1])
                onset = samples[: int(ONSET_SECONDS * rate)]
                onset_rms = (sum(s * s for s in onset) / len(onset)) ** 0.5
                self.assertLess(onset_rms, ONSET_MAX_FRACTION * peak)
        lengths.sort()
        self.assertLessEqual(lengths[len(lengths) // 2], TYPICAL_EFFECT_SECONDS)

    def test_music_is_quieter_than_the_effects(self):
        music = [main_path(MAIN_SOUNDS[i]) for i in sorted(MAIN_MUSIC_IDS)]
        music += [minigame_path(name) for name, flag in MINIGAME_SOUNDS if flag]
        for path in music:
            with self.subTest(path):
                self.assertTrue(self.recipes[path].get("loop"), "music must loop")
                _, samples = self.samples(path)
                self.assertLessEqual(decibels(max(samples, key=abs)), MUSIC_PEAK_MAX_DB)

    def test_loops_last_whole_beats_and_wrap_without_a_click(self):
        loops = sorted(path for path, recipe in self.recipes.items() if recipe.get("loop"))
        self.assertGreaterEqual(len(loops), 8)
        for path in loops:
            with self.subTest(path):
                recipe = self.recipes[path]
                rate, samples = self.samples(path)
                beats = recipe["bars"] * recipe.get("beatsPerBar", 4)
                self.assertEqual(len(samples), round(beats * 60 / recipe["tempo"] * rate))
                steps = sorted(abs(b - a) for a, b in zip(samples, samples[1:]))
                typical = steps[int(len(steps) * WRAP_PERCENTILE)]
                self.assertLessEqual(abs(samples[0] - samples[-1]), typical)


if __name__ == "__main__":
    unittest.main()
