"""From a rendered negative to a dithered print. Tones are arrays of 0 (black) to 1 (white)."""

from pathlib import Path

import numpy as np
from PIL import Image
from scipy.ndimage import gaussian_filter as blur

NEGATIVES = Path(__file__).resolve().parent.parent / "negatives"

# Where a pixel's error goes: (pixels ahead, rows down, share).
FLOYD_STEINBERG = [(1, 0, 7 / 16), (-1, 1, 3 / 16), (0, 1, 5 / 16), (1, 1, 1 / 16)]
ATKINSON = [(x, y, 1 / 8) for x, y in ((1, 0), (2, 0), (-1, 1), (0, 1), (1, 1), (0, 2))]


def negative(name, size):
    """What scenes/NAME.py photographed, scaled to `size`."""
    tones = np.array(Image.open(NEGATIVES / f"{name}.png"), "f4") / 65535
    return np.array(Image.fromarray(tones).resize(size, Image.LANCZOS), float)


def develop(tones, black, white, gamma=1, contrast=0, clarity=0, sharpen=0, bloom=0, grain=0):
    """`black` and `white` are the percentiles of the picture that become pure black and white."""
    highlights = np.maximum(tones - 0.75, 0)
    tones = tones + bloom * (blur(highlights, 2.5) + 1.5 * blur(highlights, 10))
    tones = tones + clarity * (tones - blur(tones, 12)) + sharpen * (tones - blur(tones, 1.2))
    low, high = np.percentile(tones, (black, white))
    tones = np.clip((tones - low) / (high - low), 0, 1) ** gamma
    tones = tones + contrast * (tones * tones * (3 - 2 * tones) - tones)
    return tones + grain * np.random.RandomState(1).randn(*tones.shape) * np.sqrt(tones)


def dither(tones, levels, spread=FLOYD_STEINBERG):
    """Values 0 to `levels` - 1, by serpentine error diffusion."""
    height, width = tones.shape
    margin = 2
    wanted = np.pad(np.clip(tones, 0, 1) * (levels - 1), margin).tolist()
    values = np.zeros((height, width), "u1")
    for y in range(height):
        direction = -1 if y % 2 else 1
        for x in range(width)[::direction]:
            tone = wanted[y + margin][x + margin]
            values[y, x] = value = min(levels - 1, max(0, round(tone)))
            for ahead, down, share in spread:
                wanted[y + margin + down][x + margin + ahead * direction] += (tone - value) * share
    return values
