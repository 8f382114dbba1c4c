"""Draw every picture of the media folder, and the shell's application icons.

    /usr/bin/python3 tools/media/draw_pictures.py <media-folder> <icon-folder>
"""
import os
import sys

from fingerboard_buttons import drawFingerboardButtons
from icon import drawIcons
from logo import drawLogo
from mode_buttons import drawModeButtons
from neck import drawNecks
from octave_chart import drawOctaveChart
from preselect import drawPreselect
from staff import drawStaffPictures
from symbol_buttons import drawSymbolButtons


def main(mediaFolder, iconFolder):
    os.makedirs(mediaFolder, exist_ok=True)
    os.makedirs(iconFolder, exist_ok=True)
    drawNecks(mediaFolder)
    drawStaffPictures(mediaFolder)
    drawModeButtons(mediaFolder)
    drawSymbolButtons(mediaFolder)
    drawFingerboardButtons(mediaFolder)
    drawLogo(mediaFolder)
    drawIcons(mediaFolder, iconFolder)
    drawPreselect(mediaFolder)
    drawOctaveChart(mediaFolder)


if __name__ == '__main__':
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
