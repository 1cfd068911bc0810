"""Curves and building plots for a town plan. Points are in pixels, angles clockwise from east."""

from dataclasses import dataclass

import numpy as np
from scipy.interpolate import CubicSpline

SAMPLES_PER_PIXEL = 2


def _distances(points):
    return np.r_[0, np.cumsum(np.hypot(*np.diff(points, axis=0).T))]


def points_of(text):
    """Reads points written as "x,y x,y"."""
    return np.array([pair.split(",") for pair in text.split()], float)


def step(point, angle, ahead, right=0):
    """Where one gets to from `point`, facing along `angle`."""
    cos, sin = np.cos(angle), np.sin(angle)
    return np.add(point, (ahead * cos - right * sin, ahead * sin + right * cos))


def rectangle(centre, angle, length, depth):
    corners = ((-1, -1), (1, -1), (1, 1), (-1, 1))
    return np.array([step(centre, angle, x * length / 2, y * depth / 2) for x, y in corners])


class Curve:
    """A smooth line through some points, on which a place is its distance from the start."""

    def __init__(self, knots):
        along = _distances(knots)
        samples = np.linspace(0, along[-1], int(along[-1] * SAMPLES_PER_PIXEL) + 2)
        self.points = CubicSpline(along, knots, bc_type="natural")(samples)
        self.places = _distances(self.points)
        self.length = self.places[-1]
        self.middle = self.point(self.length / 2)

    def point(self, place):
        return np.array([np.interp(place, self.places, axis) for axis in self.points.T])

    def angle(self, place):
        x, y = self.point(place + 2) - self.point(place - 2)
        return np.arctan2(y, x)

    def place_nearest(self, point):
        return self.places[np.hypot(*(self.points - point).T).argmin()]

    def nearest(self, point):
        return self.point(self.place_nearest(point))

    def between(self, start, end):
        """The points of the stretch from nearest `start` to nearest `end`."""
        first, last = self.place_nearest(start), self.place_nearest(end)
        return self.point(np.linspace(first, last, int(abs(last - first)) + 2)).T


def joined(knots, curves, reach):
    """`knots`, with each end that is within `reach` of one of `curves` moved onto it."""
    knots = knots.copy()
    for end in (0, -1):
        offers = [curve.nearest(knots[end]) for curve in curves]
        gaps = [np.hypot(*(offer - knots[end])) for offer in offers]
        if gaps and min(gaps) <= reach:
            knots[end] = offers[np.argmin(gaps)]
    return knots


@dataclass(frozen=True)
class Housing:
    """How a kind of district is built. Each pair is a range to draw from."""

    frontage: tuple
    depth: tuple
    gap: tuple
    setback: tuple
    wings: float  # The share of houses that have a wing at the back.


class Land:
    """The ground that is still free to build on, as a mask `scale` times finer than pixels."""

    def __init__(self, free, scale):
        self.free = free.copy()
        self.scale = scale

    def _cells(self, centre, angle, length, depth):
        along, across = np.meshgrid(
            *(
                np.linspace(-side / 2, side / 2, int(side * self.scale * 1.5))
                for side in (length, depth)
            )
        )
        cos, sin = np.cos(angle), np.sin(angle)
        x = (centre[0] + along * cos - across * sin) * self.scale
        y = (centre[1] + along * sin + across * cos) * self.scale
        height, width = self.free.shape
        return y.astype(int).clip(0, height - 1), x.astype(int).clip(0, width - 1)

    def is_free(self, *plot):
        return self.free[self._cells(*plot)].all()

    def take(self, centre, angle, length, depth, margin):
        self.free[self._cells(centre, angle, length + 2 * margin, depth + 2 * margin)] = False


def _house(kerb, angle, side, frontage, housing, land, random):
    """The plots of a house whose front faces `kerb`, or none where it does not fit."""
    depth, setback = random.uniform(*housing.depth), random.uniform(*housing.setback)
    body = (step(kerb, angle, 0, side * (setback + depth / 2)), angle, frontage, depth)
    if not land.is_free(*body):
        return []
    width, reach = frontage * random.uniform(0.4, 0.55), depth * random.uniform(0.4, 0.8)
    shift = random.choice((-1, 1)) * (frontage - width) / 2
    wing = (step(body[0], angle, shift, side * reach), angle, width, depth)
    return [body, wing] if random.rand() < housing.wings and land.is_free(*wing) else [body]


def houses_along(curve, width, housing_at, land, random):
    """Builds on both sides of a street, and yields the outlines."""
    for side in (-1, 1):
        place = 0
        while place < curve.length:
            housing = housing_at(curve.point(place))
            frontage = random.uniform(*housing.frontage)
            middle = place + frontage / 2
            angle = curve.angle(min(middle, curve.length))
            kerb = step(curve.point(middle), angle, 0, side * width / 2)
            plots = _house(kerb, angle, side, frontage, housing, land, random)
            for plot in plots:
                land.take(*plot, margin=housing.gap[0] - 0.5)
                yield rectangle(*plot)
            place += frontage + random.uniform(*housing.gap) if plots else 0.5


def scatter(ground, scale, spacing, random):
    """Points on a mask `scale` times finer than pixels, at random but `spacing` apart."""
    cells = np.argwhere(ground)[:, ::-1] / scale
    points = np.empty((0, 2))
    for point in random.permutation(cells)[: len(cells) // (4 * scale**2)]:
        if (np.hypot(*(points - point).T) > spacing).all():
            points = np.vstack([points, point])
    return points
