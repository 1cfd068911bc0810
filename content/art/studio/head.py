"""A young man's head, facing -y with the crown towards +z.

The origin is midway between the fronts of the eyes. The big planes are a smooth surface through
measured landmarks, because a pile of blobs never stops looking like one; the nose, lids, lips and
ears are then modelled on to it. The face is symmetrical until `_lopsided` pulls it about, so in the
functions that describe a feature, x is the distance from the midline and z the height.
"""

from dataclasses import dataclass

import numpy as np
from scipy.interpolate import PchipInterpolator, RBFInterpolator
from scipy.ndimage import map_coordinates

from studio import stage
from studio.clay import Clay, length, noise, smoothstep, unit, vector

SKULL_CENTRE = vector(0, 8, -1)
EYE_CENTRE = vector(3.15, 1.2, 0)
EYE_RADIUS = 1.22
INNER_CANTHUS, OUTER_CANTHUS = 1.68, 4.5
MOUTH_HALF_WIDTH = 2.6
MOUTH_LEVEL = -6.6

# The left half of a head without nose, lips or eyelids: height -> (x, y) from front to back.
CONTOURS = {
    11.2: [(0, 8.5)],
    10: [(0, 3.6), (3.1, 5), (4, 9), (0, 13.2)],
    7.2: [(0, 0), (3, 0.65), (5.3, 3.2), (6.6, 9), (4.8, 14.2), (0, 16.3)],
    4.5: [(0, -1.2), (2.8, -0.75), (5.1, 1), (6.6, 4.5), (7.5, 10), (0, 17.5)],
    3.1: [(0, -1.42), (2.8, -0.95), (4.8, 0.45)],
    1.9: [(0, -1.6), (1.4, -1.5), (3, -1.1), (4.5, -0.1), (5.5, 1.3), (6.6, 4.4), (7.5, 9.5)],
    1.8: [(5.7, 15), (0, 17.8)],
    0.8: [(0, -1.05), (1.5, 0), (3.1, -0.1), (4.5, 0.55), (5.4, 1.6)],
    0: [(0, -0.8), (1.55, 0.55), (3.1, 0.6), (4.55, 1.3), (5.4, 1.9), (6.7, 4.6)],
    -0.9: [(1.6, 0.2), (3.1, 0.4), (4.5, 1)],
    -1.7: [(0, -0.9), (1.7, -0.15), (3.1, 0.1), (4.6, 0.7), (5.8, 2), (6.85, 4.8), (7.1, 8)],
    -2: [(5.4, 14), (0, 16.6)],
    -3.2: [(0, -1.1), (1.9, -0.45), (3.2, -0.2), (4.6, 0.6), (5.7, 2.1), (6.6, 5)],
    -4.6: [(0, -1.55), (1.1, -1.3), (2.2, -0.5), (3.3, 0), (4.7, 1.1), (6.05, 3.7), (6.4, 7.2)],
    -5.7: [(0, -1.8), (1.2, -1.5), (2.4, -0.55)],
    -6.6: [(0, -1.6), (1.3, -1.25), (2.6, -0.2), (3.6, 0.4), (4.85, 2), (5.8, 4.6), (6, 7)],
    -6.7: [(4.6, 11.5), (0, 14)],
    -7.5: [(0, -1.35), (1.3, -1), (2.6, -0.05)],
    -8.5: [(0, -0.85), (1.4, -0.55), (2.9, 0.45), (4.35, 2.4), (5.2, 5), (5.1, 7)],
    -10: [(0, -1), (1.3, -0.7), (2.5, 0.4), (3.5, 2.6), (3.6, 5)],
    -11: [(0, -0.6), (1.3, -0.25), (2.2, 1.2)],
    -11.4: [(0, 0.8), (1.1, 1)],
    -11.1: [(0, 4)],
    -10.4: [(0, 8)],
}


@dataclass(frozen=True)
class Look:
    """What the face is doing. Lengths are in centimetres."""

    eyes_open: bool
    gaze: tuple = (0, 0)  # degrees down, and to his left
    smile: float = 0  # how far the corners of the mouth rise
    gape: float = 0  # the gap between the lips
    stubble: float = 0.5  # from 0, clean-shaven, to 1
    neck_foot: tuple = (0, 10.5, -18)  # where the neck meets the shoulders


def bell(value, width):
    return np.exp(-((value / width) ** 2))


def curve(value, *knots):
    """A smooth line through the (value, result) `knots`, level beyond them."""
    places, results = zip(*knots)
    return PchipInterpolator(places, results)(np.clip(value, places[0], places[-1]))


def _skull_radii():
    """The distance from SKULL_CENTRE to the skin, for each degree of latitude and longitude."""
    half = [(x, y, z) for z, contour in CONTOURS.items() for x, y in contour]
    marks = np.array(half + [(-x, y, z) for x, y, z in half if x]) - SKULL_CENTRE
    polar, around = np.radians(np.mgrid[0:181, 0:181])
    rays = np.stack([np.sin(polar) * np.sin(around), -np.sin(polar) * np.cos(around)], -1)
    rays = np.dstack([rays, np.cos(polar)]).reshape(-1, 3)
    return RBFInterpolator(unit(marks), length(marks), smoothing=2e-4)(rays).reshape(181, 181)


SKULL_RADII = _skull_radii()


def above_skull(points):
    """Roughly how far points are outside the bare head."""
    x, y, z = np.moveaxis(points - SKULL_CENTRE, -1, 0)
    angles = np.degrees([np.arctan2(np.hypot(x, y), z), np.arctan2(abs(x), -y)])
    return length(points - SKULL_CENTRE) - map_coordinates(SKULL_RADII, angles, order=1)


def on_skull(points, height=0):
    """Points moved straight in or out until they are `height` above the bare head."""
    return points + unit(points - SKULL_CENTRE) * (height - above_skull(points))[..., None]


def _upper_lid(x, look):
    """The height of the upper lid's edge. A shut lid comes down to meet the lower one."""
    if not look.eyes_open:
        return _lower_lid(x, look)
    return curve(x, (INNER_CANTHUS, -0.2), (2.2, 0.17), (3, 0.42), (3.9, 0.3), (OUTER_CANTHUS, 0))


def _lower_lid(x, look):
    low = -0.48 + 0.16 * look.smile if look.eyes_open else -0.58
    outer = 0 if look.eyes_open else -0.2
    knots = (INNER_CANTHUS, -0.2), (2.3, low + 0.12), (3.2, low), (4, low + 0.15)
    return curve(x, *knots, (OUTER_CANTHUS, outer))


def _lid_crease(x):
    return curve(x, (1.5, 0), (2.2, 0.55), (3.1, 0.76), (4.1, 0.55), (4.9, 0))


def _brow_line(x):
    return curve(x, (1, 1.5), (2.4, 1.75), (4.1, 1.75), (5.5, 1.15))


def _across_mouth(x, look):
    """0 in the middle of the mouth and 1 at its corner, which a smile draws outwards."""
    return x / (MOUTH_HALF_WIDTH + 0.65 * look.smile)


def _lips(x, look):
    """The heights of the top and the foot of the upper lip, and then those of the lower."""
    across = _across_mouth(x, look)
    parting = MOUTH_LEVEL + curve(across, (0, -0.05), (0.25, 0.03), (0.6, -0.04), (1, -0.05))
    parting += look.smile * np.minimum(across, 1.2) ** 2.4
    gap = look.gape * curve(across, (0, 1), (0.5, 0.85), (0.8, 0.45), (1, 0))
    stretched = 1 - 0.3 * look.smile
    upper = stretched * curve(across, (0, 0.64), (0.2, 0.7), (0.6, 0.45), (1, 0.02))
    lower = stretched * curve(across, (0, 1), (0.35, 0.95), (0.7, 0.6), (1, 0.02))
    above, below = parting + 0.42 * gap, parting - 0.58 * gap
    return above + upper, above, below, below - lower


def _parted(x, z, look):
    """1 between the lips."""
    _, above, below, _ = _lips(x, look)
    beyond = np.maximum(np.maximum(z - above, below - z), 0)
    return bell(beyond, 0.085) * smoothstep(1.08, 0.96, _across_mouth(x, look))


def _teeth(x, z, look):
    """1 on the upper teeth, which only a smile uncovers."""
    _, above, below, _ = _lips(x, look)
    gaps = sum(bell(x - edge, 0.06) for edge in (0, 0.85, 1.5, 2))
    bared = smoothstep(0, 0.12, np.minimum(above - z, z - below - 0.06))
    return bared * (1 - 0.5 * gaps) * smoothstep(2.75, 1.6, x) * (look.smile > 0)


def _mouth_relief(x, z, look):
    top, above, below, foot = _lips(x, look)
    across = _across_mouth(x, look)
    fullness = smoothstep(1.08, 0.15, across) * (1 - 0.5 * look.smile)
    upper = curve((z - above) / (top - above), (0, 0), (0.45, 0.24), (0.95, 0.25), (3, 0))
    lower = curve((below - z) / (below - foot), (0, 0), (0.5, 0.46), (1, 0.24), (1.6, 0))
    philtrum = (0.06 * bell(x - 0.55, 0.25) - 0.07 * bell(x, 0.3)) * bell(z + 5.3, 0.55)
    corner = bell(across - 1, 0.16) * bell(z - above, 0.45)
    return (upper + lower) * fullness + philtrum - 0.2 * corner - 0.15 * _parted(x, z, look)


def _cheek_relief(x, z, look):
    """The fold from the nose past the mouth, and the cheek that a smile heaps up behind it."""
    beyond = x - curve(z, (-8.5, 3.3), (-6.2, 3.7), (-4.7, 3), (-3.1, 1.85))
    fold = smoothstep(-0.2, 0.7, beyond) * bell(beyond, 1.9) - 0.35 * bell(beyond, 0.3)
    apple = bell(x - 4, 1.6) * bell(z + 2.6, 1.3)
    pouch = bell(x - 3.3, 1.2) * bell(z + 0.75, 0.3)
    heaped = fold * bell(z + 4.8, 2.2)
    return 0.08 * heaped + look.smile * (0.36 * heaped + 0.55 * apple + 0.15 * pouch)


def _tear_trough(x, z):
    line = curve(x, (1.5, -0.5), (2.4, -1.2), (3.4, -1.5), (4.9, -1))
    return bell(z - line, 0.28) * bell(x - 2.7, 1.4)


def _add_relief(clay, relief):
    """Raises the front of the face by relief(distance from the midline, height)."""
    x, y, z = (low + clay.step * np.arange(count) for low, count in zip(clay.low, clay.shape))
    heights = relief(*np.meshgrid(abs(x), z, indexing="ij")).astype("f4")
    clay.field -= heights[:, None, :] * smoothstep(5, 2, y).astype("f4")[None, :, None]


def _add_nose(clay):
    clay.capsule((0, -0.65, 0.7), (0, -1.6, -1.1), 0.55, 0.66, 0.7)
    clay.capsule((0, -1.6, -1.1), (0, -2.3, -2.7), 0.6, 0.72, 0.2)
    clay.ellipsoid((0, -0.9, -2.6), (1.25, 1.55, 1.7), 0.7)
    clay.capsule((0, -2.5, -3.65), (0, -1.6, -4.2), 0.36, 0.3, 0.3)
    for side in (-1, 1):
        clay.ellipsoid((side * 0.26, -2.42, -3.15), (0.78, 0.82, 0.78), 0.3)
        clay.capsule((side * 0.8, -1.9, -3.4), (side * 1.32, -1.1, -3.6), 0.52, 0.62, 0.2)
    for side in (-1, 1):
        clay.capsule((side * 0.55, -2.1, -3.95), (side * 1, -1.4, -4.1), 0.2, 0.3, 0.18, True)


def _add_eye(clay, side, look):
    centre = EYE_CENTRE * (side, 1, 1)
    clay.ellipsoid(centre, (1.55, 1.42, 1.36), 0.4)
    if not look.eyes_open:
        return
    clay.capsule((side * 2.7, 0.2, 0.98), (side * 4.1, 0.62, 0.86), 0.36, 0.42, 0.22)

    def opening(points):
        x, z = abs(points[..., 0]), points[..., 2]
        between_lids = np.maximum(z - _upper_lid(x, look), _lower_lid(x, look) - z)
        between_corners = np.maximum(INNER_CANTHUS - x, x - OUTER_CANTHUS)
        return np.maximum(np.maximum(between_lids, between_corners), points[..., 1] - 1.5)

    clay.add(opening, centre - 2, centre + 2, 0.08, cut=True)


def _add_ear(clay, side):
    def mirrored(x, y, z):
        return side * x, y, z

    rim = [(7.1, 8.3, 0.2), (7.6, 8.7, 1.3), (8.1, 9.7, 1.7), (8.5, 10.8, 1), (8.55, 11.2, -0.4)]
    rim += [(8.2, 10.7, -2), (7.7, 9.8, -3.2), (7.3, 9, -3.9)]
    ridge = [(7.7, 9.4, 0.7), (8.1, 10.2, 0), (8.1, 10.2, -1.2), (7.7, 9.3, -2.5)]
    clay.ellipsoid(mirrored(7.2, 9.6, -0.8), (0.75, 1.5, 2.5), 0.3)
    clay.ellipsoid(mirrored(7.1, 8.8, -3.5), (0.42, 0.8, 0.9), 0.3)
    for line, radius in ((rim, 0.3), (ridge, 0.26)):
        for start, end in zip(line, line[1:]):
            clay.capsule(mirrored(*start), mirrored(*end), radius, radius, 0.12)
    clay.ellipsoid(mirrored(7.9, 9, -1.3), (0.9, 0.8, 1), 0.2, cut=True)
    clay.ellipsoid(mirrored(7.2, 8.1, -1.5), (0.4, 0.4, 0.55), 0.2)


def _add_neck(clay, foot):
    clay.capsule((0, 9, -5), foot, 5, 5.3, 0.9)
    clay.ellipsoid(foot * 0.6 + (0, -1, -2.2), (0.9, 1, 1.3), 1)
    for side in (-1, 1):
        clay.capsule((side * 4.6, 10, -5), foot + (side * 1.6, -4.5, 0), 1.2, 1, 1)


def _beard(points, look):
    """How thickly the beard grows, from 0 to 1."""
    x, y, z = abs(points[:, 0]), points[:, 1], points[:, 2]
    top, _, _, foot = _lips(x, look)
    upper_edge = curve(x, (0, -4.7), (1.8, -4.75), (3.3, -5.9), (5, -5.2), (6.8, -2.8))
    lips = smoothstep(-0.15, 0.05, np.minimum(top - z, z - foot)) * (_across_mouth(x, look) < 1)
    bare_patches = bell(x - 1.7, 0.9) * bell(z + 8.1, 0.7)
    region = smoothstep(0.3, -0.7, z - upper_edge) * smoothstep(8, 6, y) * smoothstep(-14, -11, z)
    return region * (1 - lips) * (1 - 0.8 * bare_patches) * (0.55 + 0.45 * bell(x, 3))


def _complexion(points, look):
    """The tone of the skin: much of a face's likeness is colour and not shape."""
    x, y, z = abs(points[:, 0]), points[:, 1], points[:, 2]
    top, parting, _, foot = _lips(x, look)
    across_eye = smoothstep(INNER_CANTHUS - 0.15, 2, x) * smoothstep(OUTER_CANTHUS + 0.35, 4.4, x)
    lips = smoothstep(-0.08, 0.1, np.minimum(top - z, z - foot)) * (_across_mouth(x, look) < 1)
    shadings = [
        lips * np.where(z > parting, 0.5, 0.46) * (1 + 0.25 * noise(points * (7, 1, 1))),
        0.94 * _parted(x, z, look),
        0.92 * across_eye * bell(z - _upper_lid(x, look) - 0.02, 0.14),
        0.35 * across_eye * bell(z - _lower_lid(x, look) + 0.04, 0.09),
        (0.45 if look.eyes_open else 0.2) * across_eye * bell(z - _lid_crease(x), 0.1),
        0.24 * bell(x - 2.8, 1.7) * bell(z + 0.1, 1.15),  # the thin skin round the eyes
        0.2 * _tear_trough(x, z),
        0.36 * _brow(x, z),
        0.7 * bell(x - 0.75, 0.38) * bell(z + 3.9, 0.3) * bell(y + 1.8, 0.5),  # nostrils
        0.14 * bell(x - 4.2, 1.6) * bell(z + 3.2, 1.6),  # the flush of the cheeks
        0.14 * bell(x, 1.6) * bell(z + 3.1, 1.1),  # and of the nose
    ]
    front = smoothstep(4, 2.5, y)
    tones = 0.52 * np.prod([1 - shading * front for shading in shadings], axis=0)
    mottle = 0.09 * noise(points / 1.3, 1) + 0.08 * noise(points * 2.5, 2)
    freckles = 0.25 * smoothstep(0.72, 0.9, noise(points * 3.5, 3))
    tones *= (1 + mottle - freckles) * (1 - 0.5 * look.stubble * _beard(points, look))
    tones += 0.85 * _teeth(x, z, look) * front
    return tones * (1 - 0.85 * scalp(points))


def _brow(x, z):
    thickness = curve(x, (1, 0.4), (2.2, 0.42), (4.2, 0.3), (5.5, 0.12))
    within = smoothstep(1.25, 0.5, abs(z - _brow_line(x)) / thickness)
    return within * smoothstep(0.7, 1.7, x) * smoothstep(5.7, 4.8, x)


def scalp(points):
    """1 where the hair of the head grows."""
    knots = (0.5, 6.8), (2.6, 6), (4, 3), (5.6, 1), (6.4, -2.2), (7.4, -2.2), (8.2, 2), (11, 1.8)
    hairline = curve(points[:, 1], *knots, (12.3, -5), (15, -7))
    return smoothstep(-0.5, 0.5, points[:, 2] - hairline) * (above_skull(points) < 0.5)


def _lopsided(points):
    """No living face is its own mirror image."""
    x, y, z = np.moveaxis(points, -1, 0)
    front = smoothstep(6, 1, y)
    sideways = 0.12 * bell(z + 3, 2) * bell(x, 2) - 0.1 * bell(z + 10, 2)
    upward = 0.24 * bell(x + 2.8, 1.5) * bell(z + 6.3, 1.3) + 0.2 * bell(x - 4, 2) * bell(z - 2, 1)
    return points + np.stack([sideways * front, np.zeros_like(y), upward * front], -1)


def _sculpt(look):
    clay = Clay((-9.4, -4.2, -19), (9.4, 18.4, 11.8), 0.09)
    clay.add(above_skull, vector(-9, -3, -13), vector(9, 19, 12))
    _add_neck(clay, vector(*look.neck_foot))
    _add_relief(
        clay,
        lambda x, z: _mouth_relief(x, z, look)
        + _cheek_relief(x, z, look)
        - 0.06 * _tear_trough(x, z),
    )
    _add_nose(clay)
    for side in (-1, 1):
        _add_eye(clay, side, look)
        _add_ear(clay, side)
    return clay.surface()


def _eyeball():
    """Looks along -y."""
    sides = 48
    polar = np.radians(np.r_[0:40:1, 40:181:10])[:, None]
    around = np.linspace(0, 2 * np.pi, sides, endpoint=False)
    across = np.sin(polar) * EYE_RADIUS
    cornea = 0.07 * bell(polar, 0.4)
    depth = np.tile(np.cos(polar) * EYE_RADIUS + cornea, sides)
    points = np.stack([across * np.cos(around), -depth, across * np.sin(around)], -1).reshape(-1, 3)
    # By degrees from the front: the pupil, the iris with its dark rim, the white.
    knots = (10, 0.002), (13, 0.03), (23, 0.06), (29, 0.015), (32, 0.42), (60, 0.3)
    tones = np.repeat(curve(np.degrees(polar[:, 0]), *knots), sides)
    faces = stage.ring_faces(len(polar), sides)
    return stage.mesh(points, faces, stage.material(None, 0.08, 0.6), tones=tones)


def _bristles(roots, normals, lean, size, random):
    """Short hairs that leave the skin and bend over towards `lean`."""
    lean = unit(lean + 0.25 * random.randn(*roots.shape))
    sizes = size * random.uniform(0.6, 1.2, (len(roots), 1))
    middles = roots + sizes * (0.45 * lean + 0.2 * normals)
    return _lopsided(np.stack([roots, middles, roots + sizes * (lean + 0.25 * normals)], 1))


def _face_hair(points, normals, look):
    """Eyebrows, lashes and stubble, as (paths, radius) pairs."""
    random = np.random.RandomState(4)
    x, z = abs(points[:, 0]), points[:, 2]
    side, front = np.sign(points[:, 0]), points[:, 1] < 3

    def grow(thickness, count, lean, size):
        chosen = random.choice(len(points), count, p=thickness / thickness.sum())
        roots = points[chosen] + 0.03 * random.randn(count, 3)
        return _bristles(roots, normals[chosen], lean[chosen], size, random)

    rise = curve(x, (1, 1.6), (2.2, 0.35), (5, -0.4)) - 0.8 * (z - _brow_line(x))
    along_brow = np.stack([side, curve(x, (1, 0.1), (3, 0.4), (5, 1.3)), rise], 1)
    lid_edge = bell(z - _upper_lid(x, look) - 0.04, 0.04) * (abs(x - 3.3) < 1.2) * front
    lid_edge *= (normals[:, 1] < -0.4) & (length(abs(points) - EYE_CENTRE * (1, 0, 1)) < 1.8)
    droop = 0 if look.eyes_open else -1.3
    flick = np.outer(side * (x - 2.6), (0.3, 0, 0)) + (0, -1, droop)
    return [
        (grow(_brow(x, z) * front, 650, along_brow, 0.65), 0.009),
        (grow(lid_edge, 220, flick, 0.6), 0.009),
        (grow(_beard(points, look), int(7000 * look.stubble), normals - (0, 0, 1.2), 0.2), 0.007),
    ]


def place_head(where, look):
    """The bald head and the neck, with eyes, brows, lashes and stubble."""
    points, faces, normals = _sculpt(look)
    flesh = stage.skin(0.42, specular=0.4, bump=(7, 0.025), depth=0.2)
    skin = stage.mesh(_lopsided(points), faces, flesh, tones=_complexion(points, look))
    stage.place(skin, where)
    bristle = stage.material(0.02, 0.5, 0.2)
    for paths, radius in _face_hair(points, normals, look):
        stage.place(stage.tubes(paths.tolist(), radius, bristle, roundness=0, tip=0.4), where)
    if look.eyes_open:
        down, left = look.gaze
        for side in (-1, 1):
            socket = stage.at(EYE_CENTRE * (side, 1, 1), (down, 0, left + 2 * side))
            stage.place(_eyeball(), where @ socket)
