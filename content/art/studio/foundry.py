"""Foundry Hall, empty: brick walls with tall windows, under arched steel trusses.

It runs along y, from the back at 0 to the stage, and x = 0 is its middle.
"""

import random
from functools import cache

import numpy as np

from studio.air import beam, glowing, only_seen
from studio.stage import at, box, joined, lathe, material, mesh, place, tubes

HALF_WIDTH = 1700
BAY = 600
BAYS = 10
LENGTH = BAY * BAYS
EAVES, RIDGE = 640, 1130
TRUSS_DEPTH = 115
TRUSS_PANELS = 28
WINDOW_WIDTH, WINDOW_SILL, WINDOW_SPRING = 170, 270, 470


def roof_height(x):
    return EAVES + (RIDGE - EAVES) * (1 - (x / HALF_WIDTH) ** 2)


def truss_underside(x):
    """The arches deepen towards the walls, where they carry most."""
    return roof_height(x) - TRUSS_DEPTH - 110 * abs(x / HALF_WIDTH) ** 5


def build():
    floor = _mottled(0.04, 0.14, roughness=0.3, specular=0.5)
    place(box((2 * HALF_WIDTH, LENGTH + 2 * BAY, 2), floor, bevel=0), at((0, LENGTH / 2, -1)))
    _roof()
    truss, wall = _truss(), _wall_bay()
    for y in range(0, LENGTH + 1, BAY):
        place(truss, at((0, y, 0)))
        for side in (-1, 1):
            place(wall, at((side * HALF_WIDTH, y + BAY / 2, 0), (0, 0, -90 * side)))
    place(box((2 * HALF_WIDTH, 2, RIDGE), _brick(), bevel=0), at((0, LENGTH + 30, RIDGE / 2)))


def _mottled(dark, pale, roughness=0.7, specular=0.2):
    """A surface with eighty years of stains on it."""
    result = material(0, roughness, specular)
    nodes, link = result.node_tree.nodes, result.node_tree.links.new
    stains, tone = nodes.new("ShaderNodeTexNoise"), nodes.new("ShaderNodeMapRange")
    stains.inputs["Scale"].default_value = 0.008
    stains.inputs["Detail"].default_value = 6
    stains.inputs["Roughness"].default_value = 0.7
    for socket, value in zip(tone.inputs[1:], (0.35, 0.65, dark, pale)):
        socket.default_value = value
    link(nodes.new("ShaderNodeNewGeometry").outputs["Position"], stains.inputs["Vector"])
    link(stains.outputs["Fac"], tone.inputs["Value"])
    link(tone.outputs["Result"], nodes["Principled BSDF"].inputs["Base Color"])
    return result


@cache
def steel():
    return _mottled(0.4, 0.8, roughness=0.5, specular=0.4)


@cache
def _brick():
    return _mottled(0.08, 0.3)


def _roof():
    xs = np.linspace(-HALF_WIDTH, HALF_WIDTH, TRUSS_PANELS + 1)
    ends = (-BAY, LENGTH + BAY)
    sheets = [(x, y, roof_height(x) + 22) for x in xs for y in ends]
    faces = [(k, k + 1, k + 3, k + 2) for k in range(0, 2 * TRUSS_PANELS, 2)]
    place(mesh(sheets, faces, _mottled(0.002, 0.02, specular=0), smooth=False))
    purlins = [[(x, y, roof_height(x) + 12) for y in ends] for x in xs[::2]]
    place(tubes(purlins, 6, steel(), roundness=0))
    wind_braces = [
        [(x, y + BAY * (k % 2 == flip), roof_height(x)) for k, x in enumerate(xs[::4])]
        for y in range(0, LENGTH, BAY)
        for flip in (0, 1)
    ]
    place(tubes(wind_braces, 2.2, steel()))


def _truss():
    xs = np.linspace(-HALF_WIDTH, HALF_WIDTH, TRUSS_PANELS + 1)
    upper = [(x, 0, roof_height(x)) for x in xs]
    lower = [(x, 0, truss_underside(x)) for x in xs]
    posts = list(zip(upper, lower))
    diagonals = [(posts[k][k % 2], posts[k + 1][1 - k % 2]) for k in range(TRUSS_PANELS)]
    gusset = box((34, 3, 24), steel(), bevel=0)
    return joined(
        [(tubes([upper, lower], 10, steel(), roundness=0), at())]
        + [(tubes(posts + diagonals, 4.6, steel(), roundness=0), at())]
        + [(gusset, at((x, 0, z + 10))) for x, _, z in lower[1::2]]
    )


def _wall_bay():
    """One bay along x, facing -y: two windows, pipes, and a lattice column at one end."""
    dark = material(0.02)
    parts = [
        (box((BAY, 2, EAVES + 60), _brick(), bevel=0), at((0, 1, EAVES / 2))),
        (box((BAY, 6, 150), _mottled(0.2, 0.4), bevel=0), at((0, 0, 75))),
        (box((BAY, 24, 10), steel(), bevel=0), at((0, -10, WINDOW_SILL - 12))),
    ]
    pipes = [[(-BAY / 2, -22, z), (BAY / 2, -22, z)] for z in (205, 228, 600)]
    legs = [[(BAY / 2, y, 0), (BAY / 2, y, truss_underside(HALF_WIDTH) + 60)] for y in (-8, -70)]
    lacing = [[(BAY / 2, (-8, -70)[k % 2], 55 * k) for k in range(10)]]
    for paths, radius in ((pipes, 5), (legs, 11), (lacing, 4)):
        parts.append((tubes(paths, radius, steel(), roundness=0), at()))
    for x in (-125, 125):
        parts += [(shape, at((x, -2, 0))) for shape in _window(dark)]
    return joined(parts)


def _window(frame):
    """An arch of small panes, some dirtier than others, with street light on snow behind them."""
    half = WINDOW_WIDTH / 2
    xs = np.linspace(-half, half, 5)
    zs = np.linspace(WINDOW_SILL, WINDOW_SPRING, 5)
    panes = [
        [(left, bottom), (right, bottom), (right, top), (left, top)]
        for left, right in zip(xs, xs[1:])
        for bottom, top in zip(zs, zs[1:])
    ]
    arch = [(half * np.cos(a), WINDOW_SPRING + half * np.sin(a)) for a in np.linspace(0, np.pi, 9)]
    panes += [[(0, WINDOW_SPRING), *arch[k : k + 3]] for k in range(0, 8, 2)]
    outlines = [[(x, 0, z) for x, z in pane] for pane in panes]
    glass = [mesh(pane, [range(4)], glowing(random.uniform(0.04, 0.2))) for pane in outlines]
    return glass + [tubes([pane + pane[:1] for pane in outlines], 2.5, frame, roundness=0)]


def pendant_lamp(x, y, height, glow):
    """An enamel shade on a long cord. The scene supplies the light that it seems to give."""
    shade = [(31, 0), (28, 10), (18, 20), (8, 25), (7, 42), (0, 44)]
    place(lathe(shade, steel(), 16), at((x, y, height)))
    place(tubes([[(x, y, height), (x, y, truss_underside(x))]], 1.3, steel()))
    beam((x, y, height), (x, y, 0), 0.8 * height, 55, glow / 200, lens_radius=24)
    bulb = lathe([(0, -14), (9, -11), (14, -4), (27, 1)], glowing(glow), 16)
    only_seen(place(bulb, at((x, y, height))))
