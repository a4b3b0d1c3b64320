"""Loose pictures: content/pictures/*.json maps run-time paths to picture sources,
{"UI/Main/bg.png": "art/main/bg.svg"}; each is rasterised at one pixel per point and
written untrimmed, so its size is the artboard's."""

import os

from rgba import bleed_into_transparent, write_png
from source_files import list_files, read_json, require_source
from svg_raster import load_picture
from tasks import ContentError, Task, write_output

FOLDER = "pictures"


def discover(source_root):
    return [Task(f"picture {output}", "picture_step:build_picture", [source], {}, [output])
            for output, source in loose_pictures(source_root).items()]


def loose_pictures(source_root):
    """{run-time path: source} of every loose picture, sorted by path."""
    pictures = {}
    for definition_path in list_files(source_root, FOLDER, {".json"}):
        entries = read_json(source_root, definition_path)
        if not isinstance(entries, dict):
            raise ContentError(f"{definition_path}: must be an object of run-time path -> source")
        for output, source in sorted(entries.items()):
            where = f"{definition_path}: '{output}'"
            if not isinstance(source, str):
                raise ContentError(f"{where}: the source must be a path string")
            if not output.lower().endswith(".png"):
                raise ContentError(f"{where}: run-time pictures are .png files")
            if output in pictures:
                raise ContentError(f"{where}: the run-time path is defined twice")
            pictures[output] = require_source(source_root, source, where)
    return dict(sorted(pictures.items()))


def build_picture(task, source_root, out_root):
    image = bleed_into_transparent(load_picture(os.path.join(source_root, task.inputs[0])))
    write_output(out_root, task.outputs[0], write_png(image))
