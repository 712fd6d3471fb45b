// The site's service worker: every file of one build kept in a cache of that build's own, so
// that after one visit the game starts without a network, and a new build replaces the old whole.
"use strict";

const Cache = "vekso15-@VEKSO_SITE_VERSION@";
// Each file of the build with its revision, the start of the SHA-256 of its bytes.
const Files = [@VEKSO_SITE_FILES@];

async function revisionOf(bytes) {
    const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
    return Array.from(digest.slice(0, 8), byte => byte.toString(16).padStart(2, "0")).join("");
}

// A file from the server itself, never the browser's HTTP cache: a host's max-age, or an old
// date the browser takes as fresh, would hand over the build before. A copy of another build (a
// deploy half done, a proxy's stale copy) fails the install, to be tried again on a later visit.
async function fetchFile(cache, name, revision) {
    if (await cache.match(name))
        return;
    const response = await fetch(new Request(name, { cache: "reload" }));
    if (!response.ok)
        throw new Error(`${name}: ${response.status}`);
    const bytes = await response.arrayBuffer();
    if (await revisionOf(bytes) !== revision)
        throw new Error(`${name}: not this build's copy`);
    const type = response.headers.get("Content-Type");
    await cache.put(name, new Response(bytes, type ? { headers: { "Content-Type": type } } : {}));
}

// What the page already put into the cache (the program's code, checked there) is not fetched
// again. The new build takes over once it is whole: a page already running keeps the build it
// loaded (the browser lets a new worker in once the old one has no request in hand), and the
// next visit runs the new one.
self.addEventListener("install", event => {
    event.waitUntil(caches.open(Cache)
        .then(cache => Promise.all(Files.map(([name, revision]) => fetchFile(cache, name, revision))))
        .then(() => self.skipWaiting(), error => caches.delete(Cache).then(() => { throw error; })));
});

self.addEventListener("activate", event => {
    event.waitUntil(caches.keys()
        .then(names => Promise.all(names.filter(name => name.startsWith("vekso15-") && name !== Cache)
            .map(name => caches.delete(name))))
        .then(() => self.clients.claim()));
});

// The build's files from its cache first; anything else, and a file the cache lost, from the
// network. The cache is only looked into, never opened: opening would make it again once a
// newer worker has deleted it.
self.addEventListener("fetch", event => {
    const request = event.request;
    if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin)
        return;
    event.respondWith(caches.match(request, { cacheName: Cache, ignoreSearch: true })
        .then(cached => cached || fetch(request)));
});
