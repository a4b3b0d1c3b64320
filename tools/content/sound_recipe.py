"""Turns a sound recipe (JSON) into samples: layers of synth voices and/or note
tracks played by instruments, an optional echo, normalised by loudness: effects
to one level for their loudest 400 ms, music to one integrated level, both under
a true-peak ceiling.

    {"music": true,                      music's loudness target (default: an effect)
     "layers": [{voice}, ...],           synth voices (see synth); "start" s and
                                         "repeat": {"count", "every", "pitch", "fade"}
     "tracks": [{"instrument": "bell", "notes": "C5:1 E5+G5:2 | r:1 x:1",
                 "repeat": 2, "level": 0.8}],
     "tempo": 120, "beatsPerBar": 4,      beats for the notes
     "loop": true, "bars": 8,             a loop lasts exactly bars x beatsPerBar beats
     "instruments": {"name": {voice}},    presets of this recipe (see instruments)
     "echo": [delay s, feedback, mix], "length": s, "seed": n}

Loops wrap every voice's tail around to the start, so the end flows into the start
without a click."""

import math
import re
import zlib

import numpy as np

import loudness
from instruments import PRESETS
from synth import SAMPLE_RATE, SynthError, render_voice

RECIPE_FIELDS = {"music", "layers", "tracks", "tempo", "beatsPerBar", "loop", "bars", "instruments", "echo",
                 "length", "seed", "comment"}
REPEAT_FIELDS = {"count", "every", "pitch", "fade"}
TRACK_FIELDS = {"instrument", "notes", "repeat", "level", "octave", "legato"}
NOTE = re.compile(r"^([A-G])([#b]?)(-?\d)$")
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
UNPITCHED = "x"
REST = "r"
EFFECT_LUFS = -16.0  # the loudest 400 ms window of an effect
MUSIC_LUFS = -22.0  # integrated: music sits under the effects
TRUE_PEAK_CEILING = -1.0  # dBTP, as decoded
CODEC_HEADROOM = 0.5  # dB: the encoder's error can lift peaks this much
LOOP_CROSSFADE = 0.08
FADE_IN, FADE_OUT = 0.002, 0.005
ECHO_RESIDUE = 0.001
MAX_ECHO_TAIL = 1.5
SILENT_EDGE = 0.003  # -50 dB below the peak
BAR_TOLERANCE = 1e-6


class RecipeError(ValueError):
    """A recipe that cannot be played."""


def render(recipe, seed_name):
    """The recipe's samples (numpy floats, normalised by loudness). seed_name seeds the
    noise when the recipe has no seed, so that every sound gets its own but fixed
    randomness."""
    unknown = set(recipe) - RECIPE_FIELDS
    if unknown:
        raise RecipeError(f"unknown field(s) {', '.join(sorted(unknown))}")
    rng = np.random.default_rng(recipe.get("seed", zlib.crc32(seed_name.encode())))
    voices = _layer_voices(recipe) + _track_voices(recipe)
    if not voices:
        raise RecipeError("the recipe has neither layers nor tracks")
    loop_length = _loop_length(recipe)
    try:
        rendered = [(start, render_voice(voice, rng)) for start, voice in voices]
    except SynthError as error:
        raise RecipeError(str(error)) from None
    if loop_length:
        mix = _mix_loop(rendered, loop_length)
    else:
        mix = _mix_once(rendered, recipe.get("length"))
    if "echo" in recipe:
        mix = _echo(mix, recipe["echo"], bool(loop_length))
    if not loop_length:
        mix = _fade_edges(_trim_silent_edges(mix))
    return normalise(mix, bool(recipe.get("music")), bool(loop_length))


def beat_seconds(recipe):
    tempo = recipe.get("tempo")
    if not isinstance(tempo, (int, float)) or tempo <= 0:
        raise RecipeError("notes and loops need a positive 'tempo' (beats per minute)")
    return 60.0 / tempo


def loop_samples(recipe):
    """Samples in one loop of a looping recipe."""
    return int(round(recipe["bars"] * recipe.get("beatsPerBar", 4) * beat_seconds(recipe) * SAMPLE_RATE))


def note_frequency(name):
    """Hz of a note name such as "A4" (440), "C#5" or "Bb3"."""
    match = NOTE.match(name)
    if not match:
        raise RecipeError(f"'{name}' is not a note name (such as C4, F#5, Bb3)")
    letter, accidental, octave = match.groups()
    semitone = SEMITONES[letter] + {"#": 1, "b": -1, "": 0}[accidental]
    midi = 12 * (int(octave) + 1) + semitone
    return 440.0 * 2 ** ((midi - 69) / 12)


def parse_notes(text, beats_per_bar=None):
    """[(beat, duration in beats, [pitch names] or [] for a rest)] of a note string;
    with beats_per_bar, bars divided by '|' must each hold exactly that many beats."""
    events = []
    beat = 0.0
    for bar_number, bar in enumerate(text.split("|"), start=1):
        bar_start = beat
        for token in bar.split():
            if ":" not in token:
                raise RecipeError(f"note '{token}' needs a duration, such as C5:1")
            pitches, duration = token.rsplit(":", 1)
            try:
                length = float(duration)
            except ValueError:
                raise RecipeError(f"note '{token}': duration '{duration}' is not a number") from None
            if length <= 0:
                raise RecipeError(f"note '{token}': duration must be positive")
            names = [] if pitches == REST else pitches.split("+")
            for name in names:
                if name != UNPITCHED:
                    note_frequency(name)
            events.append((beat, length, names))
            beat += length
        if beats_per_bar and "|" in text and bar.strip() and abs(beat - bar_start - beats_per_bar) > BAR_TOLERANCE:
            raise RecipeError(f"bar {bar_number} '{bar.strip()}' holds {beat - bar_start:g} beats, not {beats_per_bar}")
    return events, beat


def _loop_length(recipe):
    if not recipe.get("loop"):
        return 0
    if not isinstance(recipe.get("bars"), int) or recipe["bars"] <= 0:
        raise RecipeError("a loop needs a positive whole number of 'bars'")
    return loop_samples(recipe)


def _layer_voices(recipe):
    voices = []
    loop_seconds = _loop_length(recipe) / SAMPLE_RATE
    for index, layer in enumerate(recipe.get("layers", [])):
        voice = dict(layer)
        if loop_seconds and "length" not in voice:
            # A loop-long voice with crossfaded ends covers the loop seamlessly once wrapped.
            voice.update(length=loop_seconds + LOOP_CROSSFADE, attack=LOOP_CROSSFADE, release=LOOP_CROSSFADE)
        repeat = voice.pop("repeat", None)
        start = float(voice.pop("start", 0.0))
        if repeat is None:
            voices.append((start, voice))
            continue
        _check_repeat(repeat, index)
        for step in range(int(repeat.get("count", 1))):
            copy = dict(voice)
            semitones = step * float(repeat.get("pitch", 0))
            if semitones and "freq" in copy:
                copy["freq"] = _transpose(copy["freq"], semitones)
            copy["level"] = float(copy.get("level", 1.0)) * float(repeat.get("fade", 1.0)) ** step
            voices.append((start + step * float(repeat["every"]), copy))
    return voices


def _check_repeat(repeat, index):
    if not isinstance(repeat, dict) or set(repeat) - REPEAT_FIELDS or "every" not in repeat:
        raise RecipeError(f"layer {index + 1}: 'repeat' must be {{\"count\", \"every\"[, \"pitch\", \"fade\"]}}")


def _track_voices(recipe):
    tracks = recipe.get("tracks", [])
    if not tracks:
        return []
    beat = beat_seconds(recipe)
    beats_per_bar = recipe.get("beatsPerBar", 4)
    loop_beats = recipe["bars"] * beats_per_bar if recipe.get("loop") else None
    presets = dict(PRESETS)
    presets.update(recipe.get("instruments", {}))
    voices = []
    for number, track in enumerate(tracks, start=1):
        unknown = set(track) - TRACK_FIELDS
        if unknown:
            raise RecipeError(f"track {number}: unknown field(s) {', '.join(sorted(unknown))}")
        instrument = _instrument(track.get("instrument"), presets, number)
        events, total = parse_notes(track.get("notes", ""), beats_per_bar)
        repeat = int(track.get("repeat", 1))
        if loop_beats and abs(total * repeat - loop_beats) > BAR_TOLERANCE:
            raise RecipeError(f"track {number} lasts {total * repeat:g} beats; the loop is {loop_beats}")
        octave = int(track.get("octave", 0))
        legato = float(track.get("legato", instrument.pop("legato", 0.9)))
        level = float(track.get("level", 1.0))
        for copy in range(repeat):
            for start_beat, length, names in events:
                for name in names:
                    voice = dict(instrument)
                    if name != UNPITCHED:
                        voice["freq"] = note_frequency(name) * 2 ** octave
                    release = float(voice.get("release", 0.1))
                    voice["length"] = length * beat * legato + release
                    voice["level"] = float(voice.get("level", 1.0)) * level
                    voices.append(((copy * total + start_beat) * beat, voice))
    return voices


def _instrument(spec, presets, number):
    if isinstance(spec, str):
        if spec not in presets:
            raise RecipeError(f"track {number}: instrument '{spec}' is not one of {sorted(presets)}")
        return dict(presets[spec])
    if isinstance(spec, dict):
        base = dict(presets.get(spec.get("preset"), {})) if "preset" in spec else {}
        base.update({key: value for key, value in spec.items() if key != "preset"})
        return base
    raise RecipeError(f"track {number}: 'instrument' must be a preset name or a voice object")


def _transpose(freq, semitones):
    factor = 2 ** (semitones / 12)
    if isinstance(freq, (int, float)):
        return freq * factor
    if all(isinstance(f, (int, float)) for f in freq):
        return [f * factor for f in freq]
    return [[t, f * factor] for t, f in freq]


def _mix_loop(rendered, length):
    mix = np.zeros(length)
    for start, samples in rendered:
        position = int(round(start * SAMPLE_RATE)) % length
        done = 0
        while done < samples.size:
            piece = samples[done:done + length - position]
            mix[position:position + piece.size] += piece
            done += piece.size
            position = 0
    return mix


def _mix_once(rendered, length):
    end = max(int(round(start * SAMPLE_RATE)) + len(samples) for start, samples in rendered)
    if length is not None:
        end = int(round(float(length) * SAMPLE_RATE))
    mix = np.zeros(end)
    for start, samples in rendered:
        offset = int(round(start * SAMPLE_RATE))
        kept = samples[: max(0, end - offset)]
        mix[offset:offset + kept.size] += kept
    return mix


def _echo(mix, echo, circular):
    delay_seconds, feedback, wet = echo
    delay = max(1, int(round(delay_seconds * SAMPLE_RATE)))
    if not 0 <= feedback < 1:
        raise RecipeError("echo feedback must lie in [0, 1)")
    repeats = 1 if feedback == 0 else math.ceil(math.log(ECHO_RESIDUE) / math.log(feedback))
    if circular:
        # The circular echo of a loop: the wrapped feedback settles over a few rounds.
        dry = mix
        wetted = _feedback(np.tile(mix, min(repeats, 8) + 1), delay, feedback)[-mix.size:]
    else:
        tail = min(int(MAX_ECHO_TAIL * SAMPLE_RATE), delay * repeats)
        dry = np.concatenate((mix, np.zeros(tail)))
        wetted = _feedback(dry, delay, feedback)
    return dry + wet * (wetted - dry)


def _feedback(dry, delay, feedback):
    """wetted[i] = dry[i] + feedback * wetted[i - delay], a delay's worth at a time."""
    wetted = dry.copy()
    for start in range(delay, wetted.size, delay):
        end = min(start + delay, wetted.size)
        wetted[start:end] += feedback * wetted[start - delay:end - delay]
    return wetted


def _trim_silent_edges(mix):
    # Sounds start where they are first heard, and long release and echo tails end far
    # below hearing: cut both where they stay quiet.
    loud = np.flatnonzero(np.abs(mix) >= np.max(np.abs(mix), initial=0.0) * SILENT_EDGE)
    if loud.size == 0:
        raise RecipeError("the recipe is silent")
    return mix[loud[0]:loud[-1] + 1].copy()


def _fade_edges(mix):
    fade_in = min(mix.size, int(FADE_IN * SAMPLE_RATE))
    fade_out = min(mix.size, int(FADE_OUT * SAMPLE_RATE))
    mix[:fade_in] *= np.arange(fade_in) / fade_in
    mix[mix.size - fade_out:] *= np.arange(fade_out)[::-1] / fade_out
    return mix


def normalise(mix, music, loop):
    """The mix scaled to its loudness target, or lower where the true peak would pass
    the ceiling."""
    if not np.any(mix):
        raise RecipeError("the recipe is silent")
    measured = loudness.integrated(mix, SAMPLE_RATE, loop) if music else loudness.momentary_max(mix, SAMPLE_RATE, loop)
    gain = (MUSIC_LUFS if music else EFFECT_LUFS) - measured
    gain = min(gain, TRUE_PEAK_CEILING - CODEC_HEADROOM - loudness.true_peak(mix, SAMPLE_RATE, loop))
    return mix * 10 ** (gain / 20)
