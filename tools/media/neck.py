"""The fingerboard backgrounds of every instrument, each in the tablature view (dark wood, nut on
the left) and the objective view (light wood, nut on the right, lowest string on top)."""
import math

import cairo

import fingerboard_layout as layout
import wood
from canvas import linearGradient, newCanvas, radialGradient, savePng, setColour

NECKS = [
    ('neck-tab.png', 'guitare', 'tab', 362),
    ('neck.png', 'guitare', 'objectif', 362),
    ('neck-basse-tab.png', 'basse', 'tab', 362),
    ('neck-basse.png', 'basse', 'objectif', 361),
    ('neck-guitare7-tab.png', 'guitare7', 'tab', 362),
    ('neck-guitare7.png', 'guitare7', 'objectif', 362),
    ('neck-basse5-tab.png', 'basse5', 'tab', 362),
    ('neck-basse5.png', 'basse5', 'objectif', 362),
    ('neck-basse6-tab.png', 'basse6', 'tab', 362),
    ('neck-basse6.png', 'basse6', 'objectif', 362),
    ('neck-ukulele-tab.png', 'ukulele', 'tab', 362),
    ('neck-ukulele.png', 'ukulele', 'objectif', 362),
]

STEEL, NYLON = 'steel', 'nylon'

# By instrument: each string's thickness in picture pixels and whether it is wound, by string
# number; the page y of the board's edges (None: the board fills the picture); the inlays; their
# radius; the gaps between neighbouring strings (0 between the top two rows) where the twelfth
# fret's pair of dots sits. The ukulele has nylon strings, string 4 thinner than string 3 as the
# re-entrant G4 is, a narrower board, the inlays of a ukulele and a koa headstock.
INSTRUMENT_LOOKS = {
    'guitare': {
        'gauges': {1: (2.6, False), 2: (3.2, False), 3: (4.4, True), 4: (5.2, True), 5: (6.2, True), 6: (7.2, True)},
        'boardEdges': None, 'singleDots': [3, 5, 7, 9, 15, 17], 'dotRadius': 12.0, 'pairGaps': (1, 3),
        'strings': STEEL, 'headstock': None,
    },
    'guitare7': {
        'gauges': {1: (2.6, False), 2: (3.2, False), 3: (4.4, True), 4: (5.2, True), 5: (6.2, True), 6: (7.2, True),
                   7: (8.4, True)},
        'boardEdges': None, 'singleDots': [3, 5, 7, 9, 15, 17], 'dotRadius': 11.0, 'pairGaps': (1, 4),
        'strings': STEEL, 'headstock': None,
    },
    'basse': {
        'gauges': {1: (6.0, True), 2: (7.4, True), 3: (8.8, True), 4: (10.2, True)},
        'boardEdges': (12.0, 168.0), 'singleDots': [3, 5, 7, 9, 15, 17], 'dotRadius': 13.0, 'pairGaps': (0, 2),
        'strings': STEEL, 'headstock': None,
    },
    'basse5': {
        'gauges': {1: (6.0, True), 2: (7.4, True), 3: (8.8, True), 4: (10.2, True), 5: (10.4, True)},
        'boardEdges': (5.0, 175.0), 'singleDots': [3, 5, 7, 9, 15, 17], 'dotRadius': 13.0, 'pairGaps': (0, 3),
        'strings': STEEL, 'headstock': None,
    },
    'basse6': {
        'gauges': {1: (5.0, True), 2: (6.0, True), 3: (7.4, True), 4: (8.8, True), 5: (10.2, True), 6: (10.4, True)},
        'boardEdges': None, 'singleDots': [3, 5, 7, 9, 15, 17], 'dotRadius': 13.0, 'pairGaps': (1, 3),
        'strings': STEEL, 'headstock': None,
    },
    'ukulele': {
        'gauges': {1: (3.6, False), 2: (4.8, False), 3: (6.4, False), 4: (4.2, False)},
        'boardEdges': (16.0, 164.0), 'singleDots': [5, 7, 10, 15], 'dotRadius': 12.0, 'pairGaps': (0, 2),
        'strings': NYLON, 'headstock': wood.HEADSTOCK_KOA,
    },
}

DOUBLE_DOT_FRET = 12

WIRE_WIDTH = 6.0
HEADSTOCK_CORNER = 18.0

LOOKS = {
    'tab': {
        'board': wood.ROSEWOOD, 'headstock': wood.HEADSTOCK_ROSEWOOD, 'binding': '#f3e6c8',
        'dot': [(0.0, '#fffdf6'), (0.55, '#f2e8d2'), (1.0, '#d9c8a6')], 'dotRim': '#b9a27a',
    },
    'objectif': {
        'board': wood.MAPLE, 'headstock': wood.HEADSTOCK_MAPLE, 'binding': None,
        'dot': [(0.0, '#4a3426'), (0.6, '#24170f'), (1.0, '#120b06')], 'dotRim': '#0c0704',
    },
}

PLAIN_STEEL = [(0.0, '#55554f'), (0.3, '#f7f7f3'), (0.55, '#c7c7c1'), (1.0, '#4a4a45')]
WOUND_BRONZE = [(0.0, '#5c3d1c'), (0.3, '#f3d9a6'), (0.55, '#c99a5b'), (1.0, '#4d3116')]
WOUND_NICKEL = [(0.0, '#4f4c46'), (0.3, '#eeebe3'), (0.55, '#b9b4a8'), (1.0, '#45423c')]
FRET_CROWN = [(0.0, '#55554f'), (0.22, '#bdbdb6'), (0.45, '#fbfbf8'), (0.7, '#a6a69f'), (1.0, '#4c4c47')]
NYLON_WHITE = [(0.0, '#6f685c'), (0.25, '#e9e3d4'), (0.5, '#fffdf7'), (0.75, '#ddd5c3'), (1.0, '#665f53')]
BONE = [(0.0, '#cdbb95'), (0.2, '#f6eedc'), (0.6, '#fffaf0'), (1.0, '#d9c7a2')]


def drawNecks(folder):
    for name, instrument, view, height in NECKS:
        surface = drawNeck(instrument, view, height)
        savePng(surface, folder, name)


def drawNeck(instrument, view, height):
    width = layout.NECK_IMAGE_WIDTH
    surface, context = newCanvas(width, height)
    look = LOOKS[view]
    instrumentLook = INSTRUMENT_LOOKS[instrument]
    edges = instrumentLook['boardEdges']
    if edges is None:
        top, bottom = 0.0, float(height)
    else:
        top, bottom = (layout.imageY(edge, height) for edge in edges)
    nutLeft, nutRight = nutSpan(view)
    seed = sum(ord(char) for char in instrument + view)
    headstock = instrumentLook['headstock'] or look['headstock']

    context.save()
    neckOutline(context, view, width, top, bottom)
    context.clip()
    if view == 'tab':
        wood.paintWood(context, headstock, 0, top, nutLeft, bottom, seed + 1)
        wood.paintWood(context, look['board'], nutRight, top, width, bottom, seed)
    else:
        wood.paintWood(context, look['board'], 0, top, nutLeft, bottom, seed)
        wood.paintWood(context, headstock, nutRight, top, width, bottom, seed + 1)
    shadeRoundedEdges(context, width, top, bottom)
    if look['binding']:
        drawBinding(context, look['binding'], view, width, top, bottom, nutLeft, nutRight)
    drawDots(context, look, instrument, view, height, top, bottom)
    drawWires(context, view, top, bottom)
    drawNut(context, nutLeft, nutRight, view, top, bottom)
    drawStrings(context, instrument, view, height)
    context.restore()
    return surface


def nutSpan(view):
    boundary = layout.wireBoundaries(view)[0]
    return layout.imageX(boundary + layout.NUT_LEFT_OFFSET), layout.imageX(boundary + layout.NUT_RIGHT_OFFSET)


def neckOutline(context, view, width, top, bottom):
    """A plain rectangle, with the outer corners of the headstock end rounded off."""
    radius = HEADSTOCK_CORNER
    context.new_path()
    if view == 'tab':
        context.move_to(width + 1, top)
        context.line_to(radius, top)
        context.arc_negative(radius, top + radius, radius, -math.pi / 2, math.pi)
        context.line_to(0, bottom - radius)
        context.arc_negative(radius, bottom - radius, radius, math.pi, math.pi / 2)
        context.line_to(width + 1, bottom)
    else:
        context.move_to(-1, top)
        context.line_to(width - radius, top)
        context.arc(width - radius, top + radius, radius, -math.pi / 2, 0)
        context.line_to(width, bottom - radius)
        context.arc(width - radius, bottom - radius, radius, 0, math.pi / 2)
        context.line_to(-1, bottom)
    context.close_path()


def shadeRoundedEdges(context, width, top, bottom):
    """Darken the long edges a little so the board reads as slightly rounded."""
    height = bottom - top
    context.set_source(linearGradient(0, top, 0, bottom, [
        (0.0, '#000000', 0.38), (0.07, '#000000', 0.08), (0.2, '#000000', 0.0),
        (0.8, '#000000', 0.0), (0.93, '#000000', 0.1), (1.0, '#000000', 0.42)]))
    context.rectangle(0, top, width, height)
    context.fill()


def drawBinding(context, colour, view, width, top, bottom, nutLeft, nutRight):
    boardLeft, boardRight = (nutRight, width) if view == 'tab' else (0, nutLeft)
    for y in (top, bottom - 3.0):
        setColour(context, colour, 0.9)
        context.rectangle(boardLeft, y, boardRight - boardLeft, 3.0)
        context.fill()
    setColour(context, '#000000', 0.35)
    for y in (top + 3.0, bottom - 4.0):
        context.rectangle(boardLeft, y, boardRight - boardLeft, 1.0)
        context.fill()


def drawDots(context, look, instrument, view, height, top, bottom):
    rows = layout.rowCentres(instrument)
    middle = (top + bottom) / 2
    instrumentLook = INSTRUMENT_LOOKS[instrument]
    # Double dot at 12: in two gaps between strings, as far out as each other.
    pairY = [(rows[gap] + rows[gap + 1]) / 2 for gap in instrumentLook['pairGaps']]
    radius = instrumentLook['dotRadius']
    for fret in instrumentLook['singleDots']:
        drawDot(context, look, layout.imageX(layout.fretZoneCentre(view, fret)), middle, radius)
    for pageY in pairY:
        drawDot(context, look, layout.imageX(layout.fretZoneCentre(view, DOUBLE_DOT_FRET)),
                layout.imageY(pageY, height), radius)


def drawDot(context, look, x, y, radius):
    context.arc(x, y + 1.2, radius + 0.8, 0, 2 * math.pi)
    setColour(context, '#000000', 0.3)
    context.fill()
    context.arc(x, y, radius, 0, 2 * math.pi)
    context.set_source(radialGradient(x, y, 0, radius, look['dot'], fx=x - radius * 0.35, fy=y - radius * 0.35))
    context.fill_preserve()
    setColour(context, look['dotRim'], 0.8)
    context.set_line_width(1.0)
    context.stroke()
    if look['binding']:
        # Mother-of-pearl: a faint play of colour across the disc.
        for index, colour in enumerate(('#ffd6e8', '#d8f4ff', '#e9ffd9')):
            angle = index * 2.1 + 0.4
            context.arc(x + math.cos(angle) * radius * 0.35, y + math.sin(angle) * radius * 0.35,
                        radius * 0.45, 0, 2 * math.pi)
            setColour(context, colour, 0.28)
            context.fill()


def drawWires(context, view, top, bottom):
    for boundary in layout.wireBoundaries(view)[1:]:
        centre = layout.imageX(boundary + layout.WIRE_OFFSET)
        left = centre - WIRE_WIDTH / 2
        # Slot line and the shadow thrown along the board.
        setColour(context, '#000000', 0.55)
        context.rectangle(left - 1.2, top, 1.2, bottom - top)
        context.fill()
        shadowSide = 1 if view == 'tab' else -1
        shadowStart = centre + shadowSide * WIRE_WIDTH / 2
        context.set_source(linearGradient(shadowStart, 0, shadowStart + shadowSide * 7, 0,
                                          [(0.0, '#000000', 0.4), (1.0, '#000000', 0.0)]))
        context.rectangle(min(shadowStart, shadowStart + shadowSide * 7), top, 7, bottom - top)
        context.fill()
        context.set_source(linearGradient(left, 0, left + WIRE_WIDTH, 0, FRET_CROWN))
        context.rectangle(left, top, WIRE_WIDTH, bottom - top)
        context.fill()
        # The ends of a wire catch less light where the board rolls off.
        context.set_source(linearGradient(0, top, 0, bottom, [
            (0.0, '#000000', 0.35), (0.06, '#000000', 0.0), (0.94, '#000000', 0.0), (1.0, '#000000', 0.35)]))
        context.rectangle(left, top, WIRE_WIDTH, bottom - top)
        context.fill()


def drawNut(context, nutLeft, nutRight, view, top, bottom):
    boardSide = 1 if view == 'tab' else -1
    edge = nutRight if view == 'tab' else nutLeft
    context.set_source(linearGradient(edge, 0, edge + boardSide * 10, 0,
                                      [(0.0, '#000000', 0.45), (1.0, '#000000', 0.0)]))
    context.rectangle(min(edge, edge + boardSide * 10), top, 10, bottom - top)
    context.fill()
    context.set_source(linearGradient(nutLeft, 0, nutRight, 0, BONE if view == 'tab' else BONE[::-1]))
    context.rectangle(nutLeft, top, nutRight - nutLeft, bottom - top)
    context.fill()
    setColour(context, '#8a7450', 0.6)
    context.set_line_width(1.0)
    context.rectangle(nutLeft + 0.5, top, nutRight - nutLeft - 1, bottom - top)
    context.stroke()


def drawStrings(context, instrument, view, height):
    width = layout.NECK_IMAGE_WIDTH
    strings = layout.stringsTopToBottom(instrument, view)
    instrumentLook = INSTRUMENT_LOOKS[instrument]
    for string, pageY in zip(strings, layout.rowCentres(instrument)):
        thickness, wound = instrumentLook['gauges'][string]
        y = layout.imageY(pageY, height)
        drawStringShadow(context, y, thickness, width, 1.0 if view == 'tab' else 1.6)
        if instrumentLook['strings'] == NYLON:
            drawNylonString(context, y, thickness, width)
        else:
            drawString(context, y, thickness, wound, instrument, view, width)


def drawStringShadow(context, y, thickness, width, strength):
    for spread, alpha in ((6.0, 0.08 * strength), (3.5, 0.14 * strength), (1.5, 0.22 * strength)):
        context.rectangle(0, y + thickness * 0.5 + 1.0 - spread / 2, width, thickness * 0.6 + spread)
        setColour(context, '#000000', alpha)
        context.fill()


def drawString(context, y, thickness, wound, instrument, view, width):
    top = y - thickness / 2
    if not wound:
        stops = PLAIN_STEEL
    else:
        # Bronze reads well on rosewood; on pale maple nickel keeps the strings distinct.
        stops = WOUND_BRONZE if instrument.startswith('guitare') and view == 'tab' else WOUND_NICKEL
    context.set_source(linearGradient(0, top, 0, top + thickness, stops))
    context.rectangle(0, top, width, thickness)
    context.fill()
    if wound:
        drawWindings(context, top, thickness, width)


def drawNylonString(context, y, thickness, width):
    """A smooth, milky string: no winding, a soft sheen along its middle."""
    top = y - thickness / 2
    context.set_source(linearGradient(0, top, 0, top + thickness, NYLON_WHITE))
    context.rectangle(0, top, width, thickness)
    context.fill()


def drawWindings(context, top, thickness, width):
    """Fine slanted ridges of the wrap wire."""
    pitch = 1.6 + thickness * 0.22
    context.save()
    context.rectangle(0, top, width, thickness)
    context.clip()
    context.set_line_width(pitch * 0.38)
    context.set_line_cap(cairo.LINE_CAP_BUTT)
    setColour(context, '#1e1308', 0.4)
    x = -thickness
    while x < width + thickness:
        context.move_to(x, top)
        context.line_to(x + thickness * 0.45, top + thickness)
        x += pitch
    context.stroke()
    context.restore()
