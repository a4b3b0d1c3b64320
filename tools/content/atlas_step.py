"""Sprite-frame atlases: content/atlases/*.json, one atlas (plist + PNG) each.

    {"plist": "UI/Sample/sample.plist",          run-time path of the plist
     "texture": "sample.png",                    optional, beside the plist
     "pictures": ["art/sample/*.svg"],           globs; frame name = file name + .png
     "frames": {"other_name.png": "art/x.svg"},  optional explicit names
     "files": ["UI/Sample/item_*.png"],          loose pictures (content/pictures) packed under
                                                 their run-time paths, drawing the file's texels
     "padding": 2, "extrude": 1, "trim": true, "rotate": true, "maxSize": 2048}"""

import fnmatch
import os
import posixpath

from atlas_layout import CLOCKWISE, AtlasSettings, lay_out
from picture_step import loose_pictures
from plist_atlas import atlas_plist
from rgba import write_png
from source_files import check_fields, expand_pattern, field, list_files, read_json, require_source
from svg_raster import load_picture
from tasks import ContentError, Task, write_output

FOLDER = "atlases"
FIELDS = {"plist", "texture", "pictures", "frames", "files", "padding", "extrude", "trim", "rotate", "maxSize"}
DEFAULTS = AtlasSettings()


def discover(source_root):
    return [_task(source_root, path) for path in list_files(source_root, FOLDER, {".json"})]


def _task(source_root, definition_path):
    definition = read_json(source_root, definition_path)
    where = definition_path
    if not isinstance(definition, dict):
        raise ContentError(f"{where}: must be an object")
    check_fields(definition, FIELDS, where)
    plist = field(definition, "plist", str, where, required=True)
    if not plist.endswith(".plist"):
        raise ContentError(f"{where}: field 'plist' must end in .plist")
    texture = field(definition, "texture", str, where, default=posixpath.basename(plist)[: -len(".plist")] + ".png")
    files = packed_files(source_root, definition, where)
    frames = picture_frames(source_root, definition, where, files)
    params = {
        "frames": frames,
        "files": sorted(files),
        "texture": texture,
        "padding": field(definition, "padding", int, where, DEFAULTS.padding),
        "extrude": field(definition, "extrude", int, where, DEFAULTS.extrude),
        "trim": field(definition, "trim", bool, where, DEFAULTS.trim),
        "rotate": field(definition, "rotate", bool, where, True),
        "maxSize": field(definition, "maxSize", int, where, DEFAULTS.max_side),
    }
    outputs = [plist, posixpath.join(posixpath.dirname(plist), texture)]
    cost = 1 + len(frames) / 4
    return Task(f"atlas {plist}", "atlas_step:build_atlas", sorted(set(frames.values())), params, outputs, cost)


def packed_files(source_root, definition, where):
    """{run-time path: source} of the loose pictures the 'files' globs name."""
    loose = loose_pictures(source_root)
    files = {}
    for pattern in field(definition, "files", list, where, []):
        if not isinstance(pattern, str):
            raise ContentError(f"{where}: field 'files' must list glob strings")
        matches = fnmatch.filter(loose, pattern)
        if not matches:
            raise ContentError(f"{where}: '{pattern}' matches no loose picture of content/pictures")
        files.update((path, loose[path]) for path in matches)
    return files


def picture_frames(source_root, definition, where, files=None, suffix=".png"):
    """{frame name: source} from the 'pictures' globs, the explicit 'frames' and the
    packed loose 'files'."""
    frames = {}
    for pattern in field(definition, "pictures", list, where, []):
        if not isinstance(pattern, str):
            raise ContentError(f"{where}: field 'pictures' must list glob strings")
        for source in expand_pattern(source_root, pattern, where):
            _add_frame(frames, posixpath.splitext(posixpath.basename(source))[0] + suffix, source, where)
    for name, source in sorted(field(definition, "frames", dict, where, {}).items()):
        if not isinstance(source, str):
            raise ContentError(f"{where}: frame '{name}' must name a source path")
        _add_frame(frames, name, require_source(source_root, source, where), where)
    for name, source in (files or {}).items():
        _add_frame(frames, name, source, where)
    if not frames:
        raise ContentError(f"{where}: the atlas has no pictures")
    return frames


def _add_frame(frames, name, source, where):
    if name in frames and frames[name] != source:
        raise ContentError(f"{where}: frame '{name}' comes from both {frames[name]} and {source}")
    frames[name] = source


def build_atlas(task, source_root, out_root):
    params = task.params
    pictures = {name: load_picture(os.path.join(source_root, source)) for name, source in params["frames"].items()}
    settings = AtlasSettings(params["padding"], params["extrude"], params["trim"],
                             CLOCKWISE if params["rotate"] else None, params["maxSize"])
    page = lay_out(pictures, settings, frozenset(params["files"]))
    plist_path, texture_path = task.outputs
    write_output(out_root, texture_path, write_png(page.image))
    write_output(out_root, plist_path, atlas_plist(page, params["texture"]))
