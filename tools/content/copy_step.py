"""Files copied as they are, each folder to its run-time place; JSON files are
checked for validity first, so that a broken table fails the build, not the game.

    content/config/X.json   -> Config/X.json       (tables)
    content/layouts/P       -> P                   (UI layout files at their run-time paths)
    content/shaders/X       -> Shaders/X
    content/fonts/X         -> Fonts/X             (the bundled font and its licence)
    content/files/P         -> P                   (anything else, e.g. hand-written JSON)"""

import json
import os
import shutil

from source_files import list_files
from tasks import ContentError, Task

COPIED_FOLDERS = [
    ("config", "Config", {".json"}),
    ("layouts", "", {".json"}),
    ("shaders", "Shaders", {".vsh", ".fsh", ".vert", ".frag", ".glsl"}),
    ("fonts", "Fonts", {".ttf", ".otf", ".txt"}),
    ("files", "", {".json", ".plist", ".atlas", ".png", ".txt", ".ogg", ".fnt", ".html"}),
]


def discover(source_root):
    tasks = []
    for folder, destination, extensions in COPIED_FOLDERS:
        for source in list_files(source_root, folder, extensions):
            relative = source[len(folder) + 1 :]
            output = f"{destination}/{relative}" if destination else relative
            params = {"json": source.lower().endswith(".json")}
            tasks.append(Task(f"copy {output}", "copy_step:copy_file", [source], params, [output], cost=0.1))
    return tasks


def copy_file(task, source_root, out_root):
    source = os.path.join(source_root, task.inputs[0])
    if task.params["json"]:
        try:
            with open(source, encoding="utf-8") as file:
                json.load(file)
        except ValueError as error:
            raise ContentError(f"{task.inputs[0]}: invalid JSON: {error}") from None
    target = os.path.join(out_root, task.outputs[0])
    os.makedirs(os.path.dirname(target), exist_ok=True)
    shutil.copyfile(source, target + ".partial")
    os.replace(target + ".partial", target)
