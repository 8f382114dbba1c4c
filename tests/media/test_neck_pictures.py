"""The four neck pictures against the grid the page lays over them: wires and nut just right of
the column boundaries, strings through the middle of the rows, the inlays, the wood."""
import unittest

import neck_layout as layout
from png_pixels import colourDistance, luminance, picture, runs

# At 1x, a wire or the nut lies right of its boundary by at most this much.
MAX_WIRE_OFFSET = 12
DOT_FRETS = [3, 5, 7, 9, 15, 17]
DOUBLE_DOT_FRET = 12
PLAIN_FRETS = [1, 2, 4, 6, 8, 10, 11, 13, 14, 16, 18]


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
                ordered = [half_thickness[string] for string in sorted(half_thickness)]
                # Edges are found to the whole pixel, so neighbours may tie within half a pixel.
                for thinner, thicker in zip(ordered, ordered[1:]):
                    self.assertGreater(thicker, thinner - 0.5, f'strings lose thickness going down: {ordered}')
                self.assertGreater(ordered[-1] - ordered[0], 1, 'string 1 is the thinnest')

    def test_lower_strings_are_wound_and_the_guitar_string_1_is_plain(self):
        for name, pic, instrument, view in self.necks:
            with self.subTest(name):
                columns = zone_columns(view)
                roughness = {}
                for string, page_y in layout.stringRows(instrument, view):
                    row = round(layout.imageY(page_y, pic.height))
                    values = [luminance(pic.rgba(x, row)) for x in columns]
                    roughness[string] = sum(abs(b - a) for a, b in zip(values, values[1:])) / len(values)
                lowest = max(roughness)
                wound = [lowest, lowest - 1] if instrument == 'basse' else [6, 5, 4, 3]
                for string in wound:
                    self.assertGreater(roughness[string], 6, f'string {string} shows no winding')
                if instrument == 'guitare':
                    self.assertLess(roughness[1], 6, 'string 1 is a plain wire')

    def test_inlays_at_frets_3_5_7_9_15_17_and_two_at_12(self):
        for name, pic, instrument, view in self.necks:
            with self.subTest(name):
                rows = [y for _, y in layout.stringRows(instrument, view)]
                middle = layout.imageY((rows[0] + rows[-1]) / 2, pic.height)
                # The twelfth fret's pair lies between the outer pairs of strings.
                if instrument == 'guitare':
                    pair = [(rows[1] + rows[2]) / 2, (rows[3] + rows[4]) / 2]
                else:
                    pair = [(rows[0] + rows[1]) / 2, (rows[2] + rows[3]) / 2]
                pair = [layout.imageY(y, pic.height) for y in pair]
                board = [patch_luminance(pic, layout.imageX(layout.zoneCentre(view, fret)), middle) for fret in PLAIN_FRETS]
                wood = sorted(board)[len(board) // 2]

                def stands_out(fret, y):
                    return abs(patch_luminance(pic, layout.imageX(layout.zoneCentre(view, fret)), y) - wood) > 60

                for fret in DOT_FRETS:
                    self.assertTrue(stands_out(fret, middle), f'no inlay at fret {fret}')
                for fret in PLAIN_FRETS:
                    self.assertFalse(stands_out(fret, middle), f'unexpected inlay at fret {fret}')
                self.assertFalse(stands_out(DOUBLE_DOT_FRET, middle), 'the twelfth fret has no middle inlay')
                for y in pair:
                    self.assertTrue(stands_out(DOUBLE_DOT_FRET, y), 'the twelfth fret has two inlays')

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
