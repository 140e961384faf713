// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The service worker: keeps one build of the site, whole, so that the game starts without the
// server from any link to the page, and a new build replaces the old one whole.
// The build fills in the site's files with their digests and a version made of them all.

// The page first, then the files it names; each name but the page's carries its digest, so a
// page only ever asks for its own build's files.
const FILES = [@SITE_FILES@];
const SCOPE = new URL(self.registration.scope);
// A cache per build, named after the worker's scope: another copy of the game elsewhere on the
// same origin keeps its own.
const CACHES = `radamio ${SCOPE.href} `;
const CACHE = `${CACHES}@SITE_VERSION@`;
// The name 1.0.0 gave its cache.
const FIRST_RELEASE_CACHE = /^radamio-[0-9a-f]{16}$/;
const PAGE = new URL(FILES[0][0], SCOPE).href;
// How long the page may wait for the network before it starts from the kept build.
const PATIENCE_MS = 4000;

// Every file fetched past the HTTP cache and checked against its digest, all or none: if the
// server changed builds meanwhile, nothing is kept and the next visit tries again.
const keep = () =>
  caches
    .open(CACHE)
    .then((cache) =>
      cache.addAll(
        FILES.map(([name, integrity]) => new Request(name, { cache: 'reload', integrity })),
      ),
    )
    .catch((error) => caches.delete(CACHE).then(() => Promise.reject(error)));

// Where the browser can route requests itself, the build's own files come from its cache
// without starting the worker; the fetch handler below serves them elsewhere.
const route = (event) => {
  if (!event.addRoutes) return Promise.resolve();
  const files = FILES.slice(1).map(([name]) => ({
    urlPattern: new URLPattern({ baseURL: SCOPE.href, pathname: new URL(name, SCOPE).pathname }),
  }));
  return Promise.resolve()
    .then(() => event.addRoutes({ condition: { or: files }, source: { cacheName: CACHE } }))
    .catch(() => {});
};

self.addEventListener('install', (event) => {
  event.waitUntil(Promise.all([route(event), keep()]).then(() => self.skipWaiting()));
});

// The new build takes over the pages open, and the old builds' files go. A page of an old build
// plays on: it asked for its files as it started, and is never reloaded under the player.
const old = (name) => (name.startsWith(CACHES) && name !== CACHE) || FIRST_RELEASE_CACHE.test(name);
self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter(old).map((n) => caches.delete(n))))
      .then(() => self.registration.navigationPreload?.enable())
      .then(() => self.clients.claim()),
  );
});

// The page, at the scope or as index.html, with any query: from the network while it answers,
// so that a new build shows at the next visit, whole; the kept build's page when the network
// fails, errs or keeps the player waiting. The browser asks the network for it while the worker
// starts (navigation preload); where it cannot, the worker asks, past the HTTP cache.
const page = async (request, preloaded) => {
  const network = Promise.resolve(preloaded).then(
    (response) => response ?? fetch(new Request(request, { cache: 'no-cache' })),
  );
  network.catch(() => {});
  const patience = new Promise((resolve) => setTimeout(resolve, PATIENCE_MS));
  const answer = await Promise.race([network, patience]).catch(() => undefined);
  if (answer && (answer.ok || answer.type === 'opaqueredirect')) return answer;
  return (await caches.match(PAGE, { cacheName: CACHE })) ?? answer ?? network;
};

const isPage = (url) =>
  url.origin === SCOPE.origin &&
  (url.pathname === SCOPE.pathname || url.href.split(/[?#]/)[0] === PAGE);

self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET') return;
  if (request.mode === 'navigate' && isPage(new URL(request.url))) {
    event.respondWith(page(request, event.preloadResponse));
    return;
  }
  // Any other navigation was asked of the network as well: the kept file goes first.
  const network = () =>
    Promise.resolve(event.preloadResponse).then((response) => response ?? fetch(request));
  event.respondWith(
    caches
      .match(request, { cacheName: CACHE, ignoreSearch: true })
      .then((kept) => kept ?? network()),
  );
});
