"""Draw every picture of the media folder, and the shell's application icons.

    /usr/bin/python3 tools/media/draw_pictures.py <media-folder> <icon-folder>
"""
import os
import subprocess
import sys

from capo import drawCapo
from display_copies import drawDisplayCopies
from drill_buttons import drawDrillButtons
from fingerboard_buttons import drawFingerboardButtons
from icon import drawIcons
from logo import drawLogo
from mode_buttons import drawModeButtons
from neck import drawNecks
from octave_chart import drawOctaveChart
from preselect import drawPreselect
from staff import drawStaffPictures
from symbol_buttons import drawSymbolButtons

# The faces the pictures are drawn with, and the Debian packages that bring them.
FONT_PACKAGES = {
    'URW Bookman': 'fonts-urw-base35',
    'Noto Music': 'fonts-noto-core',
    'Noto Sans': 'fonts-noto-core',
    'Noto Serif': 'fonts-noto-core',
    'DejaVu Sans': 'fonts-dejavu-core',
}


def requireFonts():
    """cairo silently draws with another face when the one asked for is missing."""
    for family, package in FONT_PACKAGES.items():
        listed = subprocess.run(['fc-list', f':family={family}', 'family'],
                                capture_output=True, text=True, check=True).stdout
        if not listed.strip():
            sys.exit(f'font {family} is missing (Debian package {package})')


def main(mediaFolder, iconFolder):
    requireFonts()
    os.makedirs(mediaFolder, exist_ok=True)
    os.makedirs(iconFolder, exist_ok=True)
    drawNecks(mediaFolder)
    drawCapo(mediaFolder)
    drawStaffPictures(mediaFolder)
    drawModeButtons(mediaFolder)
    drawDrillButtons(mediaFolder)
    drawSymbolButtons(mediaFolder)
    drawFingerboardButtons(mediaFolder)
    drawLogo(mediaFolder)
    drawIcons(mediaFolder, iconFolder)
    drawPreselect(mediaFolder)
    drawOctaveChart(mediaFolder)
    # Last: the copies are made from the pictures drawn above.
    drawDisplayCopies(mediaFolder)


if __name__ == '__main__':
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
