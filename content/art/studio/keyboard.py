"""A 101-key keyboard that has seen some years of use.

    place(keyboard(), at((0, 0, desk_height)))

The origin is the middle of its underside, and the typist sits towards -y.
"""

import math
from collections import namedtuple
from functools import lru_cache

import bpy
import numpy as np
from mathutils import Vector

from studio.clay import Clay, length, noise, smoothstep, vector
from studio.stage import at, lettering, material, mesh, ring_faces

WIDTH, DEPTH = 46.5, 18.6
PITCH = 1.9
CAP_HEIGHT = 1.1
INK = 0.02

# The sloping top of the case, and on it the near left corner of the keys.
DECK = at((0, 0, 2.4), (6, 0, 0))
FIRST_KEY = (-11.25 * PITCH, -7.2)

# From the space bar up: a row's distance in keys, its caps' lift and tilt, and its keys. A key is
# NAME, NAME:WIDTH or NAME:WIDTH:DEPTH, and a gap has no name. An underscore breaks a legend's line.
ROWS = [
    (0, 0.1, -7, "Ctrl:1.5 :1 Alt:1.5 Space:7 Alt:1.5 :1 Ctrl:1.5 :.25 ← ↓ → :.25 0_Ins:2 ._Del"),
    (1, 0.05, -6, "Shift:2.25 Z X C V B N M <_, >_. ?_/ Shift:2.75 :1.25 ↑ :1.25 1 2 3 Enter:1:2"),
    (2, 0, -2, "Caps_Lock:1.75 A S D F G H J K L ; \"_' Enter:2.25 :3.5 4 5 6"),
    (
        3,
        0.05,
        2,
        "Tab:1.5 Q W E R T Y U I O P {_[ }_] |_\\:1.5 :.25 Del End Pg_Dn :.25 7 8 9 +:1:2",
    ),
    (4, 0.2, 5, "~_` !_1 @_2 #_3 $_4 %_5 ^_6 &_7 *_8 (_9 )_0 - +_= ←:2 :.25 Ins Hom Pg_Up"),
    (4, 0.2, 5, ":18.5 Num_Lock / * -"),
    (5.7, 0.25, 5, "Esc :1 F1 F2 F3 F4 :.5 F5 F6 F7 F8 :.5 F9 F10 F11 F12 :.25 Prt_Sc Scr_Lk Brk"),
]
MOST_USED = "ASDEFRTNIOLCHM"
LAMPS = [(15.2, 4.4), (17.7, 4.4), (20.2, 4.4)]

Key = namedtuple("Key", "name centre size lift tilt")
Part = namedtuple("Part", "vertices faces tones")


def keyboard(tone=0.6, side_tone=None, fine=True, pressed=(), wear=1):
    """One mesh. Without `fine` it is light and has no legends, for seeing from afar.

    `side_tone` paints the sides of the caps, to part them in a picture of few tones. The keys named
    in `pressed` are held down. `wear` is the amount of dirt, 0 for none.
    """
    chance = np.random.RandomState(2)
    parts = [_case(tone, wear, fine)]
    for key in KEYS:
        slack = chance.normal(0, 0.9, 3) / max(key.size) * PITCH
        travel = 0.35 if key.name in pressed else chance.uniform(0, 0.05)
        where = _seat(key) @ at((0, 0, -travel), slack)
        shade = tone * (0.62 if _is_grey(key) else 1) * (1 - 0.14 * wear * chance.rand())
        parts.append(_moved(_cap(key, shade, side_tone, wear, fine), where))
        if fine and key.name != "Space":
            parts.append(_moved(_legend(key, shade, wear), where))

    starts = np.cumsum([0] + [len(part.vertices) for part in parts])
    faces = [
        [int(start + index) for index in face]
        for part, start in zip(parts, starts)
        for face in part.faces
    ]
    vertices = np.concatenate([part.vertices for part in parts])
    tones = np.concatenate([part.tones for part in parts])
    plastic = material(None, roughness=0.36, bump=(14, 0.004))
    return mesh(vertices, faces, plastic, smooth=fine, tones=tones)


def key_top(name):
    """The middle of the top of the first key called `name`."""
    return _seat(next(key for key in KEYS if key.name == name)) @ Vector((0, 0, CAP_HEIGHT))


def _lay_out():
    for row, lift, tilt, entries in ROWS:
        column = 0
        for entry in entries.split():
            name, *span = entry.split(":")
            wide, deep = map(float, (span + [1, 1])[:2])
            if name:
                centre = vector(column + wide / 2, row + 1 - deep / 2) * PITCH + FIRST_KEY
                yield Key(name, centre, vector(wide, deep) * PITCH, lift, tilt)
            column += wide


KEYS = list(_lay_out())


def _seat(key):
    return DECK @ at((*key.centre, key.lift - 0.15), (key.tilt, 0, 0))


def _is_grey(key):
    """The keys that type nothing are moulded in a darker plastic."""
    if key.name in ("Space", "F1", "F2", "F3", "F4", "F9", "F10", "F11", "F12"):
        return False
    return len(key.name.split("_")[0]) > 1 or key.name in "←↓→↑"


def _transformed(points, where):
    matrix = np.array(where, "f4")
    return points @ matrix[:3, :3].T + matrix[:3, 3]


def _moved(part, where):
    return part._replace(vertices=_transformed(part.vertices, where))


def _rounded_box(points, half_size, radius):
    beyond = abs(points) - half_size + radius
    return length(np.maximum(beyond, 0)) + np.minimum(beyond.max(axis=-1), 0) - radius


def _from_keys(points):
    """The distance from the wells in which the keys stand, negative within them."""
    x, y = points[..., 0].copy(), points[..., 1].copy()
    distance = np.full_like(x, 9)
    for key in KEYS:
        (middle_x, middle_y), (wide, deep) = key.centre, key.size / 2 + 0.07
        from_key = np.maximum(abs(x - middle_x) - wide, abs(y - middle_y) - deep)
        distance = np.minimum(distance, from_key)
    return distance


def _case(tone, wear, fine):
    """Modelled with its top level at z = 0, and then sloped."""

    def shell(points):
        solid = _rounded_box(points + vector(0, 0, 3), vector(WIDTH / 2, DEPTH / 2, 3), 0.5)
        return np.maximum(solid, -_transformed(points, DECK)[..., 2])

    def hollows(points):
        wells = np.maximum(_from_keys(points[:, :, :1]), -0.6 - points[..., 2])
        pen_groove = _rounded_box(points - vector(0, 7.5, 0.3), vector(21.4, 0.6, 0.6), 0.59)
        return np.minimum(wells, pen_groove)

    low, high = vector(-24.5, -10.5, -4.5), vector(24.5, 10.5, 1)
    clay = Clay(low, high, 0.08 if fine else 0.35)
    clay.add(shell, low, high)
    clay.add(hollows, low, high, blend=0.15, cut=True)
    vertices, faces, _ = clay.surface()

    _, y, z = vertices.T
    from_keys = _from_keys(vertices)
    handled = smoothstep(1.2, 0, from_keys) + smoothstep(-7, -9, y)
    tones = tone * (1 - wear * _dirt(vertices) * (0.22 + 0.3 * handled)).clip(0.2)
    tones *= 1 - 0.97 * smoothstep(0.15, 0, from_keys) * smoothstep(0, -0.3, z)
    tones[abs(z + 1.1) < 0.07] = INK  # the seam between the halves
    for lamp in LAMPS:
        tones[(abs(vertices[:, :2] - lamp) < (0.35, 0.13)).all(axis=1)] = INK
    return _moved(Part(vertices, faces.tolist(), tones), DECK)


def _dirt(points):
    """Blotches and specks, from 0 to about 1."""
    blotches = noise(points / 1.7, 1) + 0.6 * noise(points * 1.6, 2) + 0.5 * noise(points * 5, 3)
    return smoothstep(-0.7, 1.2, blotches) + 1.2 * smoothstep(0.72, 0.9, noise(points * 6, 4))


def _top_height(key, x, y):
    """Caps are hollowed to the finger, but the space bar is humped."""
    if key.name == "Space":
        return CAP_HEIGHT - 0.15 * y**2
    return CAP_HEIGHT - 0.08 + 0.08 * (x / (key.size[0] / 2 - 0.3)) ** 2


def _outline(half_size, radius, fine):
    """A rounded rectangle, anticlockwise."""
    corners = []
    for quarter, signs in enumerate(((1, 1), (-1, 1), (-1, -1), (1, -1))):
        angles = (quarter + np.linspace(0, 1, 4 if fine else 2)) * math.pi / 2
        arc = radius * np.stack([np.cos(angles), np.sin(angles)], 1)
        corners.append((half_size - radius) * signs + arc)
    between = 7 if fine else 0
    sides = [
        np.linspace(corner[-1], following[0], between + 2)[1:-1]
        for corner, following in zip(corners, corners[1:] + corners[:1])
    ]
    return np.concatenate([run for pair in zip(corners, sides) for run in pair])


def _cap(key, tone, side_tone, wear, fine):
    foot, top = key.size / 2 - 0.045, key.size / 2 - (0.32, 0.25)
    # Rings from the foot up the sides and in across the top: (share of the height, half size).
    heights = (0, 0.2, 0.4, 0.6, 0.75, 0.88, 0.94) if fine else (0, 0.94)
    rings = [(height, foot + (top - foot) * height**1.25) for height in heights]
    shares = (1, 0.94, 0.75, 0.5, 0.25, 0.01) if fine else (1, 0.01)
    rings += [(1, (top - 0.03) * share) for share in shares]

    vertices = []
    for height, half_size in rings:
        x, y = _outline(half_size, min(0.16, half_size.min() / 2), fine).T
        vertices.append(np.stack([x, y + 0.08 * height, height * _top_height(key, x, y)], 1))
    around = len(vertices[0])
    vertices = np.concatenate(vertices)
    height = np.repeat([height for height, _ in rings], around)

    # Fingers polish the middle of a cap and push the dirt out to its shoulders.
    polished = smoothstep(0.7, 0.3, length(vertices[:, :2]))
    soiling = (0.75 if key.name in MOST_USED else 0.5) * (1 - 0.8 * polished)
    dirt = _dirt(vertices + vector(*key.centre, 0))
    tones = np.where(height < 1, tone if side_tone is None else side_tone, tone)
    tones = tones * (1 - wear * soiling * dirt).clip(0.2)
    return Part(vertices, ring_faces(len(rings), around), tones)


@lru_cache(maxsize=None)
def _letters(text):
    """Vertices and faces of `text` at size 1."""
    curve = lettering(text, 1, None, "LEFT", "DejaVu Sans:bold")
    curve.offset = 0.008
    thing = bpy.data.objects.new("letters", curve)
    data = thing.to_mesh()
    shape = np.array([v.co[:2] for v in data.vertices]), [f.vertices[:] for f in data.polygons]
    bpy.data.objects.remove(thing)
    return shape


def _legend(key, tone, wear):
    lines = key.name.split("_")
    longest = max(map(len, lines))
    size = 1.1 if len(key.name) == 1 else 0.72 if longest == 1 else 0.56
    outline, faces = _letters("\n".join(lines))
    x, y = (outline * size + (0.45 - key.size[0] / 2, 0.14 if len(lines) > 1 else -0.04)).T
    vertices = np.stack([x, y, _top_height(key, x, y - 0.08) + 0.012], 1)
    rubbed = wear * (key.name in MOST_USED) * 0.3 * smoothstep(-0.4, 0.8, noise(vertices * 4))
    return Part(vertices, faces, INK + rubbed * tone)
