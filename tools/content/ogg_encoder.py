"""Samples to OGG Vorbis through oggenc, with a fixed stream serial so that the same
samples always give the same bytes."""

import io
import subprocess
import wave

import numpy as np

ENCODER = "oggenc"
QUALITY = "3"
STREAM_SERIAL = "1"
FULL_SCALE = 32767


class EncodeError(ValueError):
    """oggenc is missing or refused the samples."""


def wav_bytes(samples, sample_rate):
    """16-bit mono PCM WAV of float samples in [-1, 1] (clamped)."""
    pcm = np.round(np.clip(np.asarray(samples, dtype=np.float64), -1.0, 1.0) * FULL_SCALE).astype("<i2").tobytes()
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(sample_rate)
        file.writeframes(pcm)
    return buffer.getvalue()


def encode_ogg(samples, sample_rate, where):
    """OGG Vorbis bytes of the samples; where names the sound in errors."""
    command = [ENCODER, "--quiet", "--quality", QUALITY, "--serial", STREAM_SERIAL, "--output", "-", "-"]
    try:
        result = subprocess.run(command, input=wav_bytes(samples, sample_rate), capture_output=True, check=False)
    except FileNotFoundError:
        raise EncodeError(f"{where}: {ENCODER} is not installed (tools/install-deps.sh)") from None
    if result.returncode != 0 or not result.stdout:
        raise EncodeError(f"{where}: {ENCODER} failed: {result.stderr.decode('utf-8', 'replace').strip()}")
    return result.stdout
