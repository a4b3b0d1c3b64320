"""What the last build made: for each task the key of its inputs and the state of its
outputs, and a cache of source hashes keyed by size and modification time, so that a
build with nothing to do reads no file twice."""

import hashlib
import json
import os

MANIFEST_VERSION = 1


def file_digest(path):
    digest = hashlib.sha256()
    with open(path, "rb") as file:
        for block in iter(lambda: file.read(1 << 20), b""):
            digest.update(block)
    return digest.hexdigest()


def file_state(path):
    """[size, mtime_ns] of a file, None when it does not exist."""
    try:
        status = os.stat(path)
    except FileNotFoundError:
        return None
    return [status.st_size, status.st_mtime_ns]


class Manifest:
    """Loaded from and saved to one JSON file; a missing or unreadable file is an empty
    manifest (everything rebuilds)."""

    def __init__(self, path):
        self.path = path
        self.hashes = {}
        self.tasks = {}
        try:
            with open(path, encoding="utf-8") as file:
                data = json.load(file)
            if data.get("version") == MANIFEST_VERSION:
                self.hashes = data["hashes"]
                self.tasks = data["tasks"]
        except (OSError, ValueError, KeyError, AttributeError):
            pass

    def digest(self, path):
        """The sha256 of a source file, re-read only when its size or mtime changed."""
        state = file_state(path)
        if state is None:
            raise FileNotFoundError(path)
        cached = self.hashes.get(path)
        if cached and cached[:2] == state:
            return cached[2]
        value = file_digest(path)
        self.hashes[path] = state + [value]
        return value

    def is_current(self, task_name, key, out_root):
        record = self.tasks.get(task_name)
        if not record or record["key"] != key:
            return False
        return all(file_state(os.path.join(out_root, path)) == state for path, state in record["outputs"].items())

    def record(self, task_name, key, outputs, out_root):
        self.tasks[task_name] = {
            "key": key,
            "outputs": {path: file_state(os.path.join(out_root, path)) for path in outputs},
        }

    def forget(self, task_name):
        self.tasks.pop(task_name, None)

    def save(self, used_paths):
        """Writes the manifest, keeping hash cache entries only for used_paths."""
        self.hashes = {path: value for path, value in self.hashes.items() if path in used_paths}
        data = {"version": MANIFEST_VERSION, "hashes": self.hashes, "tasks": self.tasks}
        temporary = self.path + ".partial"
        with open(temporary, "w", encoding="utf-8") as file:
            json.dump(data, file, indent=1, sort_keys=True)
        os.replace(temporary, self.path)
