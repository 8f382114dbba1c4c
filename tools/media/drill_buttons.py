"""The icon-only drills beside "name the note", in the square switches' style (orange shapes
outlined in dark brown): the ear drill, headphones and the note they play."""
import math

import cairo

from canvas import fitPathInto, glyphBuilder, newCanvas, roundedRectangle, savePng, setColour
from palette import DARK_BROWN, ORANGE
from symbol_buttons import EIGHTH_NOTE, MUSIC_FONT, SQUARE, fillOutlined, orangeFill


def drawDrillButtons(folder):
    savePng(drawEar(), folder, 'mode-ecoute.png')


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
