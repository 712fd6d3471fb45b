// Two tabs of the site at once, each finishing a 3 x 3 game and storing its result at the same
// moment: the records file keeps both (each merge reads the file as stored, under a lock that
// spans the tabs).
"use strict";
const s = require("./site.js");

s.run(async ({ browser, site }) => {
    const context = await s.newContext(browser);
    const first = await s.startReadable(context, site.url);
    const second = await s.openGame(context, site.url);
    // Input goes to the tab in front, as a player's does (a background tab given input in
    // headless Chromium is closed).
    for (const [page, name] of [[first, "Аня"], [second, "Борис"]]) {
        await page.bringToFront();
        await s.solveBoard(page);
        await s.windowShown(page, "Браво !");
        await page.keyboard.type(name);
    }
    await Promise.all([first.keyboard.press("Enter"), second.keyboard.press("Enter")]);
    for (const page of [first, second])
        await s.windowShown(page, "Таблица рекордов в режиме  3 x 3");
    const files = await s.until("both results stored", () => s.storedFiles(first).then(f =>
        f["rekord3.res"] && f["rekord3.res"].length === 56 && f)).catch(async error => {
        console.log("stored:", JSON.stringify(await s.storedFiles(first)));
        throw error;
    });
    const names = [0, 28].map(at => Buffer.from(files["rekord3.res"].slice(at + 1, at + 1 + files["rekord3.res"][at])));
    const expected = [Buffer.from([0xC0, 0xED, 0xFF]), Buffer.from([0xC1, 0xEE, 0xF0, 0xE8, 0xF1])];
    s.expect(expected.every(name => names.some(n => n.equals(name))), `both names stored: ${names.map(n => n.toString("hex"))}`);
});
