"""The sound synthesiser's voices: one voice is an oscillator (or noise, or a scatter
of tiny bubbles, grains or clinks) shaped by an envelope, optional vibrato, tremolo,
frequency modulation and filters. Samples are numpy float arrays at SAMPLE_RATE, mono.

Voice fields (all optional except length):
    wave       sine | triangle | saw | square | noise          (default sine)
    freq       Hz, [start, end] (exponential glide) or [[t, Hz], ...] points
    harmonics  amplitudes of partials 1, 2, 3, ... for sine     (default [1])
    fm         [ratio, index]: phase modulation for bells; sidebands that would alias
               are left out
    length     seconds, release included
    attack     seconds of gentle (raised-cosine) rise           (default 0.005, at least 0.003)
    decay      seconds: time constant of the fall to sustain    (default none)
    sustain    level the decay falls to                         (default 0)
    release    seconds of fade at the end                       (default 0.02)
    vibrato    [rate Hz, depth semitones]
    tremolo    [rate Hz, depth 0..1]
    lowpass, highpass, bandpass   Hz or [start, end]; q for bandpass (default 2)
    scatter    {"kind": bubble | grain | clink, "density": per second,
                "pitch": [low, high] Hz, "size": seconds}
    level      linear gain                                      (default 1)"""

import math

import numpy as np

import biquad

SAMPLE_RATE = 22050
MAX_PARTIAL_FRACTION = 0.42  # partials above this fraction of the sample rate alias: leave them out
FILTER_BLOCK = 32
BESSEL_POINTS = 256
SIDEBAND_FLOOR = 1e-4  # sidebands weaker than this are not heard
MIN_ATTACK = 0.003  # seconds: any faster start is heard as a click
SAW_PARTIALS = 14
SCATTER_KINDS = {"bubble", "grain", "clink"}
SCATTER_FIELDS = {"kind", "density", "pitch", "size"}
VOICE_FIELDS = {"wave", "freq", "harmonics", "fm", "length", "attack", "decay", "sustain", "release", "vibrato",
                "tremolo", "lowpass", "highpass", "bandpass", "q", "scatter", "level", "start", "repeat"}
TWO_PI = 2 * math.pi


class SynthError(ValueError):
    """A voice field that makes no sound."""


def render_voice(voice, rng):
    """The samples of one voice (numpy array, unnormalised); rng is a numpy Generator."""
    unknown = set(voice) - VOICE_FIELDS
    if unknown:
        raise SynthError(f"unknown voice field(s) {', '.join(sorted(unknown))}")
    length = _positive(voice, "length")
    count = max(1, int(round(length * SAMPLE_RATE)))
    if "scatter" in voice:
        samples = _scatter(voice["scatter"], count, rng)
    else:
        samples = _oscillator(voice, count, rng)
    samples = _filters(voice, samples)
    return samples * _envelope(voice, count) * float(voice.get("level", 1.0))


def frequency_contour(freq, count):
    """Per-sample frequencies for a freq field."""
    if isinstance(freq, (int, float)) and not isinstance(freq, bool):
        return np.full(count, float(freq))
    if isinstance(freq, list) and len(freq) == 2 and all(isinstance(f, (int, float)) for f in freq):
        points = [(0.0, freq[0]), (count / SAMPLE_RATE, freq[1])]
    elif isinstance(freq, list) and freq and all(isinstance(p, list) and len(p) == 2 for p in freq):
        points = [(float(t), float(f)) for t, f in freq]
    else:
        raise SynthError(f"freq {freq!r} must be Hz, [start, end] or [[t, Hz], ...]")
    if any(f <= 0 for _, f in points):
        raise SynthError(f"freq {freq!r} must be positive")
    times = np.arange(count) / SAMPLE_RATE
    if len(points) == 1:
        return np.full(count, points[0][1])
    # Exponential glides between the points; flat before the first and after the last.
    return np.exp(np.interp(times, [t for t, _ in points], [math.log(f) for _, f in points]))


def _oscillator(voice, count, rng):
    wave = voice.get("wave", "sine")
    if wave == "noise":
        return rng.random(count) * 2 - 1
    contour = _vibrato(voice, frequency_contour(voice.get("freq", 440), count))
    phase = np.cumsum(TWO_PI * contour / SAMPLE_RATE)
    if wave == "sine":
        partials = voice.get("harmonics", [1.0])
    elif wave == "saw":
        partials = [1 / k for k in range(1, SAW_PARTIALS + 1)]
    elif wave == "square":
        partials = [(1 / k if k % 2 else 0.0) for k in range(1, SAW_PARTIALS + 1)]
    elif wave == "triangle":
        return 4 * np.abs(np.mod(phase / TWO_PI, 1.0) - 0.5) - 1
    else:
        raise SynthError(f"wave '{wave}' is not sine, triangle, saw, square or noise")
    fm_ratio, fm_index = voice.get("fm", [1.0, 0.0])
    return _additive(contour, phase, partials, float(fm_ratio), float(fm_index))


def _vibrato(voice, contour):
    if "vibrato" not in voice:
        return contour
    rate, depth = voice["vibrato"]
    times = np.arange(contour.size) / SAMPLE_RATE
    return contour * 2 ** (depth / 12 * np.sin(TWO_PI * rate * times))


def _additive(contour, phase, partials, fm_ratio, fm_index):
    """Partials (and, with frequency modulation, their sidebands: partial k at index k x
    fm_index gives k + n x fm_ratio) summed while they stay below the alias limit."""
    limit = MAX_PARTIAL_FRACTION * SAMPLE_RATE
    samples = np.zeros(contour.size)
    for k, amplitude in enumerate(partials, start=1):
        if not amplitude:
            continue
        for multiple, weight in _sidebands(k, fm_ratio, fm_index):
            audible = np.abs(multiple) * contour < limit
            if audible.any():
                samples += amplitude * weight * np.sin(multiple * phase) * audible
    return samples


def _sidebands(k, ratio, index):
    """[(frequency multiple, amplitude)] of sin(k(phase + index sin(ratio phase)))."""
    if not index:
        return [(float(k), 1.0)]
    depth = k * index
    reach = int(depth + 4 * depth ** (1 / 3) + 4)
    angles = (np.arange(BESSEL_POINTS) + 0.5) * math.pi / BESSEL_POINTS
    bands = []
    for n in range(-reach, reach + 1):
        weight = float(np.mean(np.cos(n * angles - depth * np.sin(angles))))  # Bessel J_n(depth)
        if abs(weight) >= SIDEBAND_FLOOR:
            bands.append((k + n * ratio, weight))
    return bands


def _scatter(scatter, count, rng):
    unknown = set(scatter) - SCATTER_FIELDS
    if unknown:
        raise SynthError(f"unknown scatter field(s) {', '.join(sorted(unknown))}")
    kind = scatter.get("kind", "bubble")
    if kind not in SCATTER_KINDS:
        raise SynthError(f"scatter kind '{kind}' is not one of {sorted(SCATTER_KINDS)}")
    density = float(scatter.get("density", 20))
    low, high = scatter.get("pitch", [300, 900])
    size = float(scatter.get("size", 0.03))
    grain_count = max(1, int(size * SAMPLE_RATE))
    samples = np.zeros(count)
    time = rng.exponential(1 / density)
    while time * SAMPLE_RATE < count - grain_count:
        start = int(time * SAMPLE_RATE)
        pitch = low * (high / low) ** rng.random()
        strength = 0.5 + 0.5 * rng.random()
        samples[start:start + grain_count] += _grain(kind, pitch, grain_count, rng) * strength
        time += rng.exponential(1 / density)
    return samples


def _grain(kind, pitch, count, rng):
    fraction = np.arange(count) / count
    if kind == "bubble":
        # A bubble rings at a pitch that rises as it closes.
        phase = np.cumsum(TWO_PI * pitch * (1 + 0.8 * fraction) / SAMPLE_RATE)
        return np.sin(phase) * np.sin(math.pi * fraction) * (1 - fraction)
    if kind == "clink":
        times = np.arange(count) / SAMPLE_RATE
        tone = np.sin(TWO_PI * pitch * times) + 0.4 * np.sin(TWO_PI * pitch * 2.76 * times)
        return tone * np.exp(-6 * fraction) * np.minimum(1.0, np.arange(count) / 20)
    return (rng.random(count) * 2 - 1) * (1 - fraction)


def _filters(voice, samples):
    for kind in ("highpass", "lowpass", "bandpass"):
        if kind in voice:
            cutoff = voice[kind]
            q = float(voice.get("q", 2.0)) if kind == "bandpass" else biquad.BUTTERWORTH_Q
            if isinstance(cutoff, (int, float)):
                samples = biquad.apply(samples, *biquad.design(kind, float(cutoff), SAMPLE_RATE, q))
            else:
                samples = _swept_biquad(samples, kind, frequency_contour(cutoff, samples.size), q)
    return samples


def _swept_biquad(samples, kind, contour, q):
    """A biquad whose cutoff follows the contour, its coefficients set every block."""
    x1 = x2 = y1 = y2 = 0.0
    values = samples.tolist()
    out = [0.0] * len(values)
    for start in range(0, len(values), FILTER_BLOCK):
        (b0, b1, b2), (_, a1, a2) = biquad.design(kind, float(contour[start]), SAMPLE_RATE, q)
        for i in range(start, min(len(values), start + FILTER_BLOCK)):
            x0 = values[i]
            y0 = b0 * x0 + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
            x2, x1, y2, y1 = x1, x0, y1, y0
            out[i] = y0
    return np.array(out)


def _envelope(voice, count):
    attack = max(MIN_ATTACK, float(voice.get("attack", 0.005))) * SAMPLE_RATE
    release = min(float(voice.get("release", 0.02)) * SAMPLE_RATE, count)
    decay = voice.get("decay")
    sustain = float(voice.get("sustain", 0.0))
    index = np.arange(count, dtype=np.float64)
    if decay:
        level = sustain + (1 - sustain) * np.exp(-np.maximum(index - attack, 0) / (float(decay) * SAMPLE_RATE))
    else:
        level = np.ones(count)
    rising = index < attack
    level[rising] = np.sin(0.5 * math.pi * index[rising] / attack) ** 2
    remaining = count - index
    falling = remaining < release
    level[falling] *= np.sin(0.5 * math.pi * remaining[falling] / release) ** 2
    tremolo = voice.get("tremolo")
    if tremolo:
        rate, depth = tremolo
        level *= 1 - depth * (0.5 - 0.5 * np.cos(TWO_PI * rate * index / SAMPLE_RATE))
    return level


def _positive(voice, name):
    value = voice.get(name)
    if isinstance(value, bool) or not isinstance(value, (int, float)) or value <= 0:
        raise SynthError(f"voice field '{name}' must be a positive number of seconds, not {value!r}")
    return float(value)
