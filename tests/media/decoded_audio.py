"""Decoded samples of the committed sounds (through sox), and simple measures on them."""
import math
import os
import shutil
import struct
import subprocess

from png_pixels import MEDIA

SAMPLE_RATE = 44100


def decode(name):
    """Mono mix of the file as floats in [-1, 1]."""
    if shutil.which('sox') is None:
        raise RuntimeError('program sox is missing (Debian package sox)')
    raw = subprocess.run(['sox', os.path.join(MEDIA, name), '-t', 'raw', '-e', 'signed', '-b', '16',
                          '-c', '1', '-r', str(SAMPLE_RATE), '-'], capture_output=True, check=True).stdout
    return [value / 32768 for value in struct.unpack(f'<{len(raw) // 2}h', raw)]


def rms(samples, start, end):
    """Root mean square between two times in seconds."""
    part = samples[int(start * SAMPLE_RATE):int(end * SAMPLE_RATE)]
    return math.sqrt(sum(value * value for value in part) / len(part)) if part else 0.0


def envelope(samples, window=0.005):
    size = int(window * SAMPLE_RATE)
    return [math.sqrt(sum(v * v for v in samples[i:i + size]) / size) for i in range(0, len(samples) - size, size)]


def onsets(samples, window=0.005, gap=0.05):
    """Times where the level jumps to a strong peak after being low: clap and pluck attacks."""
    levels = envelope(samples, window)
    loud = 0.3 * max(levels)
    lookback = int(0.04 / window)
    found = []
    for index in range(lookback, len(levels)):
        recent = min(levels[index - lookback:index])
        if levels[index] >= loud and levels[index] > 2.5 * recent:
            time = index * window
            if not found or time - found[-1] >= gap:
                found.append(time)
    return found


def goertzelPower(samples, frequency):
    coefficient = 2 * math.cos(2 * math.pi * frequency / SAMPLE_RATE)
    previous = before = 0.0
    for value in samples:
        previous, before = value + coefficient * previous - before, previous
    return previous * previous + before * before - coefficient * previous * before


def strongestNote(samples, start, end, lowest=48, highest=108):
    """MIDI number of the equal-tempered pitch with the most energy in the span."""
    part = samples[int(start * SAMPLE_RATE):int(end * SAMPLE_RATE)]
    return max(range(lowest, highest + 1), key=lambda note: goertzelPower(part, 440 * 2 ** ((note - 69) / 12)))
