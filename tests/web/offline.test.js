// Installable and offline: the manifest names the game and its icons (those phone launchers take
// among them), the service worker takes the site, and after one visit the game starts with the
// network gone.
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
    // The sizes phone launchers take, one of them to be cut to the launcher's shape; each a PNG
    // of the size it claims.
    const wanted = [["192x192", "any"], ["512x512", "any"], ["512x512", "maskable"]];
    for (const [sizes, purpose] of wanted) {
        const icon = manifest.icons.find(i => i.sizes === sizes && (i.purpose || "any") === purpose);
        s.expect(icon, `a ${sizes} icon for ${purpose}`);
        const drawn = await page.evaluate(async src => {
            const bytes = new DataView(await (await fetch(src)).arrayBuffer());
            return `${bytes.getUint32(16)}x${bytes.getUint32(20)}`;
        }, icon.src);
        s.expect(drawn === sizes, `${icon.src} is ${drawn}`);
    }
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
