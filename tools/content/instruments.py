"""The instrument presets that note tracks play: soft, rounded timbres that suit a
children's kitchen. Each is a synth voice without freq and length; a recipe may
override any field ({"preset": "bell", "decay": 0.3}) or add its own."""

PRESETS = {
    # Struck and plucked: a quick attack that still ramps, then a natural fall.
    "bell": {"wave": "sine", "fm": [3.5, 0.9], "attack": 0.004, "decay": 0.45, "release": 0.35, "level": 0.7},
    "celesta": {"wave": "sine", "harmonics": [1, 0, 0.25, 0, 0.08], "attack": 0.003, "decay": 0.3, "release": 0.3,
                "level": 0.7},
    "marimba": {"wave": "sine", "harmonics": [1, 0, 0, 0.3], "attack": 0.003, "decay": 0.16, "release": 0.12,
                "level": 0.9},
    "pluck": {"wave": "saw", "lowpass": [2600, 700], "attack": 0.004, "decay": 0.22, "release": 0.12, "level": 0.6},
    "harp": {"wave": "triangle", "lowpass": 2200, "attack": 0.004, "decay": 0.5, "release": 0.4, "level": 0.6},
    "bass": {"wave": "sine", "harmonics": [1, 0.35, 0.12], "attack": 0.01, "decay": 0.5, "sustain": 0.5,
             "release": 0.08, "level": 0.9},
    # Held: slow attacks for pads and breathy leads.
    "pad": {"wave": "triangle", "lowpass": 1400, "attack": 0.25, "sustain": 1, "release": 0.4, "level": 0.3,
            "tremolo": [0.5, 0.15], "legato": 1.0},
    "flute": {"wave": "sine", "harmonics": [1, 0.18, 0.06], "vibrato": [5, 0.12], "attack": 0.06, "release": 0.12,
              "level": 0.7},
    "whistle": {"wave": "sine", "vibrato": [6, 0.2], "attack": 0.03, "release": 0.08, "level": 0.6},
    # Unpitched percussion ("x" notes): soft, short, never harsh.
    "shaker": {"wave": "noise", "highpass": 5000, "attack": 0.008, "decay": 0.03, "release": 0.03,
               "level": 0.25, "legato": 0.2},
    "kick": {"wave": "sine", "freq": [150, 55], "attack": 0.003, "decay": 0.09, "release": 0.06, "level": 0.9,
             "legato": 0.3},
    "woodblock": {"wave": "sine", "freq": 880, "harmonics": [1, 0, 0.3], "bandpass": 900, "q": 3, "attack": 0.002,
                  "decay": 0.04, "release": 0.03, "level": 0.9, "legato": 0.2},
    "tick": {"wave": "noise", "bandpass": 3200, "q": 6, "attack": 0.001, "decay": 0.012, "release": 0.01,
             "level": 0.8, "legato": 0.1},
}
