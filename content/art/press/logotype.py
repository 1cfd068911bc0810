"""The party's logotype: letters cut from ice, with six-sided bowls and stems that end in icicles.

The shapes are given upright, in units in which a capital reaches from y = 0 down to about 36.
"""

from collections import namedtuple

import cairo
import numpy as np
from scipy.ndimage import distance_transform_edt, gaussian_filter

from press.lettering import OVERSAMPLING, drawn_mask, shrink, trace

SLANT = 0.17
LEFT, TOP, RIGHT, BOTTOM = -8, -13, 476, 48  # of the slanted whole

# The first and last letters spread their bars over their neighbours, like eaves.
GREAT_F = (
    "M-11,-13.6 L4,-11 94,-11 74,-6.5 17,-2.5 13,0.5 13,13 38,13 32,22.5 13,22.5 13,33 6,45 0,33"
    " 0,-2 Z"
)
GREAT_T = "M-42,-11 L143,-11 116,-7 17,-2 13,1 13,33 6,45 0,33 0,1 -4,-2.5 -30,-5 Z"
R = (
    "M-3,1 L23,1 34,7 34,17 27.5,21.5 35,33 36,44 16,25 11,25 11,36 7.5,48.2 0,36 0,5 Z"
    "M11,9 L20,9 24,11 24,14.5 20,17 11,17 Z"
)
HEXAGON = "M18,0 L36,8 36,30 18,39 0,30 0,8 Z M18,9.5 L26,13.5 26,24.5 18,28.5 10,24.5 10,13.5 Z"
S = (
    "M11,1 L35,1 29,9 13,9 10,10.5 10,13 13,14.5 24,14.5 33,19.5 33,31 22,37 -3,37 3,28.5 20,28.5"
    " 23,27 23,24.5 20,23 9,23 0,18 0,7 Z"
)
T = "M3,1 L37,1 37,9.5 23.5,9.5 23.5,33 18,45 12.5,33 12.5,9.5 -3,9.5 Z"
M = "M0,-6 L22,13 44,-6 44,34 38.5,45 33,34 33,17 22,29 11,17 11,33 5.5,44 0,33 Z"
ONE = "M-6,16 L8,7 8,33 4,43 0,33 0,18 Z"
NINE = (
    "M13,7 L26,13 26,32.5 13,39 0,33 13,32.5 19,29.5 19,24.5 13,27.5 0,21.5 0,13 Z"
    "M13,13 L19,15.8 19,18.7 13,21.5 7,18.7 7,15.8 Z"
)
# Each letter with its left edge.
NAME = [
    (GREAT_F, 0),
    (R, 44),
    (HEXAGON, 83),
    (S, 123),
    (T, 161),
    (M, 202),
    (HEXAGON, 251),
    (HEXAGON, 292),
    (GREAT_T, 333),
]
YEAR = [(ONE, 363), (NINE, 376), (NINE, 407), (NINE, 438)]

# Where each icicle hangs from (x, y), and its length.
ICICLES = [
    *[(22, -4, 13), (28, -4, 8), (21, 21, 14), (27, 21, 8), (80, -9, 12)],
    *[(165, 8, 9), (192, 8, 13)],
    *[(299, -9, 10), (355, -4, 14), (361, -4, 8), (378, -5, 11), (403, -6, 14), (409, -6, 8)],
    *[(435, -7, 14), (441, -7, 8), (461, -10, 13)],
]
ICICLE_WIDTH = 4.6

# Oversampled fields. `depth`: pixels inside the letters' edge, negative outside. `light`: how far
# a chiselled face turns to the upper left, -1 to 1. `drop`: 0 at the top of the logotype, 1 at its
# bottom. `year`: true within the figures.
Ice = namedtuple("Ice", "depth light drop year")


def _draw_letters(context, letters):
    context.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    for outline, left in letters:
        context.save()
        context.translate(left, 0)
        trace(context, outline)
        context.fill()
        context.restore()


def _draw_icicles(context, icicles):
    for x, y, length in icicles:
        context.move_to(x - ICICLE_WIDTH / 2, y)
        context.line_to(x + ICICLE_WIDTH / 2, y)
        context.line_to(x, y + length)
        context.fill()


def carve(shape, box):
    """The logotype in a picture of `shape`, filling `box`: (left, top, width, height)."""
    left, top, width, height = box

    def covered(draw, parts):
        def draw_in_box(context):
            context.translate(left, top)
            context.scale(width / (RIGHT - LEFT), height / (BOTTOM - TOP))
            context.transform(cairo.Matrix(xy=-SLANT, x0=-LEFT, y0=-TOP))
            draw(context, parts)

        return drawn_mask(shape, draw_in_box, OVERSAMPLING) > 0.5

    year = covered(_draw_letters, YEAR)
    inside = covered(_draw_letters, NAME) | covered(_draw_icicles, ICICLES) | year
    depth = distance_transform_edt(inside) - distance_transform_edt(~inside)
    down, across = np.gradient(gaussian_filter(depth, OVERSAMPLING / 4))
    rows = np.indices(inside.shape)[0] / OVERSAMPLING
    return Ice(depth / OVERSAMPLING, 0.8 * across + 0.6 * down, (rows - top) / height, year)


def solid_ice(shape, box, outline):
    """The logotype as opaque, chiselled ice, in tones of 0 to 1, with a bright `outline`."""
    ice = carve(shape, box)
    frost = np.interp(ice.drop, (0, 0.45, 0.9), (0.85, 0.52, 0.8))
    face = np.where(ice.year, 0.35 + 0.5 * ice.drop, frost + 0.22 * ice.light).clip(max=1)
    return shrink((ice.depth > 0) * np.where(ice.depth < outline, 1, face))
