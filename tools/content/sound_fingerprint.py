"""A spectral fingerprint of a sound, for telling effects apart by measurement: the
shape of its average spectrum (timbre and register), how that spectrum moves, the
rhythm of its loudness and how long it lasts. Level does not enter it. The distance
between two fingerprints is small for sounds a listener would confuse."""

import math

import numpy as np

FRAME = 1024
HOP = 256
PULSE_FRAME = 256  # short frames for the loudness contour, so fast pulses stay sharp
BANDS = 24
LOWEST_HZ, HIGHEST_HZ = 100.0, 10000.0
ACTIVE_DB = 30.0  # frames this far below the loudest one are the sound's silence
TIMBRE_TERMS = 12
MOTION_TERMS = 4
RHYTHM_EDGES_HZ = (0.75, 1.5, 3, 6, 12, 43)  # above 12 Hz, movement is heard as roughness, not rhythm
# Weights per dB of spectrum shape, of its movement and of loudness swing, and per
# doubling of length.
TIMBRE_WEIGHT = 0.25
MOTION_WEIGHT = 0.25
RHYTHM_WEIGHT = 1.0
LENGTH_WEIGHT = 1.0


def fingerprint(samples, rate):
    """A vector (numpy) of the sound's features."""
    x = np.asarray(samples, dtype=np.float64)
    bands = _band_levels(x, rate)
    totals = 10 * np.log10(np.sum(10 ** (bands / 10), axis=1))
    active = totals > totals.max() - ACTIVE_DB
    shapes = bands[active] - totals[active, None]
    cepstra = _dct(shapes)
    timbre = cepstra.mean(axis=0)[1:TIMBRE_TERMS + 1]
    motion = cepstra.std(axis=0)[:MOTION_TERMS]
    rhythm = _rhythm(x, rate)
    length = math.log2(max(active.sum() * HOP / rate, HOP / rate))
    return np.concatenate((TIMBRE_WEIGHT * timbre, MOTION_WEIGHT * motion, RHYTHM_WEIGHT * rhythm,
                           [LENGTH_WEIGHT * length]))


def distance(one, other):
    return float(np.linalg.norm(one - other))


def closest_pairs(fingerprints):
    """[(distance, name, name)] of every pair, closest first."""
    names = sorted(fingerprints)
    pairs = [(distance(fingerprints[a], fingerprints[b]), a, b)
             for index, a in enumerate(names) for b in names[index + 1:]]
    return sorted(pairs)


def _band_levels(x, rate):
    if x.size < FRAME:
        x = np.concatenate((x, np.zeros(FRAME - x.size)))
    count = 1 + (x.size - FRAME) // HOP
    frames = np.lib.stride_tricks.sliding_window_view(x, FRAME)[::HOP][:count] * np.hanning(FRAME)
    power = np.abs(np.fft.rfft(frames, axis=1)) ** 2
    return 10 * np.log10(power @ _band_matrix(rate).T + 1e-12)


def _band_matrix(rate):
    """Triangular bands, evenly spaced in log frequency."""
    frequencies = np.fft.rfftfreq(FRAME, 1 / rate)
    edges = np.geomspace(LOWEST_HZ, min(HIGHEST_HZ, 0.45 * rate), BANDS + 2)
    matrix = np.zeros((BANDS, frequencies.size))
    for band in range(BANDS):
        low, centre, high = edges[band:band + 3]
        rising = (frequencies - low) / (centre - low)
        falling = (high - frequencies) / (high - centre)
        matrix[band] = np.clip(np.minimum(rising, falling), 0, None)
    return matrix


def _dct(rows):
    count = rows.shape[1]
    basis = np.cos(np.pi / count * (np.arange(count)[:, None] + 0.5) * np.arange(count)[None, :])
    return rows @ basis * math.sqrt(2 / count)


def _rhythm(x, rate):
    """How far the loudness swings (dB, root mean square) in each band of modulation rate."""
    x = np.concatenate((x, np.zeros(max(0, PULSE_FRAME - x.size))))
    frames = x[: x.size // PULSE_FRAME * PULSE_FRAME].reshape(-1, PULSE_FRAME)
    levels = 10 * np.log10(np.mean(frames * frames, axis=1) + 1e-12)
    active = np.flatnonzero(levels > levels.max() - ACTIVE_DB)
    contour = np.maximum(levels[active[0]:active[-1] + 1], levels.max() - ACTIVE_DB)
    frame_rate = rate / PULSE_FRAME
    window = np.hanning(contour.size) if contour.size > 1 else np.ones(1)
    size = max(256, contour.size)
    spectrum = np.abs(np.fft.rfft((contour - contour.mean()) * window, n=size)) ** 2
    rates = np.fft.rfftfreq(size, 1 / frame_rate)
    # Parseval: the band's share of the windowed contour's mean square.
    scale = 2 / (size * max(np.sum(window * window), 1e-12))
    return np.array([math.sqrt(scale * spectrum[(rates >= low) & (rates < high)].sum())
                     for low, high in zip(RHYTHM_EDGES_HZ, RHYTHM_EDGES_HZ[1:])])
