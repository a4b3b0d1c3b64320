"""The two stirring tools: a balloon whisk with a strawberry handle, and an electric
hand mixer (mint body, a handle loop, a red button, two steel beaters)."""

from kit import WHITE, Art
from palette import swatch

WHISK_HANDLE_SIZE = (48, 132)
WHISK_HEAD_SIZE = (116, 160)
MIXER_BODY_SIZE = (200, 150)
MIXER_BEATER_SIZE = (40, 140)
STEEL = swatch("steel")


def _whisk_handle():
    art = Art(*WHISK_HANDLE_SIZE)
    grip = swatch("strawberry")
    art.rounded_rect(6, 4, 36, 108, "strawberry", radius=18)
    art.raw(f'<rect x="14" y="14" width="7" height="80" rx="3.5" fill="{WHITE}" fill-opacity="0.55"/>')
    art.raw(f'<circle cx="24" cy="18" r="5" fill="{grip["shade"]}" stroke="{grip["outline"]}" stroke-width="3"/>')
    # The steel collar that holds the wires.
    art.rounded_rect(10, 104, 28, 24, "steel", radius=6)
    return art


def _whisk_head():
    """Wire loops joined at the collar (top) and bulging into a balloon."""
    art = Art(*WHISK_HEAD_SIZE)
    width, height = WHISK_HEAD_SIZE
    top_x, top_y, bottom = width / 2, 6, height - 8
    for spread, tone in ((50, STEEL["outline"]), (34, STEEL["shade"]), (18, STEEL["outline"]), (4, STEEL["shade"])):
        d = (f"M {top_x - 4} {top_y} C {top_x - spread - 18} {height * 0.45} {top_x - spread} {bottom} {top_x} {bottom} "
             f"C {top_x + spread} {bottom} {top_x + spread + 18} {height * 0.45} {top_x + 4} {top_y}")
        art.stroke(d, STEEL["outline"], 9)
        art.stroke(d, STEEL["fill"], 4.5)
        art.stroke(d, tone, 1.2, opacity=0.35)
    art.raw(f'<path d="M {top_x - 30} {height * 0.5} C {top_x - 32} {height * 0.7} {top_x - 20} {bottom - 14} '
            f'{top_x - 10} {bottom - 8}" fill="none" stroke="{WHITE}" stroke-width="3" stroke-linecap="round" '
            f'opacity="0.8"/>')
    return art


def _mixer_body():
    art = Art(*MIXER_BODY_SIZE)
    body = swatch("mint")
    # The handle loop on top, then the motor housing.
    art.filled("M 46 74 C 40 20 60 8 100 8 C 150 8 172 20 170 52 C 168 74 150 78 140 74 L 136 54 C 138 40 128 34 100 "
               "34 C 74 34 66 42 68 74 Z", body["fill"], body["outline"], 4)
    art.filled("M 14 98 C 14 70 36 60 70 60 L 150 60 C 180 60 192 76 190 100 C 188 126 170 138 140 138 L 60 138 "
               "C 30 138 14 124 14 98 Z", body["fill"], body["outline"], 4)
    art.raw(f'<path d="M 30 116 C 50 128 150 130 176 112" fill="none" stroke="{body["shade"]}" stroke-width="8" '
            f'stroke-linecap="round"/>')
    art.highlight(56, 80, 22, 8, rotation=-8)
    # Speed button and vents.
    art.blob_circle(150, 92, 14, "cherry")
    for x in (62, 80, 98):
        art.raw(f'<rect x="{x}" y="96" width="10" height="22" rx="5" fill="{body["outline"]}" opacity="0.55"/>')
    # Sockets the beaters go into.
    art.rounded_rect(66, 130, 26, 16, "steel", radius=5)
    art.rounded_rect(112, 130, 26, 16, "steel", radius=5)
    return art


def _mixer_beater():
    art = Art(*MIXER_BEATER_SIZE)
    width, height = MIXER_BEATER_SIZE
    centre = width / 2
    art.stroke(f"M {centre} 4 L {centre} {height - 60}", STEEL["outline"], 10)
    art.stroke(f"M {centre} 4 L {centre} {height - 60}", STEEL["fill"], 5)
    loop = (f"M {centre} {height - 64} C {centre - 18} {height - 50} {centre - 18} {height - 6} {centre} {height - 6} "
            f"C {centre + 18} {height - 6} {centre + 18} {height - 50} {centre} {height - 64} Z")
    art.stroke(loop, STEEL["outline"], 9)
    art.stroke(loop, STEEL["fill"], 4.5)
    art.stroke(f"M {centre} {height - 62} L {centre} {height - 8}", STEEL["outline"], 7)
    art.stroke(f"M {centre} {height - 62} L {centre} {height - 8}", STEEL["fill"], 3)
    return art


def pictures():
    return {
        "jiaobanqi_01": {"whisk_handle": _whisk_handle(), "whisk_head": _whisk_head()},
        "jiaobanqi_02": {"mixer_body": _mixer_body(), "mixer_beater": _mixer_beater()},
    }
