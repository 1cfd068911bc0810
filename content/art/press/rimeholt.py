"""The town of Rimeholt, in the pixels of its map. The pages' directions must agree with it."""

from dataclasses import dataclass

import numpy as np

from press.surveying import Curve, Housing, joined, points_of, rectangle

MAIN, SIDE, LANE = 12, 11, 3.5  # Widths of streets.
JUNCTION_REACH = 7


@dataclass(frozen=True)
class Street:
    curve: Curve
    width: float
    name: str = ""
    name_at: tuple = ()


def _curve(text):
    return Curve(points_of(text))


def _outline(text):
    return _curve(text).points


RIVER = _curve("-10,122 40,124 88,141 128,172 172,196 218,212 252,238 282,268 322,286 385,306")
RIVER_WIDTHS = (15, 24)  # Where it enters the map, and at its mouth.
_SHORE = _outline(
    "660,270 618,279 584,292 552,296 520,286 480,282 440,290 405,290 378,286 358,294 353,318 "
    "356,342 345,372 336,404 342,436 328,490"
)
LAKE = np.vstack([_SHORE, (660, 490)])
ISLANDS = [
    _outline("416,326 422,318 432,317 441,313 450,319 444,327 432,329 422,331 416,326"),
    _outline("455,331 459,328 463,331 459,334 455,331"),
]
POND = _outline("187,167 191,161 198,163 205,169 203,176 196,175 191,172 187,167")
PIERS = [
    points_of("390,284 388,303"),
    points_of("403,286 402,304"),
    points_of("417,286 415,301"),
    points_of("496,279 494,297 484,296"),
]

ROUTE_41 = _curve("-10,98 80,93 160,78 240,56 330,46 430,46 540,56 650,80")
SLIP_ROADS = [
    _curve("278,52 308,58 334,68"),
    _curve("334,68 360,57 392,47"),
    _curve("280,48 308,38 335,25"),
    _curve("335,25 360,35 392,43"),
]
RAILWAY = _curve("-10,338 30,360 76,392 118,428 160,480")
SIDINGS = [
    _curve("18,353 42,373 73,397 100,419 128,440"),
    _curve("36,368 50,383 70,400 98,423"),
]

# Width, course, name and where the name is centred. A street's ends are moved onto any street
# listed before it that they nearly touch.
_NAMED_STREETS = [
    (MAIN, "282,204 326,214 376,224 432,228 490,226 560,214 650,186", "Foundry Street", (378, 224)),
    (MAIN, "93,373 134,338 180,302 222,266 252,237 282,204", "Station Road", (143, 331)),
    (MAIN, "335,25 334,68 331,120 326,170 322,213", "Kiln Road", (326, 172)),
    (SIDE, "432,228 432,170 432,138", "Anvil Lane", (432, 193)),
    (SIDE, "282,204 250,178 214,149 170,126 126,114", "Heron Avenue", (210, 147)),
    (SIDE, "332,112 380,108 432,106 500,108 570,118 650,134", "Furnace Road", (392, 107)),
    (SIDE, "214,150 232,118 272,101 332,94", "Birch Road", (284, 98)),
    (SIDE, "-10,160 40,160 84,178 122,206 172,228 222,266", "Tanner Street", (66, 169)),
    (SIDE, "222,266 256,296 290,316 314,344 312,390 304,430 300,470", "Herring Quay", (270, 305)),
    (SIDE, "134,338 150,372 184,394 240,400 312,392", "Rampart Street", (240, 400)),
    (SIDE, "134,338 110,300 106,252 122,206", "Westgate", (109, 243)),
    (SIDE, "-10,284 50,283 106,276", "Bark Street", (52, 283)),
    (SIDE, "490,226 502,252 536,268 584,272 650,254", "Shore Road", (570, 272)),
    (SIDE, "212,328 244,341 280,347 314,347", "Church Street", (267, 346)),
]
_LANES = [
    # Old Town
    "160,317 146,290 140,256 150,218",
    "108,288 144,282 174,268 196,246",
    "108,244 141,248 180,234",
    "184,298 172,270 166,241",
    "256,296 242,304 228,312",
    "196,328 182,352 164,382",
    "150,326 164,342 183,350 214,364 250,368 314,368",
    "222,336 214,364 210,398",
    "286,314 276,346",
    "262,346 266,368 268,398",
    # South of the rampart
    "-10,318 36,338 94,372 130,402 166,440 186,470",
    "126,398 152,374",
    "184,394 176,416 160,432",
    "176,416 220,428 262,427 304,424",
    "226,400 222,428 224,470",
    "270,398 268,427 264,470",
    # Tanner's End, and its footbridge to the park
    "36,160 30,204 34,246 30,283",
    "76,174 66,208 72,244 70,281",
    "-10,200 30,202 66,208 114,224",
    "-10,246 34,246 72,250 106,262",
    "30,283 26,308 18,330",
    "70,281 72,312 58,350",
    "26,308 72,308 112,306",
    "69,326 96,334 114,354",
    "88,180 102,160 116,140 126,114 124,84 130,50 150,20 156,-10",
    # Birchside
    "170,126 184,100 220,84 268,73 296,76 302,97",
    "232,118 220,84",
    "250,180 268,154 296,140 330,138",
    "232,118 250,138 268,154",
    "282,100 286,120 296,140",
    "268,154 290,170 296,206",
    "290,170 326,176",
    "335,25 335,10 336,-10",
    "335,4 296,19 240,30 190,44 128,56",
    "240,30 232,-10",
    "194,43 186,14 188,-10",
    # Ironside
    "333,80 400,75 470,75 540,83 598,98 596,122",
    "410,75 408,106",
    "328,152 350,150 358,170 357,196 356,220",
    "546,84 540,113",
    "526,111 528,160 532,196 536,218",
    "596,122 592,160 602,202",
    "527,142 560,142 594,148",
    "594,168 620,162 650,160",
    # The wharf and Lakeview
    "314,211 317,236 330,259 368,269 430,273 470,265 500,254",
    "356,220 352,244 350,266",
    "452,228 454,248 458,268",
    "498,248 540,244 590,236 650,214",
    "548,216 552,242 552,270",
    "596,204 606,232 612,264",
]


def _lay_streets():
    streets = []
    for width, course, *naming in _NAMED_STREETS + [(LANE, course) for course in _LANES]:
        knots = joined(points_of(course), [street.curve for street in streets], JUNCTION_REACH)
        streets.append(Street(Curve(knots), width, *naming))
    return streets


STREETS = _lay_streets()
NAMED = {street.name: street for street in STREETS if street.name}


def _way(*stretches):
    return np.vstack([NAMED[name].curve.between(start, end) for name, start, end in stretches])


WALK = _way(
    ("Station Road", (93, 373), (282, 204)),
    ("Foundry Street", (282, 204), (432, 228)),
    ("Anvil Lane", (432, 228), (432, 166)),
)
DRIVE = _way(
    ("Kiln Road", (335, 25), (322, 213)),
    ("Foundry Street", (322, 213), (432, 228)),
    ("Anvil Lane", (432, 228), (432, 138)),
)
ON_THE_WAY = ("Station Road", "Kiln Road", "Foundry Street", "Anvil Lane")
# The pages call the walk a kilometre, and that sets the scale.
PIXELS_PER_METRE = np.hypot(*np.diff(WALK, axis=0).T).sum() / 1000

# Parks are outlined generously: the streets and the water that bound them are drawn on top.
PARKS = [
    points_of("0,98 124,88 126,114 170,126 214,150 282,204 252,238 172,196 88,141 40,124 0,122"),
    points_of("252,238 222,266 290,316 314,344 312,390 300,470 345,470 370,300 282,268"),
    points_of("500,254 540,269 584,272 650,250 650,300 462,300 458,268"),
    *ISLANDS,
]
WOODS = [
    points_of("336,0 640,0 640,76 540,56 430,46 392,43 335,25"),
    points_of("0,344 30,360 76,392 118,428 160,480 0,480"),
    points_of("0,0 156,0 130,50 124,88 0,98"),
]
FOOTPATHS = [
    _curve("116,140 138,158 170,180 212,191 244,208 262,224"),
    _curve("116,140 92,124 56,112 0,109"),
    _curve("220,156 214,174 212,191"),
    _curve("246,268 272,286 304,302 332,316 338,344 327,380 322,420 318,470"),
]

TERRACES = Housing(frontage=(4, 10), depth=(5, 7), gap=(0.5, 0.9), setback=(1.1, 1.3), wings=0.7)
FLATS = Housing(frontage=(8, 17), depth=(4.5, 5.5), gap=(1.8, 3), setback=(1.8, 2.2), wings=0.4)
VILLAS = Housing(frontage=(4.5, 6.5), depth=(3.5, 4.5), gap=(2.5, 4), setback=(2, 3.5), wings=0.3)
WORKS = Housing(frontage=(9, 28), depth=(7, 15), gap=(2.5, 4), setback=(2, 3), wings=0.6)
# A place is built like the nearest of these.
NEIGHBOURHOODS = [
    ((170, 280), TERRACES),
    ((170, 350), TERRACES),
    ((260, 350), TERRACES),
    ((240, 450), FLATS),
    ((70, 320), FLATS),
    ((70, 220), FLATS),
    ((0, 220), VILLAS),
    ((280, 130), VILLAS),
    ((230, 30), VILLAS),
    ((380, 120), WORKS),
    ((490, 110), WORKS),
    ((370, 250), WORKS),
    ((540, 250), VILLAS),
    ((620, 150), VILLAS),
]

MILLERS_BRIDGE = (252, 237)
MARKET_SQUARE = points_of("174,307 206,280 236,312 204,340")
CAR_PARK = points_of("443,124 501,124 501,151 443,151")
FOUNDRY_HALL = points_of("447,158 499,158 499,190 447,190")
HALL_PORCH = points_of("440,167 447,167 447,181 440,181")
SCHOOL = points_of("401,154 422,154 422,188 401,188 401,180 408,180 408,162 401,162")
RUNNING_TRACK = points_of("393,135 408,135")  # The centres of its two bends.
STATION = [rectangle((81, 386), 0.66, 38, 6), rectangle((83, 383), 0.66, 14, 10)]
CHURCH = [rectangle((256, 325), 0.25, 22, 6), rectangle((260, 326), 0.25, 6, 13)]
