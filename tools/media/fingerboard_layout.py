"""Where the page's fingerboard grid puts its columns and rows, in page pixels and in neck-picture pixels.

The page lays a 1100 x 180 grid over the neck picture, scaled to cover it and centred, so the
picture is drawn at twice that size (plus one pixel) and every wire must land by the grid.
"""
import os
import re

FRET_WIDTHS_MODULE = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'src', 'fingerboard',
                                  'fretWidths.js')


def readFretWidths(path):
    """FRET_WIDTHS from the page's own module: one list for grid and pictures, so the wires cannot drift."""
    with open(path, encoding='utf-8') as stream:
        match = re.search(r'FRET_WIDTHS\s*=\s*(?:Object\.freeze\()?\[([\d\s,]*)\]', stream.read())
    if not match:
        raise ValueError('no array of whole numbers for FRET_WIDTHS in ' + path)
    return [int(value) for value in re.findall(r'\d+', match.group(1))]


FRET_WIDTHS = readFretWidths(FRET_WIDTHS_MODULE)

GRID_WIDTH = 1100
GRID_HEIGHT = 180
NECK_IMAGE_WIDTH = 2201
IMAGE_SCALE = NECK_IMAGE_WIDTH / GRID_WIDTH

# The grid's rows by instrument: where the first starts, each one's height and how many, in page
# pixels. Six strings fill the 180-pixel grid in rows of 30 (guitar and six-string bass); seven take
# rows of 25 from 2 px down; five bass strings rows of 30 from 15 px down; four strings (bass,
# ukulele) rows of 35 from 20 px down.
ROWS = {
    'guitare': {'top': 0, 'height': 30, 'count': 6},
    'guitare7': {'top': 2, 'height': 25, 'count': 7},
    'basse': {'top': 20, 'height': 35, 'count': 4},
    'basse5': {'top': 15, 'height': 30, 'count': 5},
    'basse6': {'top': 0, 'height': 30, 'count': 6},
    'ukulele': {'top': 20, 'height': 35, 'count': 4},
}

# The buttons start 10 px into their cell, so the wires sit in that gap, just right of each boundary.
WIRE_OFFSET = 5.0
NUT_LEFT_OFFSET = 1.5
NUT_RIGHT_OFFSET = 8.5


def wireBoundaries(view):
    """Page x of the column boundary behind each wire: the nut (wire 0) and wires 1 to 18.

    Tablature view: nut on the left, boundaries to the right of each fret's column.
    Objective view: the mirror, boundaries to the left of each fret's column.
    """
    boundaries = []
    total = 0
    for fret, width in enumerate(FRET_WIDTHS):
        total += width
        boundaries.append(total if view == 'tab' else GRID_WIDTH - total)
    return boundaries


def fretZoneCentre(view, fret):
    """Page x of the middle of a fret's column (fret >= 1)."""
    left = sum(FRET_WIDTHS[:fret])
    centre = left + FRET_WIDTHS[fret] / 2
    return centre if view == 'tab' else GRID_WIDTH - centre


def rowCentres(instrument):
    rows = ROWS[instrument]
    return [rows['top'] + rows['height'] * (index + 0.5) for index in range(rows['count'])]


def stringsTopToBottom(instrument, view):
    strings = list(range(1, ROWS[instrument]['count'] + 1))
    return strings if view == 'tab' else strings[::-1]


def imageX(pageX):
    return pageX * IMAGE_SCALE


def imageY(pageY, imageHeight):
    """The picture covers the grid by width and overflows it by height, centred."""
    return pageY * IMAGE_SCALE + (imageHeight - GRID_HEIGHT * IMAGE_SCALE) / 2
