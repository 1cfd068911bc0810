"""A mop of hair for the head in head.py, in that head's coordinates.

Hair hangs in locks. One guide is grown for each, and its strands gather on it towards the tip.
"""

import numpy as np

from studio import stage
from studio.clay import noise, unit, vector
from studio.head import SKULL_CENTRE, above_skull, on_skull, scalp

WHORL = vector(1.5, 11, 10.5)
JOINTS = 14
STRANDS_PER_LOCK = 36
STRAND_RADIUS = 0.014


def _roots(count, random):
    points = on_skull(SKULL_CENTRE + 9 * unit(random.randn(4 * count, 3)))
    return points[scalp(points) > 0.7][:count]


def _guides(roots, lengths, fall, volume, random):
    """Each lock is combed away from the whorl, and gives way to `fall` as it grows."""
    lift = volume * random.uniform(0.25, 1, len(roots)) ** 2
    whim = 0.3 * random.randn(*roots.shape)
    joints = [roots]
    for grown in np.linspace(0, 1, JOINTS)[1:]:
        last = joints[-1]
        outward = unit(last - SKULL_CENTRE)
        wave = np.stack([noise(last / 2.4, seed) for seed in range(3)], -1)
        heading = unit(roots - WHORL) + (0.4 + grown) * (fall + 0.9 * wave + whim)
        heading -= 0.9 * outward * (heading * outward).sum(-1, keepdims=True)
        point = last + unit(heading) * lengths[:, None] / JOINTS
        joints.append(on_skull(point, np.maximum(above_skull(point), 0.15 + lift * grown**0.5)))
    return np.stack(joints, 1)


def _strands(guides, random):
    shape = (len(guides), STRANDS_PER_LOCK, 1, 3)
    grown = np.linspace(0, 1, JOINTS)[:, None]
    spread = 0.33 * random.randn(*shape) * (1 - 0.7 * grown)
    strays = 0.7 * random.randn(*shape) * random.rand(*shape[:3], 1) ** 5 * grown**2
    return guides[:, None] + spread + strays


def grow(fringe, sides, volume, fall=(0, 0, -1), locks=700):
    """An array of locks of strands of points. `fringe` and `sides` are lengths of hair."""
    random = np.random.RandomState(3)
    roots = _roots(locks, random)
    lengths = np.interp(roots[:, 1], (2, 8), (fringe, sides)) * random.uniform(0.6, 1.1, len(roots))
    return _strands(_guides(roots, lengths, vector(*fall), volume, random), random)


def place_hair(where, locks, tone):
    """Some locks are fairer than others, or the hair would be a helmet."""
    shades = (0.45, 1, 1.9)
    for first, shade in enumerate(shades):
        paths = locks[first :: len(shades)].reshape(-1, JOINTS, 3).tolist()
        surface = stage.material(tone * shade, roughness=0.33, specular=0.6)
        stage.place(stage.tubes(paths, STRAND_RADIUS, surface, roundness=0, tip=0.35), where)
