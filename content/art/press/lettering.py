"""Text and drawn shapes as coverage masks: arrays of 0 (bare) to 1 (inked)."""

import re
import subprocess
from functools import cache

import cairo
import numpy as np
from PIL import Image, ImageDraw, ImageFont

SANS_BOLD = "DejaVu Sans:style=Bold"
PLAIN = "Allerta:style=Medium"
BRUSH = "Kaushan Script:style=Regular"

# Masks are drawn this many times too large and then averaged, for exact, unhinted edges.
OVERSAMPLING = 8


@cache
def typeface(face, size):
    """The font that the fontconfig pattern `face` names, at `size` pixels to the em."""
    # fc-match would quietly offer another face in place of a missing one; fc-list does not.
    files = subprocess.check_output(["fc-list", "--format=%{file}\n", face], text=True)
    if not files:
        raise LookupError(f"the typeface {face} is not installed")
    return ImageFont.truetype(min(files.splitlines()), round(size))


def shrink(fine):
    """An oversampled mask at its real size."""
    height, width = (side // OVERSAMPLING for side in fine.shape)
    return fine.reshape(height, OVERSAMPLING, width, OVERSAMPLING).mean((1, 3))


def ink_box(mask):
    """(left, top, right, bottom) of what is not zero, both ends inclusive."""
    rows, columns = np.nonzero(mask)
    return columns.min(), rows.min(), columns.max(), rows.max()


def text_width(text, face, size, spacing=0):
    font = typeface(face, size * OVERSAMPLING)
    return font.getlength(text) / OVERSAMPLING + spacing * (len(text) - 1)


def text_mask(shape, text, face, size, at, align=0, spacing=0, weight=0):
    """A mask of `shape` (rows, columns) with one line of text, whose baseline passes through `at`.

    `align` is the share of the line that lies left of `at`: 0.5 centres it. `spacing` is added
    between letters and `weight` around their outlines, both in pixels.
    """
    font = typeface(face, size * OVERSAMPLING)
    left = (at[0] - align * text_width(text, face, size, spacing)) * OVERSAMPLING
    image = Image.new("L", (shape[1] * OVERSAMPLING, shape[0] * OVERSAMPLING))
    draw = ImageDraw.Draw(image)
    for index, letter in enumerate(text):
        # Measuring up to the letter's end keeps its kerning against the one before.
        advance = font.getlength(text[: index + 1]) - font.getlength(letter)
        origin = (left + advance + index * spacing * OVERSAMPLING, at[1] * OVERSAMPLING)
        draw.text(origin, letter, 255, font, "ls", stroke_width=round(weight * OVERSAMPLING))
    return np.array(image.reduce(OVERSAMPLING)) / 255


def drawn_mask(shape, draw, scale=1):
    """What `draw(context)` inks with cairo on a mask of `shape`, enlarged `scale` times."""
    height, width = shape[0] * scale, shape[1] * scale
    surface = cairo.ImageSurface(cairo.FORMAT_A8, width, height)
    context = cairo.Context(surface)
    context.scale(scale, scale)
    draw(context)
    surface.flush()
    return np.frombuffer(surface.get_data(), "u1").reshape(height, -1)[:, :width] / 255


def trace(context, path):
    """Adds a path in SVG's notation, of absolute M, L, C and Z only, to a cairo context."""
    steps = {"M": (context.move_to, 2), "L": (context.line_to, 2), "C": (context.curve_to, 6)}
    for command, arguments in re.findall(r"([MLCZ])([^MLCZ]*)", path):
        if command == "Z":
            context.close_path()
            continue
        step, count = steps[command]
        for numbers in np.array(arguments.replace(",", " ").split(), float).reshape(-1, count):
            step(*numbers)


def pen_stroke(context, width):
    """Inks the context's path with a round pen."""
    context.set_line_width(width)
    context.set_line_cap(cairo.LINE_CAP_ROUND)
    context.set_line_join(cairo.LINE_JOIN_ROUND)
    context.stroke()
