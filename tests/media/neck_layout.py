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
    'neck-guitare7-tab.png': ('guitare7', 'tab'),
    'neck-guitare7.png': ('guitare7', 'objectif'),
    'neck-basse5-tab.png': ('basse5', 'tab'),
    'neck-basse5.png': ('basse5', 'objectif'),
    'neck-basse6-tab.png': ('basse6', 'tab'),
    'neck-basse6.png': ('basse6', 'objectif'),
    'neck-ukulele-tab.png': ('ukulele', 'tab'),
    'neck-ukulele.png': ('ukulele', 'objectif'),
}
# The grid's rows: top, height and count, in page pixels. Six strings fill the 180 px grid;
# seven take rows of 25 px from 2 px down, five rows of 30 px from 15 px down, four rows of
# 35 px from 20 px down.
ROWS = {
    'guitare': (0, 30, 6), 'guitare7': (2, 25, 7),
    'basse': (20, 35, 4), 'basse5': (15, 30, 5), 'basse6': (0, 30, 6),
    'ukulele': (20, 35, 4),
}
# Open pitches of the standard tunings (MIDI), string 1 first: the lower a string sounds, the
# thicker it is drawn. The ukulele's string 4 is tuned between strings 2 and 1.
OPEN_PITCHES = {
    'guitare': [64, 59, 55, 50, 45, 40], 'guitare7': [64, 59, 55, 50, 45, 40, 35],
    'basse': [43, 38, 33, 28], 'basse5': [43, 38, 33, 28, 23], 'basse6': [48, 43, 38, 33, 28, 23],
    'ukulele': [69, 64, 60, 67],
}
# Strings with a winding, and plain ones (steel on the guitars, nylon on the ukulele).
WOUND_STRINGS = {
    'guitare': [3, 4, 5, 6], 'guitare7': [3, 4, 5, 6, 7],
    'basse': [1, 2, 3, 4], 'basse5': [1, 2, 3, 4, 5], 'basse6': [1, 2, 3, 4, 5, 6],
    'ukulele': [],
}
PLAIN_STRINGS = {'guitare': [1, 2], 'guitare7': [1, 2], 'ukulele': [1, 2, 3, 4]}
# Inlays: the single dots, and the two gaps between neighbouring rows (0: between the top two)
# where the twelfth fret's pair sits, as far from the middle as each other.
GUITAR_DOTS = [3, 5, 7, 9, 15, 17]
SINGLE_DOTS = {'ukulele': [5, 7, 10, 15]}
PAIR_GAPS = {'guitare': (1, 3), 'guitare7': (1, 4), 'basse': (0, 2), 'basse5': (0, 3), 'basse6': (1, 3),
             'ukulele': (0, 2)}
# Page y of the board's edges where it is narrower than the grid.
BOARD_EDGES = {'basse': (12, 168), 'basse5': (5, 175), 'ukulele': (16, 164)}


def singleDots(instrument):
    return SINGLE_DOTS.get(instrument, GUITAR_DOTS)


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
