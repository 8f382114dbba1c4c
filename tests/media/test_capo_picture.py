"""The capo: a bar across the whole fingerboard, one picture for both views, that lies in the
column of the fret it clamps, just behind that fret's wire, on every fret a capo takes."""
import unittest

import neck_layout as layout
from png_pixels import picture

# The page's box for the picture, and where it goes: the bar's middle 14 px from the middle of
# the clamped fret's wire, on the nut's side; each wire's middle 5 px right of its boundary and
# 3 px wide, in both views.
BOX = (30, 180)
BAR_FROM_WIRE = 14
WIRE_OFFSET, WIRE_HALF_WIDTH = 5, 1.5
CAPO_FRETS = range(1, 8)
OPAQUE = 128
# Rounded ends are smoothed a little differently at the top and at the bottom.
ALPHA_TOLERANCE = 8


class CapoPictureTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pic = picture('capo.png')
        cls.scale = cls.pic.width / BOX[0]
        left, top, right, bottom = cls.pic.inkBox(OPAQUE)
        cls.bar = (left / cls.scale, (right + 1) / cls.scale)
        cls.rows = (top / cls.scale, (bottom + 1) / cls.scale)

    def test_drawn_at_twice_its_box(self):
        self.assertEqual((self.pic.width, self.pic.height), (2 * BOX[0], 2 * BOX[1]))

    def test_the_same_shape_both_ways_round_so_neither_view_mirrors_it(self):
        pic = self.pic
        for y in range(pic.height):
            for x in range(pic.width):
                self.assertLessEqual(abs(pic.alpha(x, y) - pic.alpha(pic.width - 1 - x, y)), ALPHA_TOLERANCE, (x, y))
                self.assertLessEqual(abs(pic.alpha(x, y) - pic.alpha(x, pic.height - 1 - y)), ALPHA_TOLERANCE, (x, y))

    def test_a_bar_across_every_string_of_every_instrument(self):
        top, bottom = self.rows
        for instrument, (first, height, count) in layout.ROWS.items():
            with self.subTest(instrument):
                self.assertLess(top, first + height / 2 - 6, 'above the top string')
                self.assertGreater(bottom, first + height * (count - 0.5) + 6, 'below the bottom string')
        # Transparent around the bar, whatever the board shows there.
        self.assertEqual(self.pic.alpha(0, self.pic.height // 2), 0)
        self.assertEqual(self.pic.alpha(self.pic.width - 1, self.pic.height // 2), 0)

    def test_laid_behind_the_wire_of_every_fret_a_capo_takes(self):
        barLeft, barRight = self.bar
        for view, towardsNut in (('tab', -1), ('objectif', 1)):
            boundaries = layout.boundaries(view)
            for fret in CAPO_FRETS:
                with self.subTest(view=view, fret=fret):
                    wire = boundaries[fret] + WIRE_OFFSET
                    boxLeft = wire + towardsNut * BAR_FROM_WIRE - BOX[0] / 2
                    left, right = boxLeft + barLeft, boxLeft + barRight
                    column = sorted((boundaries[fret - 1], boundaries[fret]))
                    self.assertGreaterEqual(left, column[0], 'inside its column')
                    self.assertLessEqual(right, column[1], 'inside its column')
                    # Clear of its own wire and of the wire (or nut) before it.
                    for other in (wire, boundaries[fret - 1] + WIRE_OFFSET):
                        self.assertTrue(right < other - WIRE_HALF_WIDTH or left > other + WIRE_HALF_WIDTH, other)
                    nearest = (wire - WIRE_HALF_WIDTH) - right if towardsNut < 0 else left - (wire + WIRE_HALF_WIDTH)
                    self.assertLessEqual(nearest, 4, 'just behind the wire')


if __name__ == '__main__':
    unittest.main()
