// A whole 3 x 3 game with real mouse drags: the name entry, a Cyrillic name typed, the records
// table, and the records file's bytes as the site's storage holds them; the browser asked to keep
// the site's storage once the result is stored, not before.
"use strict";
const s = require("./site.js");

s.run(async ({ browser, site }) => {
    const context = await s.newContext(browser);
    // A browser that has not yet kept the site's storage; each request to keep it counted.
    await context.addInitScript(() => {
        window.keepRequests = 0;
        navigator.storage.persisted = async () => false;
        navigator.storage.persist = async () => ++window.keepRequests > 0;
    });
    const c = s.ReadableColours;
    const page = await s.startWith(context, site.url, { "vekso15.cfg": s.settingsBytes(3, c.background, c.box, c.tile, c.number) });
    s.expect(await page.evaluate(() => window.keepRequests) === 0, "the storage asked to be kept before any result");
    const board = await s.solveBoard(page);
    s.expect(board.cells.join("") === "123456780", "the test's own moves end solved");
    // Drawn solved: the empty cell, in the box's colour, is the bottom-right one.
    s.expect(s.close(await s.pixel(page, board.centres[8].x - 30, board.centres[8].y - 30), s.Blue), "the empty cell drawn bottom right");
    s.expect(s.close(await s.pixel(page, board.centres[0].x - 30, board.centres[0].y - 30), s.Green), "a tile drawn top left");

    await s.windowShown(page, "Браво !");
    await page.keyboard.type("Пётр Ёлкин");
    await page.keyboard.press("Enter");
    await s.windowShown(page, "Таблица рекордов в режиме  3 x 3");
    // The table names the player in its first row.
    await s.until("the name in the records table", () => page.evaluate(() =>
        [...qtScreen().querySelectorAll("[id]")].some(e => e.textContent.includes("Пётр Ёлкин"))));

    const files = await s.until("rekord3.res stored", () => s.storedFiles(page).then(f => f["rekord3.res"] && f))
        .catch(async error => {
            await page.screenshot({ path: "/tmp/vekso15-web-full-game.png" });
            throw error;
        });
    await s.until("the storage asked to be kept once a result is stored", () => page.evaluate(() => window.keepRequests === 1));
    const entry = Buffer.from(files["rekord3.res"]);
    s.expect(entry.length === 28, `one 28-byte entry, not ${entry.length} bytes`);
    // "Пётр Ёлкин" in code page 1251: the length byte, then the name bytes.
    const name = Buffer.from([0xCF, 0xB8, 0xF2, 0xF0, 0x20, 0xA8, 0xEB, 0xEA, 0xE8, 0xED]);
    s.expect(entry[0] === name.length && entry.subarray(1, 1 + name.length).equals(name), `the name bytes: ${entry.toString("hex")}`);
    s.expect(entry.subarray(22, 24).equals(Buffer.from([0, 0])), "zero filler");
    s.expect(entry.readInt32LE(24) >= 0 && entry.readInt32LE(24) < 120, `a time in seconds: ${entry.readInt32LE(24)}`);
});
