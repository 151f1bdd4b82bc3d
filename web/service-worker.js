// Keeps the game playable offline and quick to start once it has loaded. Installing keeps the
// page, the game and its assets (both packs) in a cache named after this build's version, taken
// from the HTTP cache the page has just filled (the page registers the worker once the game runs
// and the levels' pack has come), so nothing downloads twice. Requests are answered from that cache without asking the network, so a
// slow or stalled network starts the game as fast as none. Updating happens in the background: the
// browser checks this file on each start, and a new build's file is a new worker with a cache of
// its own, which the next start uses.
'use strict';

const VERSION = 'dev';  // scripts/web-stamp writes the build's version here
const CACHE = `curbside-${VERSION}`;
const FILES = [
  './',
  'curbside.js',
  'curbside.wasm',
  'curbside.data',
  'curbside-levels.data',
  'manifest.webmanifest',
  'icon-192.png',
  'icon-512.png',
  'icon-maskable-512.png',
];

// The game's big files carry their content's hash in their names (scripts/web-stamp), so any
// copy of one is the right one; the page and the small files keep their names across builds.
const HASHED = /\.[0-9a-f]{12}\.[a-z]+$/;

self.addEventListener('install', (event) => {
  // 'force-cache' takes the copy of a hashed file the page loaded a moment ago; only what is
  // missing is fetched. The page and the small files are asked again ('no-cache': a cheap 304
  // when unchanged), or an update would keep the first page the browser ever cached, and with it
  // the first build's files.
  const mode = (file) => (HASHED.test(file) ? 'force-cache' : 'no-cache');
  event.waitUntil(caches.open(CACHE)
    .then((cache) => Promise.all(FILES.map((file) => fetch(new Request(file, { cache: mode(file) }))
      .then((response) => {
        if (!response.ok) throw new Error(`${file}: ${response.status}`);
        return cache.put(file, response);
      }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  // Earlier builds' caches go once this one is in charge.
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('curbside') && name !== CACHE)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // A start from the home screen or a reload asks for the folder or the page: the cached page.
  const key = request.mode === 'navigate' ? './' : request;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(key, { ignoreSearch: true, ignoreVary: true }))
    .then((cached) => cached || fetch(request)));
});
