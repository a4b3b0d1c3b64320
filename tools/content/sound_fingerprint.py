"""A spectral fingerprint of a sound, for telling effects apart by measurement: the
shape of its average spectrum (timbre and register), how that spectrum moves, the
rhythm of its loudness and how long it lasts. Level does not enter it. The distance
between two fingerprints is small for sounds a listener would confuse."""

import math

import numpy as np

FRAME = 1024
HOP = 256
BANDS = 24
LOWEST_HZ, HIGHEST_HZ = 100.0, 10000.0
ACTIVE_DB = 30.0  # frames this far below the loudest one are the sound's silence
TIMBRE_TERMS = 12
MOTION_TERMS = 4
RHYTHM_EDGES_HZ = (0.75, 1.5, 3, 6, 12, 43)  # above 12 Hz, movement is heard as roughness, not rhythm
# Weights that put a clear difference of one kind at about one unit: 6 dB of spectral
# tilt, a doubled length, a different modulation rate.
TIMBRE_WEIGHT = 0.25
MOTION_WEIGHT = 0.25
RHYTHM_WEIGHT = 3.0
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
    rhythm = _rhythm(totals, active, rate / HOP)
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


def _rhythm(totals, active, frame_rate):
    """The share of the loudness contour's movement in each octave of modulation rate."""
    first, last = np.flatnonzero(active)[[0, -1]]
    contour = np.maximum(totals[first:last + 1], totals.max() - ACTIVE_DB)
    contour = contour - contour.mean()
    spectrum = np.abs(np.fft.rfft(contour * np.hanning(contour.size), n=max(256, contour.size))) ** 2
    rates = np.fft.rfftfreq(max(256, contour.size), 1 / frame_rate)
    shares = np.array([spectrum[(rates >= low) & (rates < high)].sum()
                       for low, high in zip(RHYTHM_EDGES_HZ, RHYTHM_EDGES_HZ[1:])])
    return shares / max(shares.sum(), 1e-12)
