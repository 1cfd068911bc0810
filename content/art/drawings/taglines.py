"""The six strips of the intro's tag line.

The words must fill extents far wider than any stencil typeface at hand would, so the few capitals
that they need are drawn here: a wide, heavy face with rounded corners.
"""

from collections import namedtuple

import cairo
import numpy as np

from press.lettering import OVERSAMPLING, drawn_mask, shrink, trace
from press.palettes import TAGLINE, save_picture

STRIP = (40, 640)
LOW, HIGH = 0, 8  # the value of each layer's ground
GREYS = 7
BRIDGE = 3
WORD_SPACE = 17

# Capitals are 35 high, with stems of 10 and bars of 8. `bridges` are lines cut out of `outline`.
Letter = namedtuple("Letter", "width outline bridges", defaults=[""])
AFTER_STEM = "M11.5,0 L11.5,35"
LETTERS = {
    "A": Letter(
        44,
        "M0,35 L16,0 28,0 44,35 33,35 30.3,29 13.7,29 11,35 Z M22,10 L27.2,22 16.8,22 Z",
        "M14.9,-2 L31,34.8",
    ),
    "B": Letter(
        39,
        "M0,0 L27,0 C34,0 38,3 38,9 38,13 36,16 33,17 37,18 39,21 39,25 39,32 35,35 28,35 L0,35 Z"
        "M10,8 L25,8 C29,8 29,14 25,14 L10,14 Z M10,21 L26,21 C30,21 30,27 26,27 L10,27 Z",
        AFTER_STEM,
    ),
    "C": Letter(
        39,
        "M13,0 L27,0 C35,0 39,4 39,12 L29,12 C29,9 28,8 25,8 L15,8 C11,8 10,10 10,13 L10,22"
        "C10,25 11,27 15,27 L25,27 C28,27 29,26 29,23 L39,23 C39,31 35,35 27,35 L13,35"
        "C4,35 0,31 0,22 L0,13 C0,4 4,0 13,0 Z",
        "M19.5,0 L19.5,35",
    ),
    "E": Letter(
        35, "M0,0 L35,0 35,8 10,8 10,14 32,14 32,21 10,21 10,27 35,27 35,35 0,35 Z", AFTER_STEM
    ),
    "H": Letter(
        40, "M0,0 L10,0 10,13 30,13 30,0 40,0 40,35 30,35 30,21 10,21 10,35 0,35 Z", AFTER_STEM
    ),
    "I": Letter(10, "M0,0 L10,0 10,35 0,35 Z"),
    "L": Letter(33, "M0,0 L10,0 10,27 33,27 33,35 0,35 Z", AFTER_STEM),
    "M": Letter(
        52,
        "M0,0 L13,0 26,22 39,0 52,0 52,35 42,35 42,13.5 29.5,35 22.5,35 10,13.5 10,35 0,35 Z",
        "M40.5,0 L40.5,35",
    ),
    "N": Letter(
        42,
        "M0,0 L12,0 32,20.5 32,0 42,0 42,35 32,35 0,2 Z M0,6.3 L10,16.6 10,35 0,35 Z",
    ),
    "O": Letter(
        41,
        "M13,0 L28,0 C37,0 41,4 41,13 L41,22 C41,31 37,35 28,35 L13,35 C4,35 0,31 0,22 L0,13"
        "C0,4 4,0 13,0 Z M15,8 L26,8 C30,8 31,10 31,13 L31,22 C31,25 30,27 26,27 L15,27"
        "C11,27 10,25 10,22 L10,13 C10,10 11,8 15,8 Z",
        "M20.5,0 L20.5,35",
    ),
    "P": Letter(
        38,
        "M0,0 L26,0 C34,0 38,4 38,12 38,20 34,24 26,24 L10,24 10,35 0,35 Z"
        "M10,8 L24,8 C29.5,8 29.5,16 24,16 L10,16 Z",
        AFTER_STEM,
    ),
    "R": Letter(
        39,
        "M0,0 L26,0 C34,0 38,4 38,11 38,17 35,21 30.5,22 L39,35 27.5,35 20,23 10,23 10,35 0,35 Z"
        "M10,8 L24,8 C29,8 29,15 24,15 L10,15 Z",
        AFTER_STEM,
    ),
    "S": Letter(
        39,
        "M12,0 L27,0 C34,0 38,3 38,10 L28,10 C28,8.5 27,7.5 25,7.5 L13,7.5 C9.5,7.5 9.5,13 13,13.2"
        "L28,14 C35,14.4 39,17 39,24 39,31 35,35 27,35 L12,35 C4,35 0,32 0,25 L10,25"
        "C10,26.5 11,27.5 13,27.5 L26,27.5 C30,27.5 30,22 26,21.8 L11,21 C4,20.6 0.5,17 0.5,11"
        "C0.5,4 4,0 12,0 Z",
        "M19.5,0 L19.5,10 M19.5,25 L19.5,35",
    ),
    "T": Letter(38, "M0,0 L38,0 38,8 24,8 24,35 14,35 14,8 0,8 Z", "M0,9.5 L38,9.5"),
    "U": Letter(
        41,
        "M0,0 L10,0 10,22 C10,25 11,27 15,27 L26,27 C30,27 31,25 31,22 L31,0 41,0 41,22"
        "C41,31 37,35 28,35 L13,35 C4,35 0,31 0,22 Z",
        "M20.5,0 L20.5,35",
    ),
    "X": Letter(
        42,
        "M1,0 L13.5,0 42,35 29.5,35 Z M29,0 L41,0 29.3,14.7 23.2,7.2 Z"
        "M0,35 L13.2,19.7 19.4,27.3 12.5,35 Z",
    ),
    "Y": Letter(42, "M0,0 L12,0 26,20 26,35 16,35 16,22 Z M30,0 L42,0 28.3,18.4 22.5,10.2 Z"),
    ".": Letter(10, "M0,26 L10,26 10,35 0,35 Z"),
    ",": Letter(10, "M0,26 L10,26 10,33 6,39 1.5,39 3.5,35 0,35 Z"),
    " ": Letter(WORD_SPACE, ""),
}
# An upright stem needs more air beside it than a round or open side does.
LEFT_BEARINGS = dict.fromkeys("BEHILMNPRU", 1) | {"A": -2, "T": -1, "X": -1, "Y": -2}
RIGHT_BEARINGS = dict.fromkeys("HIMNU", 1) | {"A": -2, "L": -1, "P": -3, "T": -1, "X": -1, "Y": -2}

# `left` and `right` are the first and last inked columns; the layer's ground begins at `ground`.
Phrase = namedtuple("Phrase", "text layer left right ground", defaults=[0])
# The top row of the capitals, and the phrases.
STRIPS = [
    (2, [Phrase("YOU SHALL", LOW, 27, 402), Phrase("SOON", HIGH, 423, 603, ground=415)]),
    (3, [Phrase("ENTER THE NEXT", LOW, 28, 603)]),
    (2, [Phrase("MILLENNIUM...", HIGH, 63, 562)]),
    (1, [Phrase("IN CYBERSPACE,", LOW, 37, 590)]),
    (2, [Phrase("NO ONE CAN HEAR", HIGH, 12, 619)]),
    (3, [Phrase("YOU SCREAM...", LOW, 61, 565)]),
]


def letter_columns(phrase):
    """Where each letter starts: evenly spaced, and on whole pixels so that all stems look alike."""
    text = phrase.text
    advances = [
        LETTERS[this].width + RIGHT_BEARINGS.get(this, 0) + LEFT_BEARINGS.get(following, 0)
        for this, following in zip(text, text[1:])
    ]
    starts = np.cumsum([0, *advances])
    last_start = phrase.right + 1 - LETTERS[text[-1]].width
    return np.rint(starts + np.linspace(phrase.left, last_start - starts[-1], len(text)))


def draw_letter(context, letter):
    context.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    trace(context, letter.outline)
    context.fill()
    context.set_operator(cairo.OPERATOR_DEST_OUT)
    context.set_line_width(BRIDGE)
    trace(context, letter.bridges)
    context.stroke()


def phrase_mask(phrase, top):
    def draw(context):
        for character, left in zip(phrase.text, letter_columns(phrase)):
            context.save()
            context.translate(left, top)
            draw_letter(context, LETTERS[character])
            context.restore()

    return shrink(drawn_mask(STRIP, draw, OVERSAMPLING))


def main():
    for number, (top, phrases) in enumerate(STRIPS):
        values = np.zeros(STRIP)
        for phrase in phrases:
            layer = phrase.layer + np.rint(phrase_mask(phrase, top) * GREYS)
            values[:, phrase.ground :] = layer[:, phrase.ground :]
        save_picture(f"tagline_{number}", values, TAGLINE)


if __name__ == "__main__":
    main()
