"""Two hands typing in the dark, seen from beside the monitor that lights them."""

import math
import random

import numpy as np
from mathutils import Vector

from studio.clay import Clay, length, noise, vector
from studio.hand import LEFT, Pose, fingertips, forearm, hairs, hand
from studio.keyboard import DECK, DEPTH, key_top, keyboard
from studio.stage import (
    at,
    box,
    camera,
    clear_stage,
    lathe,
    lettering,
    light,
    material,
    mesh,
    photograph,
    place,
)

SKIN = 0.38
INDEX, MIDDLE = 0, 1
LEFT_KEY, RIGHT_KEY = "E", "L"
LEFT_POSE = Pose(
    [(-7, 1, 34, 18), (-1, 20, 38, 14), (4, 15, 48, 22), (13, 5, 36, 22)], (31, 25, 16, 4), (13, 8)
)
RIGHT_POSE = Pose(
    [(-6, 22, 40, 14), (1, 9, 42, 20), (7, 5, 36, 18), (17, -6, 26, 16)], (38, 24, 10, -4), (13, 6)
)


def striking(pose, finger, key, attitude):
    """The placement of a hand, turned as `attitude`, whose `finger` holds down `key`."""
    tip = attitude @ Vector(fingertips(pose)[finger])
    return at(key_top(key) + Vector((0, 0, 0.28)) - tip) @ attitude


def sleeve():
    """A sweatshirt's sleeve with a ribbed cuff, from y = 0 back."""

    def cuff(points):
        x, y, z = np.moveaxis(points, -1, 0)
        y = y + 0.35 * noise(points / 3) + 0.12 * z
        ribs = 0.035 * np.cos(48 * np.arctan2(z, x))
        girth = 3.45 - 0.13 * y + ribs + 0.1 * noise(points / 1.5, 2)
        return length(np.stack([np.hypot(x, z * 1.25) - girth, y - y.clip(-5, 0)], -1)) - 0.25

    clay = Clay((-8, -24, -8), (8, 2, 8), 0.09)
    clay.add(cuff, vector(-5, -6, -5), vector(5, 1, 5))
    clay.capsule((0, -8, -0.3), (0.4, -24, -0.4), 4.5, 5.3, 0.4, folds=(1.3, 1.9))
    vertices, faces, _ = clay.surface()
    return mesh(vertices, faces, material(0.2, 0.9, 0.1, bump=(7, 0.08)))


def bracelet(where, surface):
    """Steel links round the wrist, about the y axis."""
    link = box((0.46, 1.8, 0.26), surface, 0.08)
    angles = np.linspace(0, math.tau, 34, endpoint=False)
    circle = np.stack([np.cos(angles), 0 * angles, np.sin(angles)], 1)
    squaring = (abs(circle) ** 2.4).sum(axis=1, keepdims=True) ** (1 / 2.4)
    pins = circle / squaring * (3.14, 0, 2.14)
    for pin, following in zip(pins, np.roll(pins, -1, axis=0)):
        x, _, z = following - pin
        slope = math.degrees(math.atan2(-z, x)) + random.gauss(0, 4)
        place(link, where @ at((pin + following) / 2, (0, slope, 0)))


def wristwatch(where):
    resin, steel = material(0.015, 0.25), material(0.75, 0.36, metal=0.75)
    bracelet(where @ at((0, 0, -0.07)), steel)
    case = where @ at(rotation=(0, 16, 0)) @ at((0, 0, 2.35), (0, 0, 90), (1, -1, 1))
    place(box((3.2, 3.5, 0.85), steel, 0.35), case)
    place(box((2.55, 2.35, 0.2), resin, 0.05), case @ at((0, 0, 0.4)))
    place(box((2.05, 1.2, 0.2), material(0.5, 0.15), 0.03), case @ at((0, -0.1, 0.42)))
    place(lettering("3:47", 1.15, material(0.01)), case @ at((0, -0.45, 0.53), scale=(0.9, 1.2, 1)))
    for x in (-1.7, 1.7):
        for y in (-0.75, 0.75):
            place(box((0.35, 0.35, 0.3), steel, 0.1), case @ at((x, y, 0)))


def typist():
    left = striking(LEFT_POSE, MIDDLE, LEFT_KEY, at(rotation=(13, -8, -14)) @ LEFT)
    right = striking(RIGHT_POSE, INDEX, RIGHT_KEY, at(rotation=(11, 8, 6)))
    cloth = sleeve()
    for pose, where, bare in ((LEFT_POSE, left, 6.6), (RIGHT_POSE, right, 6)):
        skin = hand(pose, SKIN, step=0.05, arm=10)
        place(skin, where)
        place(hairs(skin), where)
        place(cloth, where @ forearm(pose) @ at((0, -bare, -0.1)))
    wristwatch(left @ forearm(LEFT_POSE) @ at((0, -3.2, 0)))


def name_tape(where):
    """Everybody at a party marks their things."""
    rows = 16
    ends = [(x + random.gauss(0, 0.13), y, 0) for x in (-4, 4) for y in np.linspace(-1, 1, rows)]
    faces = [(k, k + rows, k + rows + 1, k + 1) for k in range(rows - 1)]
    place(mesh(ends, faces, material(0.7, 0.7, bump=(4, 0.05))), where)
    name = lettering("SLEET", 2.3, material(0.015), typeface="DkgHandwriting:bold")
    place(name, where @ at((0, -0.5, 0.01)))


def pencil(where):
    paints = [material(0.01, 0.2), material(0.05, 0.2)] * 3
    for angle, paint in zip(range(20, 380, 60), paints):
        facet = box((0.42, 0.08, 11), paint, 0.02)
        place(facet, where @ at(rotation=(0, 0, angle)) @ at((0, 0.33, 5.5)))
    place(lathe([(0.38, 11), (0.1, 12.7)], material(0.6, 0.7)), where)
    place(lathe([(0.1, 12.7), (0, 13.2)], material(0.03, 0.3)), where)


def crumbs():
    crumb = box((0.16, 0.11, 0.1), material(0.1, 0.8), 0.03)
    for _ in range(160):
        spot = (random.uniform(-22, 22), random.choice((2.8, 5.2)) + random.gauss(0, 0.5), 0)
        turn = [random.uniform(0, 180) for _ in range(3)]
        place(crumb, DECK @ at(spot, turn, [random.uniform(0.4, 1.5)] * 3))


def desk():
    """Its top is all but black, so that the picture's silhouette is of hands and keys alone."""
    place(box((160, 90, 3), material(0.006, 0.6, 0.02, bump=(3, 0.01))), at((0, 20, -1.5)))
    place(keyboard(0.5, side_tone=0.3, pressed=(LEFT_KEY, RIGHT_KEY), wear=1.3))
    name_tape(DECK @ at((2, DEPTH / 2 + 0.03, -1.5), (90, 2, 180)))
    pencil(DECK @ at((5, 7.5, 0.1), (0, -90, 0)))
    crumbs()


def lights():
    """Light from the camera's side would flatten the hands to plaster, so there is very little."""
    hands = (-7, -5, 6)
    light((6, 31, 39), hands, 16, 0.5, spread=70)  # the screen
    light((25, -36, 35), (-9, -9, 6), 10, 0.17, spread=58)  # a lamp behind, for the sheen
    light((-60, -8, 30), hands, 30, 0.055, spread=70)


def main():
    clear_stage()
    desk()
    typist()
    lights()
    camera((-45, 37.5, 34.5), (-8.3, -6.6, 5.3), 52, focus=(-13, -2, 6), aperture=1.1)
    photograph("hands", (640, 240), 192)


if __name__ == "__main__":
    main()
