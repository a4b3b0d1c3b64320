"""Skeletons: each content/skeletons/<name>.py describes one skeleton with the
skeleton_builder API and leaves it in a module-level variable `skeleton`. Its art
pictures become a text atlas + page PNG, and the description the skeleton JSON."""

import json
import os
import posixpath
import runpy
import traceback

from atlas_layout import COUNTER_CLOCKWISE, AtlasSettings, lay_out
from rgba import write_png
from skeleton_builder import Skeleton, SkeletonError
from source_files import expand_pattern, list_files
from spine_atlas import skeleton_atlas_text
from svg_raster import load_picture
from tasks import ContentError, Task, write_output
from tool_fingerprint import ToolFingerprints

FOLDER = "skeletons"
SETTINGS = AtlasSettings(rotation=COUNTER_CLOCKWISE)


def load_description(source_root, relative_path):
    """The Skeleton a description file builds; ContentError naming the file on a fault."""
    path = os.path.join(source_root, relative_path)
    try:
        namespace = runpy.run_path(path)
    except Exception as error:  # a description is content: any fault in it is reported, not raised
        lines = [frame.lineno for frame in traceback.extract_tb(error.__traceback__) if frame.filename == path]
        where = f"{relative_path}:{lines[-1]}" if lines else relative_path
        raise ContentError(f"{where}: {type(error).__name__}: {error}") from None
    skeleton = namespace.get("skeleton")
    if not isinstance(skeleton, Skeleton):
        raise ContentError(f"{relative_path}: defines no module-level 'skeleton = Skeleton(...)'")
    return skeleton


def discover(source_root):
    tasks = []
    fingerprints = ToolFingerprints()
    for description in list_files(source_root, FOLDER, {".py"}):
        skeleton = load_description(source_root, description)
        art = {}
        for pattern in skeleton.art:
            for source in expand_pattern(source_root, pattern, description):
                name = posixpath.splitext(posixpath.basename(source))[0]
                if name in art and art[name] != source:
                    raise ContentError(f"{description}: picture '{name}' comes from {art[name]} and {source}")
                art[name] = source
        page = posixpath.join(posixpath.dirname(skeleton.atlas_path),
                              posixpath.splitext(posixpath.basename(skeleton.atlas_path))[0] + ".png")
        outputs = [skeleton.json_path, skeleton.atlas_path, page]
        inputs = [description] + sorted(set(art.values()))
        # The helper modules a description imports are tools of its task too.
        params = {"art": art, "tools": fingerprints.of_file(os.path.join(source_root, description))}
        tasks.append(Task(f"skeleton {skeleton.json_path}", "skeleton_step:build_skeleton", inputs, params, outputs,
                          cost=1 + len(art) / 4))
    return tasks


def build_skeleton(task, source_root, out_root):
    description = task.inputs[0]
    skeleton = load_description(source_root, description)
    pictures = {name: load_picture(os.path.join(source_root, source)) for name, source in task.params["art"].items()}
    page = lay_out(pictures, SETTINGS)
    sizes = {frame.name: (frame.source_width, frame.source_height) for frame in page.frames}
    try:
        data = skeleton.to_json(sizes)
    except SkeletonError as error:
        raise ContentError(f"{description}: {error}") from None
    json_path, atlas_path, page_path = task.outputs
    write_output(out_root, page_path, write_png(page.image))
    write_output(out_root, atlas_path, skeleton_atlas_text(page, posixpath.basename(page_path)))
    write_output(out_root, json_path, json.dumps(data, separators=(",", ":")) + "\n")
