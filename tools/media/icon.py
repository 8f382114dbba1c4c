"""The application icon: a guitar neck and a bass neck crossed, their headstocks up, under a
magnifying glass, on an orange-to-yellow tile with rounded corners. The same drawing gives the
help document's pictures and the shell's icon sizes."""
import math

import headstock
from canvas import fitDrawing, inkBounds, linearGradient, newCanvas, radialGradient, roundedRectangle, savePng, setColour
from motifs import magnifier
from palette import BROWN, DEEP_ORANGE, PALE_YELLOW

ICON_SIDE = 513
SHELL_ICON_SIDES = [16, 24, 32, 48, 64, 256]
NECK_LENGTH = 200
NECK_SCALE = 1.2
CROSSING = (256.5, 300)
LENS = (252, 268, 64)
EMBLEM_BOX = (52, 46, 461, 467)


def drawIcons(mediaFolder, iconFolder):
    # What the lens shows never reaches past the glass, so one measure serves every ground.
    emblemBounds = inkBounds(lambda ctx: paintEmblem(ctx, paintTile))
    savePng(drawIcon(ICON_SIDE, emblemBounds), mediaFolder, 'icon512.png')
    savePng(drawComposition(emblemBounds), mediaFolder, 'icon512-compo.png')
    for side in SHELL_ICON_SIDES:
        savePng(drawIcon(side, emblemBounds), iconFolder, f'toquelin-{side}.png')


def drawIcon(side, emblemBounds):
    surface, context = newCanvas(side, side)
    context.scale(side / ICON_SIDE, side / ICON_SIDE)
    paintTile(context)
    fitDrawing(context, lambda ctx: paintEmblem(ctx, paintTile), *EMBLEM_BOX, bounds=emblemBounds)
    paintFrame(context)
    return surface


def drawComposition(emblemBounds):
    """The emblem alone on a pale yellow ground."""
    surface, context = newCanvas(ICON_SIDE, ICON_SIDE)
    roundedRectangle(context, 0, 0, ICON_SIDE, ICON_SIDE, 24)
    setColour(context, PALE_YELLOW)
    context.fill()
    fitDrawing(context, lambda ctx: paintEmblem(ctx, paintPaleGround), *EMBLEM_BOX, bounds=emblemBounds)
    return surface


def paintPaleGround(context):
    context.rectangle(-ICON_SIDE, -ICON_SIDE, 3 * ICON_SIDE, 3 * ICON_SIDE)
    setColour(context, PALE_YELLOW)
    context.fill()


def tileOutline(context):
    roundedRectangle(context, 8, 8, ICON_SIDE - 16, ICON_SIDE - 16, 92)


def paintTile(context):
    tileOutline(context)
    context.set_source(linearGradient(40, 40, ICON_SIDE - 40, ICON_SIDE - 40,
                                      [(0.0, '#fff59d'), (0.5, '#ffb74d'), (1.0, DEEP_ORANGE)]))
    context.fill_preserve()
    context.set_source(radialGradient(180, 150, 0, 300, [(0.0, '#ffffff', 0.35), (1.0, '#ffffff', 0.0)]))
    context.fill()


def paintFrame(context):
    tileOutline(context)
    context.set_line_width(10)
    setColour(context, BROWN)
    context.stroke()
    roundedRectangle(context, 17, 17, ICON_SIDE - 34, ICON_SIDE - 34, 84)
    context.set_line_width(3)
    setColour(context, '#fff3c4', 0.8)
    context.stroke()


def paintEmblem(context, paintGround):
    """The crossed necks and the glass; the lens shows the ground and the necks enlarged."""
    paintNecks(context)
    lensX, lensY, radius = LENS

    def seen(ctx):
        paintGround(ctx)
        paintNecks(ctx)

    magnifier(context, lensX, lensY, radius, line=3.2, lensContent=seen, zoom=1.45)


def paintNecks(context):
    """Bass neck rising to the upper left, guitar neck over it rising to the upper right."""
    x, y = CROSSING
    placeNeck(context, lambda ctx: headstock.bassHeadstock(ctx, NECK_LENGTH), x, y, -math.pi * 0.75, mirror=True)
    placeNeck(context, lambda ctx: headstock.guitarHeadstock(ctx, NECK_LENGTH), x, y, -math.pi * 0.25, mirror=False)


def placeNeck(context, draw, x, y, angle, mirror):
    """Put the neck's middle at (x, y), pointing its headstock along angle."""
    middle = headstock.NUT_X - NECK_LENGTH * 0.55
    neckCentre = (headstock.NECK_TOP + headstock.NECK_BOTTOM) / 2
    context.save()
    context.translate(x, y)
    context.rotate(angle if not mirror else angle + math.pi)
    if mirror:
        context.scale(-1, 1)
    context.scale(NECK_SCALE, NECK_SCALE)
    context.translate(-middle, -neckCentre)
    # Shadow on the tile.
    context.save()
    context.translate(3, 5)
    context.push_group()
    draw(context)
    shadow = context.pop_group()
    context.restore()
    setColour(context, '#5b3410', 0.3)
    context.mask(shadow)
    draw(context)
    context.restore()
