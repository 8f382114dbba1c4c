"""Synthesize the four game sounds and encode them as tagless constant-rate MP3.

    /usr/bin/python3 tools/media/make_sounds.py <media-folder>
"""
import os
import struct
import subprocess
import sys
import tempfile
import wave

from sounds import SAMPLE_RATE, SOUND_LENGTHS, synthesize

# Joint stereo at a constant 320 kbit/s; -t leaves out the Xing/Info frame, and lame writes no
# ID3 tag unless asked to.
LAME_OPTIONS = ['--quiet', '-b', '320', '--cbr', '-m', 'j', '-t', '--noreplaygain']


def writeWave(path, channels):
    left, right = channels
    frames = bytearray()
    for l, r in zip(left, right):
        frames += struct.pack('<hh', toSample(l), toSample(r))
    with wave.open(path, 'wb') as output:
        output.setnchannels(2)
        output.setsampwidth(2)
        output.setframerate(SAMPLE_RATE)
        output.writeframes(bytes(frames))


def toSample(value):
    return max(-32767, min(32767, round(value * 32767)))


def main(folder):
    os.makedirs(folder, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        for name in SOUND_LENGTHS:
            source = os.path.join(work, name + '.wav')
            writeWave(source, synthesize(name))
            subprocess.run(['lame', *LAME_OPTIONS, source, os.path.join(folder, name + '.mp3')], check=True)


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
