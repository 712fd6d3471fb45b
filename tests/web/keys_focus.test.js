// The keyboard comes back to the game with the player's next click, tap or drag on one of its
// windows, whatever took it away; the keys the game takes never reach the browser, and Alt with a
// letter the game does not use opens no browser menu. One table, with the mouse at 1x and with a
// finger on a touch screen.
"use strict";
const s = require("./site.js");

// Where the page sends the keyboard: the focused element, inside Qt's shadow root too.
function focused(page) {
    return page.evaluate(() => {
        let at = document.activeElement;
        while (at && at.shadowRoot && at.shadowRoot.activeElement)
            at = at.shadowRoot.activeElement;
        return at ? at.tagName.toLowerCase() + (at.className ? "." + String(at.className).split(" ")[0] : "") : "none";
    });
}

// The windows shown beside the main window and the menus open: Qt's elements for them.
function popupsShown(page) {
    return page.evaluate(() => [...qtScreen().querySelectorAll(".qt-window")]
        .filter(w => w.style.display !== "none" && !w.classList.contains("has-title")).length - 1);
}

// The game as the table's steps see it: the page, the pointer of this screen, the board.
async function openCase(context, url, screen) {
    const page = await s.openGame(context, url);
    const main = await s.mainWindow(page);
    const found = await s.until("the board drawn", () => s.readBoard(page, 3));
    const board = { cell: found.cell, centres: [...Array(9).keys()].map(i => s.cellCentre(found, 3, i)),
                    blank: found.cells.indexOf(false) };
    const game = { page, main, board, screen,
                   banner: { x: main.x + main.width / 2, y: main.y + 40 },
                   beside: { x: main.x - 60, y: main.y + main.height / 2 },
                   // The main window's own background, bottom right, away from every menu.
                   background: { x: main.x + main.width - 4, y: main.y + main.height - 4 } };
    // A tile moved, so that a new deal shows: the next deal puts the empty cell bottom right.
    game.slide = async () => {
        const from = board.blank === 8 ? 5 : 8;
        await screen.drag(page, board.centres[from], board.centres[board.blank]);
        await s.until("the move drawn", () => s.drawnEmpty(page, board, from));
        board.blank = from;
    };
    return game;
}

const Mouse = {
    name: "mouse at 1x",
    options: {},
    press: (page, at) => page.mouse.click(at.x, at.y),
    drag: (page, from, to) => s.mouseDrag(page, from, to),
};

const Finger = {
    name: "finger on a touch screen",
    options: { hasTouch: true, isMobile: true, deviceScaleFactor: 2 },
    press: (page, at) => page.touchscreen.tap(at.x, at.y),
    drag: (page, from, to) => s.touchDrag(page, from, to),
};

const Keys = {
    "F1": page => page.keyboard.press("F1"),
    "F2": page => page.keyboard.press("F2"),
    "Enter": page => page.keyboard.press("Enter"),
    "Escape": page => page.keyboard.press("Escape"),
    "Left": page => page.keyboard.press("ArrowLeft"),
    // Игра and Настройка by their access keys on a Russian layout; О программе in the ? menu.
    "Alt+И": page => s.russianKey(page, "и", "KeyB", { alt: true }),
    "Alt+С": page => s.russianKey(page, "с", "KeyC", { alt: true }),
    "О": page => s.russianKey(page, "о", "KeyJ"),
    // Letters that name no menu: Chromium's own menu on Linux otherwise.
    "Alt+F": page => page.keyboard.press("Alt+KeyF"),
    "Alt+E": page => page.keyboard.press("Alt+KeyE"),
    // A name typed: its keys reach Qt as the text they type in Qt's text input.
    "Аня": page => page.keyboard.type("Аня"),
};

async function keys(game, names) {
    for (const name of names.split(" "))
        await Keys[name](game.page);
}

async function menuShown(game) {
    await s.until("a menu open", async () => await popupsShown(game.page) === 1);
}

async function menuClosed(game) {
    await s.until("no menu open", async () => await popupsShown(game.page) === 0);
}

// The page rectangle of a window's client area, by caption.
function windowCanvas(page, caption) {
    return page.evaluate(caption => {
        const window = [...qtScreen().querySelectorAll(".qt-window.has-title")]
            .find(w => w.style.display !== "none" && w.querySelector(".window-name").textContent === caption);
        const r = window.querySelector("canvas").getBoundingClientRect();
        return { x: r.x, y: r.y };
    }, caption);
}

function windowClosed(game, caption) {
    return s.until(`the window "${caption}" closed`, async () => !(await s.captions(game.page)).includes(caption));
}

// A menu opened by its keys and closed by Escape (the second leaves the menu bar).
async function menuEscaped(game, opening) {
    await keys(game, opening);
    await menuShown(game);
    await keys(game, "Escape Escape");
    await menuClosed(game);
}

async function aboutBox(game) {
    await keys(game, "Alt+И Left О");
    await s.windowShown(game.page, "О программе");
}

// The step that took the keyboard away from the game.
const Away = {
    "none": async () => {},
    "a press beside the game": game => game.screen.press(game.page, game.beside),
    "the ? menu closed by Escape": game => menuEscaped(game, "Alt+И Left"),
    "Настройка re-opened, closed by Escape": async game => {
        await menuEscaped(game, "Alt+С");
        await menuEscaped(game, "Alt+С");
    },
    "a menu closed by a press beside it": async game => {
        await keys(game, "Alt+И");
        await menuShown(game);
        await game.screen.press(game.page, game.background);
        await menuClosed(game);
    },
    "the about box closed by Enter": async game => {
        await aboutBox(game);
        await keys(game, "Enter");
        await windowClosed(game, "О программе");
    },
    "the tab switched away and back": async game => {
        const other = await game.page.context().newPage();
        await other.goto("about:blank");
        await other.bringToFront();
        await game.page.bringToFront();
        await other.close();
    },
    "the help window closed by its button": async game => {
        await keys(game, "F1");
        await s.windowShown(game.page, "Помощь");
        // Закрыть: at 92, 248, 121 x 25 in the window, at the page's scale (a touch screen smaller
        // than a desktop's is filled).
        const help = await windowCanvas(game.page, "Помощь");
        const scale = (await s.mainWindow(game.page)).width / 387;
        await game.screen.press(game.page, { x: help.x + 150 * scale, y: help.y + 260 * scale });
        await windowClosed(game, "Помощь");
    },
    "the name entry open, a press beside it": async game => {
        const board = await s.dealtBoard(game.page);
        for (const from of s.solve3(board.cells)) {
            const blank = board.cells.indexOf(0);
            await game.screen.drag(game.page, board.centres[from], board.centres[blank]);
            [board.cells[blank], board.cells[from]] = [board.cells[from], 0];
        }
        await s.windowShown(game.page, "Браво !");
        await game.screen.press(game.page, game.beside);
    },
    "the about box open, a press beside it": async game => {
        await aboutBox(game);
        await game.screen.press(game.page, game.beside);
    },
};

// The gesture on one of the game's windows that must give the keyboard back.
const Gesture = {
    "none": async () => {},
    "press on the banner": game => game.screen.press(game.page, game.banner),
    "a tile dragged": game => game.slide(),
    "press on the about box": async game => {
        const about = await windowCanvas(game.page, "О программе");
        await game.screen.press(game.page, { x: about.x + 20, y: about.y + 20 });
    },
    "press on the name entry's text": async game => {
        const entry = await windowCanvas(game.page, "Браво !");
        await game.screen.press(game.page, { x: entry.x + 10, y: entry.y + 10 });
    },
};

// What the keys must have done.
const Outcome = {
    "help shown": game => s.windowShown(game.page, "Помощь"),
    "a new deal": game => s.until("a new deal", () => s.drawnEmpty(game.page, game.board, 8)),
    "the game menu shown": menuShown,
    "the about box closed": game => windowClosed(game, "О программе"),
    // The records file holds the name in code page 1251, after its length.
    "the name stored": game => s.until("the name stored", async () => {
        const records = (await s.storedFiles(game.page))["rekord3.res"];
        return records && records.slice(0, 4).join() === [3, 0xC0, 0xED, 0xFF].join();
    }),
};

// away step, gesture on the game, keys, what they must do.
const Cases = [
    ["none", "press on the banner", "F1", "help shown"],
    ["a press beside the game", "press on the banner", "F1", "help shown"],
    ["a press beside the game", "a tile dragged", "F2", "a new deal"],
    ["the ? menu closed by Escape", "press on the banner", "F2", "a new deal"],
    ["Настройка re-opened, closed by Escape", "press on the banner", "Alt+И", "the game menu shown"],
    ["a menu closed by a press beside it", "a tile dragged", "F1", "help shown"],
    ["the about box closed by Enter", "press on the banner", "F2", "a new deal"],
    ["the tab switched away and back", "press on the banner", "F1", "help shown"],
    ["the about box open, a press beside it", "press on the about box", "Enter", "the about box closed"],
    ["the name entry open, a press beside it", "press on the name entry's text", "Аня Enter", "the name stored"],
    ["a press beside the game", "press on the banner", "Alt+И Escape Escape F2", "a new deal"],
    ["a press beside the game", "press on the banner", "Alt+F Alt+E Alt+И", "the game menu shown"],
    // The keyboard stays with the game as its menus and windows close, as on the desktop.
    ["none", "none", "Alt+И Left Escape Escape F2", "a new deal"],
    ["the help window closed by its button", "none", "F2", "a new deal"],
];

s.run(async ({ browser, site }) => {
    const failed = [];
    for (const screen of [Mouse, Finger]) {
        const context = await s.newContext(browser, screen.options);
        // Every key pressed in the page: once dispatched, whether something kept it from the
        // browser, or it went to Qt's text input, where a letter types for Qt and Enter does
        // nothing of the browser's (the input is in no form).
        await context.addInitScript(() => {
            window.keysPressed = [];
            addEventListener("keydown", event => keysPressed.push({ event, typed: "data-qinputcontext" in event.composedPath()[0] }), true);
        });
        await s.startReadable(context, site.url);
        for (const [away, gesture, names, outcome] of Cases) {
            for (const open of context.pages())
                await open.close();
            const game = await openCase(context, site.url, screen);
            const label = `${screen.name} | ${away} | ${gesture} | ${names} | ${outcome}`;
            try {
                if (Gesture[gesture] !== Gesture["a tile dragged"])
                    await game.slide();
                await Away[away](game);
                await Gesture[gesture](game);
                await game.page.evaluate(() => { keysPressed.length = 0; });
                await keys(game, names);
                const browserGot = await game.page.evaluate(() => keysPressed
                    .filter(k => !k.event.defaultPrevented && !(k.typed && (k.event.key.length === 1 || k.event.key === "Enter")))
                    .map(k => k.event.key));
                s.expect(browserGot.length === 0, `keys left to the browser: ${browserGot.join(", ")}`);
                await Outcome[outcome](game);
                console.log(`ok    ${label}`);
            } catch (error) {
                failed.push(label);
                console.log(`FAIL  ${label}: ${String(error.message).split("\n")[0]} (focus now: ${await focused(game.page)})`);
            }
        }
        await context.close();
    }
    s.expect(failed.length === 0, `${failed.length} focus cases failed`);
});
