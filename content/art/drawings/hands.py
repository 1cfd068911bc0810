"""The intro's photograph of typing hands."""

import numpy as np

from press.darkroom import develop, dither, negative
from press.palettes import PHOTO_RAMP, save_picture

WIDTH, HEIGHT = 640, 240
# The percentage of the picture that is pure black: the ground against which the silhouette flashes.
GROUND = 40


def burn_corner(tones):
    """The case is nearest to the light, and would draw the eye away from the hands."""
    y, x = np.indices(tones.shape)
    return tones * (1 - 0.22 * np.exp(-(((x - 60) / 190) ** 2) - ((y - HEIGHT) / 75) ** 2))


def main():
    tones = burn_corner(negative("hands", (WIDTH, HEIGHT)))
    tones = develop(
        tones, GROUND, 99.5, gamma=0.95, contrast=0.3, clarity=0.3, sharpen=0.45, grain=0.012
    )
    save_picture("photo_hands", dither(tones, len(PHOTO_RAMP)), PHOTO_RAMP)


if __name__ == "__main__":
    main()
