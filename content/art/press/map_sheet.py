"""A map being printed: flat inks on a fine grid, then lettering on the pixels themselves."""

import cairo
import numpy as np
from scipy import ndimage

from press.lettering import drawn_mask, ink_box

SHAPE = HEIGHT, WIDTH = 480, 640
FINE = 4  # Cells of a fine mask along one pixel.
EYE = np.array((0.3, 0.59, 0.11))  # How much red, green and blue count towards brightness.
HUE_WEIGHT = 0.1  # Low, because an edge looks smooth when its brightness is right.
INKED = 0.3  # The coverage from which a pixel counts as part of a label.


def box(left, top, right, bottom):
    return np.array(((left, top), (right, top), (right, bottom), (left, bottom)))


def circle(centre, radius):
    angles = np.linspace(0, 2 * np.pi, 48)
    return centre + radius * np.c_[np.cos(angles), np.sin(angles)]


def _trace(context, points):
    for point in points:
        context.line_to(*point)


def area(*outlines):
    """The fine mask of what lies inside any of `outlines`."""

    def draw(context):
        for outline in outlines:
            _trace(context, outline)
            context.fill()

    return drawn_mask(SHAPE, draw, FINE) > 0.5


def band(lines, width, dash=(), square=False):
    """The fine mask of `lines`, each a row of points."""

    def draw(context):
        context.set_line_cap(cairo.LINE_CAP_BUTT if dash or square else cairo.LINE_CAP_ROUND)
        context.set_line_width(width)
        context.set_dash(dash)
        for points in lines:
            _trace(context, points)
            context.stroke()

    return drawn_mask(SHAPE, draw, FINE) > 0.5


def depth_in(mask):
    """How many pixels each cell of a fine mask lies inside it."""
    return ndimage.distance_transform_edt(mask) / FINE


def grown(mask, pixels):
    return depth_in(~mask) <= pixels


def rounded(mask, radius):
    """A fine mask with its inner corners filled to `radius`."""
    return depth_in(grown(mask, radius)) > radius


def to_pixels(fine):
    return fine.reshape(HEIGHT, FINE, WIDTH, FINE, *fine.shape[2:]).mean((1, 3))


class Sheet:
    """Labels always lie on top of the paint, whichever came first."""

    def __init__(self, palette, ground):
        self._colours = palette.astype("f4")
        self._inks = np.full((HEIGHT * FINE, WIDTH * FINE), ground, "u1")
        self._labels = []
        self._lettered = np.zeros(SHAPE, bool)

    def paint(self, mask, value):
        self._inks[mask] = value

    def outlined(self, mask, value, edge, width=1):
        self.paint(grown(mask, width), edge)
        self.paint(mask, value)

    def label(self, mask, value, halo=None):
        """Sets a coverage mask, which may not touch an earlier one."""
        inked = mask > INKED
        around = ndimage.maximum_filter(inked, 3)
        if (around & self._lettered).any():
            raise ValueError(f"labels collide at {ink_box(around & self._lettered)}")
        self._lettered |= inked
        if halo is not None:
            self._labels.append((ndimage.grey_closing(around, 3), halo))
        self._labels.append((mask, value))

    def under_labels(self):
        """The fine mask of the ground that the labels so far cover."""
        return ndimage.grey_closing(self._lettered, 7).repeat(FINE, 0).repeat(FINE, 1)

    def values(self):
        """The finished picture. It is not dithered: a map wants flat tints and clean edges."""
        picture = to_pixels(self._colours[self._inks])
        for mask, value in self._labels:
            picture += mask[..., None] * (self._colours[value] - picture)
        errors = picture[:, :, None] - self._colours
        return ((errors @ EYE) ** 2 + HUE_WEIGHT * (errors**2).sum(-1)).argmin(-1)
