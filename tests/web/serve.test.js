// The serving command (tools/web-serve.sh) as a browser meets it: each kind of file with its type,
// the brotli copy where brotli is taken and gzip where only gzip is, unpacking to the site's own
// bytes, the page and the worker revalidated (a 304 once unchanged), the rest cacheable; then the
// game through it in Chromium, its code arriving compressed. Prints the bytes to the first frame.
"use strict";
const fs = require("fs");
const http = require("http");
const net = require("net");
const path = require("path");
const zlib = require("zlib");
const { spawn } = require("child_process");
const s = require("./site.js");

function freePort() {
    return new Promise(resolve => {
        const server = net.createServer().listen(0, "127.0.0.1", () => {
            const { port } = server.address();
            server.close(() => resolve(port));
        });
    });
}

function get(port, url, headers = {}) {
    return new Promise((resolve, reject) => {
        http.get({ host: "127.0.0.1", port, path: url, headers }, response => {
            const chunks = [];
            response.on("data", chunk => chunks.push(chunk));
            response.on("end", () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
        }).on("error", reject);
    });
}

function unpacked(response) {
    const encoding = response.headers["content-encoding"];
    if (encoding === "br")
        return zlib.brotliDecompressSync(response.body);
    if (encoding === "gzip")
        return zlib.gunzipSync(response.body);
    return response.body;
}

const Revalidated = "no-cache";
// The site's files by kind: the type each is sent with, and whether the page or the worker names
// them (revalidated) or they are asked for by revision (cacheable).
const Files = [
    { url: "/", file: "index.html", type: /^text\/html/, compressed: true, names: true },
    { url: "/index.html", file: "index.html", type: /^text\/html/, compressed: true, names: true },
    { url: "/sw.js", file: "sw.js", type: /^text\/javascript/, compressed: true, names: true },
    { url: "/manifest.webmanifest", file: "manifest.webmanifest", type: /^application\/manifest\+json/, compressed: true, names: true },
    { url: "/page.js?v=1", file: "page.js", type: /^text\/javascript/, compressed: true },
    { url: "/vekso15.js?v=1", file: "vekso15.js", type: /^text\/javascript/, compressed: true },
    { url: "/vekso15.wasm?v=1", file: "vekso15.wasm", type: /^application\/wasm$/, compressed: true },
    { url: "/icons/icon-192.png", file: "icons/icon-192.png", type: /^image\/png$/, compressed: false },
    { url: "/icons/icon.svg", file: "icons/icon.svg", type: /^image\/svg\+xml/, compressed: true },
];

s.run(async ({ browser }) => {
    const site = process.env.VEKSO_SITE;
    const port = await freePort();
    const server = spawn(process.env.VEKSO_SERVE, [String(port), site], { stdio: ["ignore", "inherit", "inherit"] });
    const ended = new Promise(resolve => server.on("exit", resolve));
    try {
        await s.until("the server answering", () => get(port, "/").then(r => r.status === 200, () => false), 60000);
        for (const entry of Files) {
            const bytes = fs.readFileSync(path.join(site, entry.file));
            for (const accepted of ["br, gzip", "gzip"]) {
                const response = await get(port, entry.url, { "Accept-Encoding": accepted });
                const what = `${entry.url} (Accept-Encoding: ${accepted})`;
                s.expect(response.status === 200, `${what}: status ${response.status}`);
                s.expect(entry.type.test(response.headers["content-type"]), `${what}: Content-Type ${response.headers["content-type"]}`);
                const encoding = entry.compressed ? accepted.split(",")[0] : undefined;
                s.expect(response.headers["content-encoding"] === encoding, `${what}: Content-Encoding ${response.headers["content-encoding"]}`);
                if (encoding)
                    s.expect(/accept-encoding/i.test(response.headers.vary || ""), `${what}: Vary ${response.headers.vary}`);
                s.expect(unpacked(response).equals(bytes), `${what}: not the site's bytes once unpacked`);
                const cache = response.headers["cache-control"] || "";
                if (entry.names)
                    s.expect(cache === Revalidated, `${what}: Cache-Control ${cache}, not revalidated`);
                else
                    s.expect(/max-age=[1-9]/.test(cache) && !/no-cache|no-store/.test(cache), `${what}: Cache-Control ${cache}, not cacheable`);
            }
            const first = await get(port, entry.url, { "Accept-Encoding": "br, gzip" });
            const again = await get(port, entry.url, { "Accept-Encoding": "br, gzip", "If-None-Match": first.headers.etag || "",
                                                       "If-Modified-Since": first.headers["last-modified"] || "" });
            s.expect(again.status === 304, `${entry.url}: asked again unchanged, status ${again.status}`);
        }

        const context = await s.newContext(browser);
        const page = await s.openGame(context, `http://127.0.0.1:${port}/`);
        const arrived = await page.evaluate(() => {
            const entries = [...performance.getEntriesByType("navigation"), ...performance.getEntriesByType("resource")];
            const code = entries.find(entry => new URL(entry.name).pathname === "/vekso15.wasm");
            return { bytes: entries.reduce((sum, entry) => sum + entry.transferSize, 0),
                     unpacked: entries.reduce((sum, entry) => sum + entry.decodedBodySize, 0),
                     code: code && { encoded: code.encodedBodySize, decoded: code.decodedBodySize } };
        });
        console.log(`to the first frame: ${arrived.bytes} bytes arrived for ${arrived.unpacked} unpacked`);
        s.expect(arrived.code && arrived.code.encoded > 0 && arrived.code.encoded < arrived.code.decoded / 3,
                 `the program's code arrived compressed: ${JSON.stringify(arrived.code)}`);
        await context.close();
    } finally {
        server.kill();
        await ended;
    }
});
