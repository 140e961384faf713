// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The page's start: the game's load event, then the service worker that keeps it for offline.

import { startForm1 } from './form1.js';

await startForm1(document, 'radamio.wasm');
performance.mark('first-frame');

const keepOffline = () => navigator.serviceWorker?.register('sw.js').catch(() => {});
if (document.readyState === 'complete') keepOffline();
else addEventListener('load', keepOffline, { once: true });
