"""The map screen: a page of a town atlas, with the ways to the party picked out in blue."""

import numpy as np

from press import rimeholt as town
from press.map_labels import BOLD, ITALIC, REGULAR, SERIF, along, level, level_width, symbol
from press.map_sheet import FINE, HEIGHT, Sheet, area, band, box, circle
from press.map_sheet import depth_in, grown, rounded
from press.palettes import MAP, save_picture
from press.surveying import Curve, Land, houses_along, points_of, rectangle, scatter, step

BLACK, SLATE, BLUE, GREY, VIOLET, SHALLOWS, WATER, LILAC, GRASS = range(9)
GROUND, PAPER, WHITE = 10, 13, 15

HIGHWAY_WIDTH, SLIP_WIDTH, WAY_WIDTH = 12, 3.5, 12
TRACK_WIDTH = 22
SHADOW = 0.75  # How far to the south-east the shadow of a house or tree falls.
RIPPLES = (7, 11, 17)  # Pixels off the shore.

# Left, top, right and bottom.
FACE = (11, 11, 629, 460)
TITLE_BOX = (17, 17, 153, 75)
DIRECTIONS_BOX = (367, 348, 622, 453)
PARTY_BOX = (506, 150, 623, 195)
GRID_COLUMNS, GRID_ROWS = "ABCDEF", "1234"
NORTH_ARROW = (609, 323)

# Each paragraph's bold opening and its lines.
DIRECTIONS = {
    "On foot": (
        "(1 km, 15 min): follow Station Road",
        "over Miller's Bridge, turn right into Foundry",
        "Street, then left into Anvil Lane.",
    ),
    "By bus:": ("line 7, station to Foundry Hall.",),
    "By car:": (
        "Route 41, exit 16, Kiln Road south to",
        "its end, left, then left again into Anvil Lane.",
        "Free parking behind the hall.",
    ),
}
PROMPT = "Press Escape or click the mouse to carry on"

# A name's lines, and the middle of its first baseline.
DISTRICTS = {
    "OLD TOWN": (232, 386),
    "TANNER'S\nEND": (58, 226),
    "BIRCHSIDE": (279, 130),
    "IRONSIDE": (478, 96),
    "LAKEVIEW": (574, 256),
}
PLACES = {
    "Market\nSquare": (207, 314),
    "Ironside\nSchool": (381, 170),
    "Pizzeria\nVulcano": (476, 205),
    "Miller's\nBridge": (293, 237),
    "24 h": (364, 132),
    "Bus 7": (422, 246),
}
STATION_NAME = {"Rimeholt\nStation": (60, 421)}
# The lines that the names of the park and the lake follow.
PARK_LINE = Curve(points_of("122,127 156,141 190,158"))
LAKE_LINE = Curve(points_of("470,322 530,326 590,321"))
ROUTE_NAMES_AT = ((200, 66), (500, 51))
RIVER_NAME_AT = (172, 196)
EXIT_SIGN = (384, 27)
SYMBOLS = [
    ("train", (22, 421)),
    ("bus", (112, 376)),
    ("bus", (399, 241)),
    ("cash", (208, 297)),
    ("petrol", (345, 128)),
    ("pizza", (447, 213)),
    ("bed", (415, 171)),
    ("parking", (472, 137)),
]
KEY_SYMBOLS = {"bus": "Bus", "bed": "Sleep", "cash": "Cash", "pizza": "Pizza"}
# Where arrows lie on the two ways.
WALK_ARROWS = [(102, 366), (190, 294), (222, 266), (252, 237), (300, 208), (328, 214)]
DRIVE_ARROWS = [(333, 82), (332, 105), (330, 128), (432, 148)]


def water_mask():
    reaches = np.array_split(town.RIVER.points, 18)
    water = area(town.LAKE, town.POND)
    for reach, width in zip(reaches, np.linspace(*town.RIVER_WIDTHS, len(reaches))):
        water |= band([reach], width)
    return rounded(water, 7) & ~area(*town.ISLANDS)


def street_mask(*widths):
    return np.any(
        [band([s.curve.points for s in town.STREETS if s.width == w], w) for w in widths], axis=0
    )


def draw_water(sheet, water):
    offshore = depth_in(water)
    sheet.paint(water, VIOLET)
    sheet.paint(offshore > 1, SHALLOWS)
    sheet.paint(offshore > 3, WATER)
    ripples = np.any([abs(offshore - distance) < 0.63 for distance in RIPPLES], axis=0)
    sheet.paint(ripples & ~grown(sheet.under_labels(), 5), LILAC)
    sheet.outlined(band(town.PIERS, 1.6, square=True), WHITE, SLATE, 0.75)


def draw_trees(sheet, ground, spacing, random):
    trees = scatter(depth_in(ground) > 2.4, FINE, spacing, random)
    crowns = [circle(tree, random.uniform(1.2, 1.9)) for tree in trees]
    sheet.paint(area(*(crown + SHADOW for crown in crowns)), SLATE)
    sheet.outlined(area(*crowns), LILAC, GREY, 0.5)


def draw_firs(sheet, ground, random):
    fir = points_of("0,-4 2.5,2 0.5,2 0.5,3.5 -0.5,3.5 -0.5,2 -2.5,2")
    trees = scatter(depth_in(ground) > 3.5, FINE, 8, random)
    sheet.paint(area(*(np.floor(tree) + (0.5, 0) + fir for tree in trees)), GREY)


def housing_at(point):
    return min(town.NEIGHBOURHOODS, key=lambda entry: np.hypot(*(point - entry[0])))[1]


def draw_houses(sheet, free, random):
    land = Land(free, FINE)
    outlines = [
        outline
        for street in town.STREETS
        for outline in houses_along(street.curve, street.width, housing_at, land, random)
    ]
    sheet.paint(area(*(outline + SHADOW for outline in outlines)), GREY)
    sheet.paint(area(*outlines), LILAC)


def draw_ground(sheet, paved):
    """Everything between the streets. Houses and trees keep clear of the labels set before."""
    random = np.random.RandomState(41)
    water, parks, woods = water_mask(), area(*town.PARKS), area(*town.WOODS)
    paths = band([path.points for path in town.FOOTPATHS], 1.4)
    roads = band([town.ROUTE_41.points] + [slip.points for slip in town.SLIP_ROADS], 18)
    tracks = band([track.points for track in [town.RAILWAY] + town.SIDINGS], 9)
    sites = area(town.CAR_PARK, town.FOUNDRY_HALL, town.SCHOOL, *town.STATION, *town.CHURCH)
    sites |= band([town.RUNNING_TRACK], TRACK_WIDTH)
    free = ~(grown(paved, 0.5) | grown(water | sites | sheet.under_labels(), 2) | roads | tracks)
    sheet.paint(parks | woods, GRASS)
    sheet.paint(paths, WHITE)
    draw_water(sheet, water)
    draw_trees(sheet, free & parks & ~paths, 7.5, random)
    draw_firs(sheet, free & woods, random)
    draw_houses(sheet, free & ~parks & ~woods, random)


def draw_bridge(sheet):
    road = town.NAMED["Station Road"].curve
    angle = road.angle(road.place_nearest(town.MILLERS_BRIDGE))
    parapet = ((-18, 12), (-14, 8.5), (14, 8.5), (18, 12))
    sheet.paint(area(rectangle(town.MILLERS_BRIDGE, angle, 30, 17)), WHITE)
    sides = [
        [step(town.MILLERS_BRIDGE, angle, x, y * side) for x, y in parapet] for side in (-1, 1)
    ]
    sheet.paint(band(sides, 1.3), BLACK)


def draw_arrows(sheet, way, places):
    curve = Curve(way[::8])  # Thinned, for a way repeats its point at each turning.
    arrow = points_of("5,0 -0.5,3.3 -0.5,0.9 -5,0.9 -5,-0.9 -0.5,-0.9 -0.5,-3.3")
    arrows = [
        [step(curve.point(place), curve.angle(place), *corner) for corner in arrow]
        for place in map(curve.place_nearest, places)
    ]
    sheet.paint(area(*arrows), WHITE)


def draw_streets(sheet, paved):
    sheet.paint(grown(paved, 0.75), WATER)
    sheet.paint(grown(street_mask(town.MAIN, town.SIDE), 1), GREY)
    sheet.paint(paved, WHITE)


def draw_ways(sheet):
    """The main road and the drive from it, which passes under it, then the walk."""
    slips = band([slip.points for slip in town.SLIP_ROADS], SLIP_WIDTH)
    highway = band([town.ROUTE_41.points], HIGHWAY_WIDTH)
    drive = band([town.DRIVE], WAY_WIDTH)
    sheet.outlined(rounded(slips | highway | drive, 1), VIOLET, BLACK)
    sheet.paint(grown(highway, 1) & ~highway & grown(drive, 9), BLACK)
    centre_line = band([town.ROUTE_41.points], 1, dash=(6, 4))
    sheet.paint(centre_line & ~grown(sheet.under_labels(), 5), WHITE)
    sheet.outlined(band([town.WALK], WAY_WIDTH), BLUE, BLACK)
    draw_arrows(sheet, town.WALK, WALK_ARROWS)
    draw_arrows(sheet, town.DRIVE, DRIVE_ARROWS)


def draw_railway(sheet):
    sheet.paint(band([siding.points for siding in town.SIDINGS], 0.9), SLATE)
    sheet.paint(band([town.RAILWAY.points], 4.4), BLACK)
    sheet.paint(band([town.RAILWAY.points], 2.2, dash=(8, 8)), WHITE)
    sheet.paint(area(*town.STATION), SLATE)


def draw_car_park(sheet):
    (left, top), _, (right, bottom), _ = town.CAR_PARK
    sheet.outlined(area(town.CAR_PARK, box(left - 4, top + 10, left, bottom - 9)), PAPER, GREY)
    bays = [
        box(x, y, x + 1, y + 6) for x in np.arange(left + 3, right, 4) for y in (top, bottom - 6)
    ]
    sheet.paint(area(*bays), LILAC)


def draw_hall(sheet):
    (left, top), _, (right, bottom), _ = town.FOUNDRY_HALL
    sheet.outlined(area(town.FOUNDRY_HALL, town.HALL_PORCH), BLUE, BLACK)
    skylights = [box(x, top + 2, x + 2, bottom - 2) for x in np.arange(left + 4, right - 2, 6)]
    sheet.paint(area(*skylights), VIOLET)


def draw_landmarks(sheet):
    sheet.paint(area(town.SCHOOL, *town.CHURCH), SLATE)
    sheet.outlined(band([town.RUNNING_TRACK], TRACK_WIDTH - 2), PAPER, GREY)
    sheet.outlined(band([town.RUNNING_TRACK], TRACK_WIDTH - 10), GRASS, GREY)


def draw_party_label(sheet):
    left, top, right, bottom = PARTY_BOX
    middle, centre = (top + bottom) / 2, (left + right) / 2
    pointer = ((left, middle - 8), (left - 14, middle), (left, middle + 8))
    sheet.paint(area(box(*PARTY_BOX) + 3), GREY)
    sheet.outlined(area(box(*PARTY_BOX), pointer), WHITE, BLACK)
    sheet.paint(area(box(left + 1, top + 1, right - 1, top + 21)), BLUE)
    sheet.label(level("PARTY ZONE", BOLD, 15, (centre, top + 16)), WHITE)
    sheet.label(level("Foundry Hall", BOLD, 10, (centre, top + 32)), BLACK)
    sheet.label(level("Anvil Lane 4", REGULAR, 9, (centre, top + 42)), BLACK)


def draw_badge(sheet, name, centre):
    x, y = centre
    tile = area(box(x - 5, y - 6, x + 6, y + 7), box(x - 6, y - 5, x + 7, y + 6))
    sheet.outlined(tile, BLACK, WHITE)
    sheet.label(symbol(name, centre), WHITE)


def draw_sign(sheet, text, at):
    x, y = at
    reach = level_width(text, BOLD, 10) // 2 + 4
    sheet.outlined(area(box(x - reach, y - 10, x + reach, y + 3)), WHITE, BLACK)
    sheet.label(level(text, BOLD, 10, at), BLACK)


def name_streets(sheet):
    for name, street in town.NAMED.items():
        if name in town.ON_THE_WAY:
            sheet.label(along(name, BOLD, 9.6, street.curve, street.name_at, 0.1), WHITE)
        else:
            sheet.label(along(name, REGULAR, 9, street.curve, street.name_at, 0.3, 0.2), BLACK)
    for at in ROUTE_NAMES_AT:
        sheet.label(along("Route 41", BOLD, 9.6, town.ROUTE_41, at, 0.4), WHITE)


def name_waters_and_park(sheet):
    sheet.label(along("River Elda", ITALIC, 10, town.RIVER, RIVER_NAME_AT, 0.8, 0.2), BLUE)
    sheet.label(along("Lake Varn", ITALIC, 14, LAKE_LINE, LAKE_LINE.middle, 1), BLUE)
    park = along("Heron Park", ITALIC, 9.5, PARK_LINE, PARK_LINE.middle, 0.1)
    sheet.label(park, BLACK, halo=GRASS)


def name_places(sheet, names, face, size, spacing=0):
    for name, (x, y) in names.items():
        for row, line in enumerate(name.splitlines()):
            mask = level(line, face, size, (x, y + (size + 1) * row), spacing=spacing)
            sheet.label(mask, BLACK, halo=PAPER)


def draw_north_arrow(sheet):
    needle = points_of("0,-19 7,16 0,10 -7,16") + NORTH_ARROW
    sheet.paint(band([circle(np.add(NORTH_ARROW, (0, 3)), 11)], 1), WHITE)
    sheet.outlined(area(needle), WHITE, BLACK)
    sheet.paint(area(needle[:3]), BLACK)
    sheet.label(level("N", SERIF, 13, np.add(NORTH_ARROW, (0, -22))), BLACK)


def draw_panel(sheet, left, top, right, bottom):
    sheet.paint(area(box(left, top, right, bottom) + 3), GREY)
    sheet.outlined(area(box(left, top, right, bottom)), WHITE, BLACK)


def draw_scale_bar(sheet, left, top):
    ticks = {metres: left + round(metres * town.PIXELS_PER_METRE) for metres in range(0, 201, 50)}
    sheet.outlined(area(box(left, top, ticks[200], top + 2)), WHITE, BLACK)
    sheet.paint(area(*(box(ticks[m], top, ticks[m + 50], top + 2) for m in (0, 100))), BLACK)
    for metres in (0, 100, 200):
        sheet.label(level(str(metres), REGULAR, 9, (ticks[metres], top + 12)), BLACK)
    sheet.label(level("m", REGULAR, 9, (ticks[200] + 12, top + 12), align=0), BLACK)


def draw_title(sheet):
    draw_panel(sheet, *TITLE_BOX)
    left, top, right, _ = TITLE_BOX
    centre = (left + right) / 2
    sheet.label(level("RIMEHOLT", SERIF, 18, (centre - 1, top + 21), spacing=1), BLUE)
    sheet.label(level("Frostmoot 1999 town plan", REGULAR, 9, (centre, top + 34)), BLACK)
    draw_scale_bar(sheet, left + 12, top + 42)


def draw_directions(sheet):
    draw_panel(sheet, *DIRECTIONS_BOX)
    left, top, right, _ = DIRECTIONS_BOX
    sheet.paint(area(box(left, top, right, top + 15)), SLATE)
    sheet.label(level("HOW TO GET THERE", BOLD, 10, (left + 6, top + 11), 0, spacing=1), WHITE)
    y = top + 26
    for opening, lines in DIRECTIONS.items():
        sheet.label(level(opening, BOLD, 10, (left + 6, y), align=0), BLUE)
        indent = level_width(opening + " ", BOLD, 10)
        for line in lines:
            sheet.label(level(line, REGULAR, 10, (left + 6 + indent, y), align=0), BLACK)
            indent, y = 0, y + 12
        y += 1


def draw_frame(sheet):
    left, top, right, bottom = FACE
    sheet.paint(~area(box(*FACE)), SLATE)
    sheet.paint(area(box(left - 1, top - 1, right + 1, bottom + 1)) & ~area(box(*FACE)), BLACK)
    columns = np.linspace(left, right, len(GRID_COLUMNS) + 1).round()
    rows = np.linspace(top, bottom, len(GRID_ROWS) + 1).round()
    for name, start, end in zip(GRID_COLUMNS, columns, columns[1:]):
        sheet.label(level(name, REGULAR, 9, ((start + end) / 2, top - 2)), LILAC)
    for name, start, end in zip(GRID_ROWS, rows, rows[1:]):
        for x in (left / 2, right + left / 2):
            sheet.label(level(name, REGULAR, 9, (x, (start + end) // 2 + 4)), LILAC)
    ticks = [box(x, 0, x + 1, top - 1) for x in columns[1:-1]]
    ticks += [box(x, y, x + left - 1, y + 1) for y in rows[1:-1] for x in (0, right + 1)]
    sheet.paint(area(*ticks), GREY)


def draw_footer(sheet):
    x, baseline = FACE[0], HEIGHT - 6
    for value, text in ((BLUE, "On foot"), (VIOLET, "By car")):
        sheet.outlined(area(box(x + 1, baseline - 7, x + 15, baseline)), value, WHITE)
        sheet.label(level(text, REGULAR, 9, (x + 20, baseline), align=0), PAPER)
        x += int(level_width(text, REGULAR, 9)) + 29
    for name, text in KEY_SYMBOLS.items():
        sheet.label(symbol(name, (x + 4, baseline - 4)), WHITE)
        sheet.label(level(text, REGULAR, 9, (x + 13, baseline), align=0), PAPER)
        x += int(level_width(text, REGULAR, 9)) + 22
    sheet.label(level(PROMPT, BOLD, 11, (FACE[2], baseline), align=1), WHITE)


def main():
    sheet = Sheet(MAP, GROUND)
    paved = rounded(street_mask(town.MAIN, town.SIDE, town.LANE) | area(town.MARKET_SQUARE), 1.25)
    name_streets(sheet)
    name_waters_and_park(sheet)
    name_places(sheet, DISTRICTS, SERIF, 11, spacing=1)
    name_places(sheet, PLACES, REGULAR, 9)
    name_places(sheet, STATION_NAME, BOLD, 11)
    draw_ground(sheet, paved)
    draw_streets(sheet, paved)
    draw_bridge(sheet)
    draw_ways(sheet)
    draw_railway(sheet)
    draw_car_park(sheet)
    draw_hall(sheet)
    draw_landmarks(sheet)
    for name, centre in SYMBOLS:
        draw_badge(sheet, name, centre)
    draw_sign(sheet, "Exit 16", EXIT_SIGN)
    draw_party_label(sheet)
    draw_north_arrow(sheet)
    draw_title(sheet)
    draw_directions(sheet)
    draw_frame(sheet)
    draw_footer(sheet)
    save_picture("map", sheet.values(), MAP)


if __name__ == "__main__":
    main()
