"""Wood surfaces with grain running along the neck: dark rosewood, light maple and the ukulele's koa."""
import math
import random

from canvas import linearGradient, setColour

ROSEWOOD = {
    'base': [(0.0, '#40241a'), (0.5, '#4f2d1e'), (1.0, '#40241a')],
    'streakDark': '#1c0f07',
    'streakLight': '#6e4226',
    'pore': '#140a04',
    'poreCount': 2600,
    'poreAlpha': (0.25, 0.55),
    'streakAlpha': (0.05, 0.28),
}

MAPLE = {
    'base': [(0.0, '#e8bb78'), (0.5, '#f3d398'), (1.0, '#e8bb78')],
    'streakDark': '#b98842',
    'streakLight': '#fbe9c4',
    'pore': '#a0702f',
    'poreCount': 500,
    'poreAlpha': (0.08, 0.22),
    'streakAlpha': (0.05, 0.22),
}

HEADSTOCK_ROSEWOOD = dict(ROSEWOOD, base=[(0.0, '#22140c'), (0.5, '#2d1b10'), (1.0, '#22140c')])
HEADSTOCK_MAPLE = dict(MAPLE, base=[(0.0, '#dfb06c'), (0.5, '#eac68a'), (1.0, '#dfb06c')])
# The ukulele's head: warm, reddish koa with a strong figure, in both views.
HEADSTOCK_KOA = dict(ROSEWOOD, base=[(0.0, '#8a4a22'), (0.5, '#a8602e'), (1.0, '#8a4a22')], streakDark='#4e240e',
                     streakLight='#d08a4c', pore='#3a1a08', poreCount=1200)


def paintWood(context, wood, left, top, right, bottom, seed):
    """Fill the rectangle with grain; the caller clips to the outline it wants."""
    rng = random.Random(seed)
    context.save()
    context.rectangle(left, top, right - left, bottom - top)
    context.clip()
    context.set_source(linearGradient(0, top, 0, bottom, wood['base']))
    context.paint()
    paintFigure(context, wood, rng, left, top, right, bottom)
    paintStreaks(context, wood, rng, left, top, right, bottom)
    paintPores(context, wood, rng, left, top, right, bottom)
    context.restore()


def paintFigure(context, wood, rng, left, top, right, bottom):
    """Broad, faint bands of colour: the slow changes of a real board."""
    height = bottom - top
    for _ in range(14):
        y = rng.uniform(top, bottom)
        width = rng.uniform(height * 0.04, height * 0.16)
        colour = wood['streakDark'] if rng.random() < 0.6 else wood['streakLight']
        setColour(context, colour, rng.uniform(0.05, 0.12))
        wavyLine(context, rng, left, right, y, rng.uniform(2, 8), rng.uniform(600, 1800))
        context.set_line_width(width)
        context.stroke()


def paintStreaks(context, wood, rng, left, top, right, bottom):
    lineCount = int((bottom - top) * 1.3)
    for _ in range(lineCount):
        y = rng.uniform(top - 4, bottom + 4)
        colour = wood['streakDark'] if rng.random() < 0.7 else wood['streakLight']
        setColour(context, colour, rng.uniform(*wood['streakAlpha']))
        start = rng.uniform(left - 400, right)
        length = rng.uniform(300, 2600)
        wavyLine(context, rng, start, min(start + length, right + 40), y, rng.uniform(0.3, 3.5), rng.uniform(300, 1600))
        context.set_line_width(rng.uniform(0.4, 2.4))
        context.stroke()


def paintPores(context, wood, rng, left, top, right, bottom):
    """Short dark flecks, stretched along the grain."""
    area = (right - left) * (bottom - top)
    count = int(wood['poreCount'] * area / (2201 * 362))
    for _ in range(count):
        x = rng.uniform(left, right)
        y = rng.uniform(top, bottom)
        length = rng.uniform(3, 16)
        thickness = rng.uniform(0.6, 1.6)
        setColour(context, wood['pore'], rng.uniform(*wood['poreAlpha']))
        context.save()
        context.translate(x, y)
        context.scale(length / 2, thickness / 2)
        context.arc(0, 0, 1, 0, 2 * math.pi)
        context.restore()
        context.fill()


def wavyLine(context, rng, x0, x1, y, amplitude, wavelength):
    phase = rng.uniform(0, 2 * math.pi)
    drift = rng.uniform(-0.004, 0.004)
    context.move_to(x0, y)
    x = x0
    while x < x1:
        x = min(x + 24, x1)
        context.line_to(x, y + amplitude * math.sin(phase + 2 * math.pi * x / wavelength) + drift * (x - x0))
