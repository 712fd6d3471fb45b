// The web start-up bench: navigation to the first drawn frame and the bytes downloaded, the game's
// site against the web floor's, interleaved in one run, on loopback, throttled to 20 Mbit/s, and on
// a 3G-class phone link (1.6 Mbit/s, 150 ms latency).
// usage: node bench/web-startup.js <game site> <floor site> [runs]
"use strict";
const fs = require("fs");
const http = require("http");
const path = require("path");
const zlib = require("zlib");
const { launch } = require("../tests/web/site.js");

const Types = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
                ".svg": "image/svg+xml", ".png": "image/png", ".webmanifest": "application/manifest+json" };

// Serves a folder as a static server with precompressed files does: the .br or .gz copy where
// the browser takes it. Counts the bytes sent and the bytes they stand for.
async function serve(folder) {
    const counts = { sent: 0, raw: 0 };
    const server = http.createServer((request, response) => {
        const name = new URL(request.url, "http://x").pathname;
        const file = path.join(folder, name.endsWith("/") ? name + "index.html" : name);
        if (!file.startsWith(folder) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
            response.writeHead(404);
            response.end();
            return;
        }
        const accepted = request.headers["accept-encoding"] || "";
        const headers = { "Content-Type": Types[path.extname(file)] || "application/octet-stream", "Cache-Control": "no-store" };
        let body = fs.readFileSync(file);
        counts.raw += body.length;
        for (const [encoding, suffix] of [["br", ".br"], ["gzip", ".gz"]]) {
            if (accepted.includes(encoding) && fs.existsSync(file + suffix)) {
                body = fs.readFileSync(file + suffix);
                headers["Content-Encoding"] = encoding;
                break;
            }
        }
        counts.sent += body.length;
        response.writeHead(200, headers);
        response.end(body);
    });
    await new Promise(resolve => server.listen(0, "127.0.0.1", resolve));
    return { url: `http://127.0.0.1:${server.address().port}/`, counts, close: () => server.close() };
}

// Milliseconds from navigation to the first frame with anything drawn in Qt's screen, two ways:
// "drawn", the end of the animation-frame callback that drew it (the browser commits that frame
// as the callback returns, whatever tasks follow), and "seen", the next frame's look at the
// canvas (what a script polling the page would see, later by every task queued in between).
async function firstFrame(browser, site, link) {
    const context = await browser.newContext({ viewport: { width: 1000, height: 700 } });
    await context.addInitScript(() => {
        const drawn = () => {
            const host = document.querySelector("#screen > div");
            const root = host && host.shadowRoot;
            for (const canvas of root ? root.querySelectorAll("canvas") : []) {
                if (canvas.width < 100 || canvas.height < 100)
                    continue;
                const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
                for (let i = 3; i < data.length; i += 4 * 97) {
                    if (data[i] !== 0)
                        return true;
                }
            }
            return false;
        };
        const request = window.requestAnimationFrame.bind(window);
        // Qt paints in animation-frame callbacks: each one is checked the moment it returns.
        window.requestAnimationFrame = callback => request(time => {
            callback(time);
            const end = performance.now();
            if (window.drawnAt === undefined && drawn())
                window.drawnAt = end;
        });
        const look = () => {
            if (drawn())
                window.seenAt = performance.now();
            else
                request(look);
        };
        request(look);
    });
    const page = await context.newPage();
    if (link.bits) {
        const cdp = await context.newCDPSession(page);
        await cdp.send("Network.emulateNetworkConditions", { offline: false, latency: link.latency,
            downloadThroughput: link.bits / 8, uploadThroughput: link.bits / 8 });
    }
    site.counts.sent = site.counts.raw = 0;
    await page.goto(site.url);
    await page.waitForFunction(() => window.seenAt !== undefined, null, { timeout: 120000, polling: 20 });
    const { drawn, seen } = await page.evaluate(() => ({ drawn: window.drawnAt, seen: window.seenAt }));
    const bytes = { ...site.counts };
    await context.close();
    return { drawn: drawn === undefined ? seen : drawn, seen, ...bytes };
}

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
}

(async () => {
    const [gameFolder, floorFolder, runs = "5"] = process.argv.slice(2);
    const game = await serve(path.resolve(gameFolder));
    const floor = await serve(path.resolve(floorFolder));
    floor.url += "vekso15_floor.html";
    const browser = await launch();
    // The slow link's rounds take tens of seconds each and vary little: fewer of them.
    const links = [{ name: "loopback", bits: 0, latency: 0, runs: Number(runs) },
                   { name: "20 Mbit/s", bits: 20e6, latency: 0, runs: Number(runs) },
                   { name: "1.6 Mbit/s, 150 ms", bits: 1.6e6, latency: 150, runs: Math.min(Number(runs), 3) }];
    const results = { game: links.map(() => []), floor: links.map(() => []) };
    for (const [index, link] of links.entries()) {
        // The order turns every round: a page loads a little slower after a heavier one closes.
        for (let run = 0; run < link.runs; ++run) {
            const order = [["game", game], ["floor", floor]];
            for (const [name, site] of run % 2 ? order.reverse() : order)
                results[name][index].push(await firstFrame(browser, site, link));
        }
    }
    await browser.close();
    game.close();
    floor.close();
    for (const [index, link] of links.entries()) {
        const g = results.game[index], f = results.floor[index];
        const line = what => {
            const gt = median(g.map(r => r[what])), ft = median(f.map(r => r[what]));
            return `game ${gt.toFixed(0)} ms, floor ${ft.toFixed(0)} ms, ratio ${(gt / ft).toFixed(3)}`;
        };
        console.log(`${link.name}: first frame drawn: ${line("drawn")}; seen: ${line("seen")} (medians of ${g.length})`);
        console.log(`  downloaded to the first frame: game ${g[0].raw} raw / ${g[0].sent} sent, floor ${f[0].raw} raw / ${f[0].sent} sent, ratios ${(g[0].raw / f[0].raw).toFixed(3)} raw, ${(g[0].sent / f[0].sent).toFixed(3)} sent`);
    }
})().catch(error => {
    console.error(error);
    process.exit(1);
});
