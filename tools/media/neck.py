"""The four fingerboard backgrounds: guitar and bass, tablature view (dark wood, nut on the left)
and objective view (light wood, nut on the right, lowest string on top)."""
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
]

# Thickness in picture pixels and whether the string is wound, by string number.
STRING_GAUGES = {
    'guitare': {1: (2.6, False), 2: (3.2, False), 3: (4.4, True), 4: (5.2, True), 5: (6.2, True), 6: (7.2, True)},
    'basse': {1: (6.0, True), 2: (7.4, True), 3: (8.8, True), 4: (10.2, True)},
}

# Page y of the bass board's edges, narrower than the 180-pixel grid; the guitar board fills the whole picture.
BASS_BOARD_EDGES = (12.0, 168.0)

SINGLE_DOT_FRETS = [3, 5, 7, 9, 15, 17]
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
BONE = [(0.0, '#cdbb95'), (0.2, '#f6eedc'), (0.6, '#fffaf0'), (1.0, '#d9c7a2')]


def drawNecks(folder):
    for name, instrument, view, height in NECKS:
        surface = drawNeck(instrument, view, height)
        savePng(surface, folder, name)


def drawNeck(instrument, view, height):
    width = layout.NECK_IMAGE_WIDTH
    surface, context = newCanvas(width, height)
    look = LOOKS[view]
    if instrument == 'guitare':
        top, bottom = 0.0, float(height)
    else:
        top, bottom = (layout.imageY(edge, height) for edge in BASS_BOARD_EDGES)
    nutLeft, nutRight = nutSpan(view)
    seed = sum(ord(char) for char in instrument + view)

    context.save()
    neckOutline(context, view, width, top, bottom)
    context.clip()
    if view == 'tab':
        wood.paintWood(context, look['headstock'], 0, top, nutLeft, bottom, seed + 1)
        wood.paintWood(context, look['board'], nutRight, top, width, bottom, seed)
    else:
        wood.paintWood(context, look['board'], 0, top, nutLeft, bottom, seed)
        wood.paintWood(context, look['headstock'], nutRight, top, width, bottom, seed + 1)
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
    # Double dot at 12: between the two outer pairs of strings.
    if instrument == 'guitare':
        pairY = [(rows[1] + rows[2]) / 2, (rows[3] + rows[4]) / 2]
    else:
        pairY = [(rows[0] + rows[1]) / 2, (rows[2] + rows[3]) / 2]
    radius = 12.0 if instrument == 'guitare' else 13.0
    for fret in SINGLE_DOT_FRETS:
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
    for string, pageY in zip(strings, layout.rowCentres(instrument)):
        thickness, wound = STRING_GAUGES[instrument][string]
        y = layout.imageY(pageY, height)
        drawStringShadow(context, y, thickness, width, 1.0 if view == 'tab' else 1.6)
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
        stops = WOUND_BRONZE if instrument == 'guitare' and view == 'tab' else WOUND_NICKEL
    context.set_source(linearGradient(0, top, 0, top + thickness, stops))
    context.rectangle(0, top, width, thickness)
    context.fill()
    if wound:
        drawWindings(context, top, thickness, width)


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
