"""Masking tape and paper, written on with a marker. Both lie in the xy plane and face +z."""

import numpy as np

from studio.clay import noise
from studio.stage import at, lettering, material, mesh, place


def _scrap(width, height, seed, tone, torn, crumple):
    """`torn` is how ragged the two ends are and `crumple` how deep the creases are, in cm."""
    columns, rows = round(width * 5), round(height * 5)
    x, y = np.meshgrid(np.linspace(-0.5, 0.5, columns), np.linspace(-0.5, 0.5, rows))
    points = np.stack([width * x, height * y, np.sign(x) * 4], -1).reshape(-1, 3)
    tear = noise(points * (0, 0.5, 1), seed) + 0.4 * noise(points * (0, 4, 1), seed)
    points[:, 0] += torn * tear * (2 * x.ravel()) ** 4
    points[:, 2] = 0
    points[:, 2] = -crumple * abs(noise(points @ [[0.4, 0.1, 0], [0.2, 0.3, 0], [0, 0, 0]], seed))
    tones = tone * (1 + 0.12 * noise(points * 0.6, seed + 1))
    corners = [row * columns + column for row in range(rows - 1) for column in range(columns - 1)]
    faces = [(k, k + 1, k + columns + 1, k + columns) for k in corners]
    return mesh(points, faces, material(None, 0.7, 0.2), tones=tones)


def _write(where, text, size):
    marker = lettering(text, size, material(0.004, specular=0), typeface="DkgHandwriting")
    marker.align_y = "CENTER"
    marker.bevel_depth = 0.0075 * size
    marker.space_character = 1.22
    place(marker, where @ at((0, 0, 0.02), scale=(1.12, 1.05, 0.1)))


def tape(where, width, text="", size=2, height=2.3):
    place(_scrap(width, height, round(width * 10), 0.6, 0.7, 0.1), where)
    _write(where, text, size)


def note(where, width, height, lines, size):
    """A sheet held up by a strip of tape across its top."""
    place(_scrap(width, height, 3, 0.55, 0.1, 0.7), where)
    for index, line in enumerate(lines):
        y = ((len(lines) - 1) / 2 - index - 0.2) * (height - 2.5) / len(lines)
        _write(where @ at((0, y, 0), (0, 0, 4 - 2 * index)), line, size)
    tape(where @ at((-0.5, height / 2 + 0.2, 0.05), (0, 0, 9)), 0.6 * width, height=1.9)
