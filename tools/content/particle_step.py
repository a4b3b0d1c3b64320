"""Particle effects: content/particles/*.json, one emitter plist each.

    {"plist": "Particles/effect_sample.plist", "texture": "art/particles/star.svg",
     "mode": "gravity", "maxParticles": 40, "duration": -1, "lifespan": [1.2, 0.3],
     "angle": [90, 30], "speed": [120, 40], "gravity": [0, -60],
     "startSize": [24, 6], "finishSize": [6, 2], "startColor": "ffe066ff",
     "finishColor": "ff9ec400", "blend": "additive"}

Ranges are a number or [value, variance]; colours "RRGGBBAA" or [r, g, b, a] in 0..1;
the rest of the keys is listed in particle_plist.FIELDS."""

import os
import posixpath

from particle_plist import FIELDS, ParticleError, emitter_plist
from rgba import bleed_into_transparent, write_png
from source_files import check_fields, field, list_files, read_json, require_source
from svg_raster import load_picture
from tasks import ContentError, Task, write_output

FOLDER = "particles"


def discover(source_root):
    tasks = []
    for path in list_files(source_root, FOLDER, {".json"}):
        definition = read_json(source_root, path)
        if not isinstance(definition, dict):
            raise ContentError(f"{path}: must be an object")
        check_fields(definition, FIELDS, path)
        plist = field(definition, "plist", str, path, required=True)
        texture = require_source(source_root, field(definition, "texture", str, path, required=True), path)
        tasks.append(Task(f"particles {plist}", "particle_step:build_particles", [path, texture], {}, [plist]))
    return tasks


def build_particles(task, source_root, out_root):
    definition_path, texture = task.inputs
    definition = read_json(source_root, definition_path)
    plist = task.outputs[0]
    stem = posixpath.splitext(posixpath.basename(plist))[0]
    image = bleed_into_transparent(load_picture(os.path.join(source_root, texture)))
    texture_file_name = definition.get("textureFileName", stem + ".png")
    try:
        data = emitter_plist(definition, write_png(image), texture_file_name, stem)
    except ParticleError as error:
        raise ContentError(f"{definition_path}: {error}") from None
    write_output(out_root, plist, data)
