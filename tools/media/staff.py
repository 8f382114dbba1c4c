"""The staff backgrounds, note head, accidentals, octava sign and ledger lines.

The page places these pictures at fixed pixel offsets, so every line and glyph sits on the exact
row the note tables count on: staff lines at 120 to 240, one diatonic step every 15 px.
"""
import cairo

from canvas import fitPathInto, glyphBuilder, newCanvas, savePng, setColour
from palette import CLEF_GREY, NOTE_BROWN, STAFF_BLUE

MUSIC_FONT = 'Noto Music'
STAFF_SIZE = (191, 360)
STAFF_LINE_ROWS = [120, 150, 180, 210, 240]
STAFF_LINE_LEFT = 10
STAFF_LINE_LENGTH = 170
LINE_THICKNESS = 3
# The font's em is four staff spaces; its clefs stand on the bottom line.
CLEF_FONT_SIZE = 120
CLEF_LEFT = 16
# The G clef with its 8 below stands on the bottom line, its curl round the G line (210); the
# ukulele's, which sounds as written, has no 8.
TREBLE_CLEF_8 = '\U0001D120'
TREBLE_CLEF = '\U0001D11E'
TREBLE_BASELINE = 240.5
# The F clef's dots must straddle the F line (150), which puts its baseline higher. The font's own
# F clef with 8 squeezes the 8 between the lines, so the G clef's 8 is borrowed and hung below.
BASS_CLEF = '\U0001D122'
BASS_BASELINE = 227.5
BORROWED_EIGHT_TOP = 244
BORROWED_EIGHT_SHIFT = (-8.5, -46)

HEAD_SIZE = (51, 31)
HEAD_BOX = (6, 1, 44, 29)
NOTEHEAD_BLACK = '\U0001D158'

ACCIDENTAL_SIZE = (21, 71)

# The octave signs: lettering in a box, then a dashed line ending in a short hook towards the
# notes it covers. 8va and 15ma stand at the top of the staff area (placed at top 0), hooked down
# over the highest heads; 8vb at its foot (placed at top 289), hooked up, its lettering from
# area row 334, under the lowest head it serves (at 300, ending at 330).
OCTAVA_SIZE = (121, 71)
OCTAVA_LINE_END = 110
OCTAVE_SIGNS = {
    'octave.png': {'figure': '8', 'letters': 'va', 'letteringBox': (10, 31, 58, 54), 'lineRow': 50, 'lineStart': 64,
                   'hookEndRow': 60},
    'octave-15ma.png': {'figure': '15', 'letters': 'ma', 'letteringBox': (10, 31, 74, 54), 'lineRow': 50,
                        'lineStart': 80, 'hookEndRow': 60},
    'octave-8vb.png': {'figure': '8', 'letters': 'vb', 'letteringBox': (10, 45, 58, 68), 'lineRow': 45,
                       'lineStart': 64, 'hookEndRow': 35},
}

LEDGER_SIZE = (71, 121)
LEDGER_LEFT = 11
LEDGER_LENGTH = 58
LEDGER_ROWS = {
    'ligne_inf1.png': [30], 'ligne_inf2.png': [30, 60], 'ligne_inf3.png': [30, 60, 90],
    'ligne_sup1.png': [89], 'ligne_sup2.png': [59, 89], 'ligne_sup3.png': [29, 59, 89],
}


def drawStaffPictures(folder):
    savePng(drawStaff(drawTrebleClef), folder, 'portee-g-360.png')
    savePng(drawStaff(drawBassClef), folder, 'portee-f-360.png')
    savePng(drawStaff(drawPlainTrebleClef), folder, 'portee-g-ukulele-360.png')
    savePng(drawHead(), folder, 'head.png')
    savePng(drawSharp(), folder, 'alt_sharp.png')
    savePng(drawFlat(), folder, 'alt_flat.png')
    for name, sign in OCTAVE_SIGNS.items():
        savePng(drawOctaveSign(**sign), folder, name)
    for name, rows in LEDGER_ROWS.items():
        savePng(drawLedgerLines(rows), folder, name)


def horizontalLine(context, left, length, row):
    """A line of LINE_THICKNESS whole pixels whose middle pixel row is `row`."""
    context.rectangle(left, row - LINE_THICKNESS // 2, length, LINE_THICKNESS)
    context.fill()


def drawStaff(drawClef):
    surface, context = newCanvas(*STAFF_SIZE)
    setColour(context, STAFF_BLUE)
    for row in STAFF_LINE_ROWS:
        horizontalLine(context, STAFF_LINE_LEFT, STAFF_LINE_LENGTH, row)
    setColour(context, CLEF_GREY)
    context.select_font_face(MUSIC_FONT)
    context.set_font_size(CLEF_FONT_SIZE)
    drawClef(context)
    return surface


def drawTrebleClef(context):
    context.move_to(CLEF_LEFT, TREBLE_BASELINE)
    context.show_text(TREBLE_CLEF_8)


def drawPlainTrebleClef(context):
    context.move_to(CLEF_LEFT, TREBLE_BASELINE)
    context.show_text(TREBLE_CLEF)


def drawBassClef(context):
    context.move_to(CLEF_LEFT, BASS_BASELINE)
    context.show_text(BASS_CLEF)
    shiftX, shiftY = BORROWED_EIGHT_SHIFT
    context.save()
    context.rectangle(0, BORROWED_EIGHT_TOP, STAFF_SIZE[0], STAFF_SIZE[1] - BORROWED_EIGHT_TOP)
    context.clip()
    context.move_to(CLEF_LEFT + shiftX, TREBLE_BASELINE + shiftY)
    context.show_text(TREBLE_CLEF_8)
    context.restore()


def drawHead():
    surface, context = newCanvas(*HEAD_SIZE)
    left, top, right, bottom = HEAD_BOX
    # Inset a little so the edge pixels are partly covered and nothing spills past the box.
    fitPathInto(context, glyphBuilder(NOTEHEAD_BLACK, MUSIC_FONT), left + 0.2, top + 0.2, right + 0.8, bottom + 0.8,
                keepAspect=False)
    setColour(context, NOTE_BROWN)
    context.fill()
    return surface


def drawSharp():
    """Two thin stems, the left one set lower, crossed by two thick beams rising to the right."""
    surface, context = newCanvas(*ACCIDENTAL_SIZE)
    setColour(context, NOTE_BROWN)
    stemWidth = 2.4
    context.rectangle(5.8, 10.6, stemWidth, 53.9 - 10.6)
    context.rectangle(12.8, 8.1, stemWidth, 51.4 - 8.1)
    context.fill()
    beamThickness = 4.6
    rise = 4.0
    for middle in (23.6, 38.4):
        context.move_to(2.5, middle + rise / 2 - beamThickness / 2)
        context.line_to(18.5, middle - rise / 2 - beamThickness / 2)
        context.line_to(18.5, middle - rise / 2 + beamThickness / 2)
        context.line_to(2.5, middle + rise / 2 + beamThickness / 2)
        context.close_path()
    context.fill()
    return surface


def drawFlat():
    """A stem from the top row and a bowl, thin above and full at its lower right."""
    surface, context = newCanvas(*ACCIDENTAL_SIZE)
    setColour(context, NOTE_BROWN)
    stemLeft, stemRight = 3.6, 6.6
    bottom = 44.9
    context.rectangle(stemLeft, 0.0, stemRight - stemLeft, bottom)
    context.fill()
    # Outer edge of the bowl, then its counter, closing on the stem.
    context.move_to(stemRight, 27.5)
    context.curve_to(9.0, 23.2, 12.6, 21.1, 15.2, 21.1)
    context.curve_to(19.0, 21.1, 20.2, 25.6, 18.2, 30.4)
    context.curve_to(16.2, 35.2, 11.0, 40.0, stemRight, bottom)
    context.line_to(stemLeft, bottom)
    context.line_to(stemLeft, 40.0)
    context.line_to(stemRight, 40.0)
    context.curve_to(10.6, 36.6, 14.0, 32.4, 14.0, 28.2)
    context.curve_to(14.0, 25.4, 12.4, 24.6, 10.8, 25.0)
    context.curve_to(9.2, 25.4, 7.8, 26.8, stemRight, 29.0)
    context.close_path()
    context.set_fill_rule(cairo.FILL_RULE_WINDING)
    context.fill()
    return surface


def drawOctaveSign(figure, letters, letteringBox, lineRow, lineStart, hookEndRow):
    """The figure and its letters in bold italics, then a dashed line that turns in a short hook."""
    surface, context = newCanvas(*OCTAVA_SIZE)
    setColour(context, NOTE_BROWN)
    left, top, right, bottom = letteringBox

    def lettering(ctx):
        ctx.select_font_face('Noto Serif', cairo.FONT_SLANT_ITALIC, cairo.FONT_WEIGHT_BOLD)
        ctx.set_font_size(100)
        ctx.move_to(0, 0)
        ctx.text_path(figure)
        ctx.set_font_size(68)
        ctx.rel_move_to(2, 0)
        ctx.text_path(letters)

    fitPathInto(context, lettering, left + 0.2, top + 0.2, right + 0.8, bottom + 0.8, keepAspect=False)
    context.fill()
    x = lineStart
    dash, gap = 6, 4
    while x + dash < OCTAVA_LINE_END - 1:
        context.rectangle(x, lineRow, dash, 2)
        x += dash + gap
    context.rectangle(x, lineRow, OCTAVA_LINE_END + 1 - x, 2)
    hookTop, hookBottom = sorted((lineRow, hookEndRow))
    context.rectangle(OCTAVA_LINE_END - 1, hookTop, 2, hookBottom + 1 - hookTop)
    context.fill()
    return surface


def drawLedgerLines(rows):
    surface, context = newCanvas(*LEDGER_SIZE)
    setColour(context, STAFF_BLUE)
    for row in rows:
        horizontalLine(context, LEDGER_LEFT, LEDGER_LENGTH, row)
    return surface
