"""Cairo surfaces, pinned text rendering and PNG output shared by every picture."""
import math
import os

import cairo

# Hinting and subpixel rendering would tie the pixels to the local font setup;
# pinned options keep a rerun byte-identical.
FONT_OPTIONS = cairo.FontOptions()
FONT_OPTIONS.set_hint_style(cairo.HINT_STYLE_NONE)
FONT_OPTIONS.set_hint_metrics(cairo.HINT_METRICS_OFF)
FONT_OPTIONS.set_antialias(cairo.ANTIALIAS_GRAY)


def newCanvas(width, height):
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    context = cairo.Context(surface)
    context.set_font_options(FONT_OPTIONS)
    return surface, context


def savePng(surface, folder, name):
    """Write the surface; a fully opaque picture would be stored without alpha."""
    surface.flush()
    if not hasTransparentPixel(surface):
        raise ValueError(f'{name} has no transparent pixel and would lose its alpha channel')
    surface.write_to_png(os.path.join(folder, name))


def hasTransparentPixel(surface):
    return min(bytes(surface.get_data())[3::4]) < 255


def hexColour(text, alpha=1.0):
    text = text.lstrip('#')
    red, green, blue = (int(text[i:i + 2], 16) / 255 for i in (0, 2, 4))
    return red, green, blue, alpha


def setColour(context, text, alpha=1.0):
    context.set_source_rgba(*hexColour(text, alpha))


def linearGradient(x0, y0, x1, y1, stops):
    """stops: (offset, '#rrggbb') or (offset, '#rrggbb', alpha)."""
    gradient = cairo.LinearGradient(x0, y0, x1, y1)
    for stop in stops:
        gradient.add_color_stop_rgba(stop[0], *hexColour(stop[1], stop[2] if len(stop) > 2 else 1.0))
    return gradient


def radialGradient(cx, cy, r0, r1, stops, fx=None, fy=None):
    gradient = cairo.RadialGradient(cx if fx is None else fx, cy if fy is None else fy, r0, cx, cy, r1)
    for stop in stops:
        gradient.add_color_stop_rgba(stop[0], *hexColour(stop[1], stop[2] if len(stop) > 2 else 1.0))
    return gradient


def roundedRectangle(context, x, y, width, height, radius):
    context.new_sub_path()
    context.arc(x + width - radius, y + radius, radius, -math.pi / 2, 0)
    context.arc(x + width - radius, y + height - radius, radius, 0, math.pi / 2)
    context.arc(x + radius, y + height - radius, radius, math.pi / 2, math.pi)
    context.arc(x + radius, y + radius, radius, math.pi, 3 * math.pi / 2)
    context.close_path()


def fitPathInto(context, build, left, top, right, bottom, keepAspect=True):
    """Draw build() as a path scaled and moved so its ink fills the box [left, right] x [top, bottom]."""
    context.save()
    context.new_path()
    build(context)
    x0, y0, x1, y1 = context.fill_extents()
    context.new_path()
    scaleX = (right - left) / (x1 - x0)
    scaleY = (bottom - top) / (y1 - y0)
    if keepAspect:
        scaleX = scaleY = min(scaleX, scaleY)
    offsetX = left + ((right - left) - (x1 - x0) * scaleX) / 2
    offsetY = top + ((bottom - top) - (y1 - y0) * scaleY) / 2
    context.translate(offsetX, offsetY)
    context.scale(scaleX, scaleY)
    context.translate(-x0, -y0)
    build(context)
    # The path is kept in device space, so it survives the restore untouched.
    context.restore()


def glyphBuilder(text, family, weight=cairo.FONT_WEIGHT_NORMAL):
    """A path builder for fitPathInto: the text's outline at a large size, fitted afterwards."""
    def build(context):
        context.select_font_face(family, cairo.FONT_SLANT_NORMAL, weight)
        context.set_font_size(100)
        context.move_to(0, 0)
        context.text_path(text)
    return build


def fitDrawing(context, draw, left, top, right, bottom, bounds=None):
    """Run draw(context) scaled and centred so that all it paints fits the box, proportions kept.

    bounds: the drawing's own ink bounds, when the caller already knows them."""
    x0, y0, x1, y1 = bounds or inkBounds(draw)
    scale = min((right - left) / (x1 - x0), (bottom - top) / (y1 - y0))
    context.save()
    context.translate(left + ((right - left) - (x1 - x0) * scale) / 2, top + ((bottom - top) - (y1 - y0) * scale) / 2)
    context.scale(scale, scale)
    context.translate(-x0, -y0)
    draw(context)
    context.restore()


def inkBounds(draw, reach=1024):
    """Bounds of what draw() paints, found on pixels: masks and groups defeat cairo's own extents."""
    side = 3 * reach
    surface, context = newCanvas(side, side)
    context.translate(reach, reach)
    draw(context)
    surface.flush()
    data, stride = bytes(surface.get_data()), surface.get_stride()
    rows = [y for y in range(side) if data[y * stride + 3:(y + 1) * stride:4].strip(b'\0')]
    left, right = side, 0
    for y in rows:
        alpha = data[y * stride + 3:(y + 1) * stride:4]
        left = min(left, len(alpha) - len(alpha.lstrip(b'\0')))
        right = max(right, len(alpha.rstrip(b'\0')))
    return left - reach, rows[0] - reach, right - reach, rows[-1] + 1 - reach
