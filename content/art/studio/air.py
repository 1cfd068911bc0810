"""Smoky air: beams, haze and the glare around lamps, all faked, since real volumes speckle."""

import math

import bpy

from studio.stage import aimed, lathe, material, place

# How light spreads from anything bright: (radius as a percentage of the picture's width, share).
GLARE = [(0.45, 0.08), (1.4, 0.05), (4, 0.025)]
HAZE_GLOW_RADIUS = 9


def only_seen(thing):
    """Keeps a thing from lighting or shading the rest."""
    thing.visible_diffuse = thing.visible_glossy = thing.visible_shadow = False


def glowing(strength):
    return material(0, glow=strength)


def sample_only_lamps():
    """Leaves all that glows to be found by chance: aiming at hundreds of screens is noisier."""
    for surface in bpy.data.materials:
        surface.cycles.sample_as_light = False


def beam(source, target, reach, angle, brightness, lens_radius=8):
    """A cone of lit smoke, `angle` degrees wide, that fades to its edges and its far end."""
    smoke = glowing(0)
    nodes, link = smoke.node_tree.nodes, smoke.node_tree.links.new

    def calculate(operation, *operands):
        node = nodes.new("ShaderNodeMath")
        node.operation = operation
        for socket, operand in zip(node.inputs, operands):
            if isinstance(operand, (int, float)):
                socket.default_value = operand
            else:
                link(operand, socket)
        return node.outputs[0]

    paint, swirls = nodes.new("ShaderNodeAttribute"), nodes.new("ShaderNodeTexNoise")
    paint.attribute_name = "tone"
    swirls.inputs["Scale"].default_value = 0.004
    link(nodes.new("ShaderNodeNewGeometry").outputs["Position"], swirls.inputs["Vector"])
    face_on = calculate("SUBTRACT", 1, nodes.new("ShaderNodeLayerWeight").outputs["Facing"])
    density = calculate("MULTIPLY", calculate("POWER", face_on, 2), swirls.outputs["Fac"])
    glow, both = nodes.new("ShaderNodeEmission"), nodes.new("ShaderNodeAddShader")
    link(calculate("MULTIPLY", density, paint.outputs["Fac"]), glow.inputs["Strength"])
    link(glow.outputs[0], both.inputs[0])
    link(nodes.new("ShaderNodeBsdfTransparent").outputs[0], both.inputs[1])
    link(both.outputs[0], nodes["Material Output"].inputs["Surface"])

    widening = math.tan(math.radians(angle / 2))
    distances = [reach * (step / 16) ** 2 for step in range(17)]
    cone = lathe([(lens_radius + widening * d, -d) for d in distances], smoke)
    tones = [
        brightness * lens_radius / vertex.co.xy.length * (1 + vertex.co.z / reach) ** 1.5
        for vertex in cone.vertices
    ]
    cone.attributes.new("tone", "FLOAT", "POINT").data.foreach_set("value", tones)
    only_seen(place(cone, aimed(source, target)))


def fill_with_haze(depth, thickness):
    """Adds glare, and smoke that glows with the lights near it and is `thickness` at `depth`."""
    scene = bpy.context.scene
    scene.cycles.transparent_max_bounces = 32
    scene.view_layers[0].use_pass_z = True
    scene.use_nodes = True
    nodes, link = scene.node_tree.nodes, scene.node_tree.links.new
    render = nodes["Render Layers"].outputs

    def blurred(radius):
        node = nodes.new("CompositorNodeBlur")
        node.use_relative, node.aspect_correction = True, "Y"
        node.factor_x = node.factor_y = radius
        link(render["Image"], node.inputs["Image"])
        return node.outputs[0]

    def mixed(blend, under, over, share=1):
        node = nodes.new("CompositorNodeMixRGB")
        node.blend_type = blend
        node.inputs[0].default_value = share
        link(under, node.inputs[1])
        link(over, node.inputs[2])
        return node.outputs[0]

    distance = nodes.new("CompositorNodeMapRange")
    distance.use_clamp = True
    distance.inputs["From Min"].default_value = depth / 8
    distance.inputs["From Max"].default_value = depth
    link(render["Depth"], distance.inputs["Value"])
    smoke = mixed("MULTIPLY", blurred(HAZE_GLOW_RADIUS), distance.outputs[0])
    picture = mixed("ADD", render["Image"], smoke, thickness)
    for radius, share in GLARE:
        picture = mixed("MIX", picture, blurred(radius), share)
    link(picture, nodes["Composite"].inputs["Image"])
