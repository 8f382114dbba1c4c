"""The square switches of the header and the settings: tones, microphone, help, options, notation
and accidentals. Orange shapes outlined in dark brown, so they read on the orange active look too;
the options are the blue gear of the free-exploration button."""
import math

import cairo

from canvas import (fitPathInto, glyphBuilder, linearGradient, radialGradient, roundedRectangle, newCanvas, savePng,
                    setColour)
from motifs import gear
from palette import AMBER, DARK_BROWN, DEEP_ORANGE, ORANGE, RECORD_RED, STRIKE_RED

SQUARE = (61, 61)
ACCIDENTAL_BUTTON = (41, 61)
MUSIC_FONT = 'Noto Music'
LETTER_FONT = 'Noto Sans'
OUTLINE = 2.4

EIGHTH_NOTE = '\u266a'
BEAMED_NOTES = '\u266b'
NATURAL, SHARP, FLAT = '\u266e', '\u266f', '\u266d'


def orangeFill(top, bottom):
    return linearGradient(0, top, 0, bottom, [(0.0, AMBER), (0.55, ORANGE), (1.0, DEEP_ORANGE)])


def drawSymbolButtons(folder):
    savePng(drawTones(EIGHTH_NOTE, struck=False), folder, 'son-on.png')
    savePng(drawTones(EIGHTH_NOTE, struck=True), folder, 'son-off.png')
    savePng(drawTones(BEAMED_NOTES, struck=False), folder, 'sound-on.png')
    savePng(drawTones(BEAMED_NOTES, struck=True), folder, 'sound-off.png')
    savePng(drawMicro(struck=False), folder, 'micro-on.png')
    savePng(drawMicro(struck=True), folder, 'micro-off.png')
    savePng(drawHelp(), folder, 'help-btn.png')
    savePng(drawOptions(), folder, 'options-btn.png')
    savePng(drawLetters(['do']), folder, 'lat.png')
    savePng(drawLetters(['C', 'do']), folder, 'lat-angl.png')
    savePng(drawLetters(['C']), folder, 'angl.png')
    for name, sign in (('nat-btn.png', NATURAL), ('sharp-btn.png', SHARP), ('flat-btn.png', FLAT)):
        savePng(drawAccidental(sign), folder, name)


def fillOutlined(context, fill, line=OUTLINE):
    context.set_line_join(cairo.LINE_JOIN_ROUND)
    context.set_line_width(line)
    setColour(context, DARK_BROWN)
    context.stroke_preserve()
    context.set_source(fill)
    context.fill()


def strike(context, width, height):
    """A dark red bar from the upper left to the lower right, edged in white to part it from the sign."""
    context.save()
    context.set_line_cap(cairo.LINE_CAP_ROUND)
    context.move_to(width * 0.14, height * 0.14)
    context.line_to(width * 0.86, height * 0.86)
    context.set_line_width(8.5)
    setColour(context, '#fff8ec')
    context.stroke_preserve()
    context.set_line_width(5.0)
    setColour(context, STRIKE_RED)
    context.stroke()
    context.restore()


def drawTones(note, struck):
    """A note with sound waves spreading to its right."""
    surface, context = newCanvas(*SQUARE)
    fitPathInto(context, glyphBuilder(note, MUSIC_FONT), 5, 10, 33, 52)
    fillOutlined(context, orangeFill(10, 52))
    context.set_line_cap(cairo.LINE_CAP_ROUND)
    for index, radius in enumerate((9.0, 16.0)):
        context.new_path()
        context.arc(33, 31, radius, -0.75, 0.75)
        context.set_line_width(5.6)
        setColour(context, DARK_BROWN)
        context.stroke_preserve()
        context.set_line_width(3.0)
        setColour(context, ORANGE if index == 0 else AMBER)
        context.stroke()
    if struck:
        strike(context, *SQUARE)
    return surface


def drawMicro(struck):
    """A recording light: a red dot in a rounded square."""
    surface, context = newCanvas(*SQUARE)
    roundedRectangle(context, 8, 8, 45, 45, 10)
    context.set_source(linearGradient(0, 8, 0, 53, [(0.0, '#fffaf0'), (1.0, '#f3dfc0')]))
    context.fill_preserve()
    context.set_line_width(3.2)
    setColour(context, DARK_BROWN)
    context.stroke()
    context.arc(30.5, 30.5, 13, 0, 2 * math.pi)
    context.set_source(radialGradient(30.5, 30.5, 0, 13, [(0.0, '#ff8a80'), (0.55, RECORD_RED), (1.0, '#a71d1d')],
                                      fx=26.5, fy=26))
    context.fill_preserve()
    context.set_line_width(1.6)
    setColour(context, '#6d1010')
    context.stroke()
    if struck:
        strike(context, *SQUARE)
    return surface


def drawHelp():
    surface, context = newCanvas(*SQUARE)
    fitPathInto(context, glyphBuilder('?', LETTER_FONT, cairo.FONT_WEIGHT_BOLD), 14, 5, 47, 56)
    fillOutlined(context, orangeFill(5, 56), line=3.4)
    return surface


def drawOptions():
    surface, context = newCanvas(*SQUARE)
    gear(context, 30.5, 30.5, 27, teeth=9, line=2.4)
    return surface


def drawLetters(lines):
    """One or two lines of bold letters, each filling its share of the square."""
    surface, context = newCanvas(*SQUARE)
    if len(lines) == 1:
        boxes = [(6, 14, 55, 47)]
    else:
        boxes = [(18, 4, 43, 27), (9, 33, 52, 57)]
    for text, box in zip(lines, boxes):
        fitPathInto(context, glyphBuilder(text, LETTER_FONT, cairo.FONT_WEIGHT_BOLD), *box)
        fillOutlined(context, orangeFill(box[1], box[3]), line=3.0)
    return surface


def drawAccidental(sign):
    surface, context = newCanvas(*ACCIDENTAL_BUTTON)
    fitPathInto(context, glyphBuilder(sign, MUSIC_FONT), 8, 4, 33, 57)
    fillOutlined(context, orangeFill(4, 57), line=3.0)
    return surface
