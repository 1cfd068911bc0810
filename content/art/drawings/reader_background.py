"""The reader's backdrop: the sleeper, with the logotype above and the six buttons below.

Lettering is shaded with values 5 to 15. Its shadow is 4, which needs plane 2 alone, and so may
reach lines on which planes 1 and 3 must be clear.
"""

from collections import namedtuple

import cairo
import numpy as np
from scipy.ndimage import binary_dilation, shift

from press.lettering import drawn_mask, pen_stroke, trace
from press.logotype import solid_ice
from press.palettes import READER, save_picture
from press.prints import sleeper

SCREEN = (480, 640)
SHADOW, BRIGHTEST = 4, 15

HEADING_SHAPE = (65, 640)
HEADING_BOX = (80, 0, 455.5, 57)
HEADING_SHADOW = (5, 3)  # down, right
OUTLINE = 1.1
# The contents menu wipes the heading's last line, so it holds only the tip of one stem's shadow.
ICICLE_TIP_SHADOW = np.s_[58:65, 129:136]

# One hand's small letters, as pen strokes: the baseline is y = 0 and an x reaches up to -9.
Letter = namedtuple("Letter", "width path")
BOWL_ON_LEFT = "M5.8,-8.4 C2,-10.3 -0.5,-5 0,-2 0.6,1 4.2,-0.5 5.8,-5"
BOWL_ON_RIGHT = "M0.2,-5.5 C2.5,-10.5 6.4,-9.5 6,-5 5.7,-1 3,0.6 0.1,-0.7"
HAND = {
    "a": Letter(6.5, BOWL_ON_LEFT + "M6,-9 C5.6,-5 5.6,-2 6.6,0"),
    "b": Letter(6, BOWL_ON_RIGHT + "M0.2,-13 L0,-0.3"),
    "d": Letter(6.5, BOWL_ON_LEFT + "M6.2,-12 C5.8,-6 5.6,-2 6.5,0"),
    "e": Letter(
        5.6, "M0.3,-4.2 C4,-4.2 6,-6 5.4,-8 4.4,-10.6 0,-8.6 0,-3.8 0,0.4 3.4,0.6 5.6,-1.4"
    ),
    "i": Letter(0.6, "M0.3,-8 C0,-5 -0.1,-2 0.4,0 M0.1,-12 L0.6,-12"),
    "m": Letter(
        10.5,
        "M0,-9 L0,0 M0.1,-5 C2,-10 5.2,-10.5 5.2,-6 L5.1,-0.5"
        "M5.2,-5 C7,-10 10.3,-10.5 10.3,-6 10.2,-3 10,-1.5 10.6,0",
    ),
    "n": Letter(6, "M0,-9 L0,0 M0.1,-4.5 C2,-10 5.8,-10.6 5.7,-6 5.6,-3 5.4,-1.5 6.1,0"),
    "o": Letter(5.8, "M3.4,-9 C0,-9 -1.2,0 2.5,0 6.2,0 7.2,-9 3.4,-9"),
    "p": Letter(6, BOWL_ON_RIGHT + "M0,-9 L0,4"),
    "r": Letter(4.2, "M0,-9 L0,0 M0.1,-4.5 C1.2,-8 3,-9.6 4.6,-8.8"),
    "s": Letter(5, "M5,-8.5 C2,-10.2 -1.2,-7.4 1.6,-5.2 6,-2.8 5,1.2 -0.2,-0.5"),
    "t": Letter(6, "M2.6,-12.8 C2.2,-7 1.8,-2 2.4,1.6 2.9,4.6 5,5 7,3 M-0.3,-8 L6,-8.8"),
    "u": Letter(
        6, "M0.1,-9 C-0.2,-5 -0.4,0 1.8,0 3.5,0 4.8,-2.5 5.4,-5 M5.6,-9 C5.3,-5 5.2,-2 6.1,0"
    ),
    "v": Letter(5.4, "M-0.3,-9 C1,-6 1.8,-3 2.4,0 4,-3 5,-6 5.5,-9.2"),
    "x": Letter(6.5, "M-0.2,-9 C2,-6.5 4,-2.5 6.6,0 M6.6,-9 C3.5,-5.5 0.5,-1 -1,3.4"),
}
PEN = 2.0
HAND_SLANT = 0.14
BASELINE = 457
BUTTON_SHADOW = (2, 2)
BUTTON_MARGINS = (2, 4.4)  # left and right of the pen, for its width and the shadow
# The tails of the t's reach this line, where plane 3 must be clear.
DIM_LINE, BRIGHTEST_DIM = 462, 7

# Each word's extents, shadow included: (left, top, right, bottom), both ends inclusive.
BUTTONS = {
    "next": (137, 443, 177, 465),
    "previous": (194, 443, 261, 464),
    "index": (296, 444, 340, 464),
    "map": (357, 446, 391, 464),
    "about": (408, 442, 454, 465),
    "exit": (489, 443, 525, 465),
}


def with_shadow(tones, offset):
    """Values for lettering of `tones`, on a dark rim that is drawn out by `offset` as a shadow."""
    ink = np.rint(tones * (BRIGHTEST - SHADOW)).astype(int)
    rim = binary_dilation(ink > 0)
    steps = np.rint(np.linspace((0, 0), offset, max(offset) + 1))
    shadow = np.any([shift(rim, step, order=0) for step in steps], 0)
    return np.where(shadow, SHADOW + ink, 0)


def heading():
    values = with_shadow(solid_ice(HEADING_SHAPE, HEADING_BOX, OUTLINE), HEADING_SHADOW)
    values[ICICLE_TIP_SHADOW] = SHADOW
    return values


def write(context, word, width):
    """Writes `word` from the origin, spaced out to `width`."""
    gap = (width - sum(HAND[letter].width for letter in word)) / (len(word) - 1)
    context.transform(cairo.Matrix(xy=-HAND_SLANT))
    for letter in word:
        trace(context, HAND[letter].path)
        context.translate(HAND[letter].width + gap, 0)
    pen_stroke(context, PEN)


def button(word, left, top, right, bottom):
    def draw(context):
        context.translate(left + BUTTON_MARGINS[0], BASELINE)
        write(context, word, right - left - sum(BUTTON_MARGINS))

    values = with_shadow(drawn_mask(SCREEN, draw), BUTTON_SHADOW)
    values[DIM_LINE] = values[DIM_LINE].clip(max=BRIGHTEST_DIM)
    extents = np.zeros(SCREEN, bool)
    extents[top : bottom + 1, left : right + 1] = True
    return values * extents


def add_grain(values):
    """Plane 0 must hold a bit on every line: a line left without one gets a speck of light."""
    random = np.random.RandomState(1)
    for line in values:
        if not (line & 1).any():
            line[random.choice(np.flatnonzero(line == 0))] = 1


def main():
    lettering = sum(button(word, *extents) for word, extents in BUTTONS.items())
    lettering[: HEADING_SHAPE[0]] = heading()
    values = np.where(lettering > 0, lettering, sleeper())
    add_grain(values)
    save_picture("reader_background", values, READER)


if __name__ == "__main__":
    main()
