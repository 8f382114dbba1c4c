"""The two icon-only drills beside "name the note", in the square switches' style (orange shapes
outlined in dark brown): the interval drill, two notes on a staff with the leap between them; the
ear drill, headphones and the note they play."""
import math

import cairo

from canvas import fitPathInto, glyphBuilder, newCanvas, roundedRectangle, savePng, setColour
from palette import DARK_BROWN, ORANGE
from symbol_buttons import EIGHTH_NOTE, MUSIC_FONT, SQUARE, fillOutlined, orangeFill


def drawDrillButtons(folder):
    savePng(drawIntervals(), folder, 'mode-intervalles.png')
    savePng(drawEar(), folder, 'mode-ecoute.png')


def noteHead(context, cx, cy):
    """A tilted oval head, as the staff draws them."""
    context.save()
    context.translate(cx, cy)
    context.rotate(-0.35)
    context.scale(1.0, 0.74)
    context.arc(0, 0, 9.5, 0, 2 * math.pi)
    context.restore()
    fillOutlined(context, orangeFill(cy - 7, cy + 7), line=2.6)


def drawIntervals():
    """Three staff lines, a low note at the left, a high one at the right, and the arrow of the
    leap between them."""
    surface, context = newCanvas(*SQUARE)
    context.set_line_width(2.0)
    setColour(context, DARK_BROWN)
    for y in (22, 32, 42):
        context.move_to(3, y)
        context.line_to(58, y)
    context.stroke()
    noteHead(context, 15, 47)
    noteHead(context, 46, 17)
    context.set_line_cap(cairo.LINE_CAP_ROUND)
    context.set_line_join(cairo.LINE_JOIN_ROUND)
    # The arrow, from under the high note's level up to it.
    context.move_to(27, 48)
    context.line_to(27, 24)
    for width, colour in ((6.4, DARK_BROWN), (3.0, ORANGE)):
        context.set_line_width(width)
        setColour(context, colour)
        context.stroke_preserve()
    context.new_path()
    context.move_to(19, 26)
    context.line_to(27, 13)
    context.line_to(35, 26)
    context.close_path()
    fillOutlined(context, orangeFill(13, 26), line=2.2)
    return surface


def drawEar():
    """Headphones, listening to a note."""
    surface, context = newCanvas(*SQUARE)
    context.set_line_cap(cairo.LINE_CAP_ROUND)
    # The band over the head.
    context.arc(30.5, 34, 21, math.pi, 2 * math.pi)
    for width, colour in ((8.0, DARK_BROWN), (4.2, ORANGE)):
        context.set_line_width(width)
        setColour(context, colour)
        context.stroke_preserve()
    context.new_path()
    # The two ear cups.
    for left in (4, 46):
        roundedRectangle(context, left, 30, 11, 22, 4.5)
        fillOutlined(context, orangeFill(30, 52), line=2.6)
    fitPathInto(context, glyphBuilder(EIGHTH_NOTE, MUSIC_FONT), 21, 27, 40, 55)
    fillOutlined(context, orangeFill(27, 55), line=2.2)
    return surface
