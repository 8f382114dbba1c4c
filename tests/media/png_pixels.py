"""Pixels of the committed pictures, read through cairo, as unpremultiplied RGBA."""
import os
import struct

import cairo

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
MEDIA = os.path.join(REPO, 'src', 'media')
ICONS = os.path.join(REPO, 'shell', 'icons')


class Picture:
    def __init__(self, path):
        self.path = path
        surface = cairo.ImageSurface.create_from_png(path)
        self.width = surface.get_width()
        self.height = surface.get_height()
        self.stride = surface.get_stride()
        self.data = bytes(surface.get_data())

    def rgba(self, x, y):
        """Colour with alpha undone (cairo keeps premultiplied BGRA in memory)."""
        offset = y * self.stride + x * 4
        blue, green, red, alpha = self.data[offset:offset + 4]
        if alpha == 0:
            return 0, 0, 0, 0
        return (round(red * 255 / alpha), round(green * 255 / alpha), round(blue * 255 / alpha), alpha)

    def alpha(self, x, y):
        return self.data[y * self.stride + x * 4 + 3]

    def alphaRow(self, y):
        return self.data[y * self.stride + 3:y * self.stride + self.width * 4:4]

    def inkedRows(self, threshold=1):
        return [y for y in range(self.height) if max(self.alphaRow(y)) >= threshold]

    def inkedColumns(self, rows=None, threshold=1):
        rows = range(self.height) if rows is None else rows
        columns = set()
        for y in rows:
            columns.update(x for x, value in enumerate(self.alphaRow(y)) if value >= threshold)
        return sorted(columns)

    def inkBox(self, threshold=1):
        """(left, top, right, bottom) of pixels at or above the alpha threshold, inclusive."""
        rows = self.inkedRows(threshold)
        columns = self.inkedColumns(rows, threshold)
        return columns[0], rows[0], columns[-1], rows[-1]


def runs(indices):
    """(first, last) of each stretch of consecutive whole numbers, in ascending order."""
    result = []
    for index in indices:
        if result and result[-1][1] == index - 1:
            result[-1][1] = index
        else:
            result.append([index, index])
    return [tuple(run) for run in result]


def picture(name):
    return Picture(os.path.join(MEDIA, name))


def pngHeader(path):
    """Width, height, bit depth and colour type from the IHDR chunk."""
    with open(path, 'rb') as stream:
        head = stream.read(33)
    if head[:8] != b'\x89PNG\r\n\x1a\n' or head[12:16] != b'IHDR':
        raise ValueError(f'{path} is not a PNG file')
    width, height, depth, colourType = struct.unpack('>IIBB', head[16:26])
    return width, height, depth, colourType


def luminance(colour):
    red, green, blue = colour[:3]
    return 0.299 * red + 0.587 * green + 0.114 * blue


def hexToRgb(text):
    text = text.lstrip('#')
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


def colourDistance(first, second):
    return sum((a - b) ** 2 for a, b in zip(first[:3], second[:3])) ** 0.5
