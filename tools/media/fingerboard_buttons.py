"""Buttons about the fingerboard: the two instruments, the two views, and the reset images of the
string and fret ranges."""
import math

import cairo

import headstock
from canvas import fitDrawing, linearGradient, newCanvas, savePng, setColour
from motifs import fingerboardDiagram
from palette import AMBER, DARK_BROWN, DEEP_ORANGE, INK_BROWN, ORANGE

INSTRUMENT_SIZE = (141, 81)
VIEW_SIZE = (81, 81)
RANGE_SIZE = (121, 61)


def drawFingerboardButtons(folder):
    savePng(drawInstrument(headstock.guitarHeadstock), folder, 'mode-guit.png')
    savePng(drawInstrument(headstock.bassHeadstock), folder, 'mode-bass.png')
    savePng(drawTabView(), folder, 'vue-tab.png')
    savePng(drawObjectiveView(), folder, 'vue-manche.png')
    savePng(drawRange(vertical=True), folder, 'logo-cordes.png')
    savePng(drawRange(vertical=False), folder, 'logo-cases.png')


def drawInstrument(draw):
    surface, context = newCanvas(*INSTRUMENT_SIZE)
    width, height = INSTRUMENT_SIZE
    fitDrawing(context, draw, 2, 2, width - 2, height - 2)
    return surface


def drawTabView():
    """T, A and B stacked, three orange strings running to their right."""
    surface, context = newCanvas(*VIEW_SIZE)
    paintTabView(context)
    return surface


def drawObjectiveView():
    """The tablature picture seen from the other side: mirrored left to right and upside down.

    The finished pixels are turned, not the drawing: the rasteriser's edges are not symmetric."""
    surface, context = newCanvas(*VIEW_SIZE)
    width, height = VIEW_SIZE
    context.translate(width, height)
    context.scale(-1, -1)
    context.set_source_surface(drawTabView(), 0, 0)
    context.get_source().set_filter(cairo.FILTER_NEAREST)
    context.paint()
    return surface


def paintTabView(context):
    context.set_line_cap(cairo.LINE_CAP_ROUND)
    for row in (20.5, 40.5, 60.5):
        context.move_to(34, row)
        context.line_to(74, row)
    context.set_line_width(6.4)
    setColour(context, INK_BROWN)
    context.stroke_preserve()
    context.set_line_width(3.6)
    context.set_source(linearGradient(34, 0, 74, 0, [(0.0, DEEP_ORANGE), (1.0, AMBER)]))
    context.stroke()
    context.select_font_face('Noto Sans', cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    context.set_font_size(23)
    for letter, row in (('T', 20.5), ('A', 40.5), ('B', 60.5)):
        extents = context.text_extents(letter)
        context.move_to(17 - extents.x_bearing - extents.width / 2, row - extents.y_bearing - extents.height / 2)
        context.text_path(letter)
    setColour(context, DARK_BROWN)
    context.fill()


def drawRange(vertical):
    """A stretch of fingerboard crossed by a double-headed arrow: across the strings or along the frets."""
    surface, context = newCanvas(*RANGE_SIZE)
    fingerboardDiagram(context, 6, 8, 109, 45, strings=6, frets=4, line=1.3, dots=(1, 3))
    if vertical:
        doubleArrow(context, 60.5, 4, 60.5, 57)
    else:
        doubleArrow(context, 4, 30.5, 117, 30.5)
    return surface


def doubleArrow(context, x0, y0, x1, y1):
    length = math.hypot(x1 - x0, y1 - y0)
    angle = math.atan2(y1 - y0, x1 - x0)
    head, shaft, wing = 13.0, 5.0, 9.0
    context.save()
    context.translate(x0, y0)
    context.rotate(angle)
    context.move_to(0, 0)
    context.line_to(head, -wing)
    context.line_to(head, -shaft / 2)
    context.line_to(length - head, -shaft / 2)
    context.line_to(length - head, -wing)
    context.line_to(length, 0)
    context.line_to(length - head, wing)
    context.line_to(length - head, shaft / 2)
    context.line_to(head, shaft / 2)
    context.line_to(head, wing)
    context.close_path()
    context.restore()
    context.set_line_join(cairo.LINE_JOIN_ROUND)
    context.set_line_width(2.6)
    setColour(context, INK_BROWN)
    context.stroke_preserve()
    context.set_source(linearGradient(x0, y0, x1, y1, [(0.0, DEEP_ORANGE), (0.5, ORANGE), (1.0, DEEP_ORANGE)]))
    context.fill()
