#!/usr/bin/env python3
"""Cuts Qt's catalogue of its own texts to the ones this Qt can ask for.

Debian's qtbase_ru.qm translates every Qt module (networking, printing, SQL, the file dialog...):
a text whose source string is in none of the Qt libraries the program links against can never be
looked up, so its message goes. The messages kept are copied byte for byte, with their hashes.
usage: CutCatalogue.py <catalogue.qm> <cut catalogue.qm> <Qt prefix>
"""
import re
import struct
import sys
from pathlib import Path

MAGIC = bytes.fromhex("3CB86418CAEF9C95CD211CBF60A1BDDD")
HASHES, MESSAGES = 0x42, 0x69
END, TRANSLATION, OBSOLETE, SOURCE_TEXT = 1, 3, 5, 6


def sections(data):
    if data[:16] != MAGIC:
        raise SystemExit("not a Qt catalogue")
    at = 16
    while at < len(data):
        tag, length = data[at], struct.unpack_from(">I", data, at + 1)[0]
        yield tag, data[at + 5:at + 5 + length]
        at += 5 + length


def messages(block):
    """Each message's offset in the block, its bytes and its source text (None when not kept)."""
    at = 0
    while at < len(block):
        start, source = at, None
        while True:
            tag = block[at]
            at += 1
            if tag == END:
                break
            if tag == OBSOLETE:
                at += 4
                continue
            length = struct.unpack_from(">I", block, at)[0]
            at += 4
            if tag == TRANSLATION and length == 0xFFFFFFFF:
                continue
            if tag == SOURCE_TEXT:
                source = block[at:at + length]
            at += length
        yield start, block[start:at], source


def library_data(prefix):
    """Qt's static libraries and plugins, one after the other."""
    return b"".join(library.read_bytes() for library in sorted(Path(prefix).glob("**/*.a")))


def main():
    source, target, prefix = sys.argv[1:4]
    data = Path(source).read_bytes()
    parts = dict(sections(data))
    libraries = library_data(prefix)
    kept, moved = bytearray(), {}
    for offset, message, text in messages(parts[MESSAGES]):
        # A message without its source text is matched by hash alone: it stays.
        if text is None or text.rstrip(b"\x00") + b"\x00" in libraries:
            moved[offset] = len(kept)
            kept += message
    hashes = parts[HASHES]
    table = bytearray()
    for at in range(0, len(hashes), 8):
        value, offset = struct.unpack_from(">II", hashes, at)
        if offset in moved:
            table += struct.pack(">II", value, moved[offset])
    out = bytearray(MAGIC)
    for tag, body in sections(data):
        body = {HASHES: bytes(table), MESSAGES: bytes(kept)}.get(tag, body)
        out += struct.pack(">BI", tag, len(body)) + body
    Path(target).write_bytes(bytes(out))
    print(f"{source}: {len(moved)} messages kept, {len(out)} of {len(data)} bytes")


if __name__ == "__main__":
    main()
