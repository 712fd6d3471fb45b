// The storage layer's rules in Node, without a browser: what the folder holds at start, the lock
// bringing the stored file, a refused write leaving the stored bytes, the closing journal.
"use strict";
const assert = require("assert");
const storage = require("../../platform/host/web/page/storage.js");

// A file system with the few calls the layer makes, over a map of paths.
function fakeFS() {
    const files = new Map();
    const modes = new Map();
    return {
        files, modes,
        mkdirTree() {},
        chdir(path) { this.cwd = path; },
        chmod(path, mode) { modes.set(path, mode); },
        writeFile(path, bytes) { files.set(path, Uint8Array.from(bytes)); },
        readFile(path) {
            if (!files.has(path))
                throw new Error("ENOENT");
            return files.get(path);
        },
        unlink(path) { files.delete(path); },
        getStream(fd) { return fd === 3 ? { path: "/data/rekord4.res" } : null; },
    };
}

// A store over a map; put fails while full is set.
function fakeStore(initial = {}) {
    const files = new Map(Object.entries(initial).map(([k, v]) => [k, Uint8Array.from(v)]));
    return {
        files, full: false,
        async getAll() { return new Map(files); },
        async get(name) { return files.has(name) ? files.get(name) : null; },
        async put(name, bytes) {
            if (this.full)
                throw new Error("QuotaExceededError");
            files.set(name, Uint8Array.from(bytes));
        },
    };
}

function fakeLocal(initial = {}) {
    const items = new Map(Object.entries(initial));
    return {
        items,
        get length() { return items.size; },
        key(i) { return [...items.keys()][i] ?? null; },
        getItem(key) { return items.get(key) ?? null; },
        setItem(key, value) { items.set(key, String(value)); },
        removeItem(key) { items.delete(key); },
    };
}

// Web Locks that grant one holder per name; held by another tab while "taken" names it.
function fakeLocks(taken = new Set()) {
    return {
        async request(name, options, callback) {
            if (taken.has(name))
                return callback(null);
            taken.add(name);
            try {
                return await callback({ name });
            } finally {
                taken.delete(name);
            }
        },
    };
}

const bytes = array => Array.from(array);
const journalKey = name => storage.JournalPrefix + name;

const cases = {
    async "the stored files fill the folder, which becomes the working folder"() {
        const FS = fakeFS();
        const loaded = await storage.load(fakeStore({ "vekso15.cfg": [4, 0, 0, 0] }), fakeLocal());
        storage.attach(loaded, FS, "/data", fakeLocks());
        assert.deepStrictEqual(bytes(FS.files.get("/data/vekso15.cfg")), [4, 0, 0, 0]);
        assert.strictEqual(FS.cwd, "/data");
        assert.strictEqual(FS.modes.size, 0);
    },

    async "a closing write in the journal wins over the store, is stored, and leaves the journal"() {
        const store = fakeStore({ "vekso15.cfg": [4] });
        const local = fakeLocal({ [journalKey("vekso15.cfg")]: storage.encode([7]) });
        const FS = fakeFS();
        storage.attach(await storage.load(store, local), FS, "/data", fakeLocks());
        assert.deepStrictEqual(bytes(FS.files.get("/data/vekso15.cfg")), [7]);
        assert.deepStrictEqual(bytes(store.files.get("vekso15.cfg")), [7]);
        assert.strictEqual(local.length, 0);
    },

    async "without a store the folder takes no new file"() {
        const FS = fakeFS();
        const loaded = await storage.load(null, fakeLocal());
        const layer = storage.attach(loaded, FS, "/data", fakeLocks());
        assert.strictEqual(FS.modes.get("/data"), 0o555);
        FS.writeFile("/data/rekord4.res", [1]);
        assert.strictEqual(await layer.keep("rekord4.res"), false);
    },

    async "a lock brings the file as another tab stored it; a lock held elsewhere is refused"() {
        const store = fakeStore();
        const FS = fakeFS();
        const taken = new Set();
        const layer = storage.attach(await storage.load(store, fakeLocal()), FS, "/data", fakeLocks(taken));
        FS.writeFile("/data/rekord4.res", []);
        store.files.set("rekord4.res", Uint8Array.from([9, 9]));
        assert.strictEqual(layer.nameOf(3), "rekord4.res");
        assert.strictEqual(await layer.lock("rekord4.res", true), true);
        assert.deepStrictEqual(bytes(FS.files.get("/data/rekord4.res")), [9, 9]);
        // Held until unlocked: a second request, as from another tab, is refused meanwhile.
        assert.strictEqual(await layer.lock("rekord4.res", true), false);
        layer.unlock("rekord4.res");
        await new Promise(resolve => setImmediate(resolve));
        assert.strictEqual(await layer.lock("rekord4.res", true), true);
        layer.unlock("rekord4.res");
    },

    async "a write the store refuses leaves the stored bytes in the folder, or no file"() {
        const store = fakeStore({ "rekord4.res": [1, 2] });
        const FS = fakeFS();
        const layer = storage.attach(await storage.load(store, fakeLocal()), FS, "/data", fakeLocks());
        store.full = true;
        for (const [name, expected] of [["rekord4.res", [1, 2]], ["rekord5.res", undefined]]) {
            FS.writeFile("/data/" + name, [3, 4, 5]);
            assert.strictEqual(await layer.keep(name), false);
            const left = FS.files.get("/data/" + name);
            assert.deepStrictEqual(left && bytes(left), expected);
        }
        store.full = false;
        FS.writeFile("/data/rekord4.res", [6]);
        assert.strictEqual(await layer.keep("rekord4.res"), true);
        assert.deepStrictEqual(bytes(store.files.get("rekord4.res")), [6]);
    },

    async "while closing a write is journaled at once; a later ordinary write drops the journal's copy"() {
        const store = fakeStore();
        const local = fakeLocal();
        const FS = fakeFS();
        const layer = storage.attach(await storage.load(store, local), FS, "/data", fakeLocks());
        store.full = true;
        FS.writeFile("/data/vekso15.cfg", [5]);
        assert.strictEqual(layer.keepNow("vekso15.cfg"), true);
        assert.deepStrictEqual(bytes(storage.decode(local.getItem(journalKey("vekso15.cfg")))), [5]);
        await new Promise(resolve => setImmediate(resolve));
        // The store refused: the journal keeps it for the next start.
        assert.ok(local.getItem(journalKey("vekso15.cfg")));
        store.full = false;
        FS.writeFile("/data/vekso15.cfg", [6]);
        assert.strictEqual(await layer.keep("vekso15.cfg"), true);
        assert.strictEqual(local.getItem(journalKey("vekso15.cfg")), null);
    },
};

(async () => {
    for (const [name, test] of Object.entries(cases)) {
        try {
            await test();
            console.log("PASS", name);
        } catch (error) {
            console.log("FAIL", name, error);
            process.exitCode = 1;
        }
    }
})();
