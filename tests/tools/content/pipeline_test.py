import filecmp
import hashlib
import json
import os
import plistlib
import shutil
import tempfile
import unittest

from PIL import Image

from content_test_support import FIXTURES
from build import main
from pipeline import build

SOURCE = os.path.join(FIXTURES, "source")
OUTPUTS = sorted([
    "Ani/dot.atlas", "Ani/dot.json", "Ani/dot.png",
    "Config/Table.json",
    "Particles/spark.plist",
    "Shaders/Plain.fsh",
    "Sound/beep.ogg", "Sound/loop.ogg",
    "UI/Fruit/fruit.plist", "UI/Fruit/fruit.png",
    "UI/Layout.json",
    "UI/pear.png",
])


def numbers(text):
    """The integers of a plist geometry string such as "{{1,2},{3,4}}"."""
    return [int(value) for value in text.replace("{", "").replace("}", "").split(",")]


def read_skeleton_atlas(path):
    """(page file name, {region: (x, y, width, height, rotated)}) of a one-page skeleton atlas."""
    with open(path, encoding="utf-8") as file:
        lines = [line.rstrip("\n") for line in file if line.strip()]
    regions, name = {}, None
    for line in lines[5:]:
        if not line.startswith(" "):
            name = line
            regions[name] = {}
            continue
        key, value = line.strip().split(": ")
        regions[name][key] = value
    return lines[0], {name: (*numbers(fields["xy"]), *numbers(fields["size"]), fields["rotate"] == "true")
                      for name, fields in regions.items()}


def tree(root):
    found = []
    for folder, _, files in os.walk(root):
        found += [os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/") for name in files]
    return sorted(found)


def edit(path, old, new):
    with open(path, encoding="utf-8") as file:
        text = file.read()
    assert old in text, f"{old!r} not in {path}"
    with open(path, "w", encoding="utf-8") as file:
        file.write(text.replace(old, new))


class PipelineTest(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory()
        self.source = os.path.join(self.scratch.name, "source")
        shutil.copytree(SOURCE, self.source)
        self.out = os.path.join(self.scratch.name, "out")

    def tearDown(self):
        self.scratch.cleanup()

    def build(self, out=None, jobs=2):
        out = out or self.out
        return build(self.source, out, out + ".manifest.json", jobs)

    def contents(self):
        """{output: digest of its bytes}; modification times may not move within a clock tick."""
        digests = {}
        for path in tree(self.out):
            with open(os.path.join(self.out, path), "rb") as file:
                digests[path] = hashlib.sha256(file.read()).hexdigest()
        return digests

    def test_every_kind_lands_at_its_run_time_path(self):
        report = self.build()
        self.assertEqual(report.errors, [])
        self.assertEqual(tree(self.out), OUTPUTS)
        self.assertEqual(len(report.built), 9)

    def test_an_atlas_packs_the_loose_pictures_it_names_texel_for_texel_and_they_stay_loose(self):
        with open(os.path.join(self.source, "pictures", "pieces.json"), "w", encoding="utf-8") as file:
            json.dump({"UI/Pieces/dot.png": "art/pieces/dot.svg", "UI/Pieces/bar.png": "art/pieces/bar.svg"}, file)
        edit(os.path.join(self.source, "atlases", "fruit.json"), '"pictures"', '"files": ["UI/Pieces/*.png"], "pictures"')
        report = self.build()
        self.assertEqual(report.errors, [])
        with open(os.path.join(self.out, "UI/Fruit/fruit.plist"), "rb") as file:
            frames = plistlib.load(file)["frames"]
        self.assertEqual(sorted(name for name in frames if "/" in name), ["UI/Pieces/bar.png", "UI/Pieces/dot.png"])
        page = Image.open(os.path.join(self.out, "UI/Fruit/fruit.png")).convert("RGBA")
        for name in ("UI/Pieces/bar.png", "UI/Pieces/dot.png"):
            with self.subTest(name):
                frame = frames[name]
                self.assertFalse(frame["rotated"])
                x, y, width, height = numbers(frame["frame"])
                trim_x, trim_y, _, _ = numbers(frame["sourceColorRect"])
                loose = Image.open(os.path.join(self.out, name)).convert("RGBA")
                self.assertEqual(numbers(frame["sourceSize"]), list(loose.size))
                self.assertEqual(page.crop((x, y, x + width, y + height)).tobytes(),
                                 loose.crop((trim_x, trim_y, trim_x + width, trim_y + height)).tobytes())
                # Every visible texel is stored with a transparent one round it, where the file has one.
                visible = loose.getchannel("A").getbbox()
                self.assertEqual((trim_x, trim_y, trim_x + width, trim_y + height),
                                 (max(visible[0] - 1, 0), max(visible[1] - 1, 0),
                                  min(visible[2] + 1, loose.width), min(visible[3] + 1, loose.height)))

    def test_skeletons_naming_one_page_share_it_each_region_as_on_a_page_of_its_own(self):
        self.assertEqual(self.build().errors, [])
        own_page = Image.open(os.path.join(self.out, "Ani/dot.png")).convert("RGBA")
        _, own_regions = read_skeleton_atlas(os.path.join(self.out, "Ani/dot.atlas"))
        edit(os.path.join(self.source, "skeletons", "dot.py"), 'art=["art/pieces/*.svg"]',
             'art=["art/pieces/*.svg"], page="Ani/shared.png"')
        with open(os.path.join(self.source, "skeletons", "pear.py"), "w", encoding="utf-8") as file:
            file.write('from skeleton_builder import Skeleton\n\n'
                       'skeleton = Skeleton("pear", art=["art/fruit/*.svg"], page="Ani/shared.png")\n'
                       'skeleton.sprite("pear", "root")\n')
        report = self.build()
        self.assertEqual(report.errors, [])
        self.assertNotIn("Ani/dot.png", tree(self.out))
        shared = Image.open(os.path.join(self.out, "Ani/shared.png")).convert("RGBA")
        page_of = {}
        for name, regions in (("dot", own_regions), ("pear", None)):
            page_of[name], shared_regions = read_skeleton_atlas(os.path.join(self.out, f"Ani/{name}.atlas"))
            self.assertEqual(page_of[name], "shared.png")
            if regions is None:
                self.assertEqual(sorted(shared_regions), ["apple", "pear"])
                continue
            self.assertEqual(sorted(shared_regions), sorted(regions))
            for region, (x, y, width, height, rotated) in regions.items():
                with self.subTest(region=region):
                    sx, sy, swidth, sheight, srotated = shared_regions[region]
                    self.assertEqual((swidth, sheight, srotated), (width, height, rotated))
                    footprint = (height, width) if rotated else (width, height)
                    self.assertEqual(shared.crop((sx - 1, sy - 1, sx + footprint[0] + 1, sy + footprint[1] + 1)).tobytes(),
                                     own_page.crop((x - 1, y - 1, x + footprint[0] + 1, y + footprint[1] + 1)).tobytes(),
                                     "the region and its extruded edge")

    def test_two_builds_give_the_same_bytes_whatever_the_worker_count(self):
        self.build(jobs=1)
        other = os.path.join(self.scratch.name, "other")
        self.build(other, jobs=2)
        self.assertEqual(tree(other), OUTPUTS)
        _, mismatched, errors = filecmp.cmpfiles(self.out, other, OUTPUTS, shallow=False)
        self.assertEqual((mismatched, errors), ([], []))

    def test_only_changed_sources_rebuild(self):
        self.build()
        before = self.contents()
        second = self.build()
        self.assertEqual((second.built, second.current), ([], 9))
        # Touching without changing the bytes rebuilds nothing: the key is the content.
        os.utime(os.path.join(self.source, "art/fruit/apple.svg"))
        self.assertEqual(self.build().built, [])
        edit(os.path.join(self.source, "art/fruit/apple.svg"), "#b9e58a", "#ff9db0")
        third = self.build()
        self.assertEqual(third.built, ["atlas UI/Fruit/fruit.plist"])
        changed = {path for path, digest in self.contents().items() if before[path] != digest}
        self.assertEqual(changed, {"UI/Fruit/fruit.png"}, "the new colour is on the page; the frames stay")

    def test_a_shared_source_rebuilds_every_output_made_from_it(self):
        self.build()
        edit(os.path.join(self.source, "art/fruit/pear.svg"), "#ffe48a", "#a9dcff")
        self.assertEqual(sorted(self.build().built), ["atlas UI/Fruit/fruit.plist", "picture UI/pear.png"])

    def test_editing_one_recipe_resynthesises_only_that_sound(self):
        self.build()
        edit(os.path.join(self.source, "sounds/few.json"), '"freq": 880', '"freq": 660')
        self.assertEqual(self.build().built, ["sound Sound/beep.ogg"])

    def test_a_deleted_or_damaged_output_is_rebuilt(self):
        self.build()
        os.remove(os.path.join(self.out, "Ani/dot.png"))
        with open(os.path.join(self.out, "Config/Table.json"), "a") as file:
            file.write(" ")
        self.assertEqual(sorted(self.build().built), ["copy Config/Table.json", "skeleton Ani/dot.json"])
        self.assertEqual(tree(self.out), OUTPUTS)

    def test_outputs_of_removed_sources_are_removed(self):
        self.build()
        os.remove(os.path.join(self.source, "pictures/loose.json"))
        os.remove(os.path.join(self.source, "layouts/UI/Layout.json"))
        report = self.build()
        self.assertEqual(report.removed, ["UI/Layout.json", "UI/pear.png"])
        self.assertEqual(tree(self.out), sorted(set(OUTPUTS) - {"UI/Layout.json", "UI/pear.png"}))

    def test_bad_content_fails_with_the_file_and_the_field(self):
        cases = [
            ("config/Table.json", '{"rows"', '{rows', "config/Table.json: invalid JSON"),
            ("atlases/fruit.json", '"pictures"', '"padd": 1, "pictures"', "unknown field(s) padd"),
            ("atlases/fruit.json", "art/fruit/*.svg", "art/veg/*.svg", "'art/veg/*.svg' matches no file"),
            ("pictures/loose.json", "art/fruit/pear.svg", "art/pear.svg", "source 'art/pear.svg' does not exist"),
            ("atlases/fruit.json", '"pictures"', '"files": ["UI/plum.png"], "pictures"',
             "'UI/plum.png' matches no loose picture"),
            ("skeletons/dot.py", 'skeleton.sprite("dot", "dot")', 'skeleton.sprite("dot", "spot")',
             "skeletons/dot.py:5: SkeletonError: slot 'dot': bone 'spot' is not defined"),
            ("particles/spark.json", '"lifespan": 0.5', '"lifespan": 0', "particles/spark.json: field 'lifespan'"),
            ("sounds/few.json", '"length": 0.08', '"length": 0', "'Sound/beep.ogg': voice field 'length'"),
        ]
        for path, old, new, message in cases:
            with self.subTest(path=path, message=message):
                shutil.rmtree(self.source)
                shutil.copytree(SOURCE, self.source)
                edit(os.path.join(self.source, path), old, new)
                report = self.build(jobs=1)
                self.assertEqual(len(report.errors), 1, report.errors)
                self.assertIn(message, report.errors[0])

    def test_the_command_line_reports_failure_in_its_exit_status(self):
        self.assertEqual(main(["--source", self.source, "--out", self.out]), 0)
        edit(os.path.join(self.source, "config/Table.json"), '{"rows"', "{rows")
        self.assertEqual(main(["--source", self.source, "--out", self.out, "--jobs", "1"]), 1)


if __name__ == "__main__":
    unittest.main()
