"""Synthesis of the four game sounds, as stereo sample lists at 44100 Hz.

Claps are short bursts of band-passed noise, each a quick flam of three or four hits and a
diffuse tail; the end-of-game jingle is a rising run of plucked, bell-like notes."""
import math
import random

SAMPLE_RATE = 44100
# lame's encoder delay, which no header of ours records: every onset is drawn this much earlier.
ENCODER_DELAY = 1105 / SAMPLE_RATE

# Lengths in samples, whole 1152-sample frames: lame writes one frame more than they fill,
# which gives the 96, 96, 57 and 113 frames of the files.
SOUND_LENGTHS = {'good': 95 * 1152, 'octav': 95 * 1152, 'false': 56 * 1152, 'coda': 112 * 1152}

CLAP_PEAK = 0.5
CODA_PEAK = 0.89

CLAP_TAIL = 0.16
# name: clap onsets (s), time by which everything has died away (s), band centre (Hz), length of
# the last clap's tail (s)
CLAP_SOUNDS = {
    'good': ([0.05, 0.2], 0.7, 1500.0, CLAP_TAIL),
    'octav': ([0.05, 0.2, 0.37], 0.9, 1500.0, CLAP_TAIL),
    'false': ([0.05, 0.13, 0.25], 1.0, 950.0, 0.7),
}

# A rising major pentatonic run; the last note rings out to the end.
CODA_NOTES = [72, 74, 76, 79, 81, 84, 86, 88, 91, 96]
CODA_FIRST_ONSET = 0.05
CODA_SPACING = 0.19
CODA_FADE = 0.25


def synthesize(name):
    """(left, right) lists of floats in [-1, 1]."""
    if name == 'coda':
        return coda()
    onsets, silentBy, centre, finalTail = CLAP_SOUNDS[name]
    return claps(SOUND_LENGTHS[name], onsets, silentBy, centre, finalTail, seed=len(name) * 7919 + len(onsets))


def claps(length, onsets, silentBy, centre, finalTail, seed):
    rng = random.Random(seed)
    channels = []
    for channel in range(2):
        signal = [0.0] * length
        for index, onset in enumerate(onsets):
            tail = finalTail if index == len(onsets) - 1 else CLAP_TAIL
            addClap(signal, onset - ENCODER_DELAY + channel * 0.0004, centre * rng.uniform(0.92, 1.08), tail, rng)
        fadeOut(signal, silentBy - ENCODER_DELAY - 0.2, silentBy - ENCODER_DELAY)
        channels.append(signal)
    return normalise(channels, CLAP_PEAK)


def addClap(signal, onset, centre, tail, rng):
    """Three or four hits a few milliseconds apart, then a softer noise tail."""
    start = int(onset * SAMPLE_RATE)
    hits = rng.choice([3, 4])
    burstLength = int((0.03 + tail) * SAMPLE_RATE * 2)
    burst = [0.0] * burstLength
    hitTime = 0.0
    for hit in range(hits):
        level = 1.0 - 0.15 * hit
        first = int(hitTime * SAMPLE_RATE)
        for index in range(first, min(first + int(0.012 * SAMPLE_RATE), burstLength)):
            age = (index - first) / SAMPLE_RATE
            burst[index] += level * math.exp(-age / 0.0022) * rng.uniform(-1.0, 1.0)
        hitTime += rng.uniform(0.006, 0.011)
    tailStart = int(hitTime * SAMPLE_RATE)
    for index in range(tailStart, burstLength):
        age = (index - tailStart) / SAMPLE_RATE
        burst[index] += 0.3 * math.exp(-age / (CLAP_TAIL / 4)) * rng.uniform(-1.0, 1.0)
        # A long tail lingers as a quieter, slower decay under the clap's own.
        if tail > CLAP_TAIL:
            burst[index] += 0.1 * math.exp(-age / (tail / 3.5)) * rng.uniform(-1.0, 1.0)
    filtered = bandPass(burst, centre, 1.1)
    bright = highPass(burst, 4000.0)
    for index, value in enumerate(filtered):
        if start + index < len(signal):
            signal[start + index] += value + 0.25 * bright[index]


def biquad(samples, b0, b1, b2, a1, a2):
    out = []
    x1 = x2 = y1 = y2 = 0.0
    for x in samples:
        y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1 = x1, x
        y2, y1 = y1, y
        out.append(y)
    return out


def bandPass(samples, centre, q):
    """The audio cookbook's band-pass with 0 dB peak gain."""
    w = 2 * math.pi * centre / SAMPLE_RATE
    alpha = math.sin(w) / (2 * q)
    a0 = 1 + alpha
    return biquad(samples, alpha / a0, 0.0, -alpha / a0, -2 * math.cos(w) / a0, (1 - alpha) / a0)


def highPass(samples, cutoff):
    w = 2 * math.pi * cutoff / SAMPLE_RATE
    alpha = math.sin(w) / (2 * 0.707)
    a0 = 1 + alpha
    cosine = math.cos(w)
    return biquad(samples, (1 + cosine) / 2 / a0, -(1 + cosine) / a0, (1 + cosine) / 2 / a0,
                  -2 * cosine / a0, (1 - alpha) / a0)


def fadeOut(signal, start, end):
    """Cosine fade from start to end (seconds); silence after."""
    first, last = int(start * SAMPLE_RATE), int(end * SAMPLE_RATE)
    for index in range(max(first, 0), len(signal)):
        if index >= last:
            signal[index] = 0.0
        else:
            signal[index] *= 0.5 * (1 + math.cos(math.pi * (index - first) / (last - first)))


def normalise(channels, peak):
    highest = max(abs(value) for channel in channels for value in channel)
    return [[value * peak / highest for value in channel] for channel in channels]


def coda():
    length = SOUND_LENGTHS['coda']
    left, right = [0.0] * length, [0.0] * length
    for index, note in enumerate(CODA_NOTES):
        onset = CODA_FIRST_ONSET + index * CODA_SPACING - ENCODER_DELAY
        last = index == len(CODA_NOTES) - 1
        decay = 1.6 if last else 0.32
        # Spread the run a little across the stereo field, low notes left, high notes right.
        pan = 0.35 + 0.3 * index / (len(CODA_NOTES) - 1)
        addBell(left, right, onset, midiFrequency(note), decay, pan, 1.25 if last else 1.0)
        if last:
            addBell(left, right, onset, midiFrequency(note - 12), decay, 0.5, 0.6)
    end = length / SAMPLE_RATE
    for channel in (left, right):
        fadeOut(channel, end - CODA_FADE, end)
    return normalise([left, right], CODA_PEAK)


def midiFrequency(note):
    return 440.0 * 2 ** ((note - 69) / 12)


# Partials of a small bell: ratio to the fundamental, level, and how much faster it dies.
BELL_PARTIALS = [(1.0, 1.0, 1.0), (2.0, 0.45, 1.6), (3.0, 0.22, 2.4), (4.16, 0.16, 3.5), (5.43, 0.08, 5.0)]


def addBell(left, right, onset, frequency, decay, pan, level):
    start = int(onset * SAMPLE_RATE)
    duration = min(int(decay * 6 * SAMPLE_RATE), len(left) - start)
    attack = int(0.002 * SAMPLE_RATE)
    leftGain = level * math.cos(pan * math.pi / 2)
    rightGain = level * math.sin(pan * math.pi / 2)
    for ratio, partialLevel, speed in BELL_PARTIALS:
        partialFrequency = frequency * ratio
        if partialFrequency > 16000:
            continue
        step = 2 * math.pi * partialFrequency / SAMPLE_RATE
        for index in range(duration):
            envelope = math.exp(-index / SAMPLE_RATE * speed / decay)
            if index < attack:
                envelope *= index / attack
            value = partialLevel * envelope * math.sin(step * index)
            left[start + index] += leftGain * value
            right[start + index] += rightGain * value
