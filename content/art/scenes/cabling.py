"""The heart of the party's network: switches on a home-made rack, and the fan that cools them."""

import math
import random

import numpy as np

from studio import cables, computers, stage, switches
from studio.cables import Hold
from studio.desk_fan import desk_fan
from studio.stage import aimed, at, box, lathe, material, place, tubes
from studio.switches import UPRIGHT, Model
from studio.tape import note, tape
from studio.timber import board

POST_SIZE = (4.5, 4.5, 70)
POSTS_X = (-25, 25)
SHELVES_Z = (14, 33.7)
BATTEN_SIZE = (56, 2, 3.8)
BATTEN_Y = -1.75
DOWN = (0, 0, -1)
JACKET_TONES = (0.8, 0.75, 0.6, 0.4, 0.33, 0.25, 0.14, 0.07, 0.02)

# From the bottom up: the height that each switch stands at, and what it is.
SWITCHES = [
    (0.3, Model("HUB 16", 0.03, -6, 1, 16)),
    (5, Model("HUB 16", 0.2, -6, 1, 16)),
    (14.2, Model("SWITCH 24", 0.25, -1, 2, 12)),
    (18.9, Model("10/100", 0.012, -6, 1, 16)),
    (23.6, Model("HUB 16", 0.22, -19.5, 1, 16)),
    (33.8, Model("10/100", 0.015, -6, 1, 16)),
    (38.5, Model("SWITCH 24", 0.2, -1, 2, 12)),
    (43.2, Model("HUB 16", 0.2, -19.5, 1, 16)),
]

# The ties along each bundle, and the ports that feed it as {switch: port numbers}.
BUNDLES = [
    (
        [
            Hold((-21.5, -9, 13), (-0.5, -0.1, -1), 1.2),
            Hold((-26, -13, 2.5), (-1, -0.6, -0.5), 0.3),
            Hold((-50, -20, 1.5), (-1, 0, 0), 0.5),
        ],
        {4: (0, 1, 2, 3, 4, 5, 7, 8, 9, 10)},
    ),
    (
        [
            Hold((17, -10, 7.5), (0.5, -0.3, -1), 1.5),
            Hold((24, -19, 2), (0.4, -1, -0.1), 0.4),
            Hold((24, -36, 1.8), (0, -1, -0.2), 0.6),
            Hold((24, -44, -16), DOWN, 0.5),
        ],
        {3: (3, 4, 5, 6, 8, 9, 10, 11, 13, 14, 15), 2: (3, 5, 6, 9, 11, 12, 15, 17, 19, 20, 23)},
    ),
    (
        [
            Hold((27, -8, 31.5), (1, -0.1, 0.35), 2.5),
            Hold((37, -8, 39), (1, 0, 1.2), 0.1),
            Hold((46, -7, 56), (1, 0, 2.6), 0.1),
        ],
        {5: (4, 5, 6, 7, 8, 10, 11, 12, 14, 15), 6: (9, 11, 12, 15, 17, 18, 19, 21, 22, 23)},
    ),
    (
        [
            Hold((-27.5, -5.5, 41), (-0.3, 0, -1), 0.5),
            Hold((-28, -5.5, 22), DOWN, 0.5),
            Hold((-30, -7, 3), (-0.6, -0.2, -1), 0.5),
        ],
        {7: (0, 1, 2, 3, 4, 6, 7, 8)},
    ),
    (
        [
            Hold((2, -17, 1.2), (-0.6, -1, 0), 3),
            Hold((-8, -35, 1.2), (-0.3, -1, 0), 1),
        ],
        {1: (1, 2, 3, 5, 6, 8, 9), 0: (2, 3, 5, 8, 9)},
    ),
]

# Single cables: (switch, port) at each end, and the slack.
PATCHES = [
    ((5, 0), (4, 13), 16),
    ((5, 2), (2, 1), 17),
    ((4, 12), (1, 0), 9),
    ((4, 15), (3, 0), 22),
    ((4, 14), (1, 12), 12),
    ((3, 1), (0, 0), 14),
    ((6, 7), (3, 12), 15),
    ((2, 22), (1, 15), 24),
    ((1, 13), (0, 14), 25),
    ((1, 11), (0, 12), 30),
]


def solid(centre, size):
    """A box that cables cannot enter."""
    return np.subtract(centre, np.divide(size, 2)), np.add(centre, np.divide(size, 2))


def screw(where):
    head = [(0.5, 0), (0.45, 0.12), (0.25, 0.22), (0, 0.25)]
    place(lathe(head, material(0.12, 0.3, metal=1), 12), where)
    slot = box((0.8, 0.14, 0.54), material(0), 0)
    place(slot, where @ at(rotation=(0, 0, random.random() * 180)))


def rack():
    """Four posts and two shelves, screwed together; returns the solids that cables rest on."""
    solids = [solid((0, 14, 30), (46, 30, 60))]
    for index, x in enumerate(POSTS_X):
        centre = (x, 1.5, POST_SIZE[2] / 2)
        place(board(POST_SIZE, 3 + index, 0.25), at(centre))
        place(board(POST_SIZE, 5 + index, 0.3, step=0.3), at((0, 28, 0)) @ at(centre))
        solids.append(solid(centre, POST_SIZE))
    width, depth, height = BATTEN_SIZE
    for index, z in enumerate(SHELVES_Z):
        centre = (0, BATTEN_Y, z - height / 2)
        place(board((height, depth, width), 11 + index, 0.27), at(centre, (0, 90.4 - index, 0)))
        place(box((47, 30, 1.2), material(0.15)), at((0, 14.5, z - 0.6)))
        solids.append(solid(centre, BATTEN_SIZE))
        for x in POSTS_X:
            for dx, dz in ((-1, 0.8), (0.9, -0.7)):
                screw(at(centre) @ at((x + dx, -depth / 2, dz), UPRIGHT))
    return solids


def labels():
    front = BATTEN_Y - BATTEN_SIZE[1] / 2 - 0.12
    tape(at((-13.5, front, 31.6), (90, -2, 0)), 17, "DON'T TOUCH!", 2.25, 2.6)
    tape(at((-10.5, front, 12.1), (90, 2, 0)), 10, "ROW K", 2.4)
    note(at((28.3, -4, 20), (86, 5, -22)), 12.5, 13, ["FAN", "STAYS", "ON!"], 3.7)


def table():
    """A dark, worn top at z = 0; returns its solid."""
    place(board((72, 3, 170), 21, 0.06, 0.3, 0.38), at((10, -2, -1.5), (90, 0, 90)))
    return solid((10, -2, -10), (170, 72, 20))


def bundle(ties, ports, chance):
    """Plugs a cable into each port and tapes them together; returns (route, jacket) pairs."""
    radius = cables.bundle_radius(len(ports))
    turns = [(radius - 0.3, -1), (radius, -0.9), (radius + 0.04, 0), (radius - 0.08, 0.1)]
    band = lathe(turns + [(radius, 0.9), (radius - 0.3, 1)], material(0.01, 0.25))
    for tie in ties:
        place(band, aimed(tie.point, np.add(tie.point, tie.direction)))
    leads = []
    for port, index in zip(ports, chance.permutation(len(ports))):
        jacket = any_jacket()
        route = [switches.plug(port, jacket)] + cables.in_bundle(ties, index, chance)
        leads.append((route, jacket))
    return leads


def any_jacket():
    return material(random.choice(JACKET_TONES), 0.33)


def patch(one, other, slack):
    jacket = any_jacket()
    start, end = switches.plug(one, jacket), switches.plug(other, jacket)
    return [start, Hold(end.point, -end.direction, slack)], jacket


def network(solids):
    """The switches and every cable. All cables settle at once, so that they lie on each other."""
    chance = np.random.RandomState(2)
    ports = []
    for z, model in SWITCHES:
        askew = at((chance.uniform(-0.5, 0.5), -0.8, z), (0, 0, chance.uniform(-2, 2)))
        ports.append(switches.switch(askew, model))
    leads = [patch(ports[a][m], ports[b][n], slack) for (a, m), (b, n), slack in PATCHES]
    for ties, feeds in BUNDLES:
        leads += bundle(ties, [ports[row][n] for row in feeds for n in feeds[row]], chance)
    leads += [spare_cable(centre, chance) for centre in ((37, -10, 0.3), (42, -4, 0.7))]
    routes, jackets = zip(*leads)
    paths = cables.settle(routes, solids, chance)
    for path, jacket in zip(paths, jackets):
        place(tubes([path], cables.RADIUS, jacket, curved=True, roundness=2))


def mug():
    """The crew's coffee."""
    wall = [(0, 0), (3.6, 0), (3.9, 0.4), (4, 1), (4, 9), (3.95, 9.4), (3.6, 9.4), (3.5, 9), (3, 1)]
    china = material(0.45, 0.12)
    where = at((56, 12, 0), (0, 0, -40))
    place(lathe(wall, china), where)
    handle = [(3.8, 0, 7.6), (6.5, 0, 8.4), (7.4, 0, 5), (5.6, 0, 2.4), (3.8, 0, 2)]
    place(tubes([handle], 0.5, china, curved=True, roundness=3), where)


def spare_cable(centre, chance):
    """A coil that was dropped on the table and has slid apart."""
    middle = np.array(centre, float)
    route = []
    for step in range(17):
        middle += (*chance.normal(0, 0.6, 2), 0.07)
        angle = step * math.tau / 4
        outwards = np.array([math.cos(angle), math.sin(angle), 0])
        point = middle + chance.uniform(7.6, 8.4) * outwards
        route.append(Hold(point, np.cross(cables.UP, outwards)))
    return route, any_jacket()


def hall():
    """Rows of screens and a few lamps, far out of focus."""
    chance = np.random.RandomState(5)
    monitors = []
    for glow in (0.3, 0.7, 1.5):
        picture = np.kron(chance.rand(3, 3) ** 2 + 0.15, np.ones((6, 8)))
        monitors.append(computers.monitor(computers.screen(picture, glow)))
    for y in (330, 560, 850, 1300):
        for x in np.arange(0.5 * y, 1.9 * y, 85):
            where = at((x + chance.uniform(-20, 20), y, -25), (0, 0, chance.uniform(-70, -10)))
            if chance.rand() < 0.7:
                place(monitors[chance.randint(3)], where)
    lamp = box((9, 9, 9), material(0, glow=3), 3)
    for y in (1100, 1700, 2600):
        for x in np.arange(0.5 * y, 1.9 * y, 420):
            place(lamp, at((x + chance.uniform(-90, 90), y, 230)))


def lights():
    """A work lamp rakes the rack, so that the cables stand out of their own shadows."""
    stage.light((32, -66, 72), (4, -5, 23), 12, 1.7, 55)
    stage.light((-70, -100, 35), (10, 0, 22), 30, 0.09)
    stage.light((15, -75, 60), (55, -22, 24), 15, 0.7, 40)
    stage.light((110, 30, 70), (45, -15, 22), 25, 1.6, 60)


def main():
    stage.clear_stage()
    network(rack() + [table()])
    labels()
    desk_fan(at((56, -21, 0), (0, 0, -55)), swivel=-29, tilt=3)
    mug()
    hall()
    lights()
    stage.camera((-36, -98, 30), (20, 0, 20), 37, focus=(7, -6, 24), aperture=1.3, roll=-2)
    stage.photograph("cabling", (640, 240), 200)


if __name__ == "__main__":
    main()
