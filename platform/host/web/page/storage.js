// The game's folder kept in the site's IndexedDB: each file the program writes is stored whole as
// soon as it is written, a merge takes a lock that spans the site's tabs and reads the file as
// stored at that moment, and a write made while the page closes goes to a journal first.
"use strict";

(function (root) {
    const DatabaseName = "vekso15";
    const StoreName = "files";
    // Writes made while the page is closing, by file name: IndexedDB may not finish a transaction
    // begun then, localStorage keeps what it was given at once. Replayed by the next start.
    const JournalPrefix = "vekso15:closing:";
    const LockPrefix = "vekso15:";

    // The object store, or null where the browser offers none (a private window may refuse it).
    async function openDatabase(indexedDB) {
        if (!indexedDB)
            return null;
        try {
            return await new Promise((resolve, reject) => {
                const request = indexedDB.open(DatabaseName, 1);
                request.onupgradeneeded = () => request.result.createObjectStore(StoreName);
                request.onsuccess = () => resolve(request.result);
                request.onerror = () => reject(request.error);
                request.onblocked = () => reject(new Error("blocked"));
            });
        } catch (error) {
            return null;
        }
    }

    function transaction(db, mode, work) {
        return new Promise((resolve, reject) => {
            const tx = db.transaction(StoreName, mode, { durability: "strict" });
            const result = work(tx.objectStore(StoreName));
            tx.oncomplete = () => resolve(result.value);
            tx.onerror = () => reject(tx.error);
            tx.onabort = () => reject(tx.error || new Error("aborted"));
        });
    }

    // The three operations the folder needs of IndexedDB; tests give an object with the same ones.
    function databaseStore(db) {
        return {
            async getAll() {
                const files = new Map();
                await transaction(db, "readonly", store => {
                    const request = store.openCursor();
                    request.onsuccess = () => {
                        const cursor = request.result;
                        if (!cursor)
                            return;
                        files.set(String(cursor.key), new Uint8Array(cursor.value));
                        cursor.continue();
                    };
                    return {};
                });
                return files;
            },
            async get(name) {
                const result = {};
                await transaction(db, "readonly", store => {
                    const request = store.get(name);
                    request.onsuccess = () => { result.value = request.result; };
                    return result;
                });
                return result.value === undefined ? null : new Uint8Array(result.value);
            },
            put(name, bytes) {
                return transaction(db, "readwrite", store => {
                    store.put(bytes.slice(), name);
                    return {};
                });
            },
        };
    }

    function journalEntries(local) {
        const entries = new Map();
        if (!local)
            return entries;
        try {
            for (let i = 0; i < local.length; ++i) {
                const key = local.key(i);
                if (key && key.startsWith(JournalPrefix))
                    entries.set(key.slice(JournalPrefix.length), decode(local.getItem(key)));
            }
        } catch (error) {
            // A journal that cannot be read holds nothing to replay.
        }
        return entries;
    }

    function encode(bytes) {
        let text = "";
        for (const byte of bytes)
            text += String.fromCharCode(byte);
        return btoa(text);
    }

    function decode(text) {
        const binary = atob(text);
        const bytes = new Uint8Array(binary.length);
        for (let i = 0; i < binary.length; ++i)
            bytes[i] = binary.charCodeAt(i);
        return bytes;
    }

    function sameBytes(a, b) {
        return a !== null && b !== null && a.length === b.length && a.every((byte, i) => byte === b[i]);
    }

    // The storage as the page starts: the stored files with the journal's closing writes over
    // them (each then stored and dropped from the journal). store is null where there is none.
    async function load(store, local) {
        const files = store ? await store.getAll().catch(() => null) : null;
        if (files === null)
            return { store: null, files: new Map(), local };
        for (const [name, bytes] of journalEntries(local)) {
            files.set(name, bytes);
            try {
                await store.put(name, bytes);
                local.removeItem(JournalPrefix + name);
            } catch (error) {
                // Kept in the journal for the next start.
            }
        }
        return { store, files, local };
    }

    // The folder the program works in, over Emscripten's file system FS, mirroring the storage.
    // locks is the Web Locks API (navigator.locks), absent in an insecure context.
    function attach(loaded, FS, folder, locks) {
        const { store, local } = loaded;
        const held = new Map();
        const path = name => folder + "/" + name;

        FS.mkdirTree(folder);
        for (const [name, bytes] of loaded.files)
            FS.writeFile(path(name), bytes);
        // Without storage nothing the game writes could be kept: its folder takes no new file, so
        // a result is met by the message of a records file that cannot be created.
        if (!store)
            FS.chmod(folder, 0o555);
        FS.chdir(folder);

        function readLocal(name) {
            try {
                return FS.readFile(path(name));
            } catch (error) {
                return null;
            }
        }

        // The file as the storage holds it; a file the storage does not hold is removed.
        function restore(name, bytes) {
            if (bytes)
                FS.writeFile(path(name), bytes);
            else if (readLocal(name) !== null)
                FS.unlink(path(name));
        }

        function forget(name) {
            try {
                if (local)
                    local.removeItem(JournalPrefix + name);
            } catch (error) {
                // Nothing to forget where there is no journal.
            }
        }

        const layer = {
            // The bare name of the file open at a descriptor of the program's.
            nameOf(descriptor) {
                const stream = FS.getStream(descriptor);
                return stream ? stream.path.slice(stream.path.lastIndexOf("/") + 1) : "";
            },
            closing: false,
            // How many calls the program is waiting on; the page holds input back meanwhile.
            busy: 0,

            // Takes the lock on a file's name if no tab holds a conflicting one, then brings the
            // file as stored. False when the lock is held elsewhere (the program tries again).
            async lock(name, exclusive) {
                ++layer.busy;
                try {
                    if (locks) {
                        const granted = await new Promise(resolve => {
                            locks.request(LockPrefix + name, { mode: exclusive ? "exclusive" : "shared", ifAvailable: true },
                                lock => {
                                    if (!lock) {
                                        resolve(false);
                                        return undefined;
                                    }
                                    return new Promise(release => {
                                        held.set(name, release);
                                        resolve(true);
                                    });
                                }).catch(() => resolve(false));
                        });
                        if (!granted)
                            return false;
                    }
                    if (store) {
                        const stored = await store.get(name).catch(() => null);
                        if (stored)
                            FS.writeFile(path(name), stored);
                    }
                    return true;
                } finally {
                    --layer.busy;
                }
            },

            unlock(name) {
                const release = held.get(name);
                held.delete(name);
                if (release)
                    release();
            },

            // Stores the file as the program left it; false when the storage refused it, the file
            // then brought back to what the storage holds.
            async keep(name) {
                const bytes = readLocal(name);
                if (!store || bytes === null) {
                    return false;
                }
                ++layer.busy;
                try {
                    // A closing write still in the journal is older than this one.
                    forget(name);
                    await store.put(name, bytes);
                    return true;
                } catch (error) {
                    restore(name, await store.get(name).catch(() => null));
                    return false;
                } finally {
                    --layer.busy;
                }
            },

            // The same while the page closes: the journal takes the bytes at once, then the store
            // is asked; its success drops the journal's copy again.
            keepNow(name) {
                const bytes = readLocal(name);
                if (!store || bytes === null)
                    return false;
                let journaled = false;
                try {
                    local.setItem(JournalPrefix + name, encode(bytes));
                    journaled = true;
                } catch (error) {
                    // No journal: the store alone may still take it.
                }
                store.put(name, bytes).then(() => {
                    if (journaled && sameBytes(journalEntries(local).get(name) ?? null, bytes))
                        local.removeItem(JournalPrefix + name);
                }, () => {});
                return true;
            },
        };
        return layer;
    }

    const api = {
        JournalPrefix,
        async open(indexedDB, local) {
            const db = await openDatabase(indexedDB);
            return load(db ? databaseStore(db) : null, local ?? null);
        },
        load,
        attach,
        encode,
        decode,
    };
    if (typeof module === "object" && module.exports)
        module.exports = api;
    else
        root.VeksoStorage = api;
})(this);
