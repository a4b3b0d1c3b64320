"""A build task: one step (module:function) that turns some source files and
parameters into some run-time files, and the helpers steps use to write them."""

import importlib
import os
from dataclasses import dataclass


class ContentError(Exception):
    """Bad content: the message names the file and the field."""


@dataclass
class Task:
    """name: unique and readable ("atlas UI/a.plist"); step: "module:function", called
    as function(task, source_root, out_root); inputs: source files relative to the
    content root; params: JSON-able settings that also decide the outputs; outputs:
    run-time paths relative to the output root; cost: a rough weight, heavy tasks start
    first."""

    name: str
    step: str
    inputs: list
    params: dict
    outputs: list
    cost: float = 1.0

    @property
    def module(self):
        return self.step.split(":")[0]


def run_task(task, source_root, out_root):
    """Runs the task's step; returns None, or the error message on bad content."""
    module_name, function_name = task.step.split(":")
    function = getattr(importlib.import_module(module_name), function_name)
    try:
        function(task, source_root, out_root)
    except (ContentError, ValueError) as error:
        # Picture, PNG and packing faults are ValueErrors that already name their file.
        return str(error)
    return None


def write_output(out_root, relative_path, data):
    """Writes bytes (or text, as UTF-8) to out_root/relative_path through a temporary
    file, so that an interrupted build never leaves half a file behind."""
    path = os.path.join(out_root, relative_path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if isinstance(data, str):
        data = data.encode("utf-8")
    temporary = path + ".partial"
    with open(temporary, "wb") as file:
        file.write(data)
    os.replace(temporary, path)

