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

    // The database's version: a later site that changes what it keeps opens it at a higher one.
    const DatabaseVersion = 1;

    // The connection, or null where the browser offers none (a private window may refuse it). An
    // open that another tab's older connection holds up is waited out, the player told why
    // (blocked is called): taking it for no storage would start with the defaults and no records.
    async function openDatabase(indexedDB, blocked) {
        if (!indexedDB)
            return null;
        try {
            return await new Promise((resolve, reject) => {
                const request = indexedDB.open(DatabaseName, DatabaseVersion);
                request.onupgradeneeded = () => {
                    if (!request.result.objectStoreNames.contains(StoreName))
                        request.result.createObjectStore(StoreName);
                };
                request.onsuccess = () => resolve(request.result);
                request.onerror = () => reject(request.error);
                request.onblocked = () => blocked();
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

    // The operations the folder needs of IndexedDB; tests give an object with the same ones. When a
    // later version of the site asks for the database, the connection is closed, at once unless
    // the folder has something to store first (it sets onversionchange).
    function databaseStore(db) {
        const database = {
            onversionchange() {
                database.close();
            },
            close() {
                db.close();
            },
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
        db.onversionchange = () => database.onversionchange();
        return database;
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
    // locks is the Web Locks API (navigator.locks), absent in an insecure context; onStored, if
    // given, hears the name of each file the storage has taken.
    function attach(loaded, FS, folder, locks, onStored) {
        const { store, local } = loaded;
        // The release of each lock by its holder: an open of a file (its stream) or a replacement.
        // Web Locks grant a name to any number of shared holders, in this tab as in others, so
        // each holder gives back its own.
        const held = new Map();
        // Each file as last known stored, for a refused write when the storage cannot say.
        const stored = new Map(loaded.files);
        // A later version of the site waits for this tab's connection.
        let replaced = false;
        const path = name => folder + "/" + name;

        FS.mkdirTree(folder);
        for (const [name, bytes] of loaded.files)
            FS.writeFile(path(name), bytes);
        // Without storage nothing the game writes could be kept: its folder takes no new file, so
        // a result is met by the message of a records file that cannot be created.
        if (!store)
            FS.chmod(folder, 0o555);
        FS.chdir(folder);

        // The connection is given up to the later version once this tab holds no lock (no merge is
        // under way) and waits on nothing (nothing is being stored); what it writes after that
        // meets a refused storage.
        function stepAsideWhenIdle() {
            if (replaced && held.size === 0 && layer.busy === 0) {
                replaced = false;
                store.close();
            }
        }
        if (store) {
            store.onversionchange = () => {
                replaced = true;
                stepAsideWhenIdle();
            };
        }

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

        // Whether the name is granted to this holder now; no Web Locks grant every holder.
        function request(holder, name, exclusive) {
            if (!locks) {
                held.set(holder, () => {});
                return Promise.resolve(true);
            }
            return new Promise(resolve => {
                locks.request(LockPrefix + name, { mode: exclusive ? "exclusive" : "shared", ifAvailable: true },
                    lock => {
                        if (!lock) {
                            resolve(false);
                            return undefined;
                        }
                        // Held until released, or until the tab closes.
                        return new Promise(release => {
                            held.set(holder, release);
                            resolve(true);
                        });
                    }).catch(() => resolve(false));
            });
        }

        const layer = {
            closing: false,
            // How many calls the program is waiting on; the page holds input back meanwhile.
            busy: 0,

            // Takes a lock on a file's name for its holder if no other holder, in this tab or
            // another, holds a conflicting one, then brings the file as stored. False when the
            // lock is held elsewhere (the program tries again).
            async lock(holder, name, exclusive) {
                ++layer.busy;
                try {
                    if (!await request(holder, name, exclusive))
                        return false;
                    if (store) {
                        const bytes = await store.get(name).catch(() => null);
                        if (bytes) {
                            stored.set(name, bytes);
                            FS.writeFile(path(name), bytes);
                        }
                    }
                    return true;
                } finally {
                    --layer.busy;
                    stepAsideWhenIdle();
                }
            },

            unlock(holder) {
                const release = held.get(holder);
                if (!release)
                    return;
                held.delete(holder);
                release();
                stepAsideWhenIdle();
            },

            // The same for the open at a descriptor of the program's, named by its bare name.
            lockOpen(descriptor, exclusive) {
                const stream = FS.getStream(descriptor);
                return layer.lock(stream, stream.path.slice(stream.path.lastIndexOf("/") + 1), exclusive);
            },

            unlockOpen(descriptor) {
                layer.unlock(FS.getStream(descriptor));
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
                    stored.set(name, bytes);
                    if (onStored)
                        onStored(name);
                    return true;
                } catch (error) {
                    restore(name, await store.get(name).catch(() => stored.get(name) ?? null));
                    return false;
                } finally {
                    --layer.busy;
                    stepAsideWhenIdle();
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
        // A file's lock goes with the open that took it, as the system drops it when the file closes.
        const closeStream = FS.close;
        FS.close = stream => {
            layer.unlock(stream);
            return closeStream.call(FS, stream);
        };

        return layer;
    }

    const api = {
        JournalPrefix,
        // blocked is told when an older tab holds the database up; the open goes on waiting.
        async open(indexedDB, local, blocked = () => {}) {
            const db = await openDatabase(indexedDB, blocked);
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
