"""What people bring to a party: a monitor, a tower case and a bottle of soda.

Each is one mesh for `place`. It stands on z = 0 and shows its front to -y.
"""

import math

import bpy
import numpy as np

from studio.stage import at, box, joined, lathe, lettering, material, mesh, ring_faces

SCREEN_SIZE = (30, 22.5)
SCREEN_CENTRE = (0, 0, 25)
CORNER_STEPS = 6

# The monitor's shell from the edge of the glass to the back: (y, width, bottom, top, corner).
SHELL = [
    (0.9, 30.4, 13.5, 36.5, 0.8),
    (-0.9, 32.4, 12.5, 37.5, 0.9),
    (-1.0, 32.9, 12.2, 37.8, 1.0),
    (-1.0, 37.6, 6.8, 40.1, 1.0),
    (-0.8, 38.4, 6.3, 40.5, 1.2),
    (-0.2, 38.8, 6.0, 40.7, 1.3),
    (4.5, 38.8, 6.0, 40.7, 1.3),
    (4.6, 38.0, 6.4, 40.3, 1.3),
    (4.9, 38.0, 6.4, 40.3, 1.3),
    (5.0, 38.8, 6.0, 40.7, 1.3),
    (12, 38.2, 6.0, 40.2, 1.6),
    (13, 37.4, 6.0, 39.8, 2.0),
    (19, 30.0, 6.0, 36.4, 2.5),
    (20, 29.4, 6.0, 36.0, 2.5),
    (37, 26.0, 6.5, 31.5, 2.5),
    (38.5, 24.0, 7.5, 30.2, 2.5),
    (38.8, 22.0, 8.5, 29.2, 2.0),
    (38.8, 0.2, 18.0, 18.2, 0.1),
]
FOOT = [(0, 0), (13.5, 0), (13.5, 1.2), (12.6, 2), (8, 2.8), (7.5, 3.6), (10, 5), (11, 6.5)]

# A bottle of a litre and a half: (radius, z).
BOTTLE = [
    *[(0, 0.6), (2.4, 0.3), (3.3, 0), (4.1, 0.7), (4.5, 2), (4.6, 3.5), (4.6, 5), (4.3, 5.8)],
    *[(4.6, 6.6), (4.3, 7.4), (4.6, 8.2), (4.6, 9), (4.5, 10), (4.5, 18.5), (4.6, 19.2)],
    *[(4.55, 20.4), (4.3, 22), (3.8, 23.8), (3.0, 25.6), (2.1, 27.2), (1.45, 28.4), (1.3, 29.4)],
    *[(1.85, 29.5), (1.85, 29.7), (1.3, 29.8), (1.3, 30.2)],
]
CAP = [(1.3, 30.1), (1.58, 30.1), (1.58, 31.5), (1.4, 31.8), (0, 31.8)]
LABEL_RADIUS = 4.56
LABEL_BOTTOM, LABEL_TOP = 10.2, 18.4


def screen(picture=None, glow=1, spill=1):
    """The glass of a monitor, showing `picture`: rows of tones, top first. Without one it is off.

    It lights the room `spill` times as strongly as it looks, so a face can be lit by a screen that
    is not burnt out.
    """
    result = material(0.006, roughness=0.12, specular=0.35)
    if picture is None:
        return result
    height, width = np.shape(picture)
    image = bpy.data.images.new("screen", width, height, float_buffer=True)
    tones = np.flipud(picture) * glow
    image.pixels = np.dstack([tones, tones, tones, np.ones_like(tones)]).ravel().tolist()

    nodes, link = result.node_tree.nodes, result.node_tree.links.new
    frame = nodes.new("ShaderNodeMapping")
    frame.vector_type = "TEXTURE"
    frame.inputs["Location"].default_value = np.subtract(
        SCREEN_CENTRE, (SCREEN_SIZE[0] / 2, 0, SCREEN_SIZE[1] / 2)
    )
    frame.inputs["Rotation"].default_value = (math.pi / 2, 0, 0)
    frame.inputs["Scale"].default_value = (*SCREEN_SIZE, 1)
    texture = nodes.new("ShaderNodeTexImage")
    texture.image = image
    texture.extension = "CLIP"
    link(nodes.new("ShaderNodeTexCoord").outputs["Object"], frame.inputs["Vector"])
    link(frame.outputs["Vector"], texture.inputs["Vector"])
    link(texture.outputs["Color"], nodes["Principled BSDF"].inputs["Emission"])
    strength = nodes.new("ShaderNodeMapRange")
    strength.inputs["To Min"].default_value = spill
    link(nodes.new("ShaderNodeLightPath").outputs["Is Camera Ray"], strength.inputs["Value"])
    link(strength.outputs["Result"], nodes["Principled BSDF"].inputs["Emission Strength"])
    return result


def monitor(glass, plastic=None):
    """A 15-inch tube, 39 wide, 41 high and 39 deep, its front at y = 0. `glass` is a `screen`."""
    plastic = plastic or material(0.55, roughness=0.42)
    dark = material(0.012, specular=0.1)
    parts = [
        (_shell(plastic), at()),
        (_tube_face(glass), at(SCREEN_CENTRE)),
        (lathe(FOOT, plastic), at((0, 16, 0))),
        (box((4.5, 0.2, 0.9), material(0.08), bevel=0), at((-13.5, -1, 9.4))),
        (box((0.6, 0.3, 0.4), material(0, glow=4), bevel=0), at((11.8, -1, 9.4))),
    ]
    for x, width in ((-4.5, 1.8), (-1.5, 1.8), (1.5, 1.8), (4.5, 1.8), (14.6, 2.8)):
        parts.append((box((width + 0.4, 0.1, width / 2 + 0.5), dark, bevel=0), at((x, -1, 9.4))))
        parts.append((box((width, 0.9, width / 2 + 0.1), plastic), at((x, -1, 9.4))))
    return joined(parts + _monitor_vents(dark))


def _rounded_rectangle(width, bottom, top, corner):
    """(x, z) points, clockwise as seen from the front."""
    x = width / 2 - corner
    centres = ((x, top - corner), (x, bottom + corner), (-x, bottom + corner), (-x, top - corner))
    return [
        (cx + corner * math.sin(angle), cz + corner * math.cos(angle))
        for quarter, (cx, cz) in enumerate(centres)
        for angle in np.linspace(quarter, quarter + 1, CORNER_STEPS) * math.pi / 2
    ]


def _shell(plastic):
    vertices = [(x, y, z) for y, *outline in SHELL for x, z in _rounded_rectangle(*outline)]
    return mesh(vertices, ring_faces(len(SHELL), 4 * CORNER_STEPS), plastic, smooth=False)


def _tube_face(glass):
    """It bulges, which is what bends the reflections in a tube."""
    steps = np.linspace(-1, 1, 9)
    vertices = [(16 * u, 0.55 * (u * u + v * v) - 0.2, 12.2 * v) for v in steps for u in steps]
    row = len(steps)
    corners = [j * row + i for j in range(row - 1) for i in range(row - 1)]
    return mesh(vertices, [(k, k + 1, k + row + 1, k + row) for k in corners], glass)


def _monitor_vents(dark):
    depths, widths, _, tops, _ = zip(*SHELL[9:-1])
    top_slot, side_slot = box((8, 0.7, 0.3), dark, bevel=0), box((0.25, 0.7, 9), dark, bevel=0)
    vents = [(box((15, 0.2, 4), dark, bevel=0), at((0, 38.8, 12)))]
    for y in np.arange(22, 35, 1.6):
        half_width, top = np.interp(y, depths, widths) / 2, np.interp(y, depths, tops)
        for side in (-1, 1):
            vents.append((top_slot, at((side * 5, y, top), (-15, 0, 0))))
            vents.append((side_slot, at((side * half_width, y, 20))))
    return vents


def tower(plastic=None, height=42):
    """A case 19 wide and 42 deep, its front at y = 0. A taller one has more drive bays."""
    plastic = plastic or material(0.55, roughness=0.42)
    dark, steel = material(0.012, specular=0.1), material(0.3, roughness=0.4, metal=0.6)
    parts = [
        (box((18.6, 39, height - 1.3), plastic, bevel=0.4), at((0, 22.5, height / 2 + 0.35))),
        (box((19, 3, height - 0.8), plastic, bevel=0.7), at((0, 1.5, height / 2 + 0.4))),
        (box((16, 36, 1), dark, bevel=0), at((0, 21, 0.5))),
    ]

    def panel(surface, x, z, width, tall, y=0, proud=0.1):
        parts.append((box((width, 2 * proud, tall), surface, bevel=0), at((x, y, z))))

    bays = [height - 4.5 - 4.5 * bay for bay in range(round(height / 14))]
    for z in bays:
        panel(dark, 0, z, 15.4, 4.5)
        panel(plastic, 0, z, 14.8, 4, proud=0.25)
    panel(dark, 0, bays[0] + 0.5, 12.6, 0.5, proud=0.3)
    floppy = bays[-1] - 4.6
    panel(dark, 0, floppy, 9.4, 0.7)
    panel(dark, -4, floppy - 4.5, 4, 2)
    panel(material(0, glow=4), 0.5, floppy - 4.5, 0.7, 0.7)
    panel(plastic, 4.8, floppy - 4.5, 2.4, 2.4, proud=0.5)
    for z in np.arange(3.5, 11, 1.4):
        panel(dark, 0, z, 13, 0.45)

    panel(steel, 0, height / 2, 16.5, height - 4, y=42)
    parts.append((lathe([(0, 0), (3.8, 0)], dark, 16), at((2, 42.2, height - 7.5), (90, 0, 0))))
    panel(dark, -5, height - 7.5, 2.4, 3.2, y=42.1)
    for z in np.arange(4.5, 17, 2):
        panel(dark, 1, z, 10, 0.9, y=42.1)
    return joined(parts)


def bottle(fill=0.7, label_tone=0.75, name="Cola"):
    """Dark soda up to the share `fill` of its 32 cm, in clear plastic above."""
    radii, heights = zip(*BOTTLE[2:])
    level = fill * heights[-1]
    surface = (np.interp(level, heights, radii), level)
    below = [point for point in BOTTLE if point[1] < level]
    above = [point for point in BOTTLE if point[1] > level]
    soda = material(0.006, roughness=0.08, specular=1)
    paper = material(label_tone, roughness=0.3)
    ink = material(0.015 if label_tone > 0.3 else 0.8, roughness=0.3)

    def band(bottom, top, radius, surface):
        return lathe([(radius, bottom), (radius, top)], surface)

    shapes = [
        lathe(below + [surface, (0, level)], soda),
        lathe([surface] + above, _clear_plastic()),
        lathe(CAP, material(0.7, roughness=0.35)),
        band(LABEL_BOTTOM, LABEL_TOP, LABEL_RADIUS, paper),
        band(LABEL_BOTTOM + 0.5, LABEL_BOTTOM + 1, LABEL_RADIUS + 0.02, ink),
        band(LABEL_TOP - 1, LABEL_TOP - 0.5, LABEL_RADIUS + 0.02, ink),
        _label_name(name, ink),
    ]
    return joined([(shape, at()) for shape in shapes])


def _clear_plastic():
    """Too thin to bend light: it only shines, and clouds where it is seen edge-on."""
    result = material(0.5, roughness=0.1, specular=1)
    nodes, link = result.node_tree.nodes, result.node_tree.links.new
    edge_on = nodes.new("ShaderNodeLayerWeight")
    cover = nodes.new("ShaderNodeMapRange")
    cover.inputs["To Min"].default_value = 0.12
    link(edge_on.outputs["Facing"], cover.inputs["Value"])
    link(cover.outputs["Result"], nodes["Principled BSDF"].inputs["Alpha"])
    return result


def _label_name(name, ink):
    text = joined([(lettering(name, 4.4, ink, typeface="Kaushan Script"), at())])
    radius = LABEL_RADIUS + 0.1
    for vertex in text.vertices:
        angle = vertex.co.x / radius
        rise = LABEL_BOTTOM + 2.3 + 1.5 * vertex.co.y + 0.7 * angle
        vertex.co = (radius * math.sin(angle), -radius * math.cos(angle), rise)
    return text
