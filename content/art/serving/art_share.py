"""The share pop-up's pictures: the game's name as a sticker for the corner of the shared
picture, a photo card that frames the picture, and the close, keep-in-pictures and e-mail
buttons with their pressed looks."""

from art_buttons import BIG, SMALL, _blob, icon_close, pair
from art_logo import COLOURS, NAME
from kit import WHITE, Art
from palette import swatch

LOGO_SIZE = (320, 124)
LOGO_FONT = 58
# Each letter's advance as a share of the font size (the chubby letters need a little more than the font's).
LOGO_ADVANCE = {"B": 0.70, "r": 0.50, "a": 0.66, "m": 0.98, "b": 0.68, "l": 0.36, "o": 0.66}
CARD_SIZE = (456, 676)
CARD_RADIUS = 26
# The photo's window in the card: the layout's "Panel_photo" covers exactly this.
PHOTO_BOX = (28, 28, 400, 600)


def logo():
    """Bramblo in the title's candy letters on a cream sticker."""
    width, height = LOGO_SIZE
    art = Art(width, height)
    art.rounded_rect(6, 10, width - 12, height - 20, "cream", radius=(height - 20) / 2)
    art.highlight(52, 30, 26, 7, rotation=-12)
    x = width / 2 - LOGO_FONT * sum(LOGO_ADVANCE[char] for char in NAME) / 2
    for index, (char, colour) in enumerate(zip(NAME, COLOURS)):
        advance = LOGO_FONT * LOGO_ADVANCE[char]
        lift = -4 if index % 2 else 4
        art.letter(x + advance / 2, height / 2 + LOGO_FONT * 0.36 + lift, char, LOGO_FONT, colour)
        x += advance
    return art


def card():
    """A white photo card with a soft shadow on its lower right and a taped top."""
    width, height = CARD_SIZE
    art = Art(width + 12, height + 12)
    art.raw(f'<rect x="12" y="12" width="{width}" height="{height}" rx="{CARD_RADIUS}" fill="#4a3540" '
            f'fill-opacity="0.18"/>')
    art.rounded_rect(2, 2, width - 4, height - 4, "milk", radius=CARD_RADIUS)
    x, y, w, h = PHOTO_BOX
    art.raw(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="8" fill="{swatch("cloud")["fill"]}" '
            f'stroke="{swatch("cloud")["outline"]}" stroke-width="3"/>')
    tape = swatch("banana")
    art.raw(f'<rect x="{width / 2 - 60}" y="-2" width="120" height="34" rx="6" fill="{tape["fill"]}" '
            f'fill-opacity="0.85" transform="rotate(-3 {width / 2} 14)"/>')
    return art


def icon_pictures(art, cx, cy, s, colours):
    """A little framed picture of a hill under the sun, with an arrow going into it."""
    frame = (f"M {cx - 24 * s} {cy - 12 * s} L {cx + 24 * s} {cy - 12 * s} L {cx + 24 * s} {cy + 22 * s} "
             f"L {cx - 24 * s} {cy + 22 * s} Z")
    _blob(art, frame, colours, s)
    hill = (f"M {cx - 20 * s} {cy + 18 * s} Q {cx - 8 * s} {cy + 2 * s} {cx + 2 * s} {cy + 12 * s} "
            f"Q {cx + 10 * s} {cy + 4 * s} {cx + 20 * s} {cy + 18 * s} Z")
    art.filled(hill, colours["fill"], colours["outline"], 2.5 * s)
    art.raw(f'<circle cx="{cx + 12 * s}" cy="{cy - 2 * s}" r="{4.5 * s}" fill="{swatch("banana")["fill"]}" '
            f'stroke="{colours["outline"]}" stroke-width="{2 * s}"/>')
    arrow = (f"M {cx - 7 * s} {cy - 34 * s} L {cx + 7 * s} {cy - 34 * s} L {cx + 7 * s} {cy - 24 * s} "
             f"L {cx + 14 * s} {cy - 24 * s} L {cx} {cy - 12 * s} L {cx - 14 * s} {cy - 24 * s} "
             f"L {cx - 7 * s} {cy - 24 * s} Z")
    art.filled(arrow, WHITE, colours["outline"], 3.5 * s)


def icon_mail(art, cx, cy, s, colours):
    """A closed envelope with a heart seal."""
    envelope = (f"M {cx - 26 * s} {cy - 16 * s} L {cx + 26 * s} {cy - 16 * s} L {cx + 26 * s} {cy + 18 * s} "
                f"L {cx - 26 * s} {cy + 18 * s} Z")
    _blob(art, envelope, colours, s)
    art.stroke(f"M {cx - 24 * s} {cy - 14 * s} L {cx} {cy + 4 * s} L {cx + 24 * s} {cy - 14 * s}",
               colours["outline"], 3.5 * s)
    heart = (f"M {cx} {cy + 12 * s} C {cx - 12 * s} {cy + 4 * s} {cx - 8 * s} {cy - 6 * s} {cx} {cy - 1 * s} "
             f"C {cx + 8 * s} {cy - 6 * s} {cx + 12 * s} {cy + 4 * s} {cx} {cy + 12 * s} Z")
    art.filled(heart, swatch("strawberry")["fill"], colours["outline"], 2.5 * s)


def pictures():
    share = {"logo": logo(), "share_card": card()}
    for name, size, colour, icon in (("share_close", SMALL, "cherry", icon_close),
                                     ("share_photos", BIG, "mint", icon_pictures),
                                     ("share_email", BIG, "sky", icon_mail)):
        share.update(pair(name, size, colour, icon))
    return share
