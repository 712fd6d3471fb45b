// What the browser tests share: a static server for the site (that can be cut off), the browser
// the test runs in (Chromium through playwright-core, or Firefox ESR as VEKSO_BROWSER=firefox
// asks, through firefox.js), and the game's board read from the main window's pixels.
"use strict";

const fs = require("fs");
const http = require("http");
const path = require("path");
const { chromium } = require("playwright-core");

const firefox = process.env.VEKSO_BROWSER === "firefox";

const Types = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".svg": "image/svg+xml",
    ".png": "image/png",
    ".txt": "text/plain; charset=utf-8",
};

// Serves the folder on a free loopback port; counts the bytes it sends.
async function serve(folder) {
    const server = http.createServer((request, response) => {
        const name = decodeURIComponent(new URL(request.url, "http://x").pathname);
        const file = path.join(folder, name.endsWith("/") ? name + "index.html" : name);
        if (!file.startsWith(folder) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
            response.writeHead(404);
            response.end();
            return;
        }
        const body = fs.readFileSync(file);
        site.sent += body.length;
        response.writeHead(200, { "Content-Type": Types[path.extname(file)] || "application/octet-stream",
                                  "Cache-Control": "no-cache" });
        response.end(body);
    });
    await new Promise(resolve => server.listen(0, "127.0.0.1", resolve));
    const site = { url: `http://127.0.0.1:${server.address().port}/`, sent: 0,
                   close: () => new Promise(resolve => server.close(resolve)) };
    return site;
}

async function launch() {
    if (firefox)
        return require("./firefox.js").launch();
    return chromium.launch({
        executablePath: process.env.VEKSO_CHROMIUM || "/usr/bin/chromium",
        headless: true,
        // The tests run in the Debian 13 tree, a chroot, where Chromium's sandbox cannot start.
        args: ["--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage"],
    });
}

// Polls until check gives a true value; fails with what it last gave after the deadline. A check
// that throws is asked again: it may have looked at a frame drawn between two states (a tile on
// its way), which the next frame replaces.
async function until(what, check, timeoutMs = 20000) {
    const deadline = Date.now() + timeoutMs;
    for (;;) {
        let last;
        try {
            const value = await check();
            if (value)
                return value;
            last = JSON.stringify(value);
        } catch (error) {
            last = `threw ${error.message}`;
        }
        if (Date.now() > deadline)
            throw new Error(`timed out waiting for ${what} (last: ${last})`);
        await new Promise(resolve => setTimeout(resolve, 50));
    }
}

// A browser context whose pages can reach Qt's elements (they live in a shadow root of the page).
async function newContext(browser, options = {}) {
    const context = await browser.newContext({ viewport: { width: 1000, height: 700 }, ...options });
    await context.addInitScript(() => {
        window.qtScreen = () => {
            const host = document.querySelector("#screen > div");
            return host && host.shadowRoot || document;
        };
    });
    return context;
}

// Opens the site and waits for the main window's first frame.
async function openGame(context, url) {
    const page = await context.newPage();
    page.on("pageerror", error => console.log("page error:", error.message));
    page.on("crash", () => console.log("page crashed"));
    page.on("console", message => {
        if (message.type() === "error")
            console.log("console:", message.text());
    });
    await page.goto(url);
    await until("the main window", () => mainWindow(page));
    return page;
}

// The main window: the canvas of the largest shown window without a title bar (the others are
// menus), its page rectangle, once it stands at its size (at least 200 CSS pixels wide).
function mainWindow(page) {
    return page.evaluate(() => {
        let found = null;
        for (const window of qtScreen().querySelectorAll(".qt-window.frameless")) {
            const canvas = window.querySelector("canvas");
            if (!canvas || window.style.display === "none")
                continue;
            const rect = canvas.getBoundingClientRect();
            if (!found || rect.width * rect.height > found.width * found.height)
                found = { x: rect.x, y: rect.y, width: rect.width, height: rect.height };
        }
        return found && found.width >= 200 ? found : null;
    });
}

// The shown windows but the main one, menus (no title bar) included, as their frames stand on the page.
function otherWindows(page) {
    return page.evaluate(() => {
        const shown = [...qtScreen().querySelectorAll(".qt-window")].filter(w => w.style.display !== "none" && w.querySelector("canvas"));
        const area = w => { const r = w.querySelector("canvas").getBoundingClientRect(); return r.width * r.height; };
        const main = shown.filter(w => w.classList.contains("frameless")).sort((a, b) => area(b) - area(a))[0];
        return shown.filter(w => w !== main).map(w => {
            const r = w.getBoundingClientRect();
            const c = w.querySelector("canvas");
            const bar = w.querySelector(".title-bar");
            const b = bar ? bar.getBoundingClientRect() : { x: 0, y: 0, width: 0, height: 0 };
            return { bar: { x: b.x, y: b.y, width: b.width, height: b.height }, menu: !w.classList.contains("has-title"), caption: (w.querySelector(".window-name") || {}).textContent || "",
                     x: r.x, y: r.y, width: r.width, height: r.height, pixels: c.width, cssWidth: c.getBoundingClientRect().width };
        });
    });
}

// The windows shown, by caption, as Qt's page draws them (title bars are page elements).
function captions(page) {
    return page.evaluate(() => [...qtScreen().querySelectorAll(".qt-window")]
        .filter(w => w.style.display !== "none" && w.offsetParent !== null)
        .map(w => (w.querySelector(".window-name") || {}).textContent || "")
        .filter(Boolean));
}

// One pixel of the page as drawn, in CSS pixels, as [r, g, b] (the canvas below that point).
function pixel(page, x, y) {
    return page.evaluate(([x, y]) => {
        for (const canvas of [...qtScreen().querySelectorAll("canvas")].reverse()) {
            const rect = canvas.getBoundingClientRect();
            if (x < rect.left || y < rect.top || x >= rect.right || y >= rect.bottom)
                continue;
            const scale = canvas.width / rect.width;
            const data = canvas.getContext("2d").getImageData(Math.floor((x - rect.left) * scale),
                                                              Math.floor((y - rect.top) * scale), 1, 1).data;
            return [data[0], data[1], data[2]];
        }
        return null;
    }, [x, y]);
}

// The stored files as IndexedDB holds them, by name, as arrays of bytes.
function storedFiles(page) {
    return page.evaluate(() => new Promise((resolve, reject) => {
        const open = indexedDB.open("vekso15", 1);
        open.onupgradeneeded = () => open.result.createObjectStore("files");
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
            const files = {};
            const request = open.result.transaction("files").objectStore("files").openCursor();
            request.onsuccess = () => {
                const cursor = request.result;
                if (!cursor) {
                    open.result.close();
                    resolve(files);
                    return;
                }
                files[cursor.key] = Array.from(new Uint8Array(cursor.value));
                cursor.continue();
            };
        };
    }));
}

// Puts files into the site's storage while the game is not running (the context's pages are
// closed first: each writes its settings as it closes), then opens the game.
async function startWith(context, url, files) {
    for (const open of context.pages())
        await open.close({ runBeforeUnload: true });
    const page = await context.newPage();
    await page.goto(url + "licences/vekso15.txt");
    await storeFiles(page, files);
    await page.evaluate(() => localStorage.clear());
    await page.close();
    return openGame(context, url);
}

// Puts files into the site's storage as they are (the game, if running, does not see them).
async function storeFiles(page, files) {
    await page.evaluate(files => new Promise((resolve, reject) => {
        const open = indexedDB.open("vekso15", 1);
        open.onupgradeneeded = () => open.result.createObjectStore("files");
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
            const tx = open.result.transaction("files", "readwrite");
            for (const [name, bytes] of Object.entries(files))
                tx.objectStore("files").put(new Uint8Array(bytes), name);
            tx.oncomplete = () => { open.result.close(); resolve(); };
            tx.onerror = () => reject(tx.error);
        };
    }), files);
}

// The 20 bytes of a settings file: size and four colours, little-endian 32-bit.
function settingsBytes(size, background, box, tile, number) {
    const bytes = Buffer.alloc(20);
    [size, background, box, tile, number].forEach((value, i) => bytes.writeInt32LE(value, 4 * i));
    return Array.from(bytes);
}

// Colours the board can be read by: box blue, tiles green, numbers red (0x00BBGGRR).
const ReadableColours = { background: 0x00808080, box: 0x00FF0000, tile: 0x0000FF00, number: 0x000000FF };

function close(a, b) {
    return Math.abs(a[0] - b[0]) < 24 && Math.abs(a[1] - b[1]) < 24 && Math.abs(a[2] - b[2]) < 24;
}

const Blue = [0, 0, 255];
const Green = [0, 255, 0];

// The board of a game drawn in the readable colours: its rectangle in page pixels, the cell edge
// and, per cell, whether it holds a tile (true) or is the empty cell (false).
async function readBoard(page, size) {
    const found = await page.evaluate(([size, blue, green]) => {
        for (const canvas of qtScreen().querySelectorAll("canvas")) {
            const rect = canvas.getBoundingClientRect();
            if (rect.width < 380)
                continue;
            const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
            const near = (i, c) => Math.abs(data[i] - c[0]) < 24 && Math.abs(data[i + 1] - c[1]) < 24 && Math.abs(data[i + 2] - c[2]) < 24;
            let left = canvas.width, top = canvas.height, right = -1, bottom = -1;
            for (let y = 0; y < canvas.height; ++y) {
                for (let x = 0; x < canvas.width; ++x) {
                    const i = 4 * (y * canvas.width + x);
                    if (near(i, blue) || near(i, green)) {
                        left = Math.min(left, x); right = Math.max(right, x);
                        top = Math.min(top, y); bottom = Math.max(bottom, y);
                    }
                }
            }
            if (right < 0)
                return null;
            const scale = canvas.width / rect.width;
            return { scale, rect: { x: rect.x, y: rect.y }, left, top, right, bottom };
        }
        return null;
    }, [size, Blue, Green]);
    if (!found)
        return null;
    const { scale, rect } = found;
    // The tiles' bevels lie outside the pure colours by two pixels at each edge of the board.
    const x = rect.x + (found.left - 2 * scale) / scale;
    const y = rect.y + (found.top - 2 * scale) / scale;
    const edge = (found.right - found.left + 1 + 4 * scale) / scale;
    const cell = edge / size;
    const cells = [];
    for (let i = 0; i < size * size; ++i) {
        const cx = x + (i % size) * cell + cell / 2;
        const cy = y + Math.floor(i / size) * cell + cell / 2;
        // Inside the cell, away from the number in its middle.
        const sample = await pixel(page, cx - cell / 3, cy - cell / 3);
        cells.push(close(sample, Blue) ? false : true);
    }
    return { x, y, cell, cells, scale };
}

function cellCentre(board, size, index) {
    return { x: board.x + (index % size) * board.cell + board.cell / 2,
             y: board.y + Math.floor(index / size) * board.cell + board.cell / 2 };
}

// The page's elements for screen readers (the board a grid of cells named by their numbers, each
// standing where it is drawn), once the program has described its windows.
function readerShown(page) {
    return until("the screen reader's elements", () => page.evaluate(() => !!document.querySelector("#reader [role=main]")));
}

// The board as dealt: its size, the number in each cell (0 for the empty one) and each cell's
// centre in page pixels. Read through the screen reader's grid once at the start of a game, once
// it has followed what is drawn (the page's elements are busy until then); the tests then follow
// their own moves.
async function dealtBoard(page) {
    return until("the board's screen reader elements", () => page.evaluate(() => {
        const rows = [...document.querySelectorAll("#reader:not([aria-busy]) [role=grid] > [role=row]")];
        const cells = rows.flatMap(row => [...row.querySelectorAll("[role=gridcell]")]);
        const size = rows.length;
        if (size < 3 || cells.length !== size * size)
            return null;
        const edge = cells[0].getBoundingClientRect().width;
        const centres = cells.map(cell => {
            const r = cell.getBoundingClientRect();
            return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
        });
        return { size, cell: edge, cells: cells.map(cell => Number(cell.textContent)), centres };
    }));
}

// The moves that solve a 3 x 3 board, as the cells whose tile slides into the empty cell, by a
// breadth-first search over positions.
function solve3(cells) {
    const goal = "123456780";
    const start = cells.join("");
    const previous = new Map([[start, null]]);
    const queue = [start];
    for (let head = 0; head < queue.length && !previous.has(goal); ++head) {
        const position = queue[head];
        const blank = position.indexOf("0");
        for (const step of [-3, 3, -1, 1]) {
            const from = blank + step;
            if (from < 0 || from > 8 || (Math.abs(step) === 1 && Math.floor(from / 3) !== Math.floor(blank / 3)))
                continue;
            const next = position.split("");
            [next[blank], next[from]] = [next[from], next[blank]];
            const key = next.join("");
            if (!previous.has(key)) {
                previous.set(key, { position, from });
                queue.push(key);
            }
        }
    }
    const moves = [];
    for (let at = goal; previous.get(at); at = previous.get(at).position)
        moves.unshift(previous.get(at).from);
    return moves;
}

// Slides the tile of a cell into the empty cell with real mouse drags; cells follows the move.
async function slide(page, board, from) {
    const blank = board.cells.indexOf(0);
    await mouseDrag(page, board.centres[from], board.centres[blank]);
    [board.cells[blank], board.cells[from]] = [board.cells[from], 0];
}

// Solves a dealt 3 x 3 board with real drags.
async function solveBoard(page) {
    const board = await dealtBoard(page);
    expect(board.size === 3, `a 3 x 3 board, not ${board.size}`);
    for (const from of solve3(board.cells))
        await slide(page, board, from);
    return board;
}

// Whether a text stands in any of the screen reader's elements (labels, buttons, cells, menu items).
function hasText(page, text) {
    return page.evaluate(text => [...document.querySelectorAll("#reader *")]
        .some(e => e.textContent.includes(text) || (e.getAttribute("aria-label") || "").includes(text)), text);
}

function textShown(page, text) {
    return until(`the text "${text}"`, () => hasText(page, text));
}

// A 3 x 3 game in the colours the board can be read by, started afresh with these other files.
function startReadable(context, url, files = {}) {
    const c = ReadableColours;
    return startWith(context, url, { "vekso15.cfg": settingsBytes(3, c.background, c.box, c.tile, c.number), ...files });
}

// Whether a cell is drawn empty (the box's blue) or holding a tile (green), away from its number.
async function drawnEmpty(page, board, index) {
    const centre = board.centres[index];
    const colour = await pixel(page, centre.x - board.cell / 3, centre.y - board.cell / 3);
    if (close(colour, Blue))
        return true;
    if (close(colour, Green))
        return false;
    throw new Error(`cell ${index} drawn neither empty nor a tile: ${colour}`);
}

// The board size as drawn in the readable colours: the green runs along a line through the top
// row of tiles, above their numbers (the top row is always full).
async function drawnSize(page) {
    return page.evaluate(([green]) => {
        const box = document.querySelector("#reader [role=grid]");
        if (!box)
            return 0;
        const b = box.getBoundingClientRect();
        for (const canvas of qtScreen().querySelectorAll("canvas")) {
            const rect = canvas.getBoundingClientRect();
            if (rect.width < 380)
                continue;
            const scale = canvas.width / rect.width;
            const y = Math.round((b.top - rect.top + 12) * scale);
            const x0 = Math.round((b.left - rect.left) * scale), x1 = Math.round((b.right - rect.left) * scale);
            const row = canvas.getContext("2d").getImageData(x0, y, x1 - x0, 1).data;
            let runs = 0, inside = false;
            for (let i = 0; i < row.length; i += 4) {
                const isGreen = Math.abs(row[i] - green[0]) < 24 && Math.abs(row[i + 1] - green[1]) < 24 && Math.abs(row[i + 2] - green[2]) < 24;
                if (isGreen && !inside)
                    ++runs;
                inside = isGreen;
            }
            return runs;
        }
        return 0;
    }, [Green]);
}

// A cell whose tile may slide into the empty cell.
function movableCell(board) {
    const blank = board.cells.indexOf(0);
    const n = board.size;
    return [blank - n, blank + n, blank - 1, blank + 1].find(i => i >= 0 && i < n * n &&
        (Math.floor(i / n) === Math.floor(blank / n) || i % n === blank % n));
}

// A key of a Russian keyboard layout, as Chromium reports it with that layout active: the key's
// Cyrillic letter with its physical code, optionally with Alt held (an access key). Firefox's
// WebDriver types the letter without a physical code (it knows only a US layout's keys).
async function russianKey(page, letter, code, { alt = false } = {}) {
    if (firefox) {
        if (alt)
            await page.keyboard.down("Alt");
        await page.keyboard.press(letter);
        if (alt)
            await page.keyboard.up("Alt");
        return;
    }
    const cdp = await page.context().newCDPSession(page);
    const modifiers = alt ? 1 : 0;
    await cdp.send("Input.dispatchKeyEvent", { type: "keyDown", key: letter, code, modifiers,
                                               text: alt ? undefined : letter, unmodifiedText: letter });
    await cdp.send("Input.dispatchKeyEvent", { type: "keyUp", key: letter, code, modifiers });
    await cdp.detach();
}

// Gives the main window the keyboard: a click on its banner, where a click does nothing.
async function focusGame(page) {
    const main = await mainWindow(page);
    await page.mouse.click(main.x + main.width / 2, main.y + 40);
}

// Qt's colour dialog, through Настройка, Настройка цвета and its first item, once its Отмена shows.
async function openColourDialog(page) {
    await focusGame(page);
    await russianKey(page, "с", "KeyC", { alt: true });
    await textShown(page, "Настройка цвета");
    for (let i = 0; i < 8; ++i)
        await page.keyboard.press("ArrowDown");
    await page.keyboard.press("ArrowRight");
    await page.keyboard.press("Enter");
    await textShown(page, "Отмена");
}

// A window's screen reader element by caption, once it is shown.
function windowShown(page, caption) {
    return until(`the window "${caption}"`, () => captions(page).then(list => list.includes(caption)));
}

// A real mouse drag from one point to another in small steps, the button held throughout.
async function mouseDrag(page, from, to, steps = 12) {
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    await page.mouse.move(from.x + 1, from.y, { steps: 1 });
    await page.mouse.move(to.x, to.y, { steps });
    await page.mouse.up();
}

// The same with one finger on a touch screen, through Chromium's own touch input, or Firefox's
// WebDriver touch actions.
async function touchDrag(page, from, to, steps = 12) {
    const along = i => ({ x: from.x + (to.x - from.x) * i / steps, y: from.y + (to.y - from.y) * i / steps });
    if (firefox) {
        await page.touchscreen.touchStart(from.x, from.y);
        for (let i = 1; i <= steps; ++i)
            await page.touchscreen.touchMove(along(i).x, along(i).y);
        await page.touchscreen.touchEnd();
        return;
    }
    const cdp = await page.context().newCDPSession(page);
    const point = p => [{ x: p.x, y: p.y, id: 1 }];
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: point(from) });
    for (let i = 1; i <= steps; ++i)
        await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: point(along(i)) });
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await cdp.detach();
}

// Runs a test body with a fresh browser and a served site; closes both however it ends.
async function run(body) {
    const folder = process.env.VEKSO_SITE || path.resolve(__dirname, "../../build-web/site");
    const site = await serve(folder);
    const browser = await launch();
    try {
        await body({ browser, site });
        console.log("PASS");
    } catch (error) {
        console.error("FAIL:", error && error.stack || error);
        process.exitCode = 1;
    } finally {
        await browser.close();
        await site.close();
    }
}

function expect(condition, message) {
    if (!condition)
        throw new Error(message);
}

module.exports = { openColourDialog, drawnSize, russianKey, textShown, hasText, readerShown, startReadable, drawnEmpty, movableCell, focusGame, startWith, dealtBoard, solve3, slide, solveBoard, windowShown,
                   serve, launch, newContext, until, openGame, mainWindow, otherWindows, captions, pixel, storedFiles, storeFiles,
                   settingsBytes, ReadableColours, readBoard, cellCentre, mouseDrag, touchDrag, run,
                   expect, close, Blue, Green };
