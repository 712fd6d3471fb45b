// The site's service worker: every file of one build kept in a cache of that build's own, so
// that after one visit the game starts without a network, and a new build replaces the old whole.
"use strict";

const Cache = "vekso15-@VEKSO_SITE_VERSION@";
const Files = [@VEKSO_SITE_FILES@];

self.addEventListener("install", event => {
    // What the page already put into the cache (the program's code) is not fetched again.
    event.waitUntil(caches.open(Cache)
        .then(cache => Promise.all(Files.map(file => cache.match(file).then(kept => kept || cache.add(file)))))
        .then(() => self.skipWaiting()));
});

self.addEventListener("activate", event => {
    event.waitUntil(caches.keys()
        .then(names => Promise.all(names.filter(name => name.startsWith("vekso15-") && name !== Cache)
            .map(name => caches.delete(name))))
        .then(() => self.clients.claim()));
});

// The build's files from its cache first; anything else, and a file the cache lost, from the
// network.
self.addEventListener("fetch", event => {
    const request = event.request;
    if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin)
        return;
    event.respondWith(caches.open(Cache)
        .then(cache => cache.match(request, { ignoreSearch: true }))
        .then(cached => cached || fetch(request)));
});
