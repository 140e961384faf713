# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
"""The page in Debian's Chromium, headless, served from a loopback port: what the browser tests
share. Keys, presses, touches and an input method's text go in as the browser's own input events
(through the DevTools protocol); the live region, Text1, the dialogs and the canvas are read
back."""
import base64
import io
import math
import os
import shutil
import sys
import tempfile
import time
import unittest

from PIL import Image
from selenium import webdriver
from selenium.webdriver.chrome.service import Service

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from serve_web import serve  # noqa: E402

SITE = None  # set by main() from the command line

# From the moment the page starts: every message added to the live region, in order; the tones
# played; the intervals running, and the last one's handler (Timer1's tick); the function keys and
# whether the page kept them from the browser; how often the page was hidden; the module and its
# exports; what the page's policy refused.
RECORD = """
{
window.__messages = [];
new MutationObserver((records) => {
  for (const record of records) {
    if (record.target.parentElement?.id !== 'messages') continue;
    for (const node of record.addedNodes) window.__messages.push(node.textContent);
  }
}).observe(document, { childList: true, subtree: true });
window.__beeps = 0;
const createOscillator = AudioContext.prototype.createOscillator;
AudioContext.prototype.createOscillator = function () {
  ++window.__beeps;
  return createOscillator.call(this);
};
window.__intervals = new Set();
const setInterval = window.setInterval, clearInterval = window.clearInterval;
window.setInterval = (...args) => {
  const id = setInterval(...args);
  window.__intervals.add(id);
  window.__tick = args[0];
  return id;
};
window.clearInterval = (id) => {
  window.__intervals.delete(id);
  clearInterval(id);
};
for (const name of ['instantiate', 'instantiateStreaming']) {
  const original = WebAssembly[name];
  WebAssembly[name] = async (...args) => {
    const made = await original.apply(WebAssembly, args);
    window.__exports = made.instance.exports;
    window.__module = made.module;
    return made;
  };
}
window.__violations = [];
document.addEventListener('securitypolicyviolation', (e) => {
  window.__violations.push([e.effectiveDirective, e.blockedURI, e.sample]);
});
window.__hidden = 0;
document.addEventListener('visibilitychange', () => { window.__hidden += document.hidden; });
window.__functionKeys = [];
addEventListener('keydown', (e) => {
  if (/^F[0-9]+$/.test(e.key)) window.__functionKeys.push([e.key, e.defaultPrevented]);
});
}
"""

KEYS = {  # key: (code, windowsVirtualKeyCode, text)
    "Enter": ("Enter", 13, "\r"),
    "Backspace": ("Backspace", 8, ""),
    "F1": ("F1", 112, ""),
    "F2": ("F2", 113, ""),
    "F4": ("F4", 115, ""),
    " ": ("Space", 32, " "),
    "?": ("Slash", 191, "?"),
    "Tab": ("Tab", 9, ""),
    "Escape": ("Escape", 27, ""),
}

# The DevTools protocol's modifier bit for Shift.
SHIFT = 8


def wait_for(condition, what, seconds=10):
    """Polls `condition` until it gives a true value, which it returns; fails after `seconds`."""
    deadline = time.monotonic() + seconds
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(0.02)


class Browser:
    """One Chromium with a fresh profile, and the site on a loopback port. Headless unless told:
    then in a window on the X server DISPLAY names, with `flags` besides the usual."""

    def __init__(self, site, width=1600, height=900, ratio=1, headers=None, headless=True,
                 flags=()):
        self.screen_ratio = ratio
        self.server, self.url = serve(site, headers=headers)
        self.profile = tempfile.mkdtemp(prefix="radamio-chromium.")
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for flag in ("--headless=new",) * headless + tuple(flags) + (
                     "--no-sandbox", "--disable-gpu", "--disable-quic",
                     "--no-first-run", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync",
                     "--disable-extensions", "--disable-dev-shm-usage",
                     "--window-size=%d,%d" % (width, height),
                     "--force-device-scale-factor=%s" % ratio,
                     "--user-data-dir=" + self.profile):
            options.add_argument(flag)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        try:
            self.driver = webdriver.Chrome(
                service=Service(executable_path="/usr/bin/chromedriver"), options=options)
        except Exception:
            self.server.shutdown()
            shutil.rmtree(self.profile, ignore_errors=True)
            raise
        self.cdp("Page.addScriptToEvaluateOnNewDocument", source=RECORD)

    def quit(self):
        try:
            self.driver.quit()
        finally:
            self.server.shutdown()
            self.server.server_close()
            shutil.rmtree(self.profile, ignore_errors=True)

    def cdp(self, command, **params):
        return self.driver.execute_cdp_cmd(command, params)

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def open(self, url=None):
        """Loads the page and waits for its first complete frame."""
        self.driver.get(url or self.url)
        wait_for(lambda: self.js("return performance.getEntriesByName('first-frame').length"),
                 "the page's first frame")

    def errors(self):
        return [entry for entry in self.driver.get_log("browser") if entry["level"] == "SEVERE"]

    # The service worker.
    def wait_controlled(self):
        """Waits until the service worker has taken the page."""
        wait_for(lambda: self.js("return navigator.serviceWorker.controller !== null"),
                 "the service worker to take the page")

    def wait_worker_ready(self):
        """Waits until the service worker is active, whether or not it has taken this page (a
        page that started loading while the worker installed stays as it started)."""
        self.driver.execute_async_script(
            "navigator.serviceWorker.ready.then(() => arguments[0](true))")

    def kept(self):
        """What the service worker keeps: each cache's name and the paths of what it holds."""
        return self.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            (async () => {
              const kept = {};
              for (const name of await caches.keys()) {
                const requests = await (await caches.open(name)).keys();
                kept[name] = requests.map((r) => new URL(r.url).pathname).sort();
              }
              return kept;
            })().then(done, (error) => done(String(error)));""")

    def stop_server(self):
        """The site's server goes away: the browser is offline as far as the page goes."""
        self.server.shutdown()
        self.server.server_close()

    # What the page shows.
    def messages(self):
        return self.js("return window.__messages")

    def live_region(self):
        """The messages the live region holds now, one for each of its elements."""
        return self.js("""return [...document.querySelectorAll('#messages > * > *')].map(
            (p) => p.textContent)""")

    def wait_messages(self, count):
        """Waits until the live region has had `count` messages since the page opened."""
        wait_for(lambda: len(self.messages()) >= count, "%d messages, have %r" % (
            count, self.messages()))
        return self.messages()

    def beeps(self):
        return self.js("return window.__beeps")

    def timer_running(self):
        return self.js("return window.__intervals.size > 0")

    def colours(self, points):
        """The canvas's colours at points given in twips, as (r, g, b)."""
        return [tuple(c) for c in self.js("""
            const c = document.getElementById('surface'), g = c.getContext('2d');
            const perTwip = (c.width - 1) / 15000;  // its last pixel holds x = 15000
            return arguments[0].map(([x, y]) => [...g.getImageData(
                Math.floor(x * perTwip + 0.5), Math.floor(y * perTwip + 0.5), 1, 1
              ).data.slice(0, 3)]);
            """, [list(p) for p in points])]

    def accessible(self):
        """What assistive technology finds in the page, as Chromium exposes it: the objects it
        does not ignore, in the tree's order, each as a dict of role, name and description (the
        last only when there is one). Text leaves are left out."""
        nodes = {n["nodeId"]: n for n in self.cdp("Accessibility.getFullAXTree")["nodes"]}
        found = []

        def visit(node):
            role = node.get("role", {}).get("value")
            if not node.get("ignored") and role not in ("StaticText", "InlineTextBox"):
                found.append({"role": role, "name": node.get("name", {}).get("value", "")})
                if node.get("description", {}).get("value"):
                    found[-1]["description"] = node["description"]["value"]
            for child in node.get("childIds", []):
                if child in nodes:
                    visit(nodes[child])

        roots = [n for n in nodes.values() if "parentId" not in n]
        for root in roots:
            visit(root)
        return found

    def text1(self):
        return self.js("return document.getElementById('Text1').value")

    def dialog(self):
        """The open dialog's role, title, lines and focused element, or None."""
        return self.js("""
            const box = document.getElementById('box');
            if (!box.open) return null;
            return { role: box.getAttribute('role'), title: box.querySelector('h1').textContent,
                     lines: [...box.querySelectorAll('p span')].map((s) => s.textContent),
                     focused: document.activeElement.textContent };""")

    def canvas_pixels(self):
        """The canvas's backing store: width, height and RGB bytes, row by row."""
        width, height, data = self.js("""
            const c = document.getElementById('surface');
            const rgba = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
            const rgb = new Uint8Array(c.width * c.height * 3);
            for (let i = 0, j = 0; i < rgba.length; i += 4, j += 3) {
              rgb[j] = rgba[i]; rgb[j + 1] = rgba[i + 1]; rgb[j + 2] = rgba[i + 2];
            }
            let s = '';
            for (let i = 0; i < rgb.length; i += 0x8000)
              s += String.fromCharCode.apply(null, rgb.subarray(i, i + 0x8000));
            return [c.width, c.height, btoa(s)];""")
        return width, height, base64.b64decode(data)

    # Input, as the browser's own events.
    def key(self, key, modifiers=0):
        code, vk, text = KEYS.get(key, ("Key" + key.upper() if key.isalpha() else "", ord(
            key.upper()) if len(key) == 1 else 0, key))
        common = dict(key=key, code=code, windowsVirtualKeyCode=vk, modifiers=modifiers)
        self.cdp("Input.dispatchKeyEvent", type="keyDown" if text else "rawKeyDown",
                 text=text, unmodifiedText=text, **common)
        self.cdp("Input.dispatchKeyEvent", type="keyUp", **common)

    def type(self, characters):
        for character in characters:
            self.key(character)

    def touch_type(self, characters):
        """A touch keyboard types each character: its key goes down unnamed (code 229) and the
        character goes in as text."""
        for character in characters:
            unnamed = dict(key="Unidentified", code="", windowsVirtualKeyCode=229)
            self.cdp("Input.dispatchKeyEvent", type="rawKeyDown", **unnamed)
            self.cdp("Input.insertText", text=character)
            self.cdp("Input.dispatchKeyEvent", type="keyUp", **unnamed)

    def press(self, x_twips, y_twips, button="left", scale=1):
        """A mouse press at a point of the drawing shown at `scale` CSS pixels to 15 twips."""
        x, y = x_twips / 15 * scale, y_twips / 15 * scale
        for kind in ("mousePressed", "mouseReleased"):
            self.cdp("Input.dispatchMouseEvent", type=kind, x=x, y=y, button=button,
                     clickCount=1)

    def touch(self, x_twips, y_twips, kind, scale=1):
        points = ([{"x": x_twips / 15 * scale, "y": y_twips / 15 * scale}]
                  if kind != "touchEnd" else [])
        self.cdp("Input.dispatchTouchEvent", type=kind, touchPoints=points)

    def tap(self, x_twips, y_twips, scale=1):
        self.touch(x_twips, y_twips, "touchStart", scale)
        self.touch(x_twips, y_twips, "touchEnd", scale)

    def tap_element(self, selector):
        """A tap in the middle of the element `selector` names."""
        box = self.js("return document.querySelector(arguments[0]).getBoundingClientRect()",
                      selector)
        point = [{"x": box["x"] + box["width"] / 2, "y": box["y"] + box["height"] / 2}]
        self.cdp("Input.dispatchTouchEvent", type="touchStart", touchPoints=point)
        self.cdp("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    # The screen.
    def emulate(self, width, height, mobile=False, touch=False, ratio=0):
        """Emulates a viewport of `width` by `height` CSS pixels: a phone's (mobile: the page's
        viewport settings apply, pinch-zoom works) or a desktop's; with `touch`, a touch screen,
        whose pointer is coarse. At the screen's own pixel ratio, unless `ratio` is given: Chromium
        then scales what it draws to the screen's and tells the page of no later change of ratio,
        so that only the screen's own ratio shows how crisp the page is."""
        self.cdp("Emulation.setDeviceMetricsOverride", width=width, height=height,
                 deviceScaleFactor=ratio, mobile=mobile)
        if touch:
            self.cdp("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)

    def zoom(self, factor):
        """Sets the browser's zoom, as a player does in its settings, and comes back to the page,
        which then sees the zoom's device pixel ratio and viewport."""
        driver = self.driver
        page = driver.current_window_handle
        driver.switch_to.new_window("tab")
        try:
            driver.get("chrome://settings/")
            wait_for(lambda: self.js("return 'settingsPrivate' in chrome"), "the settings")
            driver.execute_async_script(
                "chrome.settingsPrivate.setDefaultZoom(arguments[0], arguments[1])", factor)
        finally:
            driver.close()
            driver.switch_to.window(page)
        wait_for(lambda: abs(self.js("return devicePixelRatio") - factor * self.screen_ratio)
                 < 1e-6, "the zoom")

    def screenshot(self):
        """What the screen shows of the page, in device pixels, as an RGB image."""
        shot = self.cdp("Page.captureScreenshot", format="png")
        return Image.open(io.BytesIO(base64.b64decode(shot["data"]))).convert("RGB")

    def drawing(self):
        """Where the canvas lies and at what size: its box in CSS pixels, its size in device
        pixels, the device pixel ratio and the pinch-zoom."""
        return self.js("""
            const c = document.getElementById('surface'), r = c.getBoundingClientRect();
            return { left: r.left, top: r.top, right: r.right, bottom: r.bottom,
                     width: c.width, height: c.height, ratio: devicePixelRatio,
                     pinch: visualViewport.scale, pinchLeft: visualViewport.offsetLeft,
                     pinchTop: visualViewport.offsetTop,
                     viewport: [innerWidth, innerHeight] };""")

    def compose(self, text):
        """An input method composes `text` and commits it, as when a player types in full width."""
        self.cdp("Input.imeSetComposition", text=text, selectionStart=len(text),
                 selectionEnd=len(text))
        self.cdp("Input.insertText", text=text)


def frame_as_shown(b):
    """How the screen shows the frame, its white border and what lies around and inside it: the
    screen's pixels there that are not the canvas's, one to one, and how many of them are white.
    Under a pinch-zoom the screen may show the canvas shifted by part of a device pixel: the
    shift, down or up, that matches best counts. The cursor bar stops blinking until the next
    move starts Timer1 again."""
    b.js("for (const id of window.__intervals) clearInterval(id)")
    b.driver.execute_async_script(
        "requestAnimationFrame(() => requestAnimationFrame(arguments[0]))")
    d = b.drawing()
    density = d["ratio"] * d["pinch"]
    shot = b.screenshot()
    width, _, pixels = b.canvas_pixels()
    per_twip = (width - 1) / 15000  # the canvas's last pixel holds x = 15000

    def device(twips, margin=0):
        return math.floor(twips * per_twip + 0.5) + margin

    left, top, right, bottom = device(3694, -8), device(494, -8), device(6606, 8), device(1656, 8)
    canvas = {(x, y): pixels[3 * (y * width + x):3 * (y * width + x) + 3]
              for y in range(top, bottom) for x in range(left, right)}
    best = None
    for dx in {math.floor(d["pinchLeft"] * density), math.ceil(d["pinchLeft"] * density)}:
        for dy in {math.floor(d["pinchTop"] * density), math.ceil(d["pinchTop"] * density)}:
            shown = {(x, y): colour for (x, y), colour in canvas.items()
                     if 0 <= x - dx < shot.width and 0 <= y - dy < shot.height}
            wrong = [(x, y) for (x, y), colour in shown.items()
                     if bytes(shot.getpixel((x - dx, y - dy))) != colour]
            white = sum(1 for colour in shown.values() if colour == b"\xff\xff\xff")
            if best is None or len(wrong) < len(best[0]):
                best = wrong, white
    return best


# The status ctest takes for a skipped test (SKIP_RETURN_CODE).
SKIPPED = 77


class PageTest(unittest.TestCase):
    """One browser for the test class, made by `make_browser()` and quit after its last test; the page
    opened anew before each test."""

    @classmethod
    def make_browser(cls):
        return Browser(SITE)

    @classmethod
    def setUpClass(cls):
        cls.b = cls.make_browser()

    @classmethod
    def tearDownClass(cls):
        cls.b.quit()

    def setUp(self):
        self.b.open()


def skip_unless(present, what):
    """Ends the test as skipped unless `present`: what it needs from another build is missing, and
    `what` says what, where, and how to build it."""
    if not present:
        print("SKIP: no %s" % what, file=sys.stderr)
        sys.exit(SKIPPED)


def main():
    """Runs the test module: python3 TEST.py SITE_DIR [unittest options]. Without the site, the
    test is skipped."""
    global SITE
    if len(sys.argv) < 2:
        sys.exit("usage: %s SITE_DIR [unittest options]" % sys.argv[0])
    skip_unless(os.path.isfile(os.path.join(sys.argv[1], "index.html")),
                "site at %s: make web builds it" % sys.argv[1])
    SITE = sys.argv.pop(1)
    unittest.main(module="__main__", verbosity=2)
