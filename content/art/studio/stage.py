"""The stage on which every scene is set: materials, simple solids, lights and the camera.

Lengths are in centimetres and angles in degrees. The film is black and white, so a colour is one
number, its tone, from 0 to 1. Shapes are made as data and put on the stage with `place`, as often
as needed.
"""

import math
import os
import random
import subprocess
from pathlib import Path

import bmesh
import bpy
import numpy as np
from mathutils import Euler, Matrix, Vector

NEGATIVES = Path(__file__).resolve().parent.parent / "negatives"


def clear_stage():
    """Starts a scene from nothing, and the same way every time."""
    bpy.ops.wm.read_factory_settings(use_empty=True)
    random.seed(1)


def at(location=(0, 0, 0), rotation=(0, 0, 0), scale=(1, 1, 1)):
    """A placement. `at(a) @ at(b)` is b within a."""
    angles = Euler([math.radians(angle) for angle in rotation])
    return Matrix.LocRotScale(Vector(location), angles, Vector(scale))


def place(data, where=None):
    thing = bpy.data.objects.new(data.name, data)
    bpy.context.scene.collection.objects.link(thing)
    if where is not None:
        thing.matrix_world = where
    return thing


def material(tone, roughness=0.5, specular=0.5, glow=0, metal=0, clear=0, bump=None):
    """A tone of None takes the mesh's painted tones. `bump` is (bumps per cm, depth)."""
    result = bpy.data.materials.new("material")
    result.use_nodes = True
    nodes, link = result.node_tree.nodes, result.node_tree.links.new
    surface = nodes["Principled BSDF"].inputs
    surface["Roughness"].default_value = roughness
    surface["Specular"].default_value = specular
    surface["Metallic"].default_value = metal
    surface["Transmission"].default_value = clear
    surface["Emission"].default_value = (glow, glow, glow, 1)
    if tone is None:
        paint = nodes.new("ShaderNodeAttribute")
        paint.attribute_name = "tone"
        link(paint.outputs["Fac"], surface["Base Color"])
    else:
        surface["Base Color"].default_value = (tone, tone, tone, 1)
    if bump:
        grain = nodes.new("ShaderNodeTexNoise")
        relief = nodes.new("ShaderNodeBump")
        grain.inputs["Scale"].default_value, relief.inputs["Distance"].default_value = bump
        grain.inputs["Detail"].default_value = 3
        link(nodes.new("ShaderNodeTexCoord").outputs["Object"], grain.inputs["Vector"])
        link(grain.outputs["Fac"], relief.inputs["Height"])
        link(relief.outputs["Normal"], surface["Normal"])
    return result


def skin(roughness, specular, bump, depth):
    """Painted flesh. Light that wanders `depth` under the surface is what tells it from plaster."""
    result = material(None, roughness, specular, bump=bump)
    surface = result.node_tree.nodes["Principled BSDF"]
    surface.subsurface_method = "RANDOM_WALK_FIXED_RADIUS"
    surface.inputs["Subsurface"].default_value = 1
    surface.inputs["Subsurface Radius"].default_value = (depth,) * 3
    paint = surface.inputs["Base Color"].links[0].from_socket
    result.node_tree.links.new(paint, surface.inputs["Subsurface Color"])
    return result


def mesh(vertices, faces, surface, smooth=True, tones=None):
    """`tones` paints each vertex, for a material without a tone of its own."""
    data = bpy.data.meshes.new("mesh")
    faces = faces.tolist() if isinstance(faces, np.ndarray) else faces
    data.from_pydata(np.asarray(vertices).tolist(), [], faces)
    data.materials.append(surface)
    data.polygons.foreach_set("use_smooth", [smooth] * len(data.polygons))
    if tones is not None:
        paint = data.attributes.new("tone", "FLOAT", "POINT")
        paint.data.foreach_set("value", np.asarray(tones, "f4"))
    return data


def box(size, surface, bevel=0.2, taper=1):
    """A box about the origin. `taper` scales its far (+y) end, as on the back of a monitor."""
    shape = bmesh.new()
    bmesh.ops.create_cube(shape, size=1)
    for vertex in shape.verts:
        narrowing = taper if vertex.co.y > 0 else 1
        vertex.co *= Vector((size[0] * narrowing, size[1], size[2] * narrowing))
    if bevel:
        bmesh.ops.bevel(
            shape, geom=shape.edges[:], offset=bevel, segments=3, affect="EDGES", profile=0.5
        )
    data = bpy.data.meshes.new("box")
    shape.to_mesh(data)
    data.materials.append(surface)
    return data


def ring_faces(rings, sides):
    """The quads that join `rings` successive closed rings of `sides` vertices each."""
    return [
        (base + side, base + following, base + sides + following, base + sides + side)
        for base in range(0, (rings - 1) * sides, sides)
        for side, following in ((k, (k + 1) % sides) for k in range(sides))
    ]


def lathe(profile, surface, sides=32):
    """A profile of (radius, z) points, turned about the z axis."""
    angles = np.linspace(0, math.tau, sides, endpoint=False)
    vertices = [(r * math.cos(a), r * math.sin(a), z) for r, z in profile for a in angles]
    return mesh(vertices, ring_faces(len(profile), sides), surface)


def tubes(paths, radius, surface, curved=False, roundness=1, tip=1):
    """Wires, girders or hairs along lists of points, thinning to `tip` times the radius."""
    data = bpy.data.curves.new("tubes", "CURVE")
    data.dimensions = "3D"
    data.bevel_depth = radius
    data.bevel_resolution = roundness
    data.materials.append(surface)
    for path in paths:
        spline = data.splines.new("NURBS" if curved else "POLY")
        spline.points.add(len(path) - 1)
        spline.use_endpoint_u = True
        for index, (point, position) in enumerate(zip(spline.points, path)):
            point.co = (*position, 1)
            point.radius = 1 - (1 - tip) * (index / (len(path) - 1)) ** 2
    return data


def lettering(text, size, surface, align="CENTER", typeface="DejaVu Sans Mono:bold"):
    """Flat text in the xy plane."""
    path = subprocess.check_output(["fc-match", "-f", "%{file}", typeface], text=True)
    data = bpy.data.curves.new("lettering", "FONT")
    data.font = bpy.data.fonts.load(path, check_existing=True)
    data.body = text
    data.size = size
    data.align_x = align
    data.resolution_u = 2
    data.materials.append(surface)
    return data


def joined(parts):
    """One mesh from (shape, placement) pairs, cheap to place by the hundred."""
    whole = bpy.data.meshes.new("joined")
    shape = bmesh.new()
    for data, where in parts:
        thing = bpy.data.objects.new("part", data)
        part = bpy.data.meshes.new_from_object(thing)
        part.transform(where)
        slots = []
        for surface in part.materials:
            if surface.name not in whole.materials:
                whole.materials.append(surface)
            slots.append(whole.materials.find(surface.name))
        renumbered = [slots[face.material_index] for face in part.polygons]
        part.polygons.foreach_set("material_index", renumbered)
        shape.from_mesh(part)
        bpy.data.objects.remove(thing)
        bpy.data.meshes.remove(part)
    shape.to_mesh(whole)
    whole.use_auto_smooth = True
    whole.auto_smooth_angle = math.radians(50)
    return whole


def aimed(position, target, roll=0):
    """The placement of a lamp or a camera that looks at `target`."""
    turn = (Vector(target) - Vector(position)).to_track_quat("-Z", "Y").to_matrix().to_4x4()
    return at(position) @ turn @ at(rotation=(0, 0, roll))


def light(position, target, size, strength, spread=180):
    """A square lamp that the camera does not see. `strength` is what arrives at the target."""
    lamp = bpy.data.lights.new("light", "AREA")
    lamp.size = size
    lamp.spread = math.radians(spread)
    lamp.energy = strength * math.pi * (Vector(position) - Vector(target)).length_squared
    thing = place(lamp, aimed(position, target))
    thing.visible_camera = False
    return thing


def camera(position, target, lens_mm, focus=None, aperture=1, roll=0):
    """With a `focus` point, the rest blurs as through an opening `aperture` cm wide."""
    data = bpy.data.cameras.new("camera")
    data.lens = lens_mm
    data.clip_end = 1e5
    if focus is not None:
        axis = (Vector(target) - Vector(position)).normalized()
        data.dof.use_dof = True
        data.dof.focus_distance = (Vector(focus) - Vector(position)).dot(axis)
        data.dof.aperture_fstop = lens_mm * 1e-3 / aperture
    bpy.context.scene.camera = place(data, aimed(position, target, roll))


def photograph(name, size, samples, ambient=0):
    """Renders negatives/NAME.png in 16-bit grey, at twice the `size` of the finished picture."""
    draft = bool(os.environ.get("DRAFT"))
    scene = bpy.context.scene
    scene.world = bpy.data.worlds.new("world")
    scene.world.color = (ambient,) * 3
    scene.view_settings.view_transform = "Filmic"

    cycles = scene.cycles
    cycles.samples = 24 if draft else samples
    cycles.use_denoising = False  # Debian's Blender has no denoiser; the dithering hides the noise.
    cycles.adaptive_threshold = 0.02
    cycles.max_bounces = 5
    cycles.diffuse_bounces = 2
    cycles.sample_clamp_indirect = 3
    cycles.caustics_reflective = cycles.caustics_refractive = False

    render = scene.render
    render.engine = "CYCLES"
    render.resolution_x, render.resolution_y = size
    render.resolution_percentage = 100 if draft else 200
    render.image_settings.color_mode = "BW"
    render.image_settings.color_depth = "16"
    render.filepath = str(NEGATIVES / f"{name}.png")
    bpy.ops.render.render(write_still=True)
