// The menus by their access keys, the shortcuts F1 and F2, the records notice with its empty
// title, the information windows, and Qt's colour dialog speaking Russian, with its HTML field.
"use strict";
const s = require("./site.js");

s.run(async ({ browser, site }) => {
    const context = await s.newContext(browser);
    const page = await s.startReadable(context, site.url);
    const board = await s.dealtBoard(page);
    await s.focusGame(page);

    // F2 deals afresh: a moved blank is back in the bottom-right cell.
    const from = s.movableCell(board);
    await s.slide(page, board, from);
    await s.until("the move drawn", () => s.drawnEmpty(page, board, from));
    await page.keyboard.press("F2");
    await s.until("a new deal", () => s.drawnEmpty(page, board, 8));

    // Игра, Рекорды by their access keys: no records yet for 3 x 3.
    await s.russianKey(page, "и", "KeyB", { alt: true });
    await s.textShown(page, "Рекорды");
    await s.russianKey(page, "р", "KeyH");
    await s.textShown(page, "В режиме  3 x 3  пока рекордов нет !");
    await page.keyboard.press("Enter");
    await s.until("the notice closed", async () => !(await s.hasText(page, "пока рекордов нет")));

    // F1: the help window, with its caption in its title bar.
    await page.keyboard.press("F1");
    await s.windowShown(page, "Помощь");

    // The colour dialog through Настройка, Настройка цвета: Qt's own buttons in Russian.
    await s.openColourDialog(page);

    // Its HTML field, reached by its access key and emptied, takes up to six hexadecimal digits
    // after the '#' the dialog puts first, and refuses every other key as typed. It is read once
    // the reader says the Tab after the keys has moved the focus on: every key has been handled.
    const field = () => page.evaluate(() => {
        const box = document.querySelector('#reader [role=textbox][aria-label="HTML:"]');
        return box && box.textContent;
    });
    const spoken = () => page.evaluate(() => (document.querySelector("#reader-spoken") || {}).textContent || "");
    for (const { keys, kept } of [
        { keys: "#12g3x4ab56789", kept: "#1234ab" },
        { keys: "1#2Fz", kept: "#12F" },
    ]) {
        await page.keyboard.press("Alt+KeyH");
        await page.keyboard.press("End");
        for (let i = 0; i < 7; ++i)
            await page.keyboard.press("Backspace");
        await s.until("the field focused", async () => (await spoken()).startsWith("HTML:"));
        await page.keyboard.type(keys);
        await page.keyboard.press("Tab");
        await s.until("the focus past the field", async () => !(await spoken()).startsWith("HTML:"));
        s.expect((await field()) === kept, `the field holds ${await field()} for ${kept}`);
    }
    await page.keyboard.press("Escape");
});
