"""Five in the morning: asleep on the keyboard, with the demo still running.

The print has two tones and lies behind the text, so the shapes are large, each is set against its
opposite (dark hair on a bright screen, a pale face against dark hair), and nothing is lettered but
the bottle. The desk is at z = 0 and he sits at +x.
"""

import numpy as np
from mathutils import Vector

from studio import computers, hair, stage
from studio.clay import Clay, noise, smoothstep, unit, vector
from studio.cloth import drape, place_cloth, ribbing
from studio.hand import LEFT, RESTING, hand
from studio.head import Look, bell, place_head
from studio.keyboard import keyboard

HEAD = stage.at((-2, -18, 11.5), (-10, 0, -8)) @ stage.at(rotation=(0, -71, 0))
LOOK = Look(eyes_open=False, smile=-0.1, gape=0.28, stubble=0.25, neck_foot=(3.6, 12, -17))
HAND = stage.at((6, -32, 3.3), (3, 0, 93))

NECK_TOP = vector(*(HEAD @ Vector((0, 9, -5))))
NECK_FOOT = vector(*(HEAD @ Vector(LOOK.neck_foot)))
SHOULDER, ELBOW, CUFF = vector(22, -19.5, 14), vector(32, -32, 5.5), vector(10.5, -31.8, 3.3)
FAR_SHOULDER, FAR_ELBOW = vector(21, 4, 13), vector(10, 16, 5.5)
SHIRT_TONE = 0.085


def sleeper():
    place_head(HEAD, LOOK)
    locks = hair.grow(fringe=7, sides=6.5, volume=3.2, fall=(-0.75, 0.3, -0.15), locks=1000)
    hair.place_hair(HEAD, locks, tone=0.02)
    stage.place(hand(RESTING, tone=0.36, step=0.12, arm=5), HAND @ LEFT)


def _slack(points):
    """A sleeve rides up along the arm, most at the elbow; the back is pulled taut."""
    forearm_share = smoothstep(-24, -29, points[:, 1:2]) * smoothstep(34, 24, points[:, :1])
    along = forearm_share * unit(ELBOW - CUFF) + (1 - forearm_share) * unit(ELBOW - SHOULDER)
    on_arm = smoothstep(-12, -20, points[:, 1:2])
    along = on_arm * along + (1 - on_arm) * vector(0.7, 0.3, 0.4)
    return unit(along) * (0.07 + 0.15 * on_arm) * (1 + 0.8 * noise(points / 7, 2))[:, None]


def sweatshirt():
    body = Clay((0, -42, -14), (64, 38, 34), 0.42)
    for y in (-10, 1):
        body.capsule((26, y - 1, 13), (52, y + 2, 4), 10.5, 12, 4)
    body.capsule(NECK_FOOT + (1, 0, 0.2), (27, -4, 15), 6.2, 9, 3)
    body.capsule(SHOULDER, ELBOW, 6, 5.3, 1.8)
    body.capsule(ELBOW, CUFF + (2, 0, 0.3), 5.4, 3.7, 0.4)
    body.capsule(FAR_SHOULDER, FAR_ELBOW, 6.3, 5.3, 3)
    points, faces = drape(body, _slack, floor=0.1)
    place_cloth(points, faces, SHIRT_TONE)
    collar = stage.aimed(NECK_FOOT + 0.27 * (NECK_TOP - NECK_FOOT), 2 * NECK_FOOT - NECK_TOP)
    stage.place(ribbing(6, 3, 50, SHIRT_TONE), collar)
    cuff = stage.aimed(CUFF, CUFF + (9, 0, 0)) @ stage.at(scale=(1.1, 0.85, 1))
    stage.place(ribbing(3.1, 4.5, 26, SHIRT_TONE), cuff)


def demo():
    """The doughnut that everybody draws first, as a picture for the screen."""
    y, x = np.mgrid[-1:1:180j, -4 / 3 : 4 / 3 : 240j]
    picture = 0.008 + bell(np.hypot(x - 1.1, y - 1.1), 1.05)
    around, through = np.mgrid[0 : 2 * np.pi : 900j, 0 : 2 * np.pi : 400j].reshape(2, -1)
    core = np.stack([np.cos(around), np.sin(around), 0 * around], 1)
    normals = core * np.cos(through)[:, None] + np.outer(np.sin(through), (0, 0, 1))
    turn = np.array(stage.at(rotation=(48, 0, -28)).to_3x3())
    points, normals = (50 * core + 21 * normals) @ turn.T + (98, 80, 0), normals @ turn.T
    far_first = np.argsort(points[:, 2])
    columns, rows, _ = points[far_first].astype(int).T
    picture[rows, columns] = 0.02 + 0.7 * (normals[far_first] @ (-0.4, -0.6, 0.69)).clip(0) ** 5
    return picture


def desk():
    stage.place(
        stage.box((150, 260, 3), stage.material(0.06, 0.6, 0.05)), stage.at((-38, 60, -1.5))
    )
    stage.place(keyboard(0.5, side_tone=0.04, wear=0.5), stage.at((-6, -14, 0), (0, 0, 14)))
    glass = computers.screen(demo(), glow=0.9)
    stage.place(computers.monitor(glass), stage.at((-11, 16, -4), (0, 0, 20)))
    stage.place(computers.bottle(fill=0.77), stage.at((-26.3, -28, 0), (0, 0, 14)))
    stage.place(stage.box((500, 2, 300), stage.material(0.3, 0.9, 0)), stage.at((0, 95, 0)))


def lights():
    """Narrow beams, one for each thing that matters, leave the rest in true black."""
    stage.light((-30, -44, 58), (0, -17, 12), 16, 0.85, spread=60)  # the face
    stage.light((25, 50, 62), (16, -8, 15), 20, 2.4, spread=60)  # the back, from behind
    stage.light((-50, -45, 70), (-14, 16, 20), 20, 0.17, spread=45)  # the monitor
    stage.light((-75, -60, 4), (-27, -28, 12), 30, 0.3, spread=40)  # the bottle
    stage.light((-40, 0, 60), (-30, -25, 0), 14, 0.4, spread=35)  # the desk at its foot
    stage.light((45, 60, -30), (38, 95, -15), 30, 1, spread=150)  # the wall
    stage.light((-40, -110, 30), (0, 0, 10), 50, 0.12)


def main():
    stage.clear_stage()
    sleeper()
    sweatshirt()
    desk()
    lights()
    stage.camera((-4, -112, 48), (-4, -14, 13.6), 55, focus=(0, -17, 12), aperture=0.9, roll=-2)
    stage.photograph("sleeper", (640, 480), samples=64, ambient=0.003)


if __name__ == "__main__":
    main()
