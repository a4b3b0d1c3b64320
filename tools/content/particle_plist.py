"""Writes emitter plists in the Particle Designer layout from a readable definition
(see particle_step); the texture is embedded as gzip + base64 `textureImageData`
and also named by `textureFileName`."""

import base64
import gzip
import plistlib
import re

GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA = 1, 770, 771
BLEND_PRESETS = {"normal": (GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA), "additive": (GL_SRC_ALPHA, GL_ONE),
                 "premultiplied": (GL_ONE, GL_ONE_MINUS_SRC_ALPHA)}
MODES = {"gravity": 0, "radial": 1}
HEX_COLOUR = re.compile(r"^#?([0-9a-fA-F]{8})$")
UNCHANGED_SIZE = -1
Y_NOT_FLIPPED = 1

# definition field -> (plist key, plist variance key); a value is a number or [value, variance].
RANGES = {
    "lifespan": ("particleLifespan", "particleLifespanVariance"),
    "angle": ("angle", "angleVariance"),
    "startSize": ("startParticleSize", "startParticleSizeVariance"),
    "finishSize": ("finishParticleSize", "finishParticleSizeVariance"),
    "startSpin": ("rotationStart", "rotationStartVariance"),
    "endSpin": ("rotationEnd", "rotationEndVariance"),
    "speed": ("speed", "speedVariance"),
    "radialAcceleration": ("radialAcceleration", "radialAccelVariance"),
    "tangentialAcceleration": ("tangentialAcceleration", "tangentialAccelVariance"),
    "maxRadius": ("maxRadius", "maxRadiusVariance"),
    "minRadius": ("minRadius", "minRadiusVariance"),
    "rotatePerSecond": ("rotatePerSecond", "rotatePerSecondVariance"),
}
VECTORS = {"position": ("sourcePositionx", "sourcePositiony"),
           "positionVariance": ("sourcePositionVariancex", "sourcePositionVariancey"),
           "gravity": ("gravityx", "gravityy")}
COLOURS = {"startColor": "startColor", "startColorVariance": "startColorVariance",
           "finishColor": "finishColor", "finishColorVariance": "finishColorVariance"}
CHANNELS = ("Red", "Green", "Blue", "Alpha")
FIELDS = set(RANGES) | set(VECTORS) | set(COLOURS) | {"plist", "texture", "textureFileName", "mode", "maxParticles",
                                                      "duration", "blend", "rotationIsDir"}


class ParticleError(ValueError):
    """A definition field that cannot be written."""


def emitter_plist(definition, texture_png, texture_file_name, config_name):
    """Plist bytes for a definition (already checked for unknown fields)."""
    mode = definition.get("mode", "gravity")
    if mode not in MODES:
        raise ParticleError(f"field 'mode' must be one of {sorted(MODES)}, not {mode!r}")
    source, destination = _blend(definition.get("blend", "normal"))
    values = {
        "configName": config_name,
        "emitterType": MODES[mode],
        "maxParticles": _integer(definition, "maxParticles", 50),
        "duration": _real(definition.get("duration", -1), "duration"),
        "blendFuncSource": source,
        "blendFuncDestination": destination,
        "rotationIsDir": bool(definition.get("rotationIsDir", False)),
        "yCoordFlipped": Y_NOT_FLIPPED,
        "textureFileName": texture_file_name,
        "textureImageData": base64.b64encode(gzip.compress(texture_png, mtime=0)).decode("ascii"),
    }
    for name, (key, variance_key) in RANGES.items():
        default = UNCHANGED_SIZE if name == "finishSize" else 0
        value, variance = _range(definition.get(name, default), name)
        values[key], values[variance_key] = value, variance
    for name, keys in VECTORS.items():
        for key, value in zip(keys, _vector(definition.get(name, [0, 0]), name)):
            values[key] = value
    for name, prefix in COLOURS.items():
        default = [0, 0, 0, 0] if name.endswith("Variance") else [1, 1, 1, 1]
        for channel, value in zip(CHANNELS, _colour(definition.get(name, default), name)):
            values[prefix + channel] = value
    if values["particleLifespan"] <= 0:
        raise ParticleError("field 'lifespan' must be positive (it fixes the emission rate)")
    return plistlib.dumps(values, fmt=plistlib.FMT_XML, sort_keys=True)


def _blend(value):
    if isinstance(value, str):
        if value not in BLEND_PRESETS:
            raise ParticleError(f"field 'blend' must be one of {sorted(BLEND_PRESETS)} or [source, destination]")
        return BLEND_PRESETS[value]
    if isinstance(value, list) and len(value) == 2 and all(isinstance(v, int) for v in value):
        return tuple(value)
    raise ParticleError(f"field 'blend' {value!r} is not a preset or two GL blend factors")


def _integer(definition, name, default):
    value = definition.get(name, default)
    if not isinstance(value, int) or isinstance(value, bool) or value <= 0:
        raise ParticleError(f"field '{name}' must be a positive integer, not {value!r}")
    return value


def _real(value, name):
    if isinstance(value, bool) or not isinstance(value, (int, float)):
        raise ParticleError(f"field '{name}' must be a number, not {value!r}")
    return float(value)


def _range(value, name):
    if isinstance(value, list):
        if len(value) != 2:
            raise ParticleError(f"field '{name}' must be a number or [value, variance]")
        return _real(value[0], name), _real(value[1], name)
    return _real(value, name), 0.0


def _vector(value, name):
    if not isinstance(value, list) or len(value) != 2:
        raise ParticleError(f"field '{name}' must be [x, y]")
    return [_real(v, name) for v in value]


def _colour(value, name):
    if isinstance(value, str):
        match = HEX_COLOUR.match(value)
        if not match:
            raise ParticleError(f"field '{name}' must be 'RRGGBBAA' or [r, g, b, a] in 0..1")
        digits = match.group(1)
        return [round(int(digits[i : i + 2], 16) / 255, 4) for i in range(0, 8, 2)]
    if not isinstance(value, list) or len(value) != 4:
        raise ParticleError(f"field '{name}' must be 'RRGGBBAA' or [r, g, b, a] in 0..1")
    channels = [_real(v, name) for v in value]
    if any(not 0 <= v <= 1 for v in channels):
        raise ParticleError(f"field '{name}' channels must lie in 0..1, not {value!r}")
    return channels
