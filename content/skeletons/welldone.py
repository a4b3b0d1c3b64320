"""The result banner over a finished step. An arched ribbon bounces in and its letters
pop up one by one along the arch:

- "animation": WELL DONE! on a pink ribbon, three gold stars, a shine gliding across;
  it stays on screen (the OK button comes next);
- "animation3": GREAT! on a gold ribbon with stars (the step moves on when it ends);
- "animation2" and "animation4": TRY AGAIN on a sky ribbon with a smiling helper, a
  snowflake (colder, please) or an ice cube in a scarf (too icy); they bow out at the
  end so the player can try again.

"effect_lizi_zhuanquan", "effect_star1" and "effect_star2" name their particle file in
their string; "sound" plays the sound id in its int."""

import math

from skeleton_builder import EASE_IN_OUT, EASE_OUT, Skeleton
from skeleton_moves import BACK_OUT, pop_in

# The ribbon picture's geometry (content/art/front/art_welldone.py draws it from these).
RIBBON_SIZE = (660, 230)
BAND_TOP, BAND_HALF, BAND_THICKNESS, BAND_ARCH = 58, 262, 104, 34
LETTER_SIZE = 84
# Ink widths of the letter pictures (draw.py prints them).
LETTER_WIDTHS = {"W": 96, "E": 65, "L": 62, "D": 71, "O": 86, "N": 72, "G": 74, "R": 62, "A": 75, "T": 72, "Y": 74,
                 "I": 28, "!": 30}
SPACE, OVERLAP = 26, 4
LETTER_RAISE = 16  # the letters' baseline sits this far below the band's middle line

# message name: (text, letter scale, ribbon)
MESSAGES = {"welldone": ("WELL DONE!", 0.85, "ribbon_pink"), "great": ("GREAT!", 1.15, "ribbon_gold"),
            "tryagain": ("TRY AGAIN", 0.84, "ribbon_sky")}
STARS = [("star_middle", 0, 112, 1.0, 0), ("star_left", -168, 84, 0.72, 16), ("star_right", 168, 84, 0.72, -16)]
HELPER_PLACE = (0, 124)
PARTICLES = {"effect_lizi_zhuanquan": 0.25, "effect_star1": 0.6, "effect_star2": 1.15}
SWEEP_SOUND, GIGGLE_SOUND, READY_SOUND = 31, 46, 29  # effect_sweeplight, effect_laugh, effect_ready
LETTERS_FROM, LETTER_STAGGER = 0.22, 0.06
SHINE_AT, SHINE_LENGTH = 0.95, 0.5
CELEBRATION, TRY_AGAIN = 2.0, 1.9


def letter_picture(char):
    return "letter_bang" if char == "!" else f"letter_{char}"


def arch():
    """The circle the band's middle line follows: (centre y, radius), picture centre at 0."""
    middle = RIBBON_SIZE[1] / 2 - (BAND_TOP + BAND_THICKNESS / 2)
    radius = (BAND_HALF ** 2 + BAND_ARCH ** 2) / (2 * BAND_ARCH)
    return middle - radius, radius


def letter_places(text, scale):
    """(char, x, y, rotation) of each letter, centred along the arch."""
    advances = [(LETTER_WIDTHS[char] - OVERLAP) * scale if char != " " else SPACE * scale for char in text]
    centre_y, radius = arch()
    places, along = [], -sum(advances) / 2
    for char, advance in zip(text, advances):
        if char != " ":
            angle = (along + advance / 2) / radius
            baseline = radius - LETTER_RAISE * scale
            places.append((char, baseline * math.sin(angle), centre_y + baseline * math.cos(angle),
                           -math.degrees(angle)))
        along += advance
    return places


skeleton = Skeleton("welldone", art=["art/front/welldone/*.svg"])
skeleton.bone("banner")
skeleton.slot("ribbon", "banner")
for picture in sorted({ribbon for _, _, ribbon in MESSAGES.values()}):
    skeleton.region("ribbon", picture)
skeleton.bone("shine", parent="banner")
skeleton.slot("shine", "shine", blend="additive")
skeleton.region("shine", "shine")

letters = {}
for message, (text, scale, _) in MESSAGES.items():
    skeleton.bone(message, parent="banner")
    letters[message] = []
    for index, (char, x, y, rotation) in enumerate(letter_places(text, scale)):
        name = f"{message}_{index + 1}"
        skeleton.bone(name, parent=message, x=x, y=y, rotation=rotation, scale_x=scale, scale_y=scale)
        skeleton.slot(name, name)
        skeleton.region(name, letter_picture(char))
        letters[message].append((name, letter_picture(char)))

for name, x, y, size, tilt in STARS:
    skeleton.bone(name, parent="banner", x=x, y=y, scale_x=size, scale_y=size, rotation=tilt)
    skeleton.slot(name, name)
    skeleton.region(name, "star")
skeleton.bone("helper", parent="banner", x=HELPER_PLACE[0], y=HELPER_PLACE[1])
skeleton.slot("helper", "helper")
for picture in ("helper_snowflake", "helper_icecube"):
    skeleton.region("helper", picture)

for event in PARTICLES:
    skeleton.event(event, string=f"{event}.plist")
skeleton.event("sound", int=SWEEP_SOUND)


def bounce_in(animation):
    """The ribbon drops in, squashes and settles."""
    animation.translate("banner", (0, 0, 90, BACK_OUT), (0.32, 0, 0))
    animation.scale("banner", (0, 0.3, 0.3, EASE_OUT), (0.18, 1.12, 0.9, EASE_IN_OUT), (0.3, 0.95, 1.06, EASE_IN_OUT),
                    (0.45, 1, 1))
    animation.rotate("banner", (0, -6, EASE_OUT), (0.25, 3, EASE_IN_OUT), (0.45, 0))


def bounce_in_and_out(animation, length):
    """Like bounce_in, then a little lift and a shrink to nothing at the end."""
    animation.translate("banner", (0, 0, 90, BACK_OUT), (0.32, 0, 0, EASE_IN_OUT), (length - 0.35, 0, 0, EASE_IN_OUT),
                        (length, 0, 30))
    animation.scale("banner", (0, 0.3, 0.3, EASE_OUT), (0.18, 1.12, 0.9, EASE_IN_OUT), (0.3, 0.95, 1.06, EASE_IN_OUT),
                    (0.45, 1, 1, EASE_IN_OUT), (length - 0.35, 1, 1, EASE_IN_OUT),
                    (length - 0.22, 1.08, 1.08, EASE_IN_OUT), (length, 0, 0))


def show(animation, message, ribbon):
    """The ribbon and the message's letters, each popping up in turn; returns when the last
    letter has settled."""
    animation.attachment("ribbon", (0, ribbon))
    end = 0
    for index, (slot, picture) in enumerate(letters[message]):
        animation.attachment(slot, (0, picture))
        end = pop_in(animation, slot, LETTERS_FROM + index * LETTER_STAGGER, 0.32, peak=1.35, dip=0.92)
    return end


def wave(animation, message, start, hop=10):
    """The letters hop one after another, a happy ripple along the ribbon."""
    for index, (slot, _) in enumerate(letters[message]):
        begin = start + index * 0.05
        animation.translate(slot, (0, 0, 0), (begin, 0, 0, EASE_OUT), (begin + 0.14, 0, hop, EASE_IN_OUT),
                            (begin + 0.3, 0, 0))


def stars(animation, start):
    for index, (name, _, _, _, _) in enumerate(STARS):
        animation.attachment(name, (0, "star"))
        begin = start + 0.1 * index
        pop_in(animation, name, begin, 0.4, peak=1.45, dip=0.9)
        animation.rotate(name, (0, -90, EASE_OUT), (begin, -90, EASE_OUT), (begin + 0.4, 0, EASE_IN_OUT),
                         (begin + 0.9, 10, EASE_IN_OUT), (begin + 1.3, 0))


def shine(animation):
    animation.attachment("shine", (0, "shine"))
    animation.translate("shine", (0, -BAND_HALF, 0, EASE_IN_OUT), (SHINE_AT, -BAND_HALF, 0, EASE_IN_OUT),
                        (SHINE_AT + SHINE_LENGTH, BAND_HALF, 0))
    animation.color("shine", (0, "ffffff00"), (SHINE_AT, "ffffff00"), (SHINE_AT + SHINE_LENGTH / 2, "ffffffff"),
                    (SHINE_AT + SHINE_LENGTH, "ffffff00"))
    animation.event(SHINE_AT, "sound")


def celebrate(name, message, giggle=False):
    animation = skeleton.animation(name)
    bounce_in(animation)
    settled = show(animation, message, MESSAGES[message][2])
    stars(animation, settled - 0.2)
    shine(animation)
    wave(animation, message, CELEBRATION - 0.7)
    for event, time in PARTICLES.items():
        animation.event(time, event)
    if giggle:
        animation.event(0.5, "sound", int=GIGGLE_SOUND)
    return animation


def try_again(name, helper, wiggle):
    animation = skeleton.animation(name)
    bounce_in_and_out(animation, TRY_AGAIN)
    show(animation, "tryagain", MESSAGES["tryagain"][2])
    animation.attachment("helper", (0, helper))
    pop_in(animation, "helper", 0.3, 0.4, peak=1.3)
    wiggle(animation)
    wave(animation, "tryagain", 1.0, hop=6)
    animation.event(0.35, "sound", int=READY_SOUND)
    return animation


def twirl(animation):
    """The snowflake turns gently to and fro."""
    animation.rotate("helper", (0, 0, EASE_IN_OUT), (0.7, 25, EASE_IN_OUT), (1.2, -15, EASE_IN_OUT), (1.6, 0))


def shiver(animation):
    """The ice cube shivers in its scarf."""
    keys = [(0, 0, 0)]
    for step in range(10):
        time = 0.7 + step * 0.06
        keys.append((time, 4 if step % 2 else -4, 0))
    keys.append((1.4, 0, 0))
    animation.translate("helper", *keys)


celebrate("animation", "welldone")
celebrate("animation3", "great", giggle=True)
try_again("animation2", "helper_snowflake", twirl)
try_again("animation4", "helper_icecube", shiver)
