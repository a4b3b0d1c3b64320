"""The title logo: the game's name, one bone per letter at the letter's baseline. The
letters drop in one after another and land with a squash and a puff of sparkles
("effect01" names the letter's bone), then wave in little hops while the title waits."""

from skeleton_builder import EASE_IN_OUT, Skeleton
from skeleton_moves import check_loop, drop_in, land_keys

# Ink widths of the letter pictures (content/art/front/art_logo.py prints them).
LETTER_WIDTHS = [90, 67, 88, 114, 88, 48, 88]
OVERLAP = 4
BASELINE = -45  # the letters' baseline below the logo's centre, so the name sits centred on it
BOUNCE = [0, 7, -2, 5, -3, 8, 0]  # a playful, uneven baseline
TILT = [5, -4, 3, -5, 4, -6, 5]  # degrees counter-clockwise
DROP_HEIGHT = 360
FIRST_DROP, DROP_STAGGER, FALL = 0.08, 0.12, 0.34
WAVE_LENGTH, WAVE_START, WAVE_STAGGER, HOP = 3.0, 0.25, 0.14, 0.42
HOP_HEIGHT, HOP_TILT = 14, 5
ENTRANCE_SOUND = 66  # effect_logochuxian

skeleton = Skeleton("logo", art=["art/front/logo/*.svg"])
skeleton.bone("name", y=BASELINE)
skeleton.event("effect01", string="letter1")
skeleton.event("sound", int=ENTRANCE_SOUND)

total = sum(LETTER_WIDTHS) - OVERLAP * (len(LETTER_WIDTHS) - 1)
letters = []
left = -total / 2
for index, width in enumerate(LETTER_WIDTHS):
    name = f"letter{index + 1}"
    skeleton.bone(name, parent="name", x=left + width / 2, y=BOUNCE[index], rotation=TILT[index])
    skeleton.sprite(name, name)
    letters.append(name)
    left += width - OVERLAP

entrance = skeleton.animation("animation01")
entrance.event(0, "sound")
for index, name in enumerate(letters):
    landing = drop_in(entrance, name, FIRST_DROP + index * DROP_STAGGER, DROP_HEIGHT, FALL, slot=name)
    entrance.event(landing, "effect01", string=name)

idle = skeleton.animation("animation02")
for index, name in enumerate(letters):
    start = WAVE_START + index * WAVE_STAGGER
    top, land = start + HOP * 0.45, start + HOP
    idle.translate(name, (0, 0, 0), (start, 0, 0, EASE_IN_OUT), (top, 0, HOP_HEIGHT, EASE_IN_OUT), (land, 0, 0),
                   (WAVE_LENGTH, 0, 0))
    idle.rotate(name, (0, 0), (start, 0, EASE_IN_OUT), (top, HOP_TILT if index % 2 else -HOP_TILT, EASE_IN_OUT),
                (land, 0), (WAVE_LENGTH, 0))
    idle.scale(name, (0, 1, 1), (start, 1.08, 0.92, EASE_IN_OUT), (top, 0.95, 1.06, EASE_IN_OUT),
               *land_keys(land, squash=(1.08, 0.93), recover=0.24), (WAVE_LENGTH, 1, 1))
idle.pulse("name", 1.03, WAVE_LENGTH)
check_loop(idle, WAVE_LENGTH)
