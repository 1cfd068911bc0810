"""Loose clothes. Folds that are modelled look like lumps, so these are left to form by themselves.

A skin-tight garment is taken off a lump of clay and then grown. With nowhere else to go, the spare
cloth buckles as real cloth does.
"""

import numpy as np
from scipy import sparse
from scipy.ndimage import map_coordinates

from studio import stage
from studio.clay import length, noise, unit

STEPS = 320
MOMENTUM = 0.9
STRETCH_STIFFNESS = 0.22
BEND_STIFFNESS = 0.035
CLING = 0.0012
WEIGHT = 0.0007
ROOM_INSIDE = 0.8  # how far a crease may sink into the clay


def _threads(faces):
    """The two ends of every side and diagonal of the quads."""
    pairs = faces[:, [(0, 1), (1, 2), (2, 3), (3, 0), (0, 2), (1, 3)]].reshape(-1, 2)
    return np.unique(np.sort(pairs), axis=0).T


def drape(body, slack, floor=-np.inf):
    """Vertices and faces of cloth over the Clay `body`.

    slack(points) gives vectors: the cloth is too long in that direction, by that share.
    """
    tight, faces, normals = body.surface()
    first, second = _threads(faces)
    identity = sparse.identity(len(tight), format="csr")
    spans = identity[second] - identity[first]
    laplacian = spans.T @ spans / 8
    threads = spans @ tight
    spare = slack(tight[first])
    growth = (unit(threads) * unit(spare)).sum(1) ** 2 * length(spare)
    snug = length(threads)

    points = tight + 0.2 * normals * noise(tight / 3)[:, None]
    velocity = 0
    for step in range(STEPS):
        threads = spans @ points
        wanted = snug * (1.02 + growth * min(1, 2 * step / STEPS))
        strain = threads * (1 - wanted / (length(threads) + 1e-6))[:, None]
        moved = points - tight
        force = -STRETCH_STIFFNESS * (spans.T @ strain) - CLING * moved - (0, 0, WEIGHT)
        force -= BEND_STIFFNESS * (laplacian @ (laplacian @ moved))
        depth = map_coordinates(body.field, ((points - body.low) / body.step).T, order=1)
        force += 0.2 * normals * np.maximum(-depth - ROOM_INSIDE, 0)[:, None]
        velocity = MOMENTUM * velocity + force
        points = points + velocity
        points[:, 2] = np.maximum(points[:, 2], floor)
    return points, faces


def ribbing(radius, width, ribs, tone):
    """A cuff or a collar: a thick ribbed band about the z axis, from z = 0 up to `width`."""
    profile = [(0.5, 0), (0.3, 0.3), (0.1, 0.85), (0, 0.97), (-0.25, 1), (-0.5, 0.9), (-0.5, 0)]
    around = np.linspace(0, 2 * np.pi, 4 * ribs, endpoint=False)
    rib = np.sin(ribs * around)
    rings = []
    for flare, share in profile:
        reach = radius + flare + 0.07 * rib
        rings.append(
            [reach * np.cos(around), reach * np.sin(around), np.full_like(rib, share * width)]
        )
    points = np.concatenate(rings, axis=1).T
    points += 0.25 * np.stack([noise(points / 2.5, seed) for seed in range(3)], 1)
    tones = np.tile(tone * (1 + 0.5 * rib), len(profile))
    return stage.mesh(points, stage.ring_faces(len(profile), len(around)), _cotton(), tones=tones)


def _cotton():
    return stage.material(None, roughness=0.9, specular=0.1, bump=(5, 0.05))


def place_cloth(points, faces, tones, where=None):
    tones = tones * (1 + 0.12 * noise(points * 1.3))
    thing = stage.place(stage.mesh(points, faces, _cotton(), tones=tones), where)
    thing.modifiers.new("smooth", "SUBSURF").render_levels = 1
