"""The help's octave chart must be correct music: every note on its line or space under its clef
(both clefs sound an octave below the written note), with its ledger lines, on the band of its
octave."""
import colorsys
import os
import sys
import unittest

from png_pixels import REPO, colourDistance, hexToRgb, picture, runs

sys.path.insert(0, os.path.join(REPO, 'tools', 'media'))
import octave_chart  # noqa: E402  (only for where its three staves stand)

STAFF_BLUE = hexToRgb('#312783')
NOTE_INK = hexToRgb('#22140a')
LETTERS = 'CDEFGAB'
# Sounding pitch of the bottom line: G clef with 8 below, F clef with 8 below.
TREBLE_BOTTOM_LINE = 'E3'
BASS_BOTTOM_LINE = 'G1'
COLUMNS = [
    (octave_chart.GRAND_STAFF, ['C1', 'C2', 'C3', 'C4', 'C5']),
    (octave_chart.BASS_STAFF, ['E1', 'A1', 'D2', 'G2']),
    (octave_chart.TREBLE_STAFF, ['E2', 'A2', 'D3', 'G3', 'B3', 'E4']),
]
BANDS_BOTTOM = octave_chart.BAND_BOTTOM_Y


def diatonic(pitch):
    return 7 * int(pitch[1:]) + LETTERS.index(pitch[0])


def staff_line_rows(pic, left, right):
    """Middle rows of the horizontal blue lines that cross most of the span."""
    rows = [y for y in range(BANDS_BOTTOM) if sum(pic.rgba(x, y)[:3] == STAFF_BLUE for x in range(left, right)) > 0.6 * (right - left)]
    return [(first + last) / 2 for first, last in runs(rows)]


def note_heads(pic, left, right):
    """Centres of the dark blobs (whole notes) in the span, left to right."""
    def inky(x, y):
        colour = pic.rgba(x, y)
        return colour[3] >= 128 and colourDistance(colour, NOTE_INK) < 40

    seen, heads = set(), []
    for y in range(BANDS_BOTTOM):
        for x in range(left, right):
            if (x, y) in seen or not inky(x, y):
                continue
            blob, stack = [], [(x, y)]
            seen.add((x, y))
            while stack:
                px, py = stack.pop()
                blob.append((px, py))
                for nx, ny in ((px + 1, py), (px - 1, py), (px, py + 1), (px, py - 1)):
                    if left <= nx < right and 0 <= ny < BANDS_BOTTOM and (nx, ny) not in seen and inky(nx, ny):
                        seen.add((nx, ny))
                        stack.append((nx, ny))
            if len(blob) >= 40:
                xs = [p[0] for p in blob]
                ys = [p[1] for p in blob]
                heads.append(((min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2))
    return sorted(heads)


def band_runs(pic, x=4):
    """(top, bottom, colour) of each run of one colour down the chart's left edge, top first;
    a blended row where two bands meet counts as the boundary, not as a band."""
    bands = []
    for y in range(14, BANDS_BOTTOM - 14):
        colour = pic.rgba(x, y)
        if bands and colourDistance(bands[-1][2], colour) < 3:
            bands[-1][1] = y
        else:
            bands.append([y, y, colour])
    return [run for run in bands if run[1] - run[0] >= 4]


class OctaveChartTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pic = picture('explain-octave.png')

    def staves(self, left, right):
        lines = staff_line_rows(self.pic, left, right)
        spacing = min(b - a for a, b in zip(lines, lines[1:]))
        return lines, spacing / 2

    def test_grand_staff_is_one_continuous_scale_with_the_bass_staff_below(self):
        left, right = octave_chart.GRAND_STAFF
        lines, step = self.staves(left, right)
        self.assertEqual(len(lines), 10)
        spacings = [b - a for a, b in zip(lines, lines[1:])]
        # Five evenly spaced lines, a gap of exactly one ledger line (middle C written), five more.
        self.assertTrue(all(abs(s - 2 * step) < 0.6 for s in spacings[:4] + spacings[5:]), spacings)
        treble_bottom, bass_top = lines[4], lines[5]
        self.assertAlmostEqual(bass_top - treble_bottom, 4 * step, delta=0.6)

    def test_every_note_stands_on_its_line_or_space(self):
        for (left, right), pitches in COLUMNS:
            with self.subTest(pitches=pitches):
                lines, step = self.staves(left, right)
                bottom_line = lines[-1]
                bottom_pitch = BASS_BOTTOM_LINE if pitches[0] in ('C1', 'E1') else TREBLE_BOTTOM_LINE
                heads = note_heads(self.pic, left, right)
                self.assertEqual(len(heads), len(pitches), heads)
                for pitch, (x, y) in zip(pitches, heads):
                    steps_up = (bottom_line - y) / step
                    self.assertAlmostEqual(steps_up, diatonic(pitch) - diatonic(bottom_pitch), delta=0.3,
                                           msg=f'{pitch} drawn {steps_up:.2f} steps above {bottom_pitch}')

    def test_notes_outside_the_staff_carry_their_ledger_lines(self):
        for (left, right), pitches in COLUMNS:
            lines, step = self.staves(left, right)
            staff_bottom, staff_top = lines[-1], lines[0]
            for pitch, (x, y) in zip(pitches, note_heads(self.pic, left, right)):
                with self.subTest(pitch=pitch):
                    if y > staff_bottom:
                        span = range(round(staff_bottom) + 3, round(y) + 2)
                    elif y < staff_top:
                        span = range(round(y) - 1, round(staff_top) - 2)
                    else:
                        continue
                    # A ledger reaches past the head: look just beside it.
                    column = round(x - 16)
                    blue = [row for row in span if self.pic.rgba(column, row)[:3] == STAFF_BLUE]
                    groups = len(runs(blue))
                    distance = abs(y - (staff_bottom if y > staff_bottom else staff_top)) / step
                    self.assertEqual(groups, round(distance) // 2, f"{pitch}: {groups} ledger lines")

    def test_five_bands_from_red_at_the_bottom_to_yellow_green_at_the_top(self):
        bands = band_runs(self.pic)
        self.assertEqual(len(bands), 5, [run[2] for run in bands])
        hues = [colorsys.rgb_to_hsv(*[c / 255 for c in run[2][:3]])[0] * 360 for run in reversed(bands)]
        self.assertLess(hues[0], 15, 'octave 1 is red')
        self.assertTrue(60 <= hues[-1] <= 100, 'octave 5 is yellow-green')
        self.assertEqual(hues, sorted(hues))

    def test_each_note_lies_on_the_band_of_its_octave(self):
        bands = list(reversed(band_runs(self.pic)))
        for (left, right), pitches in COLUMNS:
            for pitch, (x, y) in zip(pitches, note_heads(self.pic, left, right)):
                with self.subTest(pitch=pitch):
                    # Bands reach past the first and last rows sampled, and meet halfway between B and C.
                    band = next(index + 1 for index, (top, bottom, _) in enumerate(bands) if y >= top - 1 or index == 4)
                    self.assertEqual(band, int(pitch[1:]))


if __name__ == '__main__':
    unittest.main()
