# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
"""The step that makes the site (web/build_site.py), on small pages made for each case: the
modules it inlines run as the browser runs them as modules, in the same order with the same
values; the page's policy allows exactly what is inline; the files it names carry their digests;
and what it cannot carry over stops the build with a message.

build_site_test.py NODE: NODE runs the modules, as they are and inlined (Node.js runs ES
modules as a browser does, top-level await included)."""
import base64
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
BUILD_SITE = os.path.join(HERE, "..", "..", "web", "build_site.py")
NODE = None  # from the command line

POLICY = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'"
PAGE = """<!doctype html>
<html lang="ja">
<meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="%s">
<link rel="icon" href="icon.png">
<link rel="manifest" href="app.webmanifest">
<link rel="stylesheet" href="style.css">
<link rel="modulepreload" href="lib/one.js">
<link id="module" rel="preload" href="game.wasm" as="fetch" crossorigin>
<script type="module" src="main.js"></script>
<body>
<p>本文</p>
</body>
</html>
""" % POLICY

# Every form of import and export the step takes, a module imported twice and one that awaits:
# each module says when it runs and main what it was given.
MODULES = {
    "main.js": """\
import one, { a, b as bee, twice } from './lib/one.js';
import * as two from './two.js';
import './side.js';
import { again, renamed, everything } from './reexport.js';
import Late from './late.js';
import {
  gen, // a generator
  Klass,
} from './two.js';
console.log('main runs');
let refused = false;
try {
  two.value = 0;
} catch (error) {
  refused = error instanceof TypeError;
}
console.log(JSON.stringify([one(), a, bee, twice(3), two.value, Object.keys(two).sort(), again,
  renamed, Object.keys(everything).sort(), new Late().name, [...gen()], new Klass().kind,
  refused]));
""",
    "lib/one.js": """\
console.log('one runs');
export const a = 'A';
export const b = 'B'; // a comment after it
export async function twice(x) { return 2 * x; }
export default function () { return 'one default'; }
""",
    "two.js": """\
import { a } from './lib/one.js';
console.log('two runs, having', a);
await new Promise((resolve) => setTimeout(resolve, 10));
console.log('two awaited');
const value = a + 2;
function* gen() { yield 1; yield 2; }
class Klass { kind = 'klass'; }
export { value, gen, Klass };
export default value;
""",
    "side.js": "console.log('side runs');\n",
    "reexport.js": """\
export { value as again } from './two.js';
export { a as renamed } from './lib/one.js';
export * as everything from './lib/one.js';
export * from './two.js';
console.log('reexport runs');
""",
    "late.js": """\
export default class {
  name = 'late';
}
console.log('late runs');
""",
}


def run_node(path):
    done = subprocess.run([NODE, path], capture_output=True, text=True, timeout=60)
    if done.returncode:
        raise AssertionError("%s failed:\n%s" % (path, done.stderr))
    return done.stdout


def digest(text):
    return "'sha256-%s'" % base64.b64encode(hashlib.sha256(text.encode()).digest()).decode()


# The page without the preload of a module, for modules that have none.
PLAIN_PAGE = PAGE.replace('<link rel="modulepreload" href="lib/one.js">\n', "")


class Page:
    """A page's folder made for a case, and the site the step makes from it."""

    def __init__(self, test, modules, page=PLAIN_PAGE, style="p { color: #fff; }\n"):
        self.folder = tempfile.mkdtemp(prefix="radamio-build-site.")
        test.addCleanup(shutil.rmtree, self.folder, True)
        self.page_dir = os.path.join(self.folder, "page")
        self.site_dir = os.path.join(self.folder, "site")
        files = {"index.html": page, "style.css": style, "sw.js": SW_TEMPLATE,
                 "app.webmanifest": json.dumps({"name": "ラダミオ", "icons": [
                     {"src": "icon.png", "sizes": "1x1"}]}),
                 "package.json": '{ "type": "module" }\n', **modules}
        for name, text in files.items():
            self.write(name, text.encode())
        self.write("icon.png", b"\x89PNG icon")
        self.write("game.wasm", b"\0asm\1\0\0\0")

    def write(self, name, data):
        path = os.path.join(self.page_dir, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)

    def build(self):
        return subprocess.run([sys.executable, BUILD_SITE, self.page_dir, self.site_dir],
                              capture_output=True, text=True, timeout=60)

    def site(self, name):
        with open(os.path.join(self.site_dir, name), encoding="utf-8") as f:
            return f.read()


SW_TEMPLATE = "const FILES = [@SITE_FILES@];\nconst VERSION = '@SITE_VERSION@';\n"


class Inlined(unittest.TestCase):
    def setUp(self):
        self.page = Page(self, MODULES, PAGE)
        built = self.page.build()
        self.assertEqual(built.returncode, 0, built.stderr)
        self.html = self.page.site("index.html")

    def test_the_modules_run_as_modules_do(self):
        """The inlined modules print what the modules themselves print, in the same order:
        each module once, what it imports first; while a module awaits, the modules that do
        not import it run on, and those that do wait for it."""
        as_modules = run_node(os.path.join(self.page.page_dir, "main.js"))
        scripts = re.findall(r'<script type="module">(.*?)</script>', self.html, re.S)
        self.assertEqual(len(scripts), 1)
        bundle = os.path.join(self.page.folder, "inlined.mjs")
        with open(bundle, "w", encoding="utf-8") as f:
            f.write(scripts[0])
        self.assertEqual(run_node(bundle), as_modules)
        self.assertEqual(as_modules.splitlines()[:7], [
            "one runs", "two runs, having A", "side runs", "late runs", "two awaited",
            "reexport runs", "main runs"])

    def test_module_scripts_share_their_modules(self):
        """Two module scripts become one, where the first stood: a module both import runs once
        and both see the same one, and the second script runs after the first."""
        page = Page(self, {
            "a.js": "import { shared } from './shared.js';\nglobalThis.fromA = shared;\n"
                    "console.log('a runs');\n",
            "b.js": "import { shared } from './shared.js';\nconsole.log('b runs', "
                    "globalThis.fromA === shared);\n",
            "shared.js": "console.log('shared runs');\nexport const shared = {};\n"},
            PLAIN_PAGE.replace('<script type="module" src="main.js"></script>',
                               '<script type="module" src="a.js"></script>\n<p>間</p>\n'
                               '<script type="module" src="b.js"></script>'))
        self.assertEqual(page.build().returncode, 0)
        html = page.site("index.html")
        scripts = re.findall(r'<script type="module">(.*?)</script>', html, re.S)
        self.assertEqual(len(scripts), 1)
        self.assertIn("</script>\n<p>間</p>\n<body>", html)
        bundle = os.path.join(page.folder, "inlined.mjs")
        with open(bundle, "w", encoding="utf-8") as f:
            f.write(scripts[0])
        self.assertEqual(run_node(bundle).splitlines(), ["shared runs", "a runs", "b runs true"])

    def test_the_page_holds_its_style_and_scripts(self):
        """No style sheet, script or module is fetched: the style sheet is a <style>, the
        modules one module script, and the modules' preload links are gone. A style sheet for
        some media only keeps its media, and a classic script runs where it stood."""
        self.assertNotIn("stylesheet", self.html)
        self.assertNotIn("modulepreload", self.html)
        self.assertNotRegex(self.html, r"<script[^>]*\bsrc=")
        self.assertIn("<style>p { color: #fff; }\n</style>", self.html)
        self.assertEqual(sorted(os.listdir(self.page.site_dir)), sorted(
            [n for n in os.listdir(self.page.site_dir) if not n.endswith((".js", ".css"))] +
            ["sw.js"]))

        page = Page(self, {"main.js": "console.log(1);\n", "early.js": "var early = 1;\n",
                           "touch.css": "p { margin: 0; }\n"}, PLAIN_PAGE.replace(
            "<body>", '<link rel="stylesheet" media="(pointer: coarse)" href="touch.css">\n'
            '<script src="early.js"></script>\n<body>'))
        self.assertEqual(page.build().returncode, 0)
        html = page.site("index.html")
        self.assertIn('<style media="(pointer: coarse)">p { margin: 0; }\n</style>\n'
                      "<script>var early = 1;\n</script>\n<body>", html)
        self.assertRegex(html, r"script-src 'sha256-[^']+' 'sha256-[^']+' 'wasm-unsafe-eval'")

    def test_the_policy_allows_what_is_inline_by_its_digests(self):
        """script-src and style-src hold the digests of the inline script and style in place of
        'self', and keep their other sources; the other directives stay as they were."""
        script = re.search(r'<script type="module">(.*?)</script>', self.html, re.S).group(1)
        style = re.search(r"<style>(.*?)</style>", self.html, re.S).group(1)
        policy = re.search(r'http-equiv="Content-Security-Policy" content="([^"]*)"',
                           self.html).group(1)
        self.assertEqual(policy, "default-src 'self'; script-src %s 'wasm-unsafe-eval'; "
                         "style-src %s" % (digest(script), digest(style)))

    def test_the_files_it_names_carry_their_digests(self):
        """The icon, the manifest and the preloaded module are renamed NAME.DIGEST.EXT, the
        manifest names the icon so, and the worker lists the page and each file with its
        subresource-integrity digest."""
        site = self.page.site_dir
        names = {}
        for name in ("icon.png", "app.webmanifest", "game.wasm"):
            stem, extension = name.split(".")
            found = [n for n in os.listdir(site) if re.fullmatch(
                r"%s\.[0-9a-f]{10}\.%s" % (stem, extension), n)]
            self.assertEqual(len(found), 1, name)
            names[name] = found[0]
            with open(os.path.join(site, found[0]), "rb") as f:
                data = f.read()
            self.assertEqual(found[0].split(".")[1], hashlib.sha256(data).hexdigest()[:10])
            self.assertIn('"%s"' % found[0], self.html)
        self.assertEqual(json.loads(self.page.site(names["app.webmanifest"]))["icons"][0]["src"],
                         names["icon.png"])
        files = json.loads(re.search(r"FILES = (\[.*\]);", self.page.site("sw.js")).group(1))
        self.assertEqual([f[0] for f in files],
                         ["./index.html"] + sorted("./" + n for n in names.values()))
        for name, integrity in files:
            with open(os.path.join(site, name), "rb") as f:
                self.assertEqual(integrity, "sha256-" + base64.b64encode(
                    hashlib.sha256(f.read()).digest()).decode())
        self.assertRegex(self.page.site("sw.js"), r"VERSION = '[0-9a-f]{16}'")

    def test_a_change_anywhere_gives_another_version(self):
        """Changing one module changes the page and so the worker's version; the files that did
        not change keep their names."""
        before = self.page.site("sw.js")
        self.page.write("side.js", b"console.log('side runs again');\n")
        self.assertEqual(self.page.build().returncode, 0)
        after = self.page.site("sw.js")
        version = r"VERSION = '([0-9a-f]+)'"
        self.assertNotEqual(re.search(version, before).group(1),
                            re.search(version, after).group(1))
        self.assertEqual(re.findall(r'"\./(?!index)[^"]+"', before),
                         re.findall(r'"\./(?!index)[^"]+"', after))


# What the step cannot carry over, and the words its message must hold.
REFUSED = [
    ("modules that import one another",
     {"main.js": "import { b } from './b.js';\nexport const a = 1;\n",
      "b.js": "import { a } from './main.js';\nexport const b = 2;\n"}, "import one another"),
    ("a package by its name", {"main.js": "import x from 'lodash';\n"}, "relative paths"),
    ("a module outside the page's folder", {"main.js": "import x from '../x.js';\n"},
     "outside the page's folder"),
    ("a module that is not there", {"main.js": "import { x } from './gone.js';\n"},
     "gone.js, which is not there"),
    ("a name the module does not export",
     {"main.js": "import { nope } from './b.js';\n", "b.js": "export const b = 1;\n"},
     "imports nope, which b.js does not export"),
    ("a module loaded at run time", {"main.js": "const m = await import('./b.js');\n"},
     "import()"),
    ("a module's own URL", {"main.js": "console.log(import.meta.url);\n"}, "import.meta"),
    ("an exported variable", {"main.js": "export let count = 0;\n"}, "exports a variable"),
    ("an exported destructuring", {"main.js": "export const { a, b } = {};\n"},
     "cannot read the name"),
    ("an indented export", {"main.js": "  export const a = 1;\n"}, "import or export"),
    ("a name the step keeps for itself", {"main.js": "const __module12 = 1;\n"},
     "__module12, which the step keeps for itself"),
    ("a script that would end its element", {"main.js": "console.log('</script>');\n"},
     "end its inline <script> early"),
]


class Refused(unittest.TestCase):
    def test_what_it_cannot_carry_over_stops_the_build(self):
        """Each module graph the step cannot join faithfully fails the build, names the cause
        and writes no site."""
        for name, modules, words in REFUSED:
            with self.subTest(name):
                page = Page(self, modules)
                built = page.build()
                self.assertNotEqual(built.returncode, 0)
                self.assertIn(words, built.stderr)
                self.assertFalse(os.path.exists(page.site_dir))

    def test_what_the_policy_would_refuse_stops_the_build(self):
        """An inline style or handler attribute, a style sheet that fetches more, and a page
        without a policy fail the build, as does a page naming a file that is not there."""
        main = {"main.js": "console.log(1);\n"}
        cases = [
            ("a style attribute", PLAIN_PAGE.replace("<p>", '<p style="color: red">'), None,
             "inline styles"),
            ("a handler attribute", PLAIN_PAGE.replace("<p>", '<p onclick="go()">'), None,
             "inline styles and handlers"),
            ("a style sheet that imports", PLAIN_PAGE, "@import 'more.css';\n", "@import"),
            ("a style sheet that fetches", PLAIN_PAGE, "p { background: url(x.png); }\n", "url()"),
            ("no policy", re.sub(r'<meta http-equiv="Content-Security-Policy"[^>]*>\n', "",
                                 PLAIN_PAGE), None, "no Content-Security-Policy"),
            ("a missing file", PLAIN_PAGE.replace("icon.png", "gone.png"), None, "gone.png"),
            ("a policy that allows every inline script",
             PLAIN_PAGE.replace("'wasm-unsafe-eval'", "'unsafe-inline'"), None,
             "allows every inline element"),
            ("a preloaded module the entry does not import", PAGE, None,
             "preloads modules its entry does not import: lib/one.js"),
            ("a classic script that waits", PLAIN_PAGE.replace(
                "<body>", '<script src="main.js" defer></script>\n<body>'), None,
             "make it a module"),
            ("a module script that does not wait", PLAIN_PAGE.replace(
                'src="main.js">', 'src="main.js" async>'), None, "leave it deferred"),
        ]
        for name, html, style, words in cases:
            with self.subTest(name):
                page = Page(self, main, html, style or "p { color: #fff; }\n")
                built = page.build()
                self.assertNotEqual(built.returncode, 0)
                self.assertIn(words, built.stderr)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    NODE = sys.argv.pop(1)
    if not shutil.which(NODE):
        print("%s: skipped: no Node.js at %s" % (sys.argv[0], NODE), file=sys.stderr)
        sys.exit(77)
    unittest.main(verbosity=2)
