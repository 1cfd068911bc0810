"""Cables that are held at a few points and otherwise left to gravity, stiffness and each other.

A cable is a chain of beads. It is laid roughly along its route, and then all are let go together.
"""

import math
from typing import NamedTuple

import numpy as np
from scipy import sparse
from scipy.ndimage import gaussian_filter1d
from scipy.sparse.linalg import splu
from scipy.spatial import cKDTree

from studio.clay import length, unit

RADIUS = 0.28
BEAD_SPACING = 0.6
UP = np.array([0, 0, 1.0])

# How hard each of these pulls on a bead, compared with its inertia.
STRETCHING, BENDING, GRIPPING = 30, 9, 200
FALL_PER_STEP = 0.012
MOMENTUM_KEPT = 0.9
STEPS = 260
# The bends that a cable remembers from its box: their strength, and their length in beads.
KINK, KINK_LENGTH = 0.045, 5


class Hold(NamedTuple):
    """A point that a cable passes in a given direction, with `slack` cm to spare since the last."""

    point: tuple
    direction: tuple
    slack: float = 0


def bundle_radius(count):
    return RADIUS * (1.12 * math.sqrt(count) + 0.4)


def in_bundle(ties, index, chance, twist=0.7):
    """The holds of the cable numbered `index` in a bundle whose middle passes through `ties`."""
    distance = 1.12 * RADIUS * math.sqrt(index + 0.5)
    angle = index * math.pi * (3 - math.sqrt(5))
    across = np.array([0.1, -1, 0.1])
    holds = []
    for tie in ties:
        along = unit(np.array(tie.direction, float))
        across = unit(across - along * (across @ along))
        angle += twist + chance.normal(0, 0.12)
        offset = math.cos(angle) * across + math.sin(angle) * np.cross(along, across)
        slack = tie.slack * (0.6 + chance.exponential(0.4))
        holds.append(Hold(tie.point + distance * offset, along, slack))
    return holds


def settle(routes, solids, chance):
    """The path in which each route, a list of holds, comes to rest among (low, high) boxes."""
    chains, grips = zip(*map(_lay, routes))
    laid, grip = np.concatenate(chains), GRIPPING * np.concatenate(grips)
    counts = [len(chain) for chain in chains]
    links, bends = _differences(counts, [-1, 1]), _differences(counts, [1, -2, 1])
    link_lengths = length(links @ laid)[:, None]
    kinks = gaussian_filter1d(chance.randn(bends.shape[0], 3), KINK_LENGTH, axis=0)
    kinks *= KINK / kinks.std()

    # Projective dynamics: each step solves the same linear system for a new right-hand side.
    system = sparse.diags(1 + grip) + STRETCHING * links.T @ links + BENDING * bends.T @ bends
    solve = splu(system.tocsc(), permc_spec="NATURAL").solve
    steady = grip[:, None] * laid + BENDING * bends.T @ kinks - FALL_PER_STEP * UP
    beads = before = laid
    for _ in range(STEPS):
        coasting = beads + MOMENTUM_KEPT * (beads - before)
        pull = STRETCHING * links.T @ (link_lengths * unit(links @ coasting))
        before, beads = beads, solve(coasting + pull + steady)
        beads += _crowding(beads) * (grip == 0)[:, None]
        _push_out(beads, solids)
    return np.split(beads, np.cumsum(counts)[:-1])


def _lay(route):
    """Beads along a route, and which of them are gripped: enough at each hold to point the way."""
    spans = [_span(start, end) for start, end in zip(route, route[1:])]
    grips = [np.r_[1, 1, np.zeros(len(span) - 3), 1] for span in spans]
    return np.concatenate(spans), np.concatenate(grips)


def _span(start, end):
    """Evenly spaced beads on a smooth curve, drooped until it has used up the slack."""
    t = np.linspace(0, 1, 200)[:, None]
    first, last = np.array(start.point, float), np.array(end.point, float)
    reach = min(0.4 * length(last - first), 7)
    second = first + reach * unit(np.array(start.direction, float))
    third = last - reach * unit(np.array(end.direction, float))
    s = 1 - t
    curve = s**3 * first + 3 * s * s * t * second + 3 * s * t * t * third + t**3 * last
    droop = (4 * s * t) ** 2 * np.array([0, -0.05, -0.2])
    wanted = _distances(curve)[-1] + end.slack
    while (distances := _distances(curve))[-1] < wanted:
        curve = curve + droop
    stops = np.linspace(0, distances[-1], round(distances[-1] / BEAD_SPACING), endpoint=False)
    return np.stack([np.interp(stops, distances, column) for column in curve.T], 1)


def _distances(curve):
    return np.r_[0, np.cumsum(length(np.diff(curve, axis=0)))]


def _differences(counts, stencil):
    """The matrix that applies `stencil` along each chain, never across two."""
    width = len(stencil)
    blocks = [sparse.diags(stencil, range(width), (count - width + 1, count)) for count in counts]
    return sparse.block_diag(blocks, "csr")


def _crowding(beads):
    """How far each bead is shoved by those it overlaps."""
    clearance = 2.3 * RADIUS
    pairs = cKDTree(beads).query_pairs(clearance, output_type="ndarray")
    one, other = pairs[pairs[:, 1] - pairs[:, 0] > 2].T
    apart = beads[one] - beads[other]
    shove = 0.4 * (clearance * unit(apart) - apart)
    total = np.zeros_like(beads)
    np.add.at(total, one, shove)
    np.add.at(total, other, -shove)
    return total


def _push_out(beads, solids):
    """Moves every bead that is inside a box to the nearest face."""
    for low, high in solids:
        low, high = np.subtract(low, RADIUS), np.add(high, RADIUS)
        inside = np.flatnonzero(((beads > low) & (beads < high)).all(axis=1))
        exits = np.hstack([low - beads[inside], high - beads[inside]])
        nearest = abs(exits).argmin(axis=1)
        beads[inside, nearest % 3] += exits[np.arange(len(inside)), nearest]
