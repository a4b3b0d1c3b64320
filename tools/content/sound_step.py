"""Sounds: content/sounds/*.json map run-time paths to recipes (see sound_recipe),
{"Sound/android/effect_button.ogg": {"layers": [...]}}. Each sound is its own task
keyed by its recipe, so editing one recipe re-synthesises only that sound."""

from ogg_encoder import encode_ogg
from sound_recipe import RecipeError, render
from source_files import list_files, read_json
from synth import SAMPLE_RATE
from tasks import ContentError, Task, write_output

FOLDER = "sounds"
SHARED_INSTRUMENTS = "instruments"


def discover(source_root):
    tasks = []
    for output, (recipe, path) in sorted(_recipes_with_files(source_root).items()):
        cost = 8 if recipe.get("tracks") else 1
        tasks.append(Task(f"sound {output}", "sound_step:build_sound", [], {"recipe": recipe, "file": path},
                          [output], cost))
    return tasks


def read_recipes(source_root):
    """{run-time path: recipe} of every sound, shared instruments merged in."""
    return {output: recipe for output, (recipe, _) in _recipes_with_files(source_root).items()}


def _recipes_with_files(source_root):
    found = {}
    for path in list_files(source_root, FOLDER, {".json"}):
        entries = read_json(source_root, path)
        if not isinstance(entries, dict):
            raise ContentError(f"{path}: must be an object of run-time path -> recipe")
        shared = entries.get(SHARED_INSTRUMENTS, {})
        for output, recipe in entries.items():
            if output == SHARED_INSTRUMENTS:
                continue
            if not output.endswith(".ogg") or not isinstance(recipe, dict):
                raise ContentError(f"{path}: '{output}' must be an .ogg path with a recipe object")
            if shared:
                recipe = dict(recipe, instruments={**shared, **recipe.get("instruments", {})})
            found[output] = (recipe, path)
    return found


def build_sound(task, source_root, out_root):
    output = task.outputs[0]
    try:
        samples = render(task.params["recipe"], output)
    except RecipeError as error:
        raise ContentError(f"{task.params['file']}: '{output}': {error}") from None
    write_output(out_root, output, encode_ogg(samples, SAMPLE_RATE, output))
