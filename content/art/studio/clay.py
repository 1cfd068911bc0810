"""Bodies and cloth, modelled as a signed-distance field of smoothly joined shapes."""

import itertools

import numpy as np


def vector(*components):
    return np.array(components, "f4")


def length(vectors):
    return np.linalg.norm(vectors, axis=-1)


def unit(vectors):
    return vectors / (length(vectors)[..., None] + 1e-12)


def smoothstep(start, end, value):
    t = np.clip((value - start) / (end - start), 0, 1)
    return t * t * (3 - 2 * t)


def noise(points, seed=0):
    """Smooth noise from -1 to 1, with features about one unit wide."""
    lattice = np.random.RandomState(seed).rand(32, 32, 32).astype("f4") * 2 - 1
    cell = np.floor(points).astype(int)
    within = smoothstep(0, 1, points - cell)
    total = 0
    for corner in itertools.product((0, 1), repeat=3):
        weight = np.where(corner, within, 1 - within).prod(axis=-1)
        total = total + weight * lattice[tuple(np.moveaxis((cell + corner) & 31, -1, 0))]
    return total


class Clay:
    """A lump within the box from `low` to `high`, sampled every `step` centimetres.

    Each shape melts into what is there over a distance of `blend`, or is carved out with `cut`.
    """

    def __init__(self, low, high, step):
        self.low = vector(*low)
        self.step = step
        self.shape = ((vector(*high) - self.low) / step).astype(int)
        self.field = np.full(self.shape, 9, "f4")

    def add(self, distance_to, low, high, blend=0.3, cut=False):
        """Any shape between `low` and `high`, given as a function from points to distances."""
        first = np.clip(((low - 2 * blend - self.low) / self.step).astype(int) - 2, 0, self.shape)
        last = np.clip(((high + 2 * blend - self.low) / self.step).astype(int) + 3, 0, self.shape)
        axes = [np.arange(a, b, dtype="f4") for a, b in zip(first, last)]
        points = np.stack(np.meshgrid(*axes, indexing="ij"), -1) * self.step + self.low
        window = tuple(map(slice, first, last))

        sign = -1 if cut else 1
        old, new = sign * self.field[window], distance_to(points)
        overlap = np.maximum(blend - abs(old - new), 0) / blend
        self.field[window] = sign * (np.minimum(old, new) - overlap**2 * blend / 4)

    def capsule(self, start, end, start_radius, end_radius, blend=0.3, cut=False, folds=None):
        """A tapered limb. `folds`, (depth, spacing), rucks it up like a sleeve."""
        start, end = vector(*start), vector(*end)
        axis = end - start

        def distance_to(points):
            along = np.clip((points - start) @ axis / (axis @ axis + 1e-9), 0, 1)
            radius = start_radius + (end_radius - start_radius) * along
            if folds:
                radius = radius + _folds(points, axis, *folds, seed=int(start_radius * 7))
            return length(points - start - along[..., None] * axis) - radius

        reach = max(start_radius, end_radius) + (2 if folds else 0)
        low, high = np.minimum(start, end) - reach, np.maximum(start, end) + reach
        self.add(distance_to, low, high, blend, cut)

    def ellipsoid(self, centre, radii, blend=0.3, cut=False):
        centre, radii = vector(*centre), vector(*radii)

        def distance_to(points):
            scaled = (points - centre) / radii
            return length(scaled) * (length(scaled) - 1) / (length(scaled / radii) + 1e-9)

        self.add(distance_to, centre - radii, centre + radii, blend, cut)

    def surface(self):
        """Vertices, quads and vertex normals, by surface nets: a quad across each crossed edge."""
        inside = self.field < 0
        strides = np.array([self.shape[1] * self.shape[2], self.shape[2], 1])
        crossings, quads = [], []
        for axis, direction in enumerate(np.eye(3, dtype=int)):
            edges = np.argwhere(np.diff(inside, axis=axis))
            edges = edges[((edges > 0) & (edges < self.shape - 1)).all(axis=1)]
            near, far = self.field[tuple(edges.T)], self.field[tuple((edges + direction).T)]
            crossings.append(edges + (near / (near - far))[:, None] * direction)
            cell, u, v = edges @ strides, strides[(axis + 1) % 3], strides[(axis + 2) % 3]
            around = np.stack([cell - u - v, cell - v, cell, cell - u], 1)
            quads.append(np.where((near < 0)[:, None], around, around[:, ::-1]))

        faces = np.unique(np.concatenate(quads), return_inverse=True)[1].reshape(-1, 4)
        vertices = _mean_at_vertices(faces, np.concatenate(crossings)) * self.step + self.low
        corners = vertices[faces]
        face_normals = np.cross(corners[:, 2] - corners[:, 0], corners[:, 3] - corners[:, 1])
        return vertices, faces, unit(_mean_at_vertices(faces, face_normals))


def _folds(points, axis, depth, spacing, seed):
    """Sharp creases that run around a limb, a little askew."""
    across = unit(unit(axis) + vector(0.25, 0.1, 0.3))
    warped = points / spacing / 4 + (points @ across / spacing)[..., None] * across
    warped += 0.45 * noise(points / 7, 3)[..., None]
    crease = np.sqrt(noise(warped, seed) ** 2 + 0.004)
    return depth * (0.35 - crease) * (0.75 + 0.6 * noise(points / 9, 5))


def _mean_at_vertices(faces, face_values):
    sums = [np.bincount(faces.ravel(), np.repeat(column, 4)) for column in face_values.T]
    return np.stack(sums, 1) / np.bincount(faces.ravel())[:, None]
