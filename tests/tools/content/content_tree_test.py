"""Checks the tree the build made (BRAMBLO_CONTENT_DIR): it holds exactly the files its
manifest records, so that nothing else (build-system files, leftovers) ships with the game."""

import json
import os
import unittest


class ContentTreeTest(unittest.TestCase):
    def test_the_built_tree_holds_only_pipeline_outputs(self):
        content = os.environ.get("BRAMBLO_CONTENT_DIR")
        if not content:
            self.skipTest("BRAMBLO_CONTENT_DIR is not set (CTest sets it)")
        with open(content.rstrip(os.sep) + ".manifest.json", encoding="utf-8") as file:
            manifest = json.load(file)
        recorded = {path for task in manifest["tasks"].values() for path in task["outputs"]}
        found = set()
        for folder, _, files in os.walk(content):
            found |= {os.path.relpath(os.path.join(folder, name), content).replace(os.sep, "/") for name in files}
        self.assertEqual(sorted(found - recorded), [], "files the pipeline did not make")
        self.assertEqual(sorted(recorded - found), [], "recorded outputs that are missing")


if __name__ == "__main__":
    unittest.main()
