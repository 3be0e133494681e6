// Vesko Hardware Shop: the service worker of browser mode. It keeps a copy of
// the client's files and of every GET the page makes, refreshed from the
// network on each request, and answers from that copy when the network fails.
'use strict';

// One cache per release; activation deletes every other.
const CACHE = 'vesko-hardware-v117';

// Relative to this worker's own address; the page asks for the script with
// this version query.
const ASSETS = ['./', 'app.html', 'hardware-app.js?v=1.1.7', 'manifest.webmanifest', 'hardware-icon.svg'];

// All five or nothing: a failed fetch or a status outside 200..299 fails the
// installation, and the browser tries again at the next registration.
self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(ASSETS)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((name) => name !== CACHE).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()),
  );
});

// Offline: the copy of this very request (query included), else the page,
// else a network error.
function fromCache(request) {
  return caches.open(CACHE).then(async (cache) => (await cache.match(request)) || (await cache.match('./')) || Response.error());
}

// Network first for GET, whatever the status; other methods go to the network
// untouched. The copy is stored beside the answer, never before it.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const network = fetch(request);
  event.waitUntil(
    network
      .then((response) => {
        const copy = response.clone();
        return caches.open(CACHE).then((cache) => cache.put(request, copy));
      })
      .catch(() => {}),
  );
  event.respondWith(network.catch(() => fromCache(request)));
});
