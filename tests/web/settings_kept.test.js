// The settings in the site's storage: a size chosen is there after a reload and after the tab is
// closed (the close is the main window's close, which writes the 20 bytes).
"use strict";
const s = require("./site.js");

s.run(async ({ browser, site }) => {
    const context = await s.newContext(browser);
    let page = await s.startReadable(context, site.url);
    await s.dealtBoard(page);
    await s.focusGame(page);
    // Настройка, 5 x 5 (the third size item).
    await s.russianKey(page, "с", "KeyC", { alt: true });
    await s.textShown(page, "5 x 5");
    for (const key of ["ArrowDown", "ArrowDown", "Enter"])
        await page.keyboard.press(key);
    await s.until("a 5 x 5 board drawn", () => s.drawnSize(page).then(size => size === 5));

    // A reload: the closing page writes the settings, the next start reads them.
    await page.reload();
    await s.until("the main window", () => s.mainWindow(page));
    s.expect((await s.dealtBoard(page)).size === 5, "5 x 5 after a reload");

    // The tab closed at once: the bytes reach the storage.
    await page.close({ runBeforeUnload: true });
    page = await context.newPage();
    await page.goto(site.url + "licences/vekso15.txt");
    const c = s.ReadableColours;
    const expected = s.settingsBytes(5, c.background, c.box, c.tile, c.number);
    await s.until("the settings stored", async () => {
        const files = await s.storedFiles(page);
        const journal = await page.evaluate(() => Object.keys(localStorage));
        // Either the store took them, or the closing journal holds them for the next start.
        return JSON.stringify(files["vekso15.cfg"]) === JSON.stringify(expected) || journal.length > 0;
    });
    await page.goto(site.url);
    await s.until("the main window", () => s.mainWindow(page));
    s.expect((await s.dealtBoard(page)).size === 5, "5 x 5 after the tab was closed");
    const files = await s.storedFiles(page);
    s.expect(JSON.stringify(files["vekso15.cfg"]) === JSON.stringify(expected), `the 20 bytes stored: ${files["vekso15.cfg"]}`);
});
