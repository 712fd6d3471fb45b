// Updates arrive whatever the server's cache headers (and through the serving command): two
// builds of the site made from this one (each marked in its page, its loader glue and its code),
// the first visited, the second deployed to the same address, then three more visits; the second
// and third must run the new build whole, the old cache must be gone and the new one hold the new
// build's files only, and a page of the old build still open keeps its game. Prints the table of
// which build each visit ran.
"use strict";
const crypto = require("crypto");
const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");
const { execFileSync, spawn } = require("child_process");
const s = require("./site.js");

const Types = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
                ".webmanifest": "application/manifest+json", ".svg": "image/svg+xml", ".png": "image/png",
                ".txt": "text/plain; charset=utf-8" };
const Day = 24 * 3600 * 1000;

// What servers send that a browser may keep a file by: each case's headers, besides the build's
// date in Last-Modified (answered with 304 where the browser asks with that date); last, the
// serving command's own (tools/web-serve.sh), the site copied into the folder it serves.
const Cases = [
    { name: "max-age=600", headers: { "Cache-Control": "public, max-age=600" } },
    { name: "dated 30 days back", headers: {} },
    { name: "no-cache", headers: { "Cache-Control": "no-cache" } },
    { name: "tools/web-serve.sh", command: true },
];

function uleb(value) {
    const bytes = [];
    do {
        let byte = value & 0x7f;
        value >>>= 7;
        if (value)
            byte |= 0x80;
        bytes.push(byte);
    } while (value);
    return Buffer.from(bytes);
}

// A build of the site named by a letter, written by the site's own script from the built
// program: the page, the glue and the code (a custom section) each carry the letter.
function makeBuild(work, letter) {
    const program = path.join(work, `program-${letter}`), page = path.join(work, `page-${letter}`);
    const site = path.join(work, `site-${letter}`);
    fs.mkdirSync(program);
    fs.cpSync(process.env.VEKSO_PAGE, page, { recursive: true });
    const built = process.env.VEKSO_SITE;
    fs.copyFileSync(path.join(built, "qtloader.js"), path.join(program, "qtloader.js"));
    fs.writeFileSync(path.join(program, "vekso15.js"),
                     fs.readFileSync(path.join(built, "vekso15.js"), "utf8") + `\nglobalThis.veksoTestBuild = "${letter}";\n`);
    const name = Buffer.from("vekso-test-build"), payload = Buffer.concat([uleb(name.length), name, Buffer.from(letter)]);
    fs.writeFileSync(path.join(program, "vekso15.wasm"),
                     Buffer.concat([fs.readFileSync(path.join(built, "vekso15.wasm")), Buffer.from([0]), uleb(payload.length), payload]));
    const index = path.join(page, "index.html");
    fs.writeFileSync(index, fs.readFileSync(index, "utf8")
        .replace('<meta charset="utf-8">', `<meta charset="utf-8">\n<meta name="vekso-test-build" content="${letter}">`));
    execFileSync(process.env.VEKSO_CMAKE || "cmake", [`-DSITE=${site}`, `-DPAGE=${page}`, `-DPROGRAM_DIR=${program}`,
        `-DRESOURCES=${process.env.VEKSO_RESOURCES}`, `-DLICENSE=${process.env.VEKSO_LICENSE}`, "-DLICENCES=",
        "-P", path.join(page, "MakeSite.cmake")]);
    const hashes = {};
    for (const file of fs.readdirSync(site, { recursive: true })) {
        const full = path.join(site, file);
        if (fs.statSync(full).isFile())
            hashes["/" + file] = crypto.createHash("sha256").update(fs.readFileSync(full)).digest("hex");
    }
    // The worker keeps every file but itself, and the page also as the folder: as many as there are.
    const files = Object.keys(hashes).length;
    hashes["/"] = hashes["/index.html"];
    const cache = /const Cache = "([^"]+)"/.exec(fs.readFileSync(path.join(site, "sw.js"), "utf8"))[1];
    return { letter, site, hashes, cache, files };
}

// A static server whose site can be replaced (a deploy) and whose headers are a case's.
async function deployableServer() {
    const state = { build: null, headers: {}, date: 0 };
    const server = http.createServer((request, response) => {
        const name = decodeURIComponent(new URL(request.url, "http://x").pathname);
        const folder = state.build.site;
        const file = path.join(folder, name.endsWith("/") ? name + "index.html" : name);
        if (!file.startsWith(folder) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
            response.writeHead(404);
            response.end();
            return;
        }
        const modified = new Date(state.date).toUTCString();
        const headers = { "Content-Type": Types[path.extname(file)] || "application/octet-stream",
                          "Last-Modified": modified, ...state.headers };
        const since = Date.parse(request.headers["if-modified-since"] || "");
        if (since >= Math.floor(state.date / 1000) * 1000) {
            response.writeHead(304, headers);
            response.end();
            return;
        }
        response.writeHead(200, headers);
        response.end(fs.readFileSync(file));
    });
    await new Promise(resolve => server.listen(0, "127.0.0.1", resolve));
    return {
        url: `http://127.0.0.1:${server.address().port}/`,
        // The build's files dated days back, as a copy that keeps the build's dates leaves them.
        deploy(build, headers, daysBack) {
            Object.assign(state, { build, headers, date: Date.now() - daysBack * Day });
        },
        close: () => new Promise(resolve => server.close(resolve)),
    };
}

// The serving command on a free port over a folder a deploy replaces the site in.
async function servingCommand(work) {
    const folder = path.join(work, "served");
    fs.mkdirSync(folder);
    fs.writeFileSync(path.join(folder, "index.html"), "");
    const port = await new Promise(resolve => {
        const probe = http.createServer().listen(0, "127.0.0.1", () => {
            const { port } = probe.address();
            probe.close(() => resolve(port));
        });
    });
    const server = spawn(process.env.VEKSO_SERVE, [String(port), folder], { stdio: ["ignore", "ignore", "inherit"] });
    const ended = new Promise(resolve => server.on("exit", resolve));
    const url = `http://127.0.0.1:${port}/`;
    await s.until("the serving command answering", () => new Promise(resolve =>
        http.get(url, response => { response.resume(); resolve(response.statusCode === 200); }).on("error", () => resolve(false))), 60000);
    return {
        url,
        deploy(build) {
            fs.rmSync(folder, { recursive: true });
            fs.cpSync(build.site, folder, { recursive: true });
        },
        close: () => { server.kill(); return ended; },
    };
}

// A visit: a new tab on the site until the main window shows; which build its page, glue and
// code are.
async function visit(context, url) {
    const page = await context.newPage();
    page.on("pageerror", error => console.log("page error:", error.message));
    await page.goto(url);
    await s.until("the main window", () => s.mainWindow(page).catch(() => null), 60000);
    const parts = await page.evaluate(() => [document.querySelector("meta[name=vekso-test-build]").content,
                                             globalThis.veksoTestBuild, window.veksoTestCode]);
    return { page, build: new Set(parts).size === 1 ? parts[0] : parts.join("+") };
}

// Every cache of the site, each file in it by path with the SHA-256 of its bytes.
function cachedFiles(page) {
    return page.evaluate(async () => {
        const hex = bytes => Array.from(new Uint8Array(bytes), b => b.toString(16).padStart(2, "0")).join("");
        const all = {};
        for (const name of await caches.keys()) {
            const cache = await caches.open(name);
            all[name] = {};
            for (const request of await cache.keys()) {
                const bytes = await (await cache.match(request)).arrayBuffer();
                all[name][new URL(request.url).pathname] = hex(await crypto.subtle.digest("SHA-256", bytes));
            }
        }
        return all;
    });
}

// Whether a build's worker is installed: its cache holds every file, and the worker waits or has
// taken over (the build before's cache gone).
function workerReady(page, build, before) {
    return page.evaluate(async ([cache, files, old]) => {
        const registration = await navigator.serviceWorker.getRegistration();
        if (!registration || !(await caches.has(cache)))
            return false;
        const kept = (await (await caches.open(cache)).keys()).length;
        return kept === files && (!!registration.waiting || !!registration.active && !(old && await caches.has(old)));
    }, [build.cache, build.files, before && before.cache]);
}

async function runCase(browser, server, builds, testCase) {
    const [a, b] = builds;
    const context = await s.newContext(browser);
    // The code's build, read as the page compiles it.
    await context.addInitScript(() => {
        const compile = WebAssembly.compileStreaming;
        WebAssembly.compileStreaming = async (...args) => {
            const module = await compile.apply(WebAssembly, args);
            const [section] = WebAssembly.Module.customSections(module, "vekso-test-build");
            window.veksoTestCode = section ? new TextDecoder().decode(section) : "?";
            return module;
        };
    });
    server.deploy(a, testCase.headers, 31);
    const first = await visit(context, server.url);
    await s.until("the first build's worker", () => workerReady(first.page, a), 60000);
    await first.page.close({ runBeforeUnload: true });

    server.deploy(b, testCase.headers, 30);
    const row = { case: testCase.name, visits: [] };
    // The first visit after the deploy stays open: the game in play there.
    const playing = await visit(context, server.url);
    row.visits.push(playing.build);
    await playing.page.evaluate(() => { window.veksoTestPlaying = true; });
    await s.until("the new build's worker installed", () => workerReady(playing.page, b, a), 60000)
        .catch(() => { row.installed = false; });
    const second = await visit(context, server.url);
    row.visits.push(second.build);
    await second.page.close({ runBeforeUnload: true });
    row.kept = await playing.page.evaluate(() => window.veksoTestPlaying === true).catch(() => false)
        && !!(await s.mainWindow(playing.page));
    await playing.page.close({ runBeforeUnload: true });
    const third = await visit(context, server.url);
    row.visits.push(third.build);
    const cached = await cachedFiles(third.page);
    row.caches = Object.keys(cached).map(name => name === a.cache ? a.letter : name === b.cache ? b.letter : name);
    const mine = cached[b.cache] || {};
    row.foreign = Object.keys(mine).filter(file => mine[file] !== b.hashes[file]);
    await context.close();
    return row;
}

s.run(async ({ browser }) => {
    const work = fs.mkdtempSync(path.join(os.tmpdir(), "vekso15-update-"));
    const server = await deployableServer();
    const command = await servingCommand(work);
    try {
        const builds = [makeBuild(work, "A"), makeBuild(work, "B")];
        const rows = [];
        for (const testCase of Cases)
            rows.push(await runCase(browser, testCase.command ? command : server, builds, testCase));
        console.log("server's headers | visits after the deploy: 1st, 2nd, 3rd | caches left | files of another build in the new cache | old tab's game kept");
        for (const row of rows)
            console.log(`${row.case} | ${row.visits.join(", ")} | ${row.caches.join(" ")} | ${row.foreign.join(" ") || "none"} | ${row.kept ? "yes" : "no"}`);
        for (const row of rows) {
            s.expect(row.installed !== false, `${row.case}: the new build's worker never installed`);
            s.expect(row.visits[1] === "B" && row.visits[2] === "B", `${row.case}: the 2nd and 3rd visits run ${row.visits.slice(1)}`);
            s.expect(row.caches.join() === "B", `${row.case}: caches left ${row.caches}`);
            s.expect(row.foreign.length === 0, `${row.case}: files of another build in the new cache: ${row.foreign}`);
            s.expect(row.kept, `${row.case}: the old build's tab lost its game`);
        }
    } finally {
        await server.close();
        await command.close();
        fs.rmSync(work, { recursive: true, force: true });
    }
});
