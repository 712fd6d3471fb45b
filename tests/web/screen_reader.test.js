// What a screen reader finds in the browser's accessibility tree, against what the desktop's
// AT-SPI reads of the same program: the board a grid of tiles in cell order, the menus with their
// items and keys, every window's texts and buttons, the records a table; controls pressed as a
// reader presses them, windows opened and closed in several orders, and never a page error.
"use strict";
const s = require("./site.js");

// What the desktop's AT-SPI reads of the same game (tests/e2e/reader_names.sh checks it there).
const Desktop = require("../support/reader-names.json");

// The desktop's AT-SPI roles as Chromium's accessibility tree names the same controls. A menu
// item that can carry a check mark is ARIA's menuitemcheckbox; AT-SPI reads it as a menu item,
// checked or not.
const Roles = {
    "label": "StaticText", "push button": "button", "menu bar": "menubar", "popup menu": "menu",
    "menu item": "menuitem", "separator": "separator", "table": "table", "table column header": "columnheader",
    "table cell": "cell", "text": "textbox", "dialog": "dialog", "frame": "main",
};

function cp1251(text) {
    return [...text].map(c => {
        const code = c.codePointAt(0);
        if (code < 0x80) return code;
        if (c === "Ё") return 0xA8;
        if (c === "ё") return 0xB8;
        return code - 0x410 + 0xC0;
    });
}

function recordsFile(results) {
    return results.flatMap(([name, seconds]) => {
        const entry = Buffer.alloc(28);
        const bytes = cp1251(name);
        entry[0] = bytes.length;
        Buffer.from(bytes).copy(entry, 1);
        entry.writeInt32LE(seconds, 24);
        return [...entry];
    });
}

// The accessibility tree as Chromium gives it to screen readers (CDP), without the nodes it
// leaves out and the plain containers: { role, name, keys, checked, expanded, kids }.
async function axTree(page) {
    const cdp = await page.context().newCDPSession(page);
    const { nodes } = await cdp.send("Accessibility.getFullAXTree");
    await cdp.detach();
    const byId = new Map(nodes.map(node => [node.nodeId, node]));
    const build = node => {
        const kids = (node.childIds || []).map(id => byId.get(id)).filter(Boolean).flatMap(build);
        const role = node.role && node.role.value;
        if (node.ignored || ["generic", "none", "InlineTextBox", "LineBreak"].includes(role))
            return kids;
        const property = name => ((node.properties || []).find(p => p.name === name) || { value: {} }).value.value;
        // Chromium's protocol hands over the shortcut's UTF-8 bytes as Latin-1 characters.
        const keys = property("keyshortcuts");
        return [{ role, name: node.name ? node.name.value : "", kids, checked: property("checked"), expanded: property("expanded"),
                  value: node.value ? node.value.value : "",
                  keys: keys ? Buffer.from(keys, "latin1").toString("utf8") : "" }];
    };
    return build(nodes[0])[0];
}

function findAll(node, test, found = []) {
    if (test(node))
        found.push(node);
    for (const kid of node.kids)
        findAll(kid, test, found);
    return found;
}

function find(node, test) {
    return findAll(node, test)[0] || null;
}

// The names Chromium computes for controls collapse runs of spaces, as a label's text does not.
function squeezed(text) {
    return text.replace(/\s+/g, " ").trim();
}

// What a reader reads in a window, in order: labels and controls, a control's own text once.
function readOut(node) {
    const out = [];
    const walk = n => {
        if (n.role === "StaticText" || ["button", "menuitem", "menuitemcheckbox", "separator", "textbox"].includes(n.role)) {
            out.push([n.role, n.name, n.keys, n.checked]);
            return;
        }
        n.kids.forEach(walk);
    };
    node.kids.forEach(walk);
    return out;
}

// Fails unless what the browser reads is what the desktop's AT-SPI reads, line by line.
function expectReading(what, read, desktop) {
    const wanted = desktop.map(([role, name, keys, checked]) => [Roles[role], role === "label" ? name : squeezed(name), keys, !!checked]);
    const got = read.map(([role, name, keys, checked]) => [role === "menuitemcheckbox" ? "menuitem" : role,
                                                            role === "StaticText" ? name : squeezed(name), keys || "", checked === "true"]);
    s.expect(JSON.stringify(got) === JSON.stringify(wanted),
             `${what}: read\n${JSON.stringify(got)}\nwhere the desktop reads\n${JSON.stringify(wanted)}`);
}

// Presses a control by its role and name as a screen reader does: the element's own click.
async function press(page, role, name) {
    const pressed = await s.until(`the ${role} "${name}" to press`, () => page.evaluate(([role, name]) => {
        const element = [...document.querySelectorAll(`#reader [role=${role}]`)]
            .find(e => (e.getAttribute("aria-label") || e.textContent).replace(/\s+/g, " ").trim() === name);
        if (!element)
            return false;
        element.click();
        return true;
    }, [role, name]));
    return pressed;
}

function dialog(tree, caption) {
    return find(tree, n => (n.role === "dialog" || n.role === "alertdialog") && squeezed(n.name) === squeezed(caption));
}

// The tree once a test of it passes.
async function treeWhere(page, what, test) {
    let tree = null;
    await s.until(what, async () => {
        tree = await axTree(page);
        return test(tree);
    });
    return tree;
}

// The open menu named by the item it drops from.
function openMenu(tree) {
    const items = findAll(tree, n => n.role === "menu");
    return items[items.length - 1] || null;
}

s.run(async ({ browser, site }) => {
    const context = await s.newContext(browser);
    const page = await s.startReadable(context, site.url, { "rekord3.res": recordsFile(Desktop.results) });
    const errors = [];
    page.on("pageerror", error => errors.push(error.message));

    // At start, without anything switched on: the board, the menu bar, and no English switch.
    let tree = await treeWhere(page, "the board read", t => find(t, n => n.role === "grid"));
    s.expect(!find(tree, n => /screen reader/i.test(n.name)), "Qt's English switch is offered");
    const main = find(tree, n => n.role === "main");
    s.expect(main && main.name === "Вексо - 15", "the main window named by its caption");

    // The board: rows of cells in cell order, the tiles' numbers, the empty cell where it is drawn.
    const grid = find(tree, n => n.role === "grid");
    const rows = grid.kids.filter(n => n.role === "row");
    const names = rows.flatMap(row => row.kids.filter(n => n.role === "gridcell").map(n => n.name));
    s.expect(rows.length === 3 && names.length === 9, `a 3 x 3 grid, not ${rows.length} rows of ${names.length} cells`);
    s.expect(names.filter(Boolean).map(Number).sort((a, b) => a - b).join() === "1,2,3,4,5,6,7,8",
             `the tiles named 1 to 8 once each: ${names}`);
    const board = await s.dealtBoard(page);
    for (let i = 0; i < 9; ++i)
        s.expect(await s.drawnEmpty(page, board, i) === (names[i] === ""), `cell ${i} read as "${names[i]}" but drawn otherwise`);
    // A move: the tile's number is read in the cell it entered, the cell it left is empty.
    const from = s.movableCell(board);
    const blank = board.cells.indexOf(0);
    const moved = names[from];
    await s.slide(page, board, from);
    await treeWhere(page, "the move read", t => {
        const cells = findAll(t, n => n.role === "gridcell").map(n => n.name);
        return cells[blank] === moved && cells[from] === "";
    });

    // The menu bar and each menu as a reader opens it: its items with their keys and checks.
    expectReading("the menu bar", readOut(find(tree, n => n.role === "menubar")).filter(([role]) => role === "menuitem"), Desktop.menuBar);
    for (const [title, items] of Object.entries(Desktop.menus)) {
        if (title === "Настройка цвета")
            await press(page, "menuitem", "Настройка");
        await press(page, "menuitem", title);
        tree = await treeWhere(page, `the menu "${title}" open`, t =>
            find(t, n => n.role === "menuitem" && n.name === title && n.expanded === true) && openMenu(t));
        expectReading(`the menu "${title}"`, readOut(openMenu(tree)), items);
        if (title === "Настройка")
            s.expect(readOut(openMenu(tree)).filter(([role]) => role === "menuitemcheckbox").length === 8, "the size items as items with a check mark");
        // Pressed again, the item closes its menu, as on the desktop.
        await press(page, "menuitem", title);
        if (title === "Настройка цвета")
            await press(page, "menuitem", "Настройка");
        await treeWhere(page, `the menu "${title}" closed`, t => !openMenu(t));
    }

    // What has the keys is said as it moves: the item a key makes current, the window opened.
    const said = async text => {
        let spoken = "";
        await s.until(`"${text}" said`, async () =>
            (spoken = await page.evaluate(() => document.getElementById("reader-spoken").textContent)) === text)
            .catch(error => { throw new Error(`${error.message}, "${spoken}" said instead`); });
    };
    await s.focusGame(page);
    await s.russianKey(page, "и", "KeyB", { alt: true });
    await s.until("the game menu open", () => axTree(page).then(openMenu));
    await page.keyboard.press("ArrowDown");
    await said("Рекорды Alt+Р");
    await page.keyboard.press("Escape");
    await page.keyboard.press("Escape");
    await treeWhere(page, "the game menu closed", t => !openMenu(t));
    await page.keyboard.press("F1");
    await said("Помощь, Закрыть");
    await press(page, "button", "Закрыть");
    await treeWhere(page, "the help window closed", t => !dialog(t, "Помощь"));

    // The records table: header, places, names and times; OK closes it.
    const caption = Desktop.records.caption;
    await press(page, "menuitem", "Игра");
    await press(page, "menuitem", "Рекорды");
    tree = await treeWhere(page, "the records window read", t => dialog(t, caption) && find(dialog(t, caption), n => n.role === "table"));
    const table = find(dialog(tree, caption), n => n.role === "table");
    const read = table.kids.filter(n => n.role === "row").map(row => row.kids.map(cell => [cell.role, cell.kids.map(k => k.name).join("")]));
    const desktop = Desktop.records.rows.map((row, r) => row.map(text => [r === 0 ? "columnheader" : "cell", text]));
    s.expect(JSON.stringify(read) === JSON.stringify(desktop), `the records table read\n${JSON.stringify(read)}\nnot\n${JSON.stringify(desktop)}`);
    expectReading("the records window's button", readOut(dialog(tree, caption)).filter(([role]) => role === "button"),
                  Desktop.records.read);

    // The information windows, all open at once with the records, in another order each time:
    // each reads its texts and buttons; closing one leaves the others read.
    const opened = [caption];
    for (const title of ["О программе", "Помощь", "Zorbalex"]) {
        await press(page, "menuitem", "?");
        await press(page, "menuitem", title);
        opened.push(title);
        tree = await treeWhere(page, `the window "${title}" read`, t => opened.every(c => dialog(t, c)));
        expectReading(`the window "${title}"`, readOut(dialog(tree, title)), Desktop.windows[title]);
    }
    // Qt's own switch, hidden from readers, pressed anyway with the windows open: nothing changes.
    await page.evaluate(() => qtScreen().querySelectorAll(".hidden-visually-read-by-screen-reader").forEach(b => b.click()));
    tree = await treeWhere(page, "the windows still read", t => opened.every(c => dialog(t, c)));
    s.expect(!find(tree, n => /screen reader/i.test(n.name)), "Qt's English switch is offered");
    for (const [title, button] of [["Помощь", "Закрыть"], [caption, "OK"], ["Zorbalex", "OK"], ["О программе", "OK"]]) {
        await page.evaluate(([title, button]) => {
            const squeeze = t => t.replace(/\s+/g, " ").trim();
            const window = [...document.querySelectorAll("#reader [role=dialog]")].find(e => squeeze(e.getAttribute("aria-label")) === squeeze(title));
            [...window.querySelectorAll("[role=button]")].find(e => e.textContent === button).click();
        }, [title, button]);
        opened.splice(opened.indexOf(title), 1);
        await treeWhere(page, `the window "${title}" closed`, t => !dialog(t, title) && opened.every(c => dialog(t, c)));
    }

    // A board size by its menu item: the check mark moves (the menu stays open, as when a
    // desktop reader presses an item); the records notice of that size.
    await press(page, "menuitem", "Настройка");
    await press(page, "menuitemcheckbox", "4 x 4");
    await treeWhere(page, "the 4 x 4 item checked", t =>
        findAll(t, n => n.role === "menuitemcheckbox" && n.checked === "true").map(n => n.name).join() === "4 x 4");
    await press(page, "menuitem", "Настройка");
    await treeWhere(page, "a 4 x 4 board read", t => findAll(t, n => n.role === "gridcell").length === 16);
    await press(page, "menuitem", "Игра");
    await press(page, "menuitem", "Рекорды");
    tree = await treeWhere(page, "the records notice read", t =>
        find(t, n => n.role === "StaticText" && n.name === "В режиме  4 x 4  пока рекордов нет !"));
    const notice = findAll(tree, n => n.role === "dialog" || n.role === "alertdialog")
        .find(n => find(n, k => k.role === "StaticText" && k.name.includes("пока рекордов нет")));
    s.expect(notice && find(notice, n => n.role === "button" && n.name === "OK"), "the notice's OK read");
    await press(page, "button", "OK");
    await treeWhere(page, "the notice closed", t => !find(t, n => n.role === "StaticText" && n.name.includes("пока рекордов нет")));

    // Qt's colour dialog, waiting in its own loop: read with its buttons in Russian, and closed by
    // a reader's press of Отмена.
    await press(page, "menuitem", "Настройка");
    await press(page, "menuitem", "Настройка цвета");
    await press(page, "menuitem", "Цвет коробки");
    tree = await treeWhere(page, "the colour dialog read", t => findAll(t, n => n.role === "dialog")
        .some(d => find(d, n => n.role === "button" && n.name === "Отмена") && find(d, n => n.role === "button" && n.name === "OK")));
    await press(page, "button", "Отмена");
    await treeWhere(page, "the colour dialog closed", t => !find(t, n => n.role === "button" && n.name === "Отмена"));
    s.expect(errors.length === 0, `page errors: ${errors.join("; ")}`);

    // A solved game: the name entry's texts and its box, which reads the name as it is typed;
    // the reader's OK enters it into the table.
    const game = await s.startReadable(context, site.url);
    game.on("pageerror", error => errors.push(error.message));
    await s.solveBoard(game);
    tree = await treeWhere(game, "the name entry read", t => dialog(t, "Браво !"));
    const entry = readOut(dialog(tree, "Браво !"));
    s.expect(/^Вы уложились за +\d+ секунд/.test(entry[0][1]) && entry.slice(1).map(([role, name]) => `${role} ${name}`).join("|") ===
             "StaticText Введите свое имя|textbox |button OK", `the name entry read: ${JSON.stringify(entry)}`);
    await game.keyboard.type("Пётр");
    await treeWhere(game, "the typed name read", t => find(dialog(t, "Браво !"), n => n.role === "textbox" && n.value === "Пётр"));
    await press(game, "button", "OK");
    await treeWhere(game, "the name in the records table", t =>
        find(t, n => n.role === "cell" && n.kids.some(k => k.name === "Пётр")));
    s.expect(errors.length === 0, `page errors: ${errors.join("; ")}`);
});
