"""A snapshot of Sleet in his hat, who has turned from his monitor to see who wants him."""

import numpy as np

from studio import computers, hair, stage
from studio.clay import Clay
from studio.cloth import drape, place_cloth, ribbing
from studio.head import Look, place_head
from studio.headwear import place_glasses, place_hat, place_headphones, under_hat

HEAD = stage.at((0, 8, 0), (0, -5, -17)) @ stage.at((0, -8, 0))
BODY = stage.at((2, 10, 0), (0, -3, -30))
LOOK = Look(
    eyes_open=True, gaze=(-2, 18), smile=0.62, gape=0.78, stubble=0.9, neck_foot=(0.5, 11.5, -18)
)


def sleet():
    place_head(HEAD, LOOK)
    locks = hair.grow(fringe=8, sides=9, volume=2.6, fall=(0.45, 0.3, -0.8), locks=1000)
    hair.place_hair(HEAD, under_hat(locks), tone=0.03)
    place_hat(HEAD)
    place_glasses(HEAD)
    place_headphones(BODY @ stage.at((0, 0, -14.6), (8, 0, 6)))


def sweatshirt():
    body = Clay((-30, -16, -42), (30, 20, -3), 0.45)
    body.ellipsoid((0, 1, -26), (17, 11.5, 12.5))
    for side in (-1, 1):
        body.capsule((side * 5, 2, -16), (side * 19, 2, -21), 4, 5.5, 3)
    points, faces = drape(body, lambda points: np.full_like(points, (0.1, 0, 0.08)))
    place_cloth(points, faces, 0.09, BODY)
    stage.place(ribbing(6.3, 2.6, 50, 0.1), BODY @ stage.at((0, 0, -14.8), (20, 0, 0)))


def hall_behind():
    """Other people's screens and the roof lamps, far out of focus."""
    stage.place(stage.box((900, 1, 900), stage.material(0.2)), stage.at((0, 520, 0)))
    stage.light((-150, 330, -50), (-90, 520, -10), 60, 0.7)
    lit = computers.monitor(computers.screen(np.ones((3, 4)), glow=0.25))
    for x, y, turn in ((-52, 330, 15), (56, 400, -20)):
        stage.place(lit, stage.at((x, y, -68), (0, 0, turn)))
    lamp = stage.box((11, 1, 3), stage.material(0, glow=0.6), bevel=0)
    for x, z in ((-52, 58), (-54, 26), (-62, 12), (42, 60), (53, 36)):
        stage.place(lamp, stage.at((x, 340, z), (0, -x / 3, 0)))


def main():
    stage.clear_stage()
    sleet()
    sweatshirt()
    hall_behind()
    stage.light((46, -57, 28), (0, 0, 0), 22, 3.4)
    stage.light((-55, 70, 30), (0, 0, 0), 25, 3)
    stage.light((-25, -90, 0), (0, 0, 0), 30, 0.16)
    stage.camera((2, -85, 4), (0.3, 0, -2.6), 97, focus=(0, 0, 0), aperture=2.2, roll=-2)
    stage.photograph("portrait", (256, 320), samples=128, ambient=0.01)


if __name__ == "__main__":
    main()
