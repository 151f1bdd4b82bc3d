// Keeps the game playable offline once it has loaded: the page, the game and its assets are put
// in a cache when the worker installs. Requests go to the network first, so a new build shows at
// once, and fall back to the cache when there is no network.
'use strict';

const CACHE = 'curbside';
const FILES = [
  './',
  'index.html',
  'curbside.js',
  'curbside.wasm',
  'curbside.data',
  'manifest.webmanifest',
  'icon-192.png',
  'icon-512.png',
  'icon-maskable-512.png',
];

self.addEventListener('install', (event) => {
  // 'no-cache' revalidates with the server instead of taking a stale copy from the HTTP cache.
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: 'no-cache' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(fetch(request).then((response) => {
    if (response.ok) {
      const copy = response.clone();
      event.waitUntil(caches.open(CACHE).then((cache) => cache.put(request, copy)));
    }
    return response;
  }, () => caches.match(request, { ignoreSearch: true }).then((cached) => {
    if (cached) return cached;
    // A start from the home screen asks for the folder; the cached page answers it.
    if (request.mode === 'navigate') return caches.match('index.html');
    return Response.error();
  })));
});
