// The web drag bench: the browser's main-thread time for one pointer move of a tile's drag with
// the repaint it causes, on a desktop page at the designed size and on pages the game is scaled
// to fit (where every repaint is of the whole window), the screens interleaved in one run.
// usage: node bench/web-drag.js <game site> [rounds]
"use strict";
const path = require("path");
const s = require("../tests/web/site.js");

// The same mouse on every screen, so that only the page's scale and pixel ratio differ.
const Screens = [
    { name: "desktop 1000x700 @1", viewport: { width: 1000, height: 700 }, deviceScaleFactor: 1 },
    { name: "desktop 1000x700 @2", viewport: { width: 1000, height: 700 }, deviceScaleFactor: 2 },
    { name: "window 800x420 @1", viewport: { width: 800, height: 420 }, deviceScaleFactor: 1 },
    { name: "phone 360x640 @3", viewport: { width: 360, height: 640 }, deviceScaleFactor: 3 },
];
// Moves of a round: the tile dragged half a cell towards the empty cell and back, 2 CSS px a move.
const Step = 2;

async function open(browser, url, screen) {
    const context = await s.newContext(browser, { viewport: screen.viewport, deviceScaleFactor: screen.deviceScaleFactor });
    const page = await s.startReadable(context, url);
    const board = await s.dealtBoard(page);
    const from = s.movableCell(board);
    const to = board.cells.indexOf(0);
    const cdp = await context.newCDPSession(page);
    await cdp.send("Performance.enable");
    const scale = await page.evaluate(() => Number(document.getElementById("screen").dataset.scale || 1));
    return { screen, page, cdp, scale, start: board.centres[from], end: board.centres[to], cell: board.cell, times: [] };
}

const taskSeconds = async cdp => (await cdp.send("Performance.getMetrics")).metrics.find(m => m.name === "TaskDuration").value;
const nextFrame = page => page.evaluate(() => new Promise(resolve => requestAnimationFrame(() => resolve())));

// One round: the button held on the tile, the moves each followed by the frame that paints it,
// the main thread's task time over them divided by their count; released where it was pressed.
async function round(run) {
    const { page, cdp, start, end, cell } = run;
    await page.bringToFront();
    const length = Math.hypot(end.x - start.x, end.y - start.y);
    const unit = { x: (end.x - start.x) / length, y: (end.y - start.y) / length };
    const steps = Math.floor(cell / 2 / Step);
    const offsets = [...Array(steps).keys(), ...Array(steps).keys()].map((i, k) => (k < steps ? i + 1 : steps - i - 1) * Step);
    await page.mouse.move(start.x, start.y);
    await page.mouse.down();
    await nextFrame(page);
    const before = await taskSeconds(cdp);
    for (const offset of offsets) {
        await page.mouse.move(start.x + unit.x * offset, start.y + unit.y * offset);
        await nextFrame(page);
    }
    const after = await taskSeconds(cdp);
    await page.mouse.up();
    await nextFrame(page);
    run.times.push((after - before) * 1000 / offsets.length);
}

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
}

(async () => {
    const [folder, rounds = "15"] = process.argv.slice(2);
    const site = await s.serve(path.resolve(folder));
    const browser = await s.launch();
    const runs = [];
    for (const screen of Screens)
        runs.push(await open(browser, site.url, screen));
    for (let r = 0; r < Number(rounds); ++r) {
        for (const run of r % 2 ? [...runs].reverse() : runs)
            await round(run);
    }
    await browser.close();
    await site.close();
    const base = median(runs[0].times);
    for (const run of runs) {
        const ms = median(run.times);
        console.log(`${run.screen.name.padEnd(20)} scale ${run.scale.toFixed(3)}: ${ms.toFixed(2)} ms of the main thread a move, ` +
                    `${(ms / base).toFixed(2)} x the designed size's (median of ${run.times.length} rounds)`);
    }
})().catch(error => {
    console.error(error);
    process.exit(1);
});
