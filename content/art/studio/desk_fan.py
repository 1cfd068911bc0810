"""A running desk fan in a wire cage. It stands on the origin and blows towards -y."""

import math

import bpy
import numpy as np

from studio.stage import at, box, lathe, material, mesh, place, ring_faces, tubes

CAGE_RADIUS = 14
CAGE_WIRES = 56
AXLE_HEIGHT = 23.5
# How far the blades turn while the shutter is open.
SWEEP = 14
KNOB = at((0, 4.8, -11.5), (-90, 0, 0))


def desk_fan(where, swivel, tilt):
    """The head is turned by `swivel` on its foot, and raised by `tilt`."""
    plastic = _grubby_plastic()
    _foot(where, plastic)
    head = where @ at((0, 3, AXLE_HEIGHT), (90 - tilt, 0, swivel)) @ at((0, 0, 8))
    motor = [(0, -15), (2.5, -14.9), (4.2, -14), (5, -12), (5.3, -7), (5, -4.6), (1, -4.4), (1, 0)]
    place(lathe(motor, plastic), head)
    slot = box((0.3, 0.55, 4), material(0, specular=0), 0)
    for angle in range(0, 360, 18):
        place(slot, head @ at(rotation=(0, 0, angle)) @ at((5.05, 0, -9.3), (0, 3.4, 0)))
    place(lathe([(0.4, 0), (0.4, 1.8), (1, 2), (1, 3), (0, 3.1)], plastic), head @ KNOB)
    _cage(head, plastic)
    _rotor(head)
    _streamer(head @ at((-6, 7, 4.6)), 16, 0.4)
    _streamer(head @ at((-9, -1, 4.6)), 14, 4.2)


def _streamer(where, reach, phase):
    """A ribbon tied to the cage, rippling and twisting more towards its free end."""
    vertices = []
    steps = 60
    for t in np.linspace(0, 1, steps):
        ripple = (0.3 + 1.2 * t) * t**0.5 * math.sin(11 * t + phase)
        middle = np.array([-2 * t, ripple - 3 * t * t, reach * t])
        twist = 1.2 + 5.5 * t * t
        across = 0.55 * min(1, 0.3 + 6 * t) * np.array([math.cos(twist), math.sin(twist), 0])
        vertices += [middle - across, middle + across]
    faces = [(k, k + 1, k + 3, k + 2) for k in range(0, 2 * steps - 2, 2)]
    ribbon = place(mesh(vertices, faces, material(0.75, 0.3)), where)
    _turn_during_exposure(ribbon, 22)


def _grubby_plastic():
    result = material(0.4, 0.24)
    nodes, link = result.node_tree.nodes, result.node_tree.links.new
    smudges, tone = nodes.new("ShaderNodeTexNoise"), nodes.new("ShaderNodeMapRange")
    for name, value in (("Scale", 0.45), ("Detail", 6), ("Roughness", 0.75)):
        smudges.inputs[name].default_value = value
    for name, value in (("From Min", 0.3), ("From Max", 0.55), ("To Min", 0.17), ("To Max", 0.4)):
        tone.inputs[name].default_value = value
    link(nodes.new("ShaderNodeTexCoord").outputs["Object"], smudges.inputs["Vector"])
    link(smudges.outputs["Fac"], tone.inputs["Value"])
    link(tone.outputs["Result"], nodes["Principled BSDF"].inputs["Base Color"])
    return result


def _foot(where, plastic):
    dish = [(9, 0), (9.5, 0.3), (9.5, 0.9), (9.2, 1), (9.5, 1.1), (9.5, 1.9), (9.4, 2.2)]
    dish += [(9.1, 2.45), (8.6, 2.6), (4, 3.6), (0, 3.9)]
    place(lathe(dish, plastic, 48), where @ at(scale=(1, 1.15, 1)))
    neck = [(4.6, 3), (3.3, 4.4), (2.6, 7), (2.2, 12), (2.2, 17), (2.7, 17.3), (2.7, 20), (0, 21)]
    place(lathe(neck, plastic), where @ at((0, 4, 0)))
    flex = [(0, 9, 1), (1, 16, 0.4), (12, 17, 0.4), (9, 30, 0.4), (20, 42, 0.4), (34, 40, 0.4)]
    place(tubes([flex], 0.35, plastic, curved=True), where)
    panel = where @ at((0, -6.8, 3), (14, 0, 0))
    place(box((9, 3.4, 0.8), material(0.03, 0.3)), panel)
    button = box((1.6, 2.2, 1.8), plastic)
    for x, height in ((-3, 0.7), (-1, 0.7), (1, 0.7), (3, -0.1)):
        place(button, panel @ at((x, 0, height)))


def _circle(radius, z):
    return [(radius * math.cos(a), radius * math.sin(a), z) for a in np.linspace(0, math.tau, 65)]


def _cage(head, plastic):
    chance = np.random.RandomState(4)
    chrome = material(0.8, 0.35, metal=0.55)
    dome = [(2.5, 5.2), (7, 5.1), (11, 4.3), (13.6, 2.6), (CAGE_RADIUS, 0)]
    wires = []
    for side in (1, -1):
        for angle in np.linspace(0, math.tau, CAGE_WIRES, endpoint=False):
            bent = angle + chance.normal(0, 0.008, len(dome))
            wires.append(
                [(r * math.cos(a), r * math.sin(a), side * z) for (r, z), a in zip(dome, bent)]
            )
    place(tubes(wires, 0.055, chrome, curved=True), head)
    place(tubes([_circle(9.3, 4.6), _circle(9.3, -4.6)], 0.11, chrome), head)
    band = [(-0.1, -0.6), (0.25, -0.5), (0.35, 0), (0.25, 0.5), (-0.1, 0.6), (-0.1, -0.6)]
    place(lathe([(CAGE_RADIUS + r, z) for r, z in band], chrome, 96), head)
    for angle in (20, 110, 200, 290):
        clip = at(rotation=(0, 0, angle)) @ at((CAGE_RADIUS + 0.2, 0, 0))
        place(box((0.7, 1.2, 1.8), plastic), head @ clip)
    place(lathe([(3.2, 5), (3.2, 5.5), (3, 5.7), (2.2, 5.8), (2.1, 5.6)], plastic), head)
    place(lathe([(2.1, 5.6), (1.5, 5.85), (0.7, 6), (0, 6.03)], material(0.03, 0.2)), head)


def _blade(surface):
    vertices = []
    for out in np.sin(np.linspace(0, math.pi / 2, 20)):
        radius = 2.4 + 10.2 * out
        half_angle = (0.4 + 0.34 * out) * math.sqrt(1.001 - out**4)
        for across in np.linspace(-1, 1, 12):
            angle = across * half_angle + 0.45 * out**2
            pitch = 3.2 * across * half_angle + 0.7 * (across * half_angle) ** 2
            vertices.append((radius * math.cos(angle), radius * math.sin(angle), pitch))
    open_faces = [face for face in ring_faces(20, 12) if face[1] > face[0]]
    return mesh(vertices, open_faces, surface)


def _rotor(head):
    plastic = material(0.2, 0.25)
    hub = place(lathe([(2.8, -2), (2.8, 2), (2.2, 3), (0, 3.4)], plastic), head)
    blade = _blade(plastic)
    for angle in (0, 120, 240):
        place(blade, at(rotation=(0, 0, angle + 5))).parent = hub
    _turn_during_exposure(hub, SWEEP)


def _turn_during_exposure(thing, angle):
    """Smears a thing about its own z axis. The picture is frame 1."""
    pivot = bpy.data.objects.new("pivot", None)
    bpy.context.scene.collection.objects.link(pivot)
    pivot.matrix_world = thing.matrix_world
    thing.parent, thing.matrix_basis = pivot, at()
    for frame in (0, 2):
        thing.keyframe_insert("rotation_euler", frame=frame)
        thing.rotation_euler.z += math.radians(2 * angle)
    for curve in thing.animation_data.action.fcurves:
        for key in curve.keyframe_points:
            key.interpolation = "LINEAR"
    bpy.context.scene.render.use_motion_blur = True
    bpy.context.scene.render.motion_blur_shutter = 1
