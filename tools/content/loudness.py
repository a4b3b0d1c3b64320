"""Loudness as ITU-R BS.1770 measures it, for mono float samples (full scale 1.0):
the K-weighted loudness of 400 ms windows (momentary), the gated
integrated loudness, the true peak (four times oversampled) and the loudness a
sound keeps behind a 300 Hz high-pass, roughly what a phone speaker plays.

Loops are measured as they are heard, played round: windows wrap past the end."""

import math

import numpy as np

import biquad

MOMENTARY = 0.4
BLOCK_STEP = 0.1
ABSOLUTE_GATE = -70.0
RELATIVE_GATE = -10.0
OFFSET = -0.691
SILENCE = -120.0
OVERSAMPLING = 4
INTERPOLATION_TAPS = 16  # per phase
KAISER_BETA = 6.0
LOOP_SETTLING = 0.5  # seconds of the end that settle the filters before a loop's start
PHONE_CUTOFF = 300.0
BUTTERWORTH_4_QS = (0.5411961, 1.3065630)

# The analog prototype of the K-weighting pre-filter: a high shelf for the head's
# effect and a high-pass for the ear's low-frequency roll-off.
SHELF_HZ, SHELF_DB, SHELF_Q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
RLB_HZ, RLB_Q = 38.13547087602444, 0.5003270373238773


def k_weighting(rate):
    """The two biquads of the K-weighting at this sample rate."""
    k = math.tan(math.pi * SHELF_HZ / rate)
    vh = 10 ** (SHELF_DB / 20)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / SHELF_Q + k * k
    shelf = ((vh + vb * k / SHELF_Q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / SHELF_Q + k * k) / a0), \
        (1.0, 2 * (k * k - 1) / a0, (1 - k / SHELF_Q + k * k) / a0)
    k = math.tan(math.pi * RLB_HZ / rate)
    a0 = 1 + k / RLB_Q + k * k
    highpass = (1.0, -2.0, 1.0), (1.0, 2 * (k * k - 1) / a0, (1 - k / RLB_Q + k * k) / a0)
    return [shelf, highpass]


def phone_highpass(samples, rate):
    """A fourth-order Butterworth high-pass at 300 Hz."""
    return biquad.apply_cascade(samples, [biquad.design("highpass", PHONE_CUTOFF, rate, q) for q in BUTTERWORTH_4_QS])


def window_loudness(samples, rate, seconds, loop=False, step=None):
    """LUFS of every window of the given length (one per step, default every sample).
    A sound shorter than a window is measured as one window holding it and silence."""
    power = _k_weighted_power(samples, rate, loop, seconds)
    width = int(round(seconds * rate))
    sums = np.concatenate(([0.0], np.cumsum(power)))
    hop = max(1, int(round(step * rate))) if step else 1
    starts = np.arange(0, max(1, len(power) - width + 1), hop)
    energy = (sums[np.minimum(starts + width, len(power))] - sums[starts]) / width
    return _lufs(energy)


def momentary_max(samples, rate, loop=False):
    """The loudest 400 ms window, LUFS: how loud a short effect sounds."""
    return float(np.max(window_loudness(samples, rate, MOMENTARY, loop)))


def integrated(samples, rate, loop=False):
    """Gated loudness over the whole sound, LUFS: how loud music sounds."""
    blocks = window_loudness(samples, rate, MOMENTARY, loop, step=BLOCK_STEP)
    powers = 10 ** ((blocks - OFFSET) / 10)
    loud = blocks > ABSOLUTE_GATE
    if not loud.any():
        return SILENCE
    relative = _lufs(np.array([powers[loud].mean()]))[0] + RELATIVE_GATE
    gated = loud & (blocks > relative)
    return float(_lufs(np.array([powers[gated].mean()]))[0])


def true_peak(samples, rate, loop=False):
    """The highest peak between samples too, dBTP."""
    x = np.asarray(samples, dtype=np.float64)
    if loop:
        x = np.concatenate((x[-INTERPOLATION_TAPS:], x, x[:INTERPOLATION_TAPS]))
    peak = float(np.max(np.abs(x), initial=0.0))
    half = INTERPOLATION_TAPS // 2
    for phase in range(1, OVERSAMPLING):
        offsets = np.arange(-half + 1, half + 1) - phase / OVERSAMPLING
        taps = np.sinc(offsets) * np.i0(KAISER_BETA * np.sqrt(1 - (offsets / half) ** 2)) / np.i0(KAISER_BETA)
        between = np.convolve(x, taps[::-1] / taps.sum(), mode="full")[half:half + x.size]
        peak = max(peak, float(np.max(np.abs(between), initial=0.0)))
    return 20 * math.log10(peak) if peak > 0 else SILENCE


def _k_weighted_power(samples, rate, loop, seconds):
    x = np.asarray(samples, dtype=np.float64)
    width = int(round(seconds * rate))
    if loop:
        # The loop's end settles the filters; the windows then wrap past the end.
        settling = min(x.size, int(LOOP_SETTLING * rate))
        weighted = biquad.apply_cascade(np.concatenate((x[x.size - settling:], x)), k_weighting(rate))[settling:]
        weighted = np.concatenate((weighted, np.resize(weighted, width - 1)))
    else:
        weighted = biquad.apply_cascade(x, k_weighting(rate))
        if weighted.size < width:
            weighted = np.concatenate((weighted, np.zeros(width - weighted.size)))
    return weighted * weighted


def _lufs(energy):
    return np.where(energy > 0, OFFSET + 10 * np.log10(np.maximum(energy, 1e-30)), SILENCE)
