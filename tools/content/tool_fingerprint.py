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
            self._fingerprints[module_name] = self._hash(self._closure([module_name]))
        return self._fingerprints[module_name]

    def of_file(self, path):
        """Hex digest over the tool modules a Python file elsewhere (a content description)
        imports, directly or not."""
        with open(path, encoding="utf-8") as file:
            return self._hash(self._closure(self._imports_in(file.read(), path)))

    def _hash(self, closure):
        digest = hashlib.sha256()
        for name in sorted(closure):
            digest.update(f"{name}:{self._digest(name)}\n".encode())
        return digest.hexdigest()

    def _closure(self, module_names):
        seen = set()
        pending = list(module_names)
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
                self._imports[module_name] = self._imports_in(file.read(), self._path(module_name))
        return self._imports[module_name]

    def _imports_in(self, text, path):
        names = set()
        for node in ast.walk(ast.parse(text, path)):
            if isinstance(node, ast.Import):
                names.update(alias.name.split(".")[0] for alias in node.names)
            elif isinstance(node, ast.ImportFrom) and node.module and node.level == 0:
                names.add(node.module.split(".")[0])
        return sorted(name for name in names if os.path.exists(self._path(name)))
