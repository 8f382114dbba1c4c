"""The help document's chart of octave numbers.

One vertical scale of staff positions runs through the whole chart, so each octave is a horizontal
band: octave n spans from its C up to its B. Both instruments are written an octave above their
sound, on clefs marked with a small 8, exactly as the program's staff shows them. On that scale a
grand staff shows each C from do1 to do5, a bass staff the bass's open strings, and a treble
staff the guitar's open strings."""
import math

import cairo

from canvas import fitPathInto, glyphBuilder, newCanvas, roundedRectangle, savePng, setColour
from palette import CLEF_GREY, INK_BROWN, STAFF_BLUE

CHART_SIZE = (721, 381)
WHOLE_NOTE = '\U0001D15D'
NOTE_INK = '#22140a'
MUSIC_FONT = 'Noto Music'
TEXT_FONT = 'DejaVu Sans'

LETTERS = 'CDEFGAB'
LATIN = {'C': 'do', 'D': 'ré', 'E': 'mi', 'F': 'fa', 'G': 'sol', 'A': 'la', 'B': 'si'}
STEP = 9  # half a staff space
SPACE = 2 * STEP
TOP_POSITION = 41.5  # just above B5, the top of band 5
TOP_Y = 6.5

# Bands from octave 1 (red, at the bottom) to octave 5 (yellow-green, at the top).
BAND_COLOURS = {1: '#ef6a5a', 2: '#ff9a57', 3: '#ffc54d', 4: '#ffe65c', 5: '#c8e06a'}
BAND_LABEL_COLOURS = {1: '#b8392b', 2: '#cc5f16', 3: '#b7800a', 4: '#a88f00', 5: '#6e8c14'}

# Staff lines, by the sounding pitch each line stands for under its 8-below clef.
TREBLE_LINES = ['E3', 'G3', 'B3', 'D4', 'F4']
BASS_LINES = ['G1', 'B1', 'D2', 'F2', 'A2']

OCTAVE_CS = ['C1', 'C2', 'C3', 'C4', 'C5']
BASS_OPEN_STRINGS = ['E1', 'A1', 'D2', 'G2']
GUITAR_OPEN_STRINGS = ['E2', 'A2', 'D3', 'G3', 'B3', 'E4']

BAND_BOTTOM_Y = 331
NAMES_ROW = 349
TITLES_ROW = 372

# Columns: (left, right) of each staff; the band numbers stand left of them all.
BAND_NUMBER_X = 20
GRAND_STAFF = (36, 268)
BASS_STAFF = (280, 446)
TREBLE_STAFF = (458, 716)
CLEF_ROOM = 40
LEDGER_LENGTH = 34


def drawOctaveChart(folder):
    surface, context = newCanvas(*CHART_SIZE)
    drawBands(context)
    drawGrandStaff(context)
    drawSingleStaff(context, BASS_STAFF, BASS_LINES, drawBassClef, BASS_OPEN_STRINGS, 'Basse, cordes à vide')
    drawSingleStaff(context, TREBLE_STAFF, TREBLE_LINES, drawTrebleClef, GUITAR_OPEN_STRINGS,
                    'Guitare, cordes à vide')
    savePng(surface, folder, 'explain-octave.png')


def position(pitch):
    """Diatonic number: 7 per octave plus the letter, so one step per line or space."""
    return 7 * int(pitch[1:]) + LETTERS.index(pitch[0])


def rowOf(diatonic):
    return TOP_Y + (TOP_POSITION - diatonic) * STEP


def drawBands(context):
    width = CHART_SIZE[0]
    context.save()
    roundedRectangle(context, 0, rowOf(TOP_POSITION), width, BAND_BOTTOM_Y - rowOf(TOP_POSITION), 12)
    context.clip()
    for octave, colour in BAND_COLOURS.items():
        top = rowOf(7 * octave + 6.5)
        bottom = BAND_BOTTOM_Y if octave == 1 else rowOf(7 * octave - 0.5)
        context.rectangle(0, top, width, bottom - top)
        setColour(context, colour, 0.5)
        context.fill()
        context.arc(BAND_NUMBER_X, (top + bottom) / 2, 13, 0, 2 * math.pi)
        setColour(context, BAND_LABEL_COLOURS[octave])
        context.fill()
        centredText(context, str(octave), BAND_NUMBER_X, (top + bottom) / 2, 15, '#ffffff', bold=True, middle=True)
    context.restore()


def centredText(context, text, x, y, size, colour, bold=False, middle=False):
    context.select_font_face(TEXT_FONT, cairo.FONT_SLANT_NORMAL,
                             cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    context.set_font_size(size)
    extents = context.text_extents(text)
    baseline = y - extents.y_bearing - extents.height / 2 if middle else y
    context.move_to(x - extents.x_bearing - extents.width / 2, baseline)
    setColour(context, colour)
    context.show_text(text)


def title(context, text, x):
    centredText(context, text, x, TITLES_ROW, 13, INK_BROWN, bold=True)


def staffLines(context, left, right, pitches):
    """The lines, closed at the right by a thin bar so neighbouring staves stay apart."""
    setColour(context, STAFF_BLUE)
    for pitch in pitches:
        context.rectangle(left, rowOf(position(pitch)) - 1, right - left, 2)
    top, bottom = rowOf(position(pitches[-1])), rowOf(position(pitches[0]))
    context.rectangle(right - 2, top - 1, 2, bottom - top + 2)
    context.fill()


def drawTrebleClef(context, left, bottomLineRow):
    """A G clef on the bottom line, and its small 8 tucked to the right of the tail."""
    setColour(context, CLEF_GREY)
    context.select_font_face(MUSIC_FONT)
    context.set_font_size(4 * SPACE)
    context.move_to(left, bottomLineRow)
    context.show_text('\U0001D11E')
    smallEight(context, left + 41, bottomLineRow + 24)


def drawBassClef(context, left, bottomLineRow):
    """An F clef whose dots straddle the F line, and its small 8 below the staff."""
    setColour(context, CLEF_GREY)
    context.select_font_face(MUSIC_FONT)
    context.set_font_size(4 * SPACE)
    context.move_to(left, bottomLineRow - SPACE * 5 / 12)
    context.show_text('\U0001D122')
    smallEight(context, left + 14, bottomLineRow + 15)


def smallEight(context, x, baseline):
    context.select_font_face('Noto Serif', cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    context.set_font_size(15)
    context.move_to(x, baseline)
    context.show_text('8')


def drawNote(context, pitch, x, lines):
    """A whole note at its place, the ledger lines it needs beyond the staff, and its name below
    the bands on a tag of its octave's colour."""
    diatonic = position(pitch)
    low, high = position(lines[0]), position(lines[-1])
    ledgers = list(range(low - 2, diatonic - 1, -2)) + list(range(high + 2, diatonic + 1, 2))
    setColour(context, STAFF_BLUE)
    for d in ledgers:
        context.rectangle(x - LEDGER_LENGTH / 2, rowOf(d) - 1, LEDGER_LENGTH, 2)
    context.fill()
    context.select_font_face(MUSIC_FONT)
    context.set_font_size(4 * SPACE)
    extents = context.text_extents(WHOLE_NOTE)
    context.move_to(x - extents.x_bearing - extents.width / 2,
                    rowOf(diatonic) - extents.y_bearing - extents.height / 2)
    setColour(context, NOTE_INK)
    context.show_text(WHOLE_NOTE)
    octave = int(pitch[1:])
    roundedRectangle(context, x - 14, NAMES_ROW - 13, 28, 18, 6)
    setColour(context, BAND_LABEL_COLOURS[octave])
    context.fill()
    centredText(context, latinName(pitch), x, NAMES_ROW, 10.5, '#ffffff', bold=True)


def latinName(pitch):
    return LATIN[pitch[0]] + pitch[1:]


def noteColumns(left, right, count):
    step = (right - left) / count
    return [left + step * (index + 0.5) for index in range(count)]


def drawGrandStaff(context):
    left, right = GRAND_STAFF
    staffLeft = left + 16
    trebleBottom = rowOf(position(TREBLE_LINES[0]))
    bassBottom = rowOf(position(BASS_LINES[0]))
    trebleTop = rowOf(position(TREBLE_LINES[-1]))
    staffLines(context, staffLeft, right, TREBLE_LINES)
    staffLines(context, staffLeft, right, BASS_LINES)
    setColour(context, STAFF_BLUE)
    context.rectangle(staffLeft, trebleTop - 1, 2, bassBottom - trebleTop + 2)
    context.fill()
    drawBrace(context, left, trebleTop - 1, staffLeft - 3, bassBottom + 1)
    drawTrebleClef(context, staffLeft + 6, trebleBottom)
    drawBassClef(context, staffLeft + 6, bassBottom)
    for pitch, x in zip(OCTAVE_CS, noteColumns(staffLeft + CLEF_ROOM + 16, right - 2, len(OCTAVE_CS))):
        # C1 to C3 read on the bass staff (C3 on the ledger line between the staves), C4 and C5 above.
        lines = BASS_LINES if position(pitch) <= position('C3') else TREBLE_LINES
        drawNote(context, pitch, x, lines)
    title(context, 'Les do', (left + right) / 2)


def drawBrace(context, left, top, right, bottom):
    fitPathInto(context, glyphBuilder('\U0001D114', MUSIC_FONT), left, top, right, bottom, keepAspect=False)
    setColour(context, STAFF_BLUE)
    context.fill()


def drawSingleStaff(context, columns, lines, drawClef, pitches, caption):
    left, right = columns
    staffLines(context, left, right, lines)
    drawClef(context, left + 4, rowOf(position(lines[0])))
    for pitch, x in zip(pitches, noteColumns(left + CLEF_ROOM + 4, right - 2, len(pitches))):
        drawNote(context, pitch, x, lines)
    title(context, caption, (left + right) / 2)
