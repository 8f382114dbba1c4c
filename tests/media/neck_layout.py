"""The page's fingerboard grid, which the neck pictures must match, computed from FRET_WIDTHS."""
import os
import sys

from png_pixels import REPO

sys.path.insert(0, os.path.join(REPO, 'tools', 'media'))
# The widths as read from the page's own module, so a change there shows up here.
from fingerboard_layout import FRET_WIDTHS  # noqa: E402

GRID_WIDTH, GRID_HEIGHT = 1100, 180
IMAGE_WIDTH = 2201
SCALE = IMAGE_WIDTH / GRID_WIDTH

NECKS = {
    'neck-tab.png': ('guitare', 'tab'),
    'neck.png': ('guitare', 'objectif'),
    'neck-basse-tab.png': ('basse', 'tab'),
    'neck-basse.png': ('basse', 'objectif'),
}
ROWS = {'guitare': (0, 30, 6), 'basse': (20, 35, 4)}


def boundaries(view):
    """Page x of the boundary behind the nut (first) and each fret wire, nut side first."""
    total, result = 0, []
    for width in FRET_WIDTHS:
        total += width
        result.append(total if view == 'tab' else GRID_WIDTH - total)
    return result


def zoneCentre(view, fret):
    centre = sum(FRET_WIDTHS[:fret]) + FRET_WIDTHS[fret] / 2
    return centre if view == 'tab' else GRID_WIDTH - centre


def stringRows(instrument, view):
    """(string, page y of its row's middle), top to bottom."""
    top, height, count = ROWS[instrument]
    strings = list(range(1, count + 1)) if view == 'tab' else list(range(count, 0, -1))
    return [(string, top + height * (index + 0.5)) for index, string in enumerate(strings)]


def imageX(pageX):
    return pageX * SCALE


def imageY(pageY, imageHeight):
    """The page scales the picture to cover the grid and centres it: it overflows in height."""
    return pageY * SCALE + (imageHeight - GRID_HEIGHT * SCALE) / 2


def pageX(imageX):
    return imageX / SCALE
