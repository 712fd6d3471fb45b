#!/usr/bin/env python3
"""Checks that every row of each PNG named has filter type 0 (none), as the window icons the game
reads at start-up are stored: libpng then has no prediction to undo for them.
usage: check-icon-rows.py <png>..."""
import struct
import sys
import zlib

# Bytes a pixel per colour type at 8 bits a channel: grey, RGB, palette, grey and alpha, RGBA.
CHANNELS = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}


def row_filters(path):
    data = open(path, 'rb').read()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        raise ValueError('not a PNG')
    pos, header, idat = 8, None, b''
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b'IHDR':
            header = struct.unpack('>IIBBBBB', body)
        elif kind == b'IDAT':
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or interlace != 0:
        raise ValueError('expected 8 bits a channel, not interlaced')
    stride = 1 + width * CHANNELS[colour]
    pixels = zlib.decompress(idat)
    return [pixels[row * stride] for row in range(height)]


def main(paths):
    failed = False
    for path in paths:
        filters = row_filters(path)
        others = sorted({f for f in filters if f != 0})
        if others:
            failed = True
            print(f'FAIL: {path}: {sum(f != 0 for f in filters)} of {len(filters)} rows filtered (types {others})')
        else:
            print(f'{path}: {len(filters)} rows, all unfiltered')
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
