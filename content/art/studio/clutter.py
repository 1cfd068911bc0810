"""Furniture, and what gathers on and around it in three days. Most stand on z = 0."""

import random
from functools import cache

import numpy as np

from press.lettering import text_mask, text_width
from studio.air import glowing
from studio.clay import Clay, noise
from studio.stage import at, box, joined, lathe, material, mesh, tubes

TABLE_HEIGHT = 74


def _block(size, tone, location=(0, 0, 0), rotation=(0, 0, 0), bevel=0.4):
    """A part for `joined`: a box whose underside is at `location`."""
    return box(size, material(tone), bevel), at(location, rotation) @ at((0, 0, size[2] / 2))


def table(width, depth, tone):
    legs = [
        _block((4, 4, TABLE_HEIGHT - 3), 0.05, (x * (width / 2 - 12), y * (depth / 2 - 8), 0))
        for x in (-1, 1)
        for y in (-1, 1)
    ]
    return joined(legs + [_block((width - 1, depth, 3), tone, (0, 0, TABLE_HEIGHT - 3))])


def chair(tone):
    frames = [
        path
        for x in (-20, 20)
        for path in (
            [(x, -24, 0), (x, -16, 43), (x, -22, 82)],
            [(x, -16, 42), (x, 20, 42), (x, 24, 0)],
        )
    ]
    return joined(
        [
            (tubes(frames, 1.2, material(0.6, roughness=0.3, metal=0.8)), at()),
            _block((40, 40, 2), tone, (0, 3, 43)),
            _block((42, 2.5, 19), tone, (0, -20, 66), (8, 0, 0), bevel=1),
        ]
    )


def plain_keyboard():
    """With its mouse on a mat. Rows of keys are enough at this distance."""
    parts = [_block((46, 17, 2.2), 0.55), _block((20, 18, 0.4), 0.04, (35, 2, 0), bevel=0)]
    parts.append(_block((6, 10, 3.4), 0.6, (34, 2, 0), (0, 0, 12), bevel=1.4))
    for x, width in ((-7, 28), (11, 5.5), (18.5, 7)):
        parts.append(_block((width + 0.8, 11.5, 0.1), 0.05, (x, -1, 2.2), bevel=0))
        parts += [
            _block((width, 1.4, 1), 0.6, (x, y, 2.2), bevel=0) for y in np.arange(-5.5, 5, 2.2)
        ]
    return joined(parts)


def desktop_case(tone):
    slots = [_block((13, 1, 1.2), 0.02, (10, -0.2, z), bevel=0) for z in (4, 9)]
    return joined(slots + [_block((42, 40, 14), tone, (0, 20, 0))])


def loudspeaker(width):
    cone = lathe([(0, 0), (0.25, 0), (0.33, 0.02), (0.38, 0)], material(0.2, roughness=0.3), 16)
    cones = [
        (cone, at((0, -0.46 * width, z * width), (90, 0, 0), (size * width,) * 3))
        for z, size in ((0.55, 1), (1.3, 0.45))
    ]
    return joined(cones + [_block((width, 0.9 * width, 1.7 * width), 0.02)])


@cache
def can():
    body = lathe([(3.3, 0), (3.3, 10.5)], material(0.15, roughness=0.25), 10)
    lid = lathe([(3.3, 10.5), (2.7, 11.5), (0, 11.5)], material(0.8, 0.3, metal=0.5), 10)
    stripe = lathe([(3.35, 3.5), (3.35, 7)], material(0.7), 10)
    return joined([(shape, at()) for shape in (body, lid, stripe)])


def can_pyramid(rows):
    return joined(
        (can(), at((7.2 * (k - (rows - row - 1) / 2), 0, 11.5 * row)))
        for row in range(rows)
        for k in range(rows - row)
    )


def pizza_boxes(count):
    return joined(
        _block((33, 33, 3.6), 0.65, (0, 0, 4 * k), (0, 0, random.gauss(0, 14)))
        for k in range(count)
    )


def papers():
    return joined(
        _block((21, 29, 0.1), 0.8, (3 * k, 0, 0.2 * k), (0, 0, 25 * k), bevel=0) for k in range(2)
    )


def carton():
    flaps = [_block((46, 0.6, 18), 0.3, (0, 20 * s, 40), (-50 * s, 0, 0), bevel=0) for s in (-1, 1)]
    label = _block((20, 40.4, 12), 0.75, (6, 0, 18), bevel=0)
    return joined(flaps + [label, _block((46, 40, 40), 0.3)])


def soft_bag(span, radius, tone):
    """A holdall, or a sleeping bag if it is long."""
    clay = Clay((-span, -40, -5), (span, 40, 60), 1.6)
    clay.capsule((-span / 2, 0, radius), (span / 2, 0, radius), radius, radius - 2, folds=(4, 8))
    return mesh(*clay.surface()[:2], material(tone, roughness=0.45))


def desk_lamp():
    paint = material(0.1, roughness=0.3)
    shade = lathe([(9, 0), (7.5, 7), (3.5, 12), (0, 15)], paint, 12)
    bulb = lathe([(0, -3), (5, -2), (7.5, 1)], glowing(25), 12)
    arm = tubes([[(0, 0, 0), (0, 12, 36), (0, -18, 68)]], 1, paint)
    head = at((0, -20, 58), (-20, 0, 0))
    return joined([(arm, at()), (shade, head), (bulb, head)])


def sagging(start, end, sag, points=14):
    """The path of a cable between two points."""
    t = np.linspace(0, 1, points)[:, None]
    return (1 - t) * start + t * end - 4 * t * (1 - t) * (0, 0, sag)


def fairy_lights(path, radius, glow):
    bulb = lathe([(0, -radius), (radius, 0), (0, radius)], glowing(glow), 6)
    bulbs = [(bulb, at(point + [random.gauss(0, radius) for _ in point])) for point in path]
    return joined(bulbs + [(tubes([path], 0.5, material(0.02)), at())])


def lattice_girder(span, side=40):
    """Stage rigging, along z."""
    corners = side / 2 * np.array([(-1, -1), (1, -1), (1, 1), (-1, 1)])
    chords = [[(*corner, 0), (*corner, span)] for corner in corners]
    zs = np.arange(0, span, side)
    lacing = [[(*corners[(face + k % 2) % 4], z) for k, z in enumerate(zs)] for face in range(4)]
    return tubes(chords + lacing, 2.8, material(0.7, roughness=0.35))


def banner(lines, face, width, height, cloth, paint):
    """A painted sheet in the xz plane, hung by its top corners from z = 0 and drooping between."""
    columns = 150
    rows = round(columns * height / width)
    ems = max(text_width(line, face, 1) for line in lines)
    size = int(min(0.86 * columns / ems, 0.7 * rows))
    baselines = rows / 2 + size * (1.05 * (np.arange(len(lines)) - (len(lines) - 1) / 2) + 0.35)
    words = sum(
        text_mask((rows, columns), line, face, size, (columns / 2, y), 0.5, weight=0.35)
        for line, y in zip(lines, baselines)
    )
    u, v = np.meshgrid(np.linspace(-1, 1, columns), np.linspace(0, 1, rows))
    droop = 0.05 * width * (1 - u * u)
    seed = random.randrange(99)
    swags = noise(np.dstack([1.5 * u, 5 * (v - 0.7 * (1 - u * u)), 0 * u]), seed) * (1 - v)
    pleats = noise(np.dstack([7 * u * (1 + 0.3 * v), v, 0 * u]), seed + 1) * v
    depth = 0.05 * width * (swags + pleats)
    vertices = np.dstack([u * width / 2 * (1 - 0.04 * v), depth, -v * height - droop])
    corners = [j * columns + i for j in range(rows - 1) for i in range(columns - 1)]
    faces = [(k, k + columns, k + columns + 1, k + 1) for k in corners]
    # The hall's light is too flat to model the folds, so their hollows are painted darker.
    hollows = np.clip(0.85 - 0.6 * (swags + pleats), 0.45, 1.05)
    tones = hollows * (cloth + (paint - cloth) * np.minimum(words, 1))
    return mesh(vertices.reshape(-1, 3), faces, material(None, 0.9, 0.1), tones=tones.ravel())
