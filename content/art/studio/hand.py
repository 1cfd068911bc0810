"""A right hand with its forearm.

    place(hand(RESTING), where)                         a right hand
    place(hand(RESTING), where @ LEFT)                  a left one
    place(sleeve, where @ forearm(RESTING))             a sleeve modelled along -y

The wrist is at the origin, the fingers point along +y, the back faces +z and the thumb is at -x.
"""

import copy
from collections import namedtuple

import numpy as np
from scipy.interpolate import CubicSpline
from scipy.ndimage import gaussian_filter
from scipy.spatial import cKDTree
from scipy.spatial.transform import Rotation

from studio.clay import Clay, length, noise, smoothstep, unit, vector
from studio.stage import at, material, mesh, skin, tubes

# All in degrees.
#   fingers  from the index on: (spread towards +x, bend at the knuckle, middle joint, last joint)
#   thumb    (spread from the hand, drop below it, bend at the knuckle, bend at the last joint)
#   wrist    (how far the hand is cocked up from the line of the forearm, how far turned to +x)
Pose = namedtuple("Pose", "fingers thumb wrist", defaults=[(0, 0)])

TYPING = Pose(
    [(-3, 16, 42, 18), (0, 16, 48, 20), (3, 15, 46, 20), (9, 12, 36, 18)], (36, 22, 14, 2), (14, 6)
)
RESTING = Pose(
    [(-5, 10, 18, 8), (0, 12, 24, 10), (4, 13, 27, 12), (11, 12, 26, 14)], (40, 14, 12, 6), (8, 0)
)
LEFT = at(scale=(-1, 1, 1))

# From the index on: the knuckle, the lengths of the three bones, and the girth.
FINGERS = [
    ((-2.65, 8.45, 0.25), (4.1, 2.35, 1.5), 1),
    ((-0.55, 8.75, 0.6), (4.45, 2.65, 1.6), 1.02),
    ((1.4, 8.25, 0.35), (4.2, 2.5, 1.55), 0.96),
    ((3.05, 7.4, -0.25), (3.35, 1.85, 1.4), 0.86),
]
THUMB = ((-1.55, 1.5, -0.5), (4.4, 3.1, 1.95), 1.15)
THUMB_ROLL = 58

# Cross-sections along a bone: (share of its length, half width, flesh above, flesh below).
FINGER_SECTIONS = [
    [(0, 1.05, 0.92, 1.15), (0.55, 1.03, 0.93, 1.1), (1, 0.99, 0.81, 0.88)],
    [(0, 0.99, 0.81, 0.86), (0.5, 0.9, 0.74, 0.88), (1, 0.83, 0.63, 0.7)],
    [(0, 0.83, 0.63, 0.68), (0.55, 0.81, 0.54, 0.76), (1, 0.73, 0.44, 0.6)],
]
THUMB_SECTIONS = [
    [(0, 1.15, 1.05, 1.3), (0.5, 1.2, 1, 1.6), (1, 1.03, 0.94, 1.05)],
    [(0, 1.03, 0.94, 1), (0.55, 0.89, 0.74, 0.92), (1, 0.93, 0.74, 0.78)],
    [(0, 0.93, 0.74, 0.76), (0.5, 0.9, 0.56, 0.84), (1, 0.78, 0.42, 0.62)],
]
# The same from the elbow to the knuckles, but by y. One unbroken run leaves no dent at the wrist.
ARM_SECTIONS = [
    (-24, 4.3, 3.7, 3.9),
    (-17, 4.2, 3.4, 3.7),
    (-9, 3.45, 2.45, 2.7),
    (-3.5, 2.98, 1.95, 2.1),
    (0, 2.98, 1.8, 1.95),
    (2.5, 3.3, 1.74, 1.9),
    (5, 3.7, 1.66, 1.5),
    (6.8, 3.8, 1.52, 1.35),
    (8.2, 3.55, 1.2, 1.25),
]
# Seen from above: (x, y) points.
VEINS = [
    [(-1.7, 7.6), (-1.5, 6), (-0.9, 4.6), (-1.3, 3), (-1.7, 1), (-1.5, -2), (-2.2, -7)],
    [(0.5, 7.6), (0.6, 6.2), (0.1, 5.1), (-0.9, 4.4)],
    [(2.2, 6.6), (1.8, 5.3), (1.4, 4), (1.2, 2.4), (0.5, 0.6), (0.8, -2), (1.6, -6)],
    [(0.4, 5.6), (0.9, 4.7), (1.3, 3.8)],
]

# The columns of `axes` point across the bone, along it, and out of its back.
Bone = namedtuple("Bone", "root axes span girth")


def hand(pose=TYPING, tone=0.45, step=0.09, arm=14):
    """A mesh with `arm` cm of forearm, up to 24. A `step` of 0.05 suits a close-up, 0.3 a crowd."""
    digits = _skeleton(pose)
    vertices, faces, normals = _flesh(digits, step, arm).surface()
    relief, shade = _complexion(vertices)
    nails = np.zeros(len(vertices))
    marks = [_back_of_hand(vertices, normals, digits)]
    for bones in digits:
        marks += [_creases(vertices, *pair) for pair in zip(bones, bones[1:], (1, 0.6))]
        *mark, plate = _nail(vertices, bones[-1])
        marks.append(mark)
        nails += plate
    for height, darkening in marks:
        relief, shade = relief + height, shade * darkening

    vertices = _bend_wrist(vertices + normals * relief[:, None], pose)
    flesh = skin(0.4, specular=0.6, bump=(7, 0.028), depth=0.22)
    data = mesh(vertices, faces, flesh, tones=tone * shade)
    data.materials.append(skin(0.27, specular=0.6, bump=None, depth=0.22))
    data.polygons.foreach_set("material_index", (nails[faces].mean(axis=1) > 0.5).astype("i4"))
    return data


def hairs(data, count=1500):
    """The fine hair on the forearm and outer edge of `data`, a hand, to be placed with it."""
    chance = np.random.RandomState(3)
    spots = [data.vertices[int(k)] for k in chance.randint(len(data.vertices), size=8 * count)]
    roots, normals = np.array([(spot.co, spot.normal) for spot in spots]).transpose(1, 0, 2)
    x, y, _ = roots.T
    density = smoothstep(6, -5, y - 0.9 * x) * smoothstep(-0.4, 0.2, normals[:, 2]) * (y < 6.5)
    paths = []
    for k in np.flatnonzero(chance.rand(len(roots)) < density)[:count]:
        root, normal, size = roots[k], normals[k], chance.uniform(0.4, 0.6 + 0.7 * density[k])
        lie = unit(np.cross(normal, (0.5, -1, 0) + chance.normal(0, 0.35, 3))) * size
        curl = chance.normal(0, 0.12, 3) * size
        lift = normal * size * chance.uniform(0.1, 0.25)
        paths.append([root, root + lie / 2 + lift, root + lie + lift / 2 + curl])
    return tubes(paths, 0.006, material(0.05, 0.35), curved=True, roundness=0, tip=0.3)


def fingertips(pose):
    """The middles of the tips of the four fingers and the thumb; the skin is 0.7 cm further out."""
    return [_end(bones[-1]) for bones in _skeleton(pose)]


def forearm(pose):
    """The placement of the forearm within the hand's: it runs from the wrist along -y."""
    cocked, turned = pose.wrist
    return at(rotation=(-cocked, 0, turned))


def _turn(axis, degrees):
    return Rotation.from_euler(axis, degrees, degrees=True).as_matrix().astype("f4")


def _end(bone):
    return bone.root + bone.axes[:, 1] * bone.span


def _chain(digit, axes, bends):
    root, spans, girth = digit
    bones = []
    for span, bend in zip(spans, bends):
        axes = axes @ _turn("x", -bend)
        bones.append(Bone(_end(bones[-1]) if bones else vector(*root), axes, span, girth))
    return bones


def _skeleton(pose):
    """Three bones for each finger, and last for the thumb."""
    # The knuckles lie on an arch, so the outer fingers roll and curl towards the palm's middle.
    fingers = [
        _chain(finger, _turn("z", -spread) @ _turn("y", 2.6 * finger[0][0]), bends)
        for finger, (spread, *bends) in zip(FINGERS, pose.fingers)
    ]
    spread, drop, *bends = pose.thumb
    axes = _turn("z", spread) @ _turn("x", -drop) @ _turn("y", -THUMB_ROLL)
    return fingers + [_chain(THUMB, axes, [0, *bends])]


def _loft(points, sections, squareness=2.3):
    """The distance from a solid of (y, half width, above, below) sections, with rounded ends."""
    x, y, z = np.moveaxis(points, -1, 0)
    sections = np.array(sections, "f4")
    along = np.clip(y, sections[0, 0], sections[-1, 0])
    profile = CubicSpline(sections[:, 0], sections[:, 1:], bc_type="clamped")
    half_width, above, below = np.moveaxis(profile(along).astype("f4"), -1, 0)
    half_height = (above + below) / 2
    sideways, upwards = abs(x) / half_width, abs(z - above + half_height) / half_height
    outwards = (sideways**squareness + upwards**squareness) ** (1 / squareness)
    return (np.hypot(outwards, (y - along) / half_height) - 1) * half_height


def _local(points, bone):
    return (points - bone.root) @ bone.axes


def _add_bone(clay, bone, sections, blend):
    sections = np.array(sections) * (bone.span, bone.girth, bone.girth, bone.girth)
    ends, reach = np.array([bone.root, _end(bone)]), sections[:, 1:].max() + 0.2
    low, high = ends.min(axis=0) - reach, ends.max(axis=0) + reach
    clay.add(lambda points: _loft(_local(points, bone), sections), low, high, blend)


def _arm_and_palm(points):
    x, y, z = np.moveaxis(points, -1, 0)
    in_palm = smoothstep(0, 7, y)
    arch = in_palm * 0.045 * (x + 0.5) ** 2
    slant = in_palm * 0.22 * np.maximum(x, 0)
    return _loft(np.stack([x - 0.2 * in_palm, y + slant, z + arch], -1), ARM_SECTIONS, 2.4)


def _flesh(digits, step, arm):
    *fingers, thumb = digits
    joints = np.array([_end(bone) for bones in digits for bone in bones])
    low = np.minimum(joints.min(axis=0) - 2.2, (-5, -arm, -4.6))
    high = np.maximum(joints.max(axis=0) + 2.2, (5.6, 0, 4.2))
    palm = Clay(low, high, step)
    palm.add(_arm_and_palm, vector(-5, -arm, -4.5), vector(5, 10, 4))
    palm.ellipsoid((2.15, 3.7, -1.05), (1.45, 3.7, 1.15), 0.9)  # the heel
    palm.ellipsoid((-1.5, 3, -1.6), (1.7, 2.4, 1.3), 0.7)  # the ball of the thumb
    palm.ellipsoid((1.85, -1.3, 0.95), (0.65, 1, 0.55), 0.8)  # the knob of the wrist
    _add_bone(palm, thumb[0], THUMB_SECTIONS[0], 0.9)
    palm.capsule(_end(thumb[0]) + (0.5, -0.5, 0), (-2.5, 6.2, -0.2), 0.8, 0.8, 1)  # its web
    palm.capsule((-2.1, 3, 0.2), (-2.9, 5.4, 0.1), 0.95, 0.9, 0.6)
    for bones in fingers:
        knuckle = bones[0].root
        palm.capsule((knuckle[0] * 0.4, 1.5, 0.3), knuckle, 0.95, 0.98 * bones[0].girth, 0.45)
    for one, other in zip(fingers, fingers[1:]):
        start = (one[0].root + other[0].root) / 2 - (0, 0.5, 0)
        web = (one[0].axes + other[0].axes) / 2 @ (0, 2.4, -0.2)
        palm.capsule(start, start + web, 0.9, 0.55, 0.4)

    # Each digit melts into the palm by itself, or it would stick to its neighbours.
    whole = copy.deepcopy(palm)
    limbs = [(bones, FINGER_SECTIONS, 0.25) for bones in fingers]
    for bones, sections, blend in limbs + [(thumb[1:], THUMB_SECTIONS[1:], 0.15)]:
        clay = copy.deepcopy(palm)
        for bone, shape, joining in zip(bones, sections, (blend, 0.05, 0.05)):
            _add_bone(clay, bone, shape, joining)
        np.minimum(whole.field, clay.field, out=whole.field)
    whole.field = gaussian_filter(whole.field.clip(max=0.4), 0.06 / step)
    whole.field[:, :2] = step  # closes the cut end of the arm
    return whole


def _bell(distance, width):
    return np.exp(-((distance / width) ** 2))


def _complexion(vertices):
    """Like each kind of mark below: how far it raises the skin, and what it does to its tone."""
    mottling = 0.1 * noise(vertices / 1.6) + 0.08 * noise(vertices * 2.2, 1)
    mottling += 0.07 * noise(vertices * 6, 2)
    freckles = smoothstep(0.86, 0.95, noise(vertices * 3.1, 7))
    return 0.02 * noise(vertices / 0.9, 4), (1 + mottling) * (1 - 0.35 * freckles)


def _from_path(vertices, path):
    """Distances from a smooth path of (x, y) points, seen from above."""
    curve = CubicSpline(np.linspace(0, 1, len(path)), path)(np.linspace(0, 1, 300))
    return cKDTree(curve).query(vertices[:, :2])[0]


def _back_of_hand(vertices, normals, digits):
    """Knuckles, tendons and veins."""
    y = vertices[:, 1]
    back = smoothstep(0, 0.9, normals[:, 2])
    relief, shade = 0, 1
    for bones in digits[:4]:
        knuckle = bones[0].root
        crown = _bell(length(vertices[:, :2] - knuckle[:2] - (0, 0.1)), 0.85) * back
        tendon = _from_path(vertices, [(knuckle[0] * 0.45, 0), knuckle[:2] + (0, 0.8)])
        relief = relief + 0.07 * crown + 0.04 * _bell(tendon, 0.3) * smoothstep(2, 7, y) * back
        shade = shade * (1 - 0.08 * crown)

    wandering = vertices + 0.12 * noise(vertices * 1.1, 8)[:, None]
    vein = _bell(np.min([_from_path(wandering, path) for path in VEINS], axis=0), 0.26)
    vein *= back * smoothstep(7.8, 6, y) * smoothstep(-7, 2, y) * (0.8 + 0.4 * noise(vertices / 2))
    return relief + 0.045 * vein, shade * (1 - 0.22 * vein)


def _creases(vertices, before, after, size):
    """The slack, darker skin over the joint between two bones, and the fold under it."""
    joint = after._replace(axes=unit((before.axes + after.axes).T).T)
    x, y, z = (_local(vertices, joint) / joint.girth).T
    own = smoothstep(1.25, 1.05, np.hypot(x, z * 0.9))
    patch = _bell(y, 0.75 * size) * smoothstep(0.05, 0.6, z) * own
    phase = y * (1 + 0.55 * x * x) * 23 + 2.2 * noise(vertices * 1.7, 6)
    lines = (0.5 + 0.5 * np.cos(phase)) ** 2 * (0.75 + 0.5 * noise(vertices * 2.5, 9))
    fold = _bell(y, 0.07) * smoothstep(0.1, -0.4, z) * own
    relief = patch * size * (0.02 - 0.026 * lines) - 0.04 * fold
    return relief, 1 - patch * (0.19 + 0.28 * lines) - 0.35 * fold


def _nail(vertices, bone):
    """Also gives where the nail is, from 0 to 1."""
    x, y, z = ((_local(vertices, bone) - (0, bone.span, 0)) / bone.girth).T
    own = smoothstep(-0.12, 0, z) * (np.hypot(x, z) < 1)
    outline = (abs(x / 0.56) ** 2.8 + abs((y + 0.17) / 0.64) ** 2.8) ** (1 / 2.8)
    plate = smoothstep(1, 0.9, outline) * own
    groove = _bell(outline - 1, 0.09) * own
    free_edge = smoothstep(0.26, 0.34, y + 0.3 * x * x)
    moon = smoothstep(0.42, 0.3, np.hypot(x, y + 0.95))
    relief = plate * (0.07 * smoothstep(-0.5, 0.45, y) - 0.02) - 0.03 * groove
    flush = 1 - 0.2 * _bell(outline - 1, 0.5) * own
    return (
        relief,
        flush * (1 + plate * (0.1 + 0.5 * free_edge + 0.25 * moon) - 0.35 * groove),
        plate,
    )


def _bend_wrist(vertices, pose):
    turn = Rotation.from_matrix(np.array(forearm(pose))[:3, :3]).as_rotvec()
    return Rotation.from_rotvec(smoothstep(2.5, -2.5, vertices[:, 1:2]) * turn).apply(vertices)
