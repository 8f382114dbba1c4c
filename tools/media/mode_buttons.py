"""The practice-mode buttons: a magnifying glass over a fingerboard, with a gear (free
exploration and settings) or inside a laurel wreath (the score game); and, for the drill
"name the note", a fingerboard with one position marked in blue beside a question mark."""
import math

import cairo

from canvas import fitPathInto, glyphBuilder, newCanvas, radialGradient, savePng, setColour
from motifs import fingerboardDiagram, gear, laurelBranch, magnifier
from palette import AMBER, DARK_BROWN, DARK_GEAR_BLUE, PALE_YELLOW
from symbol_buttons import LETTER_FONT, fillOutlined, orangeFill

MODE_SIZE = (151, 121)
# Shown 22 px high in a short box under the settings, so drawn wide and bold.
NAME_MODE_SIZE = (161, 81)


def drawModeButtons(folder):
    savePng(drawModeLibre(), folder, 'mode-libre.png')
    savePng(drawModeScore(), folder, 'mode-score.png')
    savePng(drawModeNommer(), folder, 'mode-nommer.png')


def magnifiedFingerboard(context, x, y, width, height, lensX, lensY, lensRadius, line, zoom=1.7):
    """The fingerboard, and the lens showing it enlarged around the lens centre."""

    def board(ctx):
        fingerboardDiagram(ctx, x, y, width, height, strings=6, frets=4, line=line, dots=(2,))

    board(context)
    magnifier(context, lensX, lensY, lensRadius, line=line, lensContent=board, zoom=zoom)


def drawModeLibre():
    surface, context = newCanvas(*MODE_SIZE)
    magnifiedFingerboard(context, 6, 22, 118, 52, 80, 50, 27, line=1.6)
    gear(context, 32, 92, 21, teeth=9, line=1.6)
    return surface


def drawModeScore():
    surface, context = newCanvas(*MODE_SIZE)
    for side in (-1, 1):
        laurelBranch(context, 75.5, 58, 52, side, leaves=6, line=1.4)
    magnifiedFingerboard(context, 30, 33, 90, 40, 82, 53, 21, line=1.4)
    return surface


def drawModeNommer():
    surface, context = newCanvas(*NAME_MODE_SIZE)
    left, top, width, height = 4, 10, 104, 62
    fingerboardDiagram(context, left, top, width, height, strings=5, frets=3, line=2.2, dots=())
    # The asked position: a blue dot glowing on the middle string, second fret.
    nutWidth = width * 0.06
    fretStep = (width - nutWidth) / 3
    askedX = left + nutWidth + fretStep * 1.5
    askedY = top + height * 2.5 / 5
    context.arc(askedX, askedY, 15, 0, 2 * math.pi)
    context.set_source(radialGradient(askedX, askedY, 6, 15, [(0.0, '#8fc0f5', 0.9), (1.0, '#3d7cc9', 0.0)]))
    context.fill()
    context.arc(askedX, askedY, 9, 0, 2 * math.pi)
    context.set_source(radialGradient(askedX, askedY, 0, 9, [(0.0, '#cfe4ff'), (0.55, '#3d7cc9'), (1.0, DARK_GEAR_BLUE)],
                                      fx=askedX - 3, fy=askedY - 3))
    context.fill_preserve()
    context.set_line_width(2.2)
    setColour(context, '#e3efff')
    context.stroke()
    # Its name asked: a question mark on a pale round tag.
    tagX, tagY, tagRadius = 130, 41, 28
    context.arc(tagX, tagY, tagRadius, 0, 2 * math.pi)
    context.set_source(radialGradient(tagX, tagY, 0, tagRadius, [(0.0, PALE_YELLOW), (1.0, AMBER)],
                                      fx=tagX - 8, fy=tagY - 8))
    context.fill_preserve()
    context.set_line_width(3.0)
    setColour(context, DARK_BROWN)
    context.stroke()
    fitPathInto(context, glyphBuilder('?', LETTER_FONT, cairo.FONT_WEIGHT_BOLD), tagX - 14, tagY - 20, tagX + 14, tagY + 21)
    fillOutlined(context, orangeFill(tagY - 20, tagY + 21), line=3.4)
    return surface
