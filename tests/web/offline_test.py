# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
"""After one visit the page starts and plays with its server gone, from any link to it: its
service worker keeps the site. offline_test.py SITE_DIR"""
import socket
import time
import unittest

import browser

# Links to the page as players follow them: the page at the site's address or by its file's
# name, with a query (as a campaign or a chat adds one) or a fragment.
LINKS = [
    ("the site", ""),
    ("the site with a query", "?utm_source=x"),
    ("index.html", "index.html"),
    ("index.html with a query", "index.html?a=1"),
    ("the site with a fragment", "#x"),
    ("index.html with a query and a fragment", "index.html?a=1#x"),
]


class Offline(unittest.TestCase):
    def setUp(self):
        self.b = browser.Browser(browser.SITE)
        self.addCleanup(self.b.quit)
        self.b.open()
        self.b.wait_controlled()

    def plays(self, url):
        """The page opened at `url` draws the start-up and plays a move, and its address stays
        the link's."""
        self.b.driver.get("about:blank")  # a fragment alone would not load the page again
        self.b.open(url)
        self.assertEqual(self.b.wait_messages(1), ["置き方の番号は"])
        self.b.type("3")
        self.b.key("Enter")
        self.assertEqual(self.b.wait_messages(2)[1], " 3番号が押されました")
        self.assertEqual(self.b.js("return location.href"), url)

    def test_starts_from_any_link_with_the_server_gone(self):
        """Once the service worker controls the page, the page at the site's address or as
        index.html, with any query or fragment, starts and plays with the server stopped; what
        the site does not hold is not found."""
        self.b.stop_server()
        self.assertFalse(self.b.driver.execute_async_script(
            "fetch('not-kept').then(() => arguments[0](true), () => arguments[0](false))"))
        self.assertEqual([e["message"].split()[0] for e in self.b.errors()],
                         [self.b.url + "not-kept"])
        for name, link in LINKS:
            with self.subTest(name):
                self.plays(self.b.url + link)
                self.assertEqual(self.b.errors(), [])

    def test_starts_when_the_server_does_not_answer(self):
        """A server that takes the request and never answers keeps the player waiting a few
        seconds at most: then the page starts from the kept site."""
        port = self.b.server.server_address[1]
        self.b.stop_server()
        silent = socket.socket()
        self.addCleanup(silent.close)
        silent.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        silent.bind(("127.0.0.1", port))
        silent.listen(16)
        start = time.monotonic()
        self.plays(self.b.url + "?from=a-slow-network")
        self.assertLess(time.monotonic() - start, 8)
        self.assertEqual(self.b.errors(), [])


if __name__ == "__main__":
    browser.main()
