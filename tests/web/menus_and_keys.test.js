// The menus by their access keys, the shortcuts F1 and F2, the records notice with its empty
// title, the information windows, and Qt's colour dialog speaking Russian.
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
    await s.focusGame(page);
    await s.russianKey(page, "с", "KeyC", { alt: true });
    await s.textShown(page, "Настройка цвета");
    for (let i = 0; i < 8; ++i)
        await page.keyboard.press("ArrowDown");
    await page.keyboard.press("ArrowRight");
    await page.keyboard.press("Enter");
    await s.textShown(page, "Отмена");
    await page.keyboard.press("Escape");
});
