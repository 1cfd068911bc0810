"""A knitted hat, glasses and headphones for the head in head.py.

The hat and the glasses take the same placement as the head.
"""

import numpy as np

from studio import stage
from studio.clay import noise, smoothstep, unit
from studio.head import SKULL_CENTRE, above_skull, bell, curve, on_skull

HAT_TURN = np.array(stage.at(rotation=(-22, 4, 0)).to_3x3())
BRIM_ANGLE = 81  # from the top of the hat
CUFF_ANGLE = 62
STITCHES = 96
ROW_ANGLE = 2.3
# From the cuff upwards.
HAT_PATTERN = """
............
############
............
....#...#...
....##.##...
..###.#.###.
...##.#.##..
.....#.#....
...##.#.##..
..###.#.###.
....##.##...
....#...#...
............
############
............
.#..#..#..#.
............
""".split()

LENS_CENTRE = (3.3, -1.75, -0.25)
LENS_HALF_SIZE = (2.45, 1.7)

# One side of the headphones: (radius, z).
CUSHION = [(2, 0.6), (2.4, 0), (3.4, -0.1), (4.1, 0.4), (4.2, 1.1), (3.7, 1.6)]
CUP = [(3.6, 1.4), (3.9, 1.6), (3.9, 2.1), (3.5, 2.8), (2.4, 3.3), (0, 3.5)]


def _hat_height(angle):
    """How far the hat stands off the head: it is turned up at the cuff and roomy at the top."""
    crown = (0, 2.2), (25, 1.8), (CUFF_ANGLE - 1, 1)
    cuff = (CUFF_ANGLE + 1.5, 1.45), (BRIM_ANGLE - 3, 1.3), (BRIM_ANGLE - 1, 1.2), (BRIM_ANGLE, 0.4)
    return curve(angle, *crown, *cuff)


def _knitting(angle, turn):
    """The relief and the tone of the wool: ribs on the cuff, stars in stocking stitch above."""
    column = turn * STITCHES
    row = (CUFF_ANGLE - 2 - angle) / ROW_ANGLE - abs(column % 1 - 0.5)
    chart = np.array([[stitch == "#" for stitch in line] for line in HAT_PATTERN])
    white = chart[row.astype(int).clip(0, len(chart) - 1), column.astype(int) % chart.shape[1]]
    stitch = abs(np.sin(2 * np.pi * column) * np.sin(np.pi * row))
    rib = abs(np.sin(np.pi * column * 2 / 3)) * (angle > CUFF_ANGLE)
    return 0.08 * stitch + 0.22 * rib, np.where(white, 0.6, 0.05 + 0.06 * rib)


def place_hat(where):
    rings, sides = 200, 6 * STITCHES
    angles = np.linspace(BRIM_ANGLE, 0.1, rings)
    angle, turn = np.meshgrid(angles, np.arange(sides) / sides, indexing="ij")
    polar, around = np.radians(angle), 2 * np.pi * turn
    rays = [np.sin(polar) * np.cos(around), np.sin(polar) * np.sin(around), np.cos(polar)]
    points = SKULL_CENTRE + 9 * np.stack(rays, -1) @ HAT_TURN.T
    points += 0.22 * np.stack([noise(points / 3.5, seed) for seed in range(3)], -1)
    relief, tones = _knitting(angle, turn)
    slump = 0.6 * noise(points / (3, 5, 2), 7) * smoothstep(CUFF_ANGLE + 10, 20, angle)
    over_ears = 0.7 * bell(points[..., 1] - 10.3, 2.6) * smoothstep(4.5, 1.5, points[..., 2])
    points = on_skull(points, _hat_height(angle) + relief + slump + over_ears).reshape(-1, 3)
    tones = tones.ravel() * (1 + 0.4 * noise(points * 3))
    wool = stage.material(None, roughness=1, specular=0.05, bump=(9, 0.1))
    stage.place(stage.mesh(points, stage.ring_faces(rings, sides), wool, tones=tones), where)
    stage.place(_fuzz(points), where)


def _fuzz(points):
    """Loose fibres, which catch a light from behind."""
    random = np.random.RandomState(2)
    roots = points[random.choice(len(points), 7000)]
    paths = roots[:, None] + np.cumsum(0.11 * random.randn(len(roots), 4, 3), 1)
    return stage.tubes(paths.tolist(), 0.005, stage.material(0.3, 0.8), roundness=0)


def under_hat(points):
    """Points of hair, pressed to the head where the hat covers them."""
    angle = np.degrees(np.arccos((unit(points - SKULL_CENTRE) @ HAT_TURN[:, 2]).clip(-1, 1)))
    room = 0.4 + 0.1 * np.maximum(angle - BRIM_ANGLE, 0)
    return on_skull(points, np.minimum(above_skull(points), room))


def _rim(side):
    """A rounded oblong, wrapped a little around the face."""
    around = np.linspace(0, 2 * np.pi, 41)
    u, v = (np.sign(wave) * abs(wave) ** 0.72 for wave in (np.cos(around), np.sin(around)))
    x, z = LENS_HALF_SIZE[0] * u * (1 + 0.05 * v), LENS_HALF_SIZE[1] * v
    return (LENS_CENTRE + np.stack([x, 0.13 * x - 0.1 * z, z], 1)) * (side, 1, 1)


def _lens(rim):
    """Too weak to bend the light: it only reflects."""
    centre = rim[:-1].mean(axis=0)
    shares = np.linspace(1, 0.01, 8)
    rings = [centre + s * (rim[:-1] - centre) - (0, 0.25 * (1 - s * s), 0) for s in shares]
    glass = stage.material(1, roughness=0.03, metal=1)
    glass.node_tree.nodes["Principled BSDF"].inputs["Alpha"].default_value = 0.02
    return stage.mesh(np.concatenate(rings), stage.ring_faces(len(shares), len(rim) - 1), glass)


def place_glasses(where):
    frame = stage.material(0.015, roughness=0.25)
    bridge = [(-0.9, -2.1, 0.3), (0, -2.5, 0.8), (0.9, -2.1, 0.3)]
    stage.place(stage.tubes([bridge], 0.11, frame, curved=True), where)
    for side in (-1, 1):
        rim = _rim(side)
        arm = [(5.75, -1.5, 0.5), (6.5, -1.3, 0.5), (6.8, -0.5, 0.55), (7.5, 5, 0.9), (7.6, 9.5, 1)]
        stage.place(stage.tubes([rim.tolist()], 0.12, frame), where)
        stage.place(stage.tubes([np.multiply(arm, (side, 1, 1)).tolist()], 0.13, frame), where)
        stage.place(_lens(rim), where)


def place_headphones(where):
    """Slipped down around a neck that runs up the z axis, with the cups on the collar bones."""
    plastic = stage.material(0.02, roughness=0.5, specular=0.3, bump=(4, 0.02))
    steel = stage.material(0.14, roughness=0.35, metal=1)
    cup = stage.joined(
        [
            (stage.lathe(CUSHION, stage.material(0.012, 0.45, bump=(2, 0.15))), stage.at()),
            (stage.lathe(CUP, plastic), stage.at()),
            (stage.lathe([(2.3, 3.25), (2.2, 3.45), (1.8, 3.55), (1.7, 3.4)], steel), stage.at()),
        ]
    )
    for side in (-1, 1):
        stage.place(
            cup, where @ stage.at((side * 5, -5.2, -0.8), (48, 0, side * 42), (0.8, 0.95, 0.8))
        )
        band = np.multiply([(6.6, -6, 0.8), (8.8, -2, 1.8), (8.5, 6, 3), (0, 8.5, 4)], (side, 1, 1))
        stage.place(stage.tubes([band.tolist()], 0.5, plastic, curved=True, roundness=3), where)
