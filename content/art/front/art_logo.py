"""The game's name in chubby candy letters, one picture per letter, each on an artboard
whose vertical middle is the letter's baseline, so that a bone at the baseline squashes
the letter on the ground it lands on."""

from kit import Art, visible_box

NAME = "Bramblo"
COLOURS = ["strawberry", "orange", "banana", "apple", "sky", "grape", "cherry"]
FONT_SIZE = 120
ARTBOARD_WIDTH = 180
ARTBOARD_HEIGHT = 260
SHINE_OPACITY = 0.7


def letter_name(index):
    return f"letter{index + 1}"


def _letter(char, colour):
    def draw(shift):
        art = Art(ARTBOARD_WIDTH, ARTBOARD_HEIGHT)
        art.letter(ARTBOARD_WIDTH / 2 + shift, ARTBOARD_HEIGHT / 2, char, FONT_SIZE, colour)
        return art

    left, top, width, height = visible_box(draw(0))
    art = draw(ARTBOARD_WIDTH / 2 - (left + width / 2))
    ink_left = (ARTBOARD_WIDTH - width) / 2
    # A gloss streak near the top left of the letter's ink.
    art.highlight(ink_left + width * 0.28, top + height * 0.16, width * 0.13, height * 0.05, rotation=-28)
    return art, width


def pictures():
    letters = {}
    for index, (char, colour) in enumerate(zip(NAME, COLOURS)):
        letters[letter_name(index)], width = _letter(char, colour)
        print(f"logo {letter_name(index)} '{char}': {width} points wide")
    return {"logo": letters}
