// The banner at pixel ratios 1 and 2, drawn from the pixels the build made for it, is the picture
// its vector source gives over the window's green, as the desktop draws it: in its place, at its
// scale, in its colours.
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const { execFileSync } = require("child_process");
const s = require("./site.js");

// The banner's box in the main window's client area, and the window's colour behind it.
const Banner = { x: 2, y: 3, width: 373, height: 67 };
const Background = "#008000";

// The vector source drawn over the background by the build's picture tool, as [r, g, b] rows.
function reference(ratio) {
    const width = Banner.width * ratio, height = Banner.height * ratio;
    const file = path.join(os.tmpdir(), `vekso15-banner-${process.pid}-${ratio}.argb`);
    execFileSync(process.env.VEKSO_DRAW_PICTURE,
                 [process.env.VEKSO_BANNER, String(width), String(height), String(ratio), file, Background]);
    const words = fs.readFileSync(file);
    fs.unlinkSync(file);
    // Little-endian 0xAARRGGBB words: blue, green, red, alpha in memory.
    const rgb = new Uint8Array(width * height * 3);
    for (let i = 0; i < width * height; ++i) {
        rgb[3 * i] = words[4 * i + 2];
        rgb[3 * i + 1] = words[4 * i + 1];
        rgb[3 * i + 2] = words[4 * i];
    }
    return { width, height, rgb };
}

// The main window's canvas as the page shows it, in device pixels.
function mainCanvas(page) {
    return page.evaluate(() => {
        for (const canvas of qtScreen().querySelectorAll("canvas")) {
            const rect = canvas.getBoundingClientRect();
            if (rect.width >= 380 && rect.height >= 450) {
                const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
                return { width: canvas.width, height: canvas.height, rgba: Array.from(data) };
            }
        }
        return null;
    });
}

// The largest difference of a colour channel between the reference and the canvas, with the
// reference's top-left corner at left, top.
function largestDifference(canvas, picture, left, top) {
    let largest = 0;
    for (let y = 0; y < picture.height; ++y) {
        for (let x = 0; x < picture.width; ++x) {
            const c = 4 * ((top + y) * canvas.width + left + x), p = 3 * (y * picture.width + x);
            for (let k = 0; k < 3; ++k)
                largest = Math.max(largest, Math.abs(canvas.rgba[c + k] - picture.rgb[p + k]));
        }
    }
    return largest;
}

s.run(async ({ browser, site }) => {
    for (const ratio of [1, 2]) {
        const picture = reference(ratio);
        const context = await s.newContext(browser, { deviceScaleFactor: ratio });
        const page = await s.openGame(context, site.url);
        // The client area starts below the menu bar, whose height follows its font: the banner's
        // place is the best match in the first rows.
        let best = { top: -1, difference: 256 };
        await s.until(`the banner at ratio ${ratio}`, async () => {
            const canvas = await mainCanvas(page);
            if (!canvas)
                return false;
            best = { top: -1, difference: 256 };
            for (let top = Banner.y * ratio; top <= 40 * ratio; ++top) {
                const difference = largestDifference(canvas, picture, Banner.x * ratio, top);
                if (difference < best.difference)
                    best = { top, difference };
            }
            return best.difference <= 2;
        }).catch(() => s.expect(false, `ratio ${ratio}: the banner differs by ${best.difference} at best`));
        console.log(`ratio ${ratio}: banner at ${Banner.x * ratio}, ${best.top}, largest difference ${best.difference}`);
        await context.close();
    }
});
