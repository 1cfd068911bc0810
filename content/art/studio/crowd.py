"""People to be seen from across a room, where posture, hair and clothes are all that shows.

A person faces +y, with the hips above the origin. One who sits has a table's edge at y = 30.
"""

import random
from dataclasses import dataclass
from functools import cache

import numpy as np
from mathutils import Vector

from studio.clay import Clay, length, noise, smoothstep, unit, vector
from studio.stage import aimed, at, box, joined, lathe, material, mesh, place, tubes

SEATED_HIPS, STANDING_HIPS = 54, 98
SPINE = 49
UPPER_ARM, FOREARM, THIGH, SHIN = 28, 31, 44, 44
SIDES = (-1, 1)
REACH = ((-70, -50, -4), (70, 105, 220))
STEP = 1
SKIN_TONE = 0.5

HAIRCUTS = ["short", "short", "short", "mop", "mop", "long", "ponytail", "cap", "beanie"]
HAIR_TONES = [0.012, 0.02, 0.04, 0.08, 0.16, 0.3]
PATTERNS = ["black", "print", "print", "grey", "grey", "white", "white print", "checked", "hoop"]


@dataclass(frozen=True)
class Pose:
    """Pairs are (left, right). `elbows` is where the right one points, mirrored for the left."""

    hands: tuple
    lean: float = 0
    tilt: float = 0
    twist: float = 0
    nod: float = 0
    curl: float = 25
    elbows: tuple = (0.5, -0.3, -1)
    feet: tuple = ((-16, 46, 7), (14, 22, 7))
    hips: float = SEATED_HIPS

    @property
    def chest(self):
        """The placement of the upper body, whose origin is at the base of the neck."""
        bend = at((0, 0, self.hips), (-self.lean, self.tilt, 0))
        return bend @ at((0, 0, SPINE), (0, 0, self.twist))

    @property
    def head(self):
        return _within(self.chest, 0, 3.5, 0) + vector(0, self.lean / 10, 13.5 - self.nod / 8)


def _standing(hands, feet=((-13, 6, 7), (10, -4, 7)), **posture):
    return Pose(hands, feet=feet, hips=STANDING_HIPS, **posture)


STRIDE = ((-8, 27, 9), (8, -30, 14))
POSES = {
    "typing": Pose(((-11, 45, 80), (10, 46, 80)), lean=12, nod=8),
    "hunched": Pose(((-9, 48, 80), (12, 47, 80)), lean=27, tilt=-3, elbows=(1, -0.2, -0.6)),
    "mousing": Pose(((-14, 44, 80), (32, 47, 79)), lean=16, tilt=6, twist=8, nod=5),
    "slouching": Pose(((-8, 26, 62), (26, 38, 79)), lean=-14, tilt=5, twist=12, nod=10),
    "pondering": Pose(((-6, 30, 104), (28, 48, 79)), lean=26, tilt=-7, elbows=(0.3, 0.5, -1)),
    "stretching": Pose(((-4, -22, 116), (4, -22, 116)), lean=-17, elbows=(1, 0.3, 0.5)),
    "drinking": Pose(((-16, 38, 78), (5, 21, 121)), lean=-7, nod=-22, elbows=(1, 0.4, -0.6)),
    "pointing": Pose(((-18, 40, 78), (14, 72, 106)), lean=16, twist=18),
    "chatting": Pose(((-30, -18, 82), (8, 36, 84)), lean=-4, tilt=-6, twist=48),
    "asleep": Pose(((10, 52, 80), (-10, 46, 80)), lean=52, nod=55, elbows=(1, 0.3, -0.1)),
    "cheering": Pose(
        ((-43, 0, 143), (25, 6, 154)),
        lean=-7,
        tilt=-4,
        twist=-8,
        nod=-8,
        curl=70,
        elbows=(1, 0, -0.3),
    ),
    "arms folded": _standing(((13, 14, 121), (-13, 17, 117)), lean=-3, tilt=3, elbows=(1, 1, -1)),
    "pockets": _standing(((-15, 7, 91), (15, 7, 91)), lean=3, tilt=-4, nod=12, elbows=(1, -1, 0)),
    "peering": _standing(((-22, 44, 96), (24, 40, 92)), lean=38, tilt=5, nod=12),
    "explaining": _standing(((-19, 2, 100), (20, 66, 122)), lean=17, twist=20, nod=15),
    "sipping": _standing(((-16, 6, 91), (12, 27, 123)), lean=-2, tilt=4, twist=-10),
    "walking": _standing(((-24, -15, 88), (21, 25, 93)), STRIDE, lean=5, twist=8, nod=5),
    "carrying": _standing(((-21, 30, 98), (21, 30, 98)), STRIDE, lean=-8, elbows=(0.6, -1, -1)),
    "applauding": _standing(((-38, 8, 194), (31, 5, 199)), lean=-4, nod=-10, elbows=(1, 0, 0)),
    "waving": _standing(((-18, 5, 92), (42, 10, 186)), tilt=-5, elbows=(1, -0.2, -0.5)),
}


def person(pose_name, where, turn=0, pattern=None, hair=None, hooded=None, headphones=False):
    """Places someone whose head is turned `turn` degrees to the left.

    `hair` is (haircut, tone). Looks that are not given are left to chance.
    """
    pose = POSES[pose_name]
    hooded = random.random() < 0.4 if hooded is None else hooded
    place(_top(pose, hooded, pattern or random.choice(PATTERNS)), where)
    place(_trousers(pose, random.choice((0.015, 0.05, 0.13))), where)
    place(_bare_skin(pose), where)
    for side, (_, elbow, hand) in zip(SIDES, _arms(pose)):
        place(
            _hand(pose.curl),
            where @ aimed(hand, 2 * hand - elbow) @ at(scale=(1.15 * side, 1.2, 1.1)),
        )
    attitude = (-pose.nod + random.gauss(0, 4), random.gauss(0, 6), pose.twist + turn)
    head = where @ at(pose.head, attitude)
    place(_face(), head)
    place(_hair(*hair or (random.choice(HAIRCUTS), random.choice(HAIR_TONES))), head)
    if headphones:
        place(_headphones(), head)
    if random.random() < 0.25:
        place(_spectacles(), head)


def _within(placement, *point):
    return vector(*placement @ Vector(point))


def _limb(root, goal, upper, lower, towards):
    """Root, joint and end of a limb that reaches for `goal` and bends `towards` a direction."""
    direction = unit(goal - root)
    span = min(length(goal - root), upper + lower - 0.3)
    along = (upper**2 - lower**2 + span**2) / (2 * span)
    outwards = unit(towards - direction * (towards @ direction))
    joint = root + direction * along + outwards * np.sqrt(upper**2 - along**2)
    return root, joint, root + direction * span


def _arms(pose):
    for side, hand in zip(SIDES, pose.hands):
        shrug = 4 * smoothstep(-10, 30, hand[2] - pose.head[2] + 15)
        shoulder = _within(pose.chest, side * 16.5, 1.5, shrug - 8.5)
        bend = vector(*pose.elbows) * (side, 1, 1)
        yield _limb(shoulder, vector(*hand), UPPER_ARM, FOREARM, bend)


@cache
def _painted(roughness=0.9, specular=0.1):
    return material(None, roughness, specular)


@cache
def _top_shape(pose, hooded):
    """A hooded sweater or a T-shirt, worn a size too large."""
    clay = Clay(*REACH, STEP)
    for x in (-7.5, 0, 7.5):
        hem = (x, 0, pose.hips - 1)
        ribs = _within(pose.chest, x, -1 - pose.lean / 9, -22)
        clay.capsule(hem, ribs, 11.3, 10.6, blend=1, folds=(3.2, 6))
        clay.capsule(ribs, _within(pose.chest, x, 0, -11.5), 10.6, 9, blend=1, folds=(2, 7))
    for shoulder, elbow, hand in _arms(pose):
        clay.capsule(_within(pose.chest, 0, -1.5, -2), shoulder, 5, 4.6, blend=2.5)
        if hooded:
            cuff = hand + 8 * unit(elbow - hand)
            clay.capsule(shoulder, elbow, 6, 6.2, blend=1.2, folds=(3.4, 4))
            clay.capsule(elbow, cuff, 5.7, 4, blend=1, folds=(3, 3.5))
        else:
            clay.capsule(shoulder, 0.5 * shoulder + 0.5 * elbow, 5.4, 5.7, 1.2, folds=(2.6, 4))
    if hooded:
        for side in SIDES:
            collar, tip = _within(pose.chest, side * 7, 1, 1), _within(pose.chest, 0, -12, -4)
            clay.capsule(collar, tip, 3.6, 6, blend=0.4, folds=(3, 3.5))
    return clay.surface()[:2]


@cache
def _top(pose, hooded, pattern):
    vertices, faces = _top_shape(pose, hooded)
    to_chest = np.array(pose.chest.inverted())
    local = vertices @ to_chest[:3, :3].T + to_chest[:3, 3]
    x, _, z = local.T
    blotches = noise(local / (3, 9, 2.2), seed=int(pose.lean) % 32)
    motif = (abs(x) < 11) & (abs(z + 19) < 8) & (blotches > -0.1) & (abs(z + 16) > 1)
    tones = {
        "black": np.full(len(x), 0.02),
        "grey": 0.2 + 0.02 * blotches,
        "white": np.full(len(x), 0.65),
        "print": np.where(motif, 0.6, 0.018),
        "white print": np.where(motif, 0.04, 0.6),
        "checked": 0.03 + 0.012 * (np.cos(x) + np.cos(z) + 2) ** 2,
        "hoop": np.where(abs(z + 19) < 4, 0.55, 0.05),
    }
    return mesh(vertices, faces, _painted(), tones=tones[pattern])


@cache
def _trouser_shape(pose):
    clay = Clay(*REACH, 1.7 * STEP)
    for side, foot in zip(SIDES, pose.feet):
        hip = vector(side * 8, 0, pose.hips - 3)
        _, knee, ankle = _limb(hip, vector(*foot), THIGH, SHIN, vector(side * 0.25, 1, 0.5))
        clay.capsule(hip, knee, 9, 7, blend=1.5, folds=(1.8, 8))
        clay.capsule(knee, ankle + (0, 0, 4), 6.8, 6, blend=1.5, folds=(2.2, 6))
        clay.capsule(ankle - (0, 2, 2), ankle + (side * 4, 16, -3.5), 5, 4, blend=1)
    return clay.surface()[:2]


@cache
def _trousers(pose, tone):
    vertices, faces = _trouser_shape(pose)
    return mesh(vertices, faces, _painted(), tones=tone * (1 + 0.4 * noise(vertices / 14)))


@cache
def _bare_skin(pose):
    clay = Clay(*REACH, STEP)
    clay.capsule(_within(pose.chest, 0, 0.5, -2), pose.head - (0, 2, 4), 5.8, 5.2)
    for shoulder, elbow, hand in _arms(pose):
        clay.capsule((shoulder + elbow) / 2, elbow, 5, 4)
        clay.capsule(elbow, 0.7 * elbow + 0.3 * hand, 3.9, 4.2)
        clay.capsule(0.7 * elbow + 0.3 * hand, hand + 5 * unit(elbow - hand), 4.2, 2.6)
    return mesh(*clay.surface()[:2], _skin())


@cache
def _skin():
    return material(SKIN_TONE, specular=0.3)


@cache
def _hand(curl):
    """A right hand along -z, its back to +y, each finger joint bent by `curl` degrees."""
    clay = Clay((-9, -11, -16), (7, 5, 10), 0.4)
    for x, reach in ((-2.7, 0.95), (-0.9, 1), (0.9, 0.95), (2.7, 0.78)):
        joint = vector(1.1 * x, 0, -3.5 * reach)
        clay.capsule((0.4 * x, 0, 5), joint, 2, 1.45, blend=0.8)
        for number, bone in enumerate((4.2, 2.6, 2), 1):
            bend = np.radians(curl * number)
            end = joint + reach * bone * vector(0.04 * x, -np.sin(bend), -np.cos(bend))
            clay.capsule(joint, end, 1.1, 1)
            joint = end
    clay.capsule((-1.5, -0.5, 3.5), (-4.6, -2.4, -0.5), 1.9, 1.3, blend=0.8)
    clay.capsule((-4.6, -2.4, -0.5), (-5.5 + curl / 20, -4, -4), 1.3, 1)
    return mesh(*clay.surface()[:2], _skin())


def _head_clay():
    return Clay((-15, -22, -32), (15, 22, 19), 0.5)


@cache
def _face():
    clay = _head_clay()
    clay.ellipsoid((0, -0.5, 3), (7.3, 9.3, 8))
    clay.ellipsoid((0, 3, -3.3), (6, 5.8, 7.2), blend=1.5)
    clay.ellipsoid((0, 6.6, -8.8), (2.4, 1.8, 1.7), blend=1.6)
    clay.capsule((0, 8.2, 0.8), (0, 10, -3), 0.6, 1.2, blend=0.8)
    for side in SIDES:
        clay.ellipsoid((side * 3.1, 9, 0), (2.1, 1.7, 1.2), blend=1.1, cut=True)
        clay.ellipsoid((side * 7.4, -0.6, -1), (1.1, 1.7, 3), blend=0.4)
    vertices, faces, _ = clay.surface()
    x, y, z = abs(vertices[:, 0]), vertices[:, 1], vertices[:, 2]
    tones = np.full(len(x), SKIN_TONE)
    eyes, brows, mouth = (3.1, 0, 1.5, 0.7), (3.3, 1.9, 2.2, 0.5), (0, -6, 2.4, 0.6)
    for across, up, width, height in (eyes, brows, mouth):
        tones *= 1 - 0.8 * (y > 4) * np.exp(
            -(((x - across) / width) ** 4) - ((z - up) / height) ** 2
        )
    return mesh(vertices, faces, _painted(0.45, 0.3), tones=tones)


@cache
def _hair_shape(haircut):
    clay = _head_clay()
    clay.ellipsoid((0, -1.2, 4.8), (8.1, 9.8, 7.8))
    clay.ellipsoid((0, -4.5, 0), (7, 6.3, 7.5), blend=1)
    if haircut in ("mop", "long"):
        drop = 19 if haircut == "long" else 2
        for x, y in ((-6, 1), (6, 1), (-4.5, -6), (4.5, -6), (0, -7.5)):
            clay.capsule((0.85 * x, y, 6), (1.1 * x, 1.2 * y - drop / 5, -drop), 4, 2.8, blend=1.5)
    elif haircut == "ponytail":
        clay.capsule((0, -10, 1), (0, -14, -5), 2, 2.8, blend=1)
        clay.capsule((0, -14, -5), (1, -15, -22), 2.8, 1.4, blend=1)
    elif haircut == "cap":
        clay.ellipsoid((0, 11, 4.5), (7.2, 8.5, 0.9), blend=1)
    elif haircut == "beanie":
        clay.ellipsoid((0, -1.5, 7), (8.5, 10, 8.5), blend=1)
    return clay.surface()


@cache
def _hair(haircut, tone):
    vertices, faces, normals = _hair_shape(haircut)
    if haircut in ("cap", "beanie"):
        hat = vertices[:, 2] > 1.5 + 0.2 * vertices[:, 1]
        return mesh(vertices, faces, _painted(), tones=np.where(hat, 1.8 * tone, 0.03))
    locks = noise(vertices / (1.5, 2.2, 6), seed=int(100 * tone))
    ruffled = vertices + normals * (0.6 * locks + 0.6 * noise(vertices / 4.5))[:, None]
    mass = mesh(ruffled, faces, _painted(0.6, 0.15), tones=tone * (1 + 0.6 * locks))
    strands = tubes(_strands(ruffled, normals), 0.16, material(tone, 0.4), roundness=0, tip=0.3)
    return joined([(mass, at()), (strands, at())])


def _strands(vertices, normals):
    """Loose hairs, combed away from the crown, which break the outline of a helmet."""
    chance = np.random.RandomState(1)
    outer = np.flatnonzero((normals * unit(vertices * (1, 1, 0.5))).sum(1) > 0.4)
    chosen = chance.choice(outer, 1500)
    roots, outwards = vertices[chosen], normals[chosen]
    combing = unit(roots - (1, -4, 14)) + 0.25 * chance.randn(len(roots), 3)
    combing = unit(combing - outwards * (combing * outwards).sum(1, keepdims=True))
    return np.stack([roots, roots + 2 * combing + 0.4 * outwards, roots + 3.8 * combing], 1)


@cache
def _headphones():
    plastic = material(0.02, roughness=0.3)
    arc = [(10 * np.cos(angle), 0, 14 * np.sin(angle)) for angle in np.linspace(0, np.pi, 12)]
    cup = lathe([(4.6, 0), (4.8, 2), (3.4, 4), (0, 4.4)], plastic, 14)
    cups = [(cup, at((side * 7.3, 0, -1), (0, side * 90, 0))) for side in SIDES]
    return joined([(tubes([arc], 1.2, material(0.3, 0.3)), at())] + cups)


@cache
def _spectacles():
    frame = material(0.015, roughness=0.2)
    lens, arm = box((5.2, 0.3, 3), frame, bevel=0), box((0.4, 10, 0.6), frame, bevel=0)
    lenses = [(lens, at((side * 3.4, 9.6, 0))) for side in SIDES]
    return joined(lenses + [(arm, at((side * 7, 4.5, 0.7))) for side in SIDES])
