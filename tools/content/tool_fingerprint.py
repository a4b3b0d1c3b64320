"""The fingerprint of the tool code a step runs: the hashes of its module and every
module of this folder that it imports, directly or not, so that a tool change
rebuilds exactly what that tool makes."""

import ast
import hashlib
import os

TOOLS_ROOT = os.path.dirname(os.path.abspath(__file__))


class ToolFingerprints:
    def __init__(self, root=TOOLS_ROOT):
        self.root = root
        self._imports = {}
        self._digests = {}
        self._fingerprints = {}

    def of(self, module_name):
        """Hex digest over the module's import closure within the tools folder."""
        if module_name not in self._fingerprints:
            closure = sorted(self._closure(module_name))
            digest = hashlib.sha256()
            for name in closure:
                digest.update(f"{name}:{self._digest(name)}\n".encode())
            self._fingerprints[module_name] = digest.hexdigest()
        return self._fingerprints[module_name]

    def _closure(self, module_name):
        seen = set()
        pending = [module_name]
        while pending:
            name = pending.pop()
            if name in seen:
                continue
            seen.add(name)
            pending += self._local_imports(name)
        return seen

    def _path(self, module_name):
        return os.path.join(self.root, module_name + ".py")

    def _digest(self, module_name):
        if module_name not in self._digests:
            with open(self._path(module_name), "rb") as file:
                self._digests[module_name] = hashlib.sha256(file.read()).hexdigest()
        return self._digests[module_name]

    def _local_imports(self, module_name):
        if module_name not in self._imports:
            with open(self._path(module_name), encoding="utf-8") as file:
                tree = ast.parse(file.read(), self._path(module_name))
            names = set()
            for node in ast.walk(tree):
                if isinstance(node, ast.Import):
                    names.update(alias.name.split(".")[0] for alias in node.names)
                elif isinstance(node, ast.ImportFrom) and node.module and node.level == 0:
                    names.add(node.module.split(".")[0])
            self._imports[module_name] = sorted(name for name in names if os.path.exists(self._path(name)))
        return self._imports[module_name]
