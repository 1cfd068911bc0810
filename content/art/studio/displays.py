"""What a party has on its screens. Each is rows of tones, top first, for `computers.screen`."""

import numpy as np

from press.lettering import SANS_BOLD, text_mask
from studio.clay import length, noise, smoothstep, unit, vector

ROWS, COLUMNS = 48, 64


def _grid(rows=ROWS, columns=COLUMNS):
    """x rightwards and y upwards from the centre, y reaching 1 at the top."""
    return np.meshgrid(np.linspace(-1, 1, columns) * columns / rows, np.linspace(1, -1, rows))


def _clouds(x, y, seed):
    points = np.dstack([x, y, 0 * x])
    return sum(noise(points * 2**octave, seed) / 2**octave for octave in range(4))


def _write(page, ink, chance):
    """Ragged, indented lines of what would be text from closer by."""
    for line in page[2:-2:4]:
        start, end = 2 + 4 * chance.randint(3), int(len(line) * chance.uniform(0.4, 0.97))
        line[start:end] = np.where(chance.rand(len(line)) < 0.85, ink, line)[start:end]


def editor(chance):
    paper, ink = ((0.03, 1), (0.14, 1), (0.75, 0))[chance.randint(3)]
    picture = np.full((ROWS, COLUMNS), paper)
    _write(picture[3:], ink, chance)
    picture[:3] = picture[-2:] = 0.6
    return picture


def desktop(chance):
    picture = np.full((ROWS, COLUMNS), chance.uniform(0.08, 0.3))
    picture[-3:] = 0.6
    for _ in range(2):
        top, left = chance.randint(1, 18), chance.randint(2, 30)
        window = picture[top : top + chance.randint(18, 28), left : left + chance.randint(24, 38)]
        window[:] = 1
        _write(window[3:], 0.05, chance)
        window[:3] = 0.04
    return picture


def tracker(chance):
    picture = np.full((ROWS, COLUMNS), 0.02)
    for left in range(2, COLUMNS, 16):
        picture[20::3, left : left + 11] = 0.9
    picture[:17] = 0.35
    picture[2:15, 24:] = 0.02
    for left in range(26, COLUMNS - 2, 5):
        picture[chance.randint(3, 12) : 15, left : left + 3] = 1
    picture[31:34] = 0.8
    return picture


def plasma(chance):
    x, y = _grid()
    return (0.5 + 0.5 * np.sin(7 * noise(np.dstack([x, y, x]), chance.randint(99)))) ** 2


def tunnel(chance):
    x, y = _grid() + chance.uniform(-0.4, 0.4, (2, 1, 1))
    radius = np.hypot(x, y) + 0.05
    tiles = np.sin(5 * np.arctan2(y, x) + 2 * radius) * np.sin(4 / radius) > 0
    return np.minimum(radius, 1) ** 2 * (0.12 + 0.88 * tiles)


def landscape(chance):
    x, y = _grid()
    seed = chance.randint(99)
    land = y < 0.45 * _clouds(1.3 * x, 0 * y, seed)
    rock = 0.1 + 0.12 * _clouds(3 * x, 3 * y, seed)
    return np.clip(np.where(land, rock, 1 - 0.7 * y), 0.01, 1)


SMALL_SCREENS = [editor, editor, desktop, desktop, tracker, plasma, tunnel, landscape]


def winning_demo(title, rows=150, columns=200):
    """The title over mirror balls on a chequered floor, ray-traced as tradition demands."""
    x, y = _grid(rows, columns)
    rays = unit(np.dstack([x, np.full_like(x, 2.2), y + 0.12]))
    origins = np.broadcast_to(vector(0, 0, 1.2), rays.shape)
    reflectance = np.ones_like(x)
    for centre, radius in (((0.8, 4, 1.05), 1.05), ((-1.9, 5, 0.75), 0.75)):
        offset = vector(*centre) - origins
        nearest = (offset * rays).sum(-1)
        clearance = radius**2 - length(offset) ** 2 + nearest**2
        hit = ((clearance > 0) & (nearest > 0))[..., None]
        points = origins + rays * (nearest - np.sqrt(abs(clearance)))[..., None]
        normals = (points - centre) / radius
        mirrored = rays - 2 * normals * (rays * normals).sum(-1, keepdims=True)
        origins, rays = np.where(hit, points, origins), np.where(hit, mirrored, rays)
        rim = smoothstep(0.1, 0.5, (rays * normals).sum(-1))
        highlight = 40 * np.maximum(normals @ unit(vector(-0.5, -0.6, 0.6)), 0) ** 40
        reflectance *= np.where(hit[..., 0], 2.6 * rim + 3 * highlight, 1)
    rise = rays[..., 2]
    ground = origins - rays * (origins[..., 2] / np.minimum(rise, -1e-3))[..., None]
    chequers = 0.015 + 0.5 * (np.floor(ground[..., :2] * 0.9).sum(-1) % 2)
    clouds = smoothstep(0, 0.7, _clouds(rays[..., 0] / (0.2 + abs(rise)), 9 * rise, seed=2))
    sky = 0.016 + np.exp(-17 * abs(rise)) + 0.35 * clouds * np.exp(-7 * abs(rise))
    picture = reflectance * (sky + (chequers - sky) * smoothstep(0, -0.12, rise))
    words = text_mask(x.shape, title, SANS_BOLD, columns // 10, (columns / 2, rows / 4.4), 0.5)
    return picture + 2 * words
