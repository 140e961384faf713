# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
"""A new build of the site replaces the one the service worker keeps, whole: two builds served in
turn on one origin, A (the site as built) and B (made by the same step from the page with a mark
in the page and in the module), never mix, and a game in progress is never reloaded.

update_test.py SITE_DIR PAGE_DIR: PAGE_DIR is what the site was made from (build-web/page)."""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

import browser

BUILD_SITE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web",
                          "build_site.py")
PAGE_DIR = None  # from the command line

# A server that lets browsers keep every file for a year: the worker must fetch past it.
KEPT_FOR_A_YEAR = {"Cache-Control": "max-age=31536000"}

# Which build the page and its module are: B's page has the meta element, B's module a custom
# section "build", holding "B" both.
WHICH_BUILD = """
const meta = document.querySelector('meta[name="build"]');
const sections = window.__module ? WebAssembly.Module.customSections(window.__module, 'build') : [];
return [meta ? meta.content : 'A',
        sections.length ? new TextDecoder().decode(sections[0]) : 'A'];
"""


def site_files(site):
    """The paths of the site's files, as the worker keeps them: all but the worker itself."""
    return sorted("/" + name for name in os.listdir(site) if name != "sw.js")


def marked_module(data, mark):
    """The WebAssembly module with a custom section "build" holding `mark` appended: a module
    that compiles and runs as before, and says which build it is."""
    name = b"build"
    payload = bytes([len(name)]) + name + mark.encode()
    assert len(payload) < 128  # one byte of LEB128
    return data + bytes([0, len(payload)]) + payload


def build_b(folder):
    """Site B, made by the build step from a copy of the page marked as B."""
    page = os.path.join(folder, "page")
    shutil.copytree(PAGE_DIR, page)
    index = os.path.join(page, "index.html")
    with open(index, encoding="utf-8") as f:
        html = f.read()
    with open(index, "w", encoding="utf-8") as f:
        f.write(html.replace('<meta charset="utf-8">',
                             '<meta charset="utf-8">\n<meta name="build" content="B">', 1))
    module = os.path.join(page, "radamio.wasm")
    with open(module, "rb") as f:
        data = f.read()
    with open(module, "wb") as f:
        f.write(marked_module(data, "B"))
    site = os.path.join(folder, "site")
    subprocess.run([sys.executable, BUILD_SITE, page, site], check=True)
    return site


class Update(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix="radamio-update.")
        cls.site_b = build_b(cls.folder)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.folder, ignore_errors=True)

    def start(self, **options):
        self.b = browser.Browser(browser.SITE, **options)
        self.addCleanup(self.b.quit)
        self.b.open()
        self.b.wait_controlled()
        kept = browser.wait_for(lambda: self.b.kept() or None, "the worker to keep site A")
        self.assertEqual(list(kept.values()), [site_files(browser.SITE)])
        self.assertEqual(self.b.js(WHICH_BUILD), ["A", "A"])
        return next(iter(kept))

    def wait_kept_b(self, besides=()):
        """Waits until the worker keeps B's files alone, besides the caches named `besides`;
        returns what is kept."""
        def kept_b():
            kept = self.b.kept()
            ours = [files for name, files in kept.items() if name not in besides]
            return kept if ours == [site_files(self.site_b)] else None
        # The browser looks for a new worker a moment after a navigation, later when it is busy.
        try:
            return browser.wait_for(kept_b, "the worker to keep B alone", seconds=40)
        except AssertionError:
            workers = self.b.driver.execute_async_script("""
                const done = arguments[arguments.length - 1];
                navigator.serviceWorker.getRegistration().then((r) => done(r && [
                  r.installing?.state, r.waiting?.state, r.active?.state]));""")
            raise AssertionError("the worker did not come to keep B alone: it keeps %r, the "
                                 "workers (installing, waiting, active) are %r, the server was "
                                 "asked for %r" % (self.b.kept(), workers, self.b.server.requests))

    def test_a_new_build_replaces_the_old_whole(self):
        """Served B after A, a reload runs B's page with B's module, the worker keeps B's files
        and A's are gone, as is the cache of the first release, though the server let the
        browser keep every file for a year; another page's cache on the origin stays. With the
        server stopped, B starts again from what the worker keeps."""
        cache_a = self.start(headers=KEPT_FOR_A_YEAR)
        first_release, another = "radamio-0123456789abcdef", "another page's"
        self.b.driver.execute_async_script("""
            Promise.all(arguments[0].map((name) => caches.open(name))).then(arguments[1])""",
                                           [first_release, another])
        self.b.server.site = self.site_b
        self.b.driver.refresh()
        self.b.wait_messages(1)
        self.assertEqual(self.b.js(WHICH_BUILD), ["B", "B"])
        fetched = self.b.js("""return performance.getEntriesByType('resource')
                               .map((e) => new URL(e.name).pathname)""")
        self.assertLessEqual(set(fetched), set(site_files(self.site_b)) | {"/sw.js"})
        kept = self.wait_kept_b(besides=[another])
        self.assertNotIn(cache_a, kept)
        self.assertNotIn(first_release, kept)
        self.b.type("3")
        self.b.key("Enter")
        self.assertEqual(self.b.wait_messages(2)[1], " 3番号が押されました")

        self.b.stop_server()
        self.b.driver.refresh()
        self.b.wait_messages(1)
        self.assertEqual(self.b.js(WHICH_BUILD), ["B", "B"])
        self.assertEqual(self.b.errors(), [])

    def test_a_game_in_progress_plays_on(self):
        """A page of A in the middle of a game is not reloaded when B, opened in another tab,
        takes over and drops A's files: it keeps its board and its module and plays on, taking off
        the board it put down."""
        self.start()
        self.b.type("3")
        self.b.key("Enter")
        self.b.wait_messages(2)
        self.b.js("window.__a_page = true")
        game_tab = self.b.driver.current_window_handle

        self.b.server.site = self.site_b
        self.b.driver.switch_to.new_window("tab")
        self.b.open()
        self.assertEqual(self.b.js(WHICH_BUILD)[0], "B")
        self.wait_kept_b()

        self.b.driver.switch_to.window(game_tab)
        self.assertTrue(self.b.js("return window.__a_page === true"))
        self.assertEqual(self.b.js(WHICH_BUILD), ["A", "A"])
        self.b.key("Enter")
        self.assertEqual(self.b.wait_messages(3)[2], " 3番を取り除きました")
        self.assertEqual(self.b.errors(), [])


class Integrity(unittest.TestCase):
    def test_a_site_changed_after_its_build_is_not_kept(self):
        """The worker keeps a site only as its build made it: where the page or the module
        served differs from what the build listed, it keeps nothing and does not take over."""
        module = next(n for n in os.listdir(browser.SITE) if n.endswith(".wasm"))
        cases = [("the site as built", None, "activated", 1),
                 ("its page changed", "index.html", "redundant", 0),
                 ("its module changed", module, "redundant", 0)]
        for name, changed, state, caches in cases:
            with self.subTest(name):
                folder = tempfile.mkdtemp(prefix="radamio-changed.")
                self.addCleanup(shutil.rmtree, folder, True)
                site = os.path.join(folder, "site")
                shutil.copytree(browser.SITE, site)
                if changed:
                    with open(os.path.join(site, changed), "ab") as f:
                        f.write(b"\n" if changed == "index.html" else marked_module(b"", "C"))
                b = browser.Browser(site)
                try:
                    b.open()
                    have = b.driver.execute_async_script("""
                        const done = arguments[arguments.length - 1];
                        (async () => {
                          const r = await navigator.serviceWorker.register('sw.js');
                          const w = r.installing ?? r.waiting ?? r.active;
                          while (w.state !== 'activated' && w.state !== 'redundant')
                            await new Promise((s) => w.addEventListener('statechange', s));
                          return [w.state, (await caches.keys()).length];
                        })().then(done, (error) => done(String(error)));""")
                    self.assertEqual(have, [state, caches])
                finally:
                    b.quit()


class MissingModule(unittest.TestCase):
    def test_a_page_whose_module_is_gone_loads_once_more_and_no_more(self):
        """A page whose module the server no longer has (its build replaced while it started)
        loads once more, to come whole from the build served now; if that one fails too, it
        stays as it is rather than loading again and again."""
        folder = tempfile.mkdtemp(prefix="radamio-gone.")
        self.addCleanup(shutil.rmtree, folder, True)
        site = os.path.join(folder, "site")
        shutil.copytree(browser.SITE, site)
        for name in os.listdir(site):
            if name.endswith(".wasm"):
                os.remove(os.path.join(site, name))
        b = browser.Browser(site)
        self.addCleanup(b.quit)
        b.driver.get(b.url)
        loads = lambda: [p for p in b.server.requests if p == "/"]  # noqa: E731
        browser.wait_for(lambda: len(loads()) == 2, "the page to load once more")
        time.sleep(2)
        self.assertEqual(len(loads()), 2)
        self.assertEqual(b.js("return performance.getEntriesByType('navigation')[0].type"),
                         "reload")


if __name__ == "__main__":
    if len(sys.argv) > 2:
        PAGE_DIR = sys.argv.pop(2)
    if not PAGE_DIR or not os.path.isfile(os.path.join(PAGE_DIR, "radamio.wasm")):
        print("%s: skipped: no page folder at %s: make web builds it" % (sys.argv[0], PAGE_DIR),
              file=sys.stderr)
        sys.exit(browser.SKIPPED)
    browser.main()
