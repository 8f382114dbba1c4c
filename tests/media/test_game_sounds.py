"""The four game sounds: tagless constant-rate MPEG-1 Layer III frames, and the content each one
is meant to have once decoded."""
import os
import unittest

import decoded_audio as audio
from mp3_frames import SAMPLES_PER_FRAME, firstFrameTag, readFrames
from png_pixels import MEDIA

FRAME_COUNTS = {'good.mp3': 96, 'octav.mp3': 96, 'false.mp3': 57, 'coda.mp3': 113}
# Clap onsets (s) and the time by which each clap sound has faded out.
CLAPS = {
    'good.mp3': ([0.05, 0.2], 0.7),
    'octav.mp3': ([0.05, 0.2, 0.37], 0.9),
    'false.mp3': ([0.05, 0.13, 0.25], 1.0),
}
ONSET_TOLERANCE = 0.02
SILENCE = 0.001


def read(name):
    with open(os.path.join(MEDIA, name), 'rb') as stream:
        return stream.read()


class FramesTest(unittest.TestCase):
    def test_frame_counts_and_format(self):
        for name, count in FRAME_COUNTS.items():
            with self.subTest(name):
                frames = readFrames(read(name))
                self.assertEqual(len(frames), count)
                for frame in frames:
                    self.assertTrue(frame['mpeg1'] and frame['layer3'])
                    self.assertEqual(frame['sampleRate'], 44100)
                    self.assertEqual(frame['bitrate'], 320)
                    self.assertEqual(frame['channelMode'], 'joint stereo')

    def test_no_tags_and_no_xing_or_info_frame(self):
        for name in FRAME_COUNTS:
            with self.subTest(name):
                data = read(name)
                # readFrames accepts nothing but frames from the first byte to the last.
                frames = readFrames(data)
                self.assertNotEqual(data[:3], b'ID3')
                self.assertNotEqual(data[-128:-125], b'TAG')
                self.assertNotIn(b'APETAGEX', data)
                tags = firstFrameTag(data, frames[0])
                self.assertNotIn(tags['xing'], (b'Xing', b'Info'))
                self.assertNotEqual(tags['vbri'], b'VBRI')

    def test_durations(self):
        for name, seconds in (('good.mp3', 2.51), ('octav.mp3', 2.51), ('false.mp3', 1.49), ('coda.mp3', 2.95)):
            with self.subTest(name):
                frames = len(readFrames(read(name)))
                self.assertAlmostEqual(frames * SAMPLES_PER_FRAME / 44100, seconds, delta=0.01)


class ContentTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.samples = {name: audio.decode(name) for name in FRAME_COUNTS}

    def test_claps_start_where_described_and_fade_out_in_time(self):
        for name, (expected, fadedBy) in CLAPS.items():
            with self.subTest(name):
                samples = self.samples[name]
                found = audio.onsets(samples)
                self.assertEqual(len(found), len(expected), found)
                for time, want in zip(found, expected):
                    self.assertAlmostEqual(time, want, delta=ONSET_TOLERANCE)
                self.assertLess(audio.rms(samples, fadedBy + 0.02, len(samples) / audio.SAMPLE_RATE), SILENCE)

    def test_claps_are_noise_bursts_not_tones(self):
        for name in CLAPS:
            with self.subTest(name):
                samples = self.samples[name]
                part = samples[int(0.05 * audio.SAMPLE_RATE):int(0.1 * audio.SAMPLE_RATE)]
                powers = sorted(audio.goertzelPower(part, 440 * 2 ** ((note - 69) / 12)) for note in range(60, 100))
                # A tone puts hundreds of times more energy in its pitch than in most others; a
                # band of noise spreads it over its neighbours.
                self.assertLess(powers[-1], 40 * powers[len(powers) * 3 // 4])

    def test_wrong_note_sound_keeps_a_tail_after_its_third_clap(self):
        samples = self.samples['false.mp3']
        self.assertGreater(audio.rms(samples, 0.55, 0.75), 2 * SILENCE)

    def test_jingle_rises_through_about_ten_notes_then_rings_out(self):
        samples = self.samples['coda.mp3']
        notes = [audio.strongestNote(samples, start / 100, start / 100 + 0.1) for start in range(5, 185, 5)]
        run = [note for index, note in enumerate(notes) if index == 0 or note != notes[index - 1]]
        self.assertEqual(run, sorted(set(run)), f'the notes do not rise: {run}')
        self.assertTrue(8 <= len(run) <= 12, run)
        self.assertGreater(audio.rms(samples, 2.3, 2.7), 0.01, 'the last note still rings')
        self.assertLess(audio.rms(samples, 2.93, 2.95), audio.rms(samples, 2.3, 2.7) / 4, 'and fades at the end')

    def test_jingle_is_clearly_louder_than_the_claps(self):
        loudest = {name: max(audio.envelope(samples, 0.05)) for name, samples in self.samples.items()}
        for name in CLAPS:
            self.assertGreater(loudest['coda.mp3'], 2 * loudest[name], name)


if __name__ == '__main__':
    unittest.main()
