#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
"""The page's figures at other scales, in headless Chromium, run by hand (bench/web/measure.sh):

  redraw at a new scale   on a screen of 3840 x 2160 CSS pixels at two device pixels to one,
                          after a few moves: the module drawing everything anew on a canvas made
                          anew, as the page does when the zoom or the ratio changes; 200 redraws
                          at ratio 2, each after one at 1.5, and their median and 95th percentile
  memory                  the JavaScript heap after garbage collection plus the WebAssembly
                          memory after 10000 moves and 200 viewport widths, each giving the
                          drawing another scale through the page's own handling

viewport_bench.py SITE_DIR
The page is served cross-origin isolated, so that performance.now() counts in 5 us, not 100 us."""
import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests",
                                "web"))
import browser  # noqa: E402

ISOLATED = {"Cross-Origin-Opener-Policy": "same-origin",
            "Cross-Origin-Embedder-Policy": "require-corp"}

# Left presses on patterns 4, 10 and 14 and a refusal: boards, numbers and a two-line message to
# draw again.
MOVES = """
const form = document.getElementById('form1');
const press = (button, twips) => form.dispatchEvent(new PointerEvent('pointerdown', {
  bubbles: true, cancelable: true, button, clientX: twips[0] / 15, clientY: twips[1] / 15,
  pointerType: 'mouse' }));
for (const n of [4, 10, 14, 1]) {
  const row = Math.floor((n - 1) / 4), column = (n - 1) % 4;
  press(0, [2000 + 2100 * column + 175, 3000 + 1400 * row - 175]);
}
"""

REDRAWS = """
const [n] = arguments;
const times = [];
for (let i = 0; i < n; ++i) {
  window.__exports.redraw(1.5, 1);
  const start = performance.now();
  window.__exports.redraw(2, 1);
  times.push(performance.now() - start);
}
return [times, document.getElementById('surface').width];
"""

PRESSES = """
const form = document.getElementById('form1');
const press = (button) => form.dispatchEvent(new PointerEvent('pointerdown', {
  bubbles: true, cancelable: true, button, clientX: (6200 + 175) / 15, clientY: (3000 - 175) / 15,
  pointerType: 'mouse' }));
for (let i = 0; i < arguments[0] / 2; ++i) { press(0); press(2); }
return [...document.getElementById('messages').children].map((p) => p.textContent);
"""


def ms(value):
    return "%.2f ms" % value


def redraw_figures(site):
    b = browser.Browser(site, width=3840, height=2160, ratio=2, headers=ISOLATED)
    try:
        b.open()
        assert b.js("return crossOriginIsolated"), "the page is not cross-origin isolated"
        assert b.js("return [innerWidth, devicePixelRatio]")[1] == 2
        b.js(MOVES)
        b.wait_messages(5)
        b.js(REDRAWS, 20)  # warm-up
        times, width = b.js(REDRAWS, 200)
        assert width == 2001, width
        times.sort()
        print("redraw at a new scale, 3840 x 2160 CSS px at ratio 2 (a canvas %d px wide): "
              "median %s, 95th percentile %s, max %s" % (
                  width, ms(statistics.median(times)), ms(times[int(len(times) * 0.95)]),
                  ms(times[-1])))
    finally:
        b.quit()


def memory_figures(site):
    b = browser.Browser(site, width=1600, height=900, headers=ISOLATED)
    try:
        b.open()
        last = b.js(PRESSES, 10000)
        assert last == [" 3番を取り除きました"], last
        widths = set()
        for i in range(200):
            width = 300 + 3 * i  # each a scale of its own
            b.emulate(width, 800)
            browser.wait_for(lambda: b.js("return innerWidth") == width, "the new size")
            b.driver.execute_async_script(
                "requestAnimationFrame(() => requestAnimationFrame(arguments[0]))")
            widths.add(b.drawing()["width"])
        b.cdp("HeapProfiler.collectGarbage")
        heap = b.cdp("Runtime.getHeapUsage")["usedSize"]
        wasm = b.js("return window.__exports.memory.buffer.byteLength")
        nodes = b.cdp("Memory.getDOMCounters")["nodes"]
        assert len(widths) == 200, len(widths)
        print("after 10000 moves and 200 scales: JavaScript heap %.2f MB"
              " + WebAssembly memory %.2f MB = %.2f MB; %d DOM nodes" % (
                  heap / 2**20, wasm / 2**20, (heap + wasm) / 2**20, nodes))
    finally:
        b.quit()


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    redraw_figures(sys.argv[1])
    memory_figures(sys.argv[1])


if __name__ == "__main__":
    main()
