// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The service worker: keeps the site's own files, so that the game starts without the server.
// The build fills in the files and a version that changes with any of them.

const CACHE = 'radamio-@SITE_VERSION@';
const FILES = [@SITE_FILES@];

// Where the browser can route requests itself, the kept files are served without starting the
// worker at all; the fetch handler below serves them elsewhere.
const route = (event) => {
  if (!event.addRoutes) return Promise.resolve();
  const scope = new URL(self.registration.scope);
  const urlPattern = new URLPattern({ baseURL: scope.href, pathname: `${scope.pathname}*` });
  const kept = { condition: { urlPattern, requestMethod: 'GET' }, source: { cacheName: CACHE } };
  return Promise.resolve()
    .then(() => event.addRoutes(kept))
    .catch(() => {});
};

self.addEventListener('install', (event) => {
  event.waitUntil(
    Promise.all([route(event), caches.open(CACHE).then((cache) => cache.addAll(FILES))]).then(() =>
      self.skipWaiting(),
    ),
  );
});

// A new version drops the files of the old one.
self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((n) => n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()),
  );
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(
    caches
      .match(event.request, { cacheName: CACHE, ignoreSearch: true })
      .then((kept) => kept ?? fetch(event.request)),
  );
});
