"""The wordmark: "Toquelin" in brown with small pearl inlays, over a thin orange string."""
import math

import cairo

from canvas import linearGradient, newCanvas, radialGradient, savePng, setColour
from palette import AMBER, DEEP_ORANGE, INK_BROWN, ORANGE

LOGO_SIZE = (601, 81)
WORDMARK = 'Toquelin'
FONT = ('URW Bookman', cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
FONT_SIZE = 76
TRACKING = 7
BASELINE = 61
STRING_ROW = 73
INLAY_RADIUS = 3.6
LETTERING = [(0.0, '#a0561c'), (0.55, '#7a3f12'), (1.0, '#4e2a0c')]


def drawLogo(folder):
    surface, context = newCanvas(*LOGO_SIZE)
    drawString(context)
    glyphs = layOutLetters(context)
    drawLettering(context, glyphs)
    for x, y in inlayPlaces(glyphs):
        drawInlay(context, x, y)
    savePng(surface, folder, 'logo.png')


def layOutLetters(context):
    """Each letter's left point on the baseline, with extra spacing, the word centred."""
    context.select_font_face(*FONT)
    context.set_font_size(FONT_SIZE)
    advances = [context.text_extents(letter).x_advance for letter in WORDMARK]
    total = sum(advances) + TRACKING * (len(WORDMARK) - 1)
    x = (LOGO_SIZE[0] - total) / 2
    glyphs = []
    for letter, advance in zip(WORDMARK, advances):
        glyphs.append((letter, x))
        x += advance + TRACKING
    return glyphs


def lettersPath(context, glyphs):
    context.select_font_face(*FONT)
    context.set_font_size(FONT_SIZE)
    context.new_path()
    for letter, x in glyphs:
        context.move_to(x, BASELINE)
        context.text_path(letter)


def drawLettering(context, glyphs):
    # A soft drop shadow, then the outline and the fill.
    context.save()
    context.translate(1.5, 2.5)
    lettersPath(context, glyphs)
    context.restore()
    setColour(context, '#000000', 0.18)
    context.fill()
    lettersPath(context, glyphs)
    context.set_line_join(cairo.LINE_JOIN_ROUND)
    context.set_line_width(2.0)
    setColour(context, INK_BROWN)
    context.stroke_preserve()
    context.set_source(linearGradient(0, BASELINE - 52, 0, BASELINE + 14, LETTERING))
    context.fill()


def inlayPlaces(glyphs):
    """One inlay in each letter, where a disc a little larger than the inlay lies wholly in the ink."""
    surface, context = newCanvas(*LOGO_SIZE)
    lettersPath(context, glyphs)
    context.fill()
    surface.flush()
    data, stride = surface.get_data(), surface.get_stride()

    def inked(x, y):
        return 0 <= x < LOGO_SIZE[0] and 0 <= y < LOGO_SIZE[1] and data[y * stride + x * 4 + 3] == 255

    def fits(cx, cy, radius):
        reach = int(math.ceil(radius))
        return all(inked(cx + dx, cy + dy) for dx in range(-reach, reach + 1) for dy in range(-reach, reach + 1)
                   if dx * dx + dy * dy <= radius * radius)

    places = []
    bounds = [x for _, x in glyphs] + [LOGO_SIZE[0]]
    # All inlays near one height, like the markers along a neck.
    middle = BASELINE - 21
    for index in range(len(glyphs)):
        candidates = [(abs(y - middle), abs(x - bounds[index] - 12), x, y)
                      for y in range(middle - 4, middle + 5)
                      for x in range(int(bounds[index]), int(bounds[index + 1]))
                      if fits(x, y, INLAY_RADIUS + 1.6)]
        if candidates:
            _, _, x, y = min(candidates)
            places.append((x + 0.5, y + 0.5))
    return places


def drawInlay(context, x, y):
    context.arc(x, y, INLAY_RADIUS, 0, 2 * math.pi)
    context.set_source(radialGradient(x, y, 0, INLAY_RADIUS, [(0.0, '#ffffff'), (0.6, '#fbf3df'), (1.0, '#e3cfa5')],
                                      fx=x - 1.2, fy=y - 1.2))
    context.fill()


def drawString(context):
    """The thin orange line under the word, fading at both ends."""
    width = LOGO_SIZE[0]
    context.rectangle(6, STRING_ROW - 1.5, width - 12, 3)
    context.set_source(linearGradient(6, 0, width - 6, 0, [
        (0.0, ORANGE, 0.0), (0.08, DEEP_ORANGE, 1.0), (0.5, ORANGE, 1.0), (0.92, DEEP_ORANGE, 1.0), (1.0, AMBER, 0.0)]))
    context.fill()
