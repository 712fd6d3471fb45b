// Debian's Firefox ESR driven over WebDriver BiDi through puppeteer-core, behind the part of
// Playwright's browser, context and page that the scenarios call, so that each runs unchanged.
// (Playwright's own Firefox is a patched build, and its BiDi path asks Firefox ESR for commands
// it does not have yet.)
"use strict";

const puppeteer = require("puppeteer-core");

// Whether a URL matches a glob as Playwright reads it: "**" any characters, "*" any but "/", and
// every other character itself ("?" included).
function matches(pattern, url) {
    const parts = pattern.split(/(\*\*|\*)/).map(part =>
        part === "**" ? ".*" : part === "*" ? "[^/]*" : part.replace(/[.+?^${}()|[\]\\]/g, "\\$&"));
    return new RegExp(`^${parts.join("")}$`).test(url);
}

// An object that answers with its own members where given, else with the target's.
function overlay(target, own) {
    return new Proxy(target, {
        get(target, name) {
            if (Object.hasOwn(own, name))
                return own[name];
            const value = Reflect.get(target, name);
            return typeof value === "function" ? value.bind(target) : value;
        },
    });
}

// Playwright's keyboard: a press may name modifiers to hold ("Alt+KeyF").
function wrapKeyboard(keyboard) {
    return overlay(keyboard, {
        press: async (keys, options) => {
            const held = keys.split(/\+(?!$)/);
            const key = held.pop();
            for (const modifier of held)
                await keyboard.down(modifier);
            await keyboard.press(key, options);
            for (const modifier of held.reverse())
                await keyboard.up(modifier);
        },
    });
}

// A page as Playwright's: Puppeteer's own where the two agree (mouse, touchscreen, goto, evaluate
// of one argument, title, reload, bringToFront, screenshot, close), the rest here.
function wrapPage(page, context) {
    const own = {
        keyboard: wrapKeyboard(page.keyboard),
        context: () => context,
        addInitScript: script => page.evaluateOnNewDocument(script),
        isVisible: async selector => {
            const element = await page.$(selector);
            return element ? element.isVisible() : false;
        },
        route: async (pattern, handler) => {
            await page.setRequestInterception(true);
            page.on("request", request => {
                if (request.isInterceptResolutionHandled())
                    return;
                if (matches(pattern, request.url()))
                    handler({ continue: () => request.continue() });
                else
                    request.continue();
            });
        },
        on: (event, listener) => {
            page.on(event === "crash" ? "error" : event, listener);
            return wrapped;
        },
    };
    const wrapped = overlay(page, own);
    return wrapped;
}

// A browser context as Playwright's: its options and init scripts given to every page it opens.
function wrapContext(browserContext, options) {
    const { viewport = { width: 1280, height: 720 }, deviceScaleFactor = 1, hasTouch = false, isMobile = false } = options;
    const scripts = [];
    const pages = [];
    let offline = false;
    const context = {
        async addInitScript(script) {
            scripts.push(script);
            await Promise.all(pages.map(page => page.evaluateOnNewDocument(script)));
        },
        async newPage() {
            const page = await browserContext.newPage();
            await page.setViewport({ ...viewport, deviceScaleFactor, hasTouch, isMobile });
            for (const script of scripts)
                await page.evaluateOnNewDocument(script);
            if (offline)
                await page.setOfflineMode(true);
            const wrapped = wrapPage(page, context);
            pages.push(wrapped);
            page.once("close", () => pages.splice(pages.indexOf(wrapped), 1));
            return wrapped;
        },
        pages: () => [...pages],
        async setOffline(value) {
            offline = value;
            await Promise.all(pages.map(page => page.setOfflineMode(value)));
        },
        close: () => browserContext.close(),
    };
    return context;
}

async function launch() {
    const browser = await puppeteer.launch({
        browser: "firefox",
        executablePath: process.env.VEKSO_FIREFOX || "/usr/bin/firefox-esr",
        headless: true,
    });
    return {
        newContext: async (options = {}) => wrapContext(await browser.createBrowserContext(), options),
        close: () => browser.close(),
    };
}

module.exports = { launch };
