// The site's service worker (make-site writes it as sw.js, kSite before
// this): it keeps every file of the site in a cache named by the hash of
// their bytes, so that the page opens offline. A changed site is a changed
// sw.js: the browser installs it, the new cache is filled and the old one
// dropped. A page opened as a file registers no worker.
'use strict';

const kCachePrefix = 'surfaces-';
const kCacheName = kCachePrefix + kSite.hash;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCacheName).then((cache) => cache.addAll(['./', ...kSite.files]))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith(kCachePrefix) && name !== kCacheName)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The site's own files from the cache (?program= and ?scene= name the same
// page); anything else, a scene on the site for one, from the network.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(kCacheName)
    .then((cache) => cache.match(request, { ignoreSearch: request.mode === 'navigate' }))
    .then((cached) => cached || fetch(request)));
});
