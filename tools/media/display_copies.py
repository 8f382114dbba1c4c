"""Copies of the pictures that the page shows smaller than they are drawn, at the size a screen
of scale 1 shows them, in the media folder's 1x/ folder.

The pictures are drawn at about twice the size the page gives them, which a screen of scale 2
shows pixel for pixel. A screen of scale 1 would have to decode the whole picture and scale it
down at every first paint: the page names both (CSS image-set(), img srcset) and the engine
takes the copy. Each copy is its picture scaled down once, here, the way the page places it."""
import os

import cairo

from canvas import newCanvas, savePng

COPY_FOLDER = '1x'

# Each copy is sampled as the engine (WebKitGTK's Skia) painted its full picture at scale 1,
# so the page looks as it did: a neck background to the nearest pixel, which keeps the wound
# strings' grain, and a button picture averaged over the pixels that fall into one. Of
# cairo's filters these come closest to the engine's paint (on screen captures of the page).
NECK_FILTER = cairo.FILTER_FAST
BUTTON_FILTER = cairo.FILTER_GOOD

# The fingerboard: 1100 x 180, the picture scaled to cover it and centred (background-size:
# cover), so at scale 1 the copy is painted without any scaling.
FINGERBOARD = (1100, 180)
NECKS = ['neck-tab.png', 'neck.png', 'neck-basse-tab.png', 'neck-basse.png',
         'neck-guitare7-tab.png', 'neck-guitare7.png', 'neck-basse5-tab.png', 'neck-basse5.png',
         'neck-basse6-tab.png', 'neck-basse6.png', 'neck-ukulele-tab.png', 'neck-ukulele.png']

# The other pictures, scaled to fill the box the page gives them (the drill's button
# squeezes its 161 x 81 picture into 44 x 22, and its copy likewise); where the page's box is
# not a whole number of pixels (the logo, 370.98 x 50; the mode buttons, 60 x 48.08; the range
# pictures, 99.17 x 50), to the nearest, and the page keeps the full picture's proportions.
SHOWN_SIZES = {
    'logo.png': (371, 50),
    'mode-libre.png': (60, 48), 'mode-score.png': (60, 48), 'mode-nommer.png': (44, 22),
    'mode-intervalles.png': (22, 22), 'mode-ecoute.png': (22, 22),
    'son-off.png': (35, 35), 'son-on.png': (35, 35),
    'micro-off.png': (35, 35), 'micro-on.png': (35, 35),
    'help-btn.png': (20, 20), 'options-btn.png': (20, 20),
    'logo-cordes.png': (99, 50), 'logo-cases.png': (99, 50),
    'lat.png': (30, 30), 'lat-angl.png': (30, 30), 'angl.png': (30, 30),
    'nat-btn.png': (20, 30), 'sharp-btn.png': (20, 30), 'flat-btn.png': (20, 30),
    'mode-guit.png': (70, 40), 'mode-bass.png': (70, 40),
    'vue-tab.png': (40, 40), 'vue-manche.png': (40, 40),
    'capo.png': (30, 180),
}


def copySizes():
    """Every copy's name and size in pixels."""
    return {**{name: FINGERBOARD for name in NECKS}, **SHOWN_SIZES}


def drawDisplayCopies(folder):
    """Scale down the pictures already drawn in `folder` into `folder`/1x."""
    os.makedirs(os.path.join(folder, COPY_FOLDER), exist_ok=True)
    for name in NECKS:
        writeCopy(folder, name, FINGERBOARD, cover=True, sampling=NECK_FILTER)
    for name, size in SHOWN_SIZES.items():
        writeCopy(folder, name, size, cover=False, sampling=BUTTON_FILTER)


def writeCopy(folder, name, size, cover, sampling):
    picture = cairo.ImageSurface.create_from_png(os.path.join(folder, name))
    width, height = size
    scaleX = width / picture.get_width()
    scaleY = height / picture.get_height()
    if cover:
        scaleX = scaleY = max(scaleX, scaleY)
    surface, context = newCanvas(width, height)
    context.translate((width - picture.get_width() * scaleX) / 2, (height - picture.get_height() * scaleY) / 2)
    context.scale(scaleX, scaleY)
    context.set_source_surface(picture, 0, 0)
    context.get_source().set_filter(sampling)
    context.paint()
    savePng(surface, os.path.join(folder, COPY_FOLDER), name)
