// The exit command ends the game as on the desktop (the settings written) and the page offers
// to start again, which starts the game with those settings.
"use strict";
const s = require("./site.js");

s.run(async ({ browser, site }) => {
    const context = await s.newContext(browser);
    const page = await s.startReadable(context, site.url);
    await s.dealtBoard(page);
    await s.focusGame(page);
    // Настройка, 4 x 4; then Игра, Выход by its access key.
    await s.russianKey(page, "с", "KeyC", { alt: true });
    await s.textShown(page, "4 x 4");
    await page.keyboard.press("ArrowDown");
    await page.keyboard.press("Enter");
    await s.until("a 4 x 4 board drawn", () => s.drawnSize(page).then(size => size === 4));
    await s.russianKey(page, "и", "KeyB", { alt: true });
    await s.textShown(page, "Выход");
    await s.russianKey(page, "в", "KeyD");
    await s.until("the page's offer to start again", () => page.isVisible("#again"));
    const c = s.ReadableColours;
    const files = await s.until("the settings stored", () => s.storedFiles(page).then(f =>
        JSON.stringify(f["vekso15.cfg"]) === JSON.stringify(s.settingsBytes(4, c.background, c.box, c.tile, c.number))));
    s.expect(files, "settings written by the exit command");
    s.expect(!(await page.evaluate(() => !document.getElementById("screen").hidden)), "the game's windows gone");
    await page.click("#again");
    await s.until("the main window again", () => s.mainWindow(page));
    s.expect((await s.dealtBoard(page)).size === 4, "4 x 4 after starting again");
});
