// Real mouse drags on the page: a short drag puts the tile back, a drag that leaves the game's
// area with the button held goes on and commits the move where it is released, as the pointer is
// captured on the desktop.
"use strict";
const s = require("./site.js");

s.run(async ({ browser, site }) => {
    const context = await s.newContext(browser);
    const page = await s.startReadable(context, site.url);
    const board = await s.dealtBoard(page);
    const blank = board.cells.indexOf(0);
    const from = s.movableCell(board);
    const [a, b] = [board.centres[from], board.centres[blank]];

    // A quarter of a cell: less than half, so the tile goes back.
    await s.mouseDrag(page, a, { x: a.x + (b.x - a.x) / 4, y: a.y + (b.y - a.y) / 4 });
    await s.until("the tile back in its cell", async () => await s.drawnEmpty(page, board, blank) && !(await s.drawnEmpty(page, board, from)));

    // Out of the main window to the page's corner and back, the button held all the while.
    await page.mouse.move(a.x, a.y);
    await page.mouse.down();
    await page.mouse.move(a.x + 1, a.y);
    await page.mouse.move(3, 3, { steps: 8 });
    await page.mouse.move(b.x, b.y, { steps: 8 });
    await page.mouse.up();
    await s.until("the move drawn", async () => await s.drawnEmpty(page, board, from) && !(await s.drawnEmpty(page, board, blank)));
});
