"""One place at a party's table: its machine, its mess and its owner, different every time.

A seat is a placement like a person's, facing +y with the table's edge at y = 30.
"""

import random
from functools import cache
from random import uniform

import numpy as np

from studio import clutter, computers, displays
from studio.clutter import TABLE_HEIGHT
from studio.crowd import POSES, person
from studio.stage import at, material, place

SEAT_PITCH = 86
TABLE_DEPTH = 156  # For two rows of monitors, back to back.
SEAT_TO_MIDDLE = TABLE_DEPTH / 2 + 30

# How common each pose is.
SITTERS = {
    "typing": 6,
    "hunched": 5,
    "mousing": 5,
    "slouching": 3,
    "pondering": 4,
    "stretching": 2,
    "drinking": 1,
    "pointing": 1,
    "chatting": 2,
    "asleep": 0.6,
    "cheering": 0.6,
}
ONLOOKERS = ["arms folded", "pockets", "peering", "peering", "explaining", "sipping"]


def sometimes(probability):
    return random.random() < probability


@cache
def stock():
    """A few of each thing, to be placed many times over."""
    chance = np.random.RandomState(4)
    plastics = [material(tone, roughness=0.42) for tone in (0.5, 0.42, 0.45, 0.3, 0.55, 0.36, 0.04)]
    monitors = []
    for display in displays.SMALL_SCREENS * 4:
        glass = computers.screen(display(chance), glow=uniform(2, 4.5), spill=3)
        monitors.append(computers.monitor(glass, random.choice(plastics)))
    towers = [computers.tower(plastic, random.choice((36, 42, 58))) for plastic in plastics]
    bottles = [computers.bottle(fill, tone) for fill, tone in ((0.8, 0.7), (0.5, 0.1), (0.2, 0.7))]
    return {
        "monitor": monitors,
        "tower": towers,
        "desktop": [clutter.desktop_case(tone) for tone in (0.4, 0.55)],
        "keyboard": [clutter.plain_keyboard()],
        "table": [clutter.table(2 * SEAT_PITCH, TABLE_DEPTH, tone) for tone in (0.15, 0.25, 0.4)],
        "chair": [clutter.chair(tone) for tone in (0.02, 0.05, 0.2)],
        "bottle": bottles,
        "litter": bottles + [clutter.can(), clutter.can(), clutter.papers()],
        "on top": bottles
        + [clutter.loudspeaker(15), clutter.can_pyramid(3), clutter.can(), clutter.pizza_boxes(2)],
        "luggage": [clutter.carton(), clutter.pizza_boxes(5), clutter.loudspeaker(30)]
        + [clutter.soft_bag(36, 15, tone) for tone in (0.02, 0.08, 0.25)],
        "lamp": [clutter.desk_lamp()],
    }


def put(kind, where):
    return place(random.choice(stock()[kind]), where)


def anyhow(x, y, z=0):
    return at((x, y, z), (0, 0, uniform(0, 360)))


def computer(seat):
    """Everything on the table in front of one seat."""
    desk = seat @ at((0, 0, TABLE_HEIGHT))
    facing = desk @ at((uniform(-8, 2), uniform(58, 66), 0), (0, 0, random.gauss(0, 11)))
    if sometimes(0.4):
        put("desktop", facing)
        facing = facing @ at((0, 0, 14))
    else:
        height = 0 if sometimes(0.35) else -TABLE_HEIGHT
        put("tower", desk @ at((35, uniform(56, 66), height), (0, 0, random.gauss(0, 6))))
    facing = facing @ at(scale=[random.choice((0.92, 1, 1, 1.12, 1.2))] * 3)
    put("monitor", facing)
    put("keyboard", desk @ at((-2, 44, 0), (0, 0, random.gauss(0, 7))))
    if sometimes(0.4):
        put("on top", facing @ at((uniform(-10, 10), 9, 40.5), (0, 0, random.gauss(0, 20))))
    for _ in range(random.randint(1, 4)):
        put("litter", desk @ anyhow(uniform(-48, -30), uniform(36, 75)))
    if sometimes(0.06):
        put("lamp", desk @ at((-36, 72, 0), (0, 0, uniform(0, 50))))


def sitter(seat, pose, **looks):
    put("chair", seat)
    person(pose, seat, **looks)
    if pose == "drinking":
        put("bottle", seat @ at((3, 37, 132), (116, 0, 0)))


def stander(where, pose, **looks):
    person(pose, where, **looks)
    if pose == "sipping":
        put("bottle", where @ at(POSES[pose].hands[1]) @ at((-2, 3, -14)))
    if pose == "carrying":
        place(computers.monitor(computers.screen()), where @ at((0, 14, 93)))


def stature():
    height = uniform(0.94, 1.05)
    return (height * uniform(0.95, 1.12), height, height)


def occupy(seat):
    computer(seat)
    shifted = seat @ at((uniform(-8, 8), uniform(-6, 2), 0), (0, 0, random.gauss(0, 12)), stature())
    if sometimes(0.86):
        (pose,) = random.choices(list(SITTERS), SITTERS.values())
        sitter(shifted, pose, turn=random.gauss(0, 22), headphones=sometimes(0.25))
    else:
        put("chair", shifted @ at((0, -12, 0), (0, 0, uniform(-50, 50))))
    if sometimes(0.09):
        behind = seat @ at((38, -42, 0), (0, 0, uniform(0, 40)), stature())
        stander(behind, random.choice(ONLOOKERS), turn=random.gauss(0, 15))
    elif sometimes(0.4):
        put("luggage", seat @ anyhow(43, uniform(-50, 10)))
