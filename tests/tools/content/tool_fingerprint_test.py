import os
import tempfile
import unittest

import content_test_support  # noqa: F401
from tool_fingerprint import ToolFingerprints

MODULES = {
    "step_a": "import helper\nfrom shared import thing\n",
    "step_b": "import os\nimport json\n",
    "helper": "from shared import other\n",
    "shared": "thing = other = 1\n",
}


class ToolFingerprintTest(unittest.TestCase):
    def fingerprints_after(self, change=None):
        with tempfile.TemporaryDirectory() as root:
            for name, text in MODULES.items():
                if name == change:
                    text += "# changed\n"
                with open(os.path.join(root, name + ".py"), "w") as file:
                    file.write(text)
            # A content description lives elsewhere and imports a helper module.
            description = os.path.join(root, "description.txt")
            with open(description, "w") as file:
                file.write("from helper import other\nimport json\n")
            tools = ToolFingerprints(root)
            fingerprints = {name: tools.of(name) for name in ("step_a", "step_b")}
            fingerprints["description"] = tools.of_file(description)
            return fingerprints

    def test_a_module_change_reaches_exactly_the_steps_that_import_it(self):
        before = self.fingerprints_after()
        cases = [("shared", {"step_a", "description"}), ("helper", {"step_a", "description"}), ("step_b", {"step_b"}),
                 ("step_a", {"step_a"})]
        for changed, affected in cases:
            with self.subTest(changed=changed):
                after = self.fingerprints_after(changed)
                self.assertEqual({name for name in before if before[name] != after[name]}, affected)


if __name__ == "__main__":
    unittest.main()
