"""The sound synthesiser's voices: one voice is an oscillator (or noise, or a scatter
of tiny bubbles, grains or clinks) shaped by an envelope, optional vibrato, tremolo,
frequency modulation and filters. Samples are floats at SAMPLE_RATE, mono.

Voice fields (all optional except length):
    wave       sine | triangle | saw | square | noise          (default sine)
    freq       Hz, [start, end] (exponential glide) or [[t, Hz], ...] points
    harmonics  amplitudes of partials 1, 2, 3, ... for sine     (default [1])
    fm         [ratio, index]: phase modulation for bells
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

SAMPLE_RATE = 22050
MAX_PARTIAL_FRACTION = 0.42  # partials above this fraction of the sample rate alias: leave them out
FILTER_BLOCK = 32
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
    """The samples of one voice (list of floats, unnormalised)."""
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
    envelope = _envelope(voice, count)
    level = float(voice.get("level", 1.0))
    return [s * e * level for s, e in zip(samples, envelope)]


def frequency_contour(freq, count):
    """Per-sample frequencies for a freq field."""
    if isinstance(freq, (int, float)):
        return [float(freq)] * count
    if isinstance(freq, list) and len(freq) == 2 and all(isinstance(f, (int, float)) for f in freq):
        points = [(0.0, freq[0]), (count / SAMPLE_RATE, freq[1])]
    elif isinstance(freq, list) and freq and all(isinstance(p, list) and len(p) == 2 for p in freq):
        points = [(float(t), float(f)) for t, f in freq]
    else:
        raise SynthError(f"freq {freq!r} must be Hz, [start, end] or [[t, Hz], ...]")
    if any(f <= 0 for _, f in points):
        raise SynthError(f"freq {freq!r} must be positive")
    contour = []
    index = 0
    for i in range(count):
        t = i / SAMPLE_RATE
        while index + 1 < len(points) - 1 and t >= points[index + 1][0]:
            index += 1
        (t0, f0), (t1, f1) = points[index], points[min(index + 1, len(points) - 1)]
        fraction = 0.0 if t1 <= t0 else min(1.0, max(0.0, (t - t0) / (t1 - t0)))
        contour.append(f0 * (f1 / f0) ** fraction)
    return contour


def _oscillator(voice, count, rng):
    wave = voice.get("wave", "sine")
    if wave == "noise":
        return [rng.random() * 2 - 1 for _ in range(count)]
    contour = frequency_contour(voice.get("freq", 440), count)
    contour = _vibrato(voice, contour)
    if wave == "sine":
        partials = voice.get("harmonics", [1.0])
    elif wave == "saw":
        partials = [1 / k for k in range(1, SAW_PARTIALS + 1)]
    elif wave == "square":
        partials = [(1 / k if k % 2 else 0.0) for k in range(1, SAW_PARTIALS + 1)]
    elif wave == "triangle":
        return _triangle(contour)
    else:
        raise SynthError(f"wave '{wave}' is not sine, triangle, saw, square or noise")
    fm_ratio, fm_index = voice.get("fm", [1.0, 0.0])
    return _additive(contour, partials, fm_ratio, fm_index)


def _vibrato(voice, contour):
    if "vibrato" not in voice:
        return contour
    rate, depth = voice["vibrato"]
    return [f * 2 ** (depth / 12 * math.sin(TWO_PI * rate * i / SAMPLE_RATE)) for i, f in enumerate(contour)]


def _additive(contour, partials, fm_ratio, fm_index):
    samples = []
    phase = 0.0
    sin = math.sin
    limit = MAX_PARTIAL_FRACTION * SAMPLE_RATE
    weighted = [(k + 1, a) for k, a in enumerate(partials) if a]
    for f in contour:
        phase += TWO_PI * f / SAMPLE_RATE
        if phase > TWO_PI * 1024:
            phase -= TWO_PI * 1024
        modulated = phase + fm_index * sin(fm_ratio * phase) if fm_index else phase
        value = 0.0
        for k, amplitude in weighted:
            if k * f < limit:
                value += amplitude * sin(k * modulated)
        samples.append(value)
    return samples


def _triangle(contour):
    samples = []
    position = 0.0
    for f in contour:
        position = (position + f / SAMPLE_RATE) % 1.0
        samples.append(4 * abs(position - 0.5) - 1)
    return samples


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
    samples = [0.0] * count
    time = rng.expovariate(density)
    while time * SAMPLE_RATE < count - grain_count:
        start = int(time * SAMPLE_RATE)
        pitch = low * (high / low) ** rng.random()
        strength = 0.5 + 0.5 * rng.random()
        for i, value in enumerate(_grain(kind, pitch, grain_count, rng)):
            samples[start + i] += value * strength
        time += rng.expovariate(density)
    return samples


def _grain(kind, pitch, count, rng):
    if kind == "bubble":
        # A bubble rings at a pitch that rises as it closes.
        phase = 0.0
        out = []
        for i in range(count):
            fraction = i / count
            phase += TWO_PI * pitch * (1 + 0.8 * fraction) / SAMPLE_RATE
            out.append(math.sin(phase) * math.sin(math.pi * fraction) * (1 - fraction))
        return out
    if kind == "clink":
        return [(math.sin(TWO_PI * pitch * i / SAMPLE_RATE) + 0.4 * math.sin(TWO_PI * pitch * 2.76 * i / SAMPLE_RATE))
                * math.exp(-6 * i / count) * min(1.0, i / 20) for i in range(count)]
    return [(rng.random() * 2 - 1) * (1 - i / count) for i in range(count)]


def _filters(voice, samples):
    for kind in ("highpass", "lowpass", "bandpass"):
        if kind in voice:
            samples = _biquad(samples, kind, voice[kind], float(voice.get("q", 2.0)))
    return samples


def _biquad(samples, kind, cutoff, q):
    count = len(samples)
    contour = frequency_contour(cutoff, count) if not isinstance(cutoff, (int, float)) else None
    x1 = x2 = y1 = y2 = 0.0
    out = [0.0] * count
    for start in range(0, count, FILTER_BLOCK):
        frequency = contour[start] if contour else float(cutoff)
        b0, b1, b2, a1, a2 = _coefficients(kind, frequency, q if kind == "bandpass" else 0.7071)
        for i in range(start, min(count, start + FILTER_BLOCK)):
            x0 = samples[i]
            y0 = b0 * x0 + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
            x2, x1, y2, y1 = x1, x0, y1, y0
            out[i] = y0
    return out


def _coefficients(kind, frequency, q):
    frequency = min(frequency, 0.45 * SAMPLE_RATE)
    omega = TWO_PI * frequency / SAMPLE_RATE
    alpha = math.sin(omega) / (2 * q)
    cos = math.cos(omega)
    if kind == "lowpass":
        b0, b1, b2 = (1 - cos) / 2, 1 - cos, (1 - cos) / 2
    elif kind == "highpass":
        b0, b1, b2 = (1 + cos) / 2, -(1 + cos), (1 + cos) / 2
    else:
        b0, b1, b2 = alpha, 0.0, -alpha
    a0 = 1 + alpha
    return b0 / a0, b1 / a0, b2 / a0, -2 * cos / a0, (1 - alpha) / a0


def _envelope(voice, count):
    attack = max(MIN_ATTACK, float(voice.get("attack", 0.005))) * SAMPLE_RATE
    release = min(float(voice.get("release", 0.02)) * SAMPLE_RATE, count)
    decay = voice.get("decay")
    sustain = float(voice.get("sustain", 0.0))
    tremolo = voice.get("tremolo")
    envelope = []
    for i in range(count):
        if i < attack:
            level = math.sin(0.5 * math.pi * i / attack) ** 2
        elif decay:
            level = sustain + (1 - sustain) * math.exp(-(i - attack) / (float(decay) * SAMPLE_RATE))
        else:
            level = 1.0
        remaining = count - i
        if remaining < release:
            level *= math.sin(0.5 * math.pi * remaining / release) ** 2
        if tremolo:
            rate, depth = tremolo
            level *= 1 - depth * (0.5 - 0.5 * math.cos(TWO_PI * rate * i / SAMPLE_RATE))
        envelope.append(level)
    return envelope


def _positive(voice, name):
    value = voice.get(name)
    if isinstance(value, bool) or not isinstance(value, (int, float)) or value <= 0:
        raise SynthError(f"voice field '{name}' must be a positive number of seconds, not {value!r}")
    return float(value)
