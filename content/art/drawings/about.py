"""The about screen: credits, handwritten greetings, and a signed snapshot of the programmer.

The screen is composed in tones of 0 (the ground) to 1, which then become the palette's blues.
"""

from functools import partial

import numpy as np

from press.darkroom import dither
from press.lettering import BRUSH, PLAIN, drawn_mask, pen_stroke, text_mask, trace
from press.logotype import solid_ice
from press.palettes import ABOUT, save_picture
from press.prints import portrait

SCREEN = (480, 640)
LEFT, RIGHT = 36, 604

# From dark to light. The palette's greys are left out: dithered among blues, they would speckle.
BLUES = np.array([0, 1, 3, 5, 7, 9, 10, 12, 13])
BRIGHTNESS = (ABOUT[BLUES] - ABOUT[0]) @ (0.3, 0.59, 0.11)
BLUE_TONES = BRIGHTNESS / BRIGHTNESS[-1]
DIM, MEDIUM, LIGHT, WHITE = BLUE_TONES[[2, 6, 7, 8]]

TITLE = "the official invitation intro"
TITLE_BASELINE = 55
LOGOTYPE_BOX = (LEFT - 4, 20, 328, 43)
UNDERLINE_TOP = 71

CREDITS_BASELINE, CREDITS_PITCH = 115, 56
CREDITS = [
    ("DESIGN, PROGRAMMING, MUSIC & GRAPHICS", "Sleet of Chilblain (Joren Askvik)"),
    ("INVITATION TEXT, RULES & STUFF", "Mittens & the rest of the Chilblain crew"),
]

GREETINGS_HEADING = "Thanks & greetings to"
GREETINGS_BASELINE, GREETINGS_PITCH = 254, 27
GREETINGS = [
    "Ohmlet, Baudrillo, Nybbelung, Captain Parity,",
    "Miss Aligned, Kernel Mustard, Dithermoth,",
    "Sprite Uncle, Tofu Copper, Lady Latency,",
    "Grandma Gouraud, Pixelvarg, Zed Buffer,",
    "Moosepad, Damp Socks Design, Turnip Logic,",
    "The Offbyones, Moth Cathedral, Null Pony",
    "... and whoever still has my extension lead.",
]

PHOTO_LEFT, PHOTO_TOP, PHOTO_WIDTH, PHOTO_HEIGHT = 470, 236, 128, 160
# From the outside inwards: how far each band of the frame reaches beyond the photo, and its tone.
FRAME = [(6, WHITE), (5, MEDIUM), (2, DIM), (1, 0)]

SIGNATURE_ORIGIN = (484, 442)
SIGNATURE = (
    "M27,-24 C33,-33 12,-33 9,-23 7,-15 23,-13 20,-4 17,4 -1,3 0,-4 1,-9 14,-6 24,-7"
    "C34,-9 46,-28 42,-31 37,-33 29,-6 34,-2 38,1 53,-10 51,-14 48,-18 41,-6 46,-3"
    "C51,0 66,-11 64,-15 61,-19 54,-7 59,-4 66,-1 77,-15 81,-31 78,-20 72,-4 78,-4"
    "C82,-4 86,-7 89,-10"
    "M66,-21 C78,-23 92,-25 104,-25 M8,11 C35,4 70,1 102,1"
)

# Half of one arm of a snowflake of radius 100, and each flake's x, y, radius and turn.
SNOWFLAKE_ARM = (
    "M0,0 L0,100 M0,86 L7,91 M0,72 L15,81 M0,54 L23,67 M12,61 L12,70 M0,38 L13,46 M0,24 L20.8,12"
)
SNOWFLAKES = [(544, 158, 60, 0.2), (463, 116, 25, 0.6), (594, 100, 13, 0.1)]


def paint(tones, mask, tone):
    tones += (tone - tones) * mask


def write(tones, text, face, size, at, tone, **setting):
    paint(tones, text_mask(SCREEN, text, face, size, at, **setting), tone)


def draw_snowflake(x, y, radius, turn, context):
    for arm in range(6):
        for side in (-1, 1):
            context.save()
            context.translate(x, y)
            context.rotate(turn + arm * np.pi / 3)
            context.scale(side * radius / 100, radius / 100)
            trace(context, SNOWFLAKE_ARM)
            context.restore()
    pen_stroke(context, 0.6 + radius / 32)


def draw_signature(context):
    context.translate(*SIGNATURE_ORIGIN)
    trace(context, SIGNATURE)
    pen_stroke(context, 1.8)


def add_title(tones):
    tones[:UNDERLINE_TOP] = solid_ice((UNDERLINE_TOP, SCREEN[1]), LOGOTYPE_BOX, outline=0.9)
    write(tones, TITLE, PLAIN, 18, (RIGHT, TITLE_BASELINE), WHITE, align=1)
    tones[UNDERLINE_TOP : UNDERLINE_TOP + 3, LEFT:RIGHT] = [[LIGHT], [MEDIUM], [DIM]]


def add_credits(tones):
    for number, (work, who) in enumerate(CREDITS):
        baseline = CREDITS_BASELINE + number * CREDITS_PITCH
        write(tones, work, PLAIN, 13.5, (LEFT, baseline), MEDIUM, spacing=1.2, weight=0.125)
        write(tones, who, PLAIN, 20, (LEFT, baseline + 24), WHITE)


def add_greetings(tones):
    write(tones, GREETINGS_HEADING, BRUSH, 30, (LEFT - 4, GREETINGS_BASELINE), WHITE)
    for number, line in enumerate(GREETINGS):
        baseline = GREETINGS_BASELINE + 35 + number * GREETINGS_PITCH
        write(tones, line, BRUSH, 20, (LEFT, baseline), LIGHT, spacing=0.6)


def photo_area(border=0):
    return np.s_[
        PHOTO_TOP - border : PHOTO_TOP + PHOTO_HEIGHT + border,
        PHOTO_LEFT - border : PHOTO_LEFT + PHOTO_WIDTH + border,
    ]


def blue_steps(tones):
    """Tones as fractional places in BLUES, whose steps of brightness are uneven."""
    return np.interp(tones, BLUE_TONES, np.arange(len(BLUES)))


def main():
    tones = np.zeros(SCREEN)
    for place in SNOWFLAKES:
        paint(tones, drawn_mask(SCREEN, partial(draw_snowflake, *place)), DIM)
    add_title(tones)
    add_credits(tones)
    add_greetings(tones)
    for border, tone in FRAME:
        tones[photo_area(border)] = tone
    paint(tones, drawn_mask(SCREEN, draw_signature), WHITE)

    steps = np.rint(blue_steps(tones)).astype(int)
    steps[photo_area()] = dither(blue_steps(portrait()) / (len(BLUES) - 1), len(BLUES))
    save_picture("about", BLUES[steps], ABOUT)


if __name__ == "__main__":
    main()
