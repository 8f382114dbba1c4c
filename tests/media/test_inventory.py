"""Every picture and sound of the media folder is there, at its exact size, in 8-bit RGBA, and
nothing else is; beside them, in 1x/, smaller copies of some of the pictures for screens of
scale 1, every one the page names among them."""
import glob
import os
import re
import unittest

from png_pixels import ICONS, MEDIA, REPO, Picture, pngHeader

PICTURE_SIZES = {
    'logo.png': (601, 81),
    'mode-libre.png': (151, 121), 'mode-score.png': (151, 121), 'mode-nommer.png': (161, 81),
    'mode-intervalles.png': (61, 61), 'mode-ecoute.png': (61, 61),
    'son-off.png': (61, 61), 'son-on.png': (61, 61),
    'micro-off.png': (61, 61), 'micro-on.png': (61, 61),
    'help-btn.png': (61, 61), 'options-btn.png': (61, 61), 'lat.png': (61, 61), 'lat-angl.png': (61, 61), 'angl.png': (61, 61),
    'nat-btn.png': (41, 61), 'sharp-btn.png': (41, 61), 'flat-btn.png': (41, 61),
    'mode-guit.png': (141, 81), 'mode-bass.png': (141, 81),
    'vue-tab.png': (81, 81), 'vue-manche.png': (81, 81),
    'logo-cordes.png': (121, 61), 'logo-cases.png': (121, 61),
    'neck-tab.png': (2201, 362), 'neck.png': (2201, 362),
    'neck-basse-tab.png': (2201, 362), 'neck-basse.png': (2201, 361),
    'neck-guitare7-tab.png': (2201, 362), 'neck-guitare7.png': (2201, 362),
    'neck-basse5-tab.png': (2201, 362), 'neck-basse5.png': (2201, 362),
    'neck-basse6-tab.png': (2201, 362), 'neck-basse6.png': (2201, 362),
    'neck-ukulele-tab.png': (2201, 362), 'neck-ukulele.png': (2201, 362),
    'capo.png': (60, 360),
    'portee-g-360.png': (191, 360), 'portee-f-360.png': (191, 360), 'portee-g-ukulele-360.png': (191, 360),
    'head.png': (51, 31), 'alt_flat.png': (21, 71), 'alt_sharp.png': (21, 71), 'octave.png': (121, 71),
    'octave-15ma.png': (121, 71), 'octave-8vb.png': (121, 71),
    'ligne_inf1.png': (71, 121), 'ligne_inf2.png': (71, 121), 'ligne_inf3.png': (71, 121),
    'ligne_sup1.png': (71, 121), 'ligne_sup2.png': (71, 121), 'ligne_sup3.png': (71, 121),
    'icon512.png': (513, 513), 'preselect.png': (161, 41), 'explain-octave.png': (721, 381),
    'icon512-compo.png': (513, 513), 'sound-on.png': (61, 61), 'sound-off.png': (61, 61),
}
SOUNDS = ['good.mp3', 'octav.mp3', 'false.mp3', 'coda.mp3']
SHELL_ICON_SIDES = [16, 24, 32, 48, 64, 256]
RGBA_COLOUR_TYPE = 6
COPIES = os.path.join(MEDIA, '1x')


class MediaFolderTest(unittest.TestCase):
    def test_holds_exactly_the_62_listed_files_and_the_folder_of_copies(self):
        self.assertEqual(len(PICTURE_SIZES) + len(SOUNDS), 62)
        files = [name for name in os.listdir(MEDIA) if os.path.isfile(os.path.join(MEDIA, name))]
        self.assertEqual(sorted(files), sorted(list(PICTURE_SIZES) + SOUNDS))
        self.assertEqual(sorted(set(os.listdir(MEDIA)) - set(files)), ['1x'])

    def test_every_picture_is_8_bit_rgba_at_its_size_with_a_transparent_pixel(self):
        paths = [(os.path.join(MEDIA, name), size) for name, size in PICTURE_SIZES.items()]
        paths += [(os.path.join(ICONS, f'toquelin-{side}.png'), (side, side)) for side in SHELL_ICON_SIDES]
        for path, size in paths:
            with self.subTest(os.path.basename(path)):
                width, height, depth, colourType = pngHeader(path)
                self.assertEqual((width, height), size)
                self.assertRgbaWithTransparency(path, depth, colourType)

    def test_copies_are_smaller_pictures_of_listed_ones_in_8_bit_rgba(self):
        # Their sizes are the page's boxes, which the end-to-end tests check on screen.
        for name in os.listdir(COPIES):
            with self.subTest(name):
                self.assertIn(name, PICTURE_SIZES)
                path = os.path.join(COPIES, name)
                width, height, depth, colourType = pngHeader(path)
                fullWidth, fullHeight = PICTURE_SIZES[name]
                self.assertLess(width, fullWidth)
                self.assertLess(height, fullHeight)
                self.assertRgbaWithTransparency(path, depth, colourType)

    def test_every_copy_the_page_names_is_there(self):
        # A missing copy would leave a screen of scale 1 with a broken picture.
        sources = [os.path.join(REPO, 'src', 'index.html')]
        sources += glob.glob(os.path.join(REPO, 'src', '**', '*.css'), recursive=True)
        named = set()
        for source in sources:
            with open(source, encoding='utf-8') as text:
                named.update(re.findall(r'media/1x/([\w.-]+\.png)', text.read()))
        self.assertGreater(len(named), 0)
        self.assertEqual(sorted(named - set(os.listdir(COPIES))), [])

    def assertRgbaWithTransparency(self, path, depth, colourType):
        self.assertEqual(depth, 8)
        self.assertEqual(colourType, RGBA_COLOUR_TYPE)
        self.assertTrue(has_transparent_pixel(Picture(path)), 'no transparent background at all')


def has_transparent_pixel(picture):
    return any(min(picture.alphaRow(y)) == 0 for y in range(picture.height))


if __name__ == '__main__':
    unittest.main()
