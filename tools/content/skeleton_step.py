"""Skeletons: each content/skeletons/<name>.py describes one skeleton with the
skeleton_builder API and leaves it in a module-level variable `skeleton`. Its art
pictures become a text atlas + page PNG, and the description the skeleton JSON."""

import json
import os
import posixpath
import runpy
import traceback
from dataclasses import replace

from atlas_layout import COUNTER_CLOCKWISE, AtlasPage, AtlasSettings, lay_out
from packer import pack
from rgba import new_image, write_png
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
    """One task per page: the skeletons that share a page are packed together."""
    groups = {}
    for description in list_files(source_root, FOLDER, {".py"}):
        skeleton = load_description(source_root, description)
        art = {}
        for pattern in skeleton.art:
            for source in expand_pattern(source_root, pattern, description):
                name = posixpath.splitext(posixpath.basename(source))[0]
                if name in art and art[name] != source:
                    raise ContentError(f"{description}: picture '{name}' comes from {art[name]} and {source}")
                art[name] = source
        if posixpath.dirname(skeleton.page_path) != posixpath.dirname(skeleton.atlas_path):
            raise ContentError(f"{description}: the page {skeleton.page_path} must sit beside {skeleton.atlas_path}")
        groups.setdefault(skeleton.page_path, []).append((description, skeleton, art))
    fingerprints = ToolFingerprints()
    tasks = []
    for page, members in sorted(groups.items()):
        outputs = [path for _, skeleton, _ in members for path in (skeleton.json_path, skeleton.atlas_path)] + [page]
        inputs = sorted({description for description, _, _ in members} |
                        {source for _, _, art in members for source in art.values()})
        # The helper modules a description imports are tools of its task too.
        params = {"skeletons": [{"description": description, "art": art,
                                 "tools": fingerprints.of_file(os.path.join(source_root, description))}
                                for description, _, art in members]}
        pictures = sum(len(art) for _, _, art in members)
        name = f"skeleton {members[0][1].json_path}" if len(members) == 1 else f"skeleton page {page}"
        tasks.append(Task(name, "skeleton_step:build_skeletons", inputs, params, outputs, cost=1 + pictures / 4))
    return tasks


def build_skeletons(task, source_root, out_root):
    members = task.params["skeletons"]
    layouts = [lay_out({name: load_picture(os.path.join(source_root, source)) for name, source in member["art"].items()},
                       SETTINGS) for member in members]
    page, frames_of = _tiled(layouts)
    page_path = task.outputs[-1]
    write_output(out_root, page_path, write_png(page.image))
    for member, frames in zip(members, frames_of):
        skeleton = load_description(source_root, member["description"])
        sizes = {frame.name: (frame.source_width, frame.source_height) for frame in frames}
        try:
            data = skeleton.to_json(sizes)
        except SkeletonError as error:
            raise ContentError(f"{member['description']}: {error}") from None
        write_output(out_root, skeleton.atlas_path, skeleton_atlas_text(page, posixpath.basename(page_path), frames))
        write_output(out_root, skeleton.json_path, json.dumps(data, separators=(",", ":")) + "\n")


def _tiled(layouts):
    """One page holding each skeleton's own layout whole, and each skeleton's frames on it. A
    layout keeps its pixels, turns and neighbours as on a page of its own, so a shared page
    draws what separate pages draw."""
    if len(layouts) == 1:
        return layouts[0], [layouts[0].frames]
    (width, height), tiles = pack([(str(index), layout.width, layout.height) for index, layout in enumerate(layouts)],
                                  0, SETTINGS.max_side, False)
    image = new_image(width, height)
    frames_of = [None] * len(layouts)
    for tile in tiles:
        layout = layouts[int(tile.name)]
        image.paste(layout.image, (tile.x, tile.y))
        frames_of[int(tile.name)] = [replace(frame, x=frame.x + tile.x, y=frame.y + tile.y) for frame in layout.frames]
    return AtlasPage(width, height, image, []), frames_of
