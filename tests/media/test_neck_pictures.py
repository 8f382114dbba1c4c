"""The neck pictures of every instrument against the grid the page lays over them: wires and nut
just right of the column boundaries, strings through the middle of the rows, the inlays, the wood."""
import unittest

import neck_layout as layout
from png_pixels import colourDistance, luminance, picture, runs

# At 1x, a wire or the nut lies right of its boundary by at most this much.
MAX_WIRE_OFFSET = 12
DOUBLE_DOT_FRET = 12


def plain_frets(instrument):
    dots = layout.singleDots(instrument) + [DOUBLE_DOT_FRET]
    return [fret for fret in range(1, 19) if fret not in dots]


def is_metal(colour):
    """Nickel wire or bone nut: bright and nearly colourless, unlike either wood."""
    red, green, blue, alpha = colour
    return alpha >= 200 and max(red, green, blue) - min(red, green, blue) < 45 and luminance(colour) > 120


def between_string_rows(instrument, view, height):
    """Rows of bare board: a band around the midpoint of each pair of neighbouring strings."""
    centres = [layout.imageY(y, height) for _, y in layout.stringRows(instrument, view)]
    rows = []
    for upper, lower in zip(centres, centres[1:]):
        middle = round((upper + lower) / 2)
        rows.extend(range(middle - 6, middle + 7))
    return rows


def wire_runs(pic, rows):
    """Runs of columns that are metal on most board rows: the wires and the nut, as (first, last)."""
    # Inlays cover at most two of three bands of rows; a wire crosses them all.
    return runs(x for x in range(pic.width) if sum(is_metal(pic.rgba(x, y)) for y in rows) / len(rows) > 0.8)


def zone_columns(view, margin_left=12, margin_right=4):
    """Image columns inside the fret zones, clear of the wires."""
    columns = []
    widths = layout.FRET_WIDTHS
    for fret in range(1, 19):
        centre = layout.zoneCentre(view, fret)
        half = widths[fret] / 2
        columns += [round(layout.imageX(x)) for x in range(int(centre - half + margin_left), int(centre + half - margin_right))]
    return columns


def patch_luminance(pic, x, y, reach=3):
    values = [luminance(pic.rgba(px, py)) for px in range(round(x) - reach, round(x) + reach + 1)
              for py in range(round(y) - reach, round(y) + reach + 1)]
    return sum(values) / len(values)


class NeckPicturesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.necks = [(name, picture(name), instrument, view) for name, (instrument, view) in layout.NECKS.items()]

    def test_fret_widths_fill_the_1100_pixel_grid(self):
        widths = layout.FRET_WIDTHS
        self.assertEqual(len(widths), 19)
        self.assertEqual(sum(widths), layout.GRID_WIDTH)

    def test_nut_and_every_wire_lie_just_right_of_a_column_boundary(self):
        for name, pic, instrument, view in self.necks:
            with self.subTest(name):
                wires = wire_runs(pic, between_string_rows(instrument, view, pic.height))
                centres = [layout.pageX((first + last) / 2) for first, last in wires]
                # Boundaries whose wire falls inside the picture: the tablature view's last one is its right edge.
                expected = [b for b in layout.boundaries(view) if layout.imageX(b) + 2 < pic.width]
                for boundary in expected:
                    matches = [c for c in centres if boundary < c <= boundary + MAX_WIRE_OFFSET]
                    self.assertEqual(len(matches), 1, f'wire right of {boundary}: {matches}')
                self.assertEqual(len(wires), len(expected), f'extra wires at page x {centres}')

    def test_nut_is_the_broad_bar_at_the_open_strings_boundary(self):
        for name, pic, instrument, view in self.necks:
            with self.subTest(name):
                wires = wire_runs(pic, between_string_rows(instrument, view, pic.height))
                nut_boundary = layout.boundaries(view)[0]
                nut = [run for run in wires if nut_boundary < layout.pageX((run[0] + run[1]) / 2) <= nut_boundary + MAX_WIRE_OFFSET]
                self.assertEqual(len(nut), 1)
                widest = max(wires, key=lambda run: run[1] - run[0])
                self.assertEqual(nut[0], widest)
                self.assertGreater(nut[0][1] - nut[0][0], 1.5 * max(b - a for a, b in wires if (a, b) != nut[0]))

    def test_strings_run_through_the_middle_of_the_grid_rows_thinnest_first(self):
        for name, pic, instrument, view in self.necks:
            with self.subTest(name):
                columns = zone_columns(view)
                half_thickness = {}
                for string, page_y in layout.stringRows(instrument, view):
                    centre = layout.imageY(page_y, pic.height)
                    profile = {}
                    for y in range(round(centre) - 12, round(centre) + 13):
                        colours = [pic.rgba(x, y) for x in columns]
                        profile[y] = [sum(c[i] for c in colours) / len(colours) for i in range(3)]
                    # The board just above the string; the string's shadow falls below it.
                    reference = [sum(profile[y][i] for y in range(round(centre) - 12, round(centre) - 8)) / 4 for i in range(3)]
                    top = next(y for y in range(round(centre) - 8, round(centre) + 13)
                               if colourDistance(profile[y], reference) > 20)
                    self.assertTrue(centre - 6 <= top <= centre, f'string {string} starts at row {top}, middle {centre:.1f}')
                    half_thickness[string] = centre - top
                # The higher a string sounds, the thinner it is.
                pitches = layout.OPEN_PITCHES[instrument]
                ordered = [half_thickness[string] for string in sorted(half_thickness, key=lambda s: -pitches[s - 1])]
                # Edges are found to the whole pixel, so neighbours may tie within half a pixel.
                for thinner, thicker in zip(ordered, ordered[1:]):
                    self.assertGreater(thicker, thinner - 0.5, f'strings lose thickness going down in pitch: {ordered}')
                self.assertGreater(ordered[-1] - ordered[0], 1, 'the highest-pitched string is the thinnest')

    def test_wound_strings_show_their_winding_and_plain_ones_do_not(self):
        for name, pic, instrument, view in self.necks:
            with self.subTest(name):
                columns = zone_columns(view)
                roughness = {}
                for string, page_y in layout.stringRows(instrument, view):
                    row = round(layout.imageY(page_y, pic.height))
                    values = [luminance(pic.rgba(x, row)) for x in columns]
                    roughness[string] = sum(abs(b - a) for a, b in zip(values, values[1:])) / len(values)
                for string in layout.WOUND_STRINGS[instrument]:
                    self.assertGreater(roughness[string], 6, f'string {string} shows no winding')
                for string in layout.PLAIN_STRINGS.get(instrument, []):
                    self.assertLess(roughness[string], 6, f'string {string} is a plain wire')

    def test_inlays_at_their_frets_and_two_at_12(self):
        for name, pic, instrument, view in self.necks:
            with self.subTest(name):
                rows = [y for _, y in layout.stringRows(instrument, view)]
                middle = layout.imageY((rows[0] + rows[-1]) / 2, pic.height)
                # With an odd number of strings the middle one runs over the inlays: look just above it.
                if len(rows) % 2:
                    middle -= 7
                pair = [layout.imageY((rows[gap] + rows[gap + 1]) / 2, pic.height) for gap in layout.PAIR_GAPS[instrument]]
                plain = plain_frets(instrument)
                board = [patch_luminance(pic, layout.imageX(layout.zoneCentre(view, fret)), middle) for fret in plain]
                wood = sorted(board)[len(board) // 2]

                def stands_out(fret, y):
                    return abs(patch_luminance(pic, layout.imageX(layout.zoneCentre(view, fret)), y) - wood) > 60

                for fret in layout.singleDots(instrument):
                    self.assertTrue(stands_out(fret, middle), f'no inlay at fret {fret}')
                for fret in plain:
                    self.assertFalse(stands_out(fret, middle), f'unexpected inlay at fret {fret}')
                self.assertFalse(stands_out(DOUBLE_DOT_FRET, middle), 'the twelfth fret has no middle inlay')
                for y in pair:
                    self.assertTrue(stands_out(DOUBLE_DOT_FRET, y), 'the twelfth fret has two inlays')

    def test_a_narrow_board_leaves_the_picture_bare_above_and_below_it(self):
        for name, pic, instrument, view in self.necks:
            edges = layout.BOARD_EDGES.get(instrument)
            if edges is None:
                continue
            with self.subTest(name):
                top, bottom = (layout.imageY(edge, pic.height) for edge in edges)
                columns = zone_columns(view)[::7]
                for y in (0, round(top) - 2, round(bottom) + 2, pic.height - 1):
                    self.assertTrue(all(pic.alpha(x, y) == 0 for x in columns), f'row {y} outside the board')
                for y in (round(top) + 2, round(bottom) - 2):
                    self.assertTrue(all(pic.alpha(x, y) == 255 for x in columns), f'row {y} on the board')

    def test_dark_wood_in_tablature_views_light_wood_in_objective_views(self):
        for name, pic, instrument, view in self.necks:
            with self.subTest(name):
                rows = between_string_rows(instrument, view, pic.height)[::4]
                samples = [luminance(pic.rgba(x, y)) for x in zone_columns(view)[::25] for y in rows]
                median = sorted(samples)[len(samples) // 2]
                if view == 'tab':
                    self.assertLess(median, 90)
                else:
                    self.assertGreater(median, 170)


if __name__ == '__main__':
    unittest.main()
