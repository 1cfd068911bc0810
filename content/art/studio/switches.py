"""Nineteen-inch network switches and the plugs that go in them.

A switch faces -y, with the middle of its lower front edge on the origin.
"""

import random
from typing import NamedTuple

from mathutils import Vector

from studio.cables import Hold
from studio.stage import at, box, lathe, lettering, material, place

WIDTH, DEPTH, HEIGHT = 44, 24, 4.4
PORT_PITCH = 1.55
PLUG_LENGTH = 3
UPRIGHT = (90, 0, 0)


class Model(NamedTuple):
    name: str
    tone: float
    first_port_x: float
    rows: int
    columns: int


def switch(where, model):
    """Returns the placements of its ports, from left to right. The lamps go on the free side."""
    name, tone, first_port_x, rows, columns = model
    paint = material(tone, 0.42, 0.2, bump=(8, 0.01))
    ink = material(0.02 if tone > 0.2 else 0.7)
    place(box((WIDTH - 0.3, DEPTH, HEIGHT - 0.2), paint, 0.1), where @ at((0, 12.6, HEIGHT / 2)))
    place(box((WIDTH, 0.8, HEIGHT), paint, 0.2), where @ at((0, 0.4, HEIGHT / 2)))
    face = where @ at((0, 0, HEIGHT / 2))
    _vents(face)
    side = -1 if first_port_x > -15 else 1
    _lamp_panel(face @ at((side * 15.5, 0, -0.5)))
    title = lettering(name, 1.15, ink, typeface="DejaVu Sans:bold:oblique")
    place(title, face @ at((side * 15.5, -0.02, 1), UPRIGHT))
    ports = [
        face @ at((first_port_x + column * PORT_PITCH + column // 4 * 0.6, 0, z))
        for column in range(columns)
        for z in ((-0.3,), (-1, 0.5))[rows - 1]
    ]
    _sockets(ports)
    return ports


def _vents(face):
    slot = box((0.1, 0.45, 2.6), material(0, specular=0), 0)
    for side in (-1, 1):
        for y in range(3, 20):
            place(slot, face @ at((side * (WIDTH / 2 - 0.15), y, 0)))


def _lamp_panel(where):
    place(box((10, 0.1, 2.2), material(0.004, 0.25, 0.1), 0), where)
    lit, unlit = (box((0.32, 0.2, 0.24), material(0.05, glow=glow), 0) for glow in (60, 0))
    for column in range(10):
        for z in (-0.5, 0.5):
            lamp = lit if random.random() < 0.5 else unlit
            place(lamp, where @ at((0.9 * column - 4.05, -0.05, z)))


def _sockets(ports):
    shield = box((1.5, 0.16, 1.45), material(0.12, 0.35, metal=0.8), 0.03)
    black = material(0, specular=0)
    mouth, notch = box((1.18, 0.2, 0.8), black, 0), box((0.55, 0.2, 0.4), black, 0)
    for port in ports:
        place(shield, port)
        place(mouth, port @ at((0, 0, 0.12)))
        place(notch, port @ at((0, 0, -0.4)))


def plug(where, jacket):
    """A plug with its tip on the origin and a boot of `jacket`; returns where its cable leaves."""
    place(box((1.15, 1.2, 0.75), material(0.7, 0.15, metal=0.3), 0.05), where @ at((0, -0.4, 0.1)))
    place(box((1.3, 1.1, 1), jacket, 0.15), where @ at((0, -1.35, 0.1)))
    place(box((0.45, 1.4, 0.12), jacket, 0), where @ at((0, -0.8, -0.55), (14, 0, 0)))
    boot = [(0.52, 1.8), (0.46, 2.2), (0.38, 2.3), (0.42, 2.5), (0.33, PLUG_LENGTH + 0.2)]
    place(lathe(boot, jacket, 10), where @ at((0, 0, 0.1), UPRIGHT))
    outwards = where.to_3x3() @ Vector((0, -1, 0))
    return Hold(where @ Vector((0, 0.6 - PLUG_LENGTH, 0.1)), outwards)
