// The page: its title is the main window's caption, the main window stands at its designed size
// in the middle of the page without a frame, drawn at twice the resolution at a device pixel
// ratio of 2; a progress bar while the program arrives, with its share in words; the program and
// Qt's scripts downloaded once, though the page asks for them early and its script again; a plain
// message without WebAssembly.
"use strict";
const s = require("./site.js");

s.run(async ({ browser, site }) => {
    const context = await s.newContext(browser, { deviceScaleFactor: 2 });
    // Every text the progress line shows, to see it never gives a size (what arrives may be
    // compressed, the page counts the code unpacked).
    await context.addInitScript(() => {
        window.progressTexts = [];
        new MutationObserver(() => {
            const line = document.getElementById("received");
            if (line && window.progressTexts.at(-1) !== line.textContent)
                window.progressTexts.push(line.textContent);
        }).observe(document, { subtree: true, childList: true, characterData: true });
    });
    const page = await context.newPage();
    // The program held back a moment, so that the page is seen while it arrives.
    let release;
    const held = new Promise(resolve => { release = resolve; });
    await page.route("**/vekso15.wasm?*", async route => { await held; await route.continue(); });
    await page.goto(site.url);
    s.expect(await page.title() === "Вексо - 15", "the page's title");
    s.expect(await page.isVisible("#progress"), "a progress bar while the program arrives");
    release();
    const main = await s.until("the main window", () => s.mainWindow(page));
    s.expect(!(await page.isVisible("#progress")), "the progress bar gone once the game shows");
    const texts = await page.evaluate(() => window.progressTexts);
    s.expect(texts.every(text => /^(Загрузка…|Загрузка: \d{1,3}\u00a0%|Запуск…)$/.test(text)),
             `the progress line gives a share, never a size: ${JSON.stringify(texts)}`);
    // 387 x 467: the designed client area with the menu bar, no frame around it.
    s.expect(main.width === 387 && main.height === 467, `designed size, not ${main.width} x ${main.height}`);
    s.expect(Math.abs(main.x + main.width / 2 - 500) <= 1 && Math.abs(main.y + main.height / 2 - 350) <= 1,
             `centred in the page: ${JSON.stringify(main)}`);
    const resolution = await page.evaluate(() => {
        const canvas = [...qtScreen().querySelectorAll("canvas")].find(c => c.getBoundingClientRect().width >= 380);
        return canvas.width / canvas.getBoundingClientRect().width;
    });
    s.expect(resolution === 2, `drawn at twice the resolution, not ${resolution}`);
    // Asked for with the page and again by its script: one download, the preload's.
    const downloads = await page.evaluate(() => performance.getEntriesByType("resource")
        .filter(entry => /\/(vekso15\.wasm|vekso15\.js|qtloader\.js)\?/.test(entry.name)).map(entry => entry.name));
    s.expect(downloads.length === 3, `the program and Qt's scripts fetched once each: ${JSON.stringify(downloads)}`);
    const icon = await page.evaluate(async () => (await fetch(document.querySelector("link[rel=icon]").href)).status);
    s.expect(icon === 200, "the favicon is served");

    // The help window opens over the main window with its caption.
    await s.focusGame(page);
    await page.keyboard.press("F1");
    await s.windowShown(page, "Помощь");

    const bare = await browser.newContext();
    await bare.addInitScript(() => { delete window.WebAssembly; });
    const old = await bare.newPage();
    await old.goto(site.url);
    await s.until("the message for a browser without WebAssembly", () => old.isVisible("#unsupported"));
});
