"""Finding and reading content sources: sorted file lists, JSON definitions and their
fields, with errors that name the file and the field."""

import glob
import json
import os

from tasks import ContentError


def list_files(source_root, folder, extensions):
    """Paths (relative to source_root, '/'-separated, sorted) of the files under folder
    whose extension is in extensions, searched recursively; [] when folder is missing."""
    base = os.path.join(source_root, folder)
    found = []
    for directory, subdirectories, files in os.walk(base):
        subdirectories.sort()
        for name in files:
            if os.path.splitext(name)[1].lower() in extensions:
                found.append(os.path.relpath(os.path.join(directory, name), source_root).replace(os.sep, "/"))
    return sorted(found)


def expand_pattern(source_root, pattern, where):
    """The files (relative, sorted) matching a glob pattern relative to source_root;
    ContentError when nothing matches."""
    matches = sorted(os.path.relpath(path, source_root).replace(os.sep, "/")
                     for path in glob.glob(os.path.join(source_root, pattern), recursive=True)
                     if os.path.isfile(path))
    if not matches:
        raise ContentError(f"{where}: '{pattern}' matches no file")
    return matches


def read_json(source_root, relative_path):
    """The parsed JSON of a source file; ContentError with the line on a syntax error."""
    try:
        with open(os.path.join(source_root, relative_path), encoding="utf-8") as file:
            return json.load(file)
    except ValueError as error:
        raise ContentError(f"{relative_path}: invalid JSON: {error}") from None


def field(definition, name, kinds, where, default=None, required=False):
    """definition[name] checked against kinds (a type or tuple of types)."""
    if name not in definition:
        if required:
            raise ContentError(f"{where}: field '{name}' is missing")
        return default
    value = definition[name]
    if isinstance(value, bool) and bool not in _as_tuple(kinds):
        raise ContentError(f"{where}: field '{name}' must be {_describe(kinds)}, not {value!r}")
    if not isinstance(value, kinds):
        raise ContentError(f"{where}: field '{name}' must be {_describe(kinds)}, not {value!r}")
    return value


def require_source(source_root, relative_path, where):
    if not os.path.isfile(os.path.join(source_root, relative_path)):
        raise ContentError(f"{where}: source '{relative_path}' does not exist")
    return relative_path


def check_fields(definition, allowed, where):
    """Unknown fields are typos: reject them rather than ignore them."""
    unknown = sorted(set(definition) - set(allowed))
    if unknown:
        raise ContentError(f"{where}: unknown field(s) {', '.join(unknown)}; allowed: {', '.join(sorted(allowed))}")


def _as_tuple(kinds):
    return kinds if isinstance(kinds, tuple) else (kinds,)


def _describe(kinds):
    return " or ".join(kind.__name__ for kind in _as_tuple(kinds))
