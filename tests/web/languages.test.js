// Whatever language the browser is set to, the game's windows draw the same: Qt's colour dialog,
// whose number fields count in the page's locale, in a browser set to Russian and in one set to
// Arabic (whose digits the program's fonts do not hold).
"use strict";
const s = require("./site.js");

async function colourDialog(browser, url, locale) {
    const context = await s.newContext(browser, { locale });
    const page = await s.startReadable(context, url);
    s.expect(await page.evaluate(() => navigator.language) === locale, `the browser's language is ${locale}`);
    await s.openColourDialog(page);
    // Read once two frames in a row agree: the dialog has drawn all it shows.
    let last = null;
    const drawn = await s.until("the colour dialog drawn", async () => {
        const [dialog] = await s.otherWindows(page);
        const shot = (await page.screenshot({ clip: dialog })).toString("base64");
        const settled = shot === last;
        last = shot;
        return settled && shot;
    });
    await context.close();
    return drawn;
}

s.run(async ({ browser, site }) => {
    const russian = await colourDialog(browser, site.url, "ru-RU");
    const arabic = await colourDialog(browser, site.url, "ar-EG");
    s.expect(arabic === russian, "the colour dialog in an Arabic browser draws as in a Russian one");
});
