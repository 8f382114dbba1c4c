"""Headstocks seen from the front, lying on their side: a short stretch of neck on the left, the
nut, then the head with its tuners. Drawn in a 141 x 81 box; callers transform to place them."""
import math

import cairo

from canvas import linearGradient, radialGradient, setColour
from palette import INK_BROWN, NECK_WOOD

GUITAR_FACE = [(0.0, '#fff176'), (0.5, '#ffd54f'), (1.0, '#f5b400')]
BASS_FACE = [(0.0, '#ffc26b'), (0.5, '#ff9800'), (1.0, '#e06f00')]
CHROME = [(0.0, '#ffffff'), (0.45, '#d6d6d0'), (1.0, '#8d8d86')]
NUT_X = 38.0
NECK_TOP, NECK_BOTTOM = 29.0, 52.0


def outline(context, width=2.2):
    context.set_line_join(cairo.LINE_JOIN_ROUND)
    context.set_line_width(width)
    setColour(context, INK_BROWN)
    context.stroke()


def neckStub(context, strings, length):
    """The end of the neck before the nut, with frets at decreasing spacing away from it."""
    start = NUT_X - length
    context.rectangle(start, NECK_TOP, length, NECK_BOTTOM - NECK_TOP)
    context.set_source(linearGradient(0, NECK_TOP, 0, NECK_BOTTOM, NECK_WOOD))
    context.fill_preserve()
    outline(context, 1.8)
    fretX, spacing = NUT_X - 18, 30.0
    context.set_line_width(1.6)
    setColour(context, '#d9d9d2')
    while fretX > start + 2:
        context.move_to(fretX, NECK_TOP)
        context.line_to(fretX, NECK_BOTTOM)
        fretX -= spacing
        spacing *= 0.944
    context.stroke()
    return [NECK_TOP + (NECK_BOTTOM - NECK_TOP) * (index + 0.5) / strings for index in range(strings)]


def nut(context):
    context.rectangle(NUT_X - 1, NECK_TOP - 1, 4, NECK_BOTTOM - NECK_TOP + 2)
    setColour(context, '#fffaf0')
    context.fill_preserve()
    outline(context, 1.2)


def tunerKey(context, x, y, side, length, width):
    """A shaft leaving the head at (x, y) and its button, up (side -1) or down (side 1)."""
    shaftEnd = y + side * length * 0.45
    context.rectangle(x - 1.6, min(y, shaftEnd), 3.2, abs(shaftEnd - y))
    setColour(context, '#b9b9b2')
    context.fill_preserve()
    outline(context, 1.0)
    centreY = y + side * length * 0.72
    context.save()
    context.translate(x, centreY)
    context.scale(width / 2, length * 0.3)
    context.arc(0, 0, 1, 0, 2 * math.pi)
    context.restore()
    context.set_source(linearGradient(x - width / 2, 0, x + width / 2, 0, CHROME))
    context.fill_preserve()
    outline(context, 1.4)


def post(context, x, y, radius):
    context.arc(x, y, radius, 0, 2 * math.pi)
    context.set_source(radialGradient(x, y, 0, radius, CHROME, fx=x - radius * 0.4, fy=y - radius * 0.4))
    context.fill_preserve()
    outline(context, 1.2)


def strings(context, starts, ends, neckStart):
    context.set_line_width(1.1)
    setColour(context, '#fdfdf8')
    for (startY, (endX, endY)) in zip(starts, ends):
        context.move_to(neckStart, startY)
        context.line_to(NUT_X + 1, startY)
        context.line_to(endX, endY)
    context.stroke()


def guitarHeadstock(context, neckLength=36):
    """Three tuners a side on a flared, yellow face with an open-book top."""
    upper = [(62, 23), (84, 21), (106, 19)]
    lower = [(62, 58), (84, 60), (106, 62)]
    for x, y in upper:
        tunerKey(context, x, y - 5, -1, 18, 12)
    for x, y in lower:
        tunerKey(context, x, y + 5, 1, 18, 12)
    context.new_path()
    context.move_to(NUT_X, NECK_TOP)
    context.curve_to(46, 26, 52, 19, 64, 17)
    context.line_to(124, 12)
    context.curve_to(130, 11.5, 133, 14, 134, 18)
    context.curve_to(135, 28, 130, 34, 128, 40.5)
    context.curve_to(130, 47, 135, 53, 134, 63)
    context.curve_to(133, 67, 130, 69.5, 124, 69)
    context.line_to(64, 64)
    context.curve_to(52, 62, 46, 55, NUT_X, NECK_BOTTOM)
    context.close_path()
    context.set_source(linearGradient(0, 12, 0, 69, GUITAR_FACE))
    context.fill_preserve()
    outline(context)
    starts = neckStub(context, 6, neckLength)
    # The three upper strings go to the upper posts, the nearest post taking the innermost string.
    strings(context, starts, [upper[2], upper[1], upper[0], lower[0], lower[1], lower[2]], NUT_X - neckLength)
    for x, y in upper + lower:
        post(context, x, y, 3.6)
    nut(context)


def bassHeadstock(context, neckLength=36):
    """Four tuners in line along the upper edge, an orange face."""
    posts = [(60, 22), (80, 20), (100, 18), (120, 16)]
    for x, y in posts:
        tunerKey(context, x, y - 6, -1, 16, 17)
    context.new_path()
    context.move_to(NUT_X, NECK_TOP)
    context.curve_to(44, 22, 50, 12, 66, 11)
    context.line_to(126, 7)
    context.curve_to(138, 6, 140, 18, 134, 26)
    context.curve_to(124, 40, 112, 44, 96, 48)
    context.curve_to(76, 54, 60, 60, 50, 58)
    context.curve_to(44, 56, 42, 54, NUT_X, NECK_BOTTOM)
    context.close_path()
    context.set_source(linearGradient(0, 6, 0, 60, BASS_FACE))
    context.fill_preserve()
    outline(context)
    starts = neckStub(context, 4, neckLength)
    strings(context, starts, posts[::-1], NUT_X - neckLength)
    for x, y in posts:
        post(context, x, y, 4.2)
    nut(context)
