#!/usr/bin/env python3
"""Cuts what Qt's sources embed in every program to what this game draws, before Qt is configured.

Qt's browser plugin embeds DejaVu Sans and DejaVu Sans Mono whole (1 MB, in every first visit),
and Qt Widgets every icon of every style (0.4 MB of PNG). The fonts keep the characters the game
and Qt's dialogs can show; the icons, those the game's windows ask the style for.
usage: tools/web/qt-trim.py <qtbase source folder> <Qt's Russian catalogue>
"""
import re
import struct
import subprocess
import sys
from pathlib import Path

# Every character a player can type in a name (the records files are Windows-1251) and every one
# the game's texts hold, the same ranges as the game's own cut of Liberation Sans.
GAME_CHARACTERS = [(0x20, 0x7E), (0xA0, 0x17F), (0x400, 0x4FF), (0x2010, 0x2027), (0x2030, 0x203A),
                   (0x20AC, 0x20AC), (0x2116, 0x2116), (0x2122, 0x2122)]

# The style's icons the game shows: the error box's (Critical) and the help window's close button.
# Each at every size Qt has (16, 32, 128), which the pixel ratio chooses from.
KEPT_ICONS = ("critical-", "standardbutton-close-")


def catalogue_characters(path):
    """The characters of every translation in a Qt .qm catalogue (Qt's dialogs draw them)."""
    data = Path(path).read_bytes()
    characters = set()
    position = 16  # after the magic number
    while position + 5 <= len(data):
        tag, length = data[position], struct.unpack_from(">I", data, position + 1)[0]
        block = data[position + 5:position + 5 + length]
        position += 5 + length
        if tag != 0x69:  # the messages
            continue
        at = 0
        while at < len(block):
            item = block[at]
            at += 1
            if item == 1:  # end of a message
                continue
            if item == 3:  # a translation, UTF-16 big-endian
                size = struct.unpack_from(">I", block, at)[0]
                at += 4
                if size != 0xFFFFFFFF:
                    characters.update(block[at:at + size].decode("utf-16-be"))
                    at += size
            elif item in (6, 7, 8):  # source text, context, comment: a 32-bit length first
                size = struct.unpack_from(">I", block, at)[0]
                at += 4 + size
            elif item == 5:  # an obsolete 32-bit field
                at += 4
            else:
                raise SystemExit(f"{path}: unknown item {item} in the messages")
    return {ord(c) for c in characters if ord(c) >= 0x20}


def cut_fonts(qtbase, catalogue):
    codes = {code for first, last in GAME_CHARACTERS for code in range(first, last + 1)}
    codes |= catalogue_characters(catalogue)
    unicodes = ",".join(f"U+{code:04X}" for code in sorted(codes))
    for name in ("DejaVuSans.ttf", "DejaVuSansMono.ttf"):
        font = qtbase / "src/3rdparty/wasm" / name
        cut = font.with_suffix(".cut.ttf")
        # Outlines, hinting, every layout feature, kerning and names unchanged, so the kept
        # characters draw to the same pixels; the OS/2 ranges unchanged, so Qt's font database
        # gives the font the same writing systems and picks it as before.
        subprocess.run([sys.executable, "-m", "fontTools.subset", str(font), f"--unicodes={unicodes}",
                        "--layout-features=*", "--legacy-kern", "--notdef-outline", "--name-IDs=*",
                        "--name-languages=*", "--name-legacy", "--no-prune-unicode-ranges",
                        "--no-prune-codepage-ranges", f"--output-file={cut}"], check=True)
        cut.replace(font)


def cut_icons(qtbase):
    lists = qtbase / "src/widgets/CMakeLists.txt"
    text = lists.read_text()
    icon = re.compile(r'^\s*"styles/images/([^"]+)\.png"\n', re.M)
    kept = icon.sub(lambda m: m.group(0) if m.group(1).startswith(KEPT_ICONS) else "", text)
    if kept == text:
        raise SystemExit(f"{lists}: no style icon listed")
    # A resource left with no file goes, with its list: Qt's resource compiler wants files.
    for empty in re.findall(r"^set\((\w+)\n\)\n", kept, re.M):
        kept = re.sub(rf"^set\({empty}\n\)\n", "", kept, flags=re.M)
        kept, gone = re.subn(r"^qt_internal_add_resource\([^)]*\$\{" + empty + r"\}\n\)\n", "", kept, flags=re.M)
        if gone != 1:
            raise SystemExit(f"{lists}: no resource made of {empty}")
    lists.write_text(kept)


def main():
    qtbase, catalogue = Path(sys.argv[1]), sys.argv[2]
    cut_fonts(qtbase, catalogue)
    cut_icons(qtbase)


if __name__ == "__main__":
    main()
