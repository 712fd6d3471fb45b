#!/usr/bin/python3
"""Checks which rooms of the source tree include which: the layer under the game never reaches up.

usage: include-rooms.py <source tree>
"""
import pathlib
import re
import sys

GAME = ("app/", "board/", "records/", "settings/", "windows/")
FILES = ("platform/files/",)
CONTROLS = FILES + ("platform/controls/", "platform/host/Host.h")

# Room -> the project headers its sources may include. A host includes its own folder and what
# the controls may, never another host's folder.
ROOMS = {
    "platform/files/": FILES,
    "platform/controls/": CONTROLS,
    "platform/host/desktop/": CONTROLS + ("platform/host/desktop/",),
    "platform/host/web/": CONTROLS + ("platform/host/web/",),
    "platform/host/windows/": CONTROLS + ("platform/host/windows/",),
    "platform/host/": (),
}
for folder in GAME:
    ROOMS[folder] = GAME + FILES + ("platform/controls/",)

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def room_of(path):
    # The longest folder that holds the file: host/web/ before host/.
    matches = [room for room in ROOMS if path.startswith(room)]
    return max(matches, key=len) if matches else None


def main():
    tree = pathlib.Path(sys.argv[1])
    faults = []
    checked = 0
    sources = {source for folder in ROOMS for source in (tree / folder).rglob("*")}
    for source in sorted(sources):
        if source.suffix not in (".cpp", ".h") or not source.is_file():
            continue
        path = source.relative_to(tree).as_posix()
        room = room_of(path)
        if room is None:
            continue
        checked += 1
        for number, line in enumerate(source.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match or "/" not in match.group(1):
                continue
            header = match.group(1)
            if not header.startswith(ROOMS[room]):
                faults.append(f"{path}:{number}: {room} may not include {header}")
    for fault in faults:
        print("FAIL:", fault)
    if checked == 0:
        print("FAIL: no sources found under", tree)
        return 1
    print(f"{checked} sources checked, {len(faults)} includes out of their room")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
