"""Drawings shared by several pictures: a fingerboard diagram, the magnifying glass, the gear,
the laurel wreath. Each draws in the caller's coordinates, inside the box it is given."""
import math

import cairo

from canvas import linearGradient, radialGradient, roundedRectangle, setColour
from palette import (BURNT_ORANGE, CREAM, DARK_GEAR_BLUE, DARK_LEAF_GREEN, DEEP_ORANGE,
                     GEAR_BLUE, INK_BROWN, LEAF_GREEN, NECK_WOOD, STEEL_LIGHT)


def fingerboardDiagram(context, x, y, width, height, strings=6, frets=4, line=1.0, dots=(2,)):
    """A short stretch of rosewood neck seen from the front: nut at the left, frets, strings, dots."""
    radius = height * 0.08
    context.save()
    roundedRectangle(context, x, y, width, height, radius)
    context.set_source(linearGradient(0, y, 0, y + height, NECK_WOOD))
    context.fill_preserve()
    context.save()
    context.clip()
    nutWidth = width * 0.06
    context.set_source(linearGradient(x, 0, x + nutWidth, 0, [(0.0, '#fffaf0'), (1.0, '#e6d5b0')]))
    context.rectangle(x, y, nutWidth, height)
    context.fill()
    fretStep = (width - nutWidth) / frets
    for index in dots:
        centre = x + nutWidth + fretStep * (index + 0.5)
        context.arc(centre, y + height / 2, min(fretStep, height) * 0.1, 0, 2 * math.pi)
        setColour(context, CREAM)
        context.fill()
    context.set_line_width(line * 1.3)
    for index in range(1, frets + 1):
        fretX = x + nutWidth + fretStep * index
        context.move_to(fretX, y)
        context.line_to(fretX, y + height)
    setColour(context, '#d9d9d2')
    context.stroke()
    for index in range(strings):
        stringY = y + height * (index + 0.5) / strings
        context.move_to(x, stringY)
        context.line_to(x + width, stringY)
        context.set_line_width(line * (0.6 + 0.12 * index))
        setColour(context, STEEL_LIGHT if index < 2 else '#f0d49c')
        context.stroke()
    context.restore()
    roundedRectangle(context, x, y, width, height, radius)
    setColour(context, INK_BROWN)
    context.set_line_width(line * 1.4)
    context.stroke()
    context.restore()


def magnifier(context, cx, cy, radius, line=1.0, handleAngle=math.pi / 4, lensContent=None, zoom=1.0):
    """Magnifying glass centred on the lens; lensContent(context) paints what the lens shows, enlarged
    by zoom about the lens centre."""
    rim = radius * 0.2
    context.save()
    context.set_line_cap(cairo.LINE_CAP_ROUND)
    # Handle first, so the rim covers its root.
    startX = cx + math.cos(handleAngle) * (radius + rim * 0.3)
    startY = cy + math.sin(handleAngle) * (radius + rim * 0.3)
    endX = cx + math.cos(handleAngle) * radius * 2.15
    endY = cy + math.sin(handleAngle) * radius * 2.15
    context.move_to(startX, startY)
    context.line_to(endX, endY)
    context.set_line_width(rim * 1.9 + line * 2.6)
    setColour(context, INK_BROWN)
    context.stroke_preserve()
    context.set_line_width(rim * 1.9)
    context.set_source(linearGradient(startX - rim, startY, endX + rim, endY,
                                      [(0.0, '#8a4a1c'), (0.5, '#b8692c'), (1.0, '#6b3613')]))
    context.stroke()
    context.new_path()
    context.arc(cx, cy, radius, 0, 2 * math.pi)
    if lensContent:
        context.save()
        context.clip_preserve()
        context.translate(cx, cy)
        context.scale(zoom, zoom)
        context.translate(-cx, -cy)
        lensContent(context)
        context.restore()
    context.set_source(radialGradient(cx, cy, 0, radius, [(0.0, '#ffffff', 0.05), (0.8, '#fff3d6', 0.18),
                                                          (1.0, '#ffe0a0', 0.45)]))
    context.fill()
    # Glint on the glass.
    context.arc(cx, cy, radius * 0.72, math.pi * 1.08, math.pi * 1.42)
    context.set_line_width(radius * 0.12)
    setColour(context, '#ffffff', 0.75)
    context.stroke()
    context.arc(cx, cy, radius + rim / 2, 0, 2 * math.pi)
    context.set_line_width(rim + line * 2.6)
    setColour(context, INK_BROWN)
    context.stroke_preserve()
    context.set_line_width(rim)
    context.set_source(linearGradient(cx - radius, cy - radius, cx + radius, cy + radius,
                                      [(0.0, '#ffc557'), (0.45, DEEP_ORANGE), (1.0, BURNT_ORANGE)]))
    context.stroke()
    context.restore()


def gear(context, cx, cy, radius, teeth=8, line=1.0, colours=(GEAR_BLUE, DARK_GEAR_BLUE)):
    context.save()
    toothDepth = radius * 0.24
    inner = radius - toothDepth
    step = 2 * math.pi / teeth
    context.new_path()
    for tooth in range(teeth):
        base = tooth * step - math.pi / 2
        for angle, r in ((base - step * 0.3, inner), (base - step * 0.18, radius),
                         (base + step * 0.18, radius), (base + step * 0.3, inner)):
            context.line_to(cx + math.cos(angle) * r, cy + math.sin(angle) * r)
    context.close_path()
    context.new_sub_path()
    context.arc_negative(cx, cy, radius * 0.34, 2 * math.pi, 0)
    context.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    context.set_source(radialGradient(cx, cy, 0, radius, [(0.0, '#8fc0f5'), (0.6, colours[0]), (1.0, colours[1])],
                                      fx=cx - radius * 0.3, fy=cy - radius * 0.3))
    context.fill_preserve()
    context.set_line_width(line * 1.4)
    context.set_line_join(cairo.LINE_JOIN_ROUND)
    setColour(context, '#123a6b')
    context.stroke()
    context.restore()


def laurelBranch(context, cx, cy, radius, side, leaves=7, line=1.0):
    """One half of a wreath: leaves along an arc from the bottom up the given side (-1 left, 1 right)."""
    context.save()
    start = math.pi / 2 + side * 0.35
    sweep = 2.35
    context.new_path()
    for index in range(60 + 1):
        angle = start + side * sweep * index / 60
        context.line_to(cx + math.cos(angle) * radius, cy + math.sin(angle) * radius)
    context.set_line_width(line * 1.6)
    setColour(context, DARK_LEAF_GREEN)
    context.stroke()
    for index in range(leaves):
        angle = start + side * sweep * (index + 0.6) / leaves
        px = cx + math.cos(angle) * radius
        py = cy + math.sin(angle) * radius
        # Direction of growth along the arc, toward the tip of the branch.
        growth = angle + side * math.pi / 2
        for offset in (-0.7, 0.7):
            size = 1.0 - 0.35 * index / leaves
            leaf(context, px, py, growth + offset, radius * 0.3 * size, radius * 0.12 * size, line)
    tipAngle = start + side * sweep
    leaf(context, cx + math.cos(tipAngle) * radius, cy + math.sin(tipAngle) * radius,
         tipAngle + side * math.pi / 2, radius * 0.22, radius * 0.09, line)
    context.restore()


def leaf(context, x, y, angle, length, width, line):
    context.save()
    context.translate(x, y)
    context.rotate(angle)
    context.move_to(0, 0)
    context.curve_to(length * 0.3, -width, length * 0.75, -width, length, 0)
    context.curve_to(length * 0.75, width, length * 0.3, width, 0, 0)
    context.close_path()
    context.restore()
    context.set_source(linearGradient(x, y - length, x, y + length, [(0.0, '#8ccf5a'), (1.0, LEAF_GREEN)]))
    context.fill_preserve()
    context.set_line_width(line * 0.9)
    setColour(context, DARK_LEAF_GREEN)
    context.stroke()
