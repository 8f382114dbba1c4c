"""The staff, note, accidental, octava and ledger-line pictures: every row and column the page's
fixed placements count on."""
import unittest

from png_pixels import colourDistance, hexToRgb, picture, runs

STAFF_BLUE = hexToRgb('#312783')
CLEF_GREY = hexToRgb('#706f6f')
NOTE_BROWN = hexToRgb('#a34616')
STAFF_LINE_ROWS = [120, 150, 180, 210, 240]
LEDGER_ROWS = {
    'ligne_inf1.png': [30], 'ligne_inf2.png': [30, 60], 'ligne_inf3.png': [30, 60, 90],
    'ligne_sup1.png': [89], 'ligne_sup2.png': [59, 89], 'ligne_sup3.png': [29, 59, 89],
}
# Where the page puts each picture on the staff area (left, top as a function of the staff height).
HEAD_LEFT, ACCIDENTAL_LEFT, LEDGER_LEFT = 120, 100, 105
ACCIDENTAL_RAISE = 15
HEAD_CENTRE_BELOW_TOP = 15
STAFF_SIZE = (191, 360)
STAFF_BACKGROUNDS = ('portee-g-360.png', 'portee-f-360.png', 'portee-g-ukulele-360.png')
# The octave signs: the lettering's box, the row of the line after it (2 px thick) and the row
# its hook ends on at x 110, down over the notes for 8va and 15ma, up for 8vb.
OCTAVE_SIGNS = {
    'octave.png': {'lettering': (10, 31, 58, 54), 'lineRow': 50, 'hookEnd': 60},
    'octave-15ma.png': {'lettering': (10, 31, 74, 54), 'lineRow': 50, 'hookEnd': 60},
    'octave-8vb.png': {'lettering': (10, 45, 58, 68), 'lineRow': 45, 'hookEnd': 35},
}
OCTAVE_SIGN_LEFT = 70
EIGHT_VB_TOP = 289
# The lowest head an 8vb note takes, and the highest a 15ma note takes.
LOWEST_EIGHT_VB_HEAD, HIGHEST_FIFTEEN_MA_HEAD = 300, 105


def opaque_colours(pic, threshold=200):
    return {pic.rgba(x, y)[:3] for y in range(pic.height) for x in range(pic.width) if pic.alpha(x, y) >= threshold}


def ink_runs(pic, row, threshold=128):
    """Runs of inked columns along a row, as (first, last) pairs."""
    return runs(x for x, value in enumerate(pic.alphaRow(row)) if value >= threshold)


class StaffBackgroundTest(unittest.TestCase):
    def test_five_blue_lines_three_pixels_thick_from_x_10_for_170_pixels(self):
        for name in STAFF_BACKGROUNDS:
            pic = picture(name)
            with self.subTest(name):
                for row in STAFF_LINE_ROWS:
                    for y in (row - 1, row, row + 1):
                        # Right of the clef the line is bare.
                        self.assertTrue(all(pic.rgba(x, y) == STAFF_BLUE + (255,) for x in range(110, 180)))
                        self.assertEqual(pic.alpha(9, y), 0)
                        self.assertEqual(pic.alpha(180, y), 0)
                blue_rows = {y for y in range(pic.height) if pic.rgba(150, y)[:3] == STAFF_BLUE}
                self.assertEqual(blue_rows, {row + offset for row in STAFF_LINE_ROWS for offset in (-1, 0, 1)})

    def test_only_blue_lines_and_a_grey_clef_on_transparency(self):
        for name in STAFF_BACKGROUNDS:
            with self.subTest(name):
                pic = picture(name)
                for colour in opaque_colours(pic):
                    # Where the clef's soft edge crosses a line the two inks blend.
                    self.assertLess(distance_to_blend(colour, STAFF_BLUE, CLEF_GREY), 6, f'unexpected colour {colour}')
                corners = [(0, 0), (190, 0), (0, 359), (190, 359), (100, 60), (100, 300)]
                self.assertTrue(all(pic.alpha(x, y) == 0 for x, y in corners))

    def test_treble_clef_rises_above_the_staff_and_has_an_8_below(self):
        grey = grey_rows(picture('portee-g-360.png'))
        self.assertTrue(any(y < 110 for y in grey), 'a G clef climbs above the top line')
        self.assertTrue(any(y > 280 for y in grey), 'the small 8 hangs well below the staff')

    def test_the_ukulele_treble_clef_is_the_guitars_without_its_8(self):
        guitar, ukulele = picture('portee-g-360.png'), picture('portee-g-ukulele-360.png')
        eightRows = [y for y in grey_rows(guitar) if y > max(grey_rows(ukulele))]
        self.assertGreater(len(eightRows), 20, 'the guitar clef has its 8 below the G clef')
        self.assertTrue(all(y > 290 for y in eightRows))
        for y in range(290):
            self.assertEqual(guitar.alphaRow(y), ukulele.alphaRow(y), f'row {y}')

    def test_bass_clef_dots_straddle_the_f_line_and_an_8_hangs_below(self):
        pic = picture('portee-f-360.png')
        grey = grey_rows(pic)
        self.assertFalse(any(y < 112 for y in grey), 'an F clef stays inside the staff')
        self.assertTrue(any(y > 250 for y in grey), 'the small 8 hangs below the staff')
        # The two dots: the rightmost grey pixels, one just above and one just below the F line (150).
        rightmost = max(x for y in grey for x in range(pic.width) if is_grey(pic, x, y))
        dot_rows = [y for y in range(pic.height) if is_grey(pic, rightmost - 3, y)]
        above = [y for y in dot_rows if y < 150]
        below = [y for y in dot_rows if y > 150]
        self.assertTrue(above and below)
        self.assertAlmostEqual(sum(above) / len(above), 135, delta=4)
        self.assertAlmostEqual(sum(below) / len(below), 165, delta=4)


def distance_to_blend(colour, first, second):
    """Distance from colour to the nearest mix of the two inks."""
    direction = [b - a for a, b in zip(first, second)]
    length = sum(d * d for d in direction)
    share = sum((c - a) * d for c, a, d in zip(colour, first, direction)) / length
    share = min(1.0, max(0.0, share))
    return colourDistance(colour, [a + share * d for a, d in zip(first, direction)])


def is_grey(pic, x, y):
    return pic.alpha(x, y) >= 128 and colourDistance(pic.rgba(x, y), CLEF_GREY) < 6


def grey_rows(pic):
    return [y for y in range(pic.height) if any(is_grey(pic, x, y) for x in range(pic.width))]


class NoteImagesTest(unittest.TestCase):
    def test_all_note_images_are_brown_on_transparency(self):
        for name in ('head.png', 'alt_sharp.png', 'alt_flat.png', *OCTAVE_SIGNS):
            with self.subTest(name):
                colours = opaque_colours(picture(name))
                self.assertTrue(colours)
                self.assertTrue(all(colourDistance(colour, NOTE_BROWN) < 4 for colour in colours), colours)

    def test_head_is_an_oval_spanning_x_6_to_44_and_y_1_to_29(self):
        pic = picture('head.png')
        self.assertEqual(pic.inkBox(), (6, 1, 44, 29))
        self.assertEqual(pic.alpha(25, 15), 255)
        # An oval leaves the corners of its box empty.
        for x, y in ((6, 1), (44, 1), (6, 29), (44, 29)):
            self.assertEqual(pic.alpha(x, y), 0, (x, y))

    def test_sharp_spans_rows_8_to_53_with_two_stems_and_two_beams(self):
        pic = picture('alt_sharp.png')
        left, top, right, bottom = pic.inkBox()
        self.assertEqual((top, bottom), (8, 53))
        self.assertEqual(len(ink_runs(pic, 31)), 2, 'between the beams only the two stems show')
        beam_rows = [y for y in range(top, bottom + 1) if any(b - a >= 12 for a, b in ink_runs(pic, y))]
        self.assertTrue(beam_rows)
        self.assertEqual(len(runs(beam_rows)), 2, 'two beams')

    def test_flat_has_its_stem_from_row_0_and_its_bowl_on_rows_21_to_44(self):
        pic = picture('alt_flat.png')
        left, top, right, bottom = pic.inkBox()
        self.assertEqual((top, bottom), (0, 44))
        # The bowl is whatever reaches right of the stem as it stands alone near the top.
        stem_edge = max(x for x in range(pic.width) if pic.alpha(x, 5))
        bowl_rows = [y for y in range(pic.height) if any(pic.alpha(x, y) for x in range(stem_edge + 1, pic.width))]
        self.assertEqual((bowl_rows[0], bowl_rows[-1]), (21, 44))
        self.assertEqual(runs(bowl_rows), [(bowl_rows[0], bowl_rows[-1])], 'one unbroken bowl')

    def test_octave_signs_lettering_line_and_hook(self):
        for name, sign in OCTAVE_SIGNS.items():
            with self.subTest(name):
                pic = picture(name)
                left, top, right, bottom = sign['lettering']
                lettering = range(0, right + 3)
                lettering_rows = [y for y in range(pic.height) if any(pic.alpha(x, y) for x in lettering)]
                lettering_columns = [x for x in lettering if any(pic.alpha(x, y) for y in range(pic.height))]
                self.assertEqual((lettering_columns[0], lettering_columns[-1]), (left, right))
                self.assertEqual((lettering_rows[0], lettering_rows[-1]), (top, bottom))
                line_rows = [y for y in range(pic.height) if any(pic.alpha(x, y) for x in range(right + 3, 105))]
                self.assertEqual(line_rows[0], sign['lineRow'])
                self.assertLessEqual(line_rows[-1] - line_rows[0], 2, 'a thin horizontal line')
                self.assertEqual(pic.alpha(110, sign['lineRow']), 255)
                self.assertEqual([x for x in range(pic.width) if pic.alpha(x, sign['lineRow'])][-1], 110,
                                 'the line ends at x 110')
                # The hook joins the line, whose two rows both reach x 110.
                hook = (min(sign['lineRow'], sign['hookEnd']), max(sign['lineRow'] + 1, sign['hookEnd']))
                self.assertEqual([y for y in range(pic.height) if pic.alpha(110, y)], list(range(hook[0], hook[1] + 1)))
                self.assertEqual(pic.inkBox()[2], 110, 'nothing past the hook')


class LedgerLinesTest(unittest.TestCase):
    def test_blue_lines_at_exactly_their_rows_from_x_11_to_68(self):
        for name, rows in LEDGER_ROWS.items():
            with self.subTest(name):
                pic = picture(name)
                expected = sorted(row + offset for row in rows for offset in (-1, 0, 1))
                self.assertEqual(pic.inkedRows(), expected)
                for y in expected:
                    self.assertEqual(ink_runs(pic, y, threshold=1), [(11, 68)])
                    self.assertEqual(pic.rgba(40, y), STAFF_BLUE + (255,))


class PlacementTest(unittest.TestCase):
    """The pictures together, placed as the page places them for a note at staff height h."""

    def test_ledger_lines_run_through_the_heads_they_carry(self):
        head = picture('head.png')
        left, top, right, bottom = head.inkBox()
        head_centre_row = (top + bottom) / 2
        head_centre_x = HEAD_LEFT + (left + right) / 2
        cases = [('ligne_inf1.png', 240, 255), ('ligne_inf2.png', 240, 285), ('ligne_inf3.png', 240, 315),
                 ('ligne_sup1.png', 0, 75), ('ligne_sup2.png', 0, 45), ('ligne_sup3.png', 0, 15)]
        for name, ledger_top, height in cases:
            with self.subTest(name):
                ledger = picture(name)
                rows = [ledger_top + y for y in ledger.inkedRows()]
                self.assertIn(round(height + head_centre_row), rows, 'the last line crosses the head')
                ink = ledger.inkedColumns()
                self.assertAlmostEqual(LEDGER_LEFT + (ink[0] + ink[-1]) / 2, head_centre_x, delta=1)

    def test_accidentals_sit_at_the_level_of_the_head(self):
        head = picture('head.png')
        _, top, _, bottom = head.inkBox()
        head_centre = (top + bottom) / 2
        sharp = picture('alt_sharp.png')
        _, sharp_top, _, sharp_bottom = sharp.inkBox()
        self.assertAlmostEqual((sharp_top + sharp_bottom) / 2 - ACCIDENTAL_RAISE, head_centre, delta=1)
        flat = picture('alt_flat.png')
        # In the flat's own rows the head's centre lies 15 px lower, and must cross the bowl.
        row = round(head_centre + ACCIDENTAL_RAISE)
        stem_right = max(x for x in range(flat.width) if flat.alpha(x, 5) >= 128)
        self.assertTrue(any(flat.alpha(x, row) >= 128 for x in range(stem_right + 3, flat.width)))

    def test_accidental_ends_before_the_head_begins(self):
        head_left = HEAD_LEFT + picture('head.png').inkBox()[0]
        for name in ('alt_sharp.png', 'alt_flat.png'):
            self.assertLess(ACCIDENTAL_LEFT + picture(name).inkBox()[2], head_left, name)

    def test_octava_lettering_stays_above_the_highest_octava_head(self):
        # The highest octava row is drawn at height 60 (one ledger line above the staff).
        head_top = 60 + picture('head.png').inkBox()[1]
        octava = picture('octave.png')
        lettering_bottom = max(y for y in range(octava.height) if any(octava.alpha(x, y) for x in range(0, 61)))
        self.assertLess(lettering_bottom, head_top)

    def test_fifteen_ma_stays_above_its_highest_head(self):
        head_top = HIGHEST_FIFTEEN_MA_HEAD + picture('head.png').inkBox()[1]
        self.assertLess(picture('octave-15ma.png').inkBox()[3], head_top)

    def test_eight_vb_lies_under_its_lowest_head_and_clear_of_its_ledger_lines(self):
        head = picture('head.png')
        head_left, head_top, head_right, head_bottom = head.inkBox()
        sign = picture('octave-8vb.png')
        # The lettering and the line, left of the hook.
        lettering_and_line = [y for y in range(sign.height) if any(sign.alpha(x, y) for x in range(0, 105))]
        self.assertGreater(EIGHT_VB_TOP + lettering_and_line[0], LOWEST_EIGHT_VB_HEAD + head_bottom, 'under the head')
        self.assertLess(EIGHT_VB_TOP + sign.inkBox()[3], STAFF_SIZE[1], 'inside the staff area')
        # Where the sign reaches up into the rows of the head and its lines (its hook), it keeps
        # right of both.
        ledger_right = LEDGER_LEFT + picture('ligne_inf2.png').inkBox()[2]
        for y in range(sign.height):
            if EIGHT_VB_TOP + y <= LOWEST_EIGHT_VB_HEAD + head_bottom:
                inked = [x for x in range(sign.width) if sign.alpha(x, y)]
                if inked:
                    self.assertGreater(OCTAVE_SIGN_LEFT + inked[0], max(HEAD_LEFT + head_right, ledger_right), y)


if __name__ == '__main__':
    unittest.main()
