"""The show's palettes, 16 colours of 0 to 63 each, and the saving of a finished picture."""

from pathlib import Path

import numpy as np
from PIL import Image

CONTENT = Path(__file__).resolve().parents[2]


def _table(name):
    return np.loadtxt(CONTENT / "tables" / f"{name}_palette.txt", dtype=int)


ABOUT = _table("about")
READER = _table("reader")
MAP = _table("map")
# The show lights one layer of the tag line at a time; the files show both.
TAGLINE = _table("low_grey") + _table("high_grey")
PHOTO_RAMP = np.array([(2 * k + k // 5, 4 * k + k // 5, 4 * k + k // 5) for k in range(16)])


def save_picture(name, values, palette):
    """Writes an array of pixel values as content/pictures/NAME.png."""
    image = Image.fromarray(np.asarray(values, "u1"), "P")
    image.putpalette(((palette * 255 + 31) // 63).astype("u1").tobytes())
    image.save(CONTENT / "pictures" / f"{name}.png", bits=4, optimize=True)
