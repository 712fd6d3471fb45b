// Installable and offline: the manifest names the game and its icons, the service worker takes
// the site, and after one visit the game starts with the network gone.
"use strict";
const s = require("./site.js");

s.run(async ({ browser, site }) => {
    const context = await s.newContext(browser);
    const page = await s.openGame(context, site.url);
    const manifest = await page.evaluate(async () => {
        const link = document.querySelector("link[rel=manifest]");
        return (await fetch(link.href)).json();
    });
    s.expect(manifest.name === "Вексо - 15" && manifest.display === "standalone", "the manifest names the game");
    s.expect(manifest.icons.some(icon => icon.sizes === "256x256"), "an icon for the installed app");
    await s.until("the service worker in control, the site cached", () => page.evaluate(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        if (!registration || !registration.active)
            return false;
        const names = await caches.keys();
        for (const name of names) {
            if (await (await caches.open(name)).match("vekso15.wasm"))
                return true;
        }
        return false;
    }), 60000);

    await context.setOffline(true);
    const sentBefore = site.sent;
    await page.reload();
    await s.until("the main window offline", () => s.mainWindow(page), 30000);
    s.expect(site.sent === sentBefore, "nothing fetched from the server");
    s.expect((await s.dealtBoard(page)).size === 4, "the game plays");
});
