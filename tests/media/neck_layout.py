"""The page's fingerboard grid, which the neck pictures must match, computed from FRET_WIDTHS."""
import os
import re

from png_pixels import REPO

FRET_WIDTHS_MODULE = os.path.join(REPO, 'src', 'fingerboard', 'fretWidths.js')
# The published column widths, used only while the page's own module is not there yet.
FALLBACK_FRET_WIDTHS = [40, 92, 87, 82, 77, 73, 69, 65, 62, 58, 54, 52, 49, 46, 43, 41, 39, 37, 34]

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


def fretWidths():
    """FRET_WIDTHS as the page has them, so a change there shows up here."""
    if not os.path.exists(FRET_WIDTHS_MODULE):
        return FALLBACK_FRET_WIDTHS
    with open(FRET_WIDTHS_MODULE, encoding='utf-8') as stream:
        source = stream.read()
    match = re.search(r'FRET_WIDTHS\s*=\s*(?:Object\.freeze\()?\[([^\]]*)\]', source)
    if not match:
        raise ValueError('FRET_WIDTHS not found in ' + FRET_WIDTHS_MODULE)
    return [int(value) for value in re.findall(r'\d+', match.group(1))]


def boundaries(view):
    """Page x of the boundary behind the nut (first) and each fret wire, nut side first."""
    total, result = 0, []
    for width in fretWidths():
        total += width
        result.append(total if view == 'tab' else GRID_WIDTH - total)
    return result


def zoneCentre(view, fret):
    widths = fretWidths()
    centre = sum(widths[:fret]) + widths[fret] / 2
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
