# What a screen reader reads of the running game over AT-SPI: the menus with their items' key
# bindings and check marks, the records table and the information windows, each opened through
# its menu item's action as a reader opens it; checked against the table the browser's test reads
# too. "files <table>" writes the settings and records files that table reads with.
import json
import struct
import sys
import time

TABLE = json.load(open(sys.argv[2], encoding="utf-8"))

if sys.argv[1] == "files":
    # Size 3 in the default colours, then the results of 3 x 3 as 28-byte entries.
    with open("vekso15.cfg", "wb") as f:
        f.write(struct.pack("<5i", 3, 0x00008000, 0x00808000, 0x00C0C0C0, 0x00000080))
    with open("rekord3.res", "wb") as f:
        for name, seconds in TABLE["results"]:
            raw = name.encode("cp1251")
            f.write(bytes([len(raw)]) + raw.ljust(23, b"\0") + struct.pack("<i", seconds))
    sys.exit(0)

import pyatspi  # noqa: E402  (only the reading needs the bus)

READ = {"label", "push button", "menu item", "separator", "text"}
failures = []


def poll(what, find, seconds=20):
    deadline = time.monotonic() + seconds
    while True:
        found = find()
        if found is not None:
            return found
        if time.monotonic() > deadline:
            sys.exit("over AT-SPI: no " + what)
        time.sleep(0.2)


def kids(node):
    return [child for child in node if child is not None]


def search(node, test, depth=0):
    if node is None or depth > 14:
        return None
    if test(node):
        return node
    for child in kids(node):
        found = search(child, test, depth + 1)
        if found is not None:
            return found
    return None


def key_binding(node):
    try:
        action = node.queryAction()
        return action.getKeyBinding(0) if action.nActions > 0 else ""
    except NotImplementedError:
        return ""


def role_name(node):
    # The table names roles as Debian 12's AT-SPI does; Debian 13's calls a push button "button".
    if node.getRole() == pyatspi.ROLE_PUSH_BUTTON:
        return "push button"
    return node.getRoleName()


def line(node):
    role = role_name(node)
    entry = [role, node.name or "", key_binding(node)]
    if node.getState().contains(pyatspi.STATE_CHECKED):
        entry.append(True)
    return entry


def read_out(node):
    """The labels and controls under a node in order, as a reader reads them."""
    out = []
    for child in kids(node):
        if role_name(child) in READ:
            out.append(line(child))
        elif child.getState().contains(pyatspi.STATE_SHOWING):
            out.extend(read_out(child))
    return out


def expect(what, read, wanted):
    if read != wanted:
        failures.append("%s: read %s\n  where the table has %s" % (what, read, wanted))


def game():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "vekso15":
            return app
    return None


def window(caption):
    def shown():
        app = game()
        for frame in kids(app) if app else []:
            if frame.name == caption and frame.getState().contains(pyatspi.STATE_SHOWING):
                return frame
        return None
    return poll("window " + repr(caption), shown)


def item(menu, name):
    return poll("menu item " + repr(name), lambda: next((k for k in kids(menu) if k.name == name), None))


def submenu(menu_item):
    return poll("menu of " + repr(menu_item.name), lambda: next((k for k in kids(menu_item) if k.getRoleName() == "popup menu"), None))


main = window("Вексо - 15")
bar = poll("menu bar", lambda: search(main, lambda n: n.getRoleName() == "menu bar"))
expect("the menu bar", [line(k) for k in kids(bar)], TABLE["menuBar"])
menus = {k.name: submenu(k) for k in kids(bar)}
menus["Настройка цвета"] = submenu(item(menus["Настройка"], "Настройка цвета"))
for title, items in TABLE["menus"].items():
    expect("the menu " + repr(title), [line(k) for k in kids(menus[title])], items)

item(menus["Игра"], "Рекорды").queryAction().doAction(0)
records = TABLE["records"]
rek = window(records["caption"])
table = poll("records table", lambda: search(rek, lambda n: n.getRoleName() == "table"))
columns = table.queryTable().nColumns
cells = [(cell.getRoleName(), cell.name or "") for cell in kids(table)]
rows = [cells[i:i + columns] for i in range(0, len(cells), columns)]
wanted = [[("table column header" if r == 0 else "table cell", text) for text in row] for r, row in enumerate(records["rows"])]
expect("the records table", rows, wanted)
expect("the records window", [entry for entry in read_out(rek) if entry[0] == "push button"], records["read"])

for title, wanted in TABLE["windows"].items():
    item(menus["?"], title).queryAction().doAction(0)
    expect("the window " + repr(title), read_out(window(title)), wanted)

for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
