"""Last year's party, late on the Saturday, from a platform at the back of Foundry Hall."""

import random
from functools import cache

import numpy as np

from press.lettering import BRUSH, SANS_BOLD, STENCIL
from studio import clutter, computers, displays, foundry
from studio.air import beam, fill_with_haze, glowing, only_seen, sample_only_lamps
from studio.clutter import TABLE_HEIGHT
from studio.crowd import POSES, person
from studio.stage import (
    at,
    box,
    camera,
    clear_stage,
    lathe,
    light,
    material,
    mesh,
    photograph,
    place,
    tubes,
)

FIRST_ROW, ROW_PITCH, ROWS = 1280, 378, 10
SEAT_PITCH, SEATS = 86, 16
AISLE_HALF_WIDTH = 125
TABLE_DEPTH = 156
SEAT_TO_MIDDLE = TABLE_DEPTH / 2 + 30
STAGE_Y = 5500
SCREEN_WIDTH, SCREEN_HEIGHT, SCREEN_BOTTOM = 1120, 640, 260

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

# (lines, typeface, x, bay, top, width, height, cloth, paint)
BANNERS = [
    (["Null Pony"], BRUSH, -900, 4, 680, 300, 115, 0.9, 0.02),
    (["TURNIP", "LOGIC"], STENCIL, -1240, 3, 690, 210, 150, 0.14, 0.95),
    (["Chilblain"], BRUSH, 960, 4, 640, 270, 105, 0.9, 0.02),
]

# (x, z, target, brightness)
SPOTLIGHTS = [
    (-660, 190, (-1000, 3600, 900), 4),
    (-770, 190, (-1700, 3900, 800), 5),
    (-620, 860, (-900, 3000, 100), 4),
    (620, 860, (1150, 3400, 100), 3),
    (660, 190, (720, 3300, 1000), 6),
    (770, 190, (1400, 3600, 800), 4),
]

DECK = at((212, 235, 250), (0, 0, 6))

uniform = random.uniform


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


def tables():
    for row in range(ROWS):
        y = FIRST_ROW + row * ROW_PITCH
        for side in (-1, 1):
            for number in range(SEATS):
                # A seed to each seat, so that changing one thing does not reshuffle the whole hall.
                random.seed(f"{row} {side} {number}")
                x = side * (AISLE_HALF_WIDTH + (number + 0.5) * SEAT_PITCH)
                if number % 2 == 0:
                    put("table", at((x + side * SEAT_PITCH / 2, y, 0), (0, 0, uniform(-1, 1))))
                for heading in (0, 180):
                    occupy(at((x, y, 0), (0, 0, heading)) @ at((0, -SEAT_TO_MIDDLE, 0)))


def aisle():
    random.seed(3)
    stander(at((45, 1270, 0), (0, 0, -130)), "carrying", pattern="print", hooded=False)
    stander(at((-75, 1760, 0), (0, 0, -100)), "sipping", pattern="white print")
    stander(at((20, 1800, 0), (0, 0, 110)), "arms folded", pattern="black")
    for y in range(2300, STAGE_Y - 500, 300):
        heading = random.choice((0, 180)) + random.gauss(0, 20)
        where = at((uniform(-95, 95), y + uniform(-70, 70), 0), (0, 0, heading), stature())
        stander(where, random.choice(("walking", "walking", "pockets", "sipping")))


def audience():
    for _ in range(170):
        where = at((random.gauss(0, 560), STAGE_Y - uniform(200, 620), 0), scale=stature())
        stander(where, random.choice(("applauding", "waving", "pockets", "arms folded")))


def big_screen():
    """A monitor's glass, enlarged and flattened."""
    width, height = computers.SCREEN_SIZE
    middle = computers.SCREEN_CENTRE[2]
    corners = [(x * width / 2, 0, middle + z * height / 2) for x in (-1, 1) for z in (-1, 1)]
    glass = computers.screen(displays.winning_demo("FROSTMOOT'98", 150, 240), glow=3.6)
    centre = (0, STAGE_Y, SCREEN_BOTTOM + SCREEN_HEIGHT / 2)
    enlarged = at(centre, scale=(SCREEN_WIDTH / width, 1, SCREEN_HEIGHT / height))
    place(mesh(corners, [(0, 2, 3, 1)], glass), enlarged @ at((0, 0, -middle)))
    surround = box((SCREEN_WIDTH + 50, 10, SCREEN_HEIGHT + 50), material(0.01))
    place(surround, at(centre) @ at((0, 10, 0)))
    place(box((1900, 400, 170), material(0.1, glow=0.3)), at((0, STAGE_Y + 60, 85)))


def stage_rig():
    top = SCREEN_BOTTOM + SCREEN_HEIGHT
    lens = lathe([(0, -12), (12, 0), (0, 12)], glowing(70), 8)
    loudspeaker = clutter.loudspeaker(70)
    for side in (-1, 1):
        x = side * (SCREEN_WIDTH / 2 + 70)
        place(clutter.lattice_girder(top + 40), at((x, STAGE_Y - 40, 0)))
        for column in range(3):
            for row in range(3):
                place(
                    loudspeaker,
                    at((x + side * (330 + 74 * column), STAGE_Y - 200, 170 + 120 * row)),
                )
    for x, z, target, brightness in SPOTLIGHTS:
        source = (x, STAGE_Y - 280, z)
        beam(source, target, 3000, 5, brightness)
        only_seen(place(lens, at(source)))


def banners():
    random.seed(5)
    for lines, face, x, bay, top, width, height, cloth, paint in BANNERS:
        y = bay * foundry.BAY
        sheet = clutter.banner(lines, face, width, height, cloth, paint)
        place(sheet, at((x, y, top), (0, uniform(-4, 4), 0)))
        corners = (x - width / 2, x + width / 2)
        ropes = [[(end, y, top - 10), (end, y, foundry.truss_underside(end))] for end in corners]
        place(tubes(ropes, 1.2, material(0.6)))


def garlands():
    for side in (-1, 1):
        for bay in range(2, foundry.BAYS - 1):
            ends = [np.array((side * 1615, (bay + k) * foundry.BAY, 390)) for k in (0, 1)]
            string = clutter.sagging(*ends, uniform(40, 130))
            only_seen(place(clutter.fairy_lights(string, radius=3, glow=uniform(9, 18))))


def cables():
    """Power and network come down from the roof to each row, and wander across the aisle."""
    random.seed(6)
    drops, strays = [], []
    for row in range(ROWS):
        y = FIRST_ROW + row * ROW_PITCH
        truss = foundry.BAY * round(y / foundry.BAY)
        for x in (uniform(-1400, -900), uniform(1000, 1400)):
            top = np.array((x, truss, foundry.truss_underside(x)))
            drops.append(clutter.sagging(top, np.array((x + uniform(-150, 150), y, 90)), 70))
        for _ in range(3):
            strays.append([(x, y + random.gauss(0, 35), 1) for x in range(-210, 211, 70)])
    place(tubes(drops, 1, material(0.35)))
    place(tubes(strays, 1, material(0.015), curved=True))


def crew_deck():
    """The platform from which the picture is taken. One of the two on it made the winning demo."""
    random.seed(2)
    chance = np.random.RandomState(8)
    place(box((420, 330, 6), material(0.05)), DECK @ at((-150, -40, -3)))
    place(clutter.table(260, 80, 0.12), DECK @ at((-76, 70, 0)))
    desk = DECK @ at((0, 0, TABLE_HEIGHT))
    for x, turn, picture in (
        (4, 10, displays.winning_demo("")),
        (-118, 14, displays.editor(chance)),
    ):
        where = desk @ at((x, 66, 0), (0, 0, turn), (1.12,) * 3)
        place(computers.monitor(computers.screen(picture, glow=3.5, spill=3)), where)
        put("keyboard", desk @ at((x - 8, 44, 0), (0, 0, turn / 2)))
    place(clutter.can_pyramid(3), desk @ at((-48, 80, 0), (0, 0, 15)))
    place(computers.bottle(0.55), desk @ at((40, 68, 0), (0, 0, 20)))
    place(clutter.can(), desk @ at((42, 48, 0)))
    place(clutter.pizza_boxes(3), desk @ at((-165, 70, 0)))
    winner = DECK @ at((-14, -4, 0), (0, 0, 6))
    sitter(winner, "cheering", turn=-8, pattern="print", hair=("short", 0.04), hooded=False)
    neighbour = DECK @ at((-112, 2, 0))
    sitter(
        neighbour,
        "mousing",
        turn=-20,
        pattern="grey",
        hair=("short", 0.02),
        hooded=True,
        headphones=True,
    )


def pendant_lamps():
    for bay in range(3, foundry.BAYS - 1):
        for x in (-1000, -420, 420, 1000):
            if abs(x) > 500 or bay < 7:
                height = foundry.truss_underside(x) - 100
                foundry.pendant_lamp(x, bay * foundry.BAY, height, random.choice((35, 50, 65)))


def lighting():
    """A few large lights stand in for all the lamps. Most face the camera, to draw bright rims."""
    for x, y, strength in ((380, 1330, 1.35), (-100, 2600, 1.5), (0, 4000, 1.3)):
        light((x, y + 330, 760), (x, y, 0), 400, strength, spread=135)
    roof_light = light((0, 1100, 330), (0, 2400, 1250), 1300, 1.2, spread=140)
    roof_light.visible_glossy = False
    light(
        (0, STAGE_Y - 60, 600), (0, 1500, 100), 700, 0.22
    )  # The big screen, shining on the aisle.
    crew = np.array(DECK.translation) + (-40, 0, 100)
    light(crew + (90, 290, 230), crew, 120, 2, spread=60)
    light(crew + (-150, -200, 160), crew, 150, 0.03, spread=70)


def main():
    clear_stage()
    foundry.build()
    stock()  # Now, while no seat has a say in the random numbers.
    tables()
    aisle()
    audience()
    big_screen()
    stage_rig()
    crew_deck()
    banners()
    garlands()
    cables()
    pendant_lamps()
    lighting()
    sample_only_lamps()
    fill_with_haze(STAGE_Y, 0.1)
    camera((370, -60, 415), (-480, 4000, 235), 28, (0, 2000, 100), 0.5, roll=0.8)
    photograph("hall", (640, 240), samples=176)


main()
