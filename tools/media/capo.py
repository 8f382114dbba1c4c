"""The capo, seen from above as it lies across the strings: a bar with a black rubber pad between
two chrome rims, for the page to lay over the fret it clamps.

Drawn at twice its 30 x 180 box on the page (the fingerboard's height), its shape symmetric and
lit from the side the fret wires are lit from in both views, so the same picture serves both
views unmirrored. The bar fills page x 6 to 24 of its box. Each wire stands 3.5 to 6.5 px right
of its column boundary in both views; placed with its middle 14 px from the middle of the wire of
the fret it clamps, on the nut's side (box left = boundary - 24 in the tablature view, boundary + 4
in the objective view), the bar lies in that fret's column just behind its wire, 3.5 px short of
it, as a capo clamps the strings."""
import math

from canvas import linearGradient, newCanvas, roundedRectangle, savePng, setColour

CAPO_SIZE = (60, 360)
# In picture pixels: the bar, its rims and the rounding of its ends.
BAR_LEFT, BAR_RIGHT = 12, 48
BAR_TOP, BAR_BOTTOM = 2, 358
RIM_WIDTH = 5
END_RADIUS = 8

CHROME_ACROSS = [(0.0, '#5d5d58'), (0.35, '#f4f4f0'), (0.6, '#c3c3bc'), (1.0, '#4f4f4a')]
RUBBER_ACROSS = [(0.0, '#101012'), (0.5, '#36363b'), (1.0, '#101012')]


def drawCapo(folder):
    savePng(drawCapoPicture(), folder, 'capo.png')


def drawCapoPicture():
    surface, context = newCanvas(*CAPO_SIZE)
    width = BAR_RIGHT - BAR_LEFT
    height = BAR_BOTTOM - BAR_TOP
    # The shadow it throws on the board, just around it.
    setColour(context, '#000000', 0.25)
    roundedRectangle(context, BAR_LEFT - 2, BAR_TOP, width + 4, height, END_RADIUS + 2)
    context.fill()
    # The chrome frame, then the rubber pad inside it.
    context.set_source(linearGradient(BAR_LEFT, 0, BAR_RIGHT, 0, CHROME_ACROSS))
    roundedRectangle(context, BAR_LEFT, BAR_TOP, width, height, END_RADIUS)
    context.fill()
    padLeft = BAR_LEFT + RIM_WIDTH
    padWidth = width - 2 * RIM_WIDTH
    context.set_source(linearGradient(padLeft, 0, padLeft + padWidth, 0, RUBBER_ACROSS))
    roundedRectangle(context, padLeft, BAR_TOP + RIM_WIDTH, padWidth, height - 2 * RIM_WIDTH,
                     END_RADIUS - RIM_WIDTH / 2)
    context.fill()
    # The pad's fine ribs, across it.
    setColour(context, '#000000', 0.45)
    context.set_line_width(1.0)
    y = BAR_TOP + RIM_WIDTH + 6
    while y < BAR_BOTTOM - RIM_WIDTH - 5:
        context.move_to(padLeft + 2, y)
        context.line_to(padLeft + padWidth - 2, y)
        y += 6
    context.stroke()
    # A round screw head at the middle of each end of the frame.
    for centreY in (BAR_TOP + END_RADIUS + 1, BAR_BOTTOM - END_RADIUS - 1):
        context.arc((BAR_LEFT + BAR_RIGHT) / 2, centreY, 4, 0, 2 * math.pi)
        context.set_source(linearGradient(BAR_LEFT + 14, 0, BAR_RIGHT - 14, 0, CHROME_ACROSS))
        context.fill()
    return surface
