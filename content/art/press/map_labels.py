"""The small lettering and the symbols of a map, as coverage masks of the whole sheet."""

import os
from functools import cache

import cairo
import numpy as np
from PIL import Image, ImageDraw, ImageFont

from press.lettering import drawn_mask, typeface
from press.map_sheet import FINE, SHAPE, to_pixels

# FreeType's newer hinter leaves upright stems between pixels, which blurs type this small.
os.environ["FREETYPE_PROPERTIES"] = "truetype:interpreter-version=35"

# Family, style and slant. Only lettering along a curve can be slanted.
REGULAR = ("DejaVu Sans", "Book", 0)
BOLD = ("DejaVu Sans", "Bold", 0)
SERIF = ("DejaVu Serif", "Bold", 0)
ITALIC = ("DejaVu Serif", "Bold", 0.22)

BASELINE_DROP = 0.33  # From the middle of a street to the baseline of its name, in ems.
UPWARD_BIAS = 0.25  # Radians. Makes names on nearly upright streets all read upwards.

SYMBOL_SIZE = 9
_SYMBOL_NAMES = ("bus", "bed", "petrol", "pizza", "cash", "parking", "train")
_SYMBOL_ROWS = """
.#######. ......... .#####... .#######. ......... .######.. ..#####..
.#.....#. #........ .#...#.#. ######### ######### .#######. .#######.
.#.....#. #........ .#...#..# ......... #.......# .##...##. .#..#..#.
.#.....#. #.##.###. .#####..# .###.###. #...#...# .##...##. .#..#..#.
.#######. #.##.#### .######.# ..#####.. #.#.#.#.# .#######. .#######.
.#.###.#. #........ .#####.## ..#.###.. #...#...# .######.. .#.###.#.
.#######. ######### .#####... ...###... #.......# .##...... .#######.
.##...##. #.......# .#####... ...###... ######### .##...... ..#...#..
.##...##. #.......# #######.. ....#.... ......... .##...... .#.....#.
"""


def symbol(name, centre):
    """A pictogram around the pixel `centre`."""
    column = _SYMBOL_NAMES.index(name)
    rows = [row.split()[column] for row in _SYMBOL_ROWS.strip().splitlines()]
    left, top = np.subtract(centre, SYMBOL_SIZE // 2)
    mask = np.zeros(SHAPE)
    mask[top : top + SYMBOL_SIZE, left : left + SYMBOL_SIZE] = [
        [cell == "#" for cell in row] for row in rows
    ]
    return mask


@cache
def _hinted(face, size):
    family, style, _ = face
    font = typeface(f"{family}:style={style}", size)
    return ImageFont.truetype(font.path, size, layout_engine=ImageFont.Layout.BASIC)


def level_width(text, face, size, spacing=0):
    return sum(round(_hinted(face, size).getlength(letter)) + spacing for letter in text) - spacing


def level(text, face, size, at, align=0.5, spacing=0):
    """A hinted line on the baseline through `at`, with the share `align` of it to the left."""
    image = Image.new("L", SHAPE[::-1])
    x = round(at[0] - align * level_width(text, face, size, spacing))
    for letter in text:
        ImageDraw.Draw(image).text((x, at[1]), letter, 255, _hinted(face, size), "ls")
        x += level_width(letter, face, size) + spacing
    return np.array(image) / 255


def _choose_unhinted(context, face, size):
    family, style, slant = face
    weight = cairo.FONT_WEIGHT_BOLD if style == "Bold" else cairo.FONT_WEIGHT_NORMAL
    context.select_font_face(family, cairo.FONT_SLANT_NORMAL, weight)
    context.set_font_matrix(cairo.Matrix(xx=size, yy=size, xy=-slant * size))
    options = cairo.FontOptions()
    options.set_hint_style(cairo.HINT_STYLE_NONE)
    options.set_hint_metrics(cairo.HINT_METRICS_OFF)
    context.set_font_options(options)


def along(text, face, size, curve, at, spacing=0, weight=0):
    """A line that follows `curve`, centred near `at` and turned so that it is not upside down.

    `weight` thickens the strokes, to make up for what turning them off the pixel grid pales.
    """
    middle = curve.place_nearest(at)
    direction = 1 if np.cos(curve.angle(middle) + UPWARD_BIAS) > 0 else -1

    def draw(context):
        _choose_unhinted(context, face, size)
        advances = np.array([context.text_extents(letter).x_advance + spacing for letter in text])
        centres = np.cumsum(advances) - advances / 2 - advances.sum() / 2
        for letter, advance, centre in zip(text, advances, centres):
            place = middle + direction * centre
            context.save()
            context.translate(*curve.point(place))
            context.rotate(curve.angle(place) + np.pi * (direction < 0))
            context.move_to((spacing - advance) / 2, size * BASELINE_DROP)
            context.text_path(letter)
            context.restore()
        context.fill_preserve()
        context.set_line_width(weight)
        context.set_line_join(cairo.LINE_JOIN_ROUND)
        context.stroke()

    return to_pixels(drawn_mask(SHAPE, draw, FINE))
