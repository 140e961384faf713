# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
"""The page's Content-Security-Policy holds: the page as served has its style and scripts inline
and nothing else inline, its policy allows exactly those by their digests, the page plays under
it without a single refusal, and it refuses any other inline script or style.

policy_test.py SITE_DIR"""
import base64
import hashlib
import html.parser
import os

import browser


class Elements(html.parser.HTMLParser):
    """The page's elements and the text of its inline scripts and styles."""

    def __init__(self, text):
        super().__init__()
        self.elements = []  # (tag, attributes)
        self.inline = []  # (tag, text)
        self.open = None
        self.feed(text)

    def handle_starttag(self, tag, attrs):
        self.elements.append((tag, dict(attrs)))
        self.open = tag if tag in ("script", "style") else None

    def handle_data(self, data):
        if self.open:
            self.inline.append((self.open, data))

    def handle_endtag(self, tag):
        self.open = None


def directives(policy):
    return {d.split()[0]: d.split()[1:] for d in policy.split(";") if d.strip()}


class Policy(browser.PageTest):

    def test_the_page_holds_its_code_and_the_policy_its_digests(self):
        """The page as served fetches no script or style sheet; its inline script and style are
        allowed by their sha256 digests and by nothing else: no 'unsafe-inline', no
        'unsafe-eval', no 'self' for scripts or styles, no style or handler attributes."""
        with open(os.path.join(browser.SITE, "index.html"), encoding="utf-8") as f:
            page = Elements(f.read())
        policy = directives(next(a["content"] for tag, a in page.elements if tag == "meta" and
                                 a.get("http-equiv") == "Content-Security-Policy"))
        for tag, attributes in page.elements:
            self.assertFalse([n for n in attributes if n == "style" or n.startswith("on")], tag)
            self.assertNotIn("src", attributes if tag == "script" else {})
            self.assertNotIn("stylesheet", (attributes.get("rel") or "").split())
        for tag in ("script", "style"):
            with self.subTest(tag):
                texts = [text for t, text in page.inline if t == tag]
                self.assertTrue(texts)
                digests = ["'sha256-%s'" % base64.b64encode(
                    hashlib.sha256(text.encode()).digest()).decode() for text in texts]
                extra = ["'wasm-unsafe-eval'"] if tag == "script" else []
                self.assertEqual(policy[tag + "-src"], digests + extra)
        self.assertEqual(policy["default-src"], ["'self'"])
        self.assertEqual(policy["worker-src"], ["'self'"])

    def test_the_page_plays_under_its_policy(self):
        """Starting, a move, the help box and the service worker's start go without a single
        refusal and without an error."""
        self.b.type("3")
        self.b.key("Enter")
        self.b.wait_messages(2)
        self.b.key("F1")
        browser.wait_for(lambda: self.b.dialog(), "the help")
        self.b.key("Enter")
        browser.wait_for(lambda: self.b.dialog() is None, "the help to close")
        self.b.wait_worker_ready()
        self.assertEqual(self.b.js("return window.__violations"), [])
        self.assertEqual(self.b.errors(), [])

    def test_the_policy_refuses_any_other_inline_code(self):
        """A script, a style element and a style attribute that the build did not put in the
        page are refused."""
        refused = self.b.js("""
            window.__ran = false;
            const script = document.createElement('script');
            script.textContent = 'window.__ran = true';
            document.head.append(script);
            const style = document.createElement('style');
            style.textContent = 'body { background: red }';
            document.head.append(style);
            const p = document.createElement('p');
            p.setAttribute('style', 'color: red');
            document.body.append(p);
            return [window.__ran, getComputedStyle(document.body).backgroundColor,
                    getComputedStyle(p).color];""")
        self.assertEqual(refused, [False, "rgb(0, 0, 0)", "rgb(0, 0, 0)"])
        browser.wait_for(lambda: len(self.b.js("return window.__violations")) >= 3,
                         "the refusals to be reported")
        self.assertEqual(sorted(v[0] for v in self.b.js("return window.__violations")),
                         ["script-src-elem", "style-src-attr", "style-src-elem"])
        self.b.errors()  # the refusals, reported as errors too


if __name__ == "__main__":
    browser.main()
