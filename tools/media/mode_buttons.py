"""The two practice-mode buttons: a magnifying glass over a fingerboard, with a gear (free
exploration and settings) or inside a laurel wreath (the score game)."""

from canvas import newCanvas, savePng
from motifs import fingerboardDiagram, gear, laurelBranch, magnifier

MODE_SIZE = (151, 121)


def drawModeButtons(folder):
    savePng(drawModeLibre(), folder, 'mode-libre.png')
    savePng(drawModeScore(), folder, 'mode-score.png')


def magnifiedFingerboard(context, x, y, width, height, lensX, lensY, lensRadius, line, zoom=1.7):
    """The fingerboard, and the lens showing it enlarged around the lens centre."""

    def board(ctx):
        fingerboardDiagram(ctx, x, y, width, height, strings=6, frets=4, line=line, dots=(2,))

    board(context)
    magnifier(context, lensX, lensY, lensRadius, line=line, lensContent=board, zoom=zoom)


def drawModeLibre():
    surface, context = newCanvas(*MODE_SIZE)
    magnifiedFingerboard(context, 6, 22, 118, 52, 80, 50, 27, line=1.6)
    gear(context, 32, 92, 21, teeth=9, line=1.6)
    return surface


def drawModeScore():
    surface, context = newCanvas(*MODE_SIZE)
    for side in (-1, 1):
        laurelBranch(context, 75.5, 58, 52, side, leaves=6, line=1.4)
    magnifiedFingerboard(context, 30, 33, 90, 40, 82, 53, 21, line=1.4)
    return surface
