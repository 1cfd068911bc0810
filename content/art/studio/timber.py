"""Sawn pine. Every board is cut from a log of its own, so its grain runs on around the corners."""

import numpy as np

from studio.clay import length, noise, smoothstep
from studio.stage import material, mesh, ring_faces

RING_WIDTH = 0.42
KNOT_SPACING = 27


def board(size, seed, tone=0.55, step=0.1, roughness=0.6):
    """A board about the origin with its grain along z, painted every `step` cm across."""
    outline = _outline(size[0] / 2, size[1] / 2, step)
    heights = np.linspace(-size[2] / 2, size[2] / 2, round(size[2] / step / 2))
    points = np.array([(x, y, z) for z in heights for x, y in outline])
    sides = len(outline)
    ends = [tuple(range(sides))[::-1], tuple(range(len(points) - sides, len(points)))]

    late_wood, knots = _figure(points, size, seed)
    dents = _dents(points, size, seed)
    fibres = noise(points * (5, 5, 0.25), seed + 1)
    stains = noise(points * (0.3, 0.3, 0.12), seed + 2)
    tones = tone * (1 - 0.62 * late_wood) * (1 - 0.85 * knots) * (1 - 0.55 * dents)
    tones *= 1 + 0.38 * fibres + 0.45 * stains

    sunk = 0.16 * dents + 0.025 * (fibres - late_wood)
    points[:, :2] *= 1 - sunk[:, None] / (np.array(size[:2]) / 2)
    faces = ring_faces(len(heights), sides) + ends
    data = mesh(points, faces, material(None, roughness, 0.15), tones=tones)
    data.use_auto_smooth = True
    return data


def _outline(half_width, half_depth, step, chamfer=0.15):
    x = np.arange(-half_width + chamfer, half_width - chamfer, step)
    y = np.arange(-half_depth + chamfer, half_depth - chamfer, step)
    half = [(value, -half_depth) for value in x] + [(half_width, value) for value in y]
    return np.concatenate([half, np.negative(half)])


def _figure(points, size, seed):
    """Where the dark part of each year's ring is, and where the knots are, from 0 to 1."""
    chance = np.random.RandomState(seed)
    pith = chance.uniform(-0.3, 0.3, 2) * size[:2] + (0, 3)
    wander = points[:, 2:] * chance.uniform(0.03, 0.06, 2)
    age = length(points[:, :2] - pith - wander) + 0.5 * noise(points * (0.3, 0.3, 0.07), seed)
    knots = np.zeros(len(points))
    for height in np.arange(-size[2] / 2, size[2] / 2, KNOT_SPACING):
        centre = chance.uniform(-0.4, 0.4) * size[0], height + chance.uniform(0, KNOT_SPACING)
        away = length((points[:, ::2] - centre) * (1, 0.7)) / chance.uniform(0.5, 1)
        age += 0.9 * np.exp(-away / 1.8)
        knots = np.maximum(knots, smoothstep(1.1, 0.7, away) * (0.85 + 0.15 * np.cos(12 * away)))
    age += 0.07 * noise(points * (4, 4, 0.5), seed + 4)
    season = (age / RING_WIDTH + 0.4 * np.sin(age * 2.3)) % 1
    return smoothstep(0.4, 0.88, season) * smoothstep(1, 0.9, season), knots


def _dents(points, size, seed):
    """Knocks and splinters, mostly on the edges."""
    from_edge = length(abs(points[:, :2]) - np.array(size[:2]) / 2)
    bad_luck = noise(points * (1.6, 1.6, 0.7), seed + 3) + 0.5 * np.exp(-from_edge / 0.35)
    return smoothstep(0.7, 1, bad_luck)
