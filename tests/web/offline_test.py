# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
"""After one visit the page starts and plays with its server gone: its service worker keeps the
site. offline_test.py SITE_DIR"""
import unittest

import browser


class Offline(unittest.TestCase):
    def setUp(self):
        self.b = browser.Browser(browser.SITE)
        self.addCleanup(self.b.quit)

    def test_starts_and_plays_with_the_server_gone(self):
        """Once the service worker controls the page, a reload with the server stopped draws the
        start-up and plays a move."""
        self.b.open()
        browser.wait_for(lambda: self.b.js("return navigator.serviceWorker.controller !== null"),
                         "the service worker to take the page")
        self.b.server.shutdown()
        self.b.server.server_close()
        self.assertFalse(self.b.driver.execute_async_script(
            "fetch('not-kept').then(() => arguments[0](true), () => arguments[0](false))"))
        self.assertEqual([e["message"].split()[0] for e in self.b.errors()],
                         [self.b.url + "not-kept"])

        self.b.open()
        self.assertEqual(self.b.wait_messages(1), ["置き方の番号は"])
        self.b.type("3")
        self.b.key("Enter")
        self.assertEqual(self.b.wait_messages(2)[1], " 3番号が押されました")
        self.assertEqual(self.b.errors(), [])


if __name__ == "__main__":
    browser.main()
