// Storage that is not there (a private window's IndexedDB refused) or full (the site's quota
// spent): the game plays, and a result that cannot be stored gets the message of a records file
// that cannot be created, with the name entry kept open.
"use strict";
const s = require("./site.js");

async function finishAndStore(page) {
    await s.solveBoard(page);
    await s.windowShown(page, "Браво !");
    await page.keyboard.type("Вера");
    await page.keyboard.press("Enter");
    await s.textShown(page, "Cannot create file rekord3.res");
    await page.keyboard.press("Enter");
    // The name entry stays for another try.
    await s.windowShown(page, "Браво !");
}

s.run(async ({ browser, site }) => {
    // Full: once the game has read its files, IndexedDB refuses every write as over the quota
    // (Chromium's quota override does not refuse writes this small).
    const full = await s.newContext(browser);
    await full.addInitScript(() => {
        const put = IDBObjectStore.prototype.put;
        IDBObjectStore.prototype.put = function (...args) {
            if (window.storageFull)
                throw new DOMException("The quota has been exceeded.", "QuotaExceededError");
            return put.apply(this, args);
        };
    });
    const page = await s.startReadable(full, site.url);
    await page.evaluate(() => { window.storageFull = true; });
    await finishAndStore(page);
    await page.evaluate(() => { window.storageFull = false; });
    s.expect(!(await s.storedFiles(page))["rekord3.res"], "nothing stored");

    // Not there: IndexedDB refuses to open. The game starts with its defaults and plays; its
    // records viewer finds no records. (A result there meets the same message: the folder takes
    // no new file. A whole 4 x 4 game is beyond the tests' solver, so the full store stands for it.)
    const none = await s.newContext(browser);
    await none.addInitScript(() => {
        IDBFactory.prototype.open = function () { throw new DOMException("refused", "InvalidStateError"); };
    });
    const refused = await s.openGame(none, site.url);
    await s.readerShown(refused);
    await s.focusGame(refused);
    await s.russianKey(refused, "и", "KeyB", { alt: true });
    await s.textShown(refused, "Рекорды");
    await s.russianKey(refused, "р", "KeyH");
    await s.textShown(refused, "В режиме  4 x 4  пока рекордов нет !");
});
