// A later version of the site opening the storage at a higher version while a tab of this one is
// open: the open tab gives up its connection and the new version starts with the stored files; a
// tab that holds on (an older site's) keeps the new version waiting, the player told, never
// started without its storage.
"use strict";
const s = require("./site.js");

// The game as a later version of the site would open its storage: one version higher.
async function openLaterVersion(context, url) {
    const page = await context.newPage();
    await page.addInitScript(() => {
        const open = IDBFactory.prototype.open;
        IDBFactory.prototype.open = function (name, version) {
            return open.call(this, name, version + 1);
        };
    });
    page.on("pageerror", error => console.log("page error:", error.message));
    await page.goto(url);
    return page;
}

const blockedShown = page => page.evaluate(() => !document.getElementById("blocked").hidden);

s.run(async ({ browser, site }) => {
    // This version's tab steps aside: the later one starts at once on the stored 3 x 3 settings.
    const context = await s.newContext(browser);
    const old = await s.startReadable(context, site.url);
    const later = await openLaterVersion(context, site.url);
    await s.until("the later version's main window", () => s.mainWindow(later));
    s.expect(!(await blockedShown(later)), "the later version was told of a blocking tab");
    s.expect((await s.dealtBoard(later)).size === 3, "the later version started without the stored settings");
    const versions = await later.evaluate(() => indexedDB.databases());
    s.expect(versions.some(d => d.name === "vekso15" && d.version === 2), `not upgraded: ${JSON.stringify(versions)}`);
    // The old tab plays on; what it would store now meets a refused storage.
    await old.bringToFront();
    await s.solveBoard(old);
    await s.windowShown(old, "Браво !");
    await old.keyboard.type("Вера");
    await old.keyboard.press("Enter");
    await s.textShown(old, "Cannot create file rekord3.res");

    // A tab that holds on to its connection (an older site's, without a handler): the later
    // version waits and says why, then starts on the stored files once that tab lets go.
    const held = await s.newContext(browser);
    const holder = await held.newPage();
    await holder.goto(site.url + "licences/vekso15.txt");
    const c = s.ReadableColours;
    await s.storeFiles(holder, { "vekso15.cfg": s.settingsBytes(3, c.background, c.box, c.tile, c.number) });
    await holder.evaluate(() => new Promise((resolve, reject) => {
        const open = indexedDB.open("vekso15", 1);
        open.onsuccess = () => { window.held = open.result; resolve(); };
        open.onerror = () => reject(open.error);
    }));
    const waiting = await openLaterVersion(held, site.url);
    await s.until("the notice of the blocking tab", () => blockedShown(waiting));
    s.expect(!(await s.mainWindow(waiting)), "started while the storage was held");
    await holder.evaluate(() => window.held.close());
    await s.until("the main window once the tab let go", () => s.mainWindow(waiting));
    s.expect((await s.dealtBoard(waiting)).size === 3, "started without the stored settings");
});
