"""Last year's party, late on the Saturday, from a platform at the back of Foundry Hall."""

import random
from random import uniform

import numpy as np

from press.lettering import BRUSH, SANS_BOLD
from studio import clutter, computers, displays, foundry
from studio.air import beam, fill_with_haze, glowing, only_seen, sample_only_lamps
from studio.clutter import TABLE_HEIGHT
from studio.seating import SEAT_PITCH, SEAT_TO_MIDDLE, occupy, put, sitter, stander, stature, stock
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
SEATS = 16
AISLE_HALF_WIDTH = 125
STAGE_Y = 5500
SCREEN_WIDTH, SCREEN_HEIGHT, SCREEN_BOTTOM = 1120, 640, 260

# (lines, typeface, x, bay, top, width, height, cloth, paint)
BANNERS = [
    (["Null Pony"], BRUSH, -860, 4, 690, 300, 115, 0.9, 0.02),
    (["TURNIP", "LOGIC"], SANS_BOLD, -1215, 3, 690, 200, 140, 0.95, 0.02),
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
                outwards = side * (330 + 74 * column)
                place(loudspeaker, at((x + outwards, STAGE_Y - 200, 170 + 120 * row)))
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
    place(box((420, 330, 6), material(0.05)), DECK @ at((-150, -40, -3)))
    place(clutter.table(260, 80, 0.12), DECK @ at((-76, 70, 0)))
    desk = DECK @ at((0, 0, TABLE_HEIGHT))
    demo, source_code = displays.winning_demo(""), displays.editor(np.random.RandomState(8))
    for x, turn, picture in ((4, 10, demo), (-118, 14, source_code)):
        where = desk @ at((x, 66, 0), (0, 0, turn), (1.12,) * 3)
        place(computers.monitor(computers.screen(picture, glow=3.5, spill=3)), where)
        put("keyboard", desk @ at((x - 8, 44, 0), (0, 0, turn / 2)))
    place(clutter.can_pyramid(3), desk @ at((-48, 80, 0), (0, 0, 15)))
    place(computers.bottle(0.55), desk @ at((40, 68, 0), (0, 0, 20)))
    place(clutter.can(), desk @ at((42, 48, 0)))
    place(clutter.pizza_boxes(3), desk @ at((-165, 70, 0)))
    winner = DECK @ at((-14, -4, 0), (0, 0, 6))
    sitter(winner, "cheering", turn=-8, pattern="print", hair=("short", 0.04), hooded=False)
    looks = dict(pattern="grey", hair=("short", 0.02), hooded=True, headphones=True)
    sitter(DECK @ at((-112, 2, 0)), "mousing", turn=-20, **looks)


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
    # The big screen shines on the aisle, and a weak side light models the backs of the first rows.
    light((0, STAGE_Y - 60, 600), (0, 1500, 100), 700, 0.22)
    light((1300, 700, 560), (550, 1600, 100), 300, 0.1, spread=80)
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
    camera((370, -60, 415), (-480, 4000, 235), 28, focus=(0, 2000, 100), aperture=0.5, roll=0.8)
    photograph("hall", (640, 240), samples=192)


if __name__ == "__main__":
    main()
