"""Reading MPEG audio frame headers straight from the bytes of a file."""

# MPEG-1 Layer III bit rates (kbit/s) by index, and MPEG-1 sample rates.
LAYER3_BITRATES = [None, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, None]
MPEG1_SAMPLE_RATES = [44100, 48000, 32000, None]
CHANNEL_MODES = ['stereo', 'joint stereo', 'dual channel', 'mono']
SAMPLES_PER_FRAME = 1152


class FrameError(ValueError):
    pass


def parseHeader(data, offset):
    if offset + 4 > len(data):
        raise FrameError(f'truncated header at byte {offset}')
    b0, b1, b2, b3 = data[offset:offset + 4]
    if b0 != 0xFF or (b1 & 0xE0) != 0xE0:
        raise FrameError(f'no frame sync at byte {offset}')
    version = (b1 >> 3) & 0b11
    layer = (b1 >> 1) & 0b11
    bitrate = LAYER3_BITRATES[b2 >> 4] if version == 0b11 and layer == 0b01 else None
    sampleRate = MPEG1_SAMPLE_RATES[(b2 >> 2) & 0b11] if version == 0b11 else None
    header = {
        'offset': offset,
        'mpeg1': version == 0b11,
        'layer3': layer == 0b01,
        'crc': (b1 & 1) == 0,
        'bitrate': bitrate,
        'sampleRate': sampleRate,
        'padding': (b2 >> 1) & 1,
        'channelMode': CHANNEL_MODES[b3 >> 6],
    }
    if bitrate is None or sampleRate is None:
        raise FrameError(f'not an MPEG-1 Layer III frame with a known bit rate at byte {offset}')
    header['length'] = 144 * bitrate * 1000 // sampleRate + header['padding']
    return header


def readFrames(data):
    """Every frame header from the first byte to the last; anything else in the file is an error."""
    frames = []
    offset = 0
    while offset < len(data):
        header = parseHeader(data, offset)
        if offset + header['length'] > len(data):
            raise FrameError(f'last frame cut short at byte {offset}')
        frames.append(header)
        offset += header['length']
    return frames


def firstFrameTag(data, frame):
    """The four bytes where a Xing, Info or VBRI frame keeps its mark (after the side information)."""
    sideInfo = 17 if frame['channelMode'] == 'mono' else 32
    start = frame['offset'] + 4 + (2 if frame['crc'] else 0) + sideInfo
    return {'xing': bytes(data[start:start + 4]), 'vbri': bytes(data[frame['offset'] + 36:frame['offset'] + 40])}
