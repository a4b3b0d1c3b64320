"""Second-order filters on numpy arrays: the designs the synthesiser and the loudness
meter use, and a recursion that runs block-wise in numpy instead of sample by sample."""

import math

import numpy as np

BLOCK = 16
BUTTERWORTH_Q = 1 / math.sqrt(2)


def design(kind, frequency, rate, q=BUTTERWORTH_Q):
    """(b, a) of a lowpass, highpass or bandpass (constant skirt gain, peak 1 at q)."""
    omega = 2 * math.pi * min(frequency, 0.45 * rate) / rate
    alpha = math.sin(omega) / (2 * q)
    cos = math.cos(omega)
    if kind == "lowpass":
        b = ((1 - cos) / 2, 1 - cos, (1 - cos) / 2)
    elif kind == "highpass":
        b = ((1 + cos) / 2, -(1 + cos), (1 + cos) / 2)
    elif kind == "bandpass":
        b = (alpha, 0.0, -alpha)
    else:
        raise ValueError(f"filter kind '{kind}' is not lowpass, highpass or bandpass")
    a0 = 1 + alpha
    return tuple(x / a0 for x in b), (1.0, -2 * cos / a0, (1 - alpha) / a0)


def apply(samples, b, a):
    """The biquad b/a run over the samples from rest (float64 array out)."""
    x = np.asarray(samples, dtype=np.float64)
    if x.size == 0:
        return x.copy()
    feed = b[0] * x
    feed[1:] += b[1] * x[:-1]
    feed[2:] += b[2] * x[:-2]
    poles = np.roots([1.0, a[1] / a[0], a[2] / a[0]]).astype(np.complex128)
    y = feed.astype(np.complex128)
    for pole in poles:
        y = _one_pole(y, pole)
    return y.real.copy()


def apply_cascade(samples, sections):
    for b, a in sections:
        samples = apply(samples, b, a)
    return samples


def _one_pole(x, pole):
    """y[n] = x[n] + pole * y[n-1], a block at a time: within a block by a small matrix
    of the pole's powers, across blocks by the same recursion over the blocks' ends."""
    count = x.size
    if count == 0:
        return x
    padded = np.zeros(-(-count // BLOCK) * BLOCK, dtype=np.complex128)
    padded[:count] = x
    blocks = padded.reshape(-1, BLOCK)
    lags = np.arange(BLOCK)
    steps = lags[:, None] - lags[None, :]
    powers = np.where(steps >= 0, pole ** np.maximum(steps, 0), 0)
    local = blocks @ powers.T
    if len(blocks) > 1:
        ends = _one_pole(local[:, -1], pole ** BLOCK)
        local[1:] += ends[:-1, None] * (pole ** (lags + 1))[None, :]
    return local.reshape(-1)[:count]
