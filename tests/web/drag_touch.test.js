// A finger on a touch screen drags a tile as the mouse does (Chromium's own touch input).
"use strict";
const s = require("./site.js");

s.run(async ({ browser, site }) => {
    const context = await s.newContext(browser, { hasTouch: true });
    const page = await s.startReadable(context, site.url);
    const board = await s.dealtBoard(page);
    const blank = board.cells.indexOf(0);
    const from = s.movableCell(board);
    await s.touchDrag(page, board.centres[from], board.centres[blank]);
    await s.until("the touch move drawn", async () => await s.drawnEmpty(page, board, from) && !(await s.drawnEmpty(page, board, blank)));
    // And back again: the tile now in the old empty cell slides to where it came from.
    await s.touchDrag(page, board.centres[blank], board.centres[from]);
    await s.until("the move back drawn", async () => await s.drawnEmpty(page, board, blank) && !(await s.drawnEmpty(page, board, from)));
});
