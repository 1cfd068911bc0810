"""The two photographs of people, developed for the drawings that letter over and around them."""

import numpy as np

from press.darkroom import ATKINSON, develop, dither, negative


def sleeper():
    """The reader's backdrop: 480 lines of 640 values, each 0 or 1, and a 1 on every line."""
    tones = negative("sleeper", (640, 480))
    tones = develop(tones, 10, 98.5, contrast=0.35, clarity=0.55, sharpen=0.6)
    values = dither(tones, 2, ATKINSON)
    values[np.arange(len(values)), tones.argmax(axis=1)] = 1
    return values


def portrait():
    """Sleet, for the about screen: 160 lines of 128 tones, not yet dithered."""
    tones = negative("portrait", (128, 160))
    tones = develop(tones, 3, 99.8, gamma=1.1, contrast=0.15, clarity=0.15, sharpen=0.2, grain=0.01)
    return tones.clip(0, 1)
