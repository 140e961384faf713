#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
"""The browser edition's figures in headless Chromium, run by hand (bench/web/measure.sh):

  put-down plus take-off  a left press on pattern 3 and a right press, through the page's own
                          pointer handling, 1000 rounds: the median round, and the median of 21
                          batch means
  tick                    Timer1's tick as the page runs it, in batches of 10000
  key to canvas           a real Enter key (put-down or take-off) to the start of the frame that
                          shows it, against the floor's key echo (a digit into its input) in the
                          same browser
  memory                  the JavaScript heap after garbage collection plus the WebAssembly memory,
                          after 10000 moves and after 100000

page_bench.py SITE_DIR FLOOR_DIR  (FLOOR_DIR: the web floor's index.html and floor.c)
The page is served cross-origin isolated, so that performance.now() counts in 5 us, not 100 us."""
import functools
import http.server
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests",
                                "web"))
import browser  # noqa: E402

ISOLATED = {"Cross-Origin-Opener-Policy": "same-origin",
            "Cross-Origin-Embedder-Policy": "require-corp"}

# Finds Timer1's tick and the module's memory as the page sets them up; notes when a key went down
# and when the frame that shows its effect starts: after the page's own handlers for Enter (the
# game draws on the canvas inside them), after the input's echo for other keys.
INSTRUMENT = """
{
const setInterval = window.setInterval;
window.setInterval = (handler, milliseconds, ...rest) => {
  if (milliseconds === 500) window.__tick = handler;
  return setInterval(handler, milliseconds, ...rest);
};
for (const name of ['instantiate', 'instantiateStreaming']) {
  const original = WebAssembly[name];
  WebAssembly[name] = async (...args) => {
    const made = await original.apply(WebAssembly, args);
    window.__memory = made.instance.exports.memory;
    return made;
  };
}
window.__shown = [];
let down = 0;
addEventListener('keydown', (e) => { down = e.timeStamp; }, true);
const shown = (what) => {
  const since = down;
  requestAnimationFrame((frame) => window.__shown.push([what, frame - since]));
};
addEventListener('keydown', (e) => { if (e.key === 'Enter') shown('canvas'); });
addEventListener('input', () => shown('echo'));
}
"""

PRESS = """
const form = document.getElementById('form1');
window.__press = (button, x, y) => form.dispatchEvent(new PointerEvent('pointerdown', {
  bubbles: true, cancelable: true, button, clientX: x, clientY: y, pointerType: 'mouse' }));
window.__pattern3 = [(6200 + 175) / 15, (3000 - 175) / 15];
"""

ROUNDS = """
const [n, batches] = arguments;
const [x, y] = window.__pattern3;
const rounds = [], means = [];
for (let b = 0; b < batches; ++b) {
  const start = performance.now();
  for (let i = 0; i < n; ++i) {
    const t = performance.now();
    window.__press(0, x, y);
    window.__press(2, x, y);
    rounds.push(performance.now() - t);
  }
  means.push((performance.now() - start) / n);
}
return [rounds, means, [...document.querySelectorAll('#messages > * > *')].map((p) => p.textContent)];
"""

TICKS = """
const [n, batches] = arguments;
const means = [];
for (let b = 0; b < batches; ++b) {
  const start = performance.now();
  for (let i = 0; i < n; ++i) window.__tick();
  means.push((performance.now() - start) / n);
}
return means;
"""


def build_floor(floor_source, folder):
    shutil.copy(os.path.join(floor_source, "index.html"), folder)
    subprocess.run(["clang", "--target=wasm32", "-O2", "-nostdlib", "-Wl,--no-entry",
                    "-Wl,--strip-all", os.path.join(floor_source, "floor.c"), "-o",
                    os.path.join(folder, "floor.wasm")], check=True)


def serve_floor(folder):
    """The floor as webtime.py serves it: plain files, the module's type, no policy."""
    class Handler(http.server.SimpleHTTPRequestHandler):
        extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                          ".wasm": "application/wasm"}

        def log_message(self, *args):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0),
                                             functools.partial(Handler, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, "http://127.0.0.1:%d/" % server.server_address[1]


def us(ms):
    return "%.1f us" % (ms * 1000)


def memory_after(b, moves):
    b.open()
    b.js(PRESS)
    b.js("""const [x, y] = window.__pattern3;
            for (let i = 0; i < arguments[0] / 2; ++i) { window.__press(0, x, y);
                                                         window.__press(2, x, y); }""", moves)
    b.cdp("HeapProfiler.collectGarbage")
    heap = b.cdp("Runtime.getHeapUsage")["usedSize"]
    wasm = b.js("return window.__memory.buffer.byteLength")
    nodes = b.cdp("Memory.getDOMCounters")["nodes"]
    return heap, wasm, nodes


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    site, floor_source = sys.argv[1:]
    floor = tempfile.mkdtemp(prefix="radamio-floor.")
    build_floor(floor_source, floor)
    floor_server, floor_url = serve_floor(floor)
    b = browser.Browser(site, width=1920, height=1080, headers=ISOLATED)
    try:
        b.cdp("Page.addScriptToEvaluateOnNewDocument", source=INSTRUMENT)
        b.open()
        assert b.js("return crossOriginIsolated"), "the page is not cross-origin isolated"
        b.js(PRESS)
        rounds, means, last = b.js(ROUNDS, 1000, 21)
        assert last == [" 3番を取り除きました"], last
        print("put-down + take-off: median round %s, median of 21 batch means %s (min %s)" % (
            us(statistics.median(rounds[:1000])), us(statistics.median(means)), us(min(means))))
        ticks = b.js(TICKS, 10000, 21)
        print("tick: median of 21 batch means %s (min %s)" % (
            us(statistics.median(ticks)), us(min(ticks))))

        b.open()
        for _ in range(20):
            b.type("3")
            b.key("Enter")
            b.key("Enter")
        canvas = [t for what, t in b.js("return window.__shown") if what == "canvas"]
        b.driver.get(floor_url)
        browser.wait_for(lambda: b.js("return performance.getEntriesByName('first-frame').length"),
                         "the floor's first frame")
        for i in range(40):
            b.type(str(i % 10))
        echo = [t for what, t in b.js("return window.__shown") if what == "echo"]
        print("key to the frame showing it: game (canvas) median %.1f ms (max %.1f), "
              "floor (input echo) median %.1f ms (max %.1f), difference %.1f ms" % (
                  statistics.median(canvas), max(canvas), statistics.median(echo), max(echo),
                  statistics.median(canvas) - statistics.median(echo)))

        for moves in (10000, 100000):
            heap, wasm, nodes = memory_after(b, moves)
            print("after %d moves: JavaScript heap %.2f MB + WebAssembly memory %.2f MB = %.2f MB;"
                  " %d DOM nodes" % (moves, heap / 2**20, wasm / 2**20, (heap + wasm) / 2**20,
                                     nodes))
    finally:
        b.quit()
        floor_server.shutdown()
        shutil.rmtree(floor)


if __name__ == "__main__":
    main()
