"""Buttons, logo and icons: the properties the page and the help rely on beyond their size."""
import colorsys
import os
import unittest

from png_pixels import ICONS, Picture, colourDistance, hexToRgb, luminance, picture, runs

STRIKE_RED = hexToRgb('#a31515')


def hue_saturation(colour):
    hue, saturation, _ = colorsys.rgb_to_hsv(*[c / 255 for c in colour[:3]])
    return hue * 360, saturation


def opaque_pixels(pic, threshold=230):
    return [pic.rgba(x, y) for y in range(pic.height) for x in range(pic.width) if pic.alpha(x, y) >= threshold]


def mean_colour(pic, left, top, right, bottom):
    """Average premultiplied colour of a box, alpha included, as fractions."""
    total = [0.0] * 4
    count = 0
    for y in range(top, bottom):
        for x in range(left, right):
            red, green, blue, alpha = pic.rgba(x, y)
            for index, value in enumerate((red * alpha / 255, green * alpha / 255, blue * alpha / 255, alpha)):
                total[index] += value / 255
            count += 1
    return [value / count for value in total]


def struck_pixels(pic):
    """Dark red pixels along the falling diagonal, where the bar lies."""
    return sum(colourDistance(pic.rgba(x, y), STRIKE_RED) < 30
               for y in range(pic.height) for x in range(pic.width) if abs(x - y) <= 4 and pic.alpha(x, y) >= 230)


class ButtonPicturesTest(unittest.TestCase):
    def test_objective_view_icon_is_the_tablature_icon_turned_half_round(self):
        tab, objective = picture('vue-tab.png'), picture('vue-manche.png')
        for y in range(tab.height):
            for x in range(tab.width):
                self.assertEqual(objective.rgba(tab.width - 1 - x, tab.height - 1 - y), tab.rgba(x, y), (x, y))

    def test_tablature_icon_has_letters_left_and_three_orange_lines_right(self):
        pic = picture('vue-tab.png')

        def orange(colour):
            hue, saturation = hue_saturation(colour)
            return colour[3] >= 230 and 20 <= hue <= 50 and saturation > 0.6 and luminance(colour) > 120

        columns = {x for y in range(pic.height) for x in range(pic.width) if orange(pic.rgba(x, y))}
        rows = sorted({y for y in range(pic.height) for x in range(pic.width) if orange(pic.rgba(x, y))})
        self.assertGreater(min(columns), pic.width * 0.35)
        self.assertEqual(len(runs(rows)), 3, 'three orange lines')
        dark_left = [x for y in range(pic.height) for x in range(pic.width // 3)
                     if pic.alpha(x, y) >= 230 and luminance(pic.rgba(x, y)) < 90]
        self.assertGreater(len(dark_left), 200, 'the letters T, A and B stand at the left')

    def test_off_switches_are_the_on_pictures_struck_through_in_dark_red(self):
        for on, off in (('son-on.png', 'son-off.png'), ('sound-on.png', 'sound-off.png'),
                        ('micro-on.png', 'micro-off.png')):
            with self.subTest(off):
                self.assertLess(struck_pixels(picture(on)), 40)
                struck = picture(off)
                self.assertGreater(struck_pixels(struck), 200)
                # The bar runs from the upper left to the lower right.
                for x, y in ((16, 16), (20, 20), (41, 41), (45, 45)):
                    self.assertLess(colourDistance(struck.rgba(x, y), STRIKE_RED), 30, (x, y))

    def test_tones_icons_are_orange_and_the_microphone_light_is_red(self):
        for name, hue_range in (('son-on.png', (20, 50)), ('sound-on.png', (20, 50)), ('help-btn.png', (20, 50)),
                                ('lat.png', (20, 50)), ('angl.png', (20, 50)), ('micro-on.png', (345, 375))):
            with self.subTest(name):
                hues = [hue_saturation(c)[0] for c in opaque_pixels(picture(name)) if hue_saturation(c)[1] > 0.6]
                hues = [hue + 360 if hue < 15 and hue_range[0] > 300 else hue for hue in hues]
                inside = sum(hue_range[0] <= hue <= hue_range[1] for hue in hues)
                self.assertGreater(inside, 0.6 * len(hues))

    def test_drill_button_marks_one_blue_position_beside_an_orange_question_mark(self):
        pic = picture('mode-nommer.png')

        def columns(hue_range):
            return [x for y in range(pic.height) for x in range(pic.width)
                    if pic.alpha(x, y) >= 230 and hue_saturation(pic.rgba(x, y))[1] > 0.55
                    and hue_range[0] <= hue_saturation(pic.rgba(x, y))[0] <= hue_range[1]]

        blue = columns((200, 225))
        orange = columns((20, 45))
        self.assertGreater(len(blue), 100, 'a blue position')
        self.assertLess(max(blue), pic.width * 0.7, 'on the neck, at the left')
        self.assertGreater(sum(x > pic.width * 0.7 for x in orange), 300, 'a question mark at the right')

    def test_options_button_is_the_blue_gear(self):
        hues = [hue_saturation(c)[0] for c in opaque_pixels(picture('options-btn.png')) if hue_saturation(c)[1] > 0.5]
        self.assertGreater(sum(200 <= hue <= 225 for hue in hues), 0.8 * len(hues))

    def test_guitar_headstock_is_yellow_and_bass_headstock_orange(self):
        def main_hue(name):
            hues = [hue_saturation(c)[0] for c in opaque_pixels(picture(name)) if hue_saturation(c)[1] > 0.5]
            return sorted(hues)[len(hues) // 2]

        self.assertTrue(42 <= main_hue('mode-guit.png') <= 60, main_hue('mode-guit.png'))
        self.assertTrue(25 <= main_hue('mode-bass.png') <= 40, main_hue('mode-bass.png'))

    def test_wordmark_is_brown_lettering_over_a_thin_orange_line(self):
        pic = picture('logo.png')
        colours = opaque_pixels(pic)
        brown = [c for c in colours if 15 <= hue_saturation(c)[0] <= 35 and luminance(c) < 110]
        self.assertGreater(len(brown), 0.6 * len(colours))
        inlays = [c for c in colours if luminance(c) > 215]
        self.assertGreater(len(inlays), 8 * 20, 'light round inlays in the letters')
        line_rows = [y for y in range(pic.height)
                     if sum(pic.alpha(x, y) >= 230 and 25 <= hue_saturation(pic.rgba(x, y))[0] <= 45
                            and luminance(pic.rgba(x, y)) > 110 for x in range(pic.width)) > 0.6 * pic.width]
        self.assertTrue(line_rows and max(line_rows) - min(line_rows) <= 3, line_rows)
        self.assertGreater(min(line_rows), pic.height * 0.75, 'the line runs under the word')


class ApplicationIconTest(unittest.TestCase):
    def test_icon_tile_has_rounded_corners_on_an_orange_to_yellow_ground(self):
        pic = picture('icon512.png')
        self.assertEqual(pic.alpha(2, 2), 0)
        self.assertEqual(pic.alpha(256, 256), 255)
        upper_left, lower_right = pic.rgba(40, 40), pic.rgba(470, 470)
        self.assertGreater(hue_saturation(upper_left)[0], hue_saturation(lower_right)[0], 'yellow to orange')

    def test_composition_is_the_picture_on_a_pale_yellow_ground(self):
        pic = picture('icon512-compo.png')
        for x, y in ((256, 6), (6, 256), (506, 256)):
            self.assertLess(colourDistance(pic.rgba(x, y), hexToRgb('#fff9c4')), 4)
        self.assertEqual(pic.alpha(0, 0), 0)

    def test_shell_icons_are_the_same_drawing_at_every_size(self):
        large = picture('icon512.png')
        for side in (16, 24, 32, 48, 64, 256):
            with self.subTest(side):
                small = Picture(os.path.join(ICONS, f'toquelin-{side}.png'))
                cells = 4 if side >= 32 else 2
                for row in range(cells):
                    for column in range(cells):
                        def box(size):
                            return (column * size // cells, row * size // cells,
                                    (column + 1) * size // cells, (row + 1) * size // cells)
                        big = mean_colour(large, *box(large.width))
                        little = mean_colour(small, *box(small.width))
                        self.assertLess(max(abs(a - b) for a, b in zip(big, little)), 0.08, (row, column))


if __name__ == '__main__':
    unittest.main()
