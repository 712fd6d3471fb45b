// Starts the game in the page: checks the browser, fetches the program with a progress bar,
// brings the stored files into the program's folder, and offers a new start once the game ends.
"use strict";

(function () {
    // The program's working folder in its in-memory file system.
    const Folder = "/home/web_user/vekso15";
    // The size of the program's code as built, for the progress bar; written when the site is made.
    const WasmBytes = Number("@VEKSO_WASM_BYTES@");
    // The build's name for its files in the service worker's cache.
    const SiteVersion = "@VEKSO_SITE_VERSION@";
    // The files the page loads itself, by revision (the start of their SHA-256): an address with
    // it never meets another build's copy in the browser's HTTP cache.
    const Revisions = { @VEKSO_PAGE_REVISIONS@};
    const revisioned = name => name + "?v=" + Revisions[name];

    const $ = id => document.getElementById(id);

    function show(id) {
        for (const notice of ["loading", "unsupported", "failed", "ended"])
            $(notice).hidden = notice !== id;
    }

    async function revisionOf(bytes) {
        const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
        return Array.from(digest.slice(0, 8), byte => byte.toString(16).padStart(2, "0")).join("");
    }

    function script(src) {
        return new Promise((resolve, reject) => {
            const element = document.createElement("script");
            element.src = src;
            element.onload = resolve;
            element.onerror = () => reject(new Error(src));
            document.head.append(element);
        });
    }

    // The program's code, compiled as it arrives and counted for the progress bar; on a visit
    // the service worker does not serve, its bytes are kept for the worker's cache, so that the
    // first visit downloads them once.
    async function fetchProgram(parts) {
        const response = await fetch(revisioned("vekso15.wasm"));
        if (!response.ok || !response.body)
            throw new Error("vekso15.wasm: " + response.status);
        let received = 0;
        let shown = false, compiled = false;
        // The bar moves once a frame: the chunks come far more often on a fast line, and the
        // same thread feeds the compiler.
        const showReceived = () => {
            shown = false;
            if (compiled)
                return;
            // A share, not a size: the server may send the code compressed, and the page counts
            // it as it is after the browser has unpacked it.
            const share = WasmBytes > 0 ? Math.min(received / WasmBytes, 1) : 0;
            $("progress").value = share;
            $("received").textContent = "Загрузка: " + Math.floor(share * 100) + "\u00a0%";
        };
        const counted = response.body.pipeThrough(new TransformStream({
            transform(chunk, controller) {
                if (parts)
                    parts.push(chunk);
                received += chunk.length;
                if (!shown) {
                    shown = true;
                    requestAnimationFrame(showReceived);
                }
                controller.enqueue(chunk);
            },
        }));
        const module = await WebAssembly.compileStreaming(new Response(counted, { headers: { "Content-Type": "application/wasm" } }));
        compiled = true;
        $("received").textContent = "Запуск…";
        return module;
    }

    // The service worker, once the game is drawn, on the site's first visit: the program's code
    // goes into the build's cache as it came, if it is this build's, and the worker then fetches
    // only the rest. Where a worker is registered already the page leaves the caches alone: a
    // newer worker may have deleted this build's, and putting a file would make it again.
    async function keepForOffline(parts) {
        if (!parts || await navigator.serviceWorker.getRegistration().catch(() => true))
            return;
        try {
            const bytes = await new Blob(parts).arrayBuffer();
            parts.length = 0;
            if (await revisionOf(bytes) === Revisions["vekso15.wasm"]) {
                const cache = await caches.open("vekso15-" + SiteVersion);
                await cache.put("vekso15.wasm", new Response(bytes, { headers: { "Content-Type": "application/wasm" } }));
            }
        } catch (error) {
            // The worker fetches it itself.
        }
        navigator.serviceWorker.register("sw.js").catch(() => {});
    }

    // The site's storage kept through the browser's clean-ups under pressure, asked for once a
    // result is stored or the game runs installed: a browser may ask the player, and a first
    // visit is too early for that.
    let keepAsked = false;
    function keepStorage() {
        const storage = navigator.storage;
        if (!storage || !storage.persist || keepAsked)
            return;
        keepAsked = true;
        storage.persisted().then(kept => kept || storage.persist()).catch(() => {});
    }

    // While the program waits on the storage, no input reaches it: a handler started then
    // could not wait for anything itself.
    function holdInputWhileBusy(storage) {
        const hold = event => {
            if (storage.layer && storage.layer.busy > 0) {
                event.stopImmediatePropagation();
                event.preventDefault();
            }
        };
        // The text a key types reaches Qt through its hidden input element too: after a key press
        // whose handler is waiting, its keypress and input would press the button again.
        for (const type of ["pointerdown", "pointerup", "pointermove", "keydown", "keypress", "keyup", "beforeinput",
                            "input", "compositionstart", "compositionend", "wheel", "touchstart", "touchend"])
            window.addEventListener(type, hold, { capture: true });
    }

    // Qt's title bars ask for a Mac font; elsewhere the browser's default serif would stand in.
    // The screen reader's elements stand in the program's pixels: drawn at the page's scale, they
    // cover what they name (unscaled until the program sets one).
    function dressTitleBars(screen) {
        const root = screen.firstElementChild && screen.firstElementChild.shadowRoot;
        if (!root)
            return;
        const style = document.createElement("style");
        style.textContent = ".qt-window .window-name { font-family: system-ui, sans-serif; font-size: 13px; }" +
            " .qt-window-a11y-container { transform: scale(var(--vekso-scale)); transform-origin: 0 0; }";
        root.append(style);
        keepFrameDragsInStep(root, screen);
    }

    // A window's title bar and border move and size it by the pointer's travel in the page's
    // pixels, which Qt applies in the program's: at another scale than 1 the window would run
    // ahead of the finger or lag behind it. The travel is given to Qt in the program's pixels.
    function keepFrameDragsInStep(root, screen) {
        const starts = new Map();
        const inStep = event => {
            const target = event.composedPath()[0];
            if (!(target instanceof Element) || !target.matches(".title-bar, .resize-outline"))
                return;
            if (event.type === "pointerdown")
                starts.set(event.pointerId, { x: event.clientX, y: event.clientY });
            const start = starts.get(event.pointerId);
            const scale = Number(screen.dataset.scale || 1);
            if (!start || scale === 1)
                return;
            const slip = 1 / scale - 1;
            const x = event.offsetX + (event.clientX - start.x) * slip;
            const y = event.offsetY + (event.clientY - start.y) * slip;
            Object.defineProperty(event, "offsetX", { value: x, configurable: true });
            Object.defineProperty(event, "offsetY", { value: y, configurable: true });
            if (event.type === "pointerup" || event.type === "pointercancel")
                starts.delete(event.pointerId);
        };
        for (const type of ["pointerdown", "pointermove", "pointerup", "pointercancel"])
            root.addEventListener(type, inStep, { capture: true });
    }

    async function start() {
        if (typeof WebAssembly !== "object" || typeof WebAssembly.compile !== "function") {
            show("unsupported");
            return;
        }
        show("loading");
        // Whether a service worker can keep the site for starts without a network.
        const offline = "serviceWorker" in navigator && window.caches && window.isSecureContext;

        const storage = { layer: null };
        holdInputWhileBusy(storage);
        let local = null;
        try {
            local = window.localStorage;
        } catch (error) {
            // A page without localStorage has no journal for closing writes.
        }
        // Bytes the worker's cache served need no keeping.
        const parts = offline && !navigator.serviceWorker.controller ? [] : null;
        const [loaded, module] = await Promise.all([
            // An older version of the site in another tab holds the storage until that tab closes.
            VeksoStorage.open(window.indexedDB, local, () => { $("blocked").hidden = false; }),
            fetchProgram(parts),
            script(revisioned("qtloader.js")),
            script(revisioned("vekso15.js")),
        ]);
        window.addEventListener("appinstalled", keepStorage);
        if (window.matchMedia("(display-mode: standalone)").matches)
            keepStorage();
        const screen = $("screen");
        const instance = await qtLoad({
            qt: {
                entryFunction: window.vekso15_entry,
                containerElements: [screen],
                module: Promise.resolve(module),
                // The fonts are the program's own, the same on every machine.
                localFonts: { familiesCollection: "NoFontFamilies" },
                onLoaded: () => {
                    show(null);
                },
                onExit: exit => {
                    if (exit.crashed)
                        fail(exit.text);
                },
            },
            preRun: [module => {
                storage.layer = VeksoStorage.attach(loaded, module.FS, Folder, navigator.locks, name => {
                    if (/^rekord\d\.res$/.test(name))
                        keepStorage();
                });
                module.veksoStorage = storage.layer;
                module.veksoPageScale = scale => {
                    screen.dataset.scale = String(scale);
                    screen.style.setProperty("--vekso-scale", String(scale));
                };
                module.veksoRunEnded = () => {
                    screen.hidden = true;
                    show("ended");
                    $("again").focus();
                };
            }],
        });
        // The program's main() has run: Qt's screen is in the page.
        dressTitleBars(screen);
        VeksoReader.hideQtSwitch(screen);
        window.vekso15 = { instance, storage: storage.layer };
        if (offline)
            setTimeout(() => keepForOffline(parts), 1000);
    }

    function fail(text) {
        $("failure").textContent = "Игра не загрузилась" + (text ? ": " + text : ".");
        show("failed");
    }

    $("again").addEventListener("click", () => location.reload());
    $("retry").addEventListener("click", () => location.reload());
    start().catch(error => fail(String(error && error.message || error)));
})();
