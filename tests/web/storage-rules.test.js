// The storage layer's rules in Node, without a browser: what the folder holds at start, the locks
// across tabs and the stored file they bring, a refused write leaving the stored bytes, the
// closing journal, the connection given up to a later version of the site.
"use strict";
const assert = require("assert");
const storage = require("../../platform/host/web/page/storage.js");

// A file system with the few calls the layer makes, over a map of paths; open gives a descriptor.
function fakeFS() {
    const files = new Map();
    const modes = new Map();
    const streams = new Map();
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
        open(path) {
            const fd = 3 + streams.size;
            streams.set(fd, { fd, path });
            return fd;
        },
        getStream(fd) { return streams.get(fd) ?? null; },
        close(stream) { streams.delete(stream.fd); },
    };
}

// A store over a map; put fails while full is set, and everything once the connection is closed.
function fakeStore(initial = {}) {
    const files = new Map(Object.entries(initial).map(([k, v]) => [k, Uint8Array.from(v)]));
    return {
        files, full: false, closed: false,
        async getAll() { return new Map(files); },
        async get(name) {
            if (this.closed)
                throw new Error("InvalidStateError");
            return files.has(name) ? files.get(name) : null;
        },
        async put(name, bytes) {
            if (this.full || this.closed)
                throw new Error(this.closed ? "InvalidStateError" : "QuotaExceededError");
            files.set(name, Uint8Array.from(bytes));
        },
        close() { this.closed = true; },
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

// Web Locks as a browser keeps them for one site, asked with ifAvailable as the layer asks: a name
// is granted to any number of shared holders or to one exclusive holder, in any tab; a lock lasts
// until the promise its callback returned settles, or until its tab closes.
function lockManager() {
    const holds = new Map();
    const conflicts = (name, mode) => (holds.get(name) ?? []).some(hold => mode === "exclusive" || hold.mode === "exclusive");
    const drop = hold => holds.set(hold.name, holds.get(hold.name).filter(other => other !== hold));
    return {
        tab() {
            const mine = new Set();
            return {
                async request(name, options, callback) {
                    if (conflicts(name, options.mode))
                        return callback(null);
                    const hold = { name, mode: options.mode };
                    holds.set(name, [...(holds.get(name) ?? []), hold]);
                    mine.add(hold);
                    try {
                        return await callback({ name, mode: options.mode });
                    } finally {
                        if (mine.delete(hold))
                            drop(hold);
                    }
                },
                // The browser ends what a closed tab held; its callbacks' promises never settle.
                close() {
                    for (const hold of mine)
                        drop(hold);
                    mine.clear();
                },
            };
        },
    };
}

function fakeLocks() {
    return lockManager().tab();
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

    async "a lock brings the file as another tab stored it; without Web Locks every lock is granted"() {
        for (const locks of [fakeLocks(), undefined]) {
            const store = fakeStore();
            const FS = fakeFS();
            const layer = storage.attach(await storage.load(store, fakeLocal()), FS, "/data", locks);
            FS.writeFile("/data/rekord4.res", []);
            store.files.set("rekord4.res", Uint8Array.from([9, 9]));
            const [first, second] = [FS.open("/data/rekord4.res"), FS.open("/data/rekord4.res")];
            assert.strictEqual(await layer.lockOpen(first, true), true);
            assert.deepStrictEqual(bytes(FS.files.get("/data/rekord4.res")), [9, 9]);
            assert.strictEqual(await layer.lockOpen(second, true), !locks);
        }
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

    async "a later version of the site gets the connection once the merge under way is stored"() {
        const idle = fakeStore();
        storage.attach(await storage.load(idle, fakeLocal()), fakeFS(), "/data", fakeLocks());
        idle.onversionchange();
        assert.strictEqual(idle.closed, true, "an idle tab steps aside at once");

        const store = fakeStore({ "rekord5.res": [1] });
        const local = fakeLocal();
        const FS = fakeFS();
        const layer = storage.attach(await storage.load(store, local), FS, "/data", fakeLocks());
        const merge = 1000;
        assert.strictEqual(await layer.lock(merge, "rekord5.res", true), true);
        store.onversionchange();
        FS.writeFile("/data/rekord5.res", [2]);
        assert.strictEqual(await layer.keep("rekord5.res"), true);
        assert.strictEqual(store.closed, false, "closed while the merge holds its lock");
        layer.unlock(merge);
        assert.strictEqual(store.closed, true);
        assert.deepStrictEqual(bytes(store.files.get("rekord5.res")), [2]);
        // After it the storage refuses: the file stays as last stored, and a closing write waits
        // in the journal for the next start.
        FS.writeFile("/data/rekord5.res", [3]);
        assert.strictEqual(await layer.keep("rekord5.res"), false);
        assert.deepStrictEqual(bytes(FS.files.get("/data/rekord5.res")), [2]);
        FS.writeFile("/data/vekso15.cfg", [4]);
        assert.strictEqual(layer.keepNow("vekso15.cfg"), true);
        assert.deepStrictEqual(bytes(storage.decode(local.getItem(journalKey("vekso15.cfg")))), [4]);
    },
};

// The locks' rules, as the desktop's file locks keep them, by steps of tabs A, B and C of one site
// on one records file: [tab, what, holder, granted]. A reader or writer is an open of the file
// (the program's shared or exclusive lock on it), a replacer a merge's replacement lock; an
// unlock gives back one holder's lock; "close file" closes an open without unlocking it.
const lockRules = {
    "two readers in one tab, one unlock: a writer waits for the second": [
        ["A", "read", "r1", true], ["A", "read", "r2", true], ["B", "write", "w", false],
        ["A", "unlock", "r1"], ["B", "write", "w", false], ["A", "unlock", "r2"], ["B", "write", "w", true]],
    "readers in two tabs, released one by one: a writer after both": [
        ["A", "read", "r1", true], ["B", "read", "r2", true], ["C", "write", "w", false],
        ["B", "unlock", "r2"], ["C", "write", "w", false], ["A", "unlock", "r1"], ["C", "write", "w", true]],
    "one writer keeps out readers and writers, of its own tab too": [
        ["A", "write", "w1", true], ["A", "read", "r1", false], ["A", "write", "w2", false],
        ["B", "read", "r2", false], ["A", "unlock", "w1"], ["A", "read", "r1", true], ["B", "read", "r2", true],
        ["B", "write", "w3", false]],
    "a merge's replacement and readers take turns": [
        ["A", "replace", "m1", true], ["B", "read", "r1", false], ["A", "replace", "m2", false],
        ["A", "unlock", "m1"], ["B", "read", "r1", true], ["A", "replace", "m2", false],
        ["B", "unlock", "r1"], ["A", "replace", "m2", true]],
    "a closed tab's locks are released": [
        ["A", "read", "r1", true], ["A", "replace", "m1", false], ["B", "replace", "m2", false],
        ["A", "close tab"], ["B", "replace", "m2", true], ["B", "unlock", "m2"], ["C", "read", "r2", true]],
    "a file closed without an unlock gives its lock back": [
        ["A", "write", "w1", true], ["B", "read", "r1", false], ["A", "close file", "w1"], ["B", "read", "r1", true]],
};

async function runLockSteps(steps) {
    const store = fakeStore();
    const manager = lockManager();
    const tabs = {};
    for (const name of ["A", "B", "C"]) {
        const FS = fakeFS();
        const locks = manager.tab();
        tabs[name] = { FS, locks, layer: storage.attach(await storage.load(store, fakeLocal()), FS, "/data", locks) };
    }
    // A reader or writer keeps its open while it tries again; a replacer is a number, as the
    // program's replacement is its address.
    const holders = new Map();
    const replacers = new Map();
    const holder = (tab, label) => {
        if (!holders.has(label))
            holders.set(label, tab.FS.open("/data/rekord5.res"));
        return holders.get(label);
    };
    const replacer = label => {
        if (!replacers.has(label))
            replacers.set(label, 1000 + replacers.size);
        return replacers.get(label);
    };
    for (const [at, [name, what, label, granted]] of steps.entries()) {
        const tab = tabs[name];
        const step = `step ${at + 1}: ${name} ${what} ${label ?? ""}`;
        if (what === "read" || what === "write")
            assert.strictEqual(await tab.layer.lockOpen(holder(tab, label), what === "write"), granted, step);
        else if (what === "replace")
            assert.strictEqual(await tab.layer.lock(replacer(label), "rekord5.res", true), granted, step);
        else if (what === "unlock" && holders.has(label))
            tab.layer.unlockOpen(holders.get(label));
        else if (what === "unlock")
            tab.layer.unlock(replacer(label));
        else if (what === "close file")
            tab.FS.close(tab.FS.getStream(holders.get(label)));
        else
            tab.locks.close();
        // A lock given back is free once the browser has had its turn.
        await new Promise(resolve => setImmediate(resolve));
    }
}

for (const [name, steps] of Object.entries(lockRules))
    cases["locks: " + name] = () => runLockSteps(steps);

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
