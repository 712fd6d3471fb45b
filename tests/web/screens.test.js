// The game on a table of screens, phones to a 4K desktop, in Chromium's device emulation: the main
// window whole on the page with a margin, the whole desktop at one scale, drawn at the screen's own
// resolution; a finger (or the mouse) moves a tile, a tap opens a menu a finger can use, and the
// records window opened from it lies wholly on the page and follows its title bar, as Qt's colour
// dialog lies on it.
"use strict";
const s = require("./site.js");

// fills: the main window takes the page's tighter side, less the margin; otherwise it keeps its
// designed size. A mouse never enlarges it; a page the size of the smallest desktop keeps it.
const Screens = [
    { name: "phone 320 x 568", width: 320, height: 568, ratio: 2, touch: true, fills: true },
    { name: "phone 568 x 320", width: 568, height: 320, ratio: 2, touch: true, fills: true },
    { name: "phone 360 x 640", width: 360, height: 640, ratio: 3, touch: true, fills: true },
    { name: "phone 915 x 412", width: 915, height: 412, ratio: 2.625, touch: true, fills: true },
    { name: "tablet 768 x 1024", width: 768, height: 1024, ratio: 2, touch: true, fills: true },
    { name: "tablet 1024 x 768", width: 1024, height: 768, ratio: 2, touch: true, fills: false },
    { name: "desktop 1024 x 768", width: 1024, height: 768, ratio: 1, touch: false, fills: false },
    { name: "desktop 1440 x 900 at 2x", width: 1440, height: 900, ratio: 2, touch: false, fills: false },
    { name: "desktop 4K at 1x", width: 3840, height: 2160, ratio: 1, touch: false, fills: false },
    { name: "desktop 4K at 2x", width: 1920, height: 1080, ratio: 2, touch: false, fills: false },
    { name: "desktop window 800 x 420", width: 800, height: 420, ratio: 1, touch: false, fills: true },
];
// The main window's designed size in CSS pixels at scale 1.
const Designed = { width: 387, height: 467 };
// A records file of one entry, so that the records command opens its window.
const Records = (() => {
    const entry = Buffer.alloc(28);
    const name = [0xC8, 0xE2, 0xE0, 0xED];
    entry[0] = name.length;
    name.forEach((byte, i) => { entry[1 + i] = byte; });
    entry.writeInt32LE(42, 24);
    return Array.from(entry);
})();

function inside(rect, screen, margin = 0) {
    return Math.min(rect.x, rect.y, screen.width - rect.x - rect.width, screen.height - rect.y - rect.height) >= margin;
}

// Whether the window that opens beside the menus comes to stand wholly on the page (once the page
// has laid out its frame), and the window as last seen.
async function windowWhole(page, screen, what) {
    let opened = null;
    const whole = await s.until(`${what} whole`, () => s.otherWindows(page).then(list => {
        opened = list.find(w => !w.menu) || opened;
        return opened && inside(opened, screen);
    }), 5000).catch(() => false);
    return [whole, opened];
}

async function tap(page, screen, point) {
    if (screen.touch)
        await page.touchscreen.tap(point.x, point.y);
    else
        await page.mouse.click(point.x, point.y);
}

// One screen: the row of the table and what failed on it.
async function tryScreen(browser, site, screen) {
    const context = await s.newContext(browser, { viewport: { width: screen.width, height: screen.height },
                                                  deviceScaleFactor: screen.ratio, isMobile: screen.touch, hasTouch: screen.touch });
    const row = { screen: screen.name, failed: [] };
    const check = (ok, what) => { if (!ok) row.failed.push(what); return ok; };
    try {
        const page = await s.startReadable(context, site.url, { "rekord3.res": Records });
        const main = await s.mainWindow(page);
        const scale = main.width / Designed.width;
        const margin = Math.min(main.x, main.y, screen.width - main.x - main.width, screen.height - main.y - main.height);
        row.scale = Number(scale.toFixed(3));
        row.margin = Math.round(margin);
        check(inside(main, screen, 4), "main window whole with a margin");
        check(Math.abs(main.height - Designed.height * scale) < 1.5, "one scale across and down");
        if (screen.fills)
            check(margin <= 12, "main window fills the page");
        else
            check(Math.abs(scale - 1) < 0.005, "designed size");
        const pixels = await page.evaluate(() => {
            const canvas = [...qtScreen().querySelectorAll(".qt-window.frameless canvas")]
                .sort((a, b) => b.getBoundingClientRect().width - a.getBoundingClientRect().width)[0];
            return { pixels: canvas.width, css: canvas.getBoundingClientRect().width };
        });
        check(Math.abs(pixels.pixels - pixels.css * screen.ratio) <= 1, `drawn at the screen's pixels (${pixels.pixels} for ${pixels.css} CSS px)`);

        // A tile moved by a finger (or the mouse).
        const board = await s.dealtBoard(page);
        const blank = board.cells.indexOf(0);
        const from = s.movableCell(board);
        await (screen.touch ? s.touchDrag : s.mouseDrag)(page, board.centres[from], board.centres[blank]);
        row.drag = await s.until("the move drawn", async () => await s.drawnEmpty(page, board, from) && !(await s.drawnEmpty(page, board, blank)), 5000)
            .catch(() => false);
        check(row.drag, "a drag moves a tile");

        // A tap on «Игра» opens its menu of three items.
        await tap(page, screen, { x: main.x + 20 * scale, y: main.y + 8 * scale });
        const menu = await s.until("the game menu", () => s.otherWindows(page).then(list => list.find(w => w.menu)), 5000).catch(() => null);
        row.menu = Boolean(menu);
        if (check(menu, "a tap opens the menu")) {
            // The menu's height for each of its items (its thin frame included).
            row.item = Number((menu.height / 3).toFixed(1));
            if (screen.touch && screen.width * screen.height < 600000)
                check(row.item >= 32, "menu items a finger's height");
            // Its middle item, «Рекорды».
            await tap(page, screen, { x: menu.x + menu.width / 2, y: menu.y + menu.height / 2 });
            // Shown, then kept on the page once the page has laid out its frame.
            const [whole, opened] = await windowWhole(page, screen, "the records window");
            row.window = whole;
            check(row.window, `the records window whole on the page (${JSON.stringify(opened)})`);
            if (opened) {
                check(Math.abs(opened.pixels - opened.cssWidth * screen.ratio) <= 1, "the records window drawn at the screen's pixels");
                // Its title bar dragged: the window follows the finger (or the mouse) as far. Once
                // the records file is read: the page holds input back while the storage answers.
                await s.until("the storage idle", () => page.evaluate(() => window.vekso15.storage.busy === 0));
                const grip = { x: opened.bar.x + opened.bar.width / 2, y: opened.bar.y + opened.bar.height / 2 };
                const drop = { x: grip.x - 30, y: grip.y + 40 };
                await (screen.touch ? s.touchDrag : s.mouseDrag)(page, grip, drop);
                const moved = await s.until("the records window moved", () => s.otherWindows(page).then(list =>
                    list.find(w => !w.menu && (w.x !== opened.x || w.y !== opened.y))), 5000).catch(() => opened);
                row.follows = Math.abs(moved.x - opened.x + 30) <= 2 && Math.abs(moved.y - opened.y - 40) <= 2;
                check(row.follows, `the records window follows its title bar: moved by ${moved.x - opened.x}, ${moved.y - opened.y}`);
            }
        }
        await page.close();

        // Qt's colour dialog, from «Настройка», its last item «Настройка цвета» and that
        // submenu's first item, in a game started afresh.
        const again = await s.openGame(context, site.url);
        const frame = await s.mainWindow(again);
        await tap(again, screen, { x: frame.x + 75 * scale, y: frame.y + 8 * scale });
        const settings = await s.until("the settings menu", () => s.otherWindows(again).then(list => list.find(w => w.menu)), 5000);
        await tap(again, screen, { x: settings.x + settings.width / 2, y: settings.y + settings.height - 18 * Math.max(scale, 1) });
        const colours = await s.until("the colour submenu", () => s.otherWindows(again).then(list =>
            list.length === 2 && list.every(w => w.menu) && list.find(w => w.y !== settings.y)), 5000);
        await tap(again, screen, { x: colours.x + colours.width / 2, y: colours.y + 18 * Math.max(scale, 1) });
        const [whole, dialog] = await windowWhole(again, screen, "the colour dialog");
        row.dialog = whole;
        check(row.dialog, `the colour dialog whole on the page (${JSON.stringify(dialog)})`);
    } catch (error) {
        row.failed.push(String(error && error.message || error));
    } finally {
        await context.close();
    }
    return row;
}

s.run(async ({ browser, site }) => {
    const rows = [];
    for (const screen of Screens)
        rows.push(await tryScreen(browser, site, screen));
    console.log("screen | scale | margin | drag | menu (item px) | records window whole | its title bar dragged | colour dialog whole");
    for (const r of rows)
        console.log(`${r.screen} | ${r.scale} | ${r.margin} | ${r.drag ? "moves" : "no"} | ${r.menu ? "opens (" + r.item + ")" : "no"} | ${r.window ? "yes" : "no"} | ${r.follows ? "follows" : "no"} | ${r.dialog ? "yes" : "no"}` +
                    (r.failed.length ? `   FAILED: ${r.failed.join("; ")}` : ""));
    const failed = rows.filter(r => r.failed.length);
    s.expect(failed.length === 0, `${failed.length} screens failed`);
});
