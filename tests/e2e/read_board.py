# Reads the board of the running game over AT-SPI, as a screen reader would: prints the tiles'
# names in reading order, then checks them. Exit status 0 when the board reads as it should.
import sys
import time

import pyatspi

TILE_COUNT = int(sys.argv[1])


def board(node, depth=0):
    """The first node whose children are all named by numbers: the box of tiles."""
    if node is None or depth > 12:
        return None
    names = [child.name for child in node if child is not None]
    if len(names) >= 2 and all(name.isdigit() for name in names):
        return node
    for child in node:
        found = board(child, depth + 1)
        if found is not None:
            return found
    return None


def find_box():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "vekso15":
            return board(app)
    return None


# The game registers with the accessibility bus a moment after its window shows: poll, with a deadline.
deadline = time.monotonic() + 20
box = find_box()
while box is None and time.monotonic() < deadline:
    time.sleep(0.2)
    box = find_box()
if box is None:
    sys.exit("no box of numbered tiles found over AT-SPI")

tiles = [(child.name, child.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)) for child in box]
print(" ".join(name for name, _ in tiles))
names = [name for name, _ in tiles]
if sorted(names, key=int) != [str(k) for k in range(1, TILE_COUNT + 1)]:
    sys.exit("tiles read are not 1 to %d once each" % TILE_COUNT)
places = [(extents.y, extents.x) for _, extents in tiles]
if places != sorted(places):
    sys.exit("tiles are not read row by row, left to right: %s" % places)
