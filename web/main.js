// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The page's start: the game's load event, then the service worker that keeps it for offline.

import { startForm1 } from './form1.js';

// The module is the one the page preloads: the build names it after its digest, so a page only
// ever runs its own build's module.
try {
  await startForm1(document, document.getElementById('module').href);
} catch (error) {
  // The page's build was replaced while it started and its module is gone: loaded once more,
  // the page comes whole from the build that replaced it. Nothing has been played yet.
  if (performance.getEntriesByType('navigation')[0]?.type !== 'reload') location.reload();
  throw error;
}
performance.mark('first-frame');

const keepOffline = () =>
  navigator.serviceWorker?.register('sw.js', { updateViaCache: 'none' }).catch(() => {});
if (document.readyState === 'complete') keepOffline();
else addEventListener('load', keepOffline, { once: true });
