// A phone turned during a game, and back: the game rescales to each page with its board as it was
// played and the records window still open, both whole on the page.
"use strict";
const s = require("./site.js");

const Portrait = { width: 360, height: 640 };
const Landscape = { width: 640, height: 360 };

function inside(rect, page, margin) {
    return Math.min(rect.x, rect.y, page.width - rect.x - rect.width, page.height - rect.y - rect.height) >= margin;
}

// The cells drawn empty in the main window's own canvas (the records window may stand over it),
// the board found where it was dealt, at the main window's scale now.
function emptyCells(page, board, dealtIn, main) {
    const k = main.width / dealtIn.width;
    const points = board.centres.map(c => ({ x: main.x + (c.x - board.cell / 3 - dealtIn.x) * k,
                                             y: main.y + (c.y - board.cell / 3 - dealtIn.y) * k }));
    return page.evaluate(([points, blue]) => {
        const canvas = [...qtScreen().querySelectorAll(".qt-window.frameless canvas")]
            .sort((a, b) => b.getBoundingClientRect().width - a.getBoundingClientRect().width)[0];
        const rect = canvas.getBoundingClientRect();
        const ratio = canvas.width / rect.width;
        const context = canvas.getContext("2d");
        return points.map((p, i) => {
            const d = context.getImageData(Math.floor((p.x - rect.x) * ratio), Math.floor((p.y - rect.y) * ratio), 1, 1).data;
            return Math.abs(d[0] - blue[0]) < 24 && Math.abs(d[1] - blue[1]) < 24 && Math.abs(d[2] - blue[2]) < 24 ? i : -1;
        }).filter(i => i >= 0);
    }, [points, s.Blue]);
}

s.run(async ({ browser, site }) => {
    const context = await s.newContext(browser, { viewport: Portrait, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    const entry = Buffer.alloc(28);
    entry[0] = 1;
    entry[1] = 0xC0;
    entry.writeInt32LE(42, 24);
    const page = await s.startReadable(context, site.url, { "rekord3.res": Array.from(entry) });

    // One move played.
    const board = await s.dealtBoard(page);
    const blank = board.cells.indexOf(0);
    const from = s.movableCell(board);
    await s.touchDrag(page, board.centres[from], board.centres[blank]);
    await s.until("the move drawn", async () => await s.drawnEmpty(page, board, from));

    // The records window open, from the game menu's middle item.
    const main = await s.mainWindow(page);
    const scale = main.width / 387;
    await page.touchscreen.tap(main.x + 20 * scale, main.y + 8 * scale);
    const menu = await s.until("the game menu", () => s.otherWindows(page).then(list => list.find(w => w.menu)));
    await page.touchscreen.tap(menu.x + menu.width / 2, menu.y + menu.height / 2);
    const records = await s.until("the records window", () => s.otherWindows(page).then(list => list.find(w => !w.menu)));

    for (const turned of [Landscape, Portrait]) {
        const before = await s.mainWindow(page);
        await page.setViewportSize(turned);
        const after = await s.until("the main window rescaled to the turned page", () => s.mainWindow(page).then(m =>
            m && Math.abs(m.width - before.width) > 1 && inside(m, turned, 4) && m));
        s.expect(Math.abs(after.height / after.width - 467 / 387) < 0.01, `one scale across and down: ${JSON.stringify(after)}`);
        const shown = await s.until("the records window still open and whole", () => s.otherWindows(page).then(list =>
            list.find(w => w.caption === records.caption && inside(w, turned, 0))));
        s.expect(Math.abs(shown.width / records.width - after.width / main.width) < 0.05 || shown.width > records.width * after.width / main.width,
                 `the records window rescaled with the game: ${JSON.stringify(shown)}`);
        const drawn = await emptyCells(page, board, main, after);
        s.expect(JSON.stringify(drawn) === JSON.stringify([from]), `the board as played, the empty cell at ${from}: ${drawn}`);
    }
});
