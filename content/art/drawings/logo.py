"""The intro's logotype: clear ice with a bright edge, glowing in the dark."""

import numpy as np
from scipy.ndimage import gaussian_filter as blur

from press.lettering import shrink
from press.logotype import carve
from press.palettes import PHOTO_RAMP, save_picture

SHAPE = (90, 640)
BOX = (82, 14, 483, 61)
GROUND_PIXELS = 41227
BRIGHTEST = 15
OUTLINE = 1.3
GLOW_STRENGTH = 0.62
# Where the ice catches the light (x, y), and the length of the rays.
GLINTS = [(84, 15, 13), (336, 21, 12), (547, 16, 11)]


def lit_ice(ice):
    """Frosted at the eaves and tips but clear between, which leaves pixels over for the glow."""
    frost = np.interp(ice.drop, (0.05, 0.3, 0.55, 0.85), (0.85, -0.1, -0.2, 0.8))
    face = np.where(ice.year, 1.5 * ice.drop - 0.65, frost + 0.28 * ice.light).clip(0, 0.85)
    return shrink((ice.depth > 0) * np.where(ice.depth < OUTLINE, 1, face))


def glint(x, y, length):
    down, across = np.abs(np.indices(SHAPE) - np.reshape((y, x), (2, 1, 1)))
    distance = np.hypot(down, across)
    rays = np.exp(-2 * np.minimum(down, across)) + 0.5 * (down == across)
    return rays * (1 - distance / length).clip(0) + (1 - distance / (0.4 * length)).clip(0) ** 1.5


def glow(ice, lit):
    """Spreads until exactly GROUND_PIXELS stay dark, and fades to nothing just there."""
    outside = shrink(ice.depth <= 0)
    halo = np.exp(shrink(ice.depth.clip(max=0)) / 3) / 2 + blur(lit, 3.5)
    claim = np.where(lit > 0, np.inf, halo * (outside > 0.5))
    dark = np.argsort(claim, None, kind="stable")[:GROUND_PIXELS]
    faintest = claim.flat[dark[-1]]
    tones = (GLOW_STRENGTH * outside * (halo - faintest) / (1 - faintest)).clip(1e-6)
    tones.flat[dark] = 0
    return tones


def main():
    ice = carve(SHAPE, BOX)
    lit = lit_ice(ice) + sum(glint(*place) for place in GLINTS)
    lit[lit < 0.5 / BRIGHTEST] = 0
    save_picture("logo", np.ceil((lit + glow(ice, lit)).clip(0, 1) * BRIGHTEST), PHOTO_RAMP)


if __name__ == "__main__":
    main()
